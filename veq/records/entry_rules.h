#pragma once

// How the boxes of the vehicle record treat keys, and what they do to their text when they are entered and left.

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/message.h"

namespace office::veq {

/// What is typed into a box.
enum class Entry {
    Text,
    Memo,
    StockNumber,
    WholeNumber,
    Year,
    Date,
    Money,
    CostDate,
    CostDescription,
    CostAmount,
};

/// Answers whether the box takes the key, and sets a refused one to 0.
bool takesKey(Entry entry, int& keyAscii);
/// Whether Backspace typed at the start of a box empties it. On the cost page it only edits: there only the keys that
/// type an amount, a date or a description begin a fresh entry.
bool backspaceReplaces(Entry entry);
/// The status box takes letters, as capitals, and the blank. Answers the key to insert, or 0.
int statusKey(int keyAscii);

/// The text to edit, from its start; none for a box that keeps its text and its caret.
std::optional<std::string> textOnFocus(Entry entry, std::string_view text, std::string_view todayDate);
std::string textOnLeaving(Entry entry, std::string_view text, Messages& messages);

}  // namespace office::veq
