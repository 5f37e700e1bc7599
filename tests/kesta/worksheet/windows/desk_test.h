#pragma once

#include <functional>
#include <string>

#include "kesta/foundation/settings_file.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "tests/support/windows/window_test.h"

namespace office::kesta {

/// A deal desk in a new office with its starting data, on March 15, 2024. Change what the test needs, then start().
class DeskTest : public WindowTest {
protected:
    DeskTest() : WindowTest("KESTA", "KS") {
        KSFlags = {};
        office.addStartingData();
    }

    /// Changes the office's settings file.
    static void configure(const std::function<void(Settings&)>& change) {
        SkippedSteps skipped;
        Settings settings = loadSettings(skipped);
        skipped.raiseLastFailure();
        change(settings);
        saveSettings(settings);
    }

    static void start(std::string commandLine = {}) {
        Main(std::move(commandLine));
        settle();
    }

    /// Closes the desk without storing, and starts it again.
    static void restart(std::string commandLine = {}) {
        endProgram();
        settle();
        KSFlags = {};
        start(std::move(commandLine));
    }

    static std::string dealBox(retail_box::Index box) { return "txtDeal[" + std::to_string(box) + "]"; }
    static std::string leaseBox(lease_box::Index box) { return "txtLease[" + std::to_string(box) + "]"; }

    /// 20,000 at 6 % for the office's usual 60 months: 386.65 a month.
    static void enterLoan() {
        fill(dealBox(retail_box::CashPrice), "20000");
        fill(dealBox(retail_box::Apr), "6");
    }

    /// 30,000 with a residual of half that, over 36 months with the default lessor (factor 0.00275, initial fee 495).
    static void enterLease() {
        menu("mnuBuyLease");
        fill(leaseBox(lease_box::CapCost), "30000");
        fill(leaseBox(lease_box::Msrp), "30000");
        fill(leaseBox(lease_box::ResPct), "50");
    }

    Deal& deal = KSFlags.deal;
};

}  // namespace office::kesta
