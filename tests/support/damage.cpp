#include "tests/support/damage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/error.h"

namespace office {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t usualHugeSize = 100'000;
constexpr unsigned long usualRounds = 4;

/// The edges of the number types and of the calendar, and what has a meaning in one of the formats.
constexpr std::string_view awkwardTexts[] = {
    "",           "0",          "-1",          "1",
    "2",          "99",         "100",         "-100",
    "999",        "32767",      "-32768",      "32768",
    "1E-30",      "2147483647", "-2147483648", "922337203685477",
    "-9E14",      "3E38",       "1E308",       "1E999",
    ".",          "&HFFFFFFFF", "#TRUE#",      "#FALSE#",
    "12/31/9999", "1/1/100",    "02/30/00",    "\"",
    ",",          "\r\n",       "\x1A",        "\0"sv,
    "\x81\xFF",   "/",          "..\\",        "*",
    "*V",         "{",          "}",           "\\'",
    "\\u-99999",  "\\bin99999", "\\fs0 ",      "\\fs99999999999 ",
    "^",
};

class Mutator {
public:
    explicit Mutator(unsigned long seed) : random_(seed) {}

    std::string noise(std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random_());
        return bytes;
    }

    std::string mutated(std::string content, FileShape shape) {
        for (std::size_t changes = 1 + below(1U << below(6)); changes > 0 && !content.empty(); --changes) {
            const std::size_t place = placeIn(content);
            if (shape == FileShape::Fixed) {
                const std::string bytes = (below(3) == 0 ? noise(1) : awkwardText()).substr(0, content.size() - place);
                content.replace(place, bytes.size(), bytes);
            } else if (below(8) == 0) {
                shift(content, place);
            } else {
                replaceItem(content, place);
            }
        }
        if (below(12) == 0) content.resize(below(content.size() + 1));
        return content;
    }

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }
    std::string awkwardText() { return std::string(awkwardTexts[below(std::size(awkwardTexts))]); }

    /// Seldom in the filling, of which some files mostly consist.
    std::size_t placeIn(std::string_view content) {
        std::size_t place = below(content.size());
        for (int attempt = 0; attempt < 20 && (content[place] == ' ' || content[place] == '\0'); ++attempt)
            place = below(content.size());
        return place;
    }

    void shift(std::string& content, std::size_t place) {
        switch (below(4)) {
            case 0: content.erase(place, below(20)); break;
            case 1: content.insert(place, noise(below(8))); break;
            case 2: content.insert(place, below(5000), content[place]); break;
            default: content.insert(place, awkwardText());
        }
    }

    /// The rest of the file keeps its meaning, so that the value gets as far as being used.
    void replaceItem(std::string& content, std::size_t place) {
        constexpr std::string_view separators = "\",\r\n";
        const std::size_t start = content.find_last_of(separators, place) + 1;
        content.replace(start, content.find_first_of(separators, start) - start, awkwardText());
    }

    std::mt19937 random_;
};

unsigned long setting(const char* name, unsigned long usual) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : usual;
}

std::string repeated(std::string_view content) {
    const std::size_t hugeSize = setting("OFFICE_DAMAGE_SIZE", usualHugeSize);
    std::string copies;
    while (copies.size() < hugeSize) copies += content;
    return copies;
}

/// Without replaceFile's wait for the disk.
void put(std::string_view path, std::string_view content) {
    std::ofstream(nativePath(path), std::ios::binary) << content;
}

}  // namespace

void withEachDamage(std::string_view path, const std::function<void()>& use, FileShape shape) {
    const std::string sound = readFile(path);
    ASSERT_FALSE(sound.empty()) << path;
    if (const auto failure = failureOf(use)) FAIL() << "With a sound " << path << ": " << failure->description();

    const unsigned long rounds = setting("OFFICE_DAMAGE_ROUNDS", usualRounds);
    const auto tryWith = [&](const std::string& damage, std::string_view content) {
        const std::string name = std::string(path) + ", " + damage;
        SCOPED_TRACE(name);
        if (rounds != usualRounds) std::cerr << name << '\n';
        put(path, content);
        const auto failure = failureOf(use);
        if (failure && failure->is(ErrorCode::Internal)) ADD_FAILURE() << failure->description();
    };

    const unsigned long firstSeed = setting("OFFICE_DAMAGE_SEED", 1);
    tryWith("empty", "");
    tryWith("cut short", sound.substr(0, sound.size() / 2));
    tryWith("one huge item", repeated("9"));
    tryWith("repeated", repeated(sound));
    tryWith("repeated after a huge count", "32767\r\n" + repeated(sound));
    tryWith("random", Mutator(firstSeed).noise(4096));
    for (unsigned long seed = firstSeed; seed < firstSeed + rounds; ++seed)
        tryWith("seed " + std::to_string(seed), Mutator(seed).mutated(sound, shape));
    put(path, sound);
}

}  // namespace office
