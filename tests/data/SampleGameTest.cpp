// Area: player
// What the rules take for granted about the tables. Each check is a query for the rows that break it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/ResourceLibrary.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "public/cfg/Tables.h"
#include "public/define/Pictures.h"
#include "public/define/ServerKeys.h"

namespace lair {
namespace {

// Opens the sample database read-only and asks it for rows that would break the game's
// assumptions. The fixture first adds temporary views that merge several tables, so that a test
// can treat all items or all gear as one table. Most tests then pass a query to expectNone, some
// count a range of keys with expectKeys, and the last one loads the pictures that the rows name.
class SampleGame : public testing::Test {
protected:
    SampleGame() {
        // Temporary views belong to the connection and not to the file, so they can be created
        // although the database is read-only. Duplicates kept by "union all" do no harm, because
        // the views serve for lookups and lists of keys.
        database_.execute(
            "create temp view gear as select key, nType, attID1, attID2 from zhuangbei_D"
            "  union all select key, nType, attID1, attID2 from zhuangbeiTao_D;"
            "create temp view items as select key from goods_D union all select key from gear"
            "  union all select key from rune_D union all select key from pet_D union all select key from petSkill_D;"
            "create temp view drops as select key1 as key from drop_index_D;"
            // An attribute that is never cleared grows with every recomputation.
            "create temp view clearedAttributes as select key from att_D where isDD = 2");
    }

    // Reads only the first column, so a query should select there the key that helps to find the
    // bad row.
    std::vector<Int> numbers(const std::string& sql) const {
        std::vector<Int> found;
        for (storage::Statement rows = database_.query(sql); rows.step();) found.push_back(rows.integer(0));
        return found;
    }

    // On failure the message shows the offending keys together with the query that found them.
    void expectNone(const std::string& sql) const { EXPECT_THAT(numbers(sql), testing::IsEmpty()) << sql; }

    // Both ends are included: 1 to 3 must count 3 rows. The count query gives one row even when
    // nothing matches, so front() has something to read.
    void expectKeys(std::string_view table, Int first, Int last) const {
        const auto sql = fmt::format("select count(*) from {} where key between {} and {}", table, first, last);
        EXPECT_EQ(numbers(sql).front(), last - first + 1) << sql;
    }

