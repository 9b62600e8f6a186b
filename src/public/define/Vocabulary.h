#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "public/define/Numbered.h"

namespace lair {

/// What the player is told for an error code of the server.
std::optional<std::string_view> g_serverText(Int code);

/// The text of a star field, in which each digit draws one star of that tier. Pets have six stars to a tier...
std::string G_tb_starText(Int level);
/// ...and the spirit domain has eight.
std::string G_tb_starText2(Int level);

template <std::size_t Count>
using Names = Numbered<std::string_view, Count>;

/// Equipment slots.
inline constexpr Names<9> g_tb_zhuangbeiType_cn{
    {"主手", "副手", "头部", "衣服", "护手", "项链", "腿脚", "法器", "图腾"}};
/// Pet races, in full and in short.
inline constexpr Names<5> G_tb_ZZType{{"野兽类", "人型类", "虫怪类", "飞龙类", "鬼魔类"}};
inline constexpr Names<5> G_tb_ZZTypeD{{"野兽", "人型", "虫怪", "飞龙", "鬼魔"}};
/// Dungeons.
inline constexpr Names<3> g_fbName{{"黑石塔", "迷雾森林", "上古深渊"}};
/// Difficulties of a map.
inline constexpr Names<4> G_tb_fubenType{{"普通", "困难", "地狱", "梦魇"}};
/// Main attributes.
inline constexpr Names<6> G_tb_HeroAtt{{"力", "敏", "智", "体", "幸", "血"}};
/// Qualities from 1.
inline constexpr Names<7> G_tb_HeroColor{{"白色", "绿色", "蓝色", "紫色", "橙色", "金色", "红色"}};

/// The health notice of the login screen.
inline constexpr std::string_view g_xieyi_text =
    "挑选健康游戏 支持正版作品 保管个人信息 提防网络骗局\n"
    "适当娱乐放松 切莫通宵沉迷 安排作息时间 珍惜现实生活";

}  // namespace lair
