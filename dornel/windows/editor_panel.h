#pragma once

#include <string>
#include <string_view>

#include "platform/forms/controls.h"

namespace office::dornel {

/// What the panels of the editor's window share. A panel builds its controls and edits its own content; the window
/// handles the buttons that lead from one panel to another.
class EditorPanel {
public:
    EditorPanel(const EditorPanel&) = delete;
    EditorPanel& operator=(const EditorPanel&) = delete;

    Panel& surface;
    /// Starts the tag of each control that follows the panel's size, as in "L:".
    const std::string scalingCode;

protected:
    EditorPanel(Container& window, Design design, std::string_view scalingCode = {});

    /// The type of buttons and lists. Scaling enlarges it on a large screen.
    static Font smallFont() { return {.name = "MS Serif", .size = 6.75}; }

    /// Adds a control that follows the panel's size; the design's tag holds only its flags, such as "W%".
    template <typename Kind>
    Kind& addScaled(Design design) {
        design.tag = scalingCode + design.tag;
        return surface.add<Kind>(design);
    }

    Button& addButton(Design design);

    /// Passes on whether a save wrote its list; when it did not, says that another user has changed `list`.
    static bool toldIfRefused(bool saved, std::string_view list);

    /// Asks for paper, and sends the sheet to the default printer.
    static void print(const std::string& sheet);
};

}  // namespace office::dornel
