/*
 * Fills the slots of a Context with fakes, so that code which reaches stores, requests, screens
 * and cells through them runs on sample data. The fakes built on Fake share one Fakes object: they
 * read its data at the time of the call, so a test can change it midway, and many write what they
 * were asked to its list of calls. The others answer with constants or simple sums of their
 * arguments. Since the shared object is held by reference, it must outlive every use of the slots.
 */
#include "support/LeftoverFakes.h"

#include "app/common/Buttons.h"
#include "app/common/Nodes.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "cfg/goods_D.h"
#include "cfg/role_D.h"
#include "cfg/rune_D.h"
#include "platform/ui/Packages.h"
#include "player/Keyed.h"
#include "public/define/CfgIds.h"
#include "public/define/Pictures.h"
#include "public/text/Concat.h"

namespace lair::leftover {
namespace {

std::string word(const auto& value) {
    return concat(value);
}
// Gives "[5,6]" for two ids and "[]" for none, so an empty list still shows in a recorded call.
std::string word(const Ids& ids) {
    std::string list;
    for (const Int id : ids) list += concat(list.empty() ? "" : ",", id);
    return "[" + list + "]";
}
// An empty optional becomes "-", which keeps the later arguments in their places.
template <class Value>
std::string word(const std::optional<Value>& value) {
    return value ? word(*value) : "-";
}

template <class Interface>
struct Fake : Interface {
    explicit Fake(Fakes& fakes) : world(fakes) {}
    // Joins the name and the arguments with single spaces: a devour request of 1, 3, 2, the
    // selection 5 and 6 and no pick is recorded as "devour 1 3 2 [5,6] -". Tests compare against
    // this text, so the order of arguments in each call below matters.
    void note(const std::string& call, const auto&... arguments) const {
        world.calls.push_back((call + ... + (" " + word(arguments))));
    }

