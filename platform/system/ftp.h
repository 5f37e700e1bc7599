#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace office {

struct FtpSite {
    std::string url;   ///< "ftp://host", perhaps with a port and a folder. Any other protocol is refused.
    std::string user;  ///< Empty: anonymous.
    std::string password;
    std::chrono::milliseconds timeOut = std::chrono::seconds(120);  ///< For each command.
};

/// One visit to an FTP site. The first command logs on, and so does the next one after a lost connection.
///
/// A command raises FtpUnreachable when it cannot log on, and FtpFailure when the site refuses it or the connection
/// breaks. No error holds the password or the URL. Names and settings that hold a line end are refused unsent.
class FtpSession {
public:
    /// `whileWaiting` is called at least once for each command and then many times a second, to keep a window alive.
    explicit FtpSession(
        FtpSite site, std::function<void()> whileWaiting = [] {});
    ~FtpSession();

    /// A folder that does not begin with "/" lies in that of the URL. It must exist.
    void changeFolder(std::string_view folder);
    /// Sends a file unchanged. The remote name may lead into a folder of the current one.
    void put(std::string_view localPath, std::string_view remoteName);
    /// Logs off. Never raises.
    void close();

private:
    class Transfer;

    std::string urlOf(std::string_view folder, std::string_view name) const;
    Transfer& transfer();
    void waitFor(const std::function<void()>& work) const;

    FtpSite site_;
    std::function<void()> whileWaiting_;
    std::string folder_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace office
