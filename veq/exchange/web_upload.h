#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/message.h"
#include "platform/runtime/progress.h"
#include "veq/exchange/web_site.h"

namespace office::veq {

/// How an upload keeps in touch with its window.
struct UploadWatcher {
    std::function<void(std::string_view)> showStatus;
    Progress progress;
    std::function<void(const Message&)> report;
    /// Called all the while that a command is under way.
    std::function<void()> whileWaiting;
    /// Asked before each of the vehicles' files.
    std::function<bool()> cancelled;
};

/// One attempt to send the list page, the send list and the name list into the folder "photo" of the dealer's site.
/// A failed log-on is reported and ends it; a file that fails is reported and the next is sent. Raises for what is
/// worth another attempt: the site has gone out of reach, or the name list cannot be written, or sent before the pages
/// that it names are sent again.
void uploadSite(WebSite& site, const Settings& settings, const UploadWatcher& watcher);

}  // namespace office::veq
