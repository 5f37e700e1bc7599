#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace office {

/// The numbers are shown to the user ("THIS DEAL HAS AN ERROR (11)"), so they must not change.
enum class ErrorCode {
    InvalidArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,
    Subscript = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    Internal = 51,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DeviceFailure = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    PermissionDenied = 70,
    PathAccess = 75,
    PathNotFound = 76,
    InvalidNull = 94,

    DuplicateKey = 1001,
    ValueRefused = 1002,
    NoCurrentRecord = 1003,
    RecordDeleted = 1004,
    DatabaseLocked = 1005,
    DatabaseInUse = 1006,
    DatabaseDamaged = 1007,
    NotADatabase = 1008,
    DatabaseFailure = 1009,
    WriteConflict = 1010,

    FtpUnreachable = 2001,
    FtpFailure = 2002,
};

/// A failure with a number and a description that is fit to show to the user.
class RuntimeError : public std::runtime_error {
public:
    /// The code's standard description, followed by the `subject` (a file name, say) where there is one.
    explicit RuntimeError(ErrorCode code, std::string_view subject = {});
    RuntimeError(int number, const std::string& description) : runtime_error(description), number_(number) {}

    int number() const { return number_; }
    bool is(ErrorCode code) const { return number_ == static_cast<int>(code); }
    std::string description() const { return what(); }
    /// What the error is about, as it was given with the code: a file's path, say. Empty where none was.
    const std::string& subject() const { return subject_; }

private:
    int number_;
    std::string subject_;
};

/// The exception being handled, as a RuntimeError; `std::out_of_range` from `at()` is a subscript error.
RuntimeError currentError();

/// Runs `step` and answers the error that ended it, if one did.
template <typename Step>
std::optional<RuntimeError> failureOf(Step&& step) {
    try {
        step();
        return std::nullopt;
    } catch (...) {
        return currentError();
    }
}

/// For a routine that skips a failing step, goes on, and reports the last failure at its end.
class SkippedSteps {
public:
    /// Answers whether the step succeeded.
    template <typename Step>
    bool attempt(Step&& step) {
        const auto failure = failureOf(step);
        if (failure) last_ = failure;
        return !failure;
    }

    const std::optional<RuntimeError>& lastFailure() const { return last_; }

    void raiseLastFailure() const {
        if (last_) throw RuntimeError(*last_);
    }

private:
    std::optional<RuntimeError> last_;
};

}  // namespace office
