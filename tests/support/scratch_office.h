#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"

namespace office {

/// An empty office in a temporary folder, with one of its program folders current and the clock stopped at
/// March 15, 2024. Everything is put back when it goes. The machine's real printers are out of reach, so all that is
/// printed goes to the print folder.
class ScratchOffice {
public:
    explicit ScratchOffice(std::string_view programFolder = "KS");
    ~ScratchOffice();
    ScratchOffice(const ScratchOffice&) = delete;
    ScratchOffice& operator=(const ScratchOffice&) = delete;

    /// The office's native path.
    const std::string& root() const { return root_; }
    /// Copies in the files that a new office starts with.
    void addStartingData() const;
    /// Replaces all that is there with a real installation, programs included, and makes its KS the current folder.
    void install() const;
    /// Installs over what is there, as a newer version is, and makes its KS the current folder.
    void installAgain() const;
    /// Copies a built program, such as "Dornel", to the suite path `path`.
    static void addProgram(std::string_view name, std::string_view path);
    /// Puts a program at `path` that does nothing but record how it was started.
    static void addRecordingProgram(std::string_view path);
    /// Waits for that program to have run, and answers its arguments.
    static std::vector<std::string> recordedArguments(std::string_view path);
    /// The content of each file in the print folder, oldest first: one for each command that printed.
    static std::vector<std::string> printouts();

private:
    std::string root_;
    std::string previousFolder_;
};

/// While one exists, no file can grow beyond `bytes`, as on a full disk. Works for root too, unlike permissions.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::size_t previousLimit_;
};

/// Polls for up to a minute and a half; for what another process does.
bool eventually(const std::function<bool()>& condition);

/// EXPECT_TRUE(raises(ErrorCode::Overflow, [] { ... }));
testing::AssertionResult raises(ErrorCode code, const std::function<void()>& step);

}  // namespace office
