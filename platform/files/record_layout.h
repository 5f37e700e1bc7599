#pragma once

// A record's layout is one function that walks its values in the file's order, with a LayoutReader to read the file
// or a LayoutWriter to write it:
//
//     void walk(auto& settings, auto& file) {   // Settings& to read, const Settings& to write
//         file.items(settings.DlrName, settings.OptCoach).endLine();
//         file.laterGroup().items(settings.OptOdom);
//     }
//
// Each later version of a file added groups at its end. A group is begun with laterGroup(); a file that has ended there
// is an older one, and the rest of the record keeps the values it had.

#include <concepts>
#include <functional>
#include <ranges>
#include <string>

#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "platform/runtime/error.h"

namespace office {

/// An item with a form of its own, such as two values joined into one text.
template <typename Item>
concept CustomItem = requires(Item& item, const Item& constant, ItemReader& reader, QuotedWriter& writer) {
    item.read(reader);
    constant.write(writer);
};

/// A flag that the file holds as the text "True" or "False". A const flag can only be written.
template <typename Flag>
struct FlagWord {
    Flag& flag;

    void read(ItemReader& file) const { flag = file.flag(); }
    void write(QuotedWriter& file) const { file.text(flag ? "True" : "False"); }
};
template <typename Flag>
FlagWord(Flag&) -> FlagWord<Flag>;

/// Items that a layout keeps in a list of their own.
template <typename Items>
concept ItemList = std::ranges::range<Items> && !std::convertible_to<Items, std::string_view>;

class LayoutReader {
public:
    /// Runs the reading of one item, and decides what its failure does: skip the item, note it, or raise it and so end
    /// the read. What failed to be read keeps its value.
    using Attempt = std::function<void(const std::function<void()>& readItem, bool inLaterGroup)>;

    LayoutReader(ItemReader& file, Attempt attempt) : file_(file), attempt_(std::move(attempt)) {}

    template <typename... Values>
    LayoutReader& items(Values&&... values) {
        (item(values), ...);
        return *this;
    }

    LayoutReader& laterGroup() {
        inLaterGroup_ = true;
        ended_ = ended_ || file_.onlyBlankLinesLeft();
        return *this;
    }

    /// A group that a record has only when `present` says so. A file that has the group holds what it says.
    LayoutReader& optionalGroup(bool /*present*/) { return laterGroup(); }

    /// A line end separates items as a comma does.
    LayoutReader& endLine() { return *this; }

private:
    template <typename Value>
    void item(Value& value) {
        if constexpr (ItemList<Value> && !CustomItem<Value>) {
            for (auto& each : value) item(each);
        } else {
            if (ended_) return;
            attempt_([&] { readInto(value); }, inLaterGroup_);
        }
    }

    template <typename Value>
    void readInto(Value& value) {
        try {
            if constexpr (CustomItem<Value>) {
                value.read(file_);
            } else {
                file_.read(value);
            }
        } catch (const RuntimeError& error) {
            // Nothing further can be read once the input has ended.
            if (error.is(ErrorCode::InputPastEnd)) ended_ = true;
            throw;
        }
    }

    ItemReader& file_;
    Attempt attempt_;
    bool inLaterGroup_ = false;
    bool ended_ = false;
};

/// Writes the quoted form: texts in quotes, flags as #TRUE# or #FALSE#, numbers bare. Items of another form are
/// CustomItems.
class LayoutWriter {
public:
    template <typename... Values>
    LayoutWriter& items(const Values&... values) {
        (item(values), ...);
        return *this;
    }

    LayoutWriter& laterGroup() {
        skipping_ = false;
        return *this;
    }

    LayoutWriter& optionalGroup(bool present) {
        skipping_ = !present;
        return *this;
    }

    /// Ends the line even after a group that is left out.
    LayoutWriter& endLine() {
        file_.endLine();
        return *this;
    }

    const std::string& content() const { return file_.content(); }

private:
    template <typename Value>
    void item(const Value& value) {
        if (skipping_) return;
        if constexpr (CustomItem<Value>) {
            value.write(file_);
        } else if constexpr (ItemList<Value>) {
            for (const auto& each : value) item(each);
        } else if constexpr (std::same_as<Value, bool>) {
            file_.flag(value);
        } else if constexpr (std::convertible_to<Value, std::string_view>) {
            file_.text(std::string_view(value));
        } else {
            file_.number(value);
        }
    }

    QuotedWriter file_;
    bool skipping_ = false;
};

}  // namespace office
