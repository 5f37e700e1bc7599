#pragma once

#include "platform/forms/control.h"

namespace office {

/// What is seen of a data control: its text between the first and previous arrows and the next and last. The arrows
/// are named "dtaOrv.first", ".previous", ".next" and ".last", have their own tool tips, and never take the focus.
class RecordBar : public Container {
protected:
    enum class Arrow { First, Previous, Next, Last };

    RecordBar(Container& container, const Design& design);

    Event<Arrow> onArrow;

private:
    void addArrow(Arrow arrow, const char* suffix, const char* tip);
    void drawText() override;
    void drawPlace() override;
    void fitFont() override;
};

}  // namespace office
