#include "veq/exchange/web_site.h"

#include "tests/veq/exchange/exchange_test.h"
#include "veq/exchange/photos.h"

namespace office::veq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StockPages : public ExchangeTest {
protected:
    static void addFiles(std::initializer_list<const char*> names) {
        for (const char* name : names) replaceFile(photoPath(name), "old");
    }
    static std::string page(std::string_view name) { return readFile(photoPath(name)); }

    void build() { EXPECT_THAT(WebSite(settings, WebMode::FilesOnly).BuildWebList(unwatched), IsEmpty()); }

    /// The stock numbers of a list page without photos.
    std::string listed() {
        build();
        std::string numbers;
        for (std::string rest = after(page("veq.html"), "</tr>"); rest.starts_with("<tr>"); rest = after(rest, "</tr>"))
            numbers += before(after(rest, "<td >"), "<");
        return numbers;
    }

    Settings settings = defaultSettings();
};

TEST_F(StockPages, AVehicleWithAPhotoGetsALinkAndAPage) {
    settings.DlrName = "Sample Motors";
    stock("AB12 ", {{"Year", "2019"},
                    {"Make", "Examplar"},
                    {"Body", "4DR"},
                    {"Odom", "45210"},
                    {"Price", "12995"},
                    {"Discription", "One owner"}});
    stock("C3", {{"Odom", "0"}});
    addFiles({"Ab12.JPG"});
    build();

    EXPECT_EQ(page("veq.html"),
              R"(<html><head><title>Sample Motors Inventory Listing</title></head><body bgcolor="#ffffff" )"
              R"(text="#000000" link="#0000ff" vlink="#800080" alink="#ff0000"><center><h1>Sample Motors<br> )"
              R"(Inventory Listing</h1><p><font size="2">Updated 03/15/2024</font><table width="95%" border="2" )"
              R"(cellspacing="1" cellpadding="1"><tr><td ><b>Stock</b></td><td ><b>Year</b></td><td ><b>Make</b></td>)"
              R"(<td ><b>Model</b></td><td ><b>Body</b></td><td ><b>Miles</b></td><td ><b>Price</b></td></tr>)"
              R"(<tr><td ><a href="./ab12.htm">AB12 </a></td><td >2019</td><td >Examplar</td><td >. . .</td>)"
              R"(<td >4DR</td><td >45210</td><td >   $12,995.00</td></tr>)"
              R"(<tr><td >C3</td><td >. . .</td><td >. . .</td><td >. . .</td><td >. . .</td><td >. . .</td>)"
              "<td >. . .</td></tr></table></center></body></html>\r\n");
    EXPECT_EQ(
        page("ab12.htm"),
        R"(<!doctype html public "-//w3c//dtd html 3.2//en"><html><head><title>2019 Examplar  4DR</title>)"
        R"(<style type=text/css>a:hover {background-color: #fff4a8}</style></head><body bgcolor="#ff8080" )"
        R"(text="#000000" link="#0000ff" vlink="#800080" alink="#ff0000"><center><table width=600 border=2 )"
        R"(bgcolor="#ffffff" cellpadding=20><tr><td><center><h2>2019 Examplar  4DR</h2><p><img src="ab12.jpg">)"
        R"(<p></center><font size="4" color="#000000" face="Comic Sans">One owner<br>Only    $12,995.00 </font>)"
        R"(<p><center><a href="./veq.html">Return to List</a></center></td></tr></table></center></body></html>)");
    EXPECT_EQ(page("veq.txt"), "ab12\r\n");
    EXPECT_FALSE(ExistFile(photoPath("c3.htm")));
}

