#include "platform/system/process.h"

#include <QProcess>

#include <algorithm>
#include <cstdlib>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

std::string findProgram(std::string_view path) {
    constexpr std::string_view extension = ".EXE";
    const bool hasExtension = equalIgnoringCase(right(path, extension.size()), extension);
    const std::string other =
        hasExtension ? left(path, path.size() - extension.size()) : std::string(path).append(extension);
    for (const std::string& candidate : {std::string(path), other})
        if (isSafeInFileName(fileNameOf(candidate)) && ExistFile(candidate)) return candidate;
    throw RuntimeError(ErrorCode::FileNotFound, path);
}

}  // namespace

void startProgram(std::string_view path, std::optional<std::string_view> argument) {
    QStringList arguments;
    if (argument) {
        // The system would end the argument at a character 0.
        std::string text(*argument);
        std::ranges::replace(text, '\0', ' ');
        arguments << QString::fromStdString(toUtf8(text));
    }
    if (!QProcess::startDetached(QString::fromStdString(nativePath(findProgram(path))), arguments))
        throw RuntimeError(ErrorCode::PathAccess, std::string(path) + " cannot be started");
}

std::string commandLineText(int argc, const char* const* argv) {
    return argc < 2 ? std::string() : fromUtf8(join({argv + 1, argv + argc}, " "));
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? fromUtf8(value) : std::string();
}

}  // namespace office
