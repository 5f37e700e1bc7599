#include "veq/records/settings.h"

#include "platform/files/file_system.h"
#include "platform/files/record_layout.h"
#include "platform/system/secrets.h"

namespace office::veq {
namespace {

/// The layout of the file, which both the reader and the writer walk, the writer on const settings. An older file ends
/// before one of the groups. The FTP password is walked as the file holds it, protected.
void walkSettings(auto& settings, auto& storedFtpPassword, auto& file) {
    file.items(settings.DlrName, settings.OptWebExpt, settings.OptCoach, settings.OptEngTran, settings.OptLength,
               settings.OptBluebook, settings.OptAcct);
    file.laterGroup().items(settings.OptPassWrd);
    file.laterGroup().items(settings.OptKSExpt);
    file.laterGroup().items(settings.OptDemoRental);
    file.laterGroup().items(settings.OptWebPage, settings.WebListBG, settings.WebListText);
    file.laterGroup().items(settings.OptOdom);
    file.laterGroup().items(settings.OptRVWeb, settings.WebPhotoBG, settings.WebPhotoText);
    file.laterGroup().items(settings.FtpURL, settings.FtpUser, storedFtpPassword, settings.FtpPath);
    file.laterGroup().items(settings.OptThumbs);
    file.laterGroup().items(settings.WebEmail);
    file.laterGroup().items(settings.OptCheapFirst);
    file.laterGroup().items(settings.OptByModel);
    file.laterGroup().items(settings.OptSkipOther);
}

}  // namespace

Settings defaultSettings() {
    return {
        .OptEngTran = true,
        .OptBluebook = true,
        .OptWebPage = true,
        .WebListBG = "#ffffff",
        .WebListText = "#000000",
        .OptOdom = true,
        .WebPhotoBG = "#ff8080",
        .WebPhotoText = "#000000",
    };
}

Settings loadSettings(SkippedSteps& skipped) {
    if (!ExistFile(settingsFile)) return defaultSettings();
    Settings settings;
    rereadSettings(settings, skipped);
    if (settings.OptWebPage) mendPhotoColours(settings);
    return settings;
}

void rereadSettings(Settings& settings, SkippedSteps& skipped) {
    if (!ExistFile(settingsFile)) return;
    skipped.attempt([&] {
        ItemReader file = ItemReader::open(settingsFile);
        LayoutReader reader(file, [&skipped](const auto& readItem, bool) { skipped.attempt(readItem); });
        walkSettings(settings, settings.storedFtpPassword, reader);
        settings.FtpPassword = SecretKeeper(settingsKeyFile).reveal(settings.storedFtpPassword);
    });
    if (settings.OptWebExpt) settings.OptWebExpt = settings.OptRVWeb = false;
}

void saveSettings(const Settings& settings) {
    const std::string storedFtpPassword =
        SecretKeeper(settingsKeyFile).protect(settings.FtpPassword, settings.storedFtpPassword);
    LayoutWriter writer;
    walkSettings(settings, storedFtpPassword, writer);
    replaceFile(settingsFile, writer.endLine().content());
}

void mendPhotoColours(Settings& settings) {
    const Settings usual = defaultSettings();
    if (settings.WebPhotoBG == "#TRUE#" || settings.WebPhotoBG == "#FALSE#") settings.WebPhotoBG = usual.WebPhotoBG;
    if (!settings.WebPhotoText.starts_with('#')) settings.WebPhotoText = usual.WebPhotoText;
}

}  // namespace office::veq
