#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;

TEST(Installation, AgainBringsTheProgramsOwnHelpAndKeepsAllThatTheDealerEdits) {
    const ScratchOffice office;
    office.install();
    const char* const helpFiles[] = {"KS_HLP.RTF", "..\\VEQ\\VEQ_HLP.RTF", "..\\ORV\\ORV_HLP.RTF"};
    std::vector<std::string> newHelp;
    for (const char* file : helpFiles) newHelp.push_back(readFile(file));
    const char* const dealersFiles[] = {"DEALER.CFG",       "KS_SETUP.CFG",     "FINCO.TXT",           "FORMS.TXT",
                                        "..\\VEQ\\VEQ.CFG", "..\\ORV\\ORV.CFG", "..\\ORV\\Letter1.TXT"};
    for (const char* file : dealersFiles) replaceFile(file, "edited\r\n");
    for (const char* file : helpFiles) replaceFile(file, "an older version's help\r\n");
    // The programs find a file whatever the case of its name, so the newer help replaces this one.
    std::filesystem::rename(nativePath("..\\VEQ\\VEQ_HLP.RTF"), nativePath("..\\VEQ") + "/veq_hlp.rtf");
    deleteFile("..\\ORV\\Letter2.TXT");

    office.installAgain();
    for (const char* file : dealersFiles) EXPECT_EQ(readFile(file), "edited\r\n") << file;
    for (std::size_t help = 0; help < std::size(helpFiles); ++help)
        EXPECT_EQ(readFile(helpFiles[help]), newHelp[help]) << helpFiles[help];
    EXPECT_THAT(listFiles("..\\VEQ", "*.RTF"), ElementsAre("veq_hlp.rtf"));
    EXPECT_TRUE(ExistFile("..\\ORV\\Letter2.TXT"));
}

}  // namespace
}  // namespace office
