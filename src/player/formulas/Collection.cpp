/*
 * Adds up the grades in a player's collection, by category and by set, and works out the totals
 * they are measured against. The categories are told apart by id alone, so the ordered collection
 * is read one id range at a time. Both set totals count `kTopQuality` for each piece, which is
 * what makes collected and possible grades comparable.
 */
#include "player/formulas/Collection.h"

#include "cfg/zhuangbeiTao_D.h"
#include "public/cfg/Tables.h"

namespace lair::formulas {

namespace {

// Both ends belong to the range.
struct IdRange {
    Int first = 0;
    Int last = 0;
};

/// In the order of `CollectionCategory`.
constexpr std::array<IdRange, 6> kCategories{{
    {90000001, 90000901},
    {95000001, 95002020},
    {86000001, 86001001},
    {87000001, 87019187},
    {60100001, 60901040},
    {61100001, 61193009},
}};

}  // namespace

CollectedGrades collectedGrades(const Player& player) {
    CollectedGrades grades{};
    for (std::size_t category = 0; category < kCategories.size(); ++category) {
        const auto [first, last] = kCategories[category];
        // `upper_bound` stops just past `last`, so an entry whose id is exactly `last` still
        // counts.
        const auto end = player.collection.upper_bound(last);
        for (auto entry = player.collection.lower_bound(first); entry != end; ++entry) {
            grades.entries[category] += entry->second.yanse;
        }
    }
    return grades;
}

double collectionProgress(Int grades, Int possible) {
    // Rounds down to a tenth, so an almost full collection does not show 100: 2 of 3 gives 666.67,
    // then 66.6.
    return possible == 0 ? 0 : std::floor(grades * 1000.0 / possible) / 10;
}

Int possibleSetGrades(const cfg::Tables& tables) {
    std::set<Int> counted;
    Int pieces = 0;
    for (const auto& row : tables.getCfgMsg<cfg::zhuangbeiTao_D>()) {
        // A set has several rows but counts once, by its first obtainable row. The `openType` test
        // must come first, or a row left out would already mark its set as counted.
        if (row.openType != kUnobtainable && counted.insert(row.nTaozhuangType).second) pieces += row.num;
    }
    return kTopQuality * pieces;
}

SetGrades setGrades(const Subject& who, Int pieceId) {
    // The pieces of a set share all but the last two digits of their ids and are numbered from 01:
    // 61100107 leads to 61100101.
    const Int firstPiece = pieceId / 100 * 100 + 1;
    const Int pieces = who.tables.rowOrBlank<cfg::zhuangbeiTao_D>(firstPiece).num;
    SetGrades grades{.possible = kTopQuality * pieces};
    for (Int id = firstPiece; id < firstPiece + pieces; ++id) {
        grades.collected += std::max<Int>(valueIn(who.player.collection, id).yanse, 0);
    }
    return grades;
}

}  // namespace lair::formulas
