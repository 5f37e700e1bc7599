#include "kesta/misc/printer_choice.h"
#include "kesta/worksheet/command_checks.h"
#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/plans.h"
#include "kesta/worksheet/start_up.h"
#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using dornel::Company;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

Company lessor(const char* name, const char* type) {
    Company company;
    company[Company::Name] = name;
    company[Company::Type] = type;
    return company;
}

class WorksheetRules : public testing::Test {
protected:
    ScratchOffice office;
    Deal deal;
    Settings settings;
    ToldDamage told;
    Messages messages;
};

TEST_F(WorksheetRules, TheCommandLineNamesADealAndWhetherToOpenTheFormsMenu) {
    const std::pair<const char*, StartRequest> cases[] = {
        {"", {}},
        {"|", {}},
        {"|..\\DEALS\\1.W", {}},
        {"..\\DEALS\\1.W  ", {"..\\DEALS\\1.W", true}},
        {"..\\DEALS\\1.W|anything", {"..\\DEALS\\1.W", false}},
    };
    for (const auto& [commandLine, request] : cases) EXPECT_EQ(parseCommandLine(commandLine), request) << commandLine;
}

TEST_F(WorksheetRules, ARecalledDealBringsBackItsPrinter) {
    settings.PrtType = 7;
    takePrinterOfDeal(settings, deal);
    EXPECT_EQ(settings.PrtType, 7);

    deal.PrtSet = "0031";
    takePrinterOfDeal(settings, deal);
    EXPECT_EQ(settings.PrtType, 3);
    EXPECT_EQ(settings.PrtType2, 1);
}

TEST_F(WorksheetRules, OnlyDescribedDefaultRowsReachTheDealAndLeaseRowsOnlyWithLeasing) {
    deal.Extras[1].Amt = "50";
    settings.DefAdd[1].Amt = "99";
    settings.DefAdd[3] = settings.DefLseAdd[3] = {"FLOOR MATS", "123456789012"};
    UpdateExtras(deal, settings);
    EXPECT_EQ(deal.Extras[1].amount(), 50_money);
    EXPECT_EQ(deal.Extras[3].Amt, "1234567890");
    EXPECT_TRUE(isBlank(deal.LseExtras[3].Desc));
}

TEST_F(WorksheetRules, TheDefaultLessorIsTheFirstMarkedOneElseTheLast) {
    Company marked = lessor("SECOND", "GMCD");
    marked[Company::TitleCity] = "ANYTOWN";
    marked[Company::HolderZipExtension] = "1234";
    marked[Company::MaxMiles] = "1250.5";
    marked[Company::FinanceCode] = "ABCD";
    dornel::writeCompanies(dornel::lessorFile, {lessor("FIRST", "STDd"), marked, lessor("THIRD", "STDD")});
    FindDefaultFinCo(deal, told, messages);
    EXPECT_EQ(deal.LseCo, (FinCoRec{.Name = "SECOND", .TtlCity = "ANYTOWN", .SecZipExt = "1234"}));
    EXPECT_EQ(deal.LseMaxMiles, 1250);
    EXPECT_EQ(deal.LseOrvCd, "ABC");

    dornel::writeCompanies(dornel::lessorFile, {lessor("FIRST", "STDN"), lessor("LAST", "KEYN")});
    FindDefaultFinCo(deal, told, messages);
    EXPECT_EQ(deal.LseCo.Name, "LAST");
    EXPECT_THAT(messages, IsEmpty());

    deleteFile(dornel::lessorFile);
    FindDefaultFinCo(deal, told, messages);
    EXPECT_EQ(deal.LseCo.Name, "LAST");
    EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "FIND DEFAULT FINCO")));
}

TEST_F(WorksheetRules, ALessorLineWithoutItsValuesEndsTheSearchForTheDefaultAndSaysSo) {
    dornel::writeCompanies(dornel::lessorFile, {lessor("FIRST", "STDN"), lessor("MARKED", "STDD")});
    std::string file = readFile(dornel::lessorFile);
    // The marked lessor's line loses its last value.
    file.erase(file.rfind(','), file.rfind('\r') - file.rfind(','));
    replaceFile(dornel::lessorFile, file);
    FindDefaultFinCo(deal, told, messages);
    EXPECT_EQ(deal.LseCo.Name, "FIRST");
    EXPECT_THAT(messages, ElementsAre(AllOf(Field(&Message::title, "FIND DEFAULT FINCO"),
                                            Field(&Message::text, HasSubstr("Line 3 of LFINCO.TXT")),
                                            Field(&Message::text, HasSubstr("the rest were left out")))));

    // Said once; other damage is news.
    FindDefaultFinCo(deal, told, messages);
    EXPECT_EQ(messages.size(), 1);
    const std::string lessorLines = file.substr(file.find('\n') + 1);
    replaceFile(dornel::lessorFile, "3\r\n" + lessorLines.substr(0, lessorLines.find('\n') + 1) + lessorLines);
    FindDefaultFinCo(deal, told, messages);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages.back().text, HasSubstr("Line 4 of LFINCO.TXT"));
}

