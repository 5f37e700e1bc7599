#pragma once

namespace office {

/// Letters and digits have the codes of their capital characters: 'A', '7'.
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;
inline constexpr int keypadZero = 96;
inline constexpr int equals = 187;
inline constexpr int other = 255;

/// F1 is 112.
constexpr int function(int number) {
    return 111 + number;
}

inline constexpr int shift = 1;
inline constexpr int ctrl = 2;
inline constexpr int alt = 4;
}  // namespace keys

struct Key {
    int code = 0;
    int shift = 0;  ///< The sum of keys::shift, keys::ctrl and keys::alt.

    /// Keeps an editing or navigation key from the control. A character still goes on to KeyPress.
    void cancel() { code = 0; }
};

}  // namespace office
