#pragma once

#include <string>
#include <string_view>

#include "platform/files/paths.h"

namespace office {

/// The one start-up password of Veq and Orvlog. Case does not matter, only a hash is stored, and none is built in.
class StartupPassword {
public:
    explicit StartupPassword(std::string_view officeFolder = officeDrive);

    bool isSet() const;
    /// Never accepts an empty entry. Raises when the password's file cannot be read.
    bool accepts(std::string_view entry) const;
    /// Raises for an empty password.
    void set(std::string_view password) const;

private:
    std::string storedHash() const;

    std::string path_;
};

}  // namespace office
