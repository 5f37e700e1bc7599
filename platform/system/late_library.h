#pragma once

#include <string>

namespace office {

/// A shared library that is loaded when it is first needed. CUPS and libcurl each bring some thirty others with them,
/// which would slow every program's start if they were linked.
class LateLibrary {
public:
    /// `title` is what the user is told is not installed.
    LateLibrary(const char* file, std::string title);

    bool installed() const { return handle_ != nullptr; }

    /// Raises when the library is not installed.
    template <typename Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    void* handle_;
    std::string title_;
};

}  // namespace office
