#pragma once

#include "orvlog/records/windows/start_up.h"
#include "tests/orvlog/records/sample_log.h"
#include "tests/support/windows/window_test.h"

namespace office::orvlog {

class LogWindowTest : public WindowTest {
protected:
    static constexpr char dateSold[] = "txtOrv[0]";
    static constexpr char lastName[] = "txtOrv[1]";
    static constexpr char stock[] = "txtOrv[20]";
    static constexpr char year[] = "txtOrv[22]";
    static constexpr char unitProfit[] = "txtOrv[26]";

    LogWindowTest() : WindowTest("Orvlog", "ORV") {}

    static void startWithThreeDeals() {
        MakeDBFile(DbPath);
        logSale("ADAMS", "C3", "06/01/1995");
        logSale("JONES", "A1");
        logSale("SMITH", "B2");
        Main();
        settle();
    }
    static void typeNewDeal(std::string_view name, std::string_view stockNumber) {
        click("cmdAdd");
        fill(lastName, name);
        fill(stock, stockNumber);
    }
    static bool adding() { return text("dtaOrv") == "Add Mode" && control("cmdSave").enabled(); }
};

}  // namespace office::orvlog
