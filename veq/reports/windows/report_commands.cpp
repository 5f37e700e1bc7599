#include "veq/reports/windows/report_commands.h"

#include "veq/reports/windows/card_window.h"
#include "veq/reports/windows/report_window.h"

namespace office::veq {
namespace {

void mnuStockList_Click(frmRec& records) {
    // A changed record that cannot be written ends the command here: a report would show its old figures.
    records.setReadOnly(true);
    frmStkList& reports = theWindow<frmStkList>(records);
    reports.setTag(records.boxes["StkNbr"].text());
    reports.show();
    records.dtaVeqData.refresh();
}

}  // namespace

void connectReportCommands(frmRec& records) {
    records.menus.mnuStockList.onClick("STOCK LIST MNU", [&records] { mnuStockList_Click(records); });
    records.menus.mnuStkCard.onClick("STK CARD MNU", [&records] { theWindow<frmInsertForm>(records).show(); });
}

}  // namespace office::veq
