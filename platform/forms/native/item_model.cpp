#include "platform/forms/native/item_model.h"

#include "platform/forms/native/drawing.h"
#include "platform/runtime/error.h"

namespace office {

void ItemModel::requireRow(int row, int count) {
    if (row < 0 || row >= count) throw RuntimeError(ErrorCode::Subscript);
}

std::string ItemModel::text(int row) const {
    requireRow(row, rowCount());
    return borrowedCount_ > 0 ? borrowedText_(row) : items_[row].text;
}

std::vector<ItemModel::Item>& ItemModel::items() {
    for (int row = 0; row < borrowedCount_; ++row) items_.push_back({borrowedText_(row)});
    borrowedCount_ = 0;
    return items_;
}

ItemModel::Item& ItemModel::at(int row) {
    requireRow(row, rowCount());
    return items()[row];
}

void ItemModel::insert(int row, Item item) {
    requireRow(row, rowCount() + 1);
    beginInsertRows({}, row, row);
    items().insert(items().begin() + row, std::move(item));
    endInsertRows();
}

void ItemModel::replace(int row, Item item) {
    at(row) = std::move(item);
    Q_EMIT dataChanged(index(row), index(row));
}

void ItemModel::remove(int row) {
    requireRow(row, rowCount());
    beginRemoveRows({}, row, row);
    items().erase(items().begin() + row);
    endRemoveRows();
}

void ItemModel::reset(std::vector<std::string> texts) {
    beginResetModel();
    borrowedCount_ = 0;
    items_.clear();
    items_.reserve(texts.size());
    for (std::string& text : texts) items_.push_back({std::move(text)});
    endResetModel();
}

void ItemModel::borrow(int count, std::function<std::string(int)> textOf) {
    beginResetModel();
    items_.clear();
    borrowedCount_ = count;
    borrowedText_ = std::move(textOf);
    endResetModel();
}

int ItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : borrowedCount_ + static_cast<int>(items_.size());
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return toQt(text(row));
    if (role == Qt::CheckStateRole && checkBoxes_)
        return borrowedCount_ == 0 && items_[row].checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    at(index.row()).checked = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index);
    checkedByUser(index.row());
    return true;
}

Qt::ItemFlags ItemModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | (checkBoxes_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

}  // namespace office
