#pragma once

// Which keys the record window's boxes take, and how they tidy what was typed.

#include <optional>
#include <string>
#include <string_view>

#include "common/valid_key.h"
#include "orvlog/records/log_fields.h"
#include "platform/runtime/message.h"

namespace office::orvlog {

enum class EntryKind { Text, Date, Term, Rate, Amount, ModelYear };

EntryKind entryKind(LogField field);
FieldCode keyFilter(LogField field);

/// A figure without its picture, to be typed over. None for a box that keeps its text and its caret.
std::optional<std::string> textOnEntering(LogField field, std::string_view text);
/// A figure in its picture, or a completed date or year. A date that is refused gives an empty text and a message.
std::string textOnLeaving(LogField field, std::string_view text, Messages& messages);

/// Whether a new deal has the sale date, last name and stock number that it needs to be stored.
bool isComplete(const LogDeal& deal);

}  // namespace office::orvlog
