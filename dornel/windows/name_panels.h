#pragma once

// The panels of the two tables that are plain lists of names.

#include "dornel/list_files.h"
#include "dornel/windows/editor_panel.h"

namespace office::dornel {

struct NameListDesign;

/// A sorted combo box, with the buttons that add what was typed into it and remove what was picked from it.
struct NameList {
    void add() const;
    void remove() const;
    void enableButtons(bool enabled) const;

    ComboBox& combo;
    Button& addButton;
    Button& removeButton;
};

class NamePanel : public EditorPanel {
public:
    struct Commands {
        Button& save;
        Button& print;
        Button& exit;
    };

protected:
    using EditorPanel::EditorPanel;

    /// Any change of the combo's text sets `changed`.
    NameList addList(const NameListDesign& design, bool& changed);
    Commands addCommands(Twips top, const char* saveName, const char* printName, const char* exitName);
};

/// Its names and its terms are two independent lists.
class ServiceContractPanel : public NamePanel {
public:
    ServiceContractPanel(Container& window, bool& changed);

    void LoadSrvSc();
    /// False: another user has changed the file since it was loaded, and it was left alone.
    [[nodiscard]] bool SaveSrvSc() const;

private:
    ServiceContracts contracts() const { return {names_.combo.items(), terms_.combo.items()}; }
    void enableButtonsOf(const NameList& list);

    NameList names_;
    NameList terms_;
    std::string loaded_;

public:
    const Commands commands = addCommands(2200, "cmdSave[1]", "cmdSCPrint", "cmdExit[3]");
};

class SalespersonPanel : public NamePanel {
public:
    SalespersonPanel(Container& window, bool& changed);

    void LoadSalesman();
    /// An empty list is not written. False: another user has changed the file since it was loaded, and it was left
    /// alone.
    [[nodiscard]] bool SaveSalesman() const;

private:
    NameList salespeople_;
    std::string loaded_;

public:
    const Commands commands = addCommands(1120, "cmdSave[2]", "cmdSMPrint", "cmdExit[4]");
};

}  // namespace office::dornel
