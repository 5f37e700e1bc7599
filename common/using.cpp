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
    // As alignRight has it, in the formatted text's own place.
    std::string text = Format(value, picture);
    const std::size_t width = columnWidth(picture);
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    } else {
        text.resize(width);
    }
    return text;
}

std::string Using(std::string_view picture, std::string_view text) {
    return alignRight(Format(text, picture), columnWidth(picture));
}

std::string veq::Using(double value, std::string_view picture) {
    return alignRight(Format(value, picture), picture.size());
}

}  // namespace office
