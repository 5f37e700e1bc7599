#pragma once

#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// A small window that takes a share of the screen, and whose controls follow its size. Its tag holds its design size.
class ScaledDialog : public Window {
protected:
    ScaledDialog(const Design& design, std::string layoutCode) : Window(design), layoutCode_(std::move(layoutCode)) {}

    /// Completes a design with the tag that scales its place and its width.
    Design stretched(Design design) const;
    /// A caption that ends just before `field`.
    void addCaption(const Control& field, std::string_view text, Twips width);
    /// Becomes the screen's size divided by these, and scales the controls.
    void takeShareOfScreen(double widthDivisor, double heightDivisor);

private:
    std::string layoutCode_;
};

}  // namespace office::kesta
