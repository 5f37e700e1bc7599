#include "platform/forms/message_box.h"

#include "platform/forms/native/focus.h"
#include "platform/forms/user.h"

namespace office {
namespace {

std::function<void(int)> errorRecorder;

/// Keeps the queued focus events waiting until the box has gone.
void interrupt(Message message, const std::function<void(const Message&)>& showBox) {
    if (message.title.empty()) message.title = programTitle();
    if (message.errorNumber != 0 && errorRecorder) errorRecorder(message.errorNumber);
    Focus::instance().interrupt();
    Focus::instance().handle([&] { showBox(message); });
}

}  // namespace

void showMessage(const Message& message) {
    ask(message, Buttons::Ok);
}

void showMessages(const Messages& messages) {
    for (const Message& message : messages) showMessage(message);
}

Answer ask(const Message& question, Buttons buttons, std::optional<Answer> preferred) {
    Answer answer = Answer::Cancel;
    interrupt(question, [&](const Message& titled) { answer = user().answer(titled, buttons, preferred); });
    return answer;
}

std::optional<std::string> inputBox(std::string_view prompt, std::string_view title, std::string_view text) {
    std::optional<std::string> reply;
    interrupt({std::string(prompt), std::string(title)},
              [&](const Message& titled) { reply = user().enter(titled, text); });
    return reply;
}

void recordErrorsWith(std::function<void(int)> record) {
    errorRecorder = std::move(record);
}

}  // namespace office
