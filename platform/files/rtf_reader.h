#pragma once

#include <string_view>

#include "platform/runtime/rich_text.h"

namespace office {

/// Reads the rich text format: paragraphs, tabs, bold, italic, underline, size, colour and escaped characters. Fonts,
/// pictures and whatever else it does not know are left out. Raises for content of another format, calling it `name`.
RichText parseRtf(std::string_view content, std::string_view name = {});

}  // namespace office
