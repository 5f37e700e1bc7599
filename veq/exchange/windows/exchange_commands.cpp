#include "veq/exchange/windows/exchange_commands.h"

#include <chrono>

#include "common/windows/retry_trap.h"
#include "platform/files/file_system.h"
#include "veq/exchange/book_values.h"
#include "veq/exchange/stock_export.h"
#include "veq/exchange/stock_import.h"
#include "veq/exchange/windows/web_window.h"

namespace office::veq {
namespace {

/// A progress bar that goes round and round from `first` to `last`.
struct Cycle {
    int first;
    int last;
};
/// None: the bar moves in proportion.
using Scale = std::optional<Cycle>;

constexpr Scale inPercent;
constexpr Scale inTwenties = Cycle{1, 20};
constexpr Scale inHundreds = Cycle{0, 100};

/// One step for each record, but no faster than the eye can follow.
Progress goingRound(ProgressBar& bar, Cycle cycle) {
    using Clock = std::chrono::steady_clock;
    bar.setMaximum(cycle.last);
    return [&bar, cycle, nextStep = Clock::time_point()](std::size_t, std::size_t) mutable {
        if (Clock::now() < nextStep) return;
        nextStep = Clock::now() + std::chrono::milliseconds(20);
        bar.setValue(bar.value() < cycle.last ? bar.value() + 1 : cycle.first);
    };
}

/// The record window's progress frame, shown for as long as this exists.
class ProgressDisplay {
public:
    ProgressDisplay(MainPage& page, std::string_view caption, Scale cycle) : page_(page), cycle_(cycle) {
        page_.lblPercent.setVisible(!cycle);
        page_.fraPrgBox.setText(caption);
        page_.fraPrgBox.setVisible(true);
        repaintNow();
    }

    ~ProgressDisplay() {
        page_.lblPercent.setVisible(true);
        page_.fraPrgBox.setVisible(false);
        page_.PrgBox.setValue(0);
    }

    Progress progress() const { return cycle_ ? goingRound(page_.PrgBox, *cycle_) : page_.PrgBox.follower(); }

private:
    MainPage& page_;
    Scale cycle_;
};

using Transfer = std::function<void(Database& inventory, const Progress& progress)>;

/// Writes a changed record first, so that the transfer sees it, and ends on the first vehicle.
void runTransfer(frmRec& window, const ProgressDisplay& display, const Transfer& transfer) {
    const Hourglass busy;
    // A window without its inventory tries the file again, which takes in one mended meanwhile, or names it and says
    // what is wrong with it.
    if (!window.dtaVeqData.isOpen()) window.editor.open(DbPath, inventoryTable());
    window.dtaVeqData.moveFirst();
    transfer(window.dtaVeqData.database(), display.progress());
    window.dtaVeqData.refresh();
}

/// Each try starts from the beginning, so Retry also takes in a file that has been mended meanwhile.
Transfer retried(Transfer transfer) {
    return [transfer](Database& inventory, const Progress& progress) {
        std::ignore = RetryTrap().attempt([&] { transfer(inventory, progress); });
    };
}

void mnuExportVeq_Click(frmRec& window) {
    window.editor.dropNewRecord();
    runTransfer(window, {window.mainPage, "EXPORTING INVENTORY", inTwenties}, exportAsText);
}

void mnuKSExport_Click(frmRec& window) {
    window.editor.dropNewRecord();
    runTransfer(window, {window.mainPage, "EXPORTING TO KS", inTwenties}, retried(exportInOldFormat));
}

void mnuBluebook_Click(frmRec& window) {
    window.editor.dropNewRecord();
    if (!ExistFile(karPowerFile)) return showMessage({"NO IMPORT FILE FOUND at path " + std::string(karPowerFile)});
    runTransfer(window, {window.mainPage, "IMPORTING BLUEBOOK", inHundreds}, retried(ImportBluebook));
}

Messages confirmAndImport(frmRec& window, const ImportFile& file) {
    const ProgressDisplay display(window.mainPage, "IMPORTING FILE", file.format ? inPercent : inTwenties);
    Messages messages;
    if (ask({"ARE YOU SURE YOU WANT TO IMPORT!"}, Buttons::YesNo) != Answer::Yes) return messages;
    // What the import did is told even when the window cannot show the inventory afterwards.
    const auto refused = failureOf([&] {
        runTransfer(window, display, [&](Database& inventory, const Progress& progress) {
            messages = ImportVeq(inventory, file, progress);
        });
    });
    if (refused) messages.push_back(errorMessage("IMPORT VEQ MNU", *refused));
    return messages;
}

void mnuImportVeq_Click(frmRec& window) {
    const auto file = findImportFile();
    if (!file) return showMessage({"NO IMPORT FILE FOUND"});
    window.editor.dropNewRecord();
    showMessages(confirmAndImport(window, *file));
}

void mnuWEBExport_Click(frmRec& window) {
    theWindow<frmWEB>(window.dtaVeqData, frmWEB::Task::Publish).show();
}

void mnuWebPage_Click(frmRec& window) {
    frmWEB(window.dtaVeqData, frmWEB::Task::Publish).showModal();
}

void mnuVeqPhoto_Click(frmRec& window) {
    frmWEB(window.dtaVeqData, frmWEB::Task::CleanUp).showModal();
}

}  // namespace

void connectExchangeCommands(frmRec& window) {
    const auto connect = [&window](MenuItem& item, const Trap& trap, void (*command)(frmRec&)) {
        item.onClick(trap, [&window, command] { command(window); });
    };
    connect(window.menus.mnuImportVeq, "IMPORT VEQ MNU", mnuImportVeq_Click);
    connect(window.menus.mnuExportVeq, "EXPORT VEQ MNU", mnuExportVeq_Click);
    connect(window.menus.mnuKSExport, "KS EXPORT MNU", mnuKSExport_Click);
    connect(window.menus.mnuBluebook, "BLUEBOOK MNU", mnuBluebook_Click);
    connect(window.menus.mnuWEBExport, "WEB EXPORT MNU", mnuWEBExport_Click);
    connect(window.menus.mnuWebPage, "mnu WEB PAGE", mnuWebPage_Click);
    connect(window.menus.mnuVeqPhoto, "mnu VeqPhoto", mnuVeqPhoto_Click);
}

}  // namespace office::veq
