#include "veq/exchange/windows/web_window.h"

#include "veq/exchange/photos.h"
#include "veq/exchange/web_upload.h"
#include "veq/records/windows/veq_main.h"

namespace office::veq {
namespace {

constexpr Twips startHeight = 2895;
constexpr Twips skipStageHeight = 5190;
constexpr Twips skipStageTop = 1275;

constexpr Twips margin = 180;
constexpr Twips frameSpan = 5640;
constexpr Twips buttonWidth = 2100;
constexpr Twips buttonHeight = 420;
constexpr Twips leftButtons = 780;
constexpr Twips rightButtons = 3120;

Button& addButton(Container& container, const char* name, const char* caption, Twips left, Twips top) {
    return container.add<Button>({.name = name, .at = {left, top, buttonWidth, buttonHeight}, .text = caption});
}

}  // namespace

frmWEB::frmWEB(DataControl& dtaVeqData, Task task)
    : Window({.name = "frmWEB",
              .at = {0, 0, frameSpan + 2 * margin + frameWidth, startHeight},
              .text = "WEB PAGE EXPORT"}),
      cmdUPAll(addButton(*this, "cmdUPAll", "Upload &All Files", leftButtons, 180)),
      cmdUPWeb(addButton(*this, "cmdUPWeb", "&Update Website", rightButtons, 180)),
      cmdCreate(addButton(*this, "cmdCreate", "Create &Files Only", leftButtons, 740)),
      cmdCancel(addButton(*this, "cmdCancel", "&Cancel", rightButtons, 740)),
      fraPrgBox(add<Frame>({.name = "fraPrgBox", .at = {margin, 1280, frameSpan, 1040}, .text = "PROGRESS BOX"})),
      lblPrgBox(fraPrgBox.add<Label>({.name = "lblPrgBox", .at = {margin, 300, frameSpan - 2 * margin, 240}})),
      PrgBox(fraPrgBox.add<ProgressBar>({.name = "PrgBox", .at = {margin, 600, frameSpan - 2 * margin, 280}})),
      fraSkip(add<Frame>({.name = "fraSkip", .at = {margin, 2480, frameSpan, 2130}, .visible = false})),
      lstSkip(fraSkip.add<ListBox>({.name = "lstSkip", .at = {margin, margin, 2280, 1770}, .checkBoxes = true})),
      cmdContinue(addButton(fraSkip, "cmdContinue", "&Continue", rightButtons - margin, 1530)) {
    fraSkip.add<Label>({.name = "lblSkip",
                        .at = {2640, margin, 2820, 1260},
                        .text = "We will skip uploading these files because they allready exist on your website.  If "
                                "you want to upload again, check the appropriate boxes.",
                        .multiLine = true});
    cmdContinue.setTip("Continue upload to web");
    cmdCancel.setEnabled(false);

    onLoad("WEB - Form Load", [&dtaVeqData] { dtaVeqData.refresh(); });
    onUnload("", [this](bool& keep) { Form_Unload(keep); });
    task == Task::Publish ? offerPublishing() : offerCleanUp();
}

void frmWEB::offerPublishing() {
    cmdUPAll.onClick("WEB - cmdUPAll", [this] { publish(WebMode::UploadAll); });
    cmdUPWeb.onClick("WEB - cmdUPWeb", [this] { publish(WebMode::Update); });
    cmdCreate.onClick("", [this] { publish(WebMode::FilesOnly); });
    cmdContinue.onClick("WEB - cmdContinue", [this] { cmdContinue_Click(); });
    cmdCancel.onClick("", [this] { cmdCancel_Click(); });
}

void frmWEB::offerCleanUp() {
    setText("CLEAN UP INVENTORY PHOTOS");
    cmdCreate.setVisible(false);
    cmdCancel.setVisible(false);
    cmdUPAll.setText("&OK");
    cmdUPWeb.setText("&Cancel");
    for (Button* button : {&cmdUPAll, &cmdUPWeb}) button->setTop((fraPrgBox.top() - buttonHeight) / 2);
    cmdUPAll.onClick("WEB - cmdUPAll", [this] { cleanUp(); });
    cmdUPWeb.onClick("WEB - cmdUPWeb", [this] { unload(); });
}

/// An upload closes the window itself, once the file that is under way has gone.
void frmWEB::Form_Unload(bool& keep) {
    // The photo folder is another user's again.
    if (!uploading_) return site_.reset();
    keep = true;
    cmdCancel_Click();
}

void frmWEB::publish(WebMode WebCode) {
    cmdCancel.setEnabled(WebCode != WebMode::FilesOnly);
    for (Button* button : {&cmdUPAll, &cmdUPWeb, &cmdCreate}) button->setEnabled(false);
    if (!build(WebCode) || WebCode == WebMode::FilesOnly) return unload();
    WebCode == WebMode::Update ? offerSkippedPages() : UploadToWeb();
}

bool frmWEB::build(WebMode WebCode) {
    return trapped("WEB - BuildWebList", [&] {
        const Hourglass busy;
        showStatus("Creating Veq List for Web");
        showMessages(site_.emplace(veqMain().settings, WebCode).BuildWebList(PrgBox.follower()));
    });
}

void frmWEB::offerSkippedPages() {
    for (const StockPage& page : site_->skippedPages()) lstSkip.addItem(page.StkHtmName);
    move({(screen().width - width()) / 2, skipStageTop, width(), skipStageHeight});
    showStatus(lblPrgBox.text() + " - Done");
    fraSkip.setVisible(true);
    lstSkip.setFocus();
}

void frmWEB::cmdContinue_Click() {
    fraSkip.setEnabled(false);
    Messages failures;
    for (int index = 0; index < lstSkip.count(); ++index) {
        if (lstSkip.itemChecked(index)) site_->BuildStkHtm(site_->skippedPages().at(index), failures);
    }
    showMessages(failures);
    UploadToWeb();
}

void frmWEB::cmdCancel_Click() {
    WebCancel = true;
    cmdCancel.setEnabled(false);
    if (!uploading_) unload();
}

void frmWEB::UploadToWeb() {
    const UploadWatcher watcher{
        .showStatus = [this](std::string_view status) { showStatus(status); },
        .progress = PrgBox.follower(),
        .report = showMessage,
        .whileWaiting = letEventsRun,
        .cancelled = [this] { return WebCancel; },
    };
    const Hourglass busy;
    uploading_ = true;
    while (const auto failure = failureOf([&] { uploadSite(*site_, veqMain().settings, watcher); })) {
        if (ask({.text = failure->description(), .icon = Icon::Critical}, Buttons::RetryCancel) != Answer::Retry) break;
    }
    uploading_ = false;
    unload();
}

void frmWEB::cleanUp() {
    fraPrgBox.setText("CLEAN-UP INVENTORY PHOTOS");
    trapped("frmWEB - CleanUpPhotos", [this] {
        const Hourglass busy;
        CleanUpPhotos(PrgBox.follower());
    });
    unload();
}

void frmWEB::showStatus(std::string_view status) {
    lblPrgBox.setText(status);
    repaintNow();
}

}  // namespace office::veq
