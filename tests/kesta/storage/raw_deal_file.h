#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/runtime/text.h"

namespace office::kesta {

/// A deal file as its items stand, quotes and all, read without the program's reader. No item may hold a comma.
class RawDealFile {
public:
    explicit RawDealFile(std::string_view path) {
        for (const std::string& text : split(replaceAll(readFile(path), "\r\n", "\n"), '\n')) {
            if (!text.empty()) lines.push_back(split(text, ','));
        }
    }

    /// Both are counted from 1.
    std::string& at(std::size_t line, std::size_t item) { return lines.at(line - 1).at(item - 1); }

    void write(std::string_view path) const {
        std::string content;
        for (const auto& line : lines) content += join(line, ",") + lineEnd;
        replaceFile(path, content);
    }

    std::vector<std::vector<std::string>> lines;
};

inline std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace office::kesta
