#include "orvlog/reports/letters.h"

#include <optional>

#include "platform/files/item_reader.h"
#include "platform/printing/column_writer.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

using enum LogField;

/// In the order of LetterKind.
constexpr std::string_view templateFiles[] = {".\\Letter1.TXT", ".\\Letter2.TXT", ".\\Letter3.TXT"};
constexpr std::size_t textColumn = 13;

constexpr std::string Addressee::*addresseeTexts[] = {
    &Addressee::name, &Addressee::address, &Addressee::city,  &Addressee::stateZip, &Addressee::newUsed,
    &Addressee::year, &Addressee::make,    &Addressee::model, &Addressee::coBuyer,  &Addressee::salesperson,
};

Addressee addresseeOf(const SoldDeal& deal) {
    const auto worded = [&deal](LogField field) { return ConvertLetters(deal[field]); };
    return {.name = trimRight(worded(ByFirstMI)) + " " + worded(ByLName),
            .address = worded(ByAdr),
            .city = worded(ByCity),
            .stateZip = deal[ByStateZip],
            .newUsed = deal[NewUsed],
            .year = deal[Year],
            .make = worded(Make),
            .model = worded(Model),
            .coBuyer = trimRight(worded(CByFirstMI)) + " " + worded(CByLName),
            .salesperson = worded(Salesman)};
}

/// None for the line that ends the letter.
std::optional<std::string> merged(const std::string& line, const Addressee& to, std::string_view dealerName) {
    const std::pair<std::string_view, std::string> codes[] = {
        {"*V", join({trimRight(to.year), trimRight(to.make), trimRight(to.model)}, " ")},
        {"*M", trimRight(to.model)},
        {"*D", std::string(dealerName)},
        {"*S", trimRight(to.salesperson)},
    };
    for (const auto& [code, value] : codes) {
        if (contains(line, code)) return before(line, "*") + " " + value;
    }
    if (contains(line, "*E")) return std::nullopt;
    return line;
}

}  // namespace

std::string Addressee::LetterLine() const {
    return join({name, address, city, stateZip, newUsed, year, make, model, coBuyer, salesperson}, "/");
}

void Addressees::add(const Addressee& addressee) {
    for (const auto text : addresseeTexts) texts_.add(addressee.*text);
}

std::size_t Addressees::size() const {
    return texts_.size() / std::size(addresseeTexts);
}

Addressee Addressees::at(std::size_t index) const {
    Addressee addressee;
    std::size_t place = index * std::size(addresseeTexts);
    for (const auto text : addresseeTexts) addressee.*text = texts_.at(place++);
    return addressee;
}

std::string ConvertLetters(std::string_view source) {
    std::string converted(source);
    bool hadCapital = false;
    for (char& character : converted) {
        if (character == ' ') hadCapital = false;
        if (character < 'A' || character > 'Z') continue;
        if (hadCapital) character = lower(character);
        hadCapital = true;
    }
    return converted;
}

void DoLetters(const Conditions& conditions, const Progress& progress, Addressees& addressees) {
    const Query query{
        .order = {DateSold},
        .salespersonKey = SalespersonKey::Last,
        .fields = {ByFirstMI, ByLName, ByAdr, ByCity, ByStateZip, Year, Make, Model, CByFirstMI, CByLName}};
    selectDeals(conditions, query, progress, [&](const SoldDeal& deal) { addressees.add(addresseeOf(deal)); });
}

std::vector<std::string> readLetterTemplate(LetterKind kind) {
    std::vector<std::string> lines;
    for (auto file = ItemReader::open(templateFiles[static_cast<int>(kind)]); !file.atEnd();)
        lines.push_back(file.line());
    return lines;
}

std::string composeLetter(const std::vector<std::string>& letterTemplate, const Addressee& to, std::string_view date,
                          std::string_view dealerName) {
    ColumnWriter letter;
    letter.emptyLines(4);
    letter.at(textColumn).line(formatDate(date, "mmm d, yyyy")).emptyLines(2);
    letter.at(textColumn).line(trimRight(to.name));
    letter.at(textColumn).line(trimRight(to.address));
    letter.at(textColumn).line(trimRight(to.city) + ", " + trimRight(to.stateZip)).emptyLines(2);
    // The writer adds the form of address by hand.
    letter.at(textColumn).line("Dear").emptyLines(1);

    for (const std::string& line : letterTemplate) {
        const auto text = merged(line, to, dealerName);
        if (!text) return letter.take();
        letter.at(textColumn).line(*text);
    }
    letter.emptyLines(2).at(textColumn).line(trimRight(to.salesperson));
    return letter.at(textColumn, dealerName).take();
}

}  // namespace office::orvlog
