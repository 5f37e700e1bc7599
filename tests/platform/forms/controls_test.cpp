#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/files/file_system.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/native/drawing.h"
#include "platform/runtime/text.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public WindowTest {
protected:
    template <typename Kind>
    Kind& add(Design design) {
        design.at = {100, nextTop, 3000, 900};
        nextTop += 1000;
        Kind& control = window.add<Kind>(design);
        control.onChange("", [this, &control] { log.push_back("change " + control.text()); });
        if constexpr (requires { control.onClick; }) {
            control.onClick("", [this, &control] { log.push_back("click " + control.text()); });
        }
        return control;
    }

    std::vector<std::string> taken() { return std::exchange(log, {}); }

    Window window{{.name = "window", .at = {0, 0, 6000, 8000}}};
    Twips nextTop = 100;
    std::vector<std::string> log;
};

TEST_F(Controls, KeyPressFiltersTypedAndPastedTextAndMaxLengthLimitsOnlyThat) {
    auto& box = add<TextBox>({.name = "box", .maxLength = 5});
    box.onKeyPress("", [](int& key) {
        const auto character = static_cast<char>(key);
        key = isDigit(character) ? 0 : static_cast<unsigned char>(upper(character));
    });
    window.show();

    type(
        "\xE9"
        "a1");
    paste("b2\r\ncdef");
    EXPECT_EQ(box.text().substr(1), "ABCD");
    press("Backspace");
    EXPECT_EQ(box.text(),
              "\xC9"
              "ABC");

    box.setText("longer than five");
    EXPECT_EQ(box.text(), "longer than five");
    EXPECT_EQ(box.selStart(), 0U);
}

TEST_F(Controls, AKeyTypedAtTheStartOfABoxThatAsksForItReplacesItsTextOnceKeyPressHasLetItThrough) {
    auto& box = add<TextBox>({.name = "box", .maxLength = 4, .replacesAtStart = true});
    auto& combo = add<ComboBox>({.name = "combo", .maxLength = 4, .replacesAtStart = true});
    window.show();
    const auto expectReplaced = [](auto& box) {
        box.onKeyPress("", [](int& key) {
            if (key == 'x') key = 0;
            if (key == 'a') key = 'A';
        });
        box.setFocus();
        const std::pair<const char*, const char*> cases[] = {
            {"7 8", "78"},               // the first key replaces even a full box; the next one adds to it
            {"Right Backspace", "500"},  // once the caret has moved, keys edit
            {"Backspace", ""},           // empties the box
            {"Enter Esc", "1500"},       // they type nothing
            {"X", "1500"},               // refused by KeyPress
            {"A", "A"},                  // changed by KeyPress
            {"Del", "500"},              // no character: it edits
        };
        for (const auto& [keys, expected] : cases) {
            box.setText("1500");
            press(keys);
            EXPECT_EQ(box.text(), expected) << box.name() << ": " << keys;
        }
        box.setText("1500");
        paste("12");
        EXPECT_EQ(box.text(), "12") << box.name();

        // A box whose Backspace only edits still has its text replaced by a character.
        box.setBackspaceReplaces(false);
        for (const auto& [keys, expected] : {std::pair{"Backspace", "1500"}, std::pair{"7", "7"}}) {
            box.setText("1500");
            press(keys);
            EXPECT_EQ(box.text(), expected) << box.name() << ": " << keys;
        }
    };
    expectReplaced(box);
    expectReplaced(combo);

    // A multi-line box, where a key at the start begins a new first line, and a locked one keep their text, as a box
    // that does not ask for it does.
    for (const Design& design : {Design{.multiLine = true, .replacesAtStart = true},
                                 Design{.locked = true, .replacesAtStart = true}, Design{}}) {
        Design named = design;
        named.name = "other" + std::to_string(nextTop);
        named.text = "1500";
        auto& other = add<TextBox>(named);
        other.setFocus();
        press("7");
        EXPECT_EQ(other.text(), design.locked ? "1500" : "71500") << other.name();
    }
}

TEST_F(Controls, KeyDownCancelsEditingKeysButNeverCharacters) {
    auto& box = add<TextBox>({.name = "box", .text = "abc"});
    std::vector<std::pair<int, int>> seen;
    box.onKeyDown("", [&](Key& key) {
        seen.emplace_back(key.code, key.shift);
        key.cancel();
    });
    window.show();

    press("Del End Ctrl+F1 Alt+= PgUp X");
    EXPECT_EQ(box.text(), "xabc");
    EXPECT_THAT(seen, ElementsAre(std::pair(46, 0), std::pair(35, 0), std::pair(112, 2), std::pair(187, 4),
                                  std::pair(33, 0), std::pair(88, 0)));
}

TEST_F(Controls, GotFocusComesAfterTheClickHasPlacedTheCaret) {
    add<Button>({.name = "button"});
    auto& box = add<TextBox>({.name = "box", .text = "1500"});
    box.onGotFocus("", [&] { box.select(0); });
    window.show();
    click("box");
    EXPECT_EQ(box.selStart(), 0U);
}

