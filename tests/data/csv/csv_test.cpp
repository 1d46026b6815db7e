/*
 * Tests the CSV reader from the bottom up: cutting a line into cells, binding columns to the
 * members of a described struct, converting cells by member type, and refusing broken tables with
 * a CSVError. Sample is the record for all mapping tests, and ReadCell wraps a single cell in a
 * small table for it. The last two tests repeat the reading under a foreign locale and with
 * randomly damaged bytes. A table is a header line, a type line and then the records.
 */
#include <clocale>
#include <locale>
#include <random>

#include <gmock/gmock.h>

#include "data/csv/csv_utility.h"

namespace KVRT {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Wild)

struct Sample {
    int Index = 0;
    // The column Use fills _use and Rate fills rate: a leading underscore or a small first letter
    // in the member does not keep them apart.
    bool _use = false;
    std::uint8_t Small = 0;
    float rate = 0;
    std::vector<std::string> Names;
    std::vector<int> Numbers;
    Mood Feeling = Mood::Calm;
    Color Tint = Color::Clear();
    int Flags = 0;
    int Price = 0;

    // Columns listed here refuse numbers below zero, also inside a list: Price -1000 and the -1 in
    // "2,-1" are errors, while Index may be -3.
    static constexpr std::string_view Amounts[] = {"Price", "Numbers"};
    // Feeling is read from the column Mood, Flags turns the names in its type row into bits, and
    // Numbers drops the square brackets around its list.
    static constexpr CSVColumnAttribute Columns[] = {
        {"Feeling", "Mood"}, {._member = "Flags", ._bitEnum = true}, {._member = "Numbers", ._excludeBracket = "[]"}};
};
BOOST_DESCRIBE_STRUCT(Sample, (), (Index, _use, Small, rate, Names, Numbers, Feeling, Tint, Flags, Price))

Sample ReadCell(std::string_view column, std::string_view cell) {
    // Single quotes keep commas inside one cell, so ReadCell("Flags", "C,A") sends the record line
    // 'C,A',x. The column x matches no member and is ignored. A cell with a single quote of its
    // own would end the quoting early.
    return CSVUtility::DeserializeList<Sample>(fmt::format("{},x\n'Enum(A,B,C)',x\n'{}',x", column, cell)).at(0);
}

TEST(CSVLoader, CutsCellsByTheGrammar) {
    // A comma at the end of a line adds no further cell, so "," is one empty cell. A quote counts
    // only at the start of a cell, spaces are kept, and a doubled quote stays doubled.
    const std::pair<std::string_view, CSVCells> cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",", {""}},
        {" a , b", {" a ", " b"}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"(ab"c,d)", {R"(ab"c)", "d"}},
        {"'it''s'", {"it''s"}},
        {R"('a",b',"")", {R"(a",b)", ""}},
        {R"(",",x)", {",", "x"}},
    };
    for (const auto& [line, expected] : cases) {
        CSVCells cells;
        CSVLoaderBase loader;
        loader.callback = [&](const CSVCells& read, int) { return (cells = read, true); };
        loader.Load(line);
        EXPECT_EQ(cells, expected) << line;
    }
    EXPECT_THROW(CSVLoaderBase().CollectLineData("a,\"open"), CSVError);
}

TEST(CSVMapper, BindsColumnsByExactNameWhateverTheLineEnds) {
    // Blank lines are skipped, and \r\n, \r and \n each end a line. "small" does not match the
    // member Small, which stays 0; the cell "extra" has no column and is dropped; the short last
    // record leaves Index at its default.
    const auto rows =
        CSVUtility::DeserializeList<Sample>("Rate,Note,small,Index\r\n\r\na,b,c,d\r1.5,x,9,7,extra\n\n2.5");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].rate, rows[0].Index, rows[0].Small), std::tuple(1.5f, 7, 0));
    EXPECT_EQ(std::tie(rows[1].rate, rows[1].Index), std::tuple(2.5f, 0));
}

TEST(CSVMapper, ReadsCellsByTheirMembersType) {
    for (const auto& [cell, value] :
         std::map<std::string, int>{{" 12 ", 12}, {"+3", 3}, {"-3", -3}, {"", 0}, {"  ", 0}}) {
        EXPECT_EQ(ReadCell("Index", cell).Index, value) << cell;
    }
    // Sign, missing leading zero and exponent together: -0.5 * 10 = -5.
    EXPECT_EQ(ReadCell("Rate", "-.5e1").rate, -5);
    for (const auto& [cell, value] :
         std::map<std::string, bool>{{"True", true}, {"TRUE", true}, {"false", false}, {"", false}}) {
        EXPECT_EQ(ReadCell("Use", cell)._use, value) << cell;
    }
    EXPECT_EQ(ReadCell("Price", "0").Price, 0);
    EXPECT_THAT(ReadCell("Names", "a,,b").Names, ElementsAre("a", "", "b"));
    EXPECT_THAT(ReadCell("Numbers", "[1, 2]").Numbers, ElementsAre(1, 2));
    EXPECT_EQ(ReadCell("Mood", "Wild").Feeling, Mood::Wild);
    EXPECT_EQ(ReadCell("Mood", "1").Feeling, Mood::Wild);
    // A, B and C in the type row stand for the bits 1, 2 and 4, so "C,A" is 4 + 1 = 5 in whatever
    // order the names come.
    EXPECT_EQ(ReadCell("Flags", "C,A").Flags, 5);
    EXPECT_EQ(ReadCell("Tint", "#F00").Tint, (Color{1, 0, 0, 1}));
    // With eight digits the last pair is the alpha, here 0. Five digits fit no colour form and
    // give the clear colour, not an error.
    EXPECT_EQ(ReadCell("Tint", "#00ff0000").Tint, (Color{0, 1, 0, 0}));
    EXPECT_EQ(ReadCell("Tint", "#12345").Tint, Color::Clear());
}

