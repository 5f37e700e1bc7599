#include "platform/forms/user.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "platform/forms/native/drawing.h"
#include "platform/forms/native/message_window.h"
#include "platform/forms/window.h"

namespace office {
namespace {

const std::map<Answer, QMessageBox::StandardButton> answerButtons = {{Answer::Ok, QMessageBox::Ok},
                                                                     {Answer::Cancel, QMessageBox::Cancel},
                                                                     {Answer::Yes, QMessageBox::Yes},
                                                                     {Answer::No, QMessageBox::No},
                                                                     {Answer::Retry, QMessageBox::Retry}};

/// The last one is also what Esc and the close box answer.
std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
        case Buttons::YesNo: return {Answer::Yes, Answer::No};
        case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
        case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
        default: return {Answer::Ok};
    }
}

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

QWidget* frontWidget() {
    return frontWindow() ? frontWindow()->widget() : nullptr;
}

/// Puts an hourglass aside while the user is waited for.
class PlainPointer {
public:
    PlainPointer() {
        for (; QGuiApplication::overrideCursor(); ++hourglasses_) QGuiApplication::restoreOverrideCursor();
    }
    ~PlainPointer() {
        for (; hourglasses_ > 0; --hourglasses_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    PlainPointer(const PlainPointer&) = delete;
    PlainPointer& operator=(const PlainPointer&) = delete;

private:
    int hourglasses_ = 0;
};

class RealUser : public User {
    Answer answer(const Message& message, Buttons buttons, std::optional<Answer> preferred) override {
        const PlainPointer pointer;
        const std::vector<Answer> answers = answersOf(buttons);
        MessageWindow box(toQt(message.icon), office::toQt(message.title), office::toQt(message.text), frontWidget());
        for (const Answer answer : answers) box.addButton(answerButtons.at(answer));
        box.setDefaultButton(answerButtons.at(preferred.value_or(answers.front())));
        box.setEscapeButton(answerButtons.at(answers.back()));
        const int pressed = box.exec();
        for (const Answer answer : answers) {
            if (answerButtons.at(answer) == pressed) return answer;
        }
        return answers.back();
    }

    std::optional<std::string> enter(const Message& prompt, std::string_view text) override {
        const PlainPointer pointer;
        QInputDialog box(frontWidget());
        box.setWindowTitle(office::toQt(prompt.title));
        box.setLabelText(office::toQt(prompt.text).replace(u'&', QStringLiteral("&&")));
        box.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
        box.setTextValue(office::toQt(text));
        box.resize(toPixels(4500), 0);
        if (box.exec() != QDialog::Accepted) return std::nullopt;
        return fromQt(box.textValue());
    }

    void workIn(Window& window) override {
        const PlainPointer pointer;
        QEventLoop loop;
        while (window.shown()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
};

User* replacementUser = nullptr;

}  // namespace

User& user() {
    static RealUser realUser;
    return replacementUser ? *replacementUser : realUser;
}

void setUser(User* replacement) {
    replacementUser = replacement;
}

}  // namespace office
