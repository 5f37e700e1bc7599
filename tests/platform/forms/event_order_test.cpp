#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

void logFocus(Control& control, Log& log) {
    control.onGotFocus("", [&] { log.push_back("got " + control.name()); });
    control.onLostFocus("", [&] { log.push_back("lost " + control.name()); });
}

struct Dialog : Window {
    explicit Dialog(Log& log) : Window({.name = "dialog", .at = {0, 0, 3000, 2000}}) {
        logFocus(box, log);
        onLoad("", [&log] { log.push_back("load"); });
        onActivate("", [&log] { log.push_back("activate"); });
        onUnload("", [&log] { log.push_back("unload"); });
        cancel.onClick("", [this] { unload(); });
    }

    TextBox& box = add<TextBox>({.name = "inner", .at = {100, 100, 1000, 285}});
    Button& cancel = add<Button>({.name = "cancel", .at = {100, 500, 1000, 300}, .isCancel = true});
};

struct Form : Window {
    explicit Form(Log& log) : Window({.name = "form", .at = {0, 0, 6000, 5000}}) {
        for (Control* control : std::vector<Control*>{&first, &second, &third, &save, &tabs}) logFocus(*control, log);
        save.onClick("", [&log] { log.push_back("save"); });
        print.onClick("", [&log] { log.push_back("print"); });
        tabs.onClick("", [&log](int previous) { log.push_back("tab from " + std::to_string(previous)); });
        onUnload("", [&log] { log.push_back("unload"); });
    }

    MenuItem& file = add<MenuItem>({.name = "file", .text = "&File"});
    MenuItem& print = file.add<MenuItem>({.name = "print", .text = "&Print", .shortcut = "Ctrl+X"});
    TabControl& tabs = add<TabControl>({.name = "tabs", .at = {0, 0, 5000, 3000}, .tabStop = false});
    TabPage& deal = tabs.addPage("&Deal");
    TabPage& extras = tabs.addPage("&Extras");
    TextBox& first = deal.add<TextBox>({.name = "first", .at = {100, 500, 1000, 285}});
    TextBox& second = deal.add<TextBox>({.name = "second", .at = {100, 900, 1000, 285}});
    TextBox& third = deal.add<TextBox>({.name = "third", .at = {100, 1300, 1000, 285}});
    Button& save = add<Button>({.name = "save", .at = {100, 3200, 1000, 300}, .text = "&Save", .isDefault = true});
};

class EventOrder : public WindowTest {
protected:
    EventOrder() {
        form.show();
        EXPECT_THAT(taken(), ElementsAre("got first"));
    }

    Log taken() { return std::exchange(log, {}); }

    Log log;
    Form form{log};
};

TEST_F(EventOrder, FocusEventsWaitForTheHandlerThatCausedThem) {
    form.first.onKeyDown("", [&] {
        form.third.setFocus();
        log.push_back("handler ends");
    });
    press("F2");
    EXPECT_THAT(taken(), ElementsAre("handler ends", "lost first", "got third"));
}

TEST_F(EventOrder, AQuickSecondClickBringsTheFocusBack) {
    click("first");
    press("Tab");
    clickAgain("first");
    type("7");
    EXPECT_EQ(form.first.text(), "7");
    EXPECT_EQ(form.second.text(), "");
}

TEST_F(EventOrder, TheFieldIsLeftBeforeEveryKindOfCommand) {
    const std::pair<std::function<void()>, Log> commands[] = {
        {[] { press("Alt+S"); }, {"lost first", "save", "got first"}},
        {[] { press("Enter"); }, {"lost first", "save", "got first"}},
        {[] { press("Ctrl+X"); }, {"lost first", "print", "got first"}},
        {[] { menu("print"); }, {"lost first", "print", "got first"}},
        {[] { click("save"); }, {"lost first", "got save", "save"}},
        {[] { press("Alt+E"); }, {"lost first", "tab from 0", "got tabs"}},
        {[] { clickTab("tabs", 1); }, {"lost first", "tab from 0", "got tabs"}},
        {[] { closeWindow(); }, {"lost first", "unload"}},
    };
    for (const auto& [command, events] : commands) {
        form.tabs.setTab(0);
        click("first");
        taken();
        command();
        EXPECT_EQ(taken(), events);
    }
}

TEST_F(EventOrder, AModalWindowComesBetweenLeavingAndReturning) {
    form.first.onKeyDown("", [&] {
        Dialog dialog(log);
        dialog.showModal();
        log.push_back("typed " + dialog.box.text());
    });
    whenShown("dialog", [] {
        type("ab");
        press("Esc");
    });
    press("F6");
    EXPECT_THAT(taken(), ElementsAre("lost first", "load", "activate", "got inner", "lost inner", "unload", "typed ab",
                                     "got first"));
}

TEST_F(EventOrder, ABoxRaisesNoFocusEventsAndSwallowsTheClickThatCausedIt) {
    form.first.onLostFocus("CHECK FIELD", [] { throw RuntimeError(ErrorCode::Overflow); });
    int recorded = 0;
    recordErrorsWith([&](int number) { recorded = number; });
    expectMessage("Overflow", "CHECK FIELD");
    click("save");
    EXPECT_THAT(taken(), ElementsAre("lost first", "got save"));
    EXPECT_EQ(recorded, 6);
}

TEST_F(EventOrder, OnlyUsableControlsHoldTheFocus) {
    form.second.setEnabled(false);
    form.second.setFocus();
    form.first.setFocus();
    settle();
    EXPECT_THAT(taken(), IsEmpty());

    form.first.setVisible(false);
    type("x");
    EXPECT_THAT(taken(), ElementsAre("lost first", "got third"));
    EXPECT_EQ(form.third.text(), "x");

    form.file.setEnabled(false);
    press("Ctrl+X Tab Tab Shift+Tab");
    EXPECT_THAT(taken(), ElementsAre("lost third", "got save", "lost save", "got third", "lost third", "got save"));
}

TEST_F(EventOrder, HandlersThatPassTheFocusBackAndForthAreStoppedAsAnError) {
    form.second.onGotFocus("", [&] { form.third.setFocus(); });
    form.third.onGotFocus("", [&] { form.second.setFocus(); });
    expectMessage("Internal error: focus events keep raising one another");
    press("Tab");
    click("save");
    EXPECT_EQ(log.back(), "save");
}

TEST_F(EventOrder, NothingIsRaisedAfterUnloading) {
    form.first.onKeyDown("", [&] {
        form.second.setFocus();
        form.unload();
    });
    type("x");
    EXPECT_THAT(taken(), ElementsAre("unload"));
    EXPECT_EQ(form.first.text(), "");
}

TEST_F(EventOrder, AWindowMayRefuseToCloseOrUnloadWhileLoading) {
    form.onUnload("", [](bool& keep) { keep = true; });
    closeWindow();
    EXPECT_THAT(taken(), ElementsAre("lost first", "unload", "got first"));

    Dialog dialog(log);
    dialog.onLoad("", [&] { dialog.unload(); });
    dialog.showModal();
    EXPECT_THAT(taken(), ElementsAre("lost first", "load", "unload", "got first"));
}

TEST_F(EventOrder, AModelessWindowStartsFromItsDesignEachTime) {
    theWindow<Dialog>(log).show();
    type("old");
    EXPECT_EQ(theWindow<Dialog>(log).box.text(), "old");
    press("Esc");
    EXPECT_EQ(loadedWindow<Dialog>(), nullptr);
    EXPECT_EQ(front(), "form");
    EXPECT_EQ(theWindow<Dialog>(log).box.text(), "");
}

}  // namespace
}  // namespace office
