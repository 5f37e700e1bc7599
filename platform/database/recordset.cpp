#include "platform/database/recordset.h"

#include <algorithm>

#include "platform/database/connection.h"
#include "platform/database/rows.h"
#include "platform/database/sql.h"
#include "platform/runtime/error.h"

namespace office {
namespace {

bool manyRowsMeet(Connection& connection, const Table& table, const Condition& condition) {
    Statement beyondFew(connection, sql::select(table, "1") + sql::where(table, condition) + " LIMIT 1 OFFSET 500");
    return beyondFew.bind(table, condition).step();
}

}  // namespace

Recordset::Recordset(std::shared_ptr<Connection> connection, Table table, Order order)
    : connection_(std::move(connection)), table_(std::move(table)), order_(std::move(order)) {
    requery();
}

bool Recordset::bof() const {
    return position_ < 0 || positions_.empty();
}

bool Recordset::eof() const {
    return position_ >= end() || positions_.empty();
}

const Row& Recordset::row() const {
    if (!hasRow()) throw RuntimeError(ErrorCode::NoCurrentRecord);
    return edited_ ? *edited_ : *stored_;
}

void Recordset::moveFirst() {
    moveFrom(0, Forward);
}

void Recordset::movePrevious() {
    moveFrom(position_ - 1, Backward);
}

void Recordset::moveNext() {
    moveFrom(position_ + 1, Forward);
}

void Recordset::moveLast() {
    moveFrom(end() - 1, Backward);
}

bool Recordset::findFirst(const Condition& condition) {
    return findFrom(0, Forward, condition);
}

bool Recordset::findNext(const Condition& condition) {
    return findFrom(position_ + 1, Forward, condition);
}

bool Recordset::findPrevious(const Condition& condition) {
    return findFrom(position_ - 1, Backward, condition);
}

void Recordset::addNew() {
    edited_.emplace(table_);
    adding_ = true;
}

void Recordset::set(std::string_view field, Value value) {
    if (!edited_) edited_ = row();
    edited_->set(field, std::move(value));
}

void Recordset::update() {
    if (!edited_) return;
    std::optional<Row> written;
    std::optional<RowId> id;
    if (adding_) {
        written = *edited_;
        derivation_.apply(*written, Row(table_), *edited_);
        id = RowId{keyOf(*written), insertRow(*connection_, *written)};
        position_ = end();
        ids_.emplace_back();
    } else {
        const RowId& current = currentId();
        written = updateRow(*connection_, current, *stored_, *edited_, derivation_);
        if (keyOf(*written) != keyOf(*stored_)) id = RowId{keyOf(*written), current.number};
    }
    if (id) {
        place(*id, position_);
        sorted_ = false;
    }
    if (!order_.empty()) sorted_ = false;
    standAt(position_, std::move(written));
}

void Recordset::cancelUpdate() {
    edited_.reset();
    adding_ = false;
}

void Recordset::remove() {
    if (adding_ || !stored_) throw RuntimeError(ErrorCode::NoCurrentRecord);
    deleteShownRow(*connection_, currentId(), *stored_);
    forget(position_);
    standAt(position_, std::nullopt);
}

void Recordset::requery() {
    std::vector<std::optional<RowId>> ids;
    std::optional<Row> first;
    Statement query(*connection_,
                    sql::select(table_, sql::rowNumber + (", " + sql::key(table_))) + sql::orderBy(table_, order_));
    while (query.step()) {
        ids.emplace_back(RowId{keyOf(query.bytes(1)), query.rowNumber(0)});
        // Read while the query holds the file, so that the row cannot have gone.
        if (ids.size() == 1) first = readRow(*connection_, table_, *ids.front());
    }

    ids_ = std::move(ids);
    positions_.clear();
    positions_.reserve(ids_.size());
    for (Position position = 0; position < end(); ++position) positions_.emplace(ids_[position]->key, position);
    sorted_ = true;
    standAt(0, std::move(first));
}

void Recordset::requeryStayingOnRow() {
    const std::optional<RowId> current = stored_ ? ids_.at(position_) : std::nullopt;
    requery();
    if (!current) return;
    const auto numberOf = [](const std::optional<RowId>& id) { return id->number; };
    if (const auto same = std::ranges::find(ids_, current->number, numberOf); same != ids_.end())
        arriveAt(same - ids_.begin());
}

void Recordset::reread() {
    if (adding_ || !stored_) return;
    if (!arriveAt(position_)) standAt(position_, std::nullopt);
}

const RowId& Recordset::currentId() const {
    // A find that met the row shown under another number, since another user replaced it, has forgotten it.
    const auto& id = ids_.at(position_);
    if (!id) throw RuntimeError(ErrorCode::RecordDeleted, connection_->path());
    return *id;
}

void Recordset::moveFrom(Position start, Step step) {
    Position position = start;
    for (; position >= 0 && position < end(); position += step) {
        if (arriveAt(position)) return;
    }
    standAt(std::clamp<Position>(position, -1, end()), std::nullopt);
}

bool Recordset::findFrom(Position start, Step step, const Condition& condition) {
    auto match = nearestMatch(start, step, condition);
    while (match && !arriveAt(*match)) match = nearestMatch(*match + step, step, condition);
    noMatch_ = !match;
    return !noMatch_;
}

std::optional<Recordset::Position> Recordset::nearestMatch(Position start, Step step,
                                                           const Condition& condition) const {
    // A few matches are best fetched through the field's index. Of many, a walk in order soon meets one.
    const bool walkInOrder = sorted_ && manyRowsMeet(*connection_, table_, condition);
    std::string query = sql::select(table_, sql::key(table_)) + sql::where(table_, condition);
    if (walkInOrder)
        query += sql::orderBy(table_, order_, step == Forward ? Direction::Ascending : Direction::Descending);
    Statement matches(*connection_, query);
    matches.bind(table_, condition);

    const auto distance = [=](Position position) { return (position - start) * step; };
    std::optional<Position> nearest;
    while (!(nearest && walkInOrder) && matches.step()) {
        const auto known = positions_.find(keyOf(matches.bytes(0)));
        if (known == positions_.end() || distance(known->second) < 0) continue;
        if (!nearest || distance(known->second) < distance(*nearest)) nearest = known->second;
    }
    return nearest;
}

bool Recordset::arriveAt(Position position) {
    auto row = ids_[position] ? readRow(*connection_, table_, *ids_[position]) : std::nullopt;
    if (!row) {
        forget(position);
        return false;
    }
    standAt(position, std::move(row));
    return true;
}

void Recordset::standAt(Position position, std::optional<Row> row) {
    position_ = position;
    stored_ = std::move(row);
    cancelUpdate();
}

void Recordset::place(const RowId& id, Position position) {
    // The key is known already if another program has deleted the row that had it.
    if (const auto known = positions_.find(id.key); known != positions_.end()) forget(known->second);
    forget(position);
    ids_[position] = id;
    positions_.emplace(id.key, position);
}

void Recordset::forget(Position position) {
    if (ids_[position]) positions_.erase(ids_[position]->key);
    ids_[position].reset();
}

}  // namespace office
