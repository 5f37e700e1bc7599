#pragma once

#include <optional>

#include "dornel/editing.h"
#include "dornel/windows/editor_panel.h"

namespace office::dornel {

/// The thirty values of one company. Boxes that are not shown still carry theirs from open() to company().
class CompanyEditPanel : public EditorPanel {
public:
    /// Any change of a box sets `changed`.
    CompanyEditPanel(Container& window, std::string dealer, bool& changed);

    /// No company: a new one.
    void open(CompanyKind kind, const std::optional<Company>& company);
    Company company() const;
    /// A listed company whose boxes still hold what they were opened with.
    bool isAsOpened() const { return committed_ && company() == *committed_; }
    void focusMenuName() { txtFinCo[Company::MenuName].setFocus(); }
    /// Once the panel has been scaled.
    void placeRule();

private:
    void addBoxes(bool& changed);
    void addHeading(int index, Twips top, const std::string& caption);
    void addCopyButton(int index, Twips top, const char* caption, Company::Value block);
    Button& addCommand(std::string name, Rect place, const char* caption, const char* tip);

    void copyAddressTo(Company::Value block);
    void txtFinCo_KeyDown(Company::Value value, Key& key);
    void txtFinCo_KeyPress(Company::Value value, int& character) const;

    std::string dealer_;
    CompanyKind kind_ = CompanyKind::Finance;
    /// What F10 brings back; none for a new company.
    std::optional<Company> committed_;

    ControlArray<TextBox> txtFinCo{"txtFinCo"};
    ControlArray<Label> lblLien{"lblLien"};
    Line& Line1 = addScaled<Line>({.name = "Line1", .at = {240, 4220, 5820, 0}});

public:
    Button& cmdExit = addCommand("cmdExit[2]", {5400, 5400, 615, 255}, "E&XIT", "Exit to Fin. Co. List");
};

}  // namespace office::dornel