TEST_F(Controls, AMultiLineBoxKeepsEnterAndCountsLineEndsAsTwo) {
    auto& box = add<TextBox>({.name = "box", .maxLength = 6, .multiLine = true});
    add<Button>({.name = "ok", .isDefault = true});
    window.show();
    press("A Enter B Enter C D E");
    EXPECT_EQ(box.text(), "a\r\nb\r\n");
    EXPECT_EQ(box.selStart(), 6U);
}

TEST_F(Controls, SettingRunsHandlersAtOnceAndOnlyOnARealChange) {
    auto& check = add<CheckBox>({.name = "check", .text = "A&H"});
    auto& label = add<Label>({.name = "label"});
    window.onResize("", [&] { log.push_back("resize"); });
    window.load();
    for (int twice = 0; twice < 2; ++twice) {
        check.setChecked(true);
        label.setText("x");
        window.setWidth(7001);
    }
    EXPECT_THAT(taken(), ElementsAre("click A&H", "change x", "resize"));
    EXPECT_EQ(window.width(), 7001);
}

TEST_F(Controls, ChecksAndOptionsFollowMouseSpaceArrowsAndAccessKeys) {
    auto& check = add<CheckBox>({.name = "check", .text = "A&H &Tax"});
    auto& newCar = add<OptionButton>({.name = "new", .text = "&New", .checked = true});
    auto& usedCar = add<OptionButton>({.name = "used", .text = "&Used"});
    window.show();

    press("Space Alt+H Alt+T");
    click("check");
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(taken().size(), 3U);

    press("Tab Down");
    click("used");
    EXPECT_THAT(taken(), ElementsAre("click &Used"));
    EXPECT_TRUE(usedCar.checked() && !newCar.checked());
    press("Tab Tab");
    EXPECT_EQ(focused(), "used");
}

TEST_F(Controls, AComboPicksOnlyWhenTheUserOrTheIndexSaysSo) {
    auto& combo = add<ComboBox>({.name = "combo", .text = "start"});
    add<TextBox>({.name = "other"});
    for (const char* item : {"Monthly", "Weekly"}) combo.addItem(item);
    window.show();
    EXPECT_EQ(combo.text(), "start");

    fill("combo", "M");
    combo.setText("Weekly");
    click("combo");
    press("Enter Tab");
    EXPECT_THAT(taken(), ElementsAre("change M", "change Weekly"));
    EXPECT_EQ(combo.count(), 2);

    press("Shift+Tab Up");
    pick("combo", "Weekly");
    combo.setListIndex(1);
    EXPECT_THAT(taken(), ElementsAre("click Monthly", "click Weekly"));
}

TEST_F(Controls, ASortedListKeepsItsPickAndData) {
    auto& list = add<ListBox>({.name = "list", .sorted = true, .checkBoxes = true});
    list.onDblClick("", [&] { log.push_back("double"); });
    list.addItem("pear", 7);
    list.addItem("Quince", 8);
    window.show();

    press("Down Space");
    list.addItem("Apple", 9);
    EXPECT_THAT(list.items(), ElementsAre("Apple", "pear", "Quince"));
    EXPECT_EQ(list.itemData(list.listIndex()), 7);
    EXPECT_TRUE(list.itemChecked(1));

    doubleClick("list", "Quince");
    list.removeItem(2);
    EXPECT_EQ(list.listIndex(), ItemList::none);
    EXPECT_THAT(taken(), ElementsAre("click pear", "click Quince", "double"));
    EXPECT_TRUE(raises(ErrorCode::Subscript, [&] { list.item(2); }));
}

TEST_F(Controls, BorrowedItemsAreReadOnlyWhenNeededAndCanStillBeEdited) {
    auto& list = add<ListBox>({.name = "list"});
    int asked = 0;
    list.borrowItems(5000, [&asked](std::size_t index) {
        ++asked;
        return std::to_string(index);
    });
    window.show();
    press("Down End");
    EXPECT_EQ(list.text(), "4999");
    EXPECT_LT(asked, 1000);

    list.removeItem(0);
    EXPECT_EQ(list.count(), 4999);
    EXPECT_EQ(list.item(0), "1");
}

TEST_F(Controls, FolderAndFileListsWalkTheOffice) {
    makeFolder("C:\\KS\\Old");
    for (const char* name : {"b.W", "a.r", "c.txt"}) replaceFile(std::string("C:\\KS\\Old\\") + name, "");
    auto& folders = add<FolderList>({.name = "folders"});
    auto& files = add<FileList>({.name = "files"});
    window.show();

    press("End");
    EXPECT_EQ(folders.highlightedPath(), "C:\\KS\\Old");
    EXPECT_EQ(folders.path(), "C:\\KS");
    press("Enter");
    files.list(folders.path(), "*.W;*.R");
    EXPECT_THAT(files.items(), ElementsAre("a.r", "b.W"));

    EXPECT_TRUE(raises(ErrorCode::PathNotFound, [&] { folders.setPath("C:\\NOWHERE"); }));
    EXPECT_EQ(folders.path(), "C:\\KS\\Old");
}