    storage::Database database_{cfg::sampleDatabase(), storage::Database::Mode::ReadOnly};
};

TEST_F(SampleGame, EveryReferenceFindsItsRow) {
    struct References {
        const char* target;
        std::vector<std::string_view> columns;
    };
    // Each column is written as table.column, because the part before the dot also names the table
    // to search. Targets and sources may be views of the fixture, such as items or gear.
    const References all[] = {
        {"items",
         {"drop_index_D.value4", "chongzhi_D.dropID", "VIPLev_D.goodsID", "shop_D.value4", "qiandaoReward_D.value3",
          "baozangName_D.goodsID", "achievementReward_D.dropID", "lilianReward_D.value3"}},
        {"drops", {"goods_D.pack", "chongzhi_D.pack", "new_tip_D.dropID"}},
        {"clearedAttributes",
         {"gear.attID1", "gear.attID2", "rune_D.attID", "zhuangbeiSkill_D.attID", "roleSkill_D.attID", "tianfu_D.attID",
          "lilianLev_D.attID", "petSkill_D.attID1", "petSkill_D.attID2"}},
        {"roleSkill_D",
         {"role_D.skill1", "role_D.skill2", "role_D.skill3", "role_D.skill4", "role_D.skill5", "role_D.skill6"}},
        {"petSkill_D", {"pet_D.skill1"}},
        {"rune_D", {"rune_D.nextKey"}},
        {"zhuangbeiSkill_D", {"zhuangbeiTao_D.taoSkill"}},
        {"enemySkill_D", {"enemy_D.zdSkill"}},
        {"MainBtns_D", {"MainBtns_D.btn1"}},
        {"animaEffct_D", {"pet_D.effctID", "petSkill_D.anima1", "roleSkill_D.anima1", "enemySkill_D.anima"}},
        {"music_D", {"animaEffct_D.musicEff"}},
    };
    for (const auto& [target, columns] : all) {
        for (const std::string_view column : columns) {
            // Zero, negative and null values count as "no reference" and are skipped. For
            // shop_D.value4 the query selects from shop_D the positive values that are no key in
            // items.
            expectNone(fmt::format("select {0} from {1} where {0} > 0 and {0} not in (select key from {2})", column,
                                   column.substr(0, column.find('.')), target));
        }
    }
}

TEST_F(SampleGame, TheRowsThatTheCodeAsksForByKeyAreThere) {
    // Table, first key and last key, both included. Where constants mark the ends, the keys
    // between them must exist too, so a constant that moves changes what is checked here.
    const std::tuple<const char*, Int, Int> ranges[] = {
        {"att_D", 1, 97},
        {"goods_D", g_resCfgId::diamond, g_resCfgId::shuijin},
        {"goods_D", GoodsId::runeHammer, GoodsId::blackIron},
        {"goods_D", GoodsId::evolutionMaterial, GoodsId::alchemyStone},
        {"goods_D", GoodsId::starItem(1), GoodsId::starItem(7)},
        {"goods_D", GoodsId::voucher, GoodsId::voucher},
        {"role_D", kFirstRoleId, kFirstRoleId},
        {"roleJinJieLev_D", 1, tbGameConst::baseMaxJinjie + g_MAXZhuanShenglev * tbGameConst::addJinjie},
        {"roleSkill_D", 95000001, 95000008},
        {"roleSkill_D", 95000101, 95000128},
        {"roleSkill_D", 95001001, 95001005},
        {"tianfu_D", 1, 54},
        {"pet_D", kFirstPetId, kFirstPetId + 148},
        {"petStarLevExp_D", 1, tbGameConst::maxPetStarLev + 1},
        {"lingyu_D", 1, 10},
        {"lingyuLev_D", 1, 48},
        {"zz_game_D", 26, 28},
        {"zz_game_D", 45, 46},
        {"map_D", 1, 3},
        {"animaEffct_D", 1019, 1019},
        {"enemy_D", 1, 26},
        {"enemyName_D", 1, 31},
        {"enemyName_D", 1001, 1073},
        {"talkwj_D", 1, 10},
        {"talkwj_D", 100, 123},
        {"talkwj_D", 500, 506},
        {"lilianLev_D", 1, g_MAXDalitlev},
        {"VIPLev_D", 1, tbGameConst::maxVip},
        {"qiandaoReward_D", 1, 30},
        {"chongzhi_D", 700, 700},
        {"help_D", 4, 4},
    };
    for (const auto& [table, first, last] : ranges) expectKeys(table, first, last);
    // The keys of pet skills run without a gap only within a family, so each family is checked as
    // its own range of seven.
    for (Int family = 1; family <= tbGameConst::petSkillType; ++family) {
        expectKeys("petSkill_D", petSkillId(family, 1), petSkillId(family, 7));
    }
}

TEST_F(SampleGame, AttributesAreWrittenWhereTheyAreRead) {
    // "is not 1" also finds rows where isMath is null, which "!= 1" would pass over.
    expectNone("select key from att_D where key = 21 and isMath is not 1");
    expectNone("select key from att_D where isMath is not 1 and attType in (1, 2, 3)");
    // The division is one of integers: a key such as 21005 belongs to attribute 21, and that row
    // must exist with isMath = 1.
    expectNone("select key from att_D where key > 1000 and key / 1000 not in (select key from att_D where isMath = 1)");
    // Rows that are not cleared may have no base value or addition and may not be among the listed
    // keys. A number other than zero counts as true in these conditions.
    expectNone(
        "select key from att_D where isDD is not 2 and (baseValue or valueAdd2 or key <= 6 or key between 11 and 22"
        "  or key in (33, 43, 47, 48, 69, 70))");
    expectNone("select gear.key from gear join att_D on att_D.key in (attID1, attID2) where value1 is null");
    // "and" binds tighter than "or": the first six rows must point to the attribute of their own
    // number, and no row at all may point beyond 6.
    expectNone("select key from lilianLev_D where key <= 6 and attID != key or attID > 6");
}

// Growth is shown in full and rises in seven steps, so any other span gives a score such as 387.28571428571.
TEST_F(SampleGame, EquipmentScoresHaveFewDigits) {
    for (const char* table : {"zhuangbei_D", "zhuangbeiTao_D"}) {
        for (const int line : {1, 2}) {
            // The span in tenths must divide by seven. A span of 2.1 gives 21 and passes with
            // steps of 0.3, while 2.0 gives 20 and is reported. Rounding comes first because %
            // cuts off fractions, and 20.999 would turn into 20.
            expectNone(fmt::format("select key from {0} where round((addRationMax{1} - addRationMin{1}) * 10) % 7",
                                   table, line));
        }
    }
}

TEST_F(SampleGame, ListsThatScreensWalkHaveNoHoles) {
    // The numbers in sort must run from 1 without gaps or repeats. 1, 2, 4 fails because the
    // maximum is 4 with 3 distinct values; 1, 2, 2 fails because there are 3 rows.
    expectNone(
        "select nType from chongzhi_D group by nType having max(sort) != count(distinct sort) or max(sort) != count()");
    expectNone("select key from chongzhi_D where num > 0 and key >= 100");
    expectNone("select key1 from drop_index_D group by key1 having max(key2) != count()");
    expectNone("select key1 from achievementReward_D group by key1 having count() != 4");
    // Needed besides the check above, which sees only chapters that have at least one reward.
    expectNone("select chapter from achievement_D where chapter not in (select key1 from achievementReward_D)");
    expectNone("select kind from daoyu_D group by kind having count() != 9");
    // A set has num pieces of different types, and its keys start at a fixed place: those of set 3
    // begin at 61100201 and end in the two digits of num.
    expectNone(
        "select nTaozhuangType from zhuangbeiTao_D group by nTaozhuangType having count(distinct nType) != num"
        "  or min(key) != 61100001 + 100 * (nTaozhuangType - 1) or max(key) % 100 != num");
    // Turns a check of a single number into a query for bad rows: it gives one row if the count is
    // wrong and none otherwise.
    expectNone("select 1 where (select count(distinct tjType) from tianfu_D) != 5");
    expectNone("select 1 where (select count(distinct nType) from zhuangbei_D where floor = 1) != 9");
}

TEST_F(SampleGame, SkillsCanBeCastAndDescribed) {
    // A y or z in the description stands for the second or third value, so that value must not be
    // null when the letter occurs. The glob is case-sensitive.
    expectNone(
        "select key from roleSkill_D where dec glob '*y*' and value2 is null or dec glob '*z*' and value3 is null");
    expectNone(
        "select key from petSkill_D where dec glob '*y*' and baseValue2 is null or dec glob '*z*' and baseValue3 is "
        "null");
    expectNone("select key from roleSkill_D where key = 95000117 and attckObjType != 4");
    // Dividing by 100 drops the last two digits, and the remainder keeps the three before them:
    // 12301805 becomes 123018 and then 18.
    expectNone("select key from petSkill_D where key / 100 % 1000 = 18 and attckObjType != 4");
    expectNone("select key from enemySkill_D where attckObjType != 1");
    expectNone("select key from enemyName_D where icon = 3");
}

TEST_F(SampleGame, EveryRowHasItsPicture) {
    const storage::TemporaryDirectory folder;
    // The pictures are looked up in the resources of the build directory, so those have to be
    // built before this test runs.
    const storage::Files files(folder.path(), storage::buildDirectory() / "res");
    render::ResourceLibrary art(files);
    const auto expectPicture = [&](const std::string& address) { EXPECT_TRUE(art.picture(address)) << address; };

    // "union" without "all" removes duplicates, so no picture is checked twice here.
    for (const Int id : numbers("select key from items union select key from roleSkill_D"))
        expectPicture(itemPicture(id));
    for (const Int key : numbers("select key from tianfu_D")) expectPicture(talentPicture(key));
    for (const Int key : numbers("select key from enemyName_D")) expectPicture(raiderPicture(key));
    // The addresses are put together in SQL and are text, which is why numbers() cannot be used
    // for them.
    auto named = database_.query(
        "select 'role/' || icon || '.png' from role_D union select 'ui://z_Pilst/' || icon from lingyu_D"
        " union select 'ui://B_FuBen/' || name from animaEffct_D where startType = 2");
    while (named.step()) expectPicture(named.text(0));
}

}  // namespace
}  // namespace lair
