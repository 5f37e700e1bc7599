#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/files/draft_file.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    ScratchOffice office;
};

TEST_F(Files, PathsIgnoreCaseAndKnowTheTwoDrives) {
    replaceFile("..\\deals\\Ab12.W", "deal");
    const std::string native = office.root() + "/DEALS/Ab12.W";
    for (const char* path : {"..\\DEALS\\AB12.w", "c:\\deals\\ab12.w", "\\DEALS\\.\\Ab12.W"})
        EXPECT_EQ(nativePath(path), native);

    EXPECT_EQ(pathFromCommandLine(native), "C:\\DEALS\\Ab12.W");
    EXPECT_EQ(pathFromCommandLine("/etc/x"), "Z:\\etc\\x");
    EXPECT_EQ(fullPath("..\\deals\\"), "C:\\DEALS");
    EXPECT_EQ(fullPath(".."), "C:\\");
    EXPECT_EQ(fullPath("Z:"), "Z:\\");

    replaceFile("..\\DEALS\\AB12.W", "again");
    EXPECT_THAT(listFiles("..\\DEALS", "*.w"), ElementsAre("Ab12.W"));
}

TEST_F(Files, ExistFileFindsOrdinaryFilesOnly) {
    replaceFile("FINCO.TXT", "");
    for (const char* path : {".\\finco.txt", "F*.T?T", "*.*"}) EXPECT_TRUE(ExistFile(path)) << path;
    for (const char* path : {"", "FORMS", "*.W", "Q:\\FINCO.TXT", "NOWHERE\\*"}) EXPECT_FALSE(ExistFile(path)) << path;
}

TEST_F(Files, ErrorsSayWhatIsWrongWithWhichFile) {
    EXPECT_EQ(failureOf([] { readFile(".\\X.CFG"); })->description(), "File not found: .\\X.CFG");
    EXPECT_TRUE(raises(ErrorCode::PathNotFound, [] { replaceFile("NOWHERE\\X", ""); }));
    EXPECT_TRUE(raises(ErrorCode::PathAccess, [] { readFile("FORMS"); }));

    replaceFile("A", "a");
    replaceFile("B", "b");
    EXPECT_TRUE(raises(ErrorCode::FileAlreadyExists, [] { renameFile("A", "b"); }));
    EXPECT_EQ(readFile("B"), "b");
}

TEST_F(Files, AFailedReplaceKeepsTheOldFileAndLeavesNothingBehind) {
    replaceFile("..\\DEALS\\1.W", "old");
    EXPECT_TRUE(raises(ErrorCode::DiskFull, [] {
        const FullDisk disk(10);
        replaceFile("..\\DEALS\\1.W", std::string(100, 'n'));
    }));
    EXPECT_EQ(readFile("..\\DEALS\\1.W"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("../DEALS"), {}), 1);
}

TEST_F(Files, AReplaceThatDropsAFileFirstKeepsItWhenTheReplaceCannotBeDone) {
    replaceFile("INDEX", "old index");
    makeFolder("DATA");
    EXPECT_TRUE(raises(ErrorCode::PathAccess, [] { replaceFileDroppingFirst("DATA", "new data", "INDEX"); }));
    EXPECT_EQ(readFile("INDEX"), "old index");
    EXPECT_TRUE(folderExists("DATA"));
}

TEST_F(Files, AKilledWriterLeavesTheOldOrTheNewFile) {
    const std::string first(500'000, 'a');
    const std::string second(300'000, 'b');
    replaceFile("F", first);
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        for (int turn = 0; writer == 0; ++turn) replaceFile("F", turn % 2 == 0 ? second : first);
        usleep(round * 1000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string content = readFile("F");
        EXPECT_TRUE(content == first || content == second);
    }
}

TEST_F(Files, AWriteRemovesWhatKilledWritersLeftAndNothingElse) {
    const auto hiddenEntries = [] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("../DEALS")) {
            if (const std::string name = entry.path().filename(); name.starts_with(".")) names.insert(name);
        }
        return names;
    };
    const auto makeHidden = [](const std::string& name) { std::ofstream("../DEALS/" + name) << "x"; };

    const pid_t killed = fork();
    if (killed == 0) {
        const DraftFile draft("..\\DEALS\\1.W", 0666);
        kill(getpid(), SIGKILL);
    }
    waitpid(killed, nullptr, 0);
    const std::set<std::string> abandoned = hiddenEntries();
    ASSERT_EQ(abandoned.size(), 1);
    const std::string draftOfTheKilled = *abandoned.begin();
    makeHidden(draftOfTheKilled + "-journal");
    makeHidden(".writing-123-journal");

    std::array<int, 2> ready{};
    std::array<int, 2> finish{};
    ASSERT_EQ(pipe(ready.data()) + pipe(finish.data()), 0);
    const pid_t live = fork();
    if (live == 0) {
        DraftFile draft("..\\DEALS\\2.W", 0666);
        draft.file().write("written meanwhile");
        write(ready[1], "!", 1);
        char done = 0;
        read(finish[0], &done, 1);
        renameFile(draft.path(), "..\\DEALS\\2.W");
        draft.renamed();
        _exit(0);
    }
    char started = 0;
    ASSERT_EQ(read(ready[0], &started, 1), 1);
    const std::set<std::string> others = {".writing-", ".writing-notes", ".writing-12x", ".2.W.lock"};
    for (const std::string& name : others) makeHidden(name);
    std::set<std::string> kept = hiddenEntries();
    for (const std::string& name :
         {draftOfTheKilled, draftOfTheKilled + "-journal", std::string(".writing-123-journal")})
        kept.erase(name);
    ASSERT_EQ(kept.size(), others.size() + 1);

    replaceFile("..\\DEALS\\1.W", "deal");
    EXPECT_EQ(hiddenEntries(), kept);

    write(finish[1], "!", 1);
    waitpid(live, nullptr, 0);
    EXPECT_EQ(readFile("..\\DEALS\\2.W"), "written meanwhile");
    EXPECT_EQ(hiddenEntries(), others);
}

