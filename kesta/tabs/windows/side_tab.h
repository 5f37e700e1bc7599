#pragma once

#include <string_view>

#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {

/// One of the five tabs beside the deal screen. They only store what is typed; the deal is priced when its own screen
/// comes up again. Their controls keep their widths on a large screen, so they lie on a sheet that is centred.
class SideTab {
public:
    static constexpr char layoutCode[] = "T:";

    virtual ~SideTab() = default;

    /// As the tab is entered.
    virtual void open() {}
    /// Where the focus goes then.
    virtual Control& firstField() = 0;

    void centreOn(const TabControl& tabs);

protected:
    static constexpr Twips boxHeight = 270;

    SideTab(TabPage& page, BoxScheme& scheme);

    /// Completes a design with the layout code.
    static Design tagged(Design design);
    /// A caption that ends just before `field`.
    static Design captionOf(const Control& field, std::string_view text);
    static Design heading(Design design);

    Panel& sheet_;
    BoxScheme& scheme_;
};

}  // namespace office::kesta
