#include "dornel/windows/editor_window.h"

#include "platform/forms/message_box.h"

namespace office::dornel {
namespace {

constexpr char VerNbr[] = "(Ver 8.05)";
constexpr Rect menuPlace{3960, 2300, 2140, 2700};
constexpr Rect warningPlace{2600, 2000, 3840, 2800};

/// A window's corner, and by what the screen's width and height are divided to give its size.
struct ScreenShare {
    Twips left;
    Twips top;
    double across;
    double down;

    Rect place() const {
        return {left, top, static_cast<Twips>(screen().width / across), static_cast<Twips>(screen().height / down)};
    }
};

constexpr ScreenShare companyListShare{1300, 560, 2.3414, 1.1575};
constexpr ScreenShare companyEditShare{1300, 560, 1.5189, 1.1575};
constexpr ScreenShare serviceContractShare{2600, 2000, 2.807, 2.1818};
constexpr ScreenShare salespersonShare{2600, 2000, 2.807, 2.7428};

std::string versionCaption() {
    return std::string("DORNEL ") + VerNbr;
}

Twips enlargeSmallType(Control& control) {
    constexpr Twips highEnough = 280;
    if (control.font().name != "MS Serif") return control.height();
    control.setFontSize(8);
    return control.height() + (control.height() < highEnough ? 40 : 0);
}

}  // namespace

frmDornel::frmDornel(std::string_view commandLine)
    : Window({.name = "frmDornel"}), handOver_(HandOver::fromCommandLine(commandLine)) {
    onLoad("", [this] { showMenu(versionCaption()); });
    onResize("", [this] { Form_Resize(); });
    onUnload("", [this] { handOver_.restartDealDesk(); });
    connectMenu();
    connectCompanies();
    connectNameLists();
}

void frmDornel::connectMenu() {
    menu_.cmdDNOK.onClick("", [this] { cmdDNOK_Click(); });
    menu_.cmdExit.onClick("", [this] { exitFromMenu(); });
    warning_.cmdWOK.onClick("", [this] { unload(); });
    warning_.cmdWCancel.onClick("", [this] { showMenu(versionCaption()); });
}

void frmDornel::connectCompanies() {
    companyList_.cmdAdd.onClick("", [this] {
        companyList_.clearSelection();
        editCompany(std::nullopt);
    });
    companyList_.cmdFinEdit.onClick("", [this] {
        if (const auto company = companyList_.selected()) editCompany(company);
    });
    companyList_.cmdSave.onClick("", [this] {
        if (companyList_.SaveFinCo()) showPanel(menu_, menuPlace);
    });
    companyList_.cmdExit.onClick("", [this] { exitWithoutSaving(); });
    companyEdit_.cmdExit.onClick("", [this] {
        // A company only looked at goes back as it came, even when the list came with another of its menu name: the
        // save names those.
        if (companyEdit_.isAsOpened()) return showPanel(companyList_, companyListShare.place());
        if (const auto taken = companyList_.nameTakenBy(companyEdit_.company())) {
            showMessage(menuNameTaken(companyList_.kind(), *taken));
            return companyEdit_.focusMenuName();
        }
        companyList_.commit(companyEdit_.company());
        showPanel(companyList_, companyListShare.place());
    });
}

void frmDornel::connectNameLists() {
    serviceContracts_.commands.save.onClick("", [this] {
        if (serviceContracts_.SaveSrvSc()) showMenu("DORNEL");
    });
    salespeople_.commands.save.onClick("", [this] {
        if (salespeople_.SaveSalesman()) showMenu("DORNEL");
    });
    serviceContracts_.commands.exit.onClick("", [this] { exitWithoutSaving(); });
    salespeople_.commands.exit.onClick("", [this] { exitWithoutSaving(); });
}

void frmDornel::cmdDNOK_Click() {
    switch (menu_.choice()) {
        case ListTable::FinanceCompanies: return openCompanyList(CompanyKind::Finance);
        case ListTable::Lessors: return openCompanyList(CompanyKind::Lessor);
        case ListTable::ServiceContracts:
            serviceContracts_.LoadSrvSc();
            return showPanel(serviceContracts_, serviceContractShare.place());
        case ListTable::Salespeople:
            salespeople_.LoadSalesman();
            return showPanel(salespeople_, salespersonShare.place());
    }
}

void frmDornel::openCompanyList(CompanyKind kind) {
    companyList_.LoadFinCo(kind);
    setText(kind == CompanyKind::Lessor ? "DORNEL - Lessor Company" : "DORNEL - Finance Company");
    showPanel(companyList_, companyListShare.place());
    companyList_.fitList();
}

void frmDornel::editCompany(const std::optional<Company>& company) {
    companyEdit_.open(companyList_.kind(), company);
    showPanel(companyEdit_, companyEditShare.place());
    companyEdit_.placeRule();
}

void frmDornel::exitFromMenu() {
    if (!DNFinChg && !DNSrvChg && !DNSmChg) return unload();
    setText(std::string("DORNEL - Exit ") + VerNbr);
    showPanel(warning_, warningPlace);
}

void frmDornel::exitWithoutSaving() {
    DNFinChg = DNSrvChg = DNSmChg = false;
    showMenu(versionCaption());
}

void frmDornel::showMenu(std::string_view caption) {
    setText(caption);
    showPanel(menu_, menuPlace);
}

void frmDornel::showPanel(const EditorPanel& panel, Rect place) {
    shownPanel_->surface.setVisible(false);
    shownPanel_ = &panel;
    setBackColour(panel.surface.backColour());
    move(place);
    if (!panel.scalingCode.empty()) {
        scaler_.AdjToScreen({.areas = {{panel.scalingCode, panel.surface}}, .sizeRule = enlargeSmallType});
    }
    panel.surface.setVisible(true);
}

void frmDornel::Form_Resize() {
    if (shownPanel_ != &warning_) shownPanel_->surface.resize(width() - 125, height() - 520);
}

}  // namespace office::dornel
