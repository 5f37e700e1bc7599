#include "tests/support/ftp_server.h"

#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

const std::string folder = "C:\\ftp";

std::string shellWord(std::string_view text) {
    return " '" + replaceAll(text, "'", "'\\''") + "'";
}

}  // namespace

FtpServer::FtpServer() : input_(nullptr, pclose) {
    std::filesystem::create_directories(nativePath(pathOf("/www/photo/thumb")));
    const std::string command = "exec /usr/bin/python3" + shellWord(OFFICE_FTP_SERVER) + shellWord(nativePath(folder)) +
                                shellWord(user) + shellWord(password);
    input_.reset(popen(command.c_str(), "we"));

    const std::string portFile = joinPath(folder, "port");
    eventually([&] { return ExistFile(portFile); });
    host_ = "127.0.0.1:" + readFile(portFile);
}

std::string FtpServer::pathOf(std::string_view remote) {
    return joinPath(folder, "site") + replaceAll(remote, "/", "\\");
}

std::vector<std::string> FtpServer::takeCommands() {
    const std::string log = joinPath(folder, "commands");
    if (!ExistFile(log)) return {};
    auto commands = split(fromUtf8(readFile(log)), '\n');
    commands.pop_back();
    deleteFile(log);
    return commands;
}

}  // namespace office