    Fakes& world;
};

struct FakeRequests : Fake<Requests> {
    using Fake::Fake;
    void request_getHeroMsg(const HeroMessage& message) override {
        // A message with points is recorded in a shorter form, without cfgID, slot and skill; both
        // forms begin with "hero".
        if (!message.points.empty()) return note("hero", message.nType, message.hero, message.points);
        note("hero", message.nType, message.hero, message.cfgID, message.slot, message.skill);
    }
    void request_getGoodsMsg(Int nType, Number piece, const Ids& pieces) override {
        note("goods", nType, piece, pieces);
    }
    void request_batIndex(Int nType, Int unit, Int slot, const Ids& selection,
                          const std::optional<Ids>& pick) override {
        note("devour", nType, unit, slot, selection, pick);
    }
    // Answers before the call returns and records nothing, so the caller's state must be ready
    // when it asks.
    void request_skillBag(Callback answered) override { answered(); }
    void request_junxuMsg(Int nType, Int grade, Int index, Int id) override {
        note("requisition", nType, grade, index, id);
    }
    void request_mainRW(Int nType, Int id) override { note("quest", nType, id); }
    void request_batAISet(Int type, Int choice) override { note("tactic", type, choice); }
    void request_geJinglingMsg(Int nType, const Ids& synthesis) override { note("elves", nType, synthesis); }
    void request_BZContorl(Int nType, Int treasure, const Ids& heroes) override {
        note("dispatch", nType, treasure, heroes);
    }
    void request_getZhufuMsg(Int choice, Int count) override { note("blessing", choice, count); }
    void request_mapMsg(Int nType, Number value) override { note("map", nType, value); }
    void request_mapInfo(Int nType, Int map, const Ids& heroes, BattleAnswer answer) override {
        note("result", nType, map, heroes);
        // The answer also comes within the call, after the note, and is the same for each map and
        // team.
        answer({{g_resCfgId::coin, 1200}, {GoodsId::refinedIron, 6}, {GoodsId::beastFruit, 20}}, 150);
    }
};

struct FakeHeroes : Fake<HeroStore> {
    using Fake::Fake;
    // The subscript is open to a const method because world is a reference, whose target stays
    // writable.
    HeroRecord getHeroMsg(Int hero) const override { return world.heroes[hero]; }
    Int getPlayerLev() const override { return world.playerLevel; }
    Int getHeroLev(Int) const override { return world.playerLevel; }
    // A hero whose bJihuo is above 0, as with all five samples, gives 0; any other gives 10.
    Number getHeroJihuo(Int hero) const override { return world.heroes[hero].bJihuo > 0 ? 0 : 10; }
    SkillSlots getHeroUseSkill(Int) const override { return world.skills; }
    HeroGrade mathHeroYanSe(Int) const override { return world.grade; }
    HeroAttributes mathHeroAtt(Int hero) const override { return mathAtt(hero, world.grade.grade); }
    HeroAttributes mathAtt(Int, Int grade) const override {
        using enum g_AttributeType;
        // Only dps, def and hp grow with the grade: grade 4 gives 480, 180 and 3600. The rest stay
        // fixed, so a comparison of two grades has both changed and unchanged rows.
        const auto scale = static_cast<double>(grade);
        return {{dps, 120 * scale}, {def, 45 * scale},       {hp, 900 * scale}, {speed, 22},
                {chouhenRation, 3}, {CriticalHitRate, 0.15}, {Dodge, 0.08},     {Hit, 96},
                {CritHurt, 1.5},    {attHurt1, 40},          {trueHurt, 12}};
    }
};

struct FakeEquipment : Fake<EquipmentStore> {
    using Fake::Fake;
    const EquipmentRecord* getequMsg(Int id) const override { return findIn(world.pieces, id); }
    // Odd slots give 1 and even slots 0, so both cases turn up side by side.
    Int mathIsEuq(Int slot) const override { return slot % 2; }
    // Lists the id of every piece, including those that a hero has in euqMsg.
    Ids getTbBagEquMsg() const override {
        Ids bag;
        for (const auto& piece : world.pieces) bag.push_back(piece.first);
        return bag;
    }
};

struct FakeGoods : Fake<GoodsStore> {
    using Fake::Fake;
    Int getGoodsMsg(Int id) const override { return valueIn(world.goods, id); }
    std::map<Int, Int> getMingWenMsg() const override { return world.runes; }
    Int mathMaxSkillBagNum() const override { return 50; }
};

struct FakeSkillBag : SkillBagStore {
    std::vector<SkillRecord> getskillBagMsg() const override {
        std::vector<SkillRecord> bag;
        // The last value cycles from 1 to 5: id 1 gets 2, id 4 gets 5 and id 5 gets 1.
        for (Int id = 1; id <= 12; ++id) bag.push_back({id, 95000100 + id, id % 5 + 1});
        return bag;
    }
};

struct FakeCollection : CollectionStore {
    // Runs from 0 to 4 with the id, so neighbouring entries differ and every fifth one is 0.
    Int gettuJianMsg(CollectionKind, Int id) const override { return id % 5; }
};

struct FakeHeroRules : HeroRules {
    std::vector<double> getSkillValue(Int, Int level, Int collected) const override {
        // Level 3 with 2 collected gives 32 and 3, so both arguments can be read back from the
        // first value.
        return {static_cast<double>(10 * level + collected), 3};
    }
    double isOpenTianfu(Int) const override { return 25; }
};

struct FakeRequisitions : Fake<RequisitionStore> {
    using Fake::Fake;
    Requisition getjunxuMsg(Int) const override { return world.requisition; }
    // The flag in the shared data decides alone; the arguments have no say.
    bool isOpenJunxuLev(Int, Number) const override { return world.runeBenefit; }
};

struct FakeQuests : Fake<QuestStore> {
    using Fake::Fake;
    Number getMainRWMsgCfgID() const override { return world.quest; }
    Int getMainRWMsgStatus() const override { return world.questStatus; }
    // Only the stage picks the dialogue; the first argument is ignored.
    Number getMainRWTalkIndex(Number, Int stage) const override { return copyIn(world.dialogueByStage, stage); }
    void isFinishRW(Number line) override { note("finished", line); }
};

struct FakeElves : ElfStore {
    std::optional<Elf> getTbBatJLMsg(Int slot) const override {
        // Slots above 3 are empty, which covers the case without an elf.
        return slot <= 3 ? std::optional(Elf{slot, slot}) : std::nullopt;
    }
    ElfLevel mathBatLev(Int, Int experience) const override {
        // Each 100 points make a level: 250 gives level 2 with 50 of 100.
        return {experience / 100, static_cast<double>(experience % 100), 100};
    }
};

struct FakeTreasures : Fake<TreasureStore> {
    using Fake::Fake;
    std::map<Int, Treasure> getbaozangMsg() const override { return world.treasures; }
};

struct FakeBlessings : BlessingStore {
    Int getzhufuMsg(Int choice) const override { return choice; }
};

struct FakeUnits : BattleUnits {
    // Slot 1 gives 5, 30 and 5, while slot 6 gives 0, 180 and 0, so the outer values reach zero at
    // the last of six.
    SlotSkill getbaseBatMsgSkillMsg(Int, Int slot) const override { return {6 - slot, 30 * slot, 6 - slot}; }
    // Numbers count from 1, so number 1 is kSampleHero itself.
    Int getbaseBatMsgHero(Int number) const override { return kSampleHero + number - 1; }
    // Three times the length of the counter's name: a name of four letters gives 12. Names of
    // equal length cannot be told apart by their value.
    Int getTbBatCountMsg(std::string_view counter) const override { return std::ssize(counter) * 3; }
};

struct FakeBattle : RunningBattle {
    Hero getHeroBaseInfo(Int number) const override { return {kSampleHero + number - 1}; }
    Int getBatTime() const override { return 83; }
    // The 0 between the two heroes makes callers deal with an entry that is no hero.
    Ids getbatHeroMsg() const override { return {kSampleHero, 0, kSampleHero + 1}; }
};

struct FakeController : Fake<BattleController> {
    using Fake::Fake;
    void getBatDBMsg(Int map) override { note("fight", map); }
};

struct FakeFactory : Fake<BattleFactory> {
    using Fake::Fake;
    // Recorded in the same words as the controller's getBatDBMsg, so a test sees "fight" with the
    // map whichever way the battle was started.
    void batBtnContorl(Int map) override { note("fight", map); }
    void batBtnContorl_fuben(Int dungeon) override { note("dungeon", dungeon); }
    void test_BatContorl(Int dungeon) override { note("sweep", dungeon); }
    bool getFubenNeedTiLi(Int) const override { return true; }
};

struct FakeAiSettings : Fake<AiSettings> {
    using Fake::Fake;
    Int getbatAISetMsg(Int type) const override { return world.tactics[type]; }
    // The choice is stored without a note and is what getbatAISetMsg gives next; the request to
    // the server is recorded separately as "tactic".
    void setTbAISetMsg2(Int type, Int choice) override { world.tactics[type] = choice; }
};

struct FakeScreens : Fake<Screens> {
    using Fake::Fake;
    void showWnd(std::string_view wndId, Int argument) override { note("show", wndId, argument); }
    void openWnd(std::string_view wndId, Int argument) override { note("open", wndId, argument); }
    // Only the first gain is recorded, and there must be at least one, since front() needs a list
    // that is not empty.
    void showFragments(const Gains& gains) override { note("fragments", gains.front().id); }
};

// Hero and big pictures go through the real iconConTrol and skills through itemPicture, while the
// remaining kinds get a path made from the name alone.
struct FakePictures : Pictures {
    static std::string item(const std::string& name) { return "icon/" + name + ".png"; }
    std::string getHeroIcon(const std::string& name) const override { return iconConTrol::getBossIcon(name); }
    std::string getEnemyIcon(const std::string& name) const override { return "raider/" + name + ".png"; }
    std::string getBigIcon(const std::string& name) const override { return iconConTrol::getEffctIcon(name); }
    std::string getheroSkillIconBy(Int skill) const override { return itemPicture(skill); }
    std::string getFuwenIcon(const std::string& name) const override { return item(name); }
    std::string getTaoZhuangIcon(const std::string& name) const override { return item(name); }
    std::string getJingLingIcon(const std::string& name) const override { return item(name); }
    std::string getZhufuIcon(const std::string& name, const std::string&) const override { return item(name); }
};

struct FakeCells : Fake<Cells> {
    using Fake::Fake;
    // The base class is set up before this member, so world is already bound when it is read here.
    const App& app = world.env.app;

