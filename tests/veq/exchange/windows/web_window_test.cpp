#include <filesystem>

#include "platform/files/file_system.h"
#include "tests/support/ftp_server.h"
#include "tests/veq/records/windows/inventory_window_test.h"
#include "veq/exchange/photos.h"
#include "veq/records/settings.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class WebWindow : public InventoryWindowTest {
protected:
    WebWindow() {
        settings.FtpURL = server.host();
        settings.FtpUser = FtpServer::user;
        settings.FtpPassword = FtpServer::password;
        settings.FtpPath = "/www";
    }

    void startWithPhotosOf(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            stock(name);
            replaceFile(photoPath(name + ".jpg"), "photo");
        }
        saveSettings(settings);
        start();
    }

    void inWebWindow(std::function<void()> work) {
        whenShown("frmWEB", std::move(work));
        press("Ctrl+P");
    }

    void uploadAll() {
        inWebWindow([] { press("Alt+A"); });
    }

    /// The names that the server has been sent since the last call.
    static std::vector<std::string> sent() {
        std::vector<std::string> names;
        for (const std::string& command : FtpServer::takeCommands()) {
            if (command.starts_with("STOR ")) names.push_back(command.substr(5));
        }
        return names;
    }

    static std::string published() { return readFile(photoPath("veq.txt")); }

    FtpServer server;
    Settings settings = defaultSettings();
};

TEST_F(WebWindow, UploadAllSendsTheListThePagesThePhotosAndTheNames) {
    settings.OptThumbs = true;
    settings.FtpURL = "FTP://" + server.host();
    settings.FtpPath = "/www/";
    replaceFile(photoPath("Thumb\\ab12.jpg"), "small");
    stock("C3");
    startWithPhotosOf({"AB12"});

    std::vector<std::string> statuses;
    inWebWindow([&] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        control("lblPrgBox").onChange("", [&] { statuses.push_back(text("lblPrgBox")); });
        press("Alt+A");
    });
    EXPECT_THAT(statuses,
                ElementsAre("Creating Veq List for Web", "Loging On - One Moment!", "Posting Veq to Web - One Moment!",
                            "Posting Stock to Web - One Moment!", "Closing Web - One Moment!", ""));
    EXPECT_THAT(sent(), ElementsAre("veq.html", "ab12.htm", "ab12.jpg", "ab12.jpg", "Veq.txt"));
    EXPECT_EQ(readFile(server.pathOf("/www/photo/thumb/ab12.jpg")), "small");
    EXPECT_EQ(readFile(server.pathOf("/www/photo/Veq.txt")), "ab12\r\n");
}

TEST_F(WebWindow, CreatingFilesTakesInTheRecordBeingEditedAndSendsNothing) {
    startWithPhotosOf({"A"});
    fill("txtVeq[2]", "Examplar");
    inWebWindow([] { press("Alt+F"); });
    EXPECT_THAT(readFile(photoPath("a.htm")), HasSubstr("Examplar"));
    EXPECT_THAT(FtpServer::takeCommands(), IsEmpty());
}

TEST_F(WebWindow, AnUpdateSendsNewPagesAndThoseThatAreTicked) {
    replaceFile(photoPath("veq.txt"), "A\r\nb\r\nsold\r\n");
    startWithPhotosOf({"A", "B", "C"});

    inWebWindow([] {
        press("Alt+U");
        click("cmdCancel");
    });
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(published(), "b\r\na\r\n");

    inWebWindow([] {
        press("Alt+U");
        EXPECT_THAT(layoutFaults(), IsEmpty());
        EXPECT_THAT(items("lstSkip"), ElementsAre("b", "a"));
        control<ListBox>("lstSkip").setItemChecked(1, true);
        click("cmdContinue");
    });
    EXPECT_THAT(sent(), ElementsAre("veq.html", "Veq.txt", "a.htm", "a.jpg", "c.htm", "c.jpg", "Veq.txt"));
    EXPECT_EQ(published(), "c\r\nb\r\na\r\n");
    EXPECT_FALSE(ExistFile(photoPath("b.htm")));

    inWebWindow([] {
        press("Alt+U");
        click("cmdContinue");
    });
    EXPECT_THAT(sent(), ElementsAre("veq.html"));
}

