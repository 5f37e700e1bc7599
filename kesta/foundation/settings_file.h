#pragma once

#include "kesta/foundation/settings.h"
#include "platform/runtime/error.h"

namespace office::kesta {

inline constexpr char settingsFile[] = ".\\KS_SETUP.CFG";

/// Reads what can be read of the settings file. What fails goes into `skipped` and leaves its setting off, 0 or
/// empty. The shorter files of earlier versions are no failure.
Settings loadSettings(SkippedSteps& skipped);

/// Replaces the settings file; raises when it cannot, and the old file is then still whole.
void saveSettings(const Settings& settings);

}  // namespace office::kesta
