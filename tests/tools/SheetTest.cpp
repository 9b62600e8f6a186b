// Area: frame
#include <gmock/gmock.h>

#include "tables/Outputs.h"
#include "tables/Sheet.h"

namespace lair::tables {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Row = std::vector<Cell>;

TEST(Sheet, CellsTakeTheirColumnsTypesAndEmptyOnesAreNull) {
    const Sheet sheet =
        Sheet::parse("t", "# About.\nkey,rate:real,name:text?\r\n1,0.5,\"a,\"\"b\"\"\\nc\"\n# Aside.\n2,,7\n3\n");
    EXPECT_EQ(sheet.rows, (std::vector<Row>{{1, 0.5, "a,\"b\"\nc"}, {2, nullptr, "7"}, {3, nullptr, nullptr}}));
}

TEST(Sheet, ALineRepeatsWithItsFormulasAndAlternatives) {
    const Sheet sheet = Sheet::parse("t", "key,a,b:real,c:text\nfor 4..6: {n},{1+2*n^2-n%3},{floor(n/5)*-0.1},{x|y}!");
    EXPECT_EQ(sheet.rows, (std::vector<Row>{{4, 32, 0.0, "x!"}, {5, 49, -0.1, "y!"}, {6, 73, -0.1, "x!"}}));
}

TEST(Sheet, MistakesNameTheirLine) {
    for (const char* text : {"key,a\n1,2,3", "key,a\n1,0.5", "key,a\n,1", "key,a\nfor 1..2: 7", "key,a:text\n1,\"open",
                             "key,a\nfor 1..2: {n},{n+}", "key,a\nfor 1..1: {n},{1/0}", "\nname,a", "\nkey,a:date",
                             "\nkey,a b", "# - b: a note\nkey,a"}) {
        EXPECT_THAT([&] { Sheet::parse("t", text); }, testing::ThrowsMessage<SheetError>(HasSubstr("t.csv:2:")))
            << text;
    }
}

TEST(Sheet, NumberedColumnsGetOneAccessorAndRowsLeaveTheHeaderAlone) {
    const std::string columns = "key,s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,s12,v,v1,v2,max11,max12,limit=9\n";
    const std::string header = rowHeader(Sheet::parse("t", columns), {});
    EXPECT_THAT(header, AllOf(HasSubstr("i == 12 ? s12"), Not(HasSubstr("s1(")), HasSubstr("Int vAt(Int i)"),
                              HasSubstr("Int max1(Int i)"), HasSubstr("Int limit{9}")));
    EXPECT_EQ(rowHeader(Sheet::parse("t", columns + "1,2"), {}), header);
}

}  // namespace
}  // namespace lair::tables
