#pragma once

#include <array>
#include <cstddef>

#include "platform/runtime/error.h"

namespace office::kesta {

/// A fixed number of rows, numbered from 1 as the user sees them. Any other number raises a subscript error.
template <typename Row, int Count>
class Numbered {
public:
    static constexpr int count = Count;

    Row& operator[](int number) { return rows_[indexOf(number)]; }
    const Row& operator[](int number) const { return rows_[indexOf(number)]; }

    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    bool operator==(const Numbered&) const = default;

private:
    static std::size_t indexOf(int number) {
        if (number < 1 || number > Count) throw RuntimeError(ErrorCode::Subscript);
        return static_cast<std::size_t>(number - 1);
    }

    std::array<Row, Count> rows_{};
};

/// How many add-on rows a deal has, and how many cost lines its recap.
inline constexpr int addOnRowCount = 16;
inline constexpr int costLineCount = 3;

}  // namespace office::kesta