TEST_F(Files, AConditionalReplaceWritesOnlyOverTheContentItWasGiven) {
    const struct {
        const char* name;
        FileContent before;
        FileContent expected;
        bool replaces;
    } cases[] = {
        {"unchanged", "old", "old", true},
        {"changed in the same second, to the same size", "new", "old", false},
        {"deleted", std::nullopt, "old", false},
        {"made where there was none", "other", std::nullopt, false},
        {"still missing", std::nullopt, std::nullopt, true},
    };
    const std::string list = "..\\DEALS\\L.TXT";
    for (const auto& [name, before, expected, replaces] : cases) {
        SCOPED_TRACE(name);
        if (ExistFile(list)) deleteFile(list);
        if (before) replaceFile(list, *before);
        EXPECT_EQ(readFileIfAny(list), before);

        EXPECT_EQ(replaceFileIfUnchanged(list, "mine", expected), replaces);
        EXPECT_EQ(readFileIfAny(list), replaces ? FileContent("mine") : before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("../DEALS"), {}), ExistFile(list) ? 1 : 0);
    }
    EXPECT_TRUE(raises(ErrorCode::DiskFull, [&] {
        const FullDisk disk(2);
        static_cast<void>(replaceFileIfUnchanged(list, "a longer one", "mine"));
    }));
    EXPECT_EQ(readFile(list), "mine");
}

TEST_F(Files, AConditionalReplaceOfANameThatIsALinkReplacesTheFileThatItLeadsTo) {
    replaceFile("..\\DEALS\\L.TXT", "old");
    const std::string link = office.root() + "/KS/LINKED.TXT";
    std::filesystem::create_symlink("../DEALS/L.TXT", link);

    EXPECT_TRUE(replaceFileIfUnchanged("LINKED.TXT", "mine", "old"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile("..\\DEALS\\L.TXT"), "mine");
    EXPECT_FALSE(replaceFileIfUnchanged("LINKED.TXT", "again", "old"));
    EXPECT_EQ(readFile("LINKED.TXT"), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(office.root() + "/DEALS"), {}), 1) << "no draft left";
}

TEST_F(Files, WritersThatEachReplaceWhatTheyReadLoseNoneOfTheOthers) {
    replaceFile("L.TXT", "");
    constexpr int writers = 6;
    std::array<int, 2> start{};
    ASSERT_EQ(pipe(start.data()), 0);
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        if (const pid_t child = fork(); child != 0) {
            children.push_back(child);
            continue;
        }
        char go = 0;
        read(start[0], &go, 1);
        int replaced = 0;
        for (int turn = 0; turn < 40; ++turn) {
            const std::string read = readFile("L.TXT");
            replaced += replaceFileIfUnchanged("L.TXT", read + static_cast<char>('a' + writer), read) ? 1 : 0;
        }
        _exit(replaced);
    }
    ASSERT_EQ(write(start[1], std::string(writers, '!').data(), writers), writers);
    int replaced = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        replaced += WEXITSTATUS(status);
    }
    // Each replace adds one letter to the content that it found, so one lost to another writer would be missing.
    EXPECT_EQ(fileSize("L.TXT"), replaced);
    EXPECT_GT(replaced, 40);
}

TEST_F(Files, TwoProcessesAppendingRecordsLoseNone) {
    const auto appendMany = [](std::string_view record) {
        for (int turn = 0; turn < 50; ++turn) RecordFile("R.DAT", 4, RecordFile::Access::Update).append(record);
    };
    const pid_t other = fork();
    appendMany(other == 0 ? "aaaa" : "bbbb");
    if (other == 0) _exit(0);
    waitpid(other, nullptr, 0);

    EXPECT_TRUE(raises(ErrorCode::DiskFull, [&] {
        const FullDisk disk(402);
        appendMany("cccc");
    }));
    EXPECT_EQ(fileSize("R.DAT"), 400);
    EXPECT_THAT(RecordFile("R.DAT", 4, RecordFile::Access::Read).read(100), AnyOf("aaaa", "bbbb"));
}

}  // namespace
}  // namespace office
