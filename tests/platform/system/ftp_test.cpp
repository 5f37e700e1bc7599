#include "platform/system/ftp.h"

#include "platform/files/file_system.h"
#include "tests/support/ftp_server.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Ftp : public testing::Test {
protected:
    Ftp() { replaceFile("photo.jpg", photo); }

    ScratchOffice office;
    FtpServer server;
    FtpSite site{"ftp://" + server.host(), FtpServer::user, FtpServer::password};
    const std::string photo = std::string("\xFF\xD8\r\n\n\0", 6) + std::string(3'000'000, 'x');
};

TEST_F(Ftp, SendsFilesUnchangedUnderTheirExactNames) {
    replaceFile("empty.txt", "");
    FtpSession session(site);
    session.changeFolder("/www/photo");
    session.put("PHOTO.JPG", "a #1%41;type=a\xE9.jpg");
    session.put("photo.jpg", "./thumb/b.jpg");
    session.put("empty.txt", "Veq.txt");
    session.close();

    EXPECT_THAT(server.takeCommands(),
                ElementsAre("CWD /www/photo", "STOR a #1%41;type=a\xE9.jpg", "CWD /www/photo/./thumb", "STOR b.jpg",
                            "CWD /www/photo", "STOR Veq.txt", "QUIT"));
    EXPECT_TRUE(readFile(server.pathOf("/www/photo/thumb/b.jpg")) == photo);
    EXPECT_EQ(fileSize(server.pathOf("/www/photo/Veq.txt")), 0);
}

TEST_F(Ftp, OnlyARelativeFolderLiesInTheFolderOfTheUrl) {
    site.url += "/www";
    FtpSession session(site);
    session.changeFolder("photo");
    session.put("photo.jpg", "./thumb/a.jpg");
    session.put("photo.jpg", "b.jpg");
    session.changeFolder("/www");
    session.put("photo.jpg", "c.jpg");
    for (const char* file : {"/www/photo/thumb/a.jpg", "/www/photo/b.jpg", "/www/c.jpg"})
        EXPECT_TRUE(ExistFile(server.pathOf(file))) << file;
}

TEST_F(Ftp, AWrongPasswordIsReportedWithoutBeingShown) {
    site.password = "not-this-one";
    const auto failure = failureOf([&] { FtpSession(site).changeFolder("/www"); });
    ASSERT_TRUE(failure && failure->is(ErrorCode::FtpUnreachable));
    EXPECT_THAT(failure->description(), AllOf(HasSubstr("530"), Not(HasSubstr(site.password))));
}

TEST_F(Ftp, MakesNoFolderAndSpeaksNoOtherProtocol) {
    EXPECT_TRUE(raises(ErrorCode::FtpFailure, [&] { FtpSession(site).changeFolder("/nowhere"); }));
    EXPECT_TRUE(raises(ErrorCode::FtpFailure, [&] { FtpSession(site).put("photo.jpg", "nowhere/a.jpg"); }));
    EXPECT_FALSE(folderExists(server.pathOf("/nowhere")));

    site.url = "file://" + office.root();
    EXPECT_TRUE(raises(ErrorCode::FtpUnreachable, [&] { FtpSession(site).put("photo.jpg", "a"); }));
    EXPECT_FALSE(ExistFile("C:\\a"));
}

TEST_F(Ftp, ALineEndCannotCarryACommand) {
    const std::string attack = "a\r\nDELE veq.html";
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [&] { FtpSession(site).changeFolder(attack); }));
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [&] { FtpSession(site).put("photo.jpg", attack); }));
    site.password += attack;
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [&] { FtpSession(site).changeFolder("/www"); }));
    EXPECT_THAT(server.takeCommands(), IsEmpty());
}

TEST_F(Ftp, ADroppedConnectionFailsOneFileAndTheNextLogsOnAgain) {
    FtpSession session(site);
    session.changeFolder("www/photo");
    EXPECT_TRUE(raises(ErrorCode::FtpFailure, [&] { session.put("photo.jpg", "drop.jpg"); }));
    session.put("photo.jpg", "next.jpg");
    EXPECT_TRUE(readFile(server.pathOf("/www/photo/next.jpg")) == photo);
}

TEST_F(Ftp, ASilentServerTimesOutWhileTheCallerIsKeptAlive) {
    site.timeOut = std::chrono::seconds(1);
    int calls = 0;
    FtpSession session(site, [&] { ++calls; });
    EXPECT_TRUE(raises(ErrorCode::FtpFailure, [&] { session.put("photo.jpg", "stall.jpg"); }));
    EXPECT_GT(calls, 3);
}

}  // namespace
}  // namespace office
