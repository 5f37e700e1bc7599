#pragma once

#include <string>

#include "platform/forms/control.h"

namespace office {

class DataControl;

/// Tells a box that the user changed from one that they merely passed through, by its text alone: a box left with the
/// text that it had before it was entered, or with the one that its entry rule showed, is unchanged, whichever keys
/// were pressed meanwhile. Its stored value is to stay and its leaving rule is not to run, so that no record changes
/// because it was looked at. A box left with any other text was typed in, pasted or not.
class PassingThrough {
public:
    /// A box that has the focus while another record is shown has what it shows then as the text it had before.
    void follow(DataControl& data);

    /// For the box's GotFocus: before its entry rule changes the text, and after.
    void entering(const Control& box);
    void entered(const Control& box);

    /// For its LostFocus.
    bool unchanged(const Control& box) const;
    const std::string& textBefore() const { return before_; }
    /// The box entered last.
    const Control* box() const { return box_; }
    /// Answers whether the box is unchanged, having given it back the text that it had before it was entered.
    bool putBack(Control& box) const;

private:
    const Control* box_ = nullptr;
    std::string before_;
    std::string shown_;
};

}  // namespace office
