#pragma once

#include <span>
#include <vector>

#include "kesta/misc/configuration.h"
#include "kesta/misc/windows/add_on_defaults.h"
#include "kesta/misc/windows/cost_line_boxes.h"
#include "kesta/misc/windows/misc_window.h"
#include "kesta/misc/windows/option_boxes.h"
#include "platform/files/file_system.h"

namespace office::kesta {

/// Every setting of the dealership, as the settings file holds them when the panel opens. Most changes are in force at
/// once, but only OK writes the settings file, and only over the file as the panel showed it.
class ConfigurationPanel : public MiscPanel {
public:
    explicit ConfigurationPanel(frmMisc& window);

    void load() override;

    /// A box whose setting waits for OK.
    struct DefaultField {
        const char* name;
        const char* label;
        std::size_t maxLength;
        TypedSetting setting;
        const char* tip = "";
    };

private:
    Frame& addFrame(const char* name, const char* caption, Rect at);
    Frame& addDefaults(const char* name, const char* caption, int column, std::span<const DefaultField> fields);
    void tabFrameByFrame();

    void takeSettingsOnFile(SkippedSteps& damage);
    void InitLoad();
    bool accept() override;
    /// Answers whether the settings file took the configuration.
    bool InitOK();
    /// Shows the lease halves, and the worksheet's way to the lease screen, only while leases are written.
    void UpdateLse();

    /// The settings file as the panel showed it, which OK alone may replace.
    FileContent shown_;
    std::vector<std::pair<TextBox*, TypedSetting>> defaults_;
    ControlArray<OptionButton> optPrinter{"optPrinter"};

    // In tab order.
    Frame& fraFlags;
    Frame& fraDefault;
    Frame& fraLseDefault;
    Frame& Frame3;
    Frame& Frame1;
    Frame& Frame2;
    Frame& fraLease;
    Frame& fraPrinter;
    Frame& fraRcp;
    Frame& fraLseRcp;

    OptionBoxes options_;
    AddOnDefaults retailAddOns_, leaseAddOns_;
    CostLineBoxes retailCosts_, leaseCosts_;
};

}  // namespace office::kesta
