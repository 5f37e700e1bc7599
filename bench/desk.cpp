// The real deal desk beside a bare Qt window, both on an X display and both measured from outside.

#include <algorithm>
#include <memory>

#include "bench/comparison.h"
#include "kesta/storage/deal_file.h"
#include "kesta/worksheet/start_up.h"
#include "tests/support/scratch_office.h"
#include "tests/support/virtual_display.h"

namespace office::bench {
namespace {

struct Program {
    std::string name;
    std::string title;
};

const Program desk{"Kesta", "^KESTA - "};
const Program bareWindow{"bare_window", "^BARE WINDOW"};

Cost costOfStart(const Program& program, const VirtualDisplay& display) {
    const RunningProgram running({"./" + program.name});
    display.enter(program.title);
    return running.costAtRest();
}

/// Answers the argument that opens the desk on a five-year loan.
std::string storeLoan() {
    const std::string file = "..\\DEALS\\4512.W";
    kesta::StoredDeal stored;
    kesta::startBlankDeal(stored.deal);
    stored.deal.Sale1.StkNbr = "4512";
    stored.deal.Term = 60;
    stored.deal.Apr = 6.9F;
    stored.deal.PmtDays = 30;
    kesta::writeDealFile(file, stored);
    return file + "|";
}

/// The first Tab leads to a box, on the desk the cash price. Each new price changes every figure of the loan.
Cost costOfLeavingBox(const Program& program, const VirtualDisplay& display) {
    const RunningProgram running({"./" + program.name, storeLoan()});
    display.enter(program.title);
    display.press("Tab");
    std::vector<Cost> costs;
    for (const char* price : {"20000", "31415", "27182", "16180"}) {
        display.type(price);
        const Cost before = running.costAtRest();
        display.press("Tab");
        const Cost after = running.costAtRest();
        costs.push_back({after.seconds - before.seconds, after.megabytes});
        display.press("shift+Tab");
    }
    return std::ranges::min(costs, {}, &Cost::seconds);
}

Contenders deskAndBareWindow(Cost (*measure)(const Program&, const VirtualDisplay&)) {
    for (const Program& program : {desk, bareWindow}) ScratchOffice::addProgram(program.name, program.name);
    const auto display = std::make_shared<VirtualDisplay>();
    return {.subject = [=] { return measure(desk, *display); }, .floor = [=] { return measure(bareWindow, *display); }};
}

}  // namespace

void addDeskBenchmarks() {
    compare("desk/start", "KS", 10, {.ratio = 1.5, .memoryRatio = 1.5}, [] { return deskAndBareWindow(costOfStart); });
    compare("desk/leave_box", "KS", 3, {.ratio = 3}, [] { return deskAndBareWindow(costOfLeavingBox); });
}

}  // namespace office::bench
