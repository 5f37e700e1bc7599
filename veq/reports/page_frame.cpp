#include "veq/reports/page_frame.h"

#include <utility>

namespace office::veq {
namespace {

constexpr std::size_t titleColumn = 5;
constexpr std::size_t descriptionHeadColumn = 19;
constexpr std::size_t ruleLength = 77;

std::string columnHeads(const std::vector<PageFrame::ColumnHead>& moreHeads) {
    ColumnWriter heads;
    heads.at(stockNumberColumn, "STOCK #").at(descriptionHeadColumn, "DESCRIPTION");
    for (const auto& [column, text] : moreHeads) heads.at(column, text);
    return heads.endLine().at(stockNumberColumn, std::string(ruleLength, '=')).endLine().take();
}

}  // namespace

PageFrame::PageFrame(const ReportRequest& request, std::string_view reportName,
                     const std::vector<ColumnHead>& moreHeads, int lines)
    : title_(std::string(reportName) + " FOR " + request.DlrName + ' ' + request.TodayDate),
      columnHeads_(columnHeads(moreHeads)),
      linesOnPage_(lines) {}

ColumnWriter& PageFrame::entry(Section section, int lines) {
    if (section != section_ || lines > linesLeft_) {
        endPage();
        beginPage(section);
    }
    linesLeft_ -= lines;
    return page_;
}

void PageFrame::spacer() {
    if (linesLeft_ == 0) return;
    --linesLeft_;
    page_.endLine();
}

ReportPages PageFrame::finish() {
    endPage();
    return std::move(pages_);
}

void PageFrame::beginPage(Section section) {
    section_ = section;
    linesLeft_ = linesOnPage_;
    page_.at(titleColumn, titlePrefix(section)).line(title_).endLine().text(columnHeads_);
}

void PageFrame::endPage() {
    if (const auto section = std::exchange(section_, std::nullopt))
        pages_.push_back({*section, page_.endPage().take()});
}

}  // namespace office::veq
