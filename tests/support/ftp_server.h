#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace office {

/// A real FTP server on loopback, with its files in the scratch office. ftp_server.py names the files it fails on.
class FtpServer {
public:
    static constexpr char user[] = "webmaster";
    static constexpr char password[] = "s3cret:@/ pw";

    /// The site starts with the folders "/www/photo/thumb".
    FtpServer();

    /// "127.0.0.1:" and the port.
    const std::string& host() const { return host_; }
    /// The suite path of a remote one, such as "/www/photo/veq.html".
    static std::string pathOf(std::string_view remote);
    /// The commands since the last call that change the folder or the site, or log off.
    static std::vector<std::string> takeCommands();

private:
    std::unique_ptr<FILE, int (*)(FILE*)> input_;
    std::string host_;
};

}  // namespace office