TEST_F(Controls, AProgressBarClampsItsValueAndNeverRaises) {
    auto& bar = add<ProgressBar>({.name = "bar"});
    window.show();
    bar.setMaximum(10);
    bar.setValue(-1);
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(11);
    EXPECT_EQ(bar.value(), 10);
    bar.advance();
    EXPECT_EQ(bar.value(), 1);
    bar.setMaximum(0);
    bar.setValue(5);
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(Controls, ACaptionIsNarrowedToFitAsFarAsItStaysReadable) {
    auto& label = add<Label>({.name = "label", .text = "Amount Financed"});
    window.show();
    label.setWidth(textWidth(label.text(), label.font()) * 9 / 10);
    EXPECT_THAT(layoutFaults(), IsEmpty());
    label.setWidth(textWidth(label.text(), label.font()) * 3 / 4);
    EXPECT_THAT(layoutFaults(), ElementsAre("label draws \"Amount Financed\" small"));
    label.setWidth(200);
    EXPECT_THAT(layoutFaults(), testing::Contains("label clips \"Amount Financed\""));
}

TEST_F(Controls, ACaptionFitsTheRoomThatTheWindowsLoadLeftIt) {
    auto& narrowed = add<Label>({.name = "narrowed", .text = "Amount Financed"});
    auto& widened = add<Label>({.name = "widened", .text = "Amount Financed"});
    const Twips fitting = textWidth(narrowed.text(), narrowed.font());
    widened.setWidth(fitting / 2);
    window.onLoad("", [&] {
        narrowed.setWidth(fitting * 9 / 10);
        widened.setWidth(fitting * 2);
    });
    window.show();
    EXPECT_LT(narrowed.widget()->font().stretch(), QFont::Unstretched);
    EXPECT_EQ(widened.widget()->font(), toQt(widened.font()));
    EXPECT_THAT(layoutFaults(), IsEmpty());
}

TEST_F(Controls, ATallButtonBreaksItsCaptionInTwoLinesBeforeItNarrowsIt) {
    auto& tall = window.add<Button>({.name = "tall", .at = {100, 100, 860, 460}, .text = "&Save and Exit"});
    auto& low = window.add<Button>({.name = "low", .at = {1100, 100, 860, 330}, .text = "&Save and Exit"});
    auto& fitting = window.add<Button>({.name = "fitting", .at = {2100, 100, 1800, 460}, .text = "&Save and Exit"});
    window.show();
    const auto drawn = [](const Button& button) { return qobject_cast<QPushButton*>(button.widget())->text(); };

    EXPECT_EQ(drawn(tall).count(u'\n'), 1);
    EXPECT_EQ(tall.widget()->font(), toQt(tall.font()));
    EXPECT_EQ(drawn(low), "&Save and Exit");
    EXPECT_LT(low.widget()->font().stretch(), QFont::Unstretched);
    EXPECT_EQ(drawn(fitting), "&Save and Exit");
    EXPECT_THAT(layoutFaults(), ElementsAre("low draws \"&Save and Exit\" small"));
}

TEST_F(Controls, AnUnderlinedHeadingDrawsItsRuleToItsRightEdge) {
    const Font underlined = {.bold = true, .underline = true};
    auto& heading =
        window.add<Label>({.name = "heading", .at = {100, 100, 5000, 300}, .text = "TITLE    ", .font = underlined});
    auto& plain = window.add<Label>({.name = "plain", .at = {100, 500, 5000, 300}, .text = "TITLE    "});
    window.show();
    const auto inkWidth = [](const Label& label) {
        const auto& drawn = *qobject_cast<QLabel*>(label.widget());
        return drawn.fontMetrics().horizontalAdvance(drawn.text());
    };
    const int space = heading.widget()->fontMetrics().horizontalAdvance(u' ');

    for (const Twips width : {5500, 3000}) {
        heading.setWidth(width);
        plain.setWidth(width);
        EXPECT_GT(inkWidth(heading), toPixels(width) - 2 * space) << width;
        EXPECT_LE(inkWidth(heading), toPixels(width)) << width;
        EXPECT_LT(inkWidth(plain), toPixels(width) / 2) << width;
    }
    EXPECT_EQ(heading.text(), "TITLE    ");
}

TEST_F(Controls, AWindowStaysCentredUntilItIsPlacedEvenWhereItWasDesigned) {
    Window dialog({.name = "dialog", .at = {0, 0, 4000, 3000}});
    dialog.show();
    EXPECT_EQ(dialog.rect(), (Rect{6000, 3000, 4000, 3000}));
    dialog.resize(8000, 5000);
    EXPECT_EQ(dialog.rect(), (Rect{4000, 2000, 8000, 5000}));
    EXPECT_EQ(dialog.widget()->pos(), workArea().topLeft() + QPoint(toPixels(4000), toPixels(2000)));

    dialog.move({0, 0, 16000, 8000});
    EXPECT_EQ(dialog.widget()->pos(), workArea().topLeft());
    dialog.resize(10000, 6000);
    EXPECT_EQ(dialog.rect(), (Rect{0, 0, 10000, 6000}));
}

}  // namespace
}  // namespace office
