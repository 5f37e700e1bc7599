#include "platform/forms/native/item_model.h"

#include "platform/forms/native/drawing.h"
#include "platform/runtime/error.h"

namespace office {

void ItemModel::requireRow(int row, int count) {
    if (row < 0 || row >= count) throw RuntimeError(ErrorCode::Subscript);
}

const ItemModel::Item& ItemModel::at(int row) const {
    requireRow(row, rowCount());
    return items_[row];
}

void ItemModel::insert(int row, Item item) {
    requireRow(row, rowCount() + 1);
    beginInsertRows({}, row, row);
    items_.insert(items_.begin() + row, std::move(item));
    endInsertRows();
}

void ItemModel::replace(int row, Item item) {
    requireRow(row, rowCount());
    items_[row] = std::move(item);
    Q_EMIT dataChanged(index(row), index(row));
}

void ItemModel::remove(int row) {
    requireRow(row, rowCount());
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
}

void ItemModel::reset(std::vector<std::string> texts) {
    beginResetModel();
    items_.clear();
    items_.reserve(texts.size());
    for (std::string& text : texts) items_.push_back({std::move(text)});
    endResetModel();
}

int ItemModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Item& item = items_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole) return toQt(item.text);
    if (role == Qt::CheckStateRole && checkBoxes_) return item.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    items_[index.row()].checked = value.toInt() == Qt::Checked;
    Q_EMIT dataChanged(index, index);
    checkedByUser(index.row());
    return true;
}

Qt::ItemFlags ItemModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | (checkBoxes_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
}

}  // namespace office
