// Area: frame
#include "public/cfg/Tables.h"

#include <gmock/gmock.h>

#include "cfg/daoyu_D.h"
#include "cfg/drop_index_D.h"
#include "cfg/pet_D.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::cfg {
namespace {

using storage::Database;
using testing::ElementsAre;
using testing::Field;

// The database lives in memory and is gone when this returns, so the tests read what load() has
// put into the tables.
Tables tablesOf(const std::string& sql) {
    Database database = Database::inMemory();
    database.execute(sql);
    Tables tables;
    tables.load(database);
    return tables;
}

TEST(Tables, RowsAreSortedAndTheLaterOfOneKeyWinsWhole) {
    // The columns stand in another order than the row type's and include an unknown one, so they
    // must be matched by name. Key 12 comes twice. The rows keyed by null, by a text and by 4.5
    // are to be left out, while 6.0 counts as 6.
    const Tables tables = tablesOf(
        "create table daoyu_D (extra, resMaxTime, key, name);"
        "insert into daoyu_D values (0, 5, 12, 'early'), (0, 7, 3, 'three'), (0, null, 12, 'late'), (0, 1, 4, 'four'),"
        "(0, 1, null, 'keyless'), (0, 1, '5', 'keyed by a text'), (0, 1, 4.5, 'keyed by a fraction'), (0, 2, 6.0, "
        "'six')");

    const auto named = [](const char* name) { return Field(&daoyu_D::name, name); };
    EXPECT_THAT(tables.getCfgMsg<daoyu_D>(), ElementsAre(named("three"), named("four"), named("six"), named("late")));
    EXPECT_EQ(tables.getCfgMsg<daoyu_D>(6)->key, 6) << "a whole number stored as a real keys its row";
    EXPECT_EQ(tables.getCfgMsg<daoyu_D>(3)->resMaxTime, 7);
    // The later row wins as a whole: its null does not let the 5 of the earlier row show through.
    EXPECT_EQ(tables.getCfgMsg<daoyu_D>(12)->resMaxTime, 100) << "NULL reads as the declared default";
    EXPECT_EQ(tables.getCfgMsg<daoyu_D>(12)->ration, 0) << "so does a column that the database lacks";
    // The keys lie below, between and above the stored ones. 5 occurs in the database, but as a
    // text. The extreme values check that the search does not overflow.
    for (const Int key : {INT64_MIN, Int{2}, Int{5}, Int{13}, INT64_MAX}) EXPECT_FALSE(tables.getCfgMsg<daoyu_D>(key));
    EXPECT_FALSE(tables.getCfgMsg<daoyu_D>(std::nullopt));
    // Where getCfgMsg gives nothing, rowOrBlank gives a row of defaults.
    EXPECT_EQ(tables.rowOrBlank<daoyu_D>(5).name, "");
}

TEST(Tables, ATwoLevelTableGivesGroupsAndRows) {
    // The rows of group 8 arrive in reverse and around group 9, so loading has to sort by both
    // keys. The row without a second key is dropped.
    const Tables tables = tablesOf(
        "create table drop_index_D (key1, key2, value7, name);"
        "insert into drop_index_D values (8, 2, 82, ''), (9, 1, 91, null), (8, 1, 81, null), (8, null, 0, null)");

    const auto amount = [](Int value) { return Field(&drop_index_D::value7, value); };
    EXPECT_THAT(tables.getCfgMsg<drop_index_D>(8), ElementsAre(amount(81), amount(82)));
    // 7 lies before the first group and 10 after the last, so both ends of the search are tried.
    EXPECT_TRUE(tables.getCfgMsg<drop_index_D>(7).empty());
    EXPECT_TRUE(tables.getCfgMsg<drop_index_D>(10).empty());
    EXPECT_EQ(tables.getCfgMsg<drop_index_D>(8, 2)->name, "");
    EXPECT_EQ(tables.getCfgMsg<drop_index_D>(8, 2)->key2, 2);
    // An empty text and null stay distinct: the name of row 8, 2 is "", and this one has none.
    EXPECT_EQ(tables.getCfgMsg<drop_index_D>(9, 1)->name, std::nullopt);
    EXPECT_FALSE(tables.getCfgMsg<drop_index_D>(9, 2));
}

TEST(Tables, MissingKeylessAndOddlyNamedTablesDoNoHarm) {
    // The first table's name contains a quote mark, written doubled here, so the loader meets a
    // name that it cannot simply put between quotes. daoyu_D lacks its key column, and the other
    // two tables asked for do not exist.
    const Tables tables = tablesOf(
        "create table \"x\"\"; drop table daoyu_D; --\" (key);"
        "create table daoyu_D (name); insert into daoyu_D values ('keyless')");

    EXPECT_TRUE(tables.getCfgMsg<daoyu_D>().empty());
    EXPECT_FALSE(tables.getCfgMsg<pet_D>(86000001));
    EXPECT_TRUE(tables.getCfgMsg<drop_index_D>(1).empty());
}

TEST(Tables, ADatabaseThatWasCutShortChangesNothing) {
    const storage::TemporaryDirectory folder;
    const std::string whole = *storage::readFile(sampleDatabase());
    // The first half keeps the start of the file, so it still looks like a database but lacks its
    // later pages.
    storage::writeFile(folder / "game.db", whole.substr(0, whole.size() / 2));
    Tables tables = tablesOf("create table daoyu_D (key); insert into daoyu_D values (1)");

    EXPECT_THROW(tables.load(Database(folder / "game.db", Database::Mode::ReadOnly)), storage::DatabaseError);
    // The row loaded before is still there: a load that throws must leave the earlier content in
    // place, not a mixture.
    EXPECT_EQ(tables.getCfgMsg<daoyu_D>().size(), 1U);
}

}  // namespace
}  // namespace lair::cfg
