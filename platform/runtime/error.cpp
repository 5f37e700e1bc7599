#include "platform/runtime/error.h"

#include <new>

namespace office {
namespace {

std::string standardDescription(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidArgument: return "Invalid argument";
        case ErrorCode::Overflow: return "Overflow";
        case ErrorCode::OutOfMemory: return "Out of memory";
        case ErrorCode::Subscript: return "Subscript out of range";
        case ErrorCode::DivisionByZero: return "Division by zero";
        case ErrorCode::TypeMismatch: return "Type mismatch";
        case ErrorCode::Internal: break;
        case ErrorCode::FileNotFound: return "File not found";
        case ErrorCode::FileAlreadyOpen: return "File already open";
        case ErrorCode::DeviceFailure: return "Device I/O error";
        case ErrorCode::FileAlreadyExists: return "File already exists";
        case ErrorCode::DiskFull: return "Disk full";
        case ErrorCode::InputPastEnd: return "Input past end of file";
        case ErrorCode::PermissionDenied: return "Permission denied";
        case ErrorCode::PathAccess: return "Path/File access error";
        case ErrorCode::PathNotFound: return "Path not found";
        case ErrorCode::InvalidNull: return "Invalid use of Null";
        case ErrorCode::DuplicateKey: return "Another record has the same value";
        case ErrorCode::ValueRefused: return "The record cannot be stored";
        case ErrorCode::NoCurrentRecord: return "No current record";
        case ErrorCode::RecordDeleted: return "Another user has deleted this record or changed its key";
        case ErrorCode::DatabaseLocked: return "The database is locked by another user";
        case ErrorCode::DatabaseInUse: return "The database is open elsewhere";
        case ErrorCode::DatabaseDamaged: return "The database is damaged";
        case ErrorCode::NotADatabase: return "Unrecognized database format";
        case ErrorCode::DatabaseFailure: return "Database error";
        case ErrorCode::WriteConflict: return "Another user has changed this record since it was read";
        case ErrorCode::FtpUnreachable: return "Cannot log on to the FTP site";
        case ErrorCode::FtpFailure: return "FTP error";
    }
    return "Internal error";
}

std::string describe(ErrorCode code, std::string_view subject) {
    std::string description = standardDescription(code);
    if (!subject.empty()) description.append(": ").append(subject);
    return description;
}

}  // namespace

RuntimeError::RuntimeError(ErrorCode code, std::string_view subject)
    : RuntimeError(static_cast<int>(code), describe(code, subject)) {
    subject_ = subject;
}

RuntimeError currentError() {
    try {
        throw;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::out_of_range&) {
        return RuntimeError(ErrorCode::Subscript);
    } catch (const std::bad_alloc&) {
        return RuntimeError(ErrorCode::OutOfMemory);
    } catch (const std::exception& error) {
        return RuntimeError(ErrorCode::Internal, error.what());
    } catch (...) {
        return RuntimeError(ErrorCode::Internal);
    }
}

}  // namespace office