TEST(CSVMapper, StopsAtABrokenTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"Index,Use\nint", "Column 수가 일치하지 않음!"},
        {"Numbers,Index\na,b\n,1", "Cannot parse"},
        {"Mood\na\nwild", "Cannot parse"},
        {"Flags\n'Enum(A,A)'", "bitEnum 중복 키"},
        {"Flags\nEnum(A)\nB", "key : B"},
        {"Index\nint\n4\n4", "Duplicate key 4"},
        // Text in a number column, named by its line and column.
        {"Index\nint\n1\nabc", "line 4, column Index: Cannot parse \"abc\""},
        {"Index\nint\n+-3", "Cannot parse"},
        {"Index\nint\n12.5", "Cannot parse"},
        {"Index\nint\n2147483648", "Cannot parse"},
        {"Index,Small\nint,int\n1,256", "column Small"},
        {"Index,Rate\nint,float\n1,nan", "column Rate"},
        // A flag that is neither true nor false, and a price or count below zero.
        {"Index,Use\nint,bool\n1,maybe", "line 3, column Use: Cannot read \"maybe\" as true or false"},
        {"Index,Use\nint,bool\n1,1", "column Use"},
        {"Index,Price\nint,int\n1,-1000", "line 3, column Price: \"-1000\" is below zero"},
        {"Index,Numbers\nint,x\n1,'2,-1'", "column Numbers: \"-1\" is below zero"},
    };
    for (const auto& [text, reason] : cases) {
        const auto load = [text = text] { CSVUtility::DeserializeDictionary<int, Sample>(text); };
        EXPECT_THAT(load, ThrowsMessage<CSVError>(HasSubstr(reason))) << text;
    }
    EXPECT_THROW(CSVUtility::LoadList<Sample>("CSVData/Nothing"), CSVError);
}

TEST(CSVMapper, ReadsNumbersAlikeInEveryLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character's value is the group size, so \3 groups digits in threes.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet and deletes it with its last reference, so there is
    // no delete here. Under these rules a reader that follows the locale would take "1.250" for
    // 1250 and "1,5" for one and a half.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The C library's own number reading, too, takes a decimal comma here.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test needs the German locale";

    EXPECT_EQ(ReadCell("Rate", "1.250").rate, 1.25f);
    EXPECT_THROW(ReadCell("Rate", "1,5"), CSVError);
    EXPECT_THROW(ReadCell("Index", "1.000"), CSVError);
}

TEST(CSVMapper, GivesRecordsOrAnErrorForAnyBytes) {
    const std::string sound =
        "Index,Use,Small,Rate,Names,Numbers,Mood,Tint,Flags\na,a,a,a,a,a,a,a,'Enum(A,B)'\n"
        "1,TRUE,2,1e5,\"a,b\",'[1,2]',Wild,#ff8800,'A,B'\n2,,,,,0,0,#123,A\n";
    const std::string_view awkward = ",\"'\r\n#-+.e9[";
    // A fixed seed gives the same sequence of tables on every run, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    int read = 0, refused = 0;
    for (int round = 0; round < 20000; ++round) {
        // An exact allocation, so that the sanitizer notices a read past the end.
        std::vector<char> bytes(sound.begin(), sound.begin() + 1 + random() % sound.size());
        // One round in ten gets up to 200 edits, the others up to 4: light damage leaves many
        // tables readable, heavy damage reaches odder states. Half of the edits on average write a
        // character that means something to the grammar, the rest an arbitrary byte.
        for (size_t edits = 1 + random() % (round % 10 == 0 ? 200 : 4); edits > 0; --edits) {
            bytes[random() % bytes.size()] = random() % 2 ? char(random()) : awkward[random() % awkward.size()];
        }
        // CSVError is the only exception allowed out of the reader; another one leaves the loop
        // and fails the test.
        try {
            read += !CSVUtility::DeserializeList<Sample>({bytes.data(), bytes.size()}).empty();
        } catch (const CSVError&) {
            ++refused;
        }
    }
    // Both outcomes must be frequent, or the rounds would exercise only one path. A table that
    // reads without error but has no records counts as neither.
    EXPECT_GT(read, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
} // namespace KVRT
