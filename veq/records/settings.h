#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/error.h"

namespace office::veq {

inline constexpr std::string_view settingsFile = ".\\VEQ.CFG";
/// The key that protects the FTP password in the settings file.
inline constexpr std::string_view settingsKeyFile = ".\\VEQ.KEY";

/// The values of the settings file, in its order. Those that a shorter, older file lacks stay off and empty.
struct Settings {
    std::string DlrName;
    bool OptWebExpt = false;  ///< A retired export; never on once the file has been read.
    bool OptCoach = false;
    bool OptEngTran = false;
    bool OptLength = false;  ///< The body field holds a length.
    bool OptBluebook = false;
    bool OptAcct = false;
    bool OptPassWrd = false;
    bool OptKSExpt = false;
    bool OptDemoRental = false;
    bool OptWebPage = false;
    std::string WebListBG;
    std::string WebListText;
    bool OptOdom = false;
    bool OptRVWeb = false;
    std::string WebPhotoBG;
    std::string WebPhotoText;
    std::string FtpURL;
    std::string FtpUser;
    std::string FtpPassword;  ///< As the server wants it.
    std::string FtpPath;
    bool OptThumbs = false;
    std::string WebEmail;
    bool OptCheapFirst = false;
    bool OptByModel = false;
    bool OptSkipOther = false;

    /// The FTP password as the file holds it, so that one which this user cannot decrypt survives a save.
    std::string storedFtpPassword;

    bool operator==(const Settings&) const = default;
};

/// What an office without a settings file works with.
Settings defaultSettings();

/// The settings at start-up. A value that cannot be read is skipped.
Settings loadSettings(SkippedSteps& skipped);
/// Reads the file, if there is one, over the values that `settings` holds.
void rereadSettings(Settings& settings, SkippedSteps& skipped);
void saveSettings(const Settings& settings);

/// Gives the photo pages their usual colours where an older file has something else in those places.
void mendPhotoColours(Settings& settings);

}  // namespace office::veq
