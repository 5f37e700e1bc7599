#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/windows/window_test.h"

namespace office {

/// Takes the user's place in a WindowTest and does whatever comes to mind: keys, text, clicks, picks, menu commands and
/// answers, in modal windows too. The test fails on a crash, a hang, an endless run of boxes, a window that cannot be
/// left, and a box that tells of a fault in the program or of a file that it has spoilt.
class Monkey : private User {
public:
    struct Playground {
        /// Starts the program; again whenever it has ended.
        std::function<void()> start;
        /// Texts that mean something to it, such as the stock numbers on file.
        std::vector<std::string> words;
        /// Runs before each step, to undo whatever would lead out of the scratch office.
        std::function<void()> fence = [] {};
    };

    /// A few fixed ones. For a long run, or to repeat a failure, name others, and every step is printed as well:
    ///     MONKEY_SEEDS=100-199 ./kesta_windows_test --gtest_filter='*Monkey*'
    static std::vector<int> seeds();

    Monkey(int seed, Playground playground);
    ~Monkey() override;
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// The same seed takes the same steps. Ends with every window closed.
    void play();

private:
    Answer answer(const Message& message, Buttons buttons, std::optional<Answer> preferred) override;
    std::optional<std::string> enter(const Message& prompt, std::string_view text) override;
    void workIn(Window& window) override;

    void step();
    void act();
    void pressKey();
    void useAnyControl(const std::function<bool(const Control&)>& wanted);
    void use(Control& control);
    void useList(ItemList& list);
    void leave(const std::function<bool()>& gone);

    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }
    template <typename Choices>
    auto anyOf(const Choices& choices) {
        return choices[below(std::size(choices))];
    }
    std::string anyText();

    void read(const Message& message);
    void note(const std::string& event);
    void fail(const std::string& fault);

    std::mt19937 dice_;
    Playground playground_;
    User& formerUser_;
    int stepsLeft_;
    int boxesInARow_ = 0;
    std::deque<std::string> lastEvents_;
};

}  // namespace office
