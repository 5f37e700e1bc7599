#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/message.h"
#include "platform/runtime/progress.h"
#include "veq/exchange/command_lock.h"
#include "veq/exchange/web_pages.h"

namespace office::veq {

enum class WebMode {
    FilesOnly,
    UploadAll,
    Update,  ///< Pages that are on the site already are skipped.
};

struct SiteFile {
    std::string localPath;
    std::string remoteName;  ///< From the site's photo folder.
};

/// One build of the stock pages in the photo folder, and what of it has still to go to the site.
///
/// The name list, veq.txt, tells the next update which pages are on the site. A build that is to be uploaded therefore
/// adds a name to it only when all that vehicle's files have been sent, however the upload ends.
///
/// The photo folder is one build's from its start until the site is destroyed, upload included: another user's build
/// waits a few seconds for that, and then fails, writing nothing.
class WebSite {
public:
    WebSite(Settings settings, WebMode mode) : settings_(std::move(settings)), mode_(mode) {}

    /// Writes the list page, the name list and the vehicles' pages. Answers a message for each vehicle's page that
    /// failed. Any other failure raises; nothing has been written if it was the inventory's.
    Messages BuildWebList(const Progress& progress);
    /// Writes one page and puts its files on the send list; a failure becomes a message.
    void BuildStkHtm(const StockPage& page, Messages& failures);
    const std::vector<StockPage>& skippedPages() const { return skipped_; }

    static SiteFile listPage();
    static SiteFile nameList();
    /// The vehicles' files, in the order of their names.
    std::vector<SiteFile> sendList() const;

    void markSent(const SiteFile& file) { sent_.insert(file.remoteName); }
    void saveNameList() const;
    /// Whether a page that the name list gives as on the site is on the send list.
    bool sendsPublishedAgain() const;

private:
    std::vector<SiteFile> filesOf(const std::string& pageName) const;
    bool isPublished(const std::string& pageName) const;

    Settings settings_;
    WebMode mode_;
    std::vector<StockPage> pages_;  ///< In the order of the list page.
    std::vector<StockPage> skipped_;
    std::set<std::string> publishedBefore_;
    std::set<std::string> built_;
    std::set<std::string> sent_;
    std::optional<CommandLock> building_;
};

}  // namespace office::veq
