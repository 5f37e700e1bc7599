#include "platform/database/table.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

std::optional<Value> parsedAs(FieldType type, const std::string& text) {
    if (isBlank(text)) return Value();
    if (type == FieldType::Money) {
        if (const auto number = parseNumber(text)) return Value(Currency::fromDouble(*number));
    } else if (type == FieldType::Date) {
        if (const auto day = Date::parse(text)) return Value(*day);
    } else if (text == Value(true).text() || text == Value(false).text()) {
        return Value(text == Value(true).text());
    }
    return std::nullopt;
}

}  // namespace

Value Field::convert(Value value) const {
    if (value.isNull()) return value;
    if (type == FieldType::Text || type == FieldType::Memo) {
        if (!value.as<std::string>()) value = value.text();
        return value;
    }
    if (type == FieldType::Money && value.as<Currency>()) return value;
    if (auto parsed = parsedAs(type, value.text())) return *parsed;
    throw RuntimeError(ErrorCode::TypeMismatch, name + " cannot be \"" + value.text() + "\"");
}

struct Table::Definition {
    std::string name;
    std::vector<Field> fields;
    std::vector<Index> indexes;
    std::unordered_map<std::string_view, std::size_t> positions;  ///< The names are views of `fields`.
    std::size_t primaryKey = 0;
    std::vector<std::string> fieldsOfEveryLayout;
};

Table::Table(std::string name, std::vector<Field> fields, std::vector<Index> indexes,
             std::optional<OwnLayouts> layouts) {
    const auto definition = std::make_shared<Definition>();
    *definition = {std::move(name), std::move(fields), std::move(indexes)};
    for (std::size_t position = 0; position < definition->fields.size(); ++position)
        definition->positions.emplace(definition->fields[position].name, position);
    definition_ = definition;

    const auto primary = std::ranges::find(definition->indexes, IndexKind::Primary, &Index::kind);
    if (primary == definition->indexes.end() || field(primary->field).type != FieldType::Text)
        throw RuntimeError(ErrorCode::InvalidArgument, definition->name + " needs a Text field as its primary key");
    definition->primaryKey = positionOf(primary->field);

    if (!layouts) return;
    for (const std::string& later : layouts->addedLater) positionOf(later);  // which raises for a misspelt name
    for (const Field& field : definition->fields) {
        if (std::ranges::find(layouts->addedLater, field.name) == layouts->addedLater.end())
            definition->fieldsOfEveryLayout.push_back(field.name);
    }
}

const std::string& Table::name() const {
    return definition_->name;
}

const std::vector<Field>& Table::fields() const {
    return definition_->fields;
}

const std::vector<Index>& Table::indexes() const {
    return definition_->indexes;
}

const Field& Table::primaryKey() const {
    return fields()[definition_->primaryKey];
}

const std::vector<std::string>& Table::fieldsOfEveryLayout() const {
    return definition_->fieldsOfEveryLayout;
}

std::size_t Table::positionOf(std::string_view field) const {
    const auto found = definition_->positions.find(field);
    if (found == definition_->positions.end())
        throw RuntimeError(ErrorCode::InvalidArgument, name() + " has no field " + std::string(field));
    return found->second;
}

Row& Row::set(std::size_t position, Value value) {
    values_.at(position) = table_.fields().at(position).convert(std::move(value));
    return *this;
}

}  // namespace office
