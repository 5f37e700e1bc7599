#include "orvlog/records/windows/start_up.h"

#include "common/windows/password_window.h"
#include "orvlog/records/log_table.h"
#include "orvlog/records/maintenance.h"
#include "orvlog/records/windows/orv_main.h"
#include "orvlog/records/windows/record_window.h"
#include "platform/files/file_system.h"
#include "platform/system/process.h"

namespace office::orvlog {
namespace {

/// An installation may put a program of its own here.
constexpr char startUpBatchFile[] = "C:\\TARNWICK4USB\\ORVUSB.BAT";

}  // namespace

void Main() {
    if (!ExistFile(DbPath)) showMessages(makeMissingLog());
    UpgradeDB();

    Settings settings;
    trapped("MAIN", [&] { readSettings(settings); });
    DlrName = settings.DlrName;
    if (settings.asksForPassword && !askStartupPassword()) return;

    if (ExistFile(startUpBatchFile)) trapped("MAIN", [] { startProgram(startUpBatchFile); });
    theWindow<frmOrv>().show();
}

}  // namespace office::orvlog
