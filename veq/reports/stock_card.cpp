#include "veq/reports/stock_card.h"

#include <utility>

#include "common/using.h"
#include "platform/printing/column_writer.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::veq {
namespace {

constexpr std::string_view PrtLineSp = "\0333\001";        // lines of 1/216 inch
constexpr std::string_view sixLinesPerInch = "\0333\044";  // lines of 36/216 inch
constexpr std::string_view reverseFeed = "\033]";
constexpr std::string_view PrtCondOff = "\022";
constexpr std::string_view PrtEscColon = "\033:";
constexpr std::string_view cardQuality = "\033I3";
constexpr std::string_view usualQuality = "\033I0";
constexpr std::string_view paperEndIgnored = "\0338";
constexpr std::string_view paperEndHeeded = "\0339";

constexpr int nudgeSteps = 4;
constexpr std::size_t descriptionRows = 9;
constexpr std::size_t descriptionWidth = 30;
constexpr std::size_t yearAndModelWidth = 20;

ColumnWriter& feedBack(ColumnWriter& printer, int steps) {
    for (int step = 0; step < steps; ++step) printer.text(reverseFeed);
    return printer;
}

/// The form is laid out in lines of 1/48 inch, which are four and a half of the printer's steps.
class Card {
public:
    /// Skips so many of the form's lines after the row just ended, or goes back when `lines` is negative. Answers the
    /// writer, at the start of the row reached.
    ColumnWriter& feed(int lines) {
        constexpr int halfStepsPerLine = 9;
        if (lines < 0) return feedBack(printer, wholeSteps(-lines * halfStepsPerLine)).endLine();
        // The end of the row before has made one step already.
        return printer.emptyLines(wholeSteps((lines + 1) * halfStepsPerLine) - 1);
    }

    ColumnWriter printer;

private:
    /// Half steps are dropped and made up in turn, so that they do not add up down the card.
    int wholeSteps(int halfSteps) {
        const bool makeUp = halfSteps % 2 != 0 && std::exchange(halfStepOwed_, !halfStepOwed_);
        return halfSteps / 2 + (makeUp ? 1 : 0);
    }

    bool halfStepOwed_ = false;
};

void printMarkUp(ColumnWriter& row, const Row& vehicle) {
    const double markUp = Val(vehicle.text("MarkUp"));
    if (markUp > 0) row.at(30, "M/U").at(47, Using(markUp, "###0.00"));
    row.line(PrtEscColon);
}

void printDescriptions(Card& card, const Row& vehicle) {
    const std::string leftHalf = replaceAll(vehicle.text("Add1"), "\r", ",");
    const std::string rightHalf = replaceAll(vehicle.text("Add2"), "\r", ",");
    card.feed(7).endLine();
    for (std::size_t row = 0; row < descriptionRows; ++row) {
        const std::size_t start = 1 + row * descriptionWidth;
        card.feed(7).text(mid(leftHalf, start, descriptionWidth));
        card.printer.at(36, mid(rightHalf, start, descriptionWidth)).endLine();
    }
    card.feed(7).at(43).line(PrtEscColon);
}

void printVehicleLine(ColumnWriter& row, const Row& vehicle) {
    constexpr std::pair<std::size_t, const char*> columns[] = {{22, "Engine"}, {30, "Trans"}, {37, "Air"},
                                                               {41, "Color"},  {52, "Trim"},  {61, "StkNbr"}};
    row.text(alignRight(vehicle.text("Year") + ' ' + trimRight(vehicle.text("Model")), yearAndModelWidth));
    for (const auto& [column, field] : columns) row.at(column, vehicle.text(field));
    row.line(PrtCondOff);
}

}  // namespace

std::string stockCard(const Row& vehicle) {
    Card card;
    for (const std::string_view code : {PrtLineSp, PrtCondOff, cardQuality, paperEndIgnored}) card.printer.line(code);
    card.feed(0);

    card.feed(-10).text(vehicle.text("DateIn")).at(14, vehicle.text("PurFrom")).at(38).line(vehicle.text("SerialNo"));
    card.feed(14).at(44, vehicle.text("IgnKey")).at(51).line(vehicle.text("DckKey"));
    card.feed(13).at(47).endLine();
    printMarkUp(card.feed(13), vehicle);
    printDescriptions(card, vehicle);
    printVehicleLine(card.feed(18), vehicle);

    for (const std::string_view code : {sixLinesPerInch, paperEndHeeded, usualQuality}) card.printer.line(code);
    return card.printer.take();
}

std::string cardUp() {
    return ColumnWriter().text(PrtLineSp).emptyLines(nudgeSteps).take();
}

std::string cardDown() {
    ColumnWriter printer;
    return feedBack(printer.text(PrtLineSp), nudgeSteps).take();
}

}  // namespace office::veq
