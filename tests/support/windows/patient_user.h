#pragma once

#include "platform/forms/user.h"
#include "tests/support/windows/window_test.h"

namespace office {

/// While one exists, boxes and modal windows need no announcing: each is looked at and dismissed. An internal error
/// fails the test, and so do more boxes than anyone would click away.
class PatientUser : private User {
public:
    PatientUser() { setUser(this); }
    ~PatientUser() override { setUser(&previous_); }
    PatientUser(const PatientUser&) = delete;
    PatientUser& operator=(const PatientUser&) = delete;

private:
    static constexpr int patience = 100;

    Answer answer(const Message& message, Buttons buttons, std::optional<Answer>) override {
        EXPECT_THAT(message.text, testing::Not(testing::HasSubstr("Internal error"))) << message.title;
        EXPECT_NE(++boxes_, patience) << "No end of boxes like \"" << message.title << "\": " << message.text;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }

    std::optional<std::string> enter(const Message&, std::string_view) override { return std::nullopt; }

    void workIn(Window& window) override {
        WindowTest::settle();
        window.hide();
    }

    User& previous_ = user();
    int boxes_ = 0;
};

}  // namespace office