TEST_F(WorksheetRules, ServiceTermsAreSplitAtTheirFirstSlashAndNoMilesAreLeftOver) {
    const std::array<const char*, 4> cases[] = {
        {"12 MO./12000 Mi.", "12 MO./12000 Mi.", "12 MO.", "12000 Mi."},
        {"LIFETIME", "LIFETIME", "LIFETIME", ""},
        {"/5/6", "/5/6", "", "5/6"},
        {"SRV CNT TERMS  ", "", "", ""},
    };
    for (const auto& [typed, terms, months, miles] : cases) {
        chooseServiceTerms(typed, deal, leaseSide);
        EXPECT_THAT((std::array{deal.LseSrvTerms, deal.SrvMonths, deal.SrvMiles}), ElementsAre(terms, months, miles));
    }
}

TEST_F(WorksheetRules, AnInsurersEntryIsANameAndUpToTwoAddressLines) {
    EXPECT_EQ(splitInsurerEntry("A/1 C/O ST:TOWN: OR"), (Insurer{"A", "1 C/O ST", "TOWN: OR"}));
    EXPECT_EQ(splitInsurerEntry("A/:TOWN"), (Insurer{"A", "", "TOWN"}));
    EXPECT_EQ(splitInsurerEntry("A/1 ST"), (Insurer{"A", "1 ST", ""}));
    EXPECT_EQ(splitInsurerEntry("A"), (Insurer{"A", "", ""}));
}

TEST_F(WorksheetRules, AnInsurerBringsTheUsualPlansOnlyToADealThatHasNone) {
    settings = builtInSettings();
    deal.LFCd = "NN";
    deal.AHCd = "NNN";
    chooseInsurer({"A"}, deal, retailSide, settings);
    EXPECT_EQ(deal.LFCd + deal.AHCd, "GSRFS");

    deal.LFCd = "NN";
    chooseInsurer({"B"}, deal, retailSide, settings);
    EXPECT_EQ(deal.LFCd + deal.AHCd, "NNRFS");

    deal.LevelLife = true;
    chooseInsurer({noInsurer}, deal, retailSide, settings);
    EXPECT_EQ(deal.LFCd + deal.AHCd, "NNNNN");
    EXPECT_FALSE(deal.LevelLife);
}

TEST_F(WorksheetRules, TheSettingsDecideWhichAHPlansAreOffered) {
    EXPECT_THAT(offeredAHPlans(settings), ElementsAre("NO A&H PROTECTION"));
    settings.OptAH30E = settings.OptAH7R = true;
    EXPECT_THAT(offeredAHPlans(settings), ElementsAre("SINGLE A&H 30 ELIM", "SINGLE A&H 7 RETRO", "NO A&H PROTECTION"));
    settings.OptAH7R = false;
    settings.OptAHJoint = true;
    EXPECT_THAT(offeredAHPlans(settings), ElementsAre("SINGLE A&H 30 ELIM", "JOINT A&H 30 ELIM", "NO A&H PROTECTION"));
}

TEST_F(WorksheetRules, AnExportNeedsItsDatabaseFirstAndThenItsFigures) {
    EXPECT_EQ(logExportRefusal(deal), "NO ORV FILE FOUND");
    EXPECT_EQ(loanExportRefusal(deal), "NO PELMARK FILE FOUND");

    for (const char* folder : {"..\\ORV", "..\\PK"}) makeFolder(folder);
    for (const char* file : {"..\\ORV\\ORVLOG.MDB", "..\\PK\\PK_Loan.MDB"}) replaceFile(file, "");
    deal.By.LName = "SAMPLE";
    deal.LsePmt = 300_money;
    EXPECT_EQ(logExportRefusal(deal), "CAN'T EXPORT -- MISSING STOCK # OR BUYER LAST NAME");
    EXPECT_EQ(loanExportRefusal(deal), "CAN'T EXPORT -- MISSING PAYMENT OR BUYER LAST NAME");

    deal.Sale1.StkNbr = "1";
    deal.MoPmt = 300_money;
    EXPECT_EQ(logExportRefusal(deal), std::nullopt);
    EXPECT_EQ(loanExportRefusal(deal), std::nullopt);
}

}  // namespace
}  // namespace office::kesta
