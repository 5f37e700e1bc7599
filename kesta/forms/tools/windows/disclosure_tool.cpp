#include "kesta/forms/tools/disclosure.h"
#include "kesta/forms/tools/windows/desk_tool.h"

namespace office::kesta {
namespace {

namespace words = disclosure_wording;

constexpr Twips buttonLeft = 4100;

class DisclosureTool : public DeskTool {
public:
    explicit DisclosureTool(Window& window)
        : DeskTool(
              window,
              {.index = 0, .at = {20, 20, 5540, 6020}, .code = "D:", .captions = "lblDcl", .figures = "lblDiscl"}) {
        trapped("TOOLS FILL DISCLOSURE", [this] { disclosure_ = disclosureOf(KSFlags.deal); });
        FillDisclosure();
        panel_.printButton({buttonLeft, 480}, "TOOLS PRT DISCLOSURE", [this] { return PrtDisclosure(disclosure_); });
        panel_.exitButton({.at = {buttonLeft, 860}, .text = "EXIT"});
    }

    void fitScreen() override {
        sizeWindow(1.684, 1.0942);
        panel_.AdjToScreen(window_.width() - 160, window_.height() - 560);
    }

private:
    void FillDisclosure() {
        panel_.hiddenHeading(disclosure_.title);
        panel_.startRows(2210, 480, 240);
        for (const auto& [caption, figure] : disclosure_.rows) panel_.figureRow({caption}).setText(figure);

        panel_.startCentredLine(4720);
        panel_.caption(words::lifePremium.before);
        panel_.figure(words::lifePremium).setText(disclosure_.lifePremium);
        panel_.figure(words::disabilityPremium).setText(disclosure_.disabilityPremium);

        panel_.startCentredLine(5020);
        panel_.caption(words::company.before);
        panel_.startCentredLine(5260);
        Label& company = panel_.entry(4300, Align::Centre);
        company.setFont({.name = "Terminal", .size = 9});
        company.setText(disclosure_.company);

        panel_.startCentredLine(5600);
        panel_.caption(words::payments.before);
        panel_.figure(words::payments, ToolPanel::countWidth).setText(disclosure_.payments);
        panel_.figure(words::payment).setText(disclosure_.payment);
    }

    Disclosure disclosure_;
};

}  // namespace

std::unique_ptr<DeskTool> makeDisclosureTool(Window& window) {
    return std::make_unique<DisclosureTool>(window);
}

}  // namespace office::kesta
