/*
 * Calculates the role's attributes, growth limits, prices and titles. Contributions are stored by
 * `addContribution` under a key that the attribute's row selects, and `attribute` combines those
 * keys into one figure when asked. Aptitude reads such an attribute in turn and drives the growth
 * of the main attributes, so its result depends on what has been contributed so far.
 */
#include "player/formulas/Role.h"

#include "cfg/att_D.h"
#include "cfg/roleJinJieLev_D.h"
#include "cfg/role_D.h"
#include "player/formulas/Talents.h"
#include "public/cfg/Tables.h"
#include "public/define/Palette.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"

namespace lair::formulas {

namespace {

constexpr double kAptitudeScale = 20;

const cfg::role_D& roleOf(const Subject& who) {
    return who.tables.rowOrBlank<cfg::role_D>(who.player.roleId());
}

// The three flat parts are summed before the percentage applies: 100 plain, 20 base, 30 add and 10
// percent give 150 × 1.1 = 165.
BigNum composite(const Attributes& values, Int id, bool floored) {
    const BigNum base = addBigInt(valueIn(values, id), valueIn(values, getAttBaseKey(id)));
    const BigNum sum = addBigInt(base, valueIn(values, getAttADDKey(id)));
    return byBigInt(sum, 1 + valueIn(values, getAttPctKey(id)).toDouble() / 100, floored);
}

}  // namespace

Figure attribute(const Subject& who, Int key, bool floored) {
    const Int id = getAttKey(key);
    const auto* row = who.tables.getCfgMsg<cfg::att_D>(id);
    // Without a row, or with another `isMath`, only the plain entry counts; base, add and percent
    // entries are ignored, and the text is not shortened.
    if (!row || row->isMath != 1) {
        const BigNum plain = valueIn(who.player.roleTbMsg, id);
        return {plain, plain.text()};
    }
    const BigNum value = composite(who.player.roleTbMsg, id, floored);
    // The profile's base critical damage goes into the number but not into the displayed text.
    if (id == RoleAttMsg::baojiHurt) return {who.profile.baseCritDamage + value.toDouble(), value.shortText()};
    return {value, value.shortText()};
}

std::optional<Int> contributionKey(const cfg::Tables& tables, Int attribute) {
    const auto* row = tables.getCfgMsg<cfg::att_D>(attribute);
    if (!row) return std::nullopt;
    const Numbered<Int, 3> slots{{getAttBaseKey(attribute), getAttADDKey(attribute), getAttPctKey(attribute)}};
    // `attType` 1, 2 and 3 select the base, add and percent key; any other type gathers under the
    // attribute's own id.
    return slots.contains(row->attType) ? slots[row->attType] : attribute;
}

void addContribution(Attributes& attributes, const cfg::Tables& tables, Int attribute, const BigNum& value) {
    // A contribution to an attribute without a row is dropped silently.
    if (const auto key = contributionKey(tables, attribute)) attributes[*key] = addBigInt(attributes[*key], value);
}

void removeContributions(Attributes& attributes, const cfg::Tables& tables, Int attribute) {
    // Erases the one key that `addContribution` writes for this attribute. Both must go through
    // `contributionKey`, or old contributions would survive the cleaning.
    if (const auto key = contributionKey(tables, attribute)) attributes.erase(*key);
}

double roleAptitude(const Subject& who) {
    const cfg::role_D& role = roleOf(who);
    const double born = who.player.isVariant() ? role.nSortMax : role.nSort;
    // Each evolution adds `addzizhi` on top of the birth value, which differs for a variant.
    return born + who.player.evolution() * tbGameConst::addzizhi + attribute(who, RoleAttMsg::zizhi).number();
}

double mainAttribute(const Subject& who, Int attribute) {
    const double born = roleOf(who).mainAtt(attribute);
    // Level 1 has the birth value alone. Growth is floored once over all levels: born 6, aptitude
    // 25 and level 11 give 6 + floor(6 × 25 × 10 / 20) = 81.
    return born + std::floor(born * roleAptitude(who) * (who.player.level() - 1) / kAptitudeScale);
}

double mainAttributePerLevel(const Subject& who, Int attribute) {
    // Floored for a single level, so multiplying it can fall short of `mainAttribute`: the same
    // role shows 7 a level, yet gains 75 in ten.
    return std::floor(roleOf(who).mainAtt(attribute) * roleAptitude(who) / kAptitudeScale);
}

Int maxEvolution(const Player& player) {
    return tbGameConst::baseMaxJinjie + player.rebirths() * tbGameConst::addJinjie;
}

Int maxLevel(Int evolution) {
    return (evolution + 1) * tbGameConst::addMaxLev;
}

Int levelForRebirth(const Player& player) {
    // The level cap at the highest evolution that the current rebirths allow.
    return maxLevel(maxEvolution(player));
}

BigNum levelUpCoins(const Subject& who, Int levels) {
    const Int level = who.player.level();
    // At level 10 with 1 rebirth this is 10 × (10 + 100 + 100) = 2100. Five levels cost 10500, as
    // the price does not rise within the batch, and a discount of 20 percent leaves 8400.
    const BigNum next = byBigInt(level, level + 100 + 10 * who.player.rebirths() * level);
    const BigNum coins = byBigInt(next, levels, true);
    const double discount = talentSum(who, Talent::levelUpDiscount);
    return discount == 0 ? coins : byBigInt(coins, 1 - discount / 100, true);
}

Int evolutionMaterials(const Player& player) {
    return 100 + 100 * player.evolution();
}

Int rebirthMaterials(const Player& player) {
    return 100 + 100 * player.rebirths();
}

RoleTitle roleTitle(const cfg::Tables& tables, Int roleId, Int evolution) {
    const auto& role = tables.rowOrBlank<cfg::role_D>(roleId);
    RoleTitle title{.name = role.name, .icon = role.icon, .quality = 1};
    if (evolution > 0) {
        const auto& stage = tables.rowOrBlank<cfg::roleJinJieLev_D>(evolution);
        title.name = stage.name + "·" + role.name;
        // The quality indexes the palette below, so it has to be capped before the colour is
        // looked up.
        title.quality = std::min(stage.nType, kTopQuality);
    }
    title.colour = G_tb_TextColor[title.quality];
    return title;
}

RoleTitle getBossName(const cfg::Tables& tables, Int roleId, Int evolution) {
    RoleTitle title = roleTitle(tables, roleId, evolution);
    // Icon, colour and quality stay as `roleTitle` set them. The name is built anew because the
    // stage goes before the bracket, without the dot.
    title.name = "【" + tables.rowOrBlank<cfg::role_D>(roleId).name + "】";
    if (evolution > 0) title.name.insert(0, tables.rowOrBlank<cfg::roleJinJieLev_D>(evolution).name);
    return title;
}

}  // namespace lair::formulas
