#include "veq/records/windows/setup_window.h"

#include "platform/runtime/text.h"

namespace office::veq {
namespace {

struct Option {
    const char* name;
    const char* caption;
    bool Settings::*setting;
    const char* tip = "";
};

struct TextSetting {
    const char* name;
    const char* caption;
    std::string Settings::*setting;
    const char* tip = "";
};

constexpr Option options[] = {
    {"chkLength", "Change Body To Length", &Settings::OptLength, "Change Body Field to Length Field"},
    {"chkCoach", "Include Coach #", &Settings::OptCoach, "Include Coach Number Field"},
    {"chkEngTran", "Engine/Trans Fields", &Settings::OptEngTran, "Include Engine/Transmission Fields"},
    {"chkBluebook", "Include Bluebook Import", &Settings::OptBluebook, "Include Kelly Bluebook Import"},
    {"chkPassWrd", "Include Pass Word", &Settings::OptPassWrd, "Include Pass Word to Get into Inventory"},
    {"chkKSExpt", "Export to Kesta Ver. 6.1", &Settings::OptKSExpt, "Include Export Inventory to Kesta Ver. 6.1"},
    {"chkDemo", "Demo/Rental Options", &Settings::OptDemoRental,
     "Include Demo & Rental options to New/Used Status List "},
    {"chkWebPage", "Web Page export (html)", &Settings::OptWebPage, "Include Web Page (html) Inventory Export"},
};

constexpr Option webOptions[] = {
    {"chkOdom", "Include Odometer", &Settings::OptOdom, "Include Odometer in Web Page Export"},
    {"chkMInfo", "Thumb Nails", &Settings::OptThumbs},
    {"chkCheep", "Cheapest First", &Settings::OptCheapFirst},
    {"chkByModel", "By Model", &Settings::OptByModel},
    {"chkSkipO", "Skip Other", &Settings::OptSkipOther},
};

constexpr struct {
    const char* name;
    const char* heading;
    TextSetting colours[2];
} webPages[] = {
    {"lblListPage",
     "Inventory List",
     {{"txtBGClr", "BGColor", &Settings::WebListBG, "Web Page Back Ground Color"},
      {"txtClr", "Text Color", &Settings::WebListText, "Web Page Text Color"}}},
    {"lblPhotoPage",
     "Photo Page",
     {{"txtPBGClr", "BGColor", &Settings::WebPhotoBG},
      {"txtPTextClr", "Text Color", &Settings::WebPhotoText, "Web Page Text Color"}}},
};

constexpr TextSetting webSite[] = {
    {"txtURL", "URL", &Settings::FtpURL, "URL Address"}, {"txtUserName", "UserName", &Settings::FtpUser},
    {"txtPassword", "Password", &Settings::FtpPassword}, {"txtPath", "Path", &Settings::FtpPath},
    {"txtEmail", "Email Adr", &Settings::WebEmail},
};

const Font terminal{"Terminal", 9};
constexpr Twips boxHeight = 270;
constexpr Twips rowPitch = 295;
constexpr Twips captionWidth = 880;
constexpr std::size_t colourLength = 7;

/// A box with its caption before it, together filling `width`.
TextBox& addEntry(Container& frame, const TextSetting& entry, Twips left, Twips top, Twips width) {
    frame.add<Label>({.name = replaceAll(entry.name, "txt", "lbl"),
                      .at = {left, top + 30, captionWidth - 50, 210},
                      .text = entry.caption,
                      .align = Align::Right});
    return frame.add<TextBox>({.name = entry.name,
                               .at = {left + captionWidth, top, width - captionWidth, boxHeight},
                               .tip = entry.tip,
                               .font = terminal,
                               .password = entry.setting == &Settings::FtpPassword});
}

CheckBox& addOption(Container& container, const Option& option, Rect place) {
    return container.add<CheckBox>({.name = option.name, .at = place, .text = option.caption, .tip = option.tip});
}

}  // namespace

VeqSetup::VeqSetup(Settings& settings)
    : Window({.name = "VeqSetup", .at = {0, 0, 7145, 3700}, .text = "INVENTORY SETUP"}),
      settings_(settings),
      pbxInvFlags(add<Panel>({.name = "pbxInvFlags", .at = {0, 0, 2820, 2780}})),
      fraWebPage(add<Frame>({.name = "fraWebPage", .at = {2860, 60, 4080, 3140}, .visible = false})),
      Text1(pbxInvFlags.add<TextBox>(
          {.name = "Text1", .at = {120, 330, 2640, boxHeight}, .tip = "Enter Dealer Name", .font = terminal})) {
    pbxInvFlags.add<Label>({.name = "Label1", .at = {120, 90, 2640, 210}, .text = "Dealer Name"});
    addOptions();
    addWebColours();
    addWebOptions();
    addWebSite();
    addButtons();
    onLoad("SETUP - FORM LOAD", [this] { Form_Load(); });
}

void VeqSetup::addOptions() {
    Rect place{120, 680, 2640, 255};
    for (const Option& option : options) {
        CheckBox& box = addOption(pbxInvFlags, option, place);
        options_.push_back({box, option.setting});
        place.top += place.height;
        if (option.setting == &Settings::OptWebPage)
            box.onClick("", [this, &box] { fraWebPage.setVisible(box.checked()); });
    }
    // The account boxes are switched on in the file only.
    options_.push_back(
        {pbxInvFlags.add<CheckBox>({.name = "chkAcct", .text = "Include Account # Fields", .visible = false}),
         &Settings::OptAcct});
}

void VeqSetup::addWebColours() {
    constexpr Twips width = 1900;
    Twips left = 80;
    for (const auto& page : webPages) {
        fraWebPage.add<Label>({.name = page.name,
                               .at = {left, 130, width, 210},
                               .text = page.heading,
                               .font = {.bold = true},
                               .align = Align::Right});
        Twips top = 360;
        for (const TextSetting& colour : page.colours) {
            TextBox& box = addEntry(fraWebPage, colour, left, top, width);
            box.setMaxLength(colourLength);
            webColours_.push_back({box, colour.setting});
            top += rowPitch;
        }
        left += width + 100;
    }
}

void VeqSetup::addWebOptions() {
    constexpr Rect places[] = {{120, 1000, 1560, 255},
                               {1700, 1000, 1200, 255},
                               {120, 1260, 1560, 255},
                               {1700, 1260, 1100, 255},
                               {2880, 1260, 1100, 255}};
    const Rect* place = places;
    for (const Option& option : webOptions)
        webOptions_.push_back({addOption(fraWebPage, option, *place++), option.setting});
}

void VeqSetup::addWebSite() {
    Twips top = 1580;
    for (const TextSetting& entry : webSite) {
        webSite_.push_back({addEntry(fraWebPage, entry, 80, top, 3900), entry.setting});
        top += rowPitch;
    }
}

void VeqSetup::addButtons() {
    add<Button>({.name = "cmdOK", .at = {120, 2840, 1260, 360}, .text = "OK", .tip = "Accept and Save Changes"})
        .onClick("SETUP - OK CMD", [this] { cmdOK_Click(); });
    add<Button>({.name = "cmdCancel",
                 .at = {1500, 2840, 1260, 360},
                 .text = "CANCEL",
                 .tip = "Cancel without Saving",
                 .isCancel = true})
        .onClick("SETUP - CANCEL CMD", [this] { unload(); });
}

void VeqSetup::Form_Load() {
    SkippedSteps skipped;
    rereadSettings(settings_, skipped);
    if (settings_.OptWebPage) mendPhotoColours(settings_);

    // The web frame is filled even while it is hidden, so that turning the option on does not blank the stored site.
    Settings shown = settings_;
    mendPhotoColours(shown);
    const Settings usual = defaultSettings();
    Text1.setText(shown.DlrName);
    for (const auto& [box, setting] : options_) box.setChecked(shown.*setting);
    for (const auto& [box, setting] : webOptions_) box.setChecked(shown.*setting);
    for (const auto& [box, setting] : webColours_) {
        // The list page's colours may have been emptied on purpose.
        const bool mayBeEmpty = shown.OptWebPage && setting != &Settings::WebPhotoBG;
        box.setText((shown.*setting).empty() && !mayBeEmpty ? usual.*setting : shown.*setting);
    }
    for (const auto& [box, setting] : webSite_) box.setText(shown.*setting);
    skipped.raiseLastFailure();
}

void VeqSetup::cmdOK_Click() {
    settings_.DlrName = trimRight(Text1.text());
    settings_.OptWebExpt = settings_.OptRVWeb = false;
    for (const auto& [box, setting] : options_) settings_.*setting = box.checked();
    if (settings_.OptWebPage) takeWebSettings();

    // The new values hold for this run even when they cannot be written.
    unload();
    saveSettings(settings_);
}

void VeqSetup::takeWebSettings() {
    for (const auto& [box, setting] : webOptions_) settings_.*setting = box.checked();
    for (const auto& [box, setting] : webColours_) settings_.*setting = box.text();
    for (const auto& [box, setting] : webSite_) settings_.*setting = trimRight(box.text());
}

}  // namespace office::veq
