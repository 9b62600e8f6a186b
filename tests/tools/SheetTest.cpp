// Area: frame
#include <gmock/gmock.h>

#include "platform/storage/Database.h"
#include "tables/Outputs.h"
#include "tables/Sheet.h"

namespace lair::tables {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Row = std::vector<Cell>;

// A doubled quote inside a quoted cell stands for one quote, and a backslash followed by n becomes
// a line break. The 7 stays text because its column says so, and the short last row is filled up
// with nulls.
TEST(Sheet, CellsTakeTheirColumnsTypesAndEmptyOnesAreNull) {
    const Sheet sheet =
        Sheet::parse("t", "# About.\nkey,rate:real,name:text?\r\n1,0.5,\"a,\"\"b\"\"\\nc\"\n# Aside.\n2,,7\n3\n");
    EXPECT_EQ(sheet.rows, (std::vector<Row>{{1, 0.5, "a,\"b\"\nc"}, {2, nullptr, "7"}, {3, nullptr, nullptr}}));
}

// For n = 4, 5 and 6 the second column gives 1+32-1 = 32, 1+50-2 = 49 and 1+72-0 = 73, so the
// power binds before the product and the remainder before the subtraction. The alternatives take
// turns from the first row on: x, y, x.
TEST(Sheet, ALineRepeatsWithItsFormulasAndAlternatives) {
    const Sheet sheet = Sheet::parse("t", "key,a,b:real,c:text\nfor 4..6: {n},{1+2*n^2-n%3},{floor(n/5)*-0.1},{x|y}!");
    EXPECT_EQ(sheet.rows, (std::vector<Row>{{4, 32, 0.0, "x!"}, {5, 49, -0.1, "y!"}, {6, 73, -0.1, "x!"}}));
}

// Each text has its mistake on the second line, which is why those with a faulty header begin with
// an empty line or a note.
TEST(Sheet, MistakesNameTheirLine) {
    for (const char* text : {"key,a\n1,2,3", "key,a\n1,0.5", "key,a\n,1", "key,a\nfor 1..2: 7", "key,a:text\n1,\"open",
                             "key,a\nfor 1..2: {n},{n+}", "key,a\nfor 1..1: {n},{1/0}", "\nname,a", "\nkey,a:date",
                             "\nkey,a b", "# - b: a note\nkey,a"}) {
        EXPECT_THAT([&] { Sheet::parse("t", text); }, testing::ThrowsMessage<SheetError>(HasSubstr("t.csv:2:")))
            << text;
    }
}

// The accessor takes the last digits as its index: max11 and max12 become `max1` of 1 and 2. Since
// a plain v exists beside v1 and v2, theirs is called `vAt`.
TEST(Sheet, NumberedColumnsGetOneAccessorAndRowsLeaveTheHeaderAlone) {
    const std::string columns = "key,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,s12,v,v1,v2,max11,max12,limit=9\n";
    const std::string header = rowHeader(Sheet::parse("t", columns), {});
    EXPECT_THAT(header, AllOf(HasSubstr("i == 12 ? s12"), Not(HasSubstr("s1(")), HasSubstr("Int vAt(Int i)"),
                              HasSubstr("Int max1(Int i)"), HasSubstr("Int limit{9}")));
    // An added data row must leave the generated header exactly the same.
    EXPECT_EQ(rowHeader(Sheet::parse("t", columns + "1,2"), {}), header);
}

TEST(Sheet, StoredCellsKeepTheirColumnsTypesInTheOrderOfTheirKeys) {
    storage::Database database = storage::Database::inMemory();
    store(Sheet::parse("t", "key,rate:real,name:text,count?\n2,3,7,\n1,0.5,x,4\n"), database);
    storage::Statement rows =
        database.query("select typeof(key), typeof(rate), typeof(name), typeof(count), rate from t");
    std::vector<std::string> kinds;
    while (rows.step()) {
        for (int column = 0; column < 4; ++column) kinds.push_back(rows.text(column));
        // Key 2 is written first but key 1 has to come back first, so four kinds collected means
        // the row with rate 0.5.
        EXPECT_EQ(rows.real(4), kinds.size() == 4 ? 0.5 : 3.0);
    }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"integer", "real", "text", "integer", "integer", "real", "text", "null"}));
}

}  // namespace
}  // namespace lair::tables
