#pragma once

#include <string>
#include <string_view>

#include "common/program.h"
#include "platform/runtime/rich_text.h"

namespace office {

inline constexpr std::string_view aboutTopic = "ABOUT";

/// The text of a topic: aboutTopic, or a help file's path, "/" and a code, as in ".\KS_HLP.RTF/S02E02". That code
/// stands for what lies between the file's markers "S02^" and "E02^", less the one character (usually the paragraph's
/// end) that follows the first. Raises when the file cannot be read or lacks a marker.
RichText helpText(Program program, std::string_view topic);

/// A help text as lines that fit a sheet 80 columns wide, broken between words.
std::string printableHelp(std::string_view plainText);

}  // namespace office
