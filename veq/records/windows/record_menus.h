#pragma once

#include "platform/forms/controls.h"
#include "veq/records/settings.h"

namespace office::veq {

/// The record window's menu bar.
struct RecordMenus {
    /// What decides which commands can be given.
    struct Situation {
        bool mainPage;
        bool adding;
        bool readOnly;
        /// As the record editor has them.
        bool canChange;
        bool canFind;
    };

    void UpdateFields(const Settings& settings) const;
    void UpdateMenu(Situation situation) const;

    static MenuItem& item(Container& menu, const char* name, const char* caption, const char* shortcut = "") {
        return menu.add<MenuItem>({.name = name, .text = caption, .shortcut = shortcut});
    }

    Container& window;

    MenuItem& mnuFile = item(window, "mnuFile", "&File");
    MenuItem& mnuImportVeq = item(mnuFile, "mnuImportVeq", "&Import Inventory", "Ctrl+I");
    MenuItem& mnuExportVeq = item(mnuFile, "mnuExportVeq", "Export Inventory to ASCII &Text file", "Ctrl+T");
    MenuItem& mnuBluebook = item(mnuFile, "mnuBluebook", "Import &Bluebook Inventory", "Ctrl+B");
    MenuItem& mnuWEBExport = item(mnuFile, "mnuWEBExport", "Export to &WEB", "Ctrl+W");
    MenuItem& mnuWebPage = item(mnuFile, "mnuWebPage", "Export WEB &Page (html)", "Ctrl+P");
    MenuItem& mnuVeqPhoto = item(mnuFile, "mnuVeqPhoto", "&Clean-up Inventory Photos", "Ctrl+C");
    MenuItem& mnuAddRec = item(mnuFile, "mnuAddRec", "&Add Record");
    MenuItem& mnuFindRecord = item(mnuFile, "mnuFindRecord", "&Find Record");
    MenuItem& mnuDelRecord = item(mnuFile, "mnuDelRecord", "&Delete Record");
    MenuItem& mnuKSExport = item(mnuFile, "mnuKSExport", "&Export to KS Ver 6.1", "Ctrl+E");
    MenuItem& mnuRebuild = item(mnuFile, "mnuRebuild", "&Rebuild Inventory");
    MenuItem& mnuExit = item(mnuFile, "mnuExit", "E&xit");

    MenuItem& mnuReports = item(window, "mnuReports", "&Reports");
    MenuItem& mnuStockList = item(mnuReports, "mnuStockList", "Stock &Lists", "Ctrl+L");
    MenuItem& mnuStkCard = item(mnuReports, "mnuStkCard", "Stock &Card", "Ctrl+S");

    MenuItem& mnuHelp = item(window, "mnuHelp", "&Help");
    MenuItem& mnuAbout = item(mnuHelp, "mnuAbout", "&About");
    MenuItem& mnuRecHlp = item(mnuHelp, "mnuRecHlp", "&Record Action Keys");
};

}  // namespace office::veq
