#include "common/help_topic.h"

#include "platform/files/file_system.h"
#include "platform/files/rtf_reader.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr std::size_t markerCodeLength = 3;
constexpr std::size_t sheetColumns = 80;
constexpr std::size_t tabColumns = 8;

std::string purposeOf(Program program) {
    switch (program) {
        case Program::Kesta: return "The deal desk: retail and lease deals, recaps and contracts";
        case Program::Dornel: return "The list editor of the deal desk";
        case Program::Veq: return "The vehicle inventory: records, costs and stock reports";
        case Program::Orvlog: return "The deal log: records, reports, labels and letters";
    }
    return {};
}

RichText aboutText(Program program) {
    constexpr unsigned red = 0xFF0000;
    const std::string lines[] = {
        "",
        std::string(programName(program)),
        "",
        purposeOf(program),
        "",
        "One of four programs for a car dealership's",
        "finance and insurance office:",
        "Kesta, Dornel, Veq and Orvlog",
    };
    TextStyle style{.bold = true, .points = 12};
    if (program == Program::Kesta) style.rgb = red;

    RichText text;
    for (const std::string& line : lines) text.append(blanks(4) + line + "\n", style);
    return text;
}

RichText topicOfFile(const std::string& path, std::string_view code) {
    const RichText file = parseRtf(readFile(path), path);
    const std::string plain = file.plainText();
    const auto find = [&](const std::string& marker, std::size_t from) {
        const std::size_t found = plain.find(marker, from);
        if (found == std::string::npos)
            throw RuntimeError(ErrorCode::InvalidArgument, path + " has no topic marker " + marker);
        return found;
    };
    const std::string startMarker = left(code, markerCodeLength) + "^";
    const std::size_t begin = find(startMarker, 0) + startMarker.size() + 1;
    return file.between(begin, find(right(code, markerCodeLength) + "^", begin));
}

std::string withTabsExpanded(std::string_view paragraph) {
    std::string expanded;
    for (const char character : paragraph)
        expanded += character == '\t' ? blanks(tabColumns - expanded.size() % tabColumns) : std::string(1, character);
    return expanded;
}

}  // namespace

RichText helpText(Program program, std::string_view topic) {
    if (topic == aboutTopic) return aboutText(program);
    if (!contains(topic, "/")) throw RuntimeError(ErrorCode::InvalidArgument, "no help topic " + std::string(topic));
    return topicOfFile(before(topic, "/"), right(topic, 2 * markerCodeLength));
}

std::string printableHelp(std::string_view plainText) {
    if (plainText.ends_with('\n')) plainText.remove_suffix(1);
    if (plainText.empty()) return {};
    std::string sheet;
    for (const std::string& paragraph : split(plainText, '\n')) {
        std::string rest = trimRight(withTabsExpanded(paragraph));
        while (rest.size() > sheetColumns) {
            const std::size_t blank = rest.rfind(' ', sheetColumns);
            const std::size_t cut = blank == std::string::npos ? sheetColumns : blank;
            sheet += trimRight(left(rest, cut)) + lineEnd;
            rest = trimLeft(rest.substr(cut));
        }
        sheet += rest + lineEnd;
    }
    return sheet;
}

}  // namespace office
