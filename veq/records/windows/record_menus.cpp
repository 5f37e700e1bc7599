#include "veq/records/windows/record_menus.h"

namespace office::veq {

void RecordMenus::UpdateFields(const Settings& settings) const {
    mnuBluebook.setVisible(settings.OptBluebook);
    mnuKSExport.setVisible(settings.OptKSExpt);
    mnuWebPage.setVisible(settings.OptWebPage);
    mnuVeqPhoto.setVisible(settings.OptWebPage);
    mnuWEBExport.setVisible(false);
}

void RecordMenus::UpdateMenu(Situation situation) const {
    const auto [mainPage, adding, readOnly, canChange, canFind] = situation;
    for (MenuItem* item : {&mnuWebPage, &mnuVeqPhoto}) item->setEnabled(mainPage);
    for (MenuItem* item : {&mnuImportVeq, &mnuBluebook}) item->setEnabled(mainPage && !readOnly);
    for (MenuItem* item : {&mnuKSExport, &mnuWEBExport, &mnuReports}) item->setEnabled(mainPage && !adding);
    mnuFindRecord.setEnabled(mainPage && canFind);
    for (MenuItem* item : {&mnuAddRec, &mnuDelRecord}) item->setEnabled(mainPage && canChange);
}

}  // namespace office::veq
