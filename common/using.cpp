#include "common/using.h"

#include "platform/runtime/text.h"

namespace office {
namespace {

std::size_t columnWidth(std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::size_t wideFrom = whole.find('$') != std::string_view::npos ? 9 : 8;
    return picture.size() + (whole.size() >= wideFrom ? 1 : 0);
}

}  // namespace

std::string Using(std::string_view picture, const Decimal& value) {
    return alignRight(Format(value, picture), columnWidth(picture));
}

std::string Using(std::string_view picture, std::string_view text) {
    return alignRight(Format(text, picture), columnWidth(picture));
}

std::string veq::Using(double value, std::string_view picture) {
    return alignRight(Format(value, picture), picture.size());
}

}  // namespace office
