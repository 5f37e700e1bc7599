#pragma once

// Message and input boxes raise no focus events. A text may hold line ends in any form.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/message.h"

namespace office {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

void showMessage(const Message& message);
void showMessages(const Messages& messages);
/// Enter gives `preferred`, else the first button.
Answer ask(const Message& question, Buttons buttons, std::optional<Answer> preferred = {});
/// None when the user cancels.
std::optional<std::string> inputBox(std::string_view prompt, std::string_view title = {}, std::string_view text = {});

/// `record` is given the number of each error that is shown, for a program that keeps its last one.
void recordErrorsWith(std::function<void(int number)> record);

}  // namespace office