TEST_F(WebWindow, CancelAndTheCloseBoxEndTheUploadWithoutLosingTrack) {
    startWithPhotosOf({"A"});
    for (void (*interrupt)() : {+[] { click("cmdCancel"); }, closeWindow}) {
        inWebWindow([&] {
            control("lblPrgBox").onChange("", [&] {
                if (!text("lblPrgBox").starts_with("Posting Veq")) return;
                interrupt();
                EXPECT_EQ(front(), "frmWEB");
            });
            press("Alt+A");
        });
        EXPECT_THAT(FtpServer::takeCommands(), ElementsAre("CWD /www/photo", "STOR veq.html", "QUIT"));
        EXPECT_EQ(published(), "");
    }
}

TEST_F(WebWindow, AWrongPasswordPublishesNothing) {
    settings.FtpPassword = "not-this-one";
    startWithPhotosOf({"A"});
    expectMessage(Not(HasSubstr(settings.FtpPassword)), "Veq");
    expectMessage("ERROR: Could not Log-On", "frmWEB - UploadToWeb");
    uploadAll();
    EXPECT_EQ(published(), "");
}

TEST_F(WebWindow, ADroppedConnectionCostsOnlyThatVehicle) {
    startWithPhotosOf({"A", "DROP", "Z"});
    expectMessage(HasSubstr("drop.htm"));
    expectMessage(HasSubstr("drop.jpg"));
    uploadAll();
    EXPECT_EQ(published(), "z\r\na\r\n");
    EXPECT_EQ(readFile(server.pathOf("/www/photo/Veq.txt")), published());
}

TEST_F(WebWindow, AVehicleSentAgainAndCutOffIsNoLongerPublishedAndGoesNextTime) {
    replaceFile(photoPath("veq.txt"), "a\r\ndrop\r\n");
    startWithPhotosOf({"A", "DROP"});
    expectMessage(HasSubstr("drop.htm"));
    expectMessage(HasSubstr("drop.jpg"));
    uploadAll();
    EXPECT_THAT(sent(), ElementsAre("veq.html", "Veq.txt", "a.htm", "a.jpg", "drop.htm", "drop.jpg", "Veq.txt"));
    EXPECT_EQ(published(), "a\r\n");
    EXPECT_EQ(readFile(server.pathOf("/www/photo/Veq.txt")), published());

    // The site goes down midway: its name list no longer names the page that was being sent again.
    deleteFile(photoPath("drop.jpg"));
    replaceFile(photoPath("veq.txt"), "a\r\nhalt\r\n");
    stock("HALT");
    replaceFile(photoPath("halt.jpg"), "photo");
    expectMessage(HasSubstr("halt.htm"));
    expectQuestion(HasSubstr("Cannot log on"), Answer::Cancel);
    inWebWindow([] {
        press("Alt+U");
        EXPECT_THAT(items("lstSkip"), ElementsAre("halt", "a"));
        control<ListBox>("lstSkip").setItemChecked(0, true);
        click("cmdContinue");
    });
    EXPECT_EQ(published(), "a\r\n");
    EXPECT_EQ(readFile(server.pathOf("/www/photo/Veq.txt")), "a\r\n");
}

TEST_F(WebWindow, ASiteThatGoesDownIsOfferedAnotherTry) {
    startWithPhotosOf({"A", "HALT", "Z"});
    expectMessage(HasSubstr("halt.htm"));
    expectQuestion(HasSubstr("Cannot log on"), Answer::Retry);
    expectMessage(HasSubstr("Cannot log on"));
    expectMessage("ERROR: Could not Log-On");
    uploadAll();
    EXPECT_EQ(published(), "a\r\n");
}

TEST_F(WebWindow, AFailedBuildIsNotUploaded) {
    startWithPhotosOf({"A"});
    std::filesystem::remove_all("photo");
    expectMessage("Path not found: .\\photo", "WEB - BuildWebList");
    uploadAll();
    EXPECT_THAT(FtpServer::takeCommands(), IsEmpty());
}

TEST_F(WebWindow, TheCleanUpWaitsForOK) {
    replaceFile(photoPath("sold.jpg"), "photo");
    startWithPhotosOf({"A"});
    for (const auto& [key, stays] : {std::pair{"Alt+C", true}, {"Alt+O", false}}) {
        whenShown("frmWEB", [key = key] {
            EXPECT_THAT(layoutFaults(), IsEmpty());
            press(key);
        });
        menu("mnuVeqPhoto");
        EXPECT_EQ(ExistFile(photoPath("sold.jpg")), stays);
    }
    EXPECT_TRUE(ExistFile(photoPath("a.jpg")));
}

}  // namespace
}  // namespace office::veq
