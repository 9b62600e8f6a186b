#pragma once

#include <optional>

#include "platform/core/Int.h"

namespace lair {

/// What a configuration id stands for, which also tells the table that holds its row.
enum class g_cfgType {
    res = 1,
    goods = 2,
    hero = 3,
    touxiang = 5,  ///< avatar skin
    equT = 6,      ///< piece of an equipment set
    enemy = 7,
    mingwen = 8,  ///< rune
    equ = 9,
    petSkill = 10,
    pet = 11,
};

constexpr std::optional<g_cfgType> g_getTypeByCfgID(Int id) {
    if (id >= 1001 && id <= 4106) return g_cfgType::touxiang;
    switch (id / 1'000'000) {
        case 11: return g_cfgType::res;
        case 12:
        case 13:
        case 14:
        case 15: return g_cfgType::goods;
        case 60: return g_cfgType::equ;
        case 61: return g_cfgType::equT;
        case 81: return g_cfgType::mingwen;
        case 86: return g_cfgType::pet;
        case 87: return g_cfgType::petSkill;
        case 90: return g_cfgType::hero;
        case 180: return g_cfgType::enemy;
        default: return std::nullopt;
    }
}

/// The resources: rows of `goods_D`, and the keys of the amounts that the player holds.
namespace g_resCfgId {
inline constexpr Int diamond = 11000001;
inline constexpr Int coin = 11000002;
inline constexpr Int energy = 11000003;
inline constexpr Int nExp = 11000004;
inline constexpr Int jifen = 11000005;    ///< VIP points
inline constexpr Int xueshi = 11000006;   ///< knowledge
inline constexpr Int shuijin = 11000007;  ///< crystal
inline constexpr Int va1 = 101;
inline constexpr Int va2 = 102;
inline constexpr Int vaLev = 103;
inline constexpr Int vazs = 104;
inline constexpr Int vaJh = 105;
}  // namespace g_resCfgId

/// The rows of `goods_D` that the rules ask for by id.
namespace GoodsId {
inline constexpr Int runeHammer = 12003001;
inline constexpr Int adSkipTicket = 12003002;
inline constexpr Int refinedIron = 12003003;  ///< enhances equipment
inline constexpr Int blackIron = 12003004;    ///< levels equipment up
inline constexpr Int evolutionMaterial = 12003006;
inline constexpr Int rebirthMaterial = 12003007;
inline constexpr Int recastHerb = 12003008;
inline constexpr Int beastFruit = 12003009;    ///< levels pets up
inline constexpr Int alchemyStone = 12003010;  ///< refines a pet's skills
inline constexpr Int voucher = 12003117;
inline constexpr Int heroRefinedIron = 12004002;
inline constexpr Int heroRuneHammer = 13000001;

/// What adds one more socket to a piece that has so many.
constexpr Int socketKit(Int sockets) {
    return 12003030 + sockets;
}
/// The fragment of a quality from 1 to 7 that feeds a pet's stars.
constexpr Int starItem(Int quality) {
    return 12003020 + quality;
}
inline constexpr Int redFragment = starItem(7);
}  // namespace GoodsId

/// The role of a player who has never changed it.
inline constexpr Int kFirstRoleId = 90000001;
inline constexpr Int kFirstPetId = 86000001;

/// Pet skills come in families, numbered from 1, of seven grades each.
constexpr Int petSkillId(Int family, Int grade) {
    return 87000000 + 100 * family + grade;
}
inline constexpr Int kFirstPetSkillId = petSkillId(1, 1);

}  // namespace lair
