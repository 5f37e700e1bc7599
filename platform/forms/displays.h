#pragma once

// Controls that only show something. Labels and lines lie beneath the other controls of their container.

#include "platform/forms/control.h"
#include "platform/runtime/progress.h"

namespace office {

class Label : public Control {
public:
    Label(Container& container, const Design& design);

    Event<> onClick;

private:
    void drawText() override;
    void drawLook() override;
    void fitFont() override;
    void clickedByMouse() override { onClick.raise(); }
};

/// A level or upright rule from (x1, y1) to (x2, y2): `.at = {x1, y1, x2 - x1, y2 - y1}`.
class Line : public Control {
public:
    Line(Container& container, const Design& design);

    Twips x1() const { return left(); }
    Twips y1() const { return top(); }
    Twips x2() const { return right(); }
    Twips y2() const { return bottom(); }
    void setEnds(Twips x1, Twips y1, Twips x2, Twips y2) { move({x1, y1, x2 - x1, y2 - y1}); }

private:
    void drawPlace() override;
    void drawLook() override;
};

class ProgressBar : public Control {
public:
    ProgressBar(Container& container, const Design& design);

    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    int value() const { return value_; }
    /// Kept between 0 and the maximum. The screen is brought up to date now and then, so this is cheap in a loop.
    void setValue(int value);
    /// For a rule to move the bar with: its total becomes the maximum.
    Progress follower();
    /// For a bar that only shows that work is going on: one step more, and back to 1 after the maximum.
    void advance();

private:
    void paint(bool atOnce);

    int maximum_ = 100;
    int value_ = 0;
    std::int64_t paintedAt_ = 0;
};

}  // namespace office
