#pragma once

#include <map>

#include "app/views/leftover/services/Service.h"
#include "public/define/Numbered.h"

namespace lair::leftover {

enum class g_AttributeType {
    dps,
    def,
    hp,
    speed,
    chouhenRation,
    CriticalHitRate,
    Kangxing,
    Dodge,
    Hit,
    CritHurt,
    CritDef,
    chuantou,
    tanlan,
    xingyun,
    addMp,
    skillCool,
    attHurt1,
    attHurt2,
    attHurt3,
    trueHurt,
};
using HeroAttributes = std::map<g_AttributeType, double>;
using SkillSlots = Numbered<Int, 4>;

struct HeroRecord {
    Numbered<Int, 8> euqMsg{};     ///< equipment ids by slot
    Numbered<Int, 8> tianfuMsg{};  ///< points by attribute
    Numbered<Int, 6> fuwen{};      ///< rune ids by slot
    Int bJihuo = 0;                ///< above 0 once activated
    Int bzTli = 100;               ///< stamina for dispatches
};

/// A hero's colour grade, and its fragments towards the next.
struct HeroGrade {
    Int grade = 1;
    Int held = 0;
    Int needed = 0;
};

/// The player's heroes, by role id.
struct HeroStore : Service {
    /// A hero without a record is an empty one.
    virtual HeroRecord getHeroMsg(Int /*hero*/) const { return {}; }
    virtual Int getPlayerLev() const { return 1; }
    virtual Int getHeroLev(Int /*hero*/) const { return 1; }
    /// What is still missing for the activation: 0 once the hero is activated.
    virtual Number getHeroJihuo(Int /*hero*/) const { return {}; }
    virtual SkillSlots getHeroUseSkill(Int /*hero*/) const { return {}; }
    virtual HeroAttributes mathHeroAtt(Int /*hero*/) const { return {}; }
    virtual HeroAttributes mathAtt(Int /*hero*/, Int /*grade*/) const { return {}; }
    virtual HeroGrade mathHeroYanSe(Int /*hero*/) const { return {}; }

    /// The slot that holds the skill.
    Number isHeroUseSkill(Int hero, Int skill) const {
        const SkillSlots skills = getHeroUseSkill(hero);
        for (Int slot = 1; slot <= skills.size(); ++slot) {
            if (skills[slot] == skill) return slot;
        }
        return {};
    }
    Number getHeroUseSkillFreeIndex(Int hero) const { return isHeroUseSkill(hero, 0); }
};

struct EquipmentRecord {
    Int cfgID = 0;
    Int yanse = 0;
    Int qhLev = 0;  ///< enhancement
    Int curLev = 1;
    Int hecID = 0;  ///< affix
    Int clock = 0;  ///< 1 while locked
    Ids tbAtt{};    ///< the attribute of each line; 0 or less for an empty one
    std::vector<double> tbAttValue{};
    Ids equTTMsg{};  ///< the first is the piece's set
};

/// The heroes' equipment.
struct EquipmentStore : Service {
    virtual const EquipmentRecord* getequMsg(Int /*id*/) const { return nullptr; }
    virtual Ids getTbBagEquMsg() const { return {}; }
    /// How many pieces in the bag fit the slot.
    virtual Int mathIsEuq(Int /*slot*/) const { return 0; }
    /// Into the order in which pieces are shown.
    virtual Ids sortTab(Ids pieces) const { return pieces; }
};

/// The heroes' goods and runes.
struct GoodsStore : Service {
    bool initData = false;  ///< whether it has been fetched

    virtual Int getGoodsMsg(Int /*id*/) const { return 0; }
    /// Counts by rune id.
    virtual std::map<Int, Int> getMingWenMsg() const { return {}; }
    virtual Int mathMaxSkillBagNum() const { return 0; }
};

struct SkillRecord {
    Int id = 0;
    Int cfgID = 0;
    Int yanse = 0;
};

/// The skill items that can be devoured.
struct SkillBagStore : Service {
    bool svMsg = false;  ///< whether it has been fetched

    virtual std::vector<SkillRecord> getskillBagMsg() const { return {}; }
};

enum class CollectionKind { nHeroSkillType };

/// The heroes' collection.
struct CollectionStore : Service {
    /// The level to which an entry is collected; 0 when it is not.
    virtual Int gettuJianMsg(CollectionKind, Int /*id*/) const { return 0; }
};

/// The benefits of the star chain.
struct StarChainStore : Service {
    virtual double getxinglianSkillValueOfType(Int /*type*/) const { return 0; }
};

/// The arithmetic of heroes that the game's own rules lack.
struct HeroRules : Service {
    /// The numbers of a skill's description.
    virtual std::vector<double> getSkillValue(Int /*skill*/, Int /*level*/, Int /*collected*/) const { return {}; }
    /// A talent's percentage.
    virtual double isOpenTianfu(Int /*talent*/) const { return 0; }
};

}  // namespace lair::leftover
