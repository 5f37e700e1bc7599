#pragma once

#include <optional>

#include "dornel/editing.h"
#include "dornel/windows/editor_panel.h"

namespace office::dornel {

/// The open table of finance companies or lessors, listed by menu name.
class CompanyListPanel : public EditorPanel {
public:
    explicit CompanyListPanel(Container& window);

    /// Both raise, and leave the table as it is, when the file cannot be used.
    void LoadFinCo(CompanyKind kind);
    /// False: the table is empty, two of its companies share a menu name (which the user is told), or another user has
    /// changed the file since it was loaded; the file was left alone.
    [[nodiscard]] bool SaveFinCo() const;

    CompanyKind kind() const { return kind_; }
    void fitList();

    std::optional<Company> selected() const;
    void clearSelection() { lstFinCo.setListIndex(ItemList::none); }
    /// The menu name of another company that the company's would be taken for, if any.
    std::optional<std::string> nameTakenBy(const Company& company) const;
    /// Puts the company in place of the selected one, else adds it. One without a menu name is dropped.
    void commit(const Company& company);

private:
    /// Answers the company's place in the list.
    int add(const Company& company);
    void cmdRemove_Click();

    CompanyKind kind_ = CompanyKind::Finance;
    /// Each list item's data is its company's row. Rows that no item points to any more are not saved.
    Companies rows_;
    std::string loaded_;

    ListBox& lstFinCo =
        surface.add<ListBox>({.name = "lstFinCo", .at = {40, 120, 3820, 4680}, .font = smallFont(), .sorted = true});

public:
    Button& cmdFinEdit = addButton({.name = "cmdFinEdit",
                                    .at = {60, 4920, 500, 255},
                                    .text = "&Edit",
                                    .tip = "Edit Selected Fin. Co.",
                                    .tag = "W%"});
    Button& cmdSave = addButton({.name = "cmdSave[0]",
                                 .at = {2760, 4920, 1120, 255},
                                 .text = "&Save and Exit",
                                 .tip = "Save and Exit to Menu",
                                 .tag = "W%"});
    Button& cmdExit = addButton({.name = "cmdExit[1]",
                                 .at = {2760, 5280, 1120, 255},
                                 .text = "E&xit no Save",
                                 .tip = "Exit to Menu Without Saving",
                                 .tag = "W%"});
    Button& cmdRemove = addButton({.name = "cmdRemove",
                                   .at = {720, 4920, 735, 255},
                                   .text = "&Remove",
                                   .tip = "Remove Selected Fin. Co.",
                                   .tag = "W%"});
    Button& cmdAdd = addButton(
        {.name = "cmdAdd", .at = {1680, 4920, 495, 255}, .text = "&Add", .tip = "Add New Fin. Co.", .tag = "W%"});
};

}  // namespace office::dornel
