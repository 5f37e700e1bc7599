#include "kesta/posting/windows/post_trade_panel.h"

#include "kesta/posting/inventory_link.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

enum Trade { FirstTrade, SecondTrade };
enum Amount { Price, Invoice };

struct AmountBox {
    Amount index;
    const char* caption;
    const char* tip;
};

constexpr AmountBox amountBoxes[] = {
    {Price, "Price", "Enter the price of the vehicle you are Posting"},
    {Invoice, "Invoice", "Enter the invoice Amount of the Trade you are Posting"},
};

constexpr Twips columnLeft[] = {240, 1380};

}  // namespace

PostTradePanel::PostTradePanel(frmMisc& window)
    : TransferPanel(window, Inventory, "POST TRADE TO INVENTORY", 3020, 2900) {
    Frame& fraPost = panel_.add<Frame>({.name = "fraPost", .at = {120, 340, 2780, 1800}, .text = "Trade To Post"});
    for (const Trade trade : {FirstTrade, SecondTrade}) {
        const std::string caption = "Trade " + std::to_string(trade + 1);
        optPost.add(fraPost, trade,
                    {.at = {columnLeft[trade], 330, 1020, 300},
                     .text = caption,
                     .tip = "Posts the Details of " + caption + " to Inventory if Checked",
                     .checked = trade == FirstTrade});
    }
    for (const auto& [index, caption, tip] : amountBoxes) {
        const Twips top = 840 + index * 420;
        lblPost.add(fraPost, index, {.at = {columnLeft[0], top, 1020, 300}, .text = caption, .tip = tip});
        txtPost.add(fraPost, index, {.at = {columnLeft[1], top, 1160, 300}, .tip = tip, .align = Align::Right});
    }
    addAccept({.name = "cmdPost", .text = "&Post", .tip = "Post Trade To Inventory"})
        .onClick("MISC - POST CMD", [this] { closeAfter([this] { cmdPost_Click(); }); });
    addExitButton(InventoryButtons, "Exit Without Posting");
}

void PostTradePanel::cmdPost_Click() {
    const TradeToPost trade = {.slot = optPost[SecondTrade].checked() ? &Deal::Trd2 : &Deal::Trd1,
                               .price = txtPost[Price].text(),
                               .invoice = txtPost[Invoice].text()};
    if (const auto refusal = addTrade(KSFlags.deal, trade)) showMessage({*refusal});
}

}  // namespace office::kesta
