#include "platform/forms/lists.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <algorithm>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/focus.h"
#include "platform/forms/native/item_model.h"
#include "platform/runtime/text.h"

namespace office {

ItemList::ItemList(Container& container, const Design& design, QWidget* widget)
    : Control(container, design, widget), model_(new ItemModel(widget, design.checkBoxes)) {}

int ItemList::count() const {
    return model_->rowCount();
}

std::string ItemList::item(int index) const {
    return model_->text(index);
}

std::vector<std::string> ItemList::items() const {
    std::vector<std::string> texts;
    texts.reserve(count());
    for (int index = 0; index < count(); ++index) texts.push_back(item(index));
    return texts;
}

int ItemList::indexOf(std::string_view text) const {
    const auto& items = model_->items();
    const auto match = std::ranges::find(items, text, &ItemModel::Item::text);
    return match == items.end() ? none : static_cast<int>(match - items.begin());
}

long ItemList::itemData(int index) const {
    return model_->at(index).data;
}

int ItemList::addItem(std::string_view text, long data) {
    const auto& items = model_->items();
    const auto place =
        state_.sorted ? std::ranges::upper_bound(items, text, lessIgnoringCase, &ItemModel::Item::text) : items.end();
    const int index = static_cast<int>(place - items.begin());
    insertItem(index, text, data);
    return index;
}

void ItemList::insertItem(int index, std::string_view text, long data) {
    model_->insert(index, {std::string(text), data});
    if (index_ >= index) ++index_;
    drawText();
}

void ItemList::setItem(int index, std::string_view text) {
    ItemModel::Item changed = model_->at(index);
    changed.text = text;
    model_->replace(index, changed);
    index == index_ ? pick(index) : drawText();
}

void ItemList::removeItem(int index) {
    model_->remove(index);
    if (index == index_) return pick(none);
    if (index < index_) --index_;
    drawText();
}

void ItemList::setItems(std::vector<std::string> items) {
    if (state_.sorted) std::ranges::stable_sort(items, lessIgnoringCase);
    model_->reset(std::move(items));
    pick(none);
}

void ItemList::borrowItems(std::size_t count, std::function<std::string(std::size_t)> textOf) {
    model_->borrow(static_cast<int>(count), std::move(textOf));
    pick(none);
}

void ItemList::setListIndex(int index) {
    if (index == index_) return;
    pick(index);
    onClick.raise();
}

void ItemList::pick(int index) {
    state_.text = index == none ? "" : item(index);
    index_ = index;
    drawText();
    refitFont();
}

class ListBox::View : public QListView {
public:
    ListBox* owner = nullptr;

private:
    int pickedRow() const { return selectedIndexes().isEmpty() ? none : selectedIndexes().front().row(); }

    // Qt would make the first item current, so that Down skipped it.
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }

    void keyPressEvent(QKeyEvent* event) override {
        QListView::keyPressEvent(event);
        if (pickedRow() != none) owner->setListIndex(pickedRow());
    }

    void mousePressEvent(QMouseEvent* event) override {
        clicking_ = indexAt(event->pos()).isValid();
        if (clicking_) QListView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QListView::mouseReleaseEvent(event);
        if (!std::exchange(clicking_, false) || pickedRow() == none) return;
        owner->pick(pickedRow());
        owner->onClick.raise();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !indexAt(event->pos()).isValid()) return;
        clicking_ = false;
        Focus::instance().handleInput([&] {
            owner->setListIndex(indexAt(event->pos()).row());
            owner->onDblClick.raise();
        });
    }

    bool clicking_ = false;
};

ListBox::ListBox(Container& container, const Design& design) : ItemList(container, design, new View) {
    static_cast<View&>(view()).owner = this;
    view().setModel(&model());
    view().setUniformItemSizes(true);
    view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    view().setTextElideMode(Qt::ElideNone);
    view().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    model().checkedByUser = [this](int index) { onItemCheck.raise(index); };
}

QListView& ListBox::view() const {
    return static_cast<QListView&>(*widget());
}

bool ListBox::itemChecked(int index) const {
    return model().at(index).checked;
}

