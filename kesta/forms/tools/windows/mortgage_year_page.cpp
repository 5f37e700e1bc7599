#include "kesta/forms/tools/windows/mortgage_year_page.h"

#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {
namespace {

constexpr char tableHeading[] =
    "Mo       Balance         Interest      Principal        .          Balance          Interest      Principal";
constexpr std::string_view columnWords[] = {"Mo",      "Balance",  "Interest", "Principal",
                                            "Balance", "Interest", "Principal"};
constexpr std::pair<const char*, const char*> headingWidenings[] = {
    {"Mo", "Mo          "}, {"Int", "    Int"}, {"Pri", "     Pri"}, {".", "        .      "}};

constexpr Twips designScreenHeight = 7200;
constexpr Twips margin = 150;
constexpr Twips firstCaptionsEnd = 1400;
constexpr Twips secondCaptionsEnd = 3700;

std::string widened(std::string heading) {
    for (const auto& [word, padded] : headingWidenings) heading = replaceAll(heading, word, padded);
    return heading;
}

}  // namespace

MortgageYearPage::MortgageYearPage(Window& window)
    : panel_(window, {.index = 6,
                      .at = {260, 1560, 5180, 4340},
                      .code = "A:",
                      .captions = "lblMG2",
                      .figures = "lblMort2",
                      .figuresWiden = false,
                      .framed = true}) {
    panel_.surface.setVisible(false);
    addSummary();
    addTable();
    addTotals();
    cmdMGNext = &panel_.button("cmdMGNext", 1, {.at = {1300, 3930}, .text = "&NEXT PAGE", .tip = "Move to Next Page"});
    cmdMGNext->onClick("TOOLS MG NEXT CMD", [this] { showNextYear(); });
    panel_.exitButton({.at = {3050, 3930}, .text = "&EXIT"});
}

std::array<ControlArray<Label>*, 7> MortgageYearPage::columns() {
    return {&lblMortMo,        &current_.balance,  &current_.interest, &current_.principal,
            &reduced_.balance, &reduced_.interest, &reduced_.principal};
}

void MortgageYearPage::addSummary() {
    const auto addFigure = [this](std::string_view caption, Twips right, Twips top) {
        panel_.lead(caption, right, top);
        return &panel_.figure();
    };
    year_ = addFigure("Year", firstCaptionsEnd, 90);
    payment_ = addFigure("Payment", secondCaptionsEnd, 90);
    current_.openingBalance = addFigure("Mortgage", firstCaptionsEnd, 350);
    reduced_.openingBalance = addFigure("Reduced to", secondCaptionsEnd, 350);
}

/// The columns get their places across once the heading has its size.
void MortgageYearPage::addTable() {
    Line3 = &panel_.surface.add<Line>({.name = "Line3"});
    Label3 = &panel_.surface.add<Label>({.name = "Label3", .at = {0, 740, 0, 195}, .text = tableHeading, .tag = "A:"});
    for (int month = 0; month < MortgageYear::monthCount; ++month) {
        const Design cell = {.at = {0, 980 + 190 * month, 0, 165},
                             .tag = "A:W%",
                             .font = {.name = "MS Serif", .size = 6.75},
                             .align = Align::Right,
                             .backColour = month % 2 == 0 ? resultColour : colours::usual};
        for (ControlArray<Label>* column : columns()) column->add(panel_.surface, month, cell);
        lblMortMo[month].setText(plainText(month + 1));
    }
}

void MortgageYearPage::addTotals() {
    constexpr Twips top = 3340;
    panel_.lead("Principal Paid", firstCaptionsEnd, top);
    current_.principalPaid = &panel_.figure();
    panel_.startLine(secondCaptionsEnd, top);
    reduced_.principalPaid = &panel_.figure();
    panel_.lead("Payments Total", firstCaptionsEnd, 3600);
    paymentsTotal_ = &panel_.figure();
}

void MortgageYearPage::place(Rect at) {
    panel_.surface.move(at);
    panel_.AdjToScreen(at.width, at.height);
    reduced_.principalPaid->setLeft(reduced_.openingBalance->left());
    Line3->move({0, Label3->top() - 85, at.width, 0});
    if (screen().height != designScreenHeight) Label3->setText(widened(tableHeading));
    alignColumnsWithHeading();
}

/// The heading is one text spaced out with blanks, so each column must end where its word does.
void MortgageYearPage::alignColumnsWithHeading() {
    const std::string_view heading = Label3->text();
    const auto widthOf = [this](std::string_view text) { return textWidth(text, Label3->font()); };
    const Twips room = panel_.surface.width() - 2 * margin;
    while (widthOf(heading) > room && Label3->font().size > 1) Label3->setFontSize(Label3->font().size - 0.25);
    Label3->move({(panel_.surface.width() - widthOf(heading)) / 2, Label3->top(), widthOf(heading), Label3->height()});

    std::size_t wordEnd = 0;
    Twips left = Label3->left() - margin / 2;
    for (std::size_t column = 0; const std::string_view word : columnWords) {
        wordEnd = heading.find(word, wordEnd) + word.size();
        const Twips right = Label3->left() + widthOf(heading.substr(0, wordEnd));
        for (const auto& [month, cell] : *columns().at(column++))
            cell.move({left, cell.top(), right - left, cell.height()});
        left = right;
    }
}

void MortgageYearPage::open(const Mortgage& mortgage) {
    mortgage_ = mortgage;
    panel_.surface.setVisible(true);
    panel_.surface.bringToFront();
    cmdMGNext->setFocus();
    showNextYear();
}

void MortgageYearPage::showNextYear() {
    trapped("TOOLS MORT BY YEAR", [this] {
        const Mortgage opening = mortgage_;
        const MortgageYears years = MortByYear(mortgage_);
        year_->setText(plainText(++MortPage));
        payment_->setText(wholeDollars(opening.MortPmt));
        current_.openingBalance->setText(wholeDollars(opening.MortBal));
        reduced_.openingBalance->setText(wholeDollars(opening.MortRedBal));
        show(years.current, current_);
        show(years.reduced, reduced_);
        paymentsTotal_->setText(wholeDollars(opening.MortPmt * MortgageYear::monthCount));
        cmdMGNext->setEnabled(!mortgage_.isPaidOff());
    });
}

void MortgageYearPage::show(const MortgageYear& year, const Schedule& schedule) {
    for (int row = 0; const MortgageYear::Month& month : year.months) {
        schedule.balance[row].setText(Format(month.balance, "####,##0"));
        schedule.interest[row].setText(Format(month.interest, "##,##0"));
        schedule.principal[row].setText(Format(month.principal, "##,##0"));
        ++row;
    }
    schedule.principalPaid->setText(wholeDollars(year.principalPaid));
}

}  // namespace office::kesta
