#include "tests/support/interruption.h"

#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
#include "tests/kesta/storage/another_desk.h"
#include "tests/kesta/storage/stored_deals.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class InterruptedStorage : public testing::Test {
protected:
    InterruptedStorage() {
        BuildFile(pendingIndexPath());
        store("4512.W", "OLD");
    }

    void store(std::string_view fileName, std::string_view buyer) {
        StoredDeal stored;
        stored.deal.By.LName = buyer;
        storeAsAnotherDesk(stored, *DealName::ofFile(dealFolder, fileName), messages);
    }

    /// Of each deal file.
    std::vector<std::string> buyers() {
        std::vector<std::string> names;
        for (const std::string& file : dealFiles())
            names.push_back(readDealFile(dealFolder + file, messages).deal.By.LName);
        return names;
    }

    void rebuild() {
        rebuildPendingIndex([](const std::string&) {}, messages);
    }

    ScratchOffice office;
    Messages messages;
};

TEST_F(InterruptedStorage, AStoreLeavesTheOldOrTheNewDeal) {
    afterEachInterruption(
        dealFolder, [this] { store("4512.W", "NEW"); },
        [this] {
            EXPECT_THAT(buyers(), ElementsAre(AnyOf("OLD", "NEW")));
            EXPECT_THAT(indexedDeals(), ElementsAre(AnyOf("4512 OLD", "4512 NEW")));
        });
}

TEST_F(InterruptedStorage, AStoreUnderAnotherStatusNeverLeavesTheDealWithoutAFile) {
    afterEachInterruption(
        dealFolder, [this] { store("4512.F", "NEW"); },
        [this] {
            EXPECT_THAT(buyers(), testing::Contains(AnyOf("OLD", "NEW")));
            store("4512.F", "LATER");
            EXPECT_THAT(buyers(), ElementsAre("LATER"));
        });
}

TEST_F(InterruptedStorage, ARebuildLeavesTheOldOrTheNewIndexAndCanBeRepeated) {
    copyFile("..\\DEALS\\4512.W", "..\\DEALS\\KEPT");
    store("4512.W", "STALE");
    moveFileOver("..\\DEALS\\KEPT", "..\\DEALS\\4512.W");
    afterEachInterruption(
        dealFolder, [this] { rebuild(); },
        [this] {
            EXPECT_THAT(indexedDeals(), ElementsAre(AnyOf("4512 STALE", "4512 OLD")));
            rebuild();
            EXPECT_THAT(indexedDeals(), ElementsAre("4512 OLD"));
        });
}

}  // namespace
}  // namespace office::kesta
