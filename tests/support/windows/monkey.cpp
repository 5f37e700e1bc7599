#include "tests/support/windows/monkey.h"

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <iostream>

#include "platform/forms/file_lists.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

using Hands = WindowTest;

constexpr int stepsPerGame = 600;
constexpr int mostBoxesInARow = 100;
constexpr int triesToLeave = 30;
constexpr unsigned secondsToHang = 120;
constexpr std::size_t eventsKept = 40;

// clang-format off
constexpr const char* keyNames[] = {
    "Tab", "Tab", "Tab", "Shift+Tab", "Ctrl+Tab", "Enter", "Enter", "Esc", "Space", "Backspace", "Del", "Alt+Del", "Ins",
    "Up", "Down", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDown", "Ctrl+Home", "Ctrl+End", "Alt+Down",
    "F1", "F4", "F6", "F8", "F9", "F10", "Ctrl+F1", "Alt+=", "Alt+=", "Ctrl+Alt+=", "Ctrl+Shift+S",
};

constexpr const char* likelyTexts[] = {
    "", " ", "0", "1", "2", "6.9", "12", "36", "60", "100", "500", "3500", "24995", "0.00275", "-1", "-2500", ".", "-",
    "32767", "32768", "999999999", "99999999999999999999", "1E9", "3/15", "2/29/2023", "04/30/2024", "12/31/9999",
    "1/1/100", "13/45/24", "SAMPLE", "O'HARA, \"JO\"", "A&H", "A/B", "*", "N", "U", "G", "01", "36/36000",
};
// clang-format on

/// Without the colon and the backslash, which could spell a path outside the office.
constexpr std::string_view characters = "0123456789 .,-+/$%&*#'\"|<>?;=()[]ABCNUYZabcxyz\xC9\xFF";

/// No input excuses these. Overflows and the like are the proper answer to an absurd figure.
constexpr ErrorCode faults[] = {
    ErrorCode::Subscript,    ErrorCode::Internal,        ErrorCode::OutOfMemory,    ErrorCode::InvalidNull,
    ErrorCode::InputPastEnd, ErrorCode::FileAlreadyOpen, ErrorCode::DatabaseLocked, ErrorCode::DatabaseDamaged,
    ErrorCode::NotADatabase, ErrorCode::DatabaseFailure,
};

/// The row chooser of the deal desk's configuration takes any number, and reports one that names no row.
bool tellsOfATypedRow(const Message& message, ErrorCode error) {
    return error == ErrorCode::Subscript && message.title.starts_with("MISC - ADD ");
}

const char* chosenSeeds() {
    return std::getenv("MONKEY_SEEDS");
}

std::vector<Answer> answersTo(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel: return {Answer::Ok, Answer::Ok, Answer::Cancel};
        case Buttons::YesNo: return {Answer::Yes, Answer::No};
        case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
        case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
        default: return {Answer::Ok};
    }
}

template <typename Kind>
bool is(const Control& control) {
    return dynamic_cast<const Kind*>(&control) != nullptr;
}

bool isCommand(const Control& control) {
    const auto* item = dynamic_cast<const MenuItem*>(&control);
    return item && item->children().empty();
}

bool takesInput(const Control& control) {
    return is<TextBox>(control) || is<ItemList>(control) || is<Clickable>(control);
}

std::vector<Control*> controlsInReach() {
    std::vector<Control*> controls;
    for (const Window* window : loadedWindows()) {
        if (!window->shown() || (window != frontWindow() && frontWindow()->widget()->isModal())) continue;
        std::ranges::copy_if(window->controls(), std::back_inserter(controls), &Control::usable);
    }
    return controls;
}

/// A blank may press the button that ends the program.
void type(std::string_view text) {
    for (const char character : text) {
        if (frontWindow()) Hands::type({&character, 1});
    }
}

/// Every other drive is the real machine.
void stayOnTheOfficeDrive() {
    for (Control* control : controlsInReach()) {
        if (auto* drives = dynamic_cast<DriveList*>(control); drives && drives->drive() != "C:") drives->setDrive("C:");
    }
}

}  // namespace

std::vector<int> Monkey::seeds() {
    const std::vector<std::string> range = split(chosenSeeds() ? chosenSeeds() : "1-3", '-');
    std::vector<int> seeds;
    for (int seed = std::stoi(range.front()); seed <= std::stoi(range.back()); ++seed) seeds.push_back(seed);
    return seeds;
}

Monkey::Monkey(int seed, Playground playground)
    : dice_(seed), playground_(std::move(playground)), formerUser_(user()), stepsLeft_(stepsPerGame) {
    setUser(this);
}

Monkey::~Monkey() {
    alarm(0);
    setUser(&formerUser_);
}

void Monkey::play() {
    while (stepsLeft_ > 0) {
        if (frontWindow()) {
            step();
            continue;
        }
        --stepsLeft_;
        boxesInARow_ = 0;
        note("start");
        endProgram();
        Hands::settle();
        trapped("", playground_.start);
        Hands::settle();
    }
    leave([] { return frontWindow() == nullptr; });
}

void Monkey::workIn(Window& window) {
    note("in " + window.name());
    Hands::settle();
    while (window.shown() && stepsLeft_ > 0) step();
    leave([&] { return !window.shown(); });
    window.hide();
}

