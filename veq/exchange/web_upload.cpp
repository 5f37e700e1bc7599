#include "veq/exchange/web_upload.h"

#include "platform/runtime/text.h"
#include "platform/system/ftp.h"

namespace office::veq {
namespace {

FtpSite ftpSite(const Settings& settings) {
    const std::string scheme = "ftp://";
    const bool hasScheme = contains(lower(settings.FtpURL), scheme);
    return {hasScheme ? settings.FtpURL : scheme + settings.FtpURL, settings.FtpUser, settings.FtpPassword};
}

std::string remoteFolder(const std::string& FtpPath) {
    return FtpPath + (trimRight(FtpPath).ends_with('/') ? "photo" : "/photo");
}

class Upload {
public:
    Upload(WebSite& site, const Settings& settings, const UploadWatcher& watcher)
        : site_(site), watcher_(watcher), session_(ftpSite(settings), watcher.whileWaiting) {}

    bool logOn(std::string_view folder) {
        watcher_.progress(0, openingSteps);
        watcher_.showStatus("Loging On - One Moment!");
        const auto failure = failureOf([&] { session_.changeFolder(folder); });
        if (!failure) return true;
        watcher_.report({failure->description()});
        watcher_.report({"ERROR: Could not Log-On", "frmWEB - UploadToWeb", Icon::Critical});
        return false;
    }

    void sendListPage() {
        watcher_.progress(1, openingSteps);
        watcher_.showStatus("Posting Veq to Web - One Moment!");
        send(WebSite::listPage());
        watcher_.progress(2, openingSteps);
    }

    void sendStock() {
        const std::vector<SiteFile> files = site_.sendList();
        if (files.empty()) return;
        watcher_.showStatus("Posting Stock to Web - One Moment!");
        watcher_.progress(0, files.size());
        // Until all the files of a page sent again are up, the site's name list must not name it either.
        if (site_.sendsPublishedAgain()) {
            site_.saveNameList();
            session_.put(WebSite::nameList().localPath, WebSite::nameList().remoteName);
        }

        SkippedSteps steps;
        steps.attempt([&] {
            for (std::size_t done = 0; done < files.size() && !watcher_.cancelled();) {
                send(files[done]);
                watcher_.progress(++done, files.size());
            }
        });
        site_.saveNameList();
        steps.raiseLastFailure();
        if (!watcher_.cancelled()) send(WebSite::nameList());
    }

    void close() {
        watcher_.showStatus("Closing Web - One Moment!");
        session_.close();
        watcher_.showStatus("");
    }

private:
    static constexpr std::size_t openingSteps = 3;

    void send(const SiteFile& file) {
        try {
            session_.put(file.localPath, file.remoteName);
            site_.markSent(file);
        } catch (const RuntimeError& error) {
            // Every other file would fail at once too, each with a box of its own and no moment to click Cancel.
            if (error.is(ErrorCode::FtpUnreachable)) throw;
            watcher_.report({error.description()});
        }
    }

    WebSite& site_;
    const UploadWatcher& watcher_;
    FtpSession session_;
};

}  // namespace

void uploadSite(WebSite& site, const Settings& settings, const UploadWatcher& watcher) {
    Upload upload(site, settings, watcher);
    SkippedSteps steps;
    steps.attempt([&] {
        if (!upload.logOn(remoteFolder(settings.FtpPath))) return;
        upload.sendListPage();
        upload.sendStock();
    });
    upload.close();
    steps.raiseLastFailure();
}

}  // namespace office::veq
