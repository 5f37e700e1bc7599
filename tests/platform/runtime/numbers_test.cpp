#include "platform/runtime/numbers.h"

#include "platform/runtime/currency.h"
#include "platform/runtime/picture.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

TEST(Currency, RoundsOnlyWhereAsked) {
    EXPECT_EQ(0.1_money + 0.2_money, 0.3_money);
    EXPECT_EQ(250.52_money * 84, 21043.68_money);
    EXPECT_EQ(0.0005_money / 2, 0.0002_money);
    EXPECT_EQ(0.0007_money / 2, 0.0004_money);
    EXPECT_EQ(-100_money / 3, -33.3333_money);
    EXPECT_EQ(200_money / -3, -66.6667_money);
    EXPECT_EQ(Currency::fromDouble(0.03125), 0.0312_money);
    EXPECT_EQ(Currency::fromText(" 19.99 USD"), 19.99_money);
    EXPECT_EQ((1.0099_money).cutToCents(), 1_money);
    EXPECT_EQ((-1.0001_money).cutToCents(), -1.01_money);
    EXPECT_EQ((1.005_money).roundedToCents(), 1.01_money);
    EXPECT_EQ((-1.005_money).roundedToCents(), -1_money);
}

template <typename Count>
constexpr bool everyOperatorTakes = requires(Currency amount, Count count) {
    amount* count;
    count* amount;
    amount / count;
    Currency::fromWhole(count);
};
template <typename Count>
constexpr bool anyOperatorTakes = requires(Currency amount, Count count) {
    amount* count;
}
|| requires(Currency amount, Count count) {
    count* amount;
}
|| requires(Currency amount, Count count) {
    amount / count;
}
|| requires(Count count) {
    Currency::fromWhole(count);
};

// A bool is no count, and an unsigned one would wrap past the range of the units.
static_assert(everyOperatorTakes<int> && everyOperatorTakes<long long> && everyOperatorTakes<Integer>);
static_assert(!anyOperatorTakes<bool> && !anyOperatorTakes<unsigned> && !anyOperatorTakes<std::uint64_t> &&
              !anyOperatorTakes<std::size_t>);

TEST(Numbers, RaiseInsteadOfWrappingOrGoingInfinite) {
    const Currency huge = 900'000'000'000'000_money;
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { huge + huge; }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { -huge - huge; }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { 2 * huge; }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [] { Currency::fromDouble(1e15); }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [] { toInteger(32767.5); }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [] { toSingle(1e39); }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [] { power(10, 400); }));
    EXPECT_TRUE(raises(ErrorCode::Overflow, [] { Val("1e999"); }));
    EXPECT_TRUE(raises(ErrorCode::DivisionByZero, [&] { huge / 0; }));
    EXPECT_TRUE(raises(ErrorCode::DivisionByZero, [] { divide(0, 0); }));
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [] { power(-2, 0.5); }));
    EXPECT_TRUE(raises(ErrorCode::TypeMismatch, [] { toNumber("12 MO."); }));
    EXPECT_TRUE(raises(ErrorCode::Subscript, [] { std::vector<int>().at(0); }));
}

TEST(Numbers, WholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(toInteger(2.5), 2);
    EXPECT_EQ(toInteger(3.5), 4);
    EXPECT_EQ(toLong(-2.5), -2);
}

TEST(Val, ReadsTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {"-", 0},      {".", 0},   {"inf", 0},   {"12 MO./12000", 12}, {" 1 2.5x", 12.5},
        {"+.5", 0.5}, {"5.", 5},     {"--5", 0}, {"1,500", 1}, {"2.5E-03", 0.0025},  {"1.2.3", 1.2},
        {"3*4", 3},   {"1e-999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Val(text), value) << text;
}

TEST(Format, RoundsTheDecimalValueHalvesAwayFromZero) {
    const struct {
        double value;
        const char* picture;
        const char* text;
    } cases[] = {
        {2.675, "0.00", "2.68"},
        {-2.675, "0.00", "-2.68"},
        {1.005, "######0.00", "1.01"},
        {-0.004, "######0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {0.0004, "0.00", "0.00"},
        {999.995, "##0.00", "1000.00"},
        {-1234567.5, "$###,##0", "-$1,234,568"},
        {123, "###,##0.0", "123.0"},
        {5, "00", "05"},
        {12.5, "0000000.00", "0000012.50"},
        {0, "##", ""},
        {0.0025, "#.#####", ".0025"},
        {0.00245, "0.00000", "0.00245"},
    };
    for (const auto& [value, picture, text] : cases) EXPECT_EQ(Format(value, picture), text);
    EXPECT_EQ(Format(2.675F, "0.00"), "2.68");
    EXPECT_EQ(Format(900'000'000'000'000.005_money, "0.00"), "900000000000000.01");
    EXPECT_EQ(Format(" 1,200.5 ", "0.00"), "1200.50");
    EXPECT_EQ(Format("N/A", "0.00"), "N/A");
}

TEST(PlainText, IsTheShortestFormAtTheTypesPrecision) {
    EXPECT_EQ(plainText(6.9F), "6.9");
    EXPECT_EQ(plainText(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainText(-0.00025), "-0.00025");
    EXPECT_EQ(plainText(1234.50_money), "1234.5");
    EXPECT_EQ(plainText(20000_money), "20000");
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(plainText(1.5e20), "1.5E+20");
    // Whose shortest forms have more digits than a double shows.
    EXPECT_EQ(plainText(123456789012345.6), "123456789012346");
    EXPECT_EQ(plainText(5e-324), "4.94065645841247E-324");
}

}  // namespace
}  // namespace office
