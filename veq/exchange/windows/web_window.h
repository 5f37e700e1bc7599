#pragma once

#include <optional>

#include "platform/forms/controls.h"
#include "platform/forms/data_control.h"
#include "platform/forms/window.h"
#include "veq/exchange/web_site.h"

namespace office::veq {

/// Builds the stock pages and uploads them, or cleans up the photos. It does one job and then closes.
class frmWEB : public Window {
public:
    enum class Task { Publish, CleanUp };

    /// The record window's data control is refreshed on loading, so that a changed record is written first.
    frmWEB(DataControl& dtaVeqData, Task task);

private:
    void offerPublishing();
    void offerCleanUp();
    void Form_Unload(bool& keep);

    void publish(WebMode WebCode);
    /// Answers whether there is a site to upload.
    bool build(WebMode WebCode);
    void offerSkippedPages();
    void cmdContinue_Click();
    void cmdCancel_Click();
    void UploadToWeb();
    void cleanUp();

    void showStatus(std::string_view status);

    Button& cmdUPAll;
    Button& cmdUPWeb;
    Button& cmdCreate;
    Button& cmdCancel;
    Frame& fraPrgBox;
    Label& lblPrgBox;
    ProgressBar& PrgBox;
    Frame& fraSkip;
    ListBox& lstSkip;
    Button& cmdContinue;

    std::optional<WebSite> site_;
    bool uploading_ = false;
    bool WebCancel = false;
};

}  // namespace office::veq
