#include "kesta/tabs/windows/verbiage_window.h"

#include "kesta/tabs/verbiage.h"
#include "kesta/tabs/windows/scaled_dialog.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "platform/files/file_system.h"

namespace office::kesta {
namespace {

constexpr int titleBox = 0;

class frmVerb : public ScaledDialog {
public:
    explicit frmVerb(int set);

    std::optional<std::string> savedTitle;

private:
    void addBox(int index, Rect at, std::size_t maxLength);
    std::string& textOf(int box);
    void Form_Load();
    void cmdDone_Click();

    const int VerbSet;
    Verbiage sets_;
    BoxScheme scheme_;
    ControlArray<TextBox> txtVDesc{"txtVDesc"};
};

frmVerb::frmVerb(int set)
    : ScaledDialog({.name = "frmVerb", .text = "Special Verbage Screen", .tag = "H#3320W#3920"}, "V:"), VerbSet(set) {
    add<Label>(stretched({.at = {75, 45, 1380, 210}, .text = "Title of Verbage"}));
    addBox(titleBox, {40, 260, 3100, 270}, 25);
    add<Label>(stretched({.at = {75, 580, 720, 210}, .text = "Verbage"}));
    for (int line = 0; line < verbiageLineCount; ++line) addBox(line + 1, {40, 820 + 300 * line, 3700, 270}, 30);

    add<Button>(stretched({.name = "cmdDone", .at = {2200, 2400, 855, 280}, .text = "&Done"}))
        .onClick("frmVerb - DONE CMD", [this] { cmdDone_Click(); });
    add<Button>(stretched({.name = "cmdClear", .at = {560, 2400, 855, 280}, .text = "&Clear"})).onClick("", [this] {
        for (const auto& [index, box] : txtVDesc) box.setText("");
    });

    // Sets that could not be read must not be offered as blank ones, which Done would write over them.
    onLoad("", [this] {
        if (!trapped("frmVerb - FORM LOAD", [this] { Form_Load(); })) unload();
    });
}

void frmVerb::addBox(int index, Rect at, std::size_t maxLength) {
    const Design design = {
        .at = at, .tip = "Enter Description", .font = {.name = "Terminal", .size = 9}, .maxLength = maxLength};
    scheme_.govern(txtVDesc.add(*this, index, stretched(design)), "frmVerb - Verb DESC", {});
}

std::string& frmVerb::textOf(int box) {
    VerbiageSet& set = sets_.at(VerbSet);
    return box == titleBox ? set.title : set.lines.at(box - 1);
}

void frmVerb::Form_Load() {
    takeShareOfScreen(2.4489, 2.1686);
    if (!ExistFile(verbiageFile)) writeVerbiage({});
    sets_ = readVerbiage();
    for (const auto& [index, box] : txtVDesc) box.setText(textOf(index));
}

void frmVerb::cmdDone_Click() {
    for (const auto& [index, box] : txtVDesc) textOf(index) = box.text();
    writeVerbiage(sets_);
    savedTitle = textOf(titleBox);
    unload();
}

}  // namespace

std::optional<std::string> editVerbiage(int set) {
    frmVerb editor(set);
    editor.showModal();
    return editor.savedTitle;
}

}  // namespace office::kesta
