#include "veq/windows/start.h"

#include "common/windows/password_window.h"
#include "veq/exchange/windows/exchange_commands.h"
#include "veq/records/start_up.h"
#include "veq/records/windows/record_window.h"
#include "veq/records/windows/veq_main.h"
#include "veq/reports/windows/report_commands.h"

namespace office::veq {

void Main() {
    showMessages(startUp(veqMain().settings));
    if (veqMain().settings.OptPassWrd && !askStartupPassword()) return;

    frmRec& window = theWindow<frmRec>();
    connectExchangeCommands(window);
    connectReportCommands(window);
    window.show();
    window.tabVeq.setFocus();
}

}  // namespace office::veq
