#pragma once

#include "platform/core/Int.h"

namespace lair {

/// Attribute ids: the keys of `att_D`, and from 200 the progress that the server keeps.
namespace RoleAttMsg {
inline constexpr Int liliang = 1;  ///< strength
inline constexpr Int minjie = 2;   ///< agility
inline constexpr Int zhihui = 3;   ///< wisdom
inline constexpr Int tizhi = 4;    ///< constitution
inline constexpr Int xinyun = 5;   ///< luck
inline constexpr Int xuemai = 6;   ///< bloodline
inline constexpr Int wlDps = 11;   ///< physical attack
inline constexpr Int wlDef = 12;   ///< physical defence
inline constexpr Int mfDps = 13;   ///< magic attack
inline constexpr Int mfDef = 14;   ///< magic defence
inline constexpr Int hp = 15;
inline constexpr Int mp = 16;
inline constexpr Int speed = 17;
inline constexpr Int jingzun = 18;    ///< accuracy
inline constexpr Int baoji = 19;      ///< crit rate
inline constexpr Int shanbi = 20;     ///< dodge
inline constexpr Int baojiHurt = 21;  ///< crit damage
inline constexpr Int attckNum = 22;   ///< attack count
inline constexpr Int fantan = 30;     ///< reflect
inline constexpr Int chuanjia = 31;   ///< armour piercing
inline constexpr Int fashang = 32;    ///< spell damage
inline constexpr Int tongshuai = 33;  ///< command, which strengthens every pet
inline constexpr Int hyHurt = 34;     ///< fire damage
inline constexpr Int bsHurt = 35;     ///< frost damage
inline constexpr Int ldHurt = 36;     ///< lightning damage
inline constexpr Int jdHurt = 37;     ///< poison damage
inline constexpr Int hyKang = 38;     ///< fire resistance
inline constexpr Int bsKang = 39;     ///< frost resistance
inline constexpr Int ldKang = 40;     ///< lightning resistance
inline constexpr Int jdKang = 41;     ///< poison resistance
inline constexpr Int kangyun = 42;    ///< resistance to harmful effects
inline constexpr Int chouhen = 43;    ///< threat
inline constexpr Int xiHp = 44;       ///< hit points gained per hit
inline constexpr Int xiMp = 45;       ///< mana gained per hit
inline constexpr Int jngl = 46;       ///< skill chance bonus
inline constexpr Int addCoin = 47;    ///< extra coins
inline constexpr Int addExp = 48;     ///< extra materials
inline constexpr Int zizhi = 63;      ///< aptitude bonus
inline constexpr Int addHpOne = 69;   ///< hit point regeneration
inline constexpr Int addMpOne = 70;   ///< mana regeneration
inline constexpr Int level = 200;
inline constexpr Int jinhua = 201;      ///< evolution
inline constexpr Int zhuansheng = 202;  ///< rebirths
inline constexpr Int exp = 203;
}  // namespace RoleAttMsg

}  // namespace lair
