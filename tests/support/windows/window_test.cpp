#include "tests/support/windows/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include "platform/forms/native/drawing.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

QWidget* keyTarget() {
    if (frontWindow()) return frontWindow()->widget();
    throw std::logic_error("no window is shown");
}

void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(keyTarget(), &down);
    if (const Window* window = frontWindow(); window && window->activeControl()) {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(window->activeControl()->widget(), &up);
    }
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint point) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void clickAt(QWidget& widget, QPoint point) {
    sendMouse(widget, QEvent::MouseButtonPress, point);
    sendMouse(widget, QEvent::MouseButtonRelease, point);
}

template <typename Kind>
Kind& reachable(Kind& control) {
    if (control.usable() && control.window().shown()) return control;
    throw std::logic_error(control.name() + " is hidden or disabled");
}

int rowOf(const ItemList& list, std::string_view item) {
    const int row = list.indexOf(item);
    if (row == ItemList::none) throw std::logic_error(list.name() + " has no item " + std::string(item));
    return row;
}

QPoint scrollTo(QListView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

/// A label counts only as far as its caption reaches, since labels are often laid out wider than they need.
QRect inkOf(const Control& control, const QRect& place) {
    const auto* label = qobject_cast<QLabel*>(control.widget());
    if (!label || label->frameWidth() > 0 || label->wordWrap()) return place;
    return label->fontMetrics().boundingRect(place, static_cast<int>(label->alignment()), label->text());
}

QRect inkOf(const Control& control) {
    return inkOf(control, control.widget()->geometry());
}

/// Panels and lines are cut at their container's edge, which may be their design; what shows text or takes input must
/// lie inside, in the place that it was given.
bool sticksOut(const Control& control, int slack) {
    if (dynamic_cast<const Container*>(&control) || dynamic_cast<const Line*>(&control)) return false;
    const QRect ink = inkOf(control, toPixels(control.rect())).adjusted(slack, slack, -slack, -slack);
    return !control.widget()->parentWidget()->rect().contains(ink);
}

bool runsPastWindow(const Control& control) {
    const QWidget& widget = *control.widget();
    const QWidget& window = *control.window().widget();
    return !widget.size().isEmpty() && !window.rect().contains(QRect(widget.mapTo(&window, QPoint()), widget.size()));
}

/// Fusion's button is a fixed number of pixels, which would leave it narrow beside a large font.
bool hasNarrowDropDown(const Control& control) {
    const auto* combo = qobject_cast<const QComboBox*>(control.widget());
    if (!combo) return false;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect button = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    return button.width() * 4 < combo->fontMetrics().height() * 3;
}

bool takesRoom(const Control& control) {
    return control.widget()->isVisible() && !dynamic_cast<const MenuItem*>(&control) &&
           !dynamic_cast<const Line*>(&control) && !dynamic_cast<const TabPage*>(&control) &&
           !(dynamic_cast<const Label*>(&control) && isBlank(control.text()));
}

bool clipsCaption(const Control& control) {
    const QWidget& widget = *control.widget();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap()) return label->heightForWidth(label->width()) > label->height() + 2;
        return !fits(widget, label->text(), widget.width());
    }
    if (!dynamic_cast<const Clickable*>(&control)) return false;
    const int mark = dynamic_cast<const Checkable*>(&control) ? toPixels(205) : 0;
    // A tall button may show its caption in two lines.
    QString drawn = static_cast<const QAbstractButton&>(widget).text();
    drawn.replace(QStringLiteral("&&"), QChar(1)).remove(u'&').replace(QChar(1), u'&');
    const int lines = static_cast<int>(drawn.count(u'\n')) + 1;
    return !fits(widget, drawn, widget.width() - mark) ||
           (lines > 1 && lines * widget.fontMetrics().height() > widget.height());
}

/// A caption may be drawn smaller than the window's body text only where its own font is: never by narrowing it to fit.
bool shrinksCaption(const Control& control) {
    const bool isCaption = dynamic_cast<const Label*>(&control) || dynamic_cast<const Clickable*>(&control) ||
                           dynamic_cast<const Frame*>(&control);
    if (!isCaption || isBlank(control.text())) return false;
    const int drawn = control.widget()->font().pixelSize();
    const int body = toQt(Font{}).pixelSize();
    return drawn < body && drawn < toQt(control.font()).pixelSize();
}

}  // namespace

