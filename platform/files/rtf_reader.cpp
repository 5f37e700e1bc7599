#include "platform/files/rtf_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

/// The groups that hold no running text and are not marked as such by "\*".
constexpr std::string_view skippedGroups[] = {"fonttbl", "stylesheet", "info",   "pict",
                                              "object",  "header",     "footer", "footnote"};

constexpr std::pair<std::string_view, char> namedCharacters[] = {
    {"par", '\n'},         {"line", '\n'},        {"tab", '\t'},      {"bullet", '\x95'}, {"endash", '\x96'},
    {"emdash", '\x97'},    {"lquote", '\x91'},    {"rquote", '\x92'}, {"page", '\n'},     {"row", '\n'},
    {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"cell", '\t'},
};

constexpr std::pair<std::string_view, unsigned> colourShifts[] = {{"red", 16}, {"green", 8}, {"blue", 0}};

constexpr bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

class RtfReader {
public:
    explicit RtfReader(std::string_view content) : rest_(content) {}

    RichText read() {
        while (!rest_.empty()) {
            const char character = take(1).front();
            if (character == '{') {
                outerGroups_.push_back(group_);
            } else if (character == '}') {
                if (outerGroups_.size() <= 1) break;
                group_ = outerGroups_.back();
                outerGroups_.pop_back();
            } else if (character == '\\') {
                readControl();
            } else if (character != '\r' && character != '\n') {
                put(character);
            }
        }
        return std::move(text_);
    }

private:
    enum class Destination { Text, ColourTable, Skipped };

    /// What a closing brace restores.
    struct Group {
        TextStyle style;
        Destination destination = Destination::Text;
        int standInLength = 1;  ///< How many characters follow each "\u" for readers that do not know it.
    };

    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::optional<int> takeParameter() {
        int value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        take(end - rest_.data());
        return error == std::errc() ? std::optional(value) : std::nullopt;
    }

    void readControl() {
        if (rest_.empty()) return;
        if (!isLetter(rest_.front())) return readSymbol(take(1).front());
        const std::string_view word = take(std::ranges::find_if_not(rest_, isLetter) - rest_.begin());
        const std::optional<int> parameter = takeParameter();
        if (rest_.starts_with(' ')) take(1);

        if (word == "bin") {
            take(std::max(parameter.value_or(0), 0));
        } else if (group_.destination == Destination::ColourTable) {
            mixColour(word, parameter.value_or(0));
        } else if (group_.destination == Destination::Text) {
            applyStructure(word, parameter.value_or(0));
            applyStyle(word, parameter.value_or(1));
        }
    }

    void readSymbol(char symbol) {
        switch (symbol) {
            case '*': group_.destination = Destination::Skipped; break;
            case '\'': putHexCode(take(2)); break;
            case '~': put(' '); break;
            case '_': put('-'); break;
            case '\r':
            case '\n': put('\n'); break;
            case '\\':
            case '{':
            case '}': put(symbol); break;
            default: break;
        }
    }

    void applyStructure(std::string_view word, int parameter) {
        if (std::ranges::count(skippedGroups, word) > 0) group_.destination = Destination::Skipped;
        if (word == "colortbl") group_.destination = Destination::ColourTable;
        if (word == "uc") group_.standInLength = parameter;
        if (word == "u") {
            put(fromCodePoint(static_cast<char16_t>(parameter)).value_or('?'));
            standInsLeft_ = group_.standInLength;
        }
        for (const auto& [name, character] : namedCharacters)
            if (word == name) put(character);
    }

    void applyStyle(std::string_view word, int parameter) {
        TextStyle& style = group_.style;
        if (word == "plain") style = {};
        if (word == "b") style.bold = parameter != 0;
        if (word == "i") style.italic = parameter != 0;
        if (word == "ul") style.underline = parameter != 0;
        if (word == "ulnone") style.underline = false;
        if (word == "fs" && parameter > 0) style.points = parameter / 2.0;
        if (word == "cf") {
            const auto index = static_cast<std::size_t>(parameter);
            style.rgb = index < colours_.size() ? colours_[index] : std::nullopt;
        }
    }

    void mixColour(std::string_view word, int level) {
        for (const auto& [name, shift] : colourShifts)
            if (word == name) nextColour_ = nextColour_.value_or(0) | std::clamp(level, 0, 255) << shift;
    }

    void putHexCode(std::string_view digits) {
        unsigned char code = '?';
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        put(static_cast<char>(code));
    }

    void put(char character) {
        if (standInsLeft_ > 0) {
            --standInsLeft_;
        } else if (group_.destination == Destination::Text) {
            text_.append({&character, 1}, group_.style);
        } else if (group_.destination == Destination::ColourTable && character == ';') {
            colours_.push_back(std::exchange(nextColour_, std::nullopt));
        }
    }

    std::string_view rest_;
    Group group_;
    std::vector<Group> outerGroups_;
    std::vector<std::optional<unsigned>> colours_;  ///< An empty entry is the view's own colour.
    std::optional<unsigned> nextColour_;
    int standInsLeft_ = 0;
    RichText text_;
};

}  // namespace

RichText parseRtf(std::string_view content, std::string_view name) {
    if (!content.starts_with("{\\rtf"))
        throw RuntimeError(ErrorCode::TypeMismatch, trimLeft(std::string(name) + " is not a rich-text file"));
    return RtfReader(content).read();
}

}  // namespace office