void ListBox::setItemChecked(int index, bool checked) {
    ItemModel::Item changed = model().at(index);
    changed.checked = checked;
    model().replace(index, changed);
}

void ListBox::drawText() {
    if (index_ == none) return view().selectionModel()->clear();
    view().selectionModel()->setCurrentIndex(model().index(index_), QItemSelectionModel::ClearAndSelect);
}

namespace {

constexpr Twips usualComboHeight = 300;

/// Qt gives a combo's box a completer of its own unless it comes with one, and making that took most of a combo's
/// making. The combos complete nothing, so each box comes with this one, which the combo lets go of at once.
QCompleter& lentCompleter() {
    static auto* const completer = new QCompleter;
    return *completer;
}

class ComboWidget : public QComboBox {
    // A turn of the wheel over the window must not change a deal.
    void wheelEvent(QWheelEvent*) override {}

    void showPopup() override {
        view()->setFont(listFont());
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + toPixels(260));
        QComboBox::showPopup();
    }

public:
    std::function<QFont()> listFont;
};

}  // namespace

ComboBox::ComboBox(Container& container, const Design& design) : ItemList(container, design, new ComboWidget) {
    if (height() == 0) state_.at.height = usualComboHeight;
    static_cast<ComboWidget&>(combo()).listFont = [this] { return toQt(font()); };
    combo().setModel(&model());
    combo().setMaxVisibleItems(12);
    QObject::connect(&combo(), &QComboBox::activated, [this](int index) {
        Focus::instance().handleInput([&] {
            pick(index);
            onClick.raise();
        });
    });
    if (design.locked) return;

    auto* box = new QLineEdit(&combo());
    box->setCompleter(&lentCompleter());
    combo().setLineEdit(box);
    combo().setCompleter(nullptr);
    combo().setInsertPolicy(QComboBox::NoInsert);
    combo().setFocusPolicy(Qt::NoFocus);
    QLineEdit* line = combo().lineEdit();
    line->setFocusPolicy(Qt::NoFocus);
    // Qt would pick the matching item whenever the box is left.
    QObject::disconnect(line, &QLineEdit::editingFinished, &combo(), nullptr);
    QObject::connect(line, &QLineEdit::textEdited, [this](const QString& typed) {
        state_.text = fromQt(typed);
        index_ = none;
        refitFont();
        onChange.raise();
    });
}

QComboBox& ComboBox::combo() const {
    return static_cast<QComboBox&>(*widget());
}

void ComboBox::setText(std::string_view text) {
    if (text != this->text()) index_ = state_.locked ? indexOf(text) : none;
    select(0);
    Control::setText(text);
}

void ComboBox::move(Rect place) {
    place.height = height();
    Control::move(place);
}

std::size_t ComboBox::selStart() const {
    const QLineEdit* line = combo().lineEdit();
    return !line ? 0 : line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
}

void ComboBox::select(std::size_t start, std::size_t length) {
    QLineEdit* line = combo().lineEdit();
    if (!line) return;
    line->setCursorPosition(static_cast<int>(start));
    if (length > 0) line->cursorForward(true, static_cast<int>(length));
}

void ComboBox::drawText() {
    // The arrow keys go on from the item that is shown, even when it was not picked.
    combo().setCurrentIndex(index_ != none ? index_ : indexOf(text()));
    state_.locked ? combo().setPlaceholderText(toQt(text())) : combo().setEditText(toQt(text()));
    select(0);
}

void ComboBox::fitFont() {
    constexpr int margins = 11;
    setFittingFont(combo(), font(), toQt(trimRight(text())), combo().width() - dropDownWidth() - margins);
}

void ComboBox::prepareFor(int character) {
    if (replacesTextWith(character) && selStart() == 0) setText("");
}

bool ComboBox::takesCharacter(int character) const {
    if (!Control::takesCharacter(character)) return false;
    const QLineEdit* line = combo().lineEdit();
    if (!line || character == keys::backspace || state_.maxLength == 0) return true;
    return text().size() - line->selectionLength() < state_.maxLength;
}

}  // namespace office