WindowTest::WindowTest(std::string_view programTitle, std::string_view programFolder) : office(programFolder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform remarks on everything that it cannot do, such as raising a window.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    startWindows(programTitle);
    setScreen({16000, 9000});
    setUser(this);
}

WindowTest::~WindowTest() {
    setUser(nullptr);
}

void WindowTest::TearDown() {
    endProgram();
    trapped("", [] {});
    settle();
    recordErrorsWith({});
    for (const ExpectedBox& box : expectedBoxes_)
        ADD_FAILURE() << "No box came that " << testing::PrintToString(box.text);
    for (const ExpectedWindow& window : expectedWindows_) ADD_FAILURE() << window.name << " was never shown";
}

void WindowTest::settle() {
    QCoreApplication::processEvents();
}

void WindowTest::press(std::string_view keys) {
    for (const std::string& name : split(keys, ' ')) {
        const QKeySequence sequence(toQt(name));
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) throw std::logic_error("no key " + name);
        const int key = sequence[0].key();
        sendKey(key, sequence[0].keyboardModifiers(), key <= '~' ? QString(QChar(key).toLower()) : QString());
        settle();
    }
}

void WindowTest::type(std::string_view characters) {
    for (const QChar character : toQt(characters)) sendKey(character.toUpper().unicode(), Qt::NoModifier, character);
    settle();
}

void WindowTest::paste(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQt(text));
    press("Ctrl+V");
}

void WindowTest::click(std::string_view name) {
    QWidget* widget = reachable(find(name)).widget();
    if (const auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) widget = combo->lineEdit();
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
    clickAt(*widget, widget->rect().center());
    settle();
}

void WindowTest::clickAgain(std::string_view name) {
    QWidget& widget = *reachable(find(name)).widget();
    for (const auto type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        sendMouse(widget, type, widget.rect().center());
    settle();
}

void WindowTest::fill(std::string_view name, std::string_view characters) {
    click(name);
    Control& box = find(name);
    if (auto* combo = dynamic_cast<ComboBox*>(&box)) {
        combo->select(0, combo->text().size());
    } else {
        dynamic_cast<TextBox&>(box).selectAll();
    }
    characters.empty() ? press("Del") : type(characters);
    press("Tab");
}

void WindowTest::pick(std::string_view name, std::string_view item) {
    ItemList& list = reachable(control<ItemList>(name));
    if (auto* combo = qobject_cast<QComboBox*>(list.widget())) {
        list.setFocus();
        settle();
        const int row = rowOf(list, item);
        combo->setCurrentIndex(row);
        Q_EMIT combo->activated(row);
    } else {
        auto& view = static_cast<QListView&>(*list.widget());
        clickAt(*view.viewport(), scrollTo(view, rowOf(list, item)));
    }
    settle();
}

void WindowTest::doubleClick(std::string_view listName, std::string_view item) {
    ListBox& list = reachable(control<ListBox>(listName));
    auto& view = static_cast<QListView&>(*list.widget());
    const QPoint point = scrollTo(view, rowOf(list, item));
    clickAt(*view.viewport(), point);
    if (list.usable() && list.window().shown()) sendMouse(*view.viewport(), QEvent::MouseButtonDblClick, point);
    settle();
}

void WindowTest::clickTab(std::string_view name, int index) {
    QTabBar& strip = *reachable(find(name)).widget()->findChild<QTabBar*>(toQt(name));
    clickAt(strip, strip.tabRect(index).center());
    settle();
}

void WindowTest::menu(std::string_view name) {
    reachable(control<MenuItem>(name)).choose();
    settle();
}

void WindowTest::closeWindow() {
    keyTarget()->close();
    settle();
}

Control& WindowTest::find(std::string_view name) {
    const auto& windows = loadedWindows();
    if (Control* match = frontWindow() ? frontWindow()->find(name) : nullptr) return *match;
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if ((*window)->name() == name) return **window;
        if (Control* match = (*window)->find(name)) return *match;
    }
    throw std::logic_error("no loaded window has a control " + std::string(name));
}

