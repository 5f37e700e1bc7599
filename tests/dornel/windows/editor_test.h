#pragma once

#include "dornel/windows/editor_window.h"
#include "platform/files/file_system.h"
#include "tests/support/windows/window_test.h"

namespace office::dornel {

class EditorTest : public WindowTest {
protected:
    EditorTest() : WindowTest("Dornel") {}

    static void start(std::string_view commandLine = {}) { theWindow<frmDornel>(commandLine).show(); }
    static void open(ListTable table) {
        click("optDornel[" + std::to_string(static_cast<int>(table)) + "]");
        press("Enter");
    }

    static std::string caption() { return text("frmDornel"); }
    /// The names of all the panels that are visible.
    static std::string panel() {
        std::string names;
        for (const Control* child : frontWindow()->children()) names += child->visible() ? child->name() : "";
        return names;
    }

    void expectPaperPrompt(Answer answer) {
        expectQuestion("Insert Blank Sheet of Paper in Printer", answer, "Dornel");
    }

    static constexpr char menuPanel[] = "pbxDornel[0]";
    static constexpr char listPanel[] = "pbxDornel[1]";
    static constexpr char editPanel[] = "pbxDornel[2]";
};

}  // namespace office::dornel
