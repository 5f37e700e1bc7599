#include "platform/system/ftp.h"

#include <curl/curl.h>

#include <future>
#include <optional>

#include "platform/files/file_system.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/system/late_library.h"

namespace office {
namespace {

const LateLibrary& curlLibrary() {
    static const LateLibrary library("libcurl.so.4", "the FTP library libcurl");
    return library;
}

#define LIBCURL(name) curlLibrary().function<decltype(name)>(#name)

/// A line end would let a name carry a command of its own.
void requireOneLine(std::string_view text) {
    if (text.find_first_of({"\r\n\0", 3}) != std::string_view::npos)
        throw RuntimeError(ErrorCode::InvalidArgument, "an FTP name or setting holds a line end");
}

std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::size_t takeBytes(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto& unsent = *static_cast<std::string_view*>(source);
    const std::size_t taken = unsent.copy(buffer, size * count);
    unsent.remove_prefix(taken);
    return taken;
}

}  // namespace

/// libcurl's handle, which keeps the connection from one command to the next.
class FtpSession::Transfer {
public:
    explicit Transfer(const FtpSite& site) : handle_(LIBCURL(curl_easy_init)(), LIBCURL(curl_easy_cleanup)) {
        if (!handle_) throw RuntimeError(ErrorCode::OutOfMemory);
        set(CURLOPT_PROTOCOLS_STR, "ftp");
        set(CURLOPT_PROXY, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(site.timeOut.count()));
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        set(CURLOPT_READFUNCTION, takeBytes);
        set(CURLOPT_READDATA, &unsent_);
        if (site.user.empty()) return;
        set(CURLOPT_USERNAME, toUtf8(site.user).c_str());
        set(CURLOPT_PASSWORD, toUtf8(site.password).c_str());
    }

    /// Logs on if need be, and goes to the folder.
    void enter(const std::string& folderUrl, std::string_view folder) {
        const CURLcode result = perform(folderUrl, false);
        if (result == CURLE_REMOTE_ACCESS_DENIED) throw refusal(folder, result);
        if (result != CURLE_OK) throw RuntimeError(ErrorCode::FtpUnreachable, reason(result));
    }

    void store(const std::string& url, std::string_view name, std::string_view content) {
        unsent_ = content;
        set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
        if (const CURLcode result = perform(url, true); result != CURLE_OK) throw refusal(name, result);
    }

    bool lastSucceeded() const { return lastResult_ == CURLE_OK; }

private:
    CURLcode perform(const std::string& url, bool upload) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_NOBODY, upload ? 0L : 1L);
        set(CURLOPT_UPLOAD, upload ? 1L : 0L);
        lastResult_ = LIBCURL(curl_easy_perform)(handle_.get());
        return *lastResult_;
    }

    RuntimeError refusal(std::string_view name, CURLcode result) const {
        return RuntimeError(ErrorCode::FtpFailure, std::string(name) + " (" + reason(result) + ")");
    }

    void set(CURLoption option, auto value) {
        const CURLcode result = LIBCURL(curl_easy_setopt)(handle_.get(), option, value);
        if (result != CURLE_OK) throw RuntimeError(ErrorCode::FtpFailure, reason(result));
    }

    /// Only libcurl's fixed texts and the number of a refusal: anything longer could quote the password.
    std::string reason(CURLcode result) const {
        constexpr long firstRefusal = 400;
        long reply = 0;
        LIBCURL(curl_easy_getinfo)(handle_.get(), CURLINFO_RESPONSE_CODE, &reply);
        const std::string text = LIBCURL(curl_easy_strerror)(result);
        return reply >= firstRefusal ? text + ", reply " + std::to_string(reply) : text;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
    std::string_view unsent_;
    std::optional<CURLcode> lastResult_;
};

FtpSession::FtpSession(FtpSite site, std::function<void()> whileWaiting)
    : site_(std::move(site)), whileWaiting_(std::move(whileWaiting)) {}

FtpSession::~FtpSession() = default;

void FtpSession::changeFolder(std::string_view folder) {
    const std::string url = urlOf(folder, "");
    waitFor([&] { transfer().enter(url, folder); });
    folder_ = folder;
}

void FtpSession::put(std::string_view localPath, std::string_view remoteName) {
    const std::string url = urlOf(folder_, remoteName);
    const std::string content = readFile(localPath);
    // Logging on as a step of its own tells a site that has gone from a file that failed.
    if (!transfer().lastSucceeded()) changeFolder(folder_);
    waitFor([&] { transfer().store(url, remoteName, content); });
}

void FtpSession::close() {
    failureOf([this] { waitFor([this] { transfer_.reset(); }); });
}

std::string FtpSession::urlOf(std::string_view folder, std::string_view name) const {
    const std::string path = asFolder(std::string(folder)).append(name);
    for (const std::string& text : {site_.url, site_.user, site_.password, path}) requireOneLine(text);

    std::string start = asFolder(toUtf8(trim(site_.url)));
    if (path.starts_with('/')) start = before(start, "://") + "://" + before(after(start, "://"), "/") + '/';
    return start + replaceAll(percentEncoded(path), "%2F", "/");
}

FtpSession::Transfer& FtpSession::transfer() {
    if (!transfer_) transfer_ = std::make_unique<Transfer>(site_);
    return *transfer_;
}

/// libcurl blocks, even to log off, so it works on a thread of its own while the program's thread waits here.
void FtpSession::waitFor(const std::function<void()>& work) const {
    constexpr std::chrono::milliseconds pause(20);
    auto outcome = std::async(std::launch::async, work);
    do {
        whileWaiting_();
    } while (outcome.wait_for(pause) != std::future_status::ready);
    outcome.get();
}

}  // namespace office
