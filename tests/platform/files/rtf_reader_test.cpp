#include "platform/files/rtf_reader.h"

#include "tests/support/scratch_office.h"

namespace office {
namespace {

TEST(RtfReader, ReadsTheRunningTextOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"one\\par\r\ntwo\\tab three\\line  four", "one\ntwo\tthree\n four"},
        {R"(\\ \{\} Ren\'e9e \ldblquote a\rdblquote)", "\\ {} Ren\xe9\x65 \x93\x61\x94"},
        {R"(\u8364?5 \uc2\u-1279\'66i \uc0\u233 x)", "\x80\x35 ? \xe9x"},
        {R"({\fonttbl{\f0 Courier;}}{\*\novel {deep\par} er}\pard\sa200{\f0 kept})", "kept"},
        {R"({\pict\bin2 }}}after)", "after"},
        {R"(end}trailing)", "end"},
        {R"({\b cut off\)", "cut off"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(parseRtf(std::string("{\\rtf1 ") + body).plainText(), expected) << body;
    EXPECT_TRUE(raises(ErrorCode::TypeMismatch, [] { parseRtf("plain text"); }));
}

TEST(RtfReader, StylesEndWithTheirGroup) {
    const RichText text = parseRtf(R"({\rtf1{\colortbl ;\red255\green128\blue1;})"
                                   R"(a{\b\fs21 b\i\cf1 c\b0\cf0 d}\ul e\ulnone\cf9 f\b\plain g})");
    const std::vector<RichText::Run> expected = {
        {"a", {}},
        {"b", {.bold = true, .points = 10.5}},
        {"c", {.bold = true, .italic = true, .points = 10.5, .rgb = 0xFF8001}},
        {"d", {.italic = true, .points = 10.5}},
        {"e", {.underline = true}},
        {"fg", {}},
    };
    EXPECT_EQ(text.runs(), expected);
}

}  // namespace
}  // namespace office