void Monkey::leave(const std::function<bool()>& gone) {
    for (int attempt = 0; attempt < triesToLeave && !gone(); ++attempt) {
        boxesInARow_ = 0;
        note("close " + Hands::front());
        Hands::closeWindow();
        // A new record that cannot be stored holds its window until it is cancelled.
        if (!gone()) useAnyControl([](const Control& control) { return control.name() == "cmdCancel"; });
    }
    if (!gone()) fail(Hands::front() + " cannot be left");
}

void Monkey::step() {
    --stepsLeft_;
    boxesInARow_ = 0;
    alarm(secondsToHang);
    stayOnTheOfficeDrive();
    playground_.fence();
    if (const auto escaped = failureOf([this] { act(); })) fail("Nothing caught " + escaped->description());
}

void Monkey::act() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        constexpr Qt::Key popupKeys[] = {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape};
        QKeyEvent key(QEvent::KeyPress, anyOf(popupKeys), Qt::NoModifier);
        note("key in the open menu or list");
        QCoreApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, &key);
        return Hands::settle();
    }
    const int percent = below(100);
    if (percent < 40) return useAnyControl(takesInput);
    if (percent < 47) return useAnyControl(is<Button>);
    if (percent < 55) return useAnyControl(isCommand);
    if (percent < 59) return useAnyControl(is<TabControl>);
    if (percent < 62) return useAnyControl(std::not_fn(is<MenuItem>));
    if (percent < 88) return pressKey();
    if (percent < 99) {
        const std::string text = anyText();
        note("type " + text);
        return oneIn(5) ? Hands::paste(text) : type(text);
    }
    note("close " + Hands::front());
    Hands::closeWindow();
}

void Monkey::pressKey() {
    std::string key = anyOf(keyNames);
    if (oneIn(5)) {
        key = oneIn(3) ? "Ctrl+" : "Alt+";
        key += static_cast<char>('A' + below(26));
    }
    note("press " + key);
    Hands::press(key);
}

void Monkey::useAnyControl(const std::function<bool(const Control&)>& wanted) {
    std::vector<Control*> controls = controlsInReach();
    std::erase_if(controls, [&](const Control* control) { return !wanted(*control); });
    if (controls.empty()) return pressKey();
    Control& control = *anyOf(controls);
    // The hands find a control by its name, which mere captions share.
    if (&Hands::control(control.name()) == &control) use(control);
}

void Monkey::use(Control& control) {
    // The control may be gone by the time its click has been served.
    const std::string name = control.name();
    note("use " + name);
    if (is<MenuItem>(control)) return Hands::menu(name);
    if (const auto* tabs = dynamic_cast<TabControl*>(&control))
        return Hands::clickTab(name, oneIn(2) ? 0 : below(tabs->pageCount()));
    if (auto* list = dynamic_cast<ItemList*>(&control); list && list->count() > 0 && !oneIn(4)) return useList(*list);

    const bool typedIn = is<TextBox>(control);
    Hands::click(name);
    if (!typedIn || Hands::focused() != name) return;
    const std::string text = anyText();
    note("type " + text);
    if (!oneIn(4)) dynamic_cast<TextBox&>(*frontWindow()->activeControl()).selectAll();
    type(text);
}

void Monkey::useList(ItemList& list) {
    const std::string name = list.name();
    const std::string item = list.item(below(list.count()));
    note("pick " + item);
    is<ListBox>(list) && oneIn(3) ? Hands::doubleClick(name, item) : Hands::pick(name, item);
}

std::string Monkey::anyText() {
    if (oneIn(5) && !playground_.words.empty()) return anyOf(playground_.words);
    if (!oneIn(6)) return anyOf(likelyTexts);
    std::string text(oneIn(10) ? 90 : below(10), ' ');
    for (char& character : text) character = anyOf(characters);
    return text;
}

Answer Monkey::answer(const Message& message, Buttons buttons, std::optional<Answer>) {
    read(message);
    return anyOf(answersTo(buttons));
}

std::optional<std::string> Monkey::enter(const Message& prompt, std::string_view text) {
    read(prompt);
    if (oneIn(5)) return std::nullopt;
    std::string reply = oneIn(4) ? std::string(text) : anyText();
    note("reply " + reply);
    return reply;
}

void Monkey::read(const Message& message) {
    note("box \"" + message.title + "\": " + replaceAll(replaceAll(message.text, "\r", " "), "\n", " "));
    for (const ErrorCode fault : faults) {
        if (contains(message.text, RuntimeError(fault).description()) && !tellsOfATypedRow(message, fault))
            fail(message.title + ": " + message.text);
    }
    if (++boxesInARow_ <= mostBoxesInARow) return;
    fail("The boxes do not end");
    // An exception would only be shown in one more box.
    std::abort();
}

void Monkey::note(const std::string& event) {
    if (chosenSeeds()) std::cout << event << '\n' << std::flush;
    lastEvents_.push_back(event);
    if (lastEvents_.size() > eventsKept) lastEvents_.pop_front();
}

void Monkey::fail(const std::string& fault) {
    ADD_FAILURE() << fault << ", after:\n  " << join({lastEvents_.begin(), lastEvents_.end()}, "\n  ");
    stepsLeft_ = 0;
}

}  // namespace office
