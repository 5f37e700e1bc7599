#pragma once

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

namespace office {

/// The items of a list or combo. Texts are converted only when drawn, so a report of 100,000 lines shows at once.
class ItemModel : public QAbstractListModel {
public:
    struct Item {
        std::string text;
        long data = 0;
        bool checked = false;
    };

    ItemModel(QObject* owner, bool checkBoxes) : QAbstractListModel(owner), checkBoxes_(checkBoxes) {}

    std::function<void(int)> checkedByUser;

    std::string text(int row) const;
    /// Texts that were only borrowed become items of its own here.
    std::vector<Item>& items();
    Item& at(int row);
    void insert(int row, Item item);
    void replace(int row, Item item);
    void remove(int row);
    void reset(std::vector<std::string> texts);
    void borrow(int count, std::function<std::string(int)> textOf);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static void requireRow(int row, int count);

    std::vector<Item> items_;
    int borrowedCount_ = 0;
    std::function<std::string(int)> borrowedText_;
    bool checkBoxes_;
};

}  // namespace office
