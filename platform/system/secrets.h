#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace office {

/// A salted Argon2id hash as one line of text.
std::string hashPassword(std::string_view password);
/// False for a damaged hash too.
bool passwordMatches(std::string_view password, const std::string& hash);

/// Protects the secrets of a settings file that must be read back, such as a server's password, by authenticated
/// encryption. The key is random and kept in a file that only its owner can read, made when it is first needed.
class SecretKeeper {
public:
    explicit SecretKeeper(std::string_view keyPath) : keyPath_(keyPath) {}

    /// The secret in a stored value. A value without the protected form's prefix is the secret itself; one that cannot
    /// be decrypted reads as empty. Never raises.
    std::string reveal(std::string_view stored) const;

    /// The value to store for `secret`, in place of `stored`. An empty secret leaves a value that cannot be decrypted
    /// as it is, because the key's owner can still read it. Raises when the key file cannot be read or made.
    std::string protect(std::string_view secret, std::string_view stored = {}) const;

private:
    std::optional<std::string> decrypt(std::string_view stored) const;
    std::string keyForWriting() const;

    std::string keyPath_;
};

}  // namespace office
