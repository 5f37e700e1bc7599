#include "common/windows/passing_through.h"

#include "platform/forms/data_control.h"
#include "platform/forms/window.h"

namespace office {

void PassingThrough::follow(DataControl& data) {
    data.onReposition("", [this, &data] {
        if (box_ != nullptr && box_ == data.window().activeControl()) before_ = shown_ = box_->text();
    });
}

void PassingThrough::entering(const Control& box) {
    box_ = &box;
    before_ = shown_ = box.text();
}

void PassingThrough::entered(const Control& box) {
    if (&box == box_) shown_ = box.text();
}

bool PassingThrough::unchanged(const Control& box) const {
    return &box == box_ && (box.text() == before_ || box.text() == shown_);
}

bool PassingThrough::putBack(Control& box) const {
    if (!unchanged(box)) return false;
    if (box.text() != before_) box.setText(before_);
    return true;
}

}  // namespace office
