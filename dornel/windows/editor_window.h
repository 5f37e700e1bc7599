#pragma once

#include <string>
#include <string_view>

#include "common/windows/window_scaler.h"
#include "dornel/hand_over.h"
#include "dornel/windows/company_edit_panel.h"
#include "dornel/windows/company_list_panel.h"
#include "dornel/windows/menu_panel.h"
#include "dornel/windows/name_panels.h"
#include "platform/forms/window.h"

namespace office::dornel {

/// The editor's one window. It shows one panel at a time, in the place and size that suit the panel, and starts the
/// deal desk again when it closes. A load or save that fails ends its command, so the panel stays as it is.
class frmDornel : public Window {
public:
    explicit frmDornel(std::string_view commandLine);

private:
    void connectMenu();
    void connectCompanies();
    void connectNameLists();

    void cmdDNOK_Click();
    void openCompanyList(CompanyKind kind);
    void editCompany(const std::optional<Company>& company);
    void exitFromMenu();
    void exitWithoutSaving();

    void showMenu(std::string_view caption);
    void showPanel(const EditorPanel& panel, Rect place);
    void Form_Resize();

    const HandOver handOver_;
    /// Whether a table was changed during this run. Saving does not clear them; leaving without saving clears all.
    bool DNFinChg = false;
    bool DNSrvChg = false;
    bool DNSmChg = false;

    MenuPanel menu_{*this};
    CompanyListPanel companyList_{*this};
    CompanyEditPanel companyEdit_{*this, handOver_.DlrName, DNFinChg};
    ServiceContractPanel serviceContracts_{*this, DNSrvChg};
    SalespersonPanel salespeople_{*this, DNSmChg};
    WarningPanel warning_{*this};
    const EditorPanel* shownPanel_ = &menu_;
    WindowScaler scaler_{*this};
};

}  // namespace office::dornel
