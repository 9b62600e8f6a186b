/*
 * Drives the views after a battle: defeat, victory or sweep, and the dungeon's reward. A view
 * keeps the place it was opened with, and that number alone decides the texts, the costs and what
 * the buttons start. The victory view first draws what it knows locally, then adds drops and
 * experience when the server answers. The reward view sends its claim once, whether a button, a
 * finished video or the closing triggers it.
 */
#include "app/views/leftover/battle/Outcomes.h"

#include "app/control/RewardedAds.h"
#include "app/control/taskConTrol.h"
#include "cfg/fuben_D.h"
#include "cfg/map_D.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/define/Vocabulary.h"
#include "public/text/DateTools.h"

namespace lair::leftover {
namespace {

// Places above this are dungeons and negative ones are the arena: 100000 is still a map, 100001 a
// dungeon, -1 the arena.
constexpr Int kLastMap = 100000;
constexpr Int kEquipmentDungeon = 4;

namespace ResultRequest {
constexpr Int battle = 1;
constexpr Int sweep = 11;
}  // namespace ResultRequest

namespace MapRequest {
constexpr Int enter = 1;
constexpr Int claim = 4;
}  // namespace MapRequest
constexpr Int kAfterVideo = 2;

}  // namespace

bool BattleOutcome::inDungeon() const {
    return place_ > kLastMap;
}

Int BattleOutcome::dungeonCost() const {
    const auto& dungeon = config<cfg::fuben_D>(place_);
    // Dungeons of the equipment type take their cost from the factory, the others from their own
    // row.
    return dungeon.type == kEquipmentDungeon ? env.g_battleControlFactory->getFBEquTl(place_) : dungeon.power;
}

void BattleOutcome::setFubenName() const {
    const auto write = [this](const std::string& name, Int cost) {
        child("text_name").setText(name);
        child("Label").setText(concat(cost));
    };
    // Without this return a negative place would be looked up as a map.
    if (inArena()) return write("竞技场", 0);
    if (inDungeon()) {
        const auto& dungeon = config<cfg::fuben_D>(place_);
        return write(concat(dungeon.name, "【第", dungeon.ceng, "层】"), dungeonCost());
    }
    const auto& map = config<cfg::map_D>(place_);
    write(concat(map.name, "【", G_tb_fubenType[map.value2], "】"), map.value17);
}

void BattleOutcome::fightLastBattleAgain() const {
    // Repeats what the factory holds as its current battle, not `place_`.
    env.SV_NewbatConTrol->startBattleContorl(env.g_battleControlFactory->batType, env.g_battleControlFactory->batIDTag);
}

// Defeat.

void battleDropFailItem::initWnd() {
    onPress("closeBtn", [this] { close(); });
    onPress("Button_reBat", [this] { fightLastBattleAgain(); });
    onPress("Button_next", [this] {
        if (inDungeon()) return env.g_battleControlFactory->batBtnContorl_fuben(place_);
        // After a defeat the same place is passed on, where the victory view asks for the next
        // map. In the arena the button does nothing.
        if (!inArena()) env.g_battleControlFactory->batBtnContorl(place_);
    });
}

void battleDropFailItem::openWnd(Int place) {
    place_ = place;
    setFubenName();
    rootLayout().transition("show").play();
}

// Victory.

void battleDropWinItem::initWnd() {
    onPress("closeBtn", [this] { close(); });
    onPress("Button_next", &battleDropWinItem::fightOn);
    onPress("Button_reBat", [this] {
        if (!env.g_otherConTrol->isYueKaOpen15()) return toast("还未开启半月卡");
        fightLastBattleAgain();
    });
}

void battleDropWinItem::openWnd(Int place, bool sweep) {
    place_ = place;
    sweep_ = sweep;
    setFubenName();
    // The drops stay hidden until the answer fills them. The heroes are drawn meanwhile with 0
    // experience.
    child("listView_item").setVisible(false);
    setHeroList(0);
    // Has to follow `setFubenName`, which writes the cost of the finished place into the same
    // label. For a map this replaces `value17` with `value10`.
    setNextTL();
    env.requests->request_mapInfo(sweep ? ResultRequest::sweep : ResultRequest::battle, place,
                                  env.g_batIngMsg->getbatHeroMsg(),
                                  guard([this](const Gains& drops, Int experience) { showResult(drops, experience); }));
    setTime();
}

void battleDropWinItem::setNextTL() const {
    child("Label").setText(concat(inDungeon() ? dungeonCost() : config<cfg::map_D>(place_).value10));
}

void battleDropWinItem::setTime() const {
    child("text_time").setText("用时：" + getStrTimeByS3(static_cast<double>(env.g_batIngMsg->getBatTime()), true));
}

void battleDropWinItem::setHeroList(Int experience) const {
    Ids heroes = env.g_batIngMsg->getbatHeroMsg();
    // Empty places in the line-up must not become rows: 12, 0, 7 gives two rows, 12 and 7.
    std::erase_if(heroes, [](Int hero) { return hero <= 0; });
    showRows(child("listView_hero"), heroes,
             [this, experience](Int hero, ui::Widget& row) { env.cells->setHeroItemInfo(row, hero, experience); });
}

void battleDropWinItem::setDropList(const Gains& drops) const {
    child("listView_item").setVisible(true);
    showRows(child("listView_item"), drops,
             [this](const Gain& drop, ui::Widget& row) { setGoodsItem(app, drop.id, row, drop.addNumber); });
}

void battleDropWinItem::showResult(const Gains& drops, Int experience) const {
    // The answer can come after the view has left the stage. Then nothing is drawn and no next map
    // is marked.
    if (!rootLayout().stage()) return;
    setDropList(drops);
    if (inDungeon()) {
        child("Button_next").setText(sweep_ ? "继续扫荡" : "继续战斗");
    } else {
        env.screens->markNextMap(config<cfg::map_D>(place_).map_id + 1);
        env.screens->redrawMapDetail();
    }
    // The experience waits for the end of the transition.
    rootLayout().transition(inDungeon() ? "t1" : "show").play(guard([this, experience] { setHeroAddExp(experience); }));
}

void battleDropWinItem::setHeroAddExp(Int experience) const {
    // Draws the rows again with the experience before the loop below writes into them. The loop
    // ends at the first place that has no row.
    setHeroList(experience);
    for (Int place = 0; ui::Widget* row = child("listView_hero").childAt(place); ++place) {
        row->child("text_add").setText(concat("+", experience));
        row->transition("show").play();
    }
}

void battleDropWinItem::fightOn() const {
    const auto& factory = env.g_battleControlFactory;
    // On a map, going on means the next one, while a dungeon is repeated at the same place below.
    if (!inDungeon()) return factory->batBtnContorl(factory->getNextFubenID(place_));
    if (!factory->getFubenNeedTiLi(place_)) return;
    if (!sweep_) return factory->batBtnContorl_fuben(place_);

    constexpr Int kSweeps = g_TaskStatisticsType::Daily_saodangFreeNum;
    // If the factory allows 3 free sweeps, a count of 2 passes and a count of 3 needs
    // `isYueKaOpen30`. Sweeps beyond the free ones are counted as well.
    const bool freeSweepLeft = countedToday(app, kSweeps) < factory->saodangFreeNum();
    if (!freeSweepLeft && !env.g_otherConTrol->isYueKaOpen30()) return toast("每天只有3次免费扫荡 ");
    factory->test_BatContorl(place_);
    app.g_taskConTrol->addTaskFinishNum(dailyCounterKey(kSweeps, 0), 1);
}

// The dungeon's reward.

void z_omponent2::initWnd() {
    onPress("btnGet", [this] { getReward(); });
    onPress("btnAds", [this] {
        // The reward callback is registered before the video starts, so that it is in place when
        // the video ends.
        app.rewardedAds->setADSFunc(g_tbAdsReward::ysAdsBoss, guard([this] { getReward(kAfterVideo); }));
        app.rewardedAds->g_API_playAds(g_tbAdsReward::ysAdsBoss);
    });
}

void z_omponent2::getReward(Number videoFlag) {
    // `close` below runs `closeWnd`, which calls this method again. The flag, set before anything
    // is sent, stops that second claim and any later press.
    if (std::exchange(claimed_, true)) return;
    env.requests->request_mapMsg(MapRequest::claim, videoFlag);
    // Sent after the claim, with the key that follows the current one: from key 7 it enters 8.
    env.requests->request_mapMsg(MapRequest::enter, env.g_mapMsg->getCurMapKey() + 1);
    close();
}

}  // namespace lair::leftover
