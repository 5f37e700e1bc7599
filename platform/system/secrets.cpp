#include "platform/system/secrets.h"

#include <sodium.h>

#include <array>

#include "platform/files/file_system.h"
#include "platform/runtime/error.h"

namespace office {
namespace {

constexpr std::string_view protectedPrefix = "protected1:";
constexpr std::size_t keySize = crypto_secretbox_KEYBYTES;
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t tagSize = crypto_secretbox_MACBYTES;

void startSodium() {
    if (sodium_init() < 0) throw RuntimeError(ErrorCode::Internal, "encryption is not available");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2 + 1, '\0');
    return sodium_bin2hex(hex.data(), hex.size(), bytesOf(bytes), bytes.size());
}

/// Empty for a text that is not hexadecimal.
std::string fromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    const int result = sodium_hex2bin(bufferOf(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr);
    return result == 0 ? bytes : std::string();
}

}  // namespace

std::string hashPassword(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw RuntimeError(ErrorCode::OutOfMemory);
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string SecretKeeper::reveal(std::string_view stored) const {
    return decrypt(stored).value_or("");
}

std::string SecretKeeper::protect(std::string_view secret, std::string_view stored) const {
    if (secret.empty()) return std::string(decrypt(stored) ? "" : stored);
    startSodium();
    const std::string key = keyForWriting();
    const std::string nonce = randomBytes(nonceSize);
    std::string sealed(tagSize + secret.size(), '\0');
    crypto_secretbox_easy(bufferOf(sealed), bytesOf(secret), secret.size(), bytesOf(nonce), bytesOf(key));
    return std::string(protectedPrefix) + toHex(nonce + sealed);
}

std::optional<std::string> SecretKeeper::decrypt(std::string_view stored) const {
    if (!stored.starts_with(protectedPrefix)) return std::string(stored);
    std::string key;
    const auto failure = failureOf([&] {
        startSodium();
        key = readFile(keyPath_);
    });
    const std::string nonceAndSealed = fromHex(stored.substr(protectedPrefix.size()));
    if (failure || key.size() != keySize || nonceAndSealed.size() < nonceSize + tagSize) return std::nullopt;

    const std::string sealed = nonceAndSealed.substr(nonceSize);
    std::string secret(sealed.size() - tagSize, '\0');
    const int result = crypto_secretbox_open_easy(bufferOf(secret), bytesOf(sealed), sealed.size(),
                                                  bytesOf(nonceAndSealed), bytesOf(key));
    return result == 0 ? std::optional(secret) : std::nullopt;
}

std::string SecretKeeper::keyForWriting() const {
    std::string key = ExistFile(keyPath_) ? readFile(keyPath_) : std::string();
    // A key of the wrong size opens nothing, so nothing is lost by replacing it.
    if (key.size() != keySize) {
        key = randomBytes(keySize);
        replaceFile(keyPath_, key, Readers::OwnerOnly);
    }
    return key;
}

}  // namespace office
