#include "orvlog/records/windows/progress_box.h"

#include "platform/forms/application.h"

namespace office::orvlog {

ProgressBox::ProgressBox(Container& surface, Twips left, Twips top)
    : fraPrgBox(surface.add<Frame>(
          {.name = "fraPrgBox", .at = {left, top, 2940, 855}, .text = "Progress Box", .tag = "F:", .visible = false})),
      PrgBox(fraPrgBox.add<ProgressBar>({.name = "PrgBox", .at = {120, 280, 2700, 255}})) {
    fraPrgBox.add<Label>({.name = "lblPercent",
                          .at = {120, 570, 2700, 195},
                          .text = "0                        50                      100%"});
}

void ProgressBox::showDuring(std::string_view caption, const std::function<void(const Progress&)>& command) {
    fraPrgBox.setText(caption);
    fraPrgBox.setVisible(true);
    repaintNow();

    SkippedSteps steps;
    steps.attempt([&] {
        command([this](std::size_t done, std::size_t total) {
            if (total > 0) PrgBox.setValue(static_cast<int>(done * PrgBox.maximum() / total));
        });
    });
    fraPrgBox.setVisible(false);
    PrgBox.setValue(0);
    steps.raiseLastFailure();
}

}  // namespace office::orvlog
