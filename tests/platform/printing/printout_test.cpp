#include "platform/printing/printout.h"

#include <cstdlib>

#include "platform/files/file_system.h"
#include "platform/printing/column_writer.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ColumnWriter, PadsToAColumnOrStartsANewLineWhenPastIt) {
    ColumnWriter sheet;
    sheet.at(3, "ab").at(5, "touches").at(11, "one past").endLine();
    sheet.at(1, "two\r\nlines").at(8, "x").endLine();
    sheet.number(60).number(-2.5).line("|").emptyLines(2).endPage();
    EXPECT_EQ(sheet.take(),
              "  abtouches\r\n          one past\r\n"
              "two\r\nlines  x\r\n"
              " 60 -2.5 |\r\n\r\n\r\n\f\r\n");
    EXPECT_EQ(sheet.at(2, "next").content(), " next");
}

class Printing : public testing::Test {
protected:
    ScratchOffice office;
};

TEST_F(Printing, EachCommandGetsOneNewFileInThePrintFolder) {
    ASSERT_EQ(defaultPrinter(), Port::printFolder());
    Printout report(defaultPrinter());
    Printout labels(parallelPort());
    Printout cancelled(defaultPrinter());
    report.send("page 1\f");
    labels.send("\x1b\x33\x01\xe9");
    report.send("page 2\f");
    cancelled.send("");
    EXPECT_THAT(ScratchOffice::printouts(), ElementsAre("page 1\fpage 2\f", "\x1b\x33\x01\xe9"));

    deleteFile("C:\\PRINTS\\2024-03-15-0001.TXT");
    printDocument(defaultPrinter(), {.text = "sheet"});
    EXPECT_THAT(ScratchOffice::printouts(), ElementsAre("\x1b\x33\x01\xe9", "sheet"));
}

TEST_F(Printing, AFailedPageRaisesLeavesNoFileAndCanBeSentAgain) {
    Printout report(Port::printFolder());
    {
        const FullDisk disk(3);
        EXPECT_TRUE(raises(ErrorCode::DiskFull, [&] { report.send("page 1"); }));
    }
    EXPECT_THAT(ScratchOffice::printouts(), IsEmpty());
    report.send("page 1");
    EXPECT_THAT(ScratchOffice::printouts(), ElementsAre("page 1"));
}

TEST_F(Printing, AParallelPortIsWhatTheEnvironmentNames) {
    setenv("LPT1", (office.root() + "/cards.prn").c_str(), 1);
    Printout(parallelPort()).send("first ");
    Printout(parallelPort()).send("second");
    EXPECT_EQ(readFile("C:\\cards.prn"), "first second");

    setenv("LPT2", "labels", 1);
    EXPECT_EQ(parallelPort("LPT2:"), Port::queue("labels"));
    EXPECT_TRUE(raises(ErrorCode::DeviceFailure, [] { Printout(parallelPort("LPT2:")).send("no such queue"); }));

    setenv("LPT1", "/dev/full", 1);
    EXPECT_TRUE(raises(ErrorCode::DiskFull, [] { Printout(parallelPort()).send("card"); }));
    setenv("LPT1", "/dev/unplugged-printer", 1);
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [] { Printout(parallelPort()).send("card"); }));
}

}  // namespace
}  // namespace office
