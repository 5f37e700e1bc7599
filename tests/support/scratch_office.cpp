#include "tests/support/scratch_office.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

namespace fs = std::filesystem;

std::size_t limitFileSize(std::size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::size_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

}  // namespace

ScratchOffice::ScratchOffice(std::string_view programFolder)
    : root_(fs::canonical(fs::temp_directory_path()) / "office-XXXXXX"), previousFolder_(fs::current_path()) {
    if (!mkdtemp(root_.data())) throw RuntimeError(ErrorCode::PathAccess, root_);
    // The programs look for some files beside the office, so that folder is private too.
    root_ += "/office";
    for (const char* folder : {"KS/FORMS", "DEALS", "PRINTS", "VEQ/photo/Thumb", "ORV"})
        fs::create_directories(fs::path(root_) / folder);
    fs::current_path(fs::path(root_) / programFolder);
    setToday(Date(2024, 3, 15));
    setenv("CUPS_SERVER", "/dev/null/no-print-server", 1);
    unsetenv("LPT1");
    unsetenv("LPT2");
}

ScratchOffice::~ScratchOffice() {
    setToday(std::nullopt);
    std::error_code ignored;
    fs::current_path(previousFolder_, ignored);
    fs::remove_all(fs::path(root_).parent_path(), ignored);
}

void ScratchOffice::addStartingData() const {
    fs::copy(OFFICE_DATA_FOLDER, root_, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void ScratchOffice::install() const {
    for (const auto& folder : std::vector(fs::directory_iterator(root_), {})) fs::remove_all(folder);
    installAgain();
}

void ScratchOffice::installAgain() const {
    fs::current_path(root_);
    if (std::system("'" OFFICE_CMAKE "' --install '" OFFICE_BUILD_FOLDER "' --prefix . > /dev/null") != 0)
        throw RuntimeError(ErrorCode::PathAccess, "the office could not be installed");
    fs::current_path("KS");
}

void ScratchOffice::addProgram(std::string_view name, std::string_view path) {
    fs::copy_file(fs::path(OFFICE_PROGRAM_FOLDER) / name, nativePath(path));
}

void ScratchOffice::addRecordingProgram(std::string_view path) {
    replaceFile(path, R"(#!/bin/sh
for argument; do printf '%s\0' "$argument"; done > "$0.part"
mv "$0.part" "$0.arguments"
)");
    fs::permissions(nativePath(path), fs::perms::owner_all);
}

std::vector<std::string> ScratchOffice::recordedArguments(std::string_view path) {
    const std::string record = std::string(path) + ".arguments";
    if (!eventually([&] { return ExistFile(record); })) throw RuntimeError(ErrorCode::FileNotFound, record);
    auto arguments = split(fromUtf8(readFile(record)), '\0');
    arguments.pop_back();
    deleteFile(record);
    return arguments;
}

std::vector<std::string> ScratchOffice::printouts() {
    std::vector<std::string> contents;
    for (const std::string& name : listFiles("C:\\PRINTS")) contents.push_back(readFile("C:\\PRINTS\\" + name));
    return contents;
}

FullDisk::FullDisk(std::size_t bytes) : previousLimit_(limitFileSize(bytes)) {
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    limitFileSize(previousLimit_);
}

bool eventually(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        usleep(20'000);
    }
    return true;
}

testing::AssertionResult raises(ErrorCode code, const std::function<void()>& step) {
    const auto failure = failureOf(step);
    if (!failure) return testing::AssertionFailure() << "nothing was raised";
    if (failure->is(code)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "raised " << failure->number() << ", " << failure->description();
}

}  // namespace office
