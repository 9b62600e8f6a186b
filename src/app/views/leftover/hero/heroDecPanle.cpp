/*
 * Builds the hero panel for one hero: header, attributes, worn equipment, set bonuses, the saved
 * equipment set and the story. Opening attaches the component, stores the hero's id and then fills
 * each part, and presses made later read that stored id. A lighter reload redraws only what
 * equipment affects. Several drawing methods take the hero and the target widget as arguments, so
 * they can also fill panels other than this one. Wearing or clearing a saved set goes out as a
 * message.
 */
#include "app/views/leftover/hero/heroDecPanle.h"

#include "app/control/baseConTrol.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "cfg/role_D.h"
#include "cfg/story_D.h"
#include "public/define/ServerKeys.h"

namespace lair::leftover {
namespace {

using enum g_AttributeType;

constexpr std::string_view kEquipmentBag = "b_bagEuq";
constexpr Int kEquipmentSlots = 8;
constexpr Int kSkillsPage = 1;
constexpr Int kSavedSetVipLevel = 6;

// The order matches the numbered text fields of the panel, starting at 1.
constexpr Numbered<g_AttributeType, 5> kMainAttributes{{dps, def, hp, speed, chouhenRation}};

struct AttributeLine {
    std::string_view child;
    g_AttributeType attribute;
    double factor = 1;
};
constexpr double kPercent = 100;
// The factor turns a share into a percentage, so a dodge of 0.25 is written as 25. Lines without
// one are written as they are.
constexpr AttributeLine kAttributeLines[] = {
    {"attbj", CriticalHitRate, kPercent},
    {"attkx", Kangxing, kPercent},
    {"attsb", Dodge, kPercent},
    {"attmz", Hit},
    {"attbjsh", CritHurt, kPercent},
    {"attbjdk", CritDef, kPercent},
    {"attlhsh", chuantou, kPercent},
    {"atttl", tanlan},
    {"attxy", xingyun, kPercent},
    {"attlAddMp", addMp},
    {"attJNLQ", skillCool},
};
constexpr Numbered<g_AttributeType, 4> kDamageKinds{{attHurt1, attHurt2, attHurt3, trueHurt}};

// An attribute missing from the map counts as 0. The lookup does not insert it, which the constant
// map would not allow.
double valueOf(const HeroAttributes& attributes, g_AttributeType attribute) {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? 0 : found->second;
}

}  // namespace

void heroDecPanle::openWnd(ui::Widget& component, Int hero) {
    // The goods are requested only while they have not been loaded, and the panel is filled at
    // once without waiting for the answer.
    if (!env.g_goodsMsg->initData) {
        for (const Int part : GoodsRequest::fetches) env.requests->request_getGoodsMsg(part, {}, {});
    }
    // The resting place of the rune icons belongs to the component shown before, so it must be
    // measured afresh for this one.
    runeRest_.reset();
    attach(component.ref());
    // The id must be set before the parts are filled, as several of them read it instead of taking
    // an argument.
    curShowHeroID_ = hero;

    initWnd();
    setHeroDecPanle(hero);
    setHeroSkillPanle(hero, component);
    setTianfuPanle();
    setFuwenPanle();
    initEquItem();
    showChangeFlashPalne();
    setHeroStory(hero);
}

void heroDecPanle::initWnd() {
    onPress("clockBtn", [this] { env.screens->closeHeroDec(); });
    onPress("showBagBtn", [this] { env.screens->showWnd(kEquipmentBag, curShowHeroID_); });
    onPress("attHurtBtn", [this] { env.g_ComponentAttHurt->openWnd(); });
}

// Skills, points and runes are left out, so attribute points that are still pending survive this
// reload.
void heroDecPanle::reloadWnd() {
    setHeroDecPanle(curShowHeroID_);
    initEquItem();
    showChangeFlashPalne();
}

// Header, attributes and story.

void heroDecPanle::setHeroDecPanle(Int hero) {
    const auto& role = config<cfg::role_D>(hero);
    child("heroName").setText(role.name);
    child("heroIcon").setIcon(env.pictures->getHeroIcon(role.icon));
    setPage("c1_Jihuo", env.g_heroMsg->getHeroMsg(hero).bJihuo == 0);
    child("need").setText(role.openStr);

    const SkillSlots skills = env.g_heroMsg->getHeroUseSkill(hero);
    for (Int slot = 1; slot <= skills.size(); ++slot) {
        ui::Widget& cell = child("useSkill", slot);
        cell.setPage("c4", 1);
        cell.child("skillLev").setText(concat(env.g_baseBatMsg->getbaseBatMsgSkillMsg(1, slot).level));
        drawSkillSlot(env, cell, skills[slot]);
        // The skill is captured by value, because the list of slots ends with this method. The
        // page is switched first, and a slot holding 0 then leads to the first skill in the list.
        onPress(cell, [this, skill = skills[slot]] {
            setPage("c1", kSkillsPage);
            touchHeroSkillPanle(skill);
        });
    }

    const HeroAttributes attributes = env.g_heroMsg->mathHeroAtt(hero);
    for (Int line = 1; line <= kMainAttributes.size(); ++line)
        child("attTip", line).setText(concat(valueOf(attributes, kMainAttributes[line])));
    setHeroScAttPanle(hero, rootLayout(), attributes);
}

void heroDecPanle::setHeroScAttPanle(Int hero, ui::Widget& panel, const HeroAttributes& attributes) const {
    const auto write = [&](std::string_view name, double value) { panel.child(name).setVar("value", concat(value)); };
    for (const AttributeLine& line : kAttributeLines)
        write(line.child, valueOf(attributes, line.attribute) * line.factor);
    // Speed is converted by the battle rules before it is shown here, while the main attribute
    // line shows it raw.
    write("attsud", env.g_bossSyBatMsg->mathSpeed(valueOf(attributes, speed)));

    const auto& role = config<cfg::role_D>(hero);
    write("attAddDps", role.addDps);
    write("attAddDef", role.addHJ);
    write("attAddHp", role.addXL);
    write("attAddspeed", role.addSpeed);
    write("attAddCHra", role.addCHRation);

    for (Int kind = 1; kind <= kDamageKinds.size(); ++kind)
        panel.child("attHurtValue", kind).setText(concat(valueOf(attributes, kDamageKinds[kind])));
}

void heroDecPanle::setHeroStory(Int hero) const {
    // The story row is the last digit of the hero's id, so heroes 12 and 22 would both read row 2.
    const auto& story = config<cfg::story_D>(hero % 10);
    child("n380").setText(story.name);
    child("storyList.item1").setText(story.text1);
}

// Equipment.

bool heroDecPanle::drawPiece(ui::Widget& cell, Int piece) const {
    // A positive id is not enough: the piece must also have a record. Otherwise the cell is
    // hidden, and the result tells the caller that the slot is bare.
    const bool exists = piece > 0 && env.g_equMsg->getequMsg(piece);
    cell.setVisible(exists);
    if (exists) env.cells->setWorldEqu(cell, piece);
    return exists;
}

/// Gives the action that closes the detail again.
Callback heroDecPanle::openPieceDetail() {
    setPage("c4", 1);
    rootLayout().transition("t2").play();
    // The page is switched back only when the closing animation has ended; doing it at once would
    // hide the detail before the animation could be seen.
    return guard([this] { rootLayout().transition("t3").play(guard([this] { setPage("c4", 0); })); });
}

void heroDecPanle::initEquItem() {
    for (Int slot = 1; slot <= kEquipmentSlots; ++slot) setEquItemOne(slot);
    initEquTTMsgItem(child("euqTTList"), curShowHeroID_);
}

void heroDecPanle::setEquItemOne(Int slot) {
    const Int piece = hero().euqMsg[slot];
    const bool worn = drawPiece(child("equItem", slot), piece);
    // The mark appears only on a bare slot for which the count is above zero.
    child("euqNUm", slot).setVisible(!worn && env.g_equMsg->mathIsEuq(slot) > 0);
    onPress(child("euqItemKuang", slot), [this, worn] {
        // Both branches lead to the equipment bag, but a worn slot and a bare one open it through
        // different calls. The choice is fixed at drawing, so a change of equipment needs a
        // redraw.
        if (worn) return env.screens->showWnd(kEquipmentBag, curShowHeroID_);
        env.screens->openWnd(kEquipmentBag, curShowHeroID_);
    });
    onPress(child("equItem", slot), [this, piece, slot] {
        env.cells->setWorldEuqDecPanle(child("euqDec"), piece, curShowHeroID_, openPieceDetail(), slot);
    });
}

void heroDecPanle::setHeroEquPanle(Int hero) {
    const auto pieces = env.g_heroMsg->getHeroMsg(hero).euqMsg;
    for (Int slot = 1; slot <= kEquipmentSlots; ++slot) {
        drawPiece(child("equItem", slot), pieces[slot]);
        onPress(child("equItem", slot), [this, piece = pieces[slot]] {
            // The record is looked up at the press, so nothing opens if the piece has none by
            // then.
            if (const auto* record = env.g_equMsg->getequMsg(piece))
                env.cells->setEuqDecPanle(child("euqDec"), openPieceDetail(), *record);
        });
    }
}

void heroDecPanle::initEquTTMsgItem(ui::Widget& list, Int hero, bool readOnly) {
    // Pieces are counted by the first entry of their set data, and those without a record or set
    // data are skipped. Sets 9, 7 and 7 give the rows (7, 2) and (9, 1), since the map sorts by
    // set id.
    std::map<Int, Int> piecesBySet;
    for (const Int piece : env.g_heroMsg->getHeroMsg(hero).euqMsg) {
        const auto* record = piece > 0 ? env.g_equMsg->getequMsg(piece) : nullptr;
        if (record && !record->equTTMsg.empty()) ++piecesBySet[record->equTTMsg.front()];
    }
    using Worn = std::pair<Int, Int>;
    showRows(list, std::vector<Worn>(piecesBySet.begin(), piecesBySet.end()),
             [this, readOnly](Worn worn, ui::Widget& row) {
                 env.cells->seteuqTTListViewItem(row, worn.first, worn.second);
                 // A read-only list drops the presses, so its rows don't open the set's detail.
                 if (readOnly) return row.clearClickListeners();
                 onPress(row, [this, worn] {
                     setPage("c5", 1);
                     env.cells->setTaozhuangDecPanle(child("TaozhuangDec"), worn.first,
                                                     guard([this] { setPage("c5", 0); }), worn.second);
                 });
             });
}

void heroDecPanle::showChangeFlashPalne() {
    ui::Widget& panel = child("changeFlashPalne");
    // The pointer may be null when no set is saved; each slot then gets piece 0, which hides its
    // cell.
    const Slots* saved = app.g_baseMsg->getTbInteger(tbIntegerKEy::changeEquFlash);
    for (Int slot = 1; slot <= kEquipmentSlots; ++slot)
        drawPiece(panel.child("equItem", slot), saved ? (*saved)[slot] : 0);
    onPress(panel.child("btn"), [this] { setPage("c4", 0); });
    onPress(panel.child("cleanBtn"), [this] { useSavedSet({HeroRequest::clearSavedSet}); });
    onPress(panel.child("getBtn"), [this] { useSavedSet({HeroRequest::wearSavedSet, curShowHeroID_}); });
}

// Either the VIP level or a stored count above zero is enough. Clearing the set and wearing it
// both pass this check before anything is sent.
void heroDecPanle::useSavedSet(const HeroMessage& message) const {
    const bool vip = app.g_baseConTrol->isOpenVipLev(kSavedSetVipLevel).first > 0;
    if (!vip && storedValue(app, otherDBMsgID::yuekaNum) <= 0) return toast("功能未开启");
    send(message);
}

void ComponentAttHurt::openWnd() {
    showAnew({.package = "d_node", .component = "ComponentAttHurt"});
    onPress("n354", [this] { closeWnd(); });
}

}  // namespace lair::leftover
