#pragma once

// Follow-up letters to one customer at a time, merged from the templates in the program's folder.

#include <string>
#include <string_view>
#include <vector>

#include "orvlog/reports/report.h"
#include "orvlog/reports/selection.h"

namespace office::orvlog {

/// A deal as a letter would word it.
struct Addressee {
    std::string name;
    std::string address;
    std::string city;
    std::string stateZip;
    std::string newUsed;
    std::string year;
    std::string make;
    std::string model;
    std::string coBuyer;
    std::string salesperson;

    /// For the list to pick from: all ten, parted by "/".
    std::string LetterLine() const;
};

/// All to whom a letter can be written, who may be the whole log's customers.
class Addressees {
public:
    void add(const Addressee& addressee);
    std::size_t size() const;
    Addressee at(std::size_t index) const;

private:
    PackedLines texts_;
};

/// Only the first capital of each word stays one: "JOHN Q" becomes "John Q".
std::string ConvertLetters(std::string_view source);

/// Raises when the log cannot be read; those listed by then stay.
void DoLetters(const Conditions& conditions, const Progress& progress, Addressees& addressees);

/// Raises when the kind's template cannot be read.
std::vector<std::string> readLetterTemplate(LetterKind kind);

/// A template's line may hold one code, which takes the place of the rest of the line: *V the vehicle, *M its model,
/// *D the dealer or *S the salesperson. A line with *E ends the letter without the usual closing.
std::string composeLetter(const std::vector<std::string>& letterTemplate, const Addressee& to, std::string_view date,
                          std::string_view dealerName);

}  // namespace office::orvlog
