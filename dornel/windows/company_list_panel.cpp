#include "dornel/windows/company_list_panel.h"

#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/runtime/text.h"

namespace office::dornel {

CompanyListPanel::CompanyListPanel(Container& window)
    : EditorPanel(window, {.name = "pbxDornel[1]", .at = {0, 0, 3975, 5775}}, "L:") {
    cmdRemove.onClick("", [this] { cmdRemove_Click(); });
}

void CompanyListPanel::LoadFinCo(CompanyKind kind) {
    const OpenList<Companies> companies = openCompanies(kind);
    kind_ = kind;
    loaded_ = companies.loaded;
    rows_.clear();
    lstFinCo.clear();
    for (const Company& company : companies.list) add(company);
}

bool CompanyListPanel::SaveFinCo() const {
    Companies listed;
    for (int index = 0; index < lstFinCo.count(); ++index) listed.push_back(rows_.at(lstFinCo.itemData(index)));
    if (listed.empty()) return false;
    if (const auto shared = companiesSharingMenuNames(listed); !shared.empty()) {
        showMessage(menuNamesShared(kind_, shared));
        return false;
    }
    return toldIfRefused(saveCompanies(kind_, listed, loaded_), listName(kind_));
}

void CompanyListPanel::fitList() {
    constexpr Twips designScreenWidth = 9600;
    lstFinCo.resize(surface.width() - 155, static_cast<Twips>(surface.height() / 1.2339));
    if (screen().width > designScreenWidth) lstFinCo.setFontSize(8);
}

std::optional<Company> CompanyListPanel::selected() const {
    if (lstFinCo.listIndex() == ItemList::none) return std::nullopt;
    return rows_.at(lstFinCo.itemData(lstFinCo.listIndex()));
}

std::optional<std::string> CompanyListPanel::nameTakenBy(const Company& company) const {
    const std::string& name = company[Company::MenuName];
    if (isBlank(name)) return std::nullopt;
    for (int index = 0; index < lstFinCo.count(); ++index) {
        if (index != lstFinCo.listIndex() && isSameMenuName(lstFinCo.item(index), name)) return lstFinCo.item(index);
    }
    return std::nullopt;
}

void CompanyListPanel::commit(const Company& company) {
    if (isBlank(company[Company::MenuName])) return;
    const int index = lstFinCo.listIndex();
    if (index == ItemList::none) {
        add(company);
    } else if (lstFinCo.item(index) == company[Company::MenuName]) {
        rows_.at(lstFinCo.itemData(index)) = company;
    } else {
        // A renamed company moves to its new place in the alphabet.
        lstFinCo.removeItem(index);
        lstFinCo.setListIndex(add(company));
    }
}

int CompanyListPanel::add(const Company& company) {
    rows_.push_back(company);
    return lstFinCo.addItem(company[Company::MenuName], std::ssize(rows_) - 1);
}

void CompanyListPanel::cmdRemove_Click() {
    if (lstFinCo.listIndex() != ItemList::none) lstFinCo.removeItem(lstFinCo.listIndex());
    lstFinCo.setFocus();
}

}  // namespace office::dornel
