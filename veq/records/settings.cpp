#include "veq/records/settings.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "platform/system/secrets.h"

namespace office::veq {
namespace {

/// The layout of the file, which both the reader and the writer walk. An older file ends before one of the groups.
void walkSettings(auto& settings, auto& file) {
    file.items(settings.DlrName, settings.OptWebExpt, settings.OptCoach, settings.OptEngTran, settings.OptLength,
               settings.OptBluebook, settings.OptAcct);
    file.laterGroup(settings.OptPassWrd);
    file.laterGroup(settings.OptKSExpt);
    file.laterGroup(settings.OptDemoRental);
    file.laterGroup(settings.OptWebPage, settings.WebListBG, settings.WebListText);
    file.laterGroup(settings.OptOdom);
    file.laterGroup(settings.OptRVWeb, settings.WebPhotoBG, settings.WebPhotoText);
    file.laterGroup(settings.FtpURL, settings.FtpUser, settings.storedFtpPassword, settings.FtpPath);
    file.laterGroup(settings.OptThumbs);
    file.laterGroup(settings.WebEmail);
    file.laterGroup(settings.OptCheapFirst);
    file.laterGroup(settings.OptByModel);
    file.laterGroup(settings.OptSkipOther);
}

struct Reader {
    void items(auto&... values) {
        (skipped.attempt([&] { file.read(values); }), ...);
    }

    void laterGroup(auto&... values) {
        if (!file.atEnd()) items(values...);
    }

    ItemReader file;
    SkippedSteps& skipped;
};

struct Writer {
    void items(const auto&... values) { (item(values), ...); }
    void laterGroup(const auto&... values) { items(values...); }
    void item(const std::string& text) { file.text(text); }
    void item(bool flag) { file.flag(flag); }

    QuotedWriter file;
};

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
        Reader reader{ItemReader::open(settingsFile), skipped};
        walkSettings(settings, reader);
        settings.FtpPassword = SecretKeeper(settingsKeyFile).reveal(settings.storedFtpPassword);
    });
    if (settings.OptWebExpt) settings.OptWebExpt = settings.OptRVWeb = false;
}

void saveSettings(const Settings& settings) {
    Settings written = settings;
    written.storedFtpPassword = SecretKeeper(settingsKeyFile).protect(settings.FtpPassword, settings.storedFtpPassword);
    Writer writer;
    walkSettings(written, writer);
    replaceFile(settingsFile, writer.file.endLine().content());
}

void mendPhotoColours(Settings& settings) {
    const Settings usual = defaultSettings();
    if (settings.WebPhotoBG == "#TRUE#" || settings.WebPhotoBG == "#FALSE#") settings.WebPhotoBG = usual.WebPhotoBG;
    if (!settings.WebPhotoText.starts_with('#')) settings.WebPhotoText = usual.WebPhotoText;
}

}  // namespace office::veq
