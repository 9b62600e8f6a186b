/*
 * Holds the fixed window table and hands it out as a span, which stays valid for the whole run
 * because the array has static storage.
 */
#include "app/common/wndMsg.h"

namespace lair {
namespace {

constexpr bool kTabBar = true;
constexpr bool kMain = true;

// Flags left out are false, so kRole has the tab bar but is not main. Rows may share a package, as
// the B_Role ones do.
constexpr wndMsgRow kRows[] = {
    {wnd::kMainMenu, "B_World", "B_World", kTabBar, kMain},
    {wnd::kRole, "B_Role", "B_Role", kTabBar},
    {wnd::kPets, "B_Pet", "B_Pet", kTabBar},
    {wnd::kBattle, "B_FuBen", "B_FbBat", kTabBar, kMain},
    {wnd::kBag, "B_Bag", "B_Bag", kTabBar},
    {wnd::kEquipment, "C_EquContorl", "C_EquContorl"},
    {wnd::kMail, "B_mail", "b_mail"},
    {wnd::kTalents, "B_Role", "tuanfuPanle"},
    {wnd::kTalentCatalogue, "B_Role", "tuanfuPanleTujian"},
    {wnd::kRoleSkills, "B_Role", "SkillPanle"},
    {wnd::kCollection, "B_Role", "tujianPanle"},
    {wnd::kDungeonChoice, "B_FuBen", "ComponentFubenPanle"},
    {wnd::kRankList, "B_FuBen", "rankPanle"},
    {wnd::kVoucherOffers, "B_World", "ComponentCZhi_djz"},
    {wnd::kIslands, "B_FuBen", "B_Daoyu", kTabBar},
    {wnd::kDuel, "B_FuBen", "B_FbBatPk"},
    {wnd::kCardOffers, "B_World", "ComponentCZhi_yueka"},
    {wnd::kSpiritDomain, "B_Pet", "B_mShuoChang"},
    {"connectItem", "d_node", "Label_connect"},
};

}  // namespace

std::span<const wndMsgRow> wndMsg() {
    return kRows;
}

}  // namespace lair
