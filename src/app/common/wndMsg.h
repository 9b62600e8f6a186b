/*
 * Names the windows and describes a row of the table that wndMsg() returns. The ids tie the parts
 * together: a row carries one in wndId, and the window manager is given the same text to find a
 * window.
 */
#pragma once

#include <span>
#include <string_view>

namespace lair {

/// The window ids.
namespace wnd {
// An id need not equal the component's name: this window's component is B_World.
inline constexpr std::string_view kMainMenu = "MainScene";
inline constexpr std::string_view kRole = "B_Role";
inline constexpr std::string_view kPets = "B_Pet";
inline constexpr std::string_view kBattle = "B_FbBat";
inline constexpr std::string_view kBag = "B_Bag";
inline constexpr std::string_view kEquipment = "C_EquContorl";
// Starts with a small b, unlike its package B_mail.
inline constexpr std::string_view kMail = "b_mail";
inline constexpr std::string_view kTalents = "tuanfuPanle";
inline constexpr std::string_view kTalentCatalogue = "tuanfuPanleTujian";
inline constexpr std::string_view kRoleSkills = "SkillPanle";
inline constexpr std::string_view kCollection = "tujianPanle";
inline constexpr std::string_view kDungeonChoice = "ComponentFubenPanle";
inline constexpr std::string_view kRankList = "rankPanle";
inline constexpr std::string_view kVoucherOffers = "ComponentCZhi_djz";
inline constexpr std::string_view kIslands = "B_Daoyu";
inline constexpr std::string_view kDuel = "B_FbBatPk";
inline constexpr std::string_view kCardOffers = "ComponentCZhi_yueka";
inline constexpr std::string_view kSpiritDomain = "B_mShuoChang";
}  // namespace wnd

// The views own no text, so a row must be given strings that outlive it, such as literals.
struct wndMsgRow {
    std::string_view wndId;
    std::string_view package;
    std::string_view component;
    bool showBtn = false;  ///< Shows the bottom tab bar.
    bool main = false;     ///< Only ever hidden, never destroyed.
};

/// The window table.
std::span<const wndMsgRow> wndMsg();

}  // namespace lair