TEST_F(StockPages, RecordTextsCannotBecomeMarkup) {
    settings.DlrName = "A&B <Cars>";
    settings.WebEmail = "mailto:sales@example.com";
    settings.OptThumbs = settings.OptLength = true;
    settings.OptOdom = false;
    stock("A\"#1 &", {{"Make", "<i>"}, {"Discription", "<script>"}});
    addFiles({"a\"#1 &.jpg"});
    build();

    for (const char* piece : {"<title>A&amp;B &lt;Cars&gt; Inv", "<br>Click on photo for more detail<p></font>",
                              "<b>Length</b></td><td ><b>Price</b>", "<td >&lt;i&gt;</td>",
                              R"(<tr><td align=center><a href="./a%22%231%20%26.htm">)"
                              R"(<img src="./thumb/a%22%231%20%26.jpg" alt="A&quot;#1 &amp;"></a></td>)"})
        EXPECT_THAT(page("veq.html"), HasSubstr(piece));
    for (const char* piece :
         {"<title> &lt;i&gt;  </title>", "&lt;script&gt;<br>Only . . . <", R"(<img src="a%22%231%20%26.jpg">)",
          R"(<p><center><a href="mailto:sales@example.com?subject=a%22%231%20%26">)"
          "Request More Information<br>on this vehicle</a></center></td>"})
        EXPECT_THAT(page("a\"#1 &.htm"), HasSubstr(piece));
}

TEST_F(StockPages, AStockNumberCannotReachOtherFiles) {
    for (const char* stockNumber : {"..\\X", "Thumb/X", "*", "?", "A:B"}) stock(stockNumber);
    addFiles({"..\\x.jpg", "Thumb\\x.jpg", "z.jpg", "a:b.jpg"});
    build();
    EXPECT_THAT(page("veq.html"), Not(HasSubstr("href")));
    EXPECT_EQ(page("veq.txt"), "");
}

TEST_F(StockPages, TheSettingsChooseTheOrderAndTheVehicles) {
    stock("A", {{"Model", "P/U"}, {"Price", "9000"}});
    stock("b", {{"Model", "coupe"}, {"Price", "12000"}, {"Status", "N"}});
    stock("C", {{"Model", "VAN"}, {"Price", "12000"}, {"Status", "D"}});
    stock("D", {{"Model", "P/U"}, {"Price", "15000"}});

    EXPECT_EQ(listed(), "DCbA");
    settings.OptByModel = true;
    EXPECT_EQ(listed(), "CDAb");
    settings.OptCheapFirst = true;
    EXPECT_EQ(listed(), "bADC");
    settings.OptSkipOther = true;
    EXPECT_EQ(listed(), "bAD");
}

TEST_F(StockPages, OneFailedPageIsReportedAndStaysOffTheSendList) {
    for (const char* stockNumber : {"A", "B"}) stock(stockNumber);
    addFiles({"a.jpg", "b.jpg"});
    makeFolder(photoPath("b.htm"));

    WebSite site(settings, WebMode::UploadAll);
    const Messages failures = site.BuildWebList(unwatched);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0].text, testing::EndsWith("\rError while writing .\\photo\\b.htm"));
    EXPECT_THAT(site.sendList(), ElementsAre(testing::Field(&SiteFile::remoteName, "a.htm"),
                                             testing::Field(&SiteFile::remoteName, "a.jpg")));
}

TEST_F(StockPages, TheCleanUpDeletesOnlyPhotosAndPagesOfVehiclesThatHaveGone) {
    stock("AB12    ");
    addFiles({"ab12.jpg", "ab12.htm", "gone.old.jpg", "ZZ99.JPG", "zz99.htm", "Thumb\\zz99.jpg", "veq.html"});
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [&] { CleanUpPhotos(unwatched); }));
    EXPECT_THAT(listFiles("photo"), ElementsAre("ab12.htm", "ab12.jpg", "gone.old.jpg", "veq.html"));
    EXPECT_TRUE(ExistFile(photoPath("Thumb\\zz99.jpg")));
}

TEST_F(StockPages, AnUnreadableInventoryLeavesEveryFileAlone) {
    addFiles({"a.jpg", "veq.html", "veq.txt"});
    replaceFile(DbPath, std::string(2000, 'x'));
    EXPECT_TRUE(raises(ErrorCode::NotADatabase, [&] { build(); }));
    EXPECT_TRUE(raises(ErrorCode::NotADatabase, [&] { CleanUpPhotos(unwatched); }));
    EXPECT_EQ(page("a.jpg") + page("veq.html") + page("veq.txt"), "oldoldold");
}

}  // namespace
}  // namespace office::veq
