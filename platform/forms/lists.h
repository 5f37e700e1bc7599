#pragma once

#include "platform/forms/control.h"

class QComboBox;
class QListView;

namespace office {

class ItemModel;

/// What list boxes and combos share. Items count from 0; an index that names none raises a subscript error.
class ItemList : public Control {
public:
    static constexpr int none = -1;

    /// When the user picks an item, by mouse or arrow key, and when setListIndex really changes the index.
    Event<> onClick;

    int count() const;
    std::string item(int index) const;
    std::vector<std::string> items() const;
    /// The first item that equals `text`, else `none`.
    int indexOf(std::string_view text) const;
    long itemData(int index) const;

    /// Answers the new item's index.
    int addItem(std::string_view text, long data = 0);
    void insertItem(int index, std::string_view text, long data = 0);
    void setItem(int index, std::string_view text);
    void removeItem(int index);
    /// Both leave nothing picked and the text empty, and run no Click.
    void setItems(std::vector<std::string> items);
    void clear() { setItems({}); }
    /// As setItems, for a very long list that is already in order: each text is asked for only when it is needed, so
    /// whatever `textOf` reads must stay as it is while it is listed.
    void borrowItems(std::size_t count, std::function<std::string(std::size_t)> textOf);

    /// The picked item, which text() then answers; else `none`.
    int listIndex() const { return index_; }
    void setListIndex(int index);

protected:
    ItemList(Container& container, const Design& design, QWidget* widget);

    ItemModel& model() const { return *model_; }
    /// Takes the item's text and shows it as picked, running no handler.
    void pick(int index);
    bool takesFocus() const override { return true; }

    int index_ = none;

private:
    ItemModel* model_;
};

class ListBox : public ItemList {
public:
    ListBox(Container& container, const Design& design);

    Event<> onDblClick;
    /// When the user checks or unchecks an item.
    Event<int> onItemCheck;

    /// Picks the item that has this text, or none.
    void setText(std::string_view text) override { setListIndex(indexOf(text)); }
    bool itemChecked(int index) const;
    void setItemChecked(int index, bool checked);

private:
    class View;

    QListView& view() const;
    void drawText() override;
};

/// Takes typing unless it is `.locked`, and neither completes nor adds entries. It keeps the height it was designed
/// with (300 when none is given). Typing runs Change; picking runs only Click.
class ComboBox : public ItemList {
public:
    ComboBox(Container& container, const Design& design);

    /// The text need not be in the list. A real change leaves no item picked, and runs Change but no Click.
    void setText(std::string_view text) override;
    using Control::move;
    void move(Rect place) override;

    std::size_t selStart() const;
    void select(std::size_t start, std::size_t length = 0);

    /// As a text box's: a character that KeyPress lets through while the caret stands at the start empties the box
    /// first, and so does Backspace where it is one of the keys that replace. A locked combo takes no typing.
    bool replacesAtStart() const { return state_.replacesAtStart; }
    void setReplacesAtStart(bool replaces) { state_.replacesAtStart = replaces; }
    bool backspaceReplaces() const { return state_.backspaceReplaces; }
    void setBackspaceReplaces(bool replaces) { state_.backspaceReplaces = replaces; }

private:
    QComboBox& combo() const;
    void drawText() override;
    void fitFont() override;
    void prepareFor(int character) override;
    bool takesCharacter(int character) const override;
};

}  // namespace office
