#include "platform/runtime/encoding.h"

#include <gtest/gtest.h>

namespace office {
namespace {

TEST(Encoding, EveryByteSurvivesUtf8) {
    std::string everyByte;
    for (int code = 0; code < 256; ++code) everyByte += static_cast<char>(code);
    EXPECT_EQ(fromUtf8(toUtf8(everyByte)), everyByte);
    EXPECT_EQ(toUtf8("PE\xD1"
                     "A \x80"),
              "PE\u00D1A \u20AC");
    EXPECT_EQ(fromUtf8("\u4E2D \xE9"), "? \xE9");
}

}  // namespace
}  // namespace office
