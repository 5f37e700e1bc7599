#include "dornel/windows/editor_panel.h"

#include "common/windows/print_prompts.h"
#include "dornel/editing.h"
#include "platform/forms/message_box.h"
#include "platform/printing/printout.h"

namespace office::dornel {
namespace {

Design asHiddenPanel(Design design) {
    design.tag = "H#" + std::to_string(design.at.height) + "W#" + std::to_string(design.at.width);
    design.visible = false;
    return design;
}

}  // namespace

EditorPanel::EditorPanel(Container& window, Design design, std::string_view scalingCode)
    : surface(window.add<Panel>(asHiddenPanel(std::move(design)))), scalingCode(scalingCode) {}

Button& EditorPanel::addButton(Design design) {
    design.font = smallFont();
    return addScaled<Button>(std::move(design));
}

bool EditorPanel::toldIfRefused(bool saved, std::string_view list) {
    if (!saved) showMessage(changedByAnotherUser(list));
    return saved;
}

void EditorPanel::print(const std::string& sheet) {
    if (askForPaper("Insert Blank Sheet of Paper in Printer")) printDocument(defaultPrinter(), {.text = sheet});
}

}  // namespace office::dornel
