/*
 * Fills an in-memory database with a handful of rows, loads them into the lookup tables and offers
 * helpers that give a player talents and equipment. A test calls loadInto() first, then changes
 * the player through learn() and wear() or directly, and recomputes before it reads derived
 * attributes. The constants name keys of the inserted rows, so a key has to be changed in both
 * places. Expected numbers in the tests are worked out from these rows, and changing a value here
 * changes them too.
 */
#pragma once

#include "platform/storage/Database.h"
#include "player/Player.h"
#include "public/cfg/Tables.h"
#include "public/define/RoleAttMsg.h"

/// A few rows with round numbers, so that every expectation can be worked out by hand and no retuning of the sample
/// game breaks a test of the rules.
namespace lair::test::small {

inline constexpr Int kSword = 60100001;
inline constexpr Int kSetPiece = 61100001;
inline constexpr Int kRune = 81000001;
// Its row carries isCwu 11, which is how a bonus to attribute 50 ends up as attack for pets.
inline constexpr Int kAuraAttribute = 50;  ///< gives every pet attack
// The talent's row names attribute 50 in attID, which links it to the aura above.
inline constexpr Int kAuraTalent = 60;
inline constexpr Int kPassiveSkill = 95000001;
inline constexpr Int kRaceSkill = 95001001;

inline void loadInto(cfg::Tables& tables) {
    // The database lives only for this call and leaves nothing on disk, so tests cannot influence
    // each other through it.
    auto database = storage::Database::inMemory();
    // An insert without a column list has to supply every column in the order of the create
    // statement. One with a list takes the declared defaults for the rest, so talent 4 gets nTime
    // 10 and maxLev 2, and columns without a default stay null. The recursive query counts from 1
    // to 50 and gives each spirit level a getExp of 100 and an addValue of ten times its key.
    database.execute(R"(
        create table att_D(key, isMath default 1, attType default 1, isDD default 2, isDanwen default 0, isCwu, attID,
                           nType, value1, zbbaseValue, valueAdd2, maxValue);
        insert into att_D(key) values (1), (2), (3), (4), (5), (6), (12), (13), (14), (15), (16), (17), (18), (20),
                                      (21), (22), (33), (43), (47), (48), (69), (70);
        insert into att_D(key, value1, zbbaseValue, valueAdd2, isDanwen, attID) values (11, 2, 10, 1, 1, 11);
        insert into att_D(key, nType, zbbaseValue, valueAdd2, maxValue) values (19, 1, 10, 1, 5);
        insert into att_D(key, isMath, attType, isCwu) values (50, 0, 0, 11), (11003, 0, 0, 0);

        create table role_D(key, name, icon, nSort, nSortMax, mainAtt1, mainAtt2, mainAtt3, mainAtt4, mainAtt5,
                            mainAtt6, attckNum, speed, skill1, openType);
        insert into role_D values (90000001, '魔王', 'king', 30, 40, 10, 20, 30, 40, 50, 60, 2, 5, 95000001, 0);
        create table roleJinJieLev_D(key, name, nType);
        insert into roleJinJieLev_D values (1, '觉醒', 9);
        create table roleSkill_D(key, attID, costMp, costMpAdd, xsReration, value1, addValue1, addLev1, max11, value2,
                                 addValue2, max12, dec);
        insert into roleSkill_D values (95000001, 15, 4, 2, 1.5, 100, 10, 5, 0, 1, 1, 8, 'x/y'),
                                       (95001001, 0, 0, 0, 1, 7, 0, 0, 0, 0, 0, 0, 'x/n');
        create table tianfu_D(key, value1, add1, nTime default 10, maxLev default 2, attID default 0);
        insert into tianfu_D(key, value1, add1) values (4, 3, 2), (18, 10, 0), (24, 99, 0), (28, 1, 0), (29, 50, 0),
                                                       (33, 1, 0), (49, 5, 0);
        insert into tianfu_D(key, value1, add1, attID) values (60, 5, 5, 50);

        create table zhuangbei_D(key, name, attID1, addRationMin1, addRationMax1, addRationMin2, addRationMax2);
        insert into zhuangbei_D values (60100001, '剑', 11, 1, 8, 2, 16);
        create table zhuangbeiTao_D(key, nTaozhuangType, num, taoSkill, openType);
        insert into zhuangbeiTao_D values (61100001, 1, 2, 1, 0), (61100002, 1, 2, 1, 0), (61100101, 2, 9, 1, -1);
        create table zhuangbeiSkill_D(key, attID, open_num1, open_num2, open_num3, value1, value2, value3);
        insert into zhuangbeiSkill_D values (1, 50, 2, 4, 6, 1, 10, 100);
        create table rune_D(key, lev, attID, value, dec);
        insert into rune_D values (81000001, 3, 13, 100, '魔攻');

        create table pet_D(key, zhongzhu, nSortmax, baseValue1, baseValue3, TextAttCe1, addAttCe1);
        insert into pet_D values (86000001, 1, 100, 10, 100, 5, 1);
        create table petSkill_D(key, attID1, attID2, baseValue1, addVa1, baseValue2, addVa2);
        insert into petSkill_D values (87000101, 11, 11003, 8, 2, 40, 10), (87000103, 11, 15, 20, 5, 0, 9);
        create table lingyu_D(key, baseValue, addValue, addValue2);
        insert into lingyu_D values (4, 10, 4, 1);
        create table lingyuLev_D(key, getExp, addValue, baseValue);
        with recursive n(key) as (select 1 union all select key + 1 from n where key < 50)
            insert into lingyuLev_D select key, 100, 10 * key, 3 from n;

        create table VIPLev_D(key, getMathExp, nTypeID, value1);
        insert into VIPLev_D values (1, 100, 0, 0), (2, 200, 3, 7), (3, 300, 26, 100), (4, 400, 13, 2);
        create table lilianLev_D(key, getSumExp, attID, value);
        insert into lilianLev_D values (1, 10, 1, 5), (2, 30, 2, 5), (3, 60, 4, 5);
        create table daoyu_D(key, ration);
        insert into daoyu_D values (1, 20);
        create table zz_game_D(key, value);
        insert into zz_game_D values (26, '0.5'), (27, '1.25'), (28, '50'), (45, '12003021_12003022'), (46, '1_0.3');
        create table goods_D(key, name);
        insert into goods_D values (11000002, '金币'), (12003003, '精铁');
    )");
    // Loading comes last, once all the rows are in place.
    tables.load(database);
}

inline void learn(Player& player, Int talent, Int level = 1) {
    // The next free position is one more than the number of talents, which holds as long as
    // positions run from 1 without gaps. Learning the same talent again therefore adds an entry
    // and does not raise the level of the first.
    const Int position = std::ssize(player.talents) + 1;
    player.talents[position] = {.id = position, .cfgID = talent, .lev = level};
}

// A worn piece is recorded twice, in the slot list by id and in the equipment under that id, and
// the two have to agree. The id follows from the slot, 106 for slot 6, so wearing something else
// there replaces the earlier piece. The result refers to the stored piece, not to the argument.
inline equInfo& wear(Player& player, Int slot, equInfo piece) {
    piece.id = 100 + slot;
    piece.inRole = 1;
    player.tbZbID.set(slot, piece.id);
    return player.equipment[piece.id] = piece;
}

}  // namespace lair::test::small
