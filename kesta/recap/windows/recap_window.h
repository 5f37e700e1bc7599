#pragma once

#include "kesta/recap/windows/recap_panel.h"

namespace office::kesta {

/// The open deal as the dealership sees it. Of its two panels it shows that of the deal's side.
class frmRecap : public Window {
public:
    explicit frmRecap(frmKesta& desk);

private:
    RecapPanel& activePanel();
    void Form_Load();
    void Form_Resize();
    void AdjToScreen();

    const frmKesta& desk_;
    RecapPanel retail_;
    RecapPanel lease_;
};

}  // namespace office::kesta
