#pragma once

#include "kesta/foundation/settings.h"
#include "platform/files/file_system.h"
#include "platform/runtime/error.h"

namespace office::kesta {

inline constexpr char settingsFile[] = ".\\KS_SETUP.CFG";

/// Reads what can be read of the settings file. What fails goes into `skipped` and leaves its setting off, 0 or
/// empty. The shorter files of earlier versions are no failure.
Settings loadSettings(SkippedSteps& skipped);

/// The settings file as it stands: its bytes, none where there is no file, and the settings that they hold.
struct SettingsOnFile {
    FileContent content;
    Settings settings;
};
/// Reads the settings file as loadSettings does; without a file, the settings are `withoutFile`. Raises for a file
/// that is there but cannot be read.
SettingsOnFile readSettingsFile(const Settings& withoutFile, SkippedSteps& skipped);

/// Replaces the settings file; raises when it cannot, and the old file is then still whole.
void saveSettings(const Settings& settings);
/// Replaces the settings file only while it holds `shown` (none: while there is none), and answers whether it did.
/// Another desk may have saved its own configuration since this one read the file.
[[nodiscard]] bool saveSettingsOver(const FileContent& shown, const Settings& settings);

}  // namespace office::kesta
