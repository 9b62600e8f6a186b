// Area: frame
#include <gtest/gtest.h>

#include "app/common/ServerClock.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "platform/core/Clock.h"
#include "public/define/CfgIds.h"
#include "public/define/Palette.h"
#include "public/define/Vocabulary.h"

namespace lair {
namespace {

TEST(Definitions, AnIdTellsItsKind) {
    using enum g_cfgType;
    // Both ends of the range from 1001 to 4106 belong to touxiang, and their outer neighbours to
    // nothing. The number of digits matters too: 18000000 has no kind, while 180000001 is an
    // enemy.
    const std::pair<Int, std::optional<g_cfgType>> cases[] = {
        {1000, {}},        {1001, touxiang}, {4106, touxiang}, {4107, {}},         {11000001, res},
        {15999999, goods}, {16000001, {}},   {18000000, {}},   {180000001, enemy}, {61100001, equT}};
    for (const auto& [id, kind] : cases) EXPECT_EQ(g_getTypeByCfgID(id), kind) << id;
}

TEST(Definitions, StarsFillATierAndThenStartTheNext) {
    // Six levels make a tier and the digit names the tier: 6 is six ones, 7 starts with a single
    // 2, and 36 = 6 * 6 is the last level with stars.
    const std::pair<Int, const char*> pets[] = {{0, ""}, {1, "1"}, {6, "111111"}, {7, "2"}, {36, "666666"}, {37, ""}};
    for (const auto& [level, stars] : pets) EXPECT_EQ(G_tb_starText(level), stars);
    // Here a tier has eight levels, so 24 completes the third and 25 starts the fourth.
    EXPECT_EQ(G_tb_starText2(24), "33333333");
    EXPECT_EQ(G_tb_starText2(25), "4");
}

TEST(Definitions, ANumberOutsideATableGivesNothing) {
    EXPECT_EQ(g_fbName[3], "上古深渊");
    EXPECT_EQ(g_fbName[0], "");
    EXPECT_EQ(g_fbName[4], "");
    EXPECT_EQ(g_getColor(G_tb_TextColor[0]), (Color{150, 150, 150}));
    // A colour number beyond the table falls back to white.
    EXPECT_EQ(g_getColor(G_tb_TextColor[8]), g_getColor(COLOR::WHITE));
    EXPECT_EQ(g_serverText(1240), "领取物品");
    // An unknown text number gives no value at all, not an empty text.
    EXPECT_EQ(g_serverText(112), std::nullopt);
}

TEST(ServerClock, BorrowsTheDevicesTimeOnceAndThenOnlyCounts) {
    ManualClock device(500);
    const Cfg cfg;
    const Log log(cfg, [](std::string_view) {});
    ServerClock clock(device, log);

    // No server time has been set yet, so the clock takes the device's 500 and adds 1.
    EXPECT_EQ(clock.g_addCursvTime(1), 501);
    device.advance(60);
    // The device has moved on by 60 seconds, but it was read once and does not count any more.
    EXPECT_EQ(clock.g_getCursvTime(), 501);
    clock.g_setCursvTime(1000);
    EXPECT_EQ(clock.g_addCursvTime(10), 1010);
    clock.g_setCursvTime(std::numeric_limits<Int>::max());
    EXPECT_GT(clock.g_addCursvTime(1), 0) << "an absurd time from the server must not overflow";
}

}  // namespace
}  // namespace lair
