#include "orvlog/reports/page_frame.h"

#include <algorithm>

#include "platform/printing/printout.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

/// Neighbouring groups whose names differ only in trailing blanks share their pages.
std::vector<Group> printedGroups(const Report& report, const PageLayout& layout) {
    Report printed;
    for (const Group& group : report.groups) {
        PackedLines& lines = printed.linesOf(trimRight(group.salesperson));
        lines.addAll(group.lines.unpacked());
        if (layout.printsGroupGap && &group != &report.groups.back()) lines.add("");
    }
    return std::move(printed.groups);
}

/// A name that heads no group gets a page with only its header.
std::vector<Group> chosenGroups(std::vector<Group> groups, const PrintJob& job) {
    const std::string name = trimRight(job.salesperson);
    if (!job.conditions.bySalesperson() || name == everyone) return groups;
    const auto chosen = std::ranges::find(groups, name, &Group::salesperson);
    return {name.empty() || chosen == groups.end() ? Group{name} : *chosen};
}

void addPages(std::vector<Page>& pages, const Group& group, const PageLayout& layout) {
    if (!pages.empty()) pages.back().ends = true;
    const Lines lines = group.lines.unpacked();
    std::span<const std::string> rest = lines;
    do {
        std::string text = layout.header({static_cast<int>(pages.size()) + 1, group.salesperson});
        std::size_t blocks = 0;
        for (; blocks < layout.blocksPerPage && !rest.empty(); ++blocks) {
            text += layout.block(rest.first(layout.linesPerBlock));
            rest = rest.subspan(layout.linesPerBlock);
        }
        pages.push_back({std::move(text), blocks == layout.blocksPerPage});
    } while (!rest.empty());
}

}  // namespace

std::string PrintJob::dateAndDealer() const {
    return formatDate(runDate, "mmm d, yyyy") + "   " + dealerName;
}

std::string PrintJob::range() const {
    return "From " + conditions.begin + " To " + conditions.end + "   " + std::string(captionOf(conditions.vehicles));
}

std::string PageHead::numberText() const {
    return "Page: " + Format(number, "##0");
}

std::string standardHeader(const PrintJob& job, const PageHead& page) {
    ColumnWriter sheet;
    sheet.text(job.dateAndDealer()).line(page.salesperson.empty() ? "" : " (" + page.salesperson + ")").endLine();
    sheet.at(20, job.title).endLine();
    sheet.at(68, page.numberText()).endLine();
    sheet.at(20, job.range()).endLine().endLine();
    return sheet.take();
}

std::string plainBlock(std::span<const std::string> lines) {
    ColumnWriter sheet;
    for (const std::string& line : lines) sheet.line(trimRight(line));
    return sheet.take();
}

std::string PrintedReport::asFile() const {
    ColumnWriter file;
    for (const Page& page : pages) file.text(page.text).emptyLines(page.ends ? emptyLinesInFile : 0);
    return file.take();
}

void PrintedReport::sendContinuous(const Port& printer) const {
    Printout printout(printer);
    for (const Page& page : pages) printout.send(page.ends ? page.text + formFeed + lineEnd : page.text);
}

void PrintedReport::sendSheets(const Port& printer, const std::function<bool()>& changeSheet) const {
    Printout printout(printer);
    for (const Page& page : pages) {
        printout.send(page.text);
        if (page.ends && !changeSheet()) return;
    }
}

PrintedReport paginate(const Report& report, const PrintJob& job, const PageLayout& layout) {
    if (report.groups.empty()) return {};
    std::vector<Page> pages;
    for (const Group& group : chosenGroups(printedGroups(report, layout), job)) addPages(pages, group, layout);

    if (!layout.totals.empty() && !job.conditions.bySalesperson()) {
        pages.back().text += layout.totals;
        if (!layout.endsPageAfterTotals) pages.back().ends = false;
    }
    return {std::move(pages), layout.emptyLinesInFile};
}

}  // namespace office::orvlog
