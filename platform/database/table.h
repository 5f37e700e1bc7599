#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/value.h"

namespace office {

enum class FieldType { Text, Memo, Money, Date, YesNo };
enum class EmptyText { Allowed, Refused };

/// Any field but the primary key may be Null.
struct Field {
    std::string name;
    FieldType type = FieldType::Text;
    std::size_t size = 0;  ///< The most characters that a Text field takes; 0: any number. A Memo is never limited.
    EmptyText empty = EmptyText::Allowed;

    /// The value in this field's type. A blank text is Null in a field that holds no text; any other text that cannot
    /// be read as the type raises a type mismatch.
    Value convert(Value value) const;
};

enum class IndexKind { Primary, Unique, Plain };

/// An index on one field, named after it.
struct Index {
    std::string field;
    IndexKind kind = IndexKind::Plain;
};

/// What tells a table of our own files from another program's table of the same name.
struct OwnLayouts {
    /// The fields, last in the definition, that files of older layouts lack. A table that lacks any other field is not
    /// of one of our layouts, whatever its rows, and so not ours to change.
    std::vector<std::string> addedLater;
};

/// The one definition of a table, from which it is created, read and written. Cheap to copy.
///
///     const Table table("DEAL", {{"StkNbr", FieldType::Text, 8, EmptyText::Refused}, {"Sold", FieldType::Date}},
///                       {{"StkNbr", IndexKind::Primary}}, OwnLayouts{});
///
/// Exactly one index is the primary key, on a Text field. For another product's table, define just the fields that
/// are used, with the one that identifies a row as the primary key, and no layouts: those are not ours to know.
class Table {
public:
    Table(std::string name, std::vector<Field> fields, std::vector<Index> indexes,
          std::optional<OwnLayouts> layouts = {});

    const std::string& name() const;
    const std::vector<Field>& fields() const;
    const std::vector<Index>& indexes() const;
    const Field& primaryKey() const;
    /// The fields that every layout of our own files has; none where the layouts are not known.
    const std::vector<std::string>& fieldsOfEveryLayout() const;
    /// Whether the definition declares its layouts. Only such a table's rows are numbered apart (see insertRow): how
    /// another product's table is kept, down to the numbers of its rows, is not ours to decide, and a table of our own
    /// that declares none keeps SQLite's numbering too.
    bool declaresLayouts() const { return !fieldsOfEveryLayout().empty(); }

    /// Both raise for a name that is not in the definition.
    std::size_t positionOf(std::string_view field) const;
    const Field& field(std::string_view name) const { return fields()[positionOf(name)]; }

private:
    struct Definition;
    std::shared_ptr<const Definition> definition_;
};

/// One row's values, by field name or by position in the definition. A new row is all Null.
class Row {
public:
    explicit Row(const Table& table) : table_(table), values_(table.fields().size()) {}

    const Table& table() const { return table_; }

    const Value& operator[](std::size_t position) const { return values_.at(position); }
    const Value& operator[](std::string_view field) const { return values_[table_.positionOf(field)]; }
    /// Empty for Null.
    std::string text(std::string_view field) const { return (*this)[field].text(); }

    /// Converts the value to the field's type. Sizes and empty texts are checked when the row is stored.
    Row& set(std::size_t position, Value value);
    Row& set(std::string_view field, Value value) { return set(table_.positionOf(field), std::move(value)); }

    bool operator==(const Row& other) const { return values_ == other.values_; }

private:
    friend class Statement;

    Table table_;
    std::vector<Value> values_;
};

/// Which stored row: its key, in the form in which the primary key's index takes it, and the number that SQLite keeps
/// it under, which stays with the row when its key changes.
struct RowId {
    std::string key;
    std::int64_t number = 0;

    bool operator==(const RowId&) const = default;
};

}  // namespace office
