#include "platform/system/late_library.h"

#include <dlfcn.h>

#include "platform/runtime/error.h"

namespace office {

LateLibrary::LateLibrary(const char* file, std::string title)
    : handle_(dlopen(file, RTLD_LAZY)), title_(std::move(title)) {}

void* LateLibrary::symbol(const char* name) const {
    void* const found = installed() ? dlsym(handle_, name) : nullptr;
    if (!found) throw RuntimeError(ErrorCode::DeviceFailure, title_ + " is not installed");
    return found;
}

}  // namespace office
