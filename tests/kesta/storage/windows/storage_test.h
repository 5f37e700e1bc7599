#pragma once

#include "kesta/storage/deal_store.h"
#include "kesta/storage/windows/recall.h"
#include "tests/kesta/storage/another_desk.h"
#include "tests/kesta/storage/stored_deals.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {

class StorageTest : public DeskTest {
protected:
    /// Opens the store window by a menu command; `work` must close it.
    void inStoreWindow(std::string_view command, std::function<void()> work) {
        whenShown("StorRecl", std::move(work));
        menu(command);
    }

    /// Types over the stock box and presses the default button.
    static void enterStockNumber(std::string_view stockNumber) {
        control<TextBox>("txtStkNbr").setFocus();
        settle();
        control<TextBox>("txtStkNbr").selectAll();
        type(stockNumber);
        press("Enter");
    }

    void save(const std::string& stockNumber) {
        if (deal.By.LName.empty()) deal.By.LName = "SAMPLE";
        inStoreWindow("mnuSave", [&] { enterStockNumber(stockNumber); });
    }

    void recall(const std::string& stockNumber) {
        inStoreWindow("mnuRecall", [&] { enterStockNumber(stockNumber); });
    }

    /// Stores an otherwise blank deal behind the desk's back.
    static void plant(std::string_view fileName, std::string_view buyer = "SAMPLE",
                      std::string_view folder = dealFolder) {
        if (!ExistFile(pendingIndexPath())) BuildFile(pendingIndexPath());
        StoredDeal stored;
        stored.deal.By.LName = buyer;
        Messages messages;
        storeAsAnotherDesk(stored, *DealName::ofFile(folder, fileName), messages);
    }

    static bool enabled(std::string_view name) { return control(name).enabled(); }
};

}  // namespace office::kesta