std::string WindowTest::focused() {
    return frontWindow() && frontWindow()->activeControl() ? frontWindow()->activeControl()->name() : "";
}

std::string WindowTest::front() {
    return frontWindow() ? frontWindow()->name() : "";
}

std::vector<std::string> WindowTest::layoutFaults() {
    constexpr int slack = 3;
    settle();
    std::vector<std::string> faults;
    for (const Control* control : frontWindow()->controls()) {
        if (dynamic_cast<const MenuItem*>(control) || !control->widget()->isVisible()) continue;
        if (runsPastWindow(*control)) faults.push_back(control->name() + " runs past the window");
        if (!takesRoom(*control)) continue;
        const QRect ink = inkOf(*control).adjusted(slack, slack, -slack, -slack);
        if (clipsCaption(*control)) faults.push_back(control->name() + " clips \"" + control->text() + "\"");
        if (shrinksCaption(*control)) faults.push_back(control->name() + " draws \"" + control->text() + "\" small");
        if (sticksOut(*control, slack)) faults.push_back(control->name() + " sticks out");
        if (hasNarrowDropDown(*control)) faults.push_back(control->name() + " has a narrow drop-down button");
        for (const Control* earlier : control->container()->children()) {
            if (earlier == control) break;
            if (takesRoom(*earlier) && inkOf(*earlier).intersects(ink)) {
                faults.push_back(control->name() + " overlaps " + earlier->name());
            }
        }
    }
    return faults;
}

void WindowTest::expectQuestion(Text text, Answer answer, Text title) {
    expectedBoxes_.push_back({std::move(text), std::move(title), answer});
}

void WindowTest::expectQuestionAfter(Text text, std::function<void()> whileItWaits, Answer answer) {
    expectedBoxes_.push_back({std::move(text), testing::_, answer, std::nullopt, std::move(whileItWaits)});
}

void WindowTest::expectInput(Text prompt, std::optional<std::string> reply) {
    expectedBoxes_.push_back({std::move(prompt), testing::_, Answer::Ok, std::move(reply)});
}

void WindowTest::whenShown(std::string windowName, std::function<void()> work) {
    expectedWindows_.push_back({std::move(windowName), std::move(work)});
}

std::optional<WindowTest::ExpectedBox> WindowTest::meet(const Message& message, Buttons buttons,
                                                        std::optional<Answer> preferred) {
    boxes_.push_back({message, buttons, preferred});
    if (expectedBoxes_.empty()) {
        ADD_FAILURE() << "Unexpected box \"" << message.title << "\": " << message.text;
        return std::nullopt;
    }
    const ExpectedBox expected = expectedBoxes_.front();
    expectedBoxes_.pop_front();
    EXPECT_THAT(message.text, expected.text);
    EXPECT_THAT(message.title, expected.title) << message.text;
    return expected;
}

Answer WindowTest::answer(const Message& message, Buttons buttons, std::optional<Answer> preferred) {
    const auto expected = meet(message, buttons, preferred);
    if (expected && expected->whileItWaits) {
        if (const auto failure = failureOf(expected->whileItWaits)) ADD_FAILURE() << failure->description();
    }
    return expected ? expected->answer : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<std::string> WindowTest::enter(const Message& prompt, std::string_view) {
    const auto expected = meet(prompt, Buttons::OkCancel);
    return expected ? expected->reply : std::nullopt;
}

void WindowTest::workIn(Window& window) {
    const auto expected = std::ranges::find(expectedWindows_, window.name(), &ExpectedWindow::name);
    if (expected == expectedWindows_.end()) {
        ADD_FAILURE() << "Unexpected modal window " << window.name();
        return window.hide();
    }
    const std::function<void()> work = expected->work;
    expectedWindows_.erase(expected);
    settle();
    if (const auto failure = failureOf(work)) ADD_FAILURE() << failure->description();
    EXPECT_FALSE(window.shown()) << window.name() << " was left open";
    window.hide();
}

}  // namespace office
