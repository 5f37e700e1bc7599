#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace office {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<double> points;  ///< None: the view's own size.
    std::optional<unsigned> rgb;   ///< 0xRRGGBB. None: the view's own colour.

    bool operator==(const TextStyle&) const = default;
};

/// Text in runs of one style each. A paragraph ends with the one character "\n".
class RichText {
public:
    struct Run {
        std::string text;
        TextStyle style;

        bool operator==(const Run&) const = default;
    };

    RichText() = default;
    RichText(std::string_view text, const TextStyle& style) { append(text, style); }

    void append(std::string_view text, const TextStyle& style);

    const std::vector<Run>& runs() const { return runs_; }
    std::string plainText() const;
    /// The characters from offset `begin` of the plain text up to offset `end`, in their styles.
    RichText between(std::size_t begin, std::size_t end) const;

private:
    std::vector<Run> runs_;
};

}  // namespace office
