#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/user.h"
#include "platform/forms/window.h"
#include "tests/support/scratch_office.h"

namespace office {

/// The heights in pixels of a laptop's 1366 by 768 screen, Full HD and 4K: one shape, with fonts of three sizes.
inline constexpr int screenPixelHeights[] = {768, 1080, 2160};

/// Sends real key and mouse events to the front window, on a 16000 by 9000 screen that needs no display. Controls are
/// found by name ("txtDeal[3]"). A box or modal window that the test did not announce fails it, and so does one that
/// was announced and never came.
class WindowTest : public testing::Test, private User {
public:
    struct Box {
        Message message;
        Buttons buttons;
        std::optional<Answer> preferred;  ///< What Enter gives.
    };
    using Text = testing::Matcher<std::string>;

    /// Keys by name, parted by blanks: "Tab Shift+Tab Enter Esc F8 Alt+= Ctrl+X Space Backspace Del PgDown Down".
    static void press(std::string_view keys);
    static void type(std::string_view characters);
    static void paste(std::string_view text);
    static void click(std::string_view name);
    /// So soon after a click on the same place that the two make a double click.
    static void clickAgain(std::string_view name);
    /// Clicks the box, types over all it holds, and leaves it with Tab.
    static void fill(std::string_view name, std::string_view characters);
    /// Picks the item of a list or combo with the mouse.
    static void pick(std::string_view name, std::string_view item);
    static void doubleClick(std::string_view listName, std::string_view item);
    static void clickTab(std::string_view name, int index);
    static void menu(std::string_view name);
    static void closeWindow();
    /// Lets whatever is waiting happen. Each of the above does so itself.
    static void settle();

    /// Of the front window, else of any loaded one.
    template <typename Kind = Control>
    static Kind& control(std::string_view name) {
        return dynamic_cast<Kind&>(find(name));
    }
    static std::string text(std::string_view name) { return find(name).text(); }
    static bool checked(std::string_view name) { return control<Checkable>(name).checked(); }
    static std::vector<std::string> items(std::string_view name) { return control<ItemList>(name).items(); }
    /// The names of the focused control and of the front window; empty when there is none.
    static std::string focused();
    static std::string front();
    /// The front window's visible controls that overlap, reach outside their container or window, clip their caption,
    /// draw it in a font smaller than the window's body text (where their own font is not), or have a drop-down button
    /// that is narrow beside their font.
    static std::vector<std::string> layoutFaults();

    /// Announce boxes in the order in which they will come, before the step that brings them.
    void expectMessage(Text text, Text title = testing::_) { expectQuestion(text, Answer::Ok, title); }
    void expectQuestion(Text text, Answer answer, Text title = testing::_);
    /// `whileItWaits` runs while the box is up, before it is answered: what another user does meanwhile.
    void expectQuestionAfter(Text text, std::function<void()> whileItWaits, Answer answer);
    /// No reply: Cancel.
    void expectInput(Text prompt, std::optional<std::string> reply);
    /// `work` runs once the modal window is up, and must close it.
    void whenShown(std::string windowName, std::function<void()> work);
    /// Every box so far.
    const std::vector<Box>& boxes() const { return boxes_; }

protected:
    explicit WindowTest(std::string_view programTitle = "Test", std::string_view programFolder = "KS");
    ~WindowTest() override;

    /// Ends the program while a derived fixture's members are still alive.
    void TearDown() override;

    ScratchOffice office;

private:
    struct ExpectedBox {
        Text text;
        Text title;
        Answer answer;
        std::optional<std::string> reply;
        std::function<void()> whileItWaits;
    };
    struct ExpectedWindow {
        std::string name;
        std::function<void()> work;
    };

    static Control& find(std::string_view name);
    std::optional<ExpectedBox> meet(const Message& message, Buttons buttons, std::optional<Answer> preferred = {});
    Answer answer(const Message& message, Buttons buttons, std::optional<Answer> preferred) override;
    std::optional<std::string> enter(const Message& prompt, std::string_view text) override;
    void workIn(Window& window) override;

    std::deque<ExpectedBox> expectedBoxes_;
    std::deque<ExpectedWindow> expectedWindows_;
    std::vector<Box> boxes_;
};

}  // namespace office
