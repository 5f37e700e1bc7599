#pragma once

// The kinds of item in a deal file. Each is tied to its variable, and knows how it is written and how it is read.

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "kesta/foundation/deal_blocks.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace office::kesta {

struct Item {
    using Writing = std::function<void(QuotedWriter&)>;
    using Reading = std::function<void(ItemReader&)>;

    Item(Writing writing, Reading reading) : write(std::move(writing)), read(std::move(reading)) {}

    /// A text, a number or a flag. All of them stand in double quotes.
    template <typename Variable>
    requires requires(ItemReader& file, Variable& variable) { file.read(variable); }
    Item(Variable& variable)
        : write([&variable](QuotedWriter& file) { file.text(textOf(variable)); }),
          read([&variable](ItemReader& file) { file.read(variable); }) {}

    Writing write;
    Reading read;

private:
    template <typename Variable>
    static std::string textOf(const Variable& variable) {
        if constexpr (std::same_as<Variable, bool>) {
            return variable ? "True" : "False";
        } else if constexpr (std::convertible_to<Variable, std::string_view>) {
            return std::string(std::string_view(variable));
        } else {
            return plainText(variable);
        }
    }
};

namespace item {

/// "1" or "0".
Item checkBox(bool& checked);
/// A flag that is on unless the file says otherwise.
Item onUnlessStated(bool& flag);
/// A number without quotes.
Item bare(Integer& number);
/// "GS/GROSS SINGLE LIFE"
Item plan(std::string& code, std::string& caption);
/// "Name/Adr1:Adr2"
Item insurer(Insurer& company);

// These only hold their place in the file: what is read for them is dropped.
Item nothing();
Item placeholder(std::string text);

}  // namespace item

}  // namespace office::kesta
