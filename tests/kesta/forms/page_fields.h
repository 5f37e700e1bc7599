#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"

namespace office::kesta {

/// Reads a data page as a form program does.
class PageFields {
public:
    explicit PageFields(std::string page) {
        for (; !page.empty(); page = after(page, "|<END>")) {
            tags += page.front();
            sections_.push_back(split(mid(before(page, "|<END>"), 3), '|'));
            counts.push_back(sections_.back().size());
        }
    }

    /// Positions count from 1.
    std::string at(char tag, std::size_t position) const { return sections_.at(tags.find(tag)).at(position - 1); }

    std::string tags;
    std::vector<std::size_t> counts;

private:
    std::vector<std::vector<std::string>> sections_;
};

}  // namespace office::kesta