    std::string nameOf(Int cfgId) const { return app.g_getNameConTrol->getAllMsg(cfgId).bareName; }
    const cfg::role_D& role(Int hero) const { return app.g_cfgMsg->rowOrBlank<cfg::role_D>(hero); }
    // Common to the four description panels below. The panel must have children named "cell",
    // "dec" and "closeBtn"; the title is the item's bare name, and the callback goes to the close
    // button.
    void describe(ui::Widget& panel, Int cfgId, Number quality, const std::string& text, Callback close) const {
        app.g_gNodeConTrol->setItemCell(panel.child("cell"), cfgId, quality);
        panel.setText(nameOf(cfgId));
        panel.child("dec").setText(text);
        g_SetBtnOne(app, panel.child("closeBtn"), std::move(close));
    }

    NameIcon getNameIcon(Int cfgId) const override {
        // Goods and runes are kept in separate maps, so adding both counts serves either kind of
        // id: rune 81000102 reads 3.
        return {itemPicture(cfgId), valueIn(world.goods, cfgId) + valueIn(world.runes, cfgId)};
    }
    void setHeroSkill(ui::Widget& cell, Int skill, Number quality) const override {
        cell.setIcon(itemPicture(skill));
        // Without a quality the text comes from the skill's id, so 95000103 shows 3.
        cell.setText(concat(quality.value_or(skill % 5)));
    }
    void setWorldEqu(ui::Widget& cell, Int id) const override {
        // An id that is not among the pieces throws std::out_of_range here, as it does in
        // setWorldEuqDecPanle.
        const EquipmentRecord& piece = world.pieces.at(id);
        // The widget may be a row that holds a "cell" or the cell itself; the name is coloured and
        // written only where a "gearName" exists.
        app.g_gNodeConTrol->setItemCell(cell.find("cell") ? cell.child("cell") : cell, piece.cfgID, piece.yanse);
        if (auto* name = cell.find("gearName")) setQualityText(*name, nameOf(piece.cfgID), piece.yanse);
    }
    void seteuqTTListViewItem(ui::Widget& row, Int set, Int pieces) const override {
        // Set 1 has its own name and every other set shares the second one. Set 1 with 2 pieces
        // reads "黑石套装 (2/4)".
        row.setText(concat(set == 1 ? "黑石" : "迷雾", "套装 (", pieces, "/4)"));
    }
    void setHeroItem(ui::Widget& cell, Int hero, Int grade) const override {
        cell.setIcon(iconConTrol::getBossIcon(role(hero).icon));
        cell.setText(concat(grade));
    }
    void setHeroItemInfo(ui::Widget& row, Int hero, Int) const override {
        row.setIcon(iconConTrol::getBossIcon(role(hero).icon));
        row.setText(role(hero).name);
    }
    HeroClip getShowPlayerMovieClip(Int hero, const std::string&) const override {
        // A plain cell of 150 by 150 with the hero's picture takes the place of a moving figure.
        // It shows the shared grade, and the other values returned are the same for each hero.
        const ui::WidgetRef figure = app.packages.create("leftover", "QualityCell");
        figure->setSize({150, 150});
        setHeroItem(*figure, hero, world.grade.grade);
        return {figure, 45, 25, "1_8"};
    }
    void setWorldEuqDecPanle(ui::Widget& panel, Int id, Number, Callback close, Number) const override {
        setEuqDecPanle(panel, close, world.pieces.at(id));
    }
    void setEuqDecPanle(ui::Widget& panel, Callback close, const EquipmentRecord& piece) const override {
        describe(panel, piece.cfgID, piece.yanse, concat("等级 ", piece.curLev, "\n强化 +", piece.qhLev), close);
    }
    void setTaozhuangDecPanle(ui::Widget& panel, Int, Callback close, Int pieces) const override {
        // The panel shows this one item whichever set is asked for; only the number of pieces in
        // the text varies.
        describe(panel, 61100001, {}, concat("已穿戴", pieces, "件"), close);
    }
    void setGoodsDecPanle(ui::Widget& panel, Int goods, Callback close, Int) const override {
        describe(panel, goods, {}, app.g_cfgMsg->rowOrBlank<cfg::goods_D>(goods).dec, close);
    }
    void setMingWenDecPanle(ui::Widget& panel, Int rune, Int, Callback close) const override {
        describe(panel, rune, {}, app.g_cfgMsg->rowOrBlank<cfg::rune_D>(rune).dec, close);
    }
};

template <class Kind, class Interface>
void install(Slot<Interface>& slot, Fakes& world) {
    // The choice is made while compiling, because a kind has only one of the two constructors:
    // those built on Fake inherit the one that takes Fakes, and the plain ones have just the
    // default. An ordinary if would compile both calls and fail.
    if constexpr (std::is_constructible_v<Kind, Fakes&>) {
        slot.use(std::make_shared<Kind>(world));
    } else {
        slot.use(std::make_shared<Kind>());
    }
}

}  // namespace

Fakes::Fakes(Context& context) : env(context) {
    // The main sample hero refers to pieces 1 to 4, which are defined below; its two runes are not
    // among the spare runes.
    heroes[kSampleHero] = {
        .euqMsg = {{1, 2, 3, 4}}, .tianfuMsg = {{4, 2, 2}}, .fuwen = {{81000104, 81000301}}, .bJihuo = 1};
    // The four further heroes get 80, 60, 40 and 20 as bzTli, so that each differs from the next.
    for (Int next = 1; next <= 4; ++next) heroes[kSampleHero + next] = {.bJihuo = 1, .bzTli = 100 - 20 * next};
    // Each piece brings a case of its own: 1 and 2 have negative values, 2 has an unused second
    // attribute of 0, 3 has a hecID and is alone in set 2, and 5 has its clock set. Pieces 5 to 8
    // belong to no hero and no set.
    pieces = {
        {1,
         {.cfgID = 60100004,
          .yanse = 4,
          .qhLev = 5,
          .curLev = 10,
          .tbAtt = {11, 12},
          .tbAttValue = {8, -2},
          .equTTMsg = {1}}},
        {2, {.cfgID = 60200004, .yanse = 3, .tbAtt = {11, 0}, .tbAttValue = {-4, 0}, .equTTMsg = {1}}},
        {3, {.cfgID = 60300005, .yanse = 5, .hecID = 7, .equTTMsg = {2}}},
        {4, {.cfgID = 60400004, .yanse = 2, .equTTMsg = {1}}},
        {5, {.cfgID = 60100006, .yanse = 6, .clock = 1}},
        {6, {.cfgID = 60100002, .yanse = 2}},
        {7, {.cfgID = 60100003, .yanse = 3}},
        {8, {.cfgID = 60800003, .yanse = 3}},
    };
    // Star items 3, 5 and 6 are left out on purpose of the listing here, so a lookup of them finds
    // no entry.
    goods = {{GoodsId::heroRefinedIron, 85}, {GoodsId::heroRuneHammer, 2}, {GoodsId::refinedIron, 40},
             {GoodsId::starItem(1), 9},      {GoodsId::starItem(2), 1},    {GoodsId::starItem(4), 3},
             {GoodsId::starItem(7), 5}};
    runes = {{81000102, 3}, {81000203, 1}, {81000305, 2}, {81000603, 4}, {81000706, 1}};
    treasures[1] = {.levPJ = 4,
                    .needTiliValue = 60,
                    .mapID = 9,
                    .dropEqu = {5, 3},
                    .dropGoods = {{GoodsId::alchemyStone, 40}},
                    .dropGoods2 = {{g_resCfgId::diamond, 20}, {GoodsId::beastFruit, 300}}};

    // The order among these calls is free, as the constructors only keep the reference and read no
    // data.
    install<FakeRequests>(env.requests, *this);
    install<FakeHeroes>(env.g_heroMsg, *this);
    install<FakeEquipment>(env.g_equMsg, *this);
    install<FakeGoods>(env.g_goodsMsg, *this);
    install<FakeSkillBag>(env.g_skillBagMsg, *this);
    install<FakeCollection>(env.g_tuJianMsg, *this);
    install<FakeHeroRules>(env.heroRules, *this);
    install<FakeRequisitions>(env.g_junxuMsg, *this);
    install<FakeQuests>(env.g_mainRWMsg, *this);
    install<FakeElves>(env.g_jinglingMsg, *this);
    install<FakeTreasures>(env.g_baozangMsg, *this);
    install<FakeBlessings>(env.g_zhufuMsg, *this);
    install<FakeUnits>(env.g_baseBatMsg, *this);
    install<FakeBattle>(env.g_batIngMsg, *this);
    install<FakeController>(env.SV_NewbatConTrol, *this);
    install<FakeFactory>(env.g_battleControlFactory, *this);
    install<FakeAiSettings>(env.g_batAISetMsg, *this);
    install<FakeScreens>(env.screens, *this);
    install<FakePictures>(env.pictures, *this);
    install<FakeCells>(env.cells, *this);
    // The flag sits on the store that the slot now holds, so it can be set only after the goods
    // fake is installed.
    env.g_goodsMsg->initData = true;
}

// Creates the component from the "leftover" package and puts it under the interface root, so it is
// on the stage when returned. Nothing here removes it, and each further call adds another widget.
ui::Widget& Fakes::host(std::string_view component) const {
    return interfaceRoot(env.app).addChild(env.app.packages.create("leftover", component));
}

}  // namespace lair::leftover
