#include "common/windows/passing_through.h"

#include "common/valid_key.h"

namespace office {

void PassingThrough::watch(TextBox& box, const Trap& trap) {
    box.onKeyPress(trap, [this, &box](const int& keyAscii) {
        if (&box == box_ && isTyping(keyAscii)) typed_ = true;
    });
    box.onKeyDown(trap, [this, &box](const Key& key) {
        if (&box == box_ && key.code == keys::del) typed_ = true;
    });
}

void PassingThrough::entering(const TextBox& box) {
    box_ = &box;
    before_ = box.text();
    typed_ = false;
}

void PassingThrough::entered(const TextBox& box) {
    if (&box == box_) shown_ = box.text();
}

bool PassingThrough::putBack(TextBox& box) {
    const bool passed = &box == box_ && !typed_ && box.text() == shown_;
    box_ = nullptr;
    if (passed && box.text() != before_) box.setText(before_);
    return passed;
}

}  // namespace office
