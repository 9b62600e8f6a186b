/*
 * Turns what the duel reports into texts, pages and animations on the duel window, whose widgets
 * are looked up again on every call. A role's swing and a pet's dash are action sequences on the
 * actor's own widget, which call onHit and then onEnd; through these the duel learns that a blow
 * has landed and that the move is over. Most methods split on duel::isRole, because a role is
 * drawn through its side and a pet through its unit number.
 */
#include "app/views/duel/batWndContorlPK.h"

#include "app/common/gArmature.h"
#include "app/common/itemPoolContorl.h"
#include "app/common/scheduleTime.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/views/duel/B_FbBatPk.h"
#include "app/views/item/EffectList.h"
#include "app/views/item/SkillClips.h"
#include "config/GameDataMgr.h"
#include "platform/scene/Stage.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

namespace act = scene::act;
using RoleStatus = B_FbBatPk::RoleStatus;

/// How the attacks of one side look.
struct Moves {
    std::string_view start;   ///< a role's whole swing, or a pet's leap
    std::string_view strike;  ///< what a pet does at its target
    Vec2 reach;               ///< where it then stands, from the target
    float shake;
};
// The two sides shake the screen in opposite directions, and an opponent's pet stops 90 short of
// its target in y, while an own pet lands exactly on it.
constexpr Moves kOwnMoves{"t1", "t11", {0, 0}, 20};
constexpr Moves kOpponentMoves{"t2", "t21", {0, -90}, -20};

/// From the start of a pet's dash to its hit.
constexpr double kDashHitSeconds = 0.3;

const Moves& movesOf(Int unit) {
    return duel::getNtype(unit) == duel::Side::own ? kOwnMoves : kOpponentMoves;
}

// The duel waits for a transition's length and not for its end, so that one that is missing cannot hold it up.

double lengthOf(const ui::Widget& item, std::string_view name) {
    // A missing transition counts as 0 seconds, so the step that waits for it follows at once.
    const ui::Transition* transition = item.findTransition(name);
    return transition ? transition->duration() : 0;
}

void play(const ui::Widget& item, std::string_view name) {
    if (ui::Transition* transition = item.findTransition(name)) transition->play();
}

}  // namespace

batWndContorlPK::batWndContorlPK(const App& context) : app(context) {}

// Needs an existing duel window, since the result of the lookup is dereferenced directly.
B_FbBatPk& batWndContorlPK::window() const {
    return *app.g_WndMgr->getWnd<B_FbBatPk>();
}

ui::Widget& batWndContorlPK::getItem(Int unit) const {
    return window().getItem(unit);
}

bool batWndContorlPK::isOnTop() const {
    // A minimised window shows nothing, so it is as good as covered until it comes back.
    return !app.stage.minimised() && app.g_WndMgr->getTopWndID() == B_FbBatPk::kId;
}

void batWndContorlPK::initItemPool() const {
    app.g_itemPoolContorl->clearItemPoolPk();
    texts_.initItemPool();
}

// Time.

void batWndContorlPK::armStep(double seconds, Callback step) {
    scheduleTime::scheduleByTimes(window().child("n23"), seconds, 1, std::move(step));
}

// Hangs the delay on the unit's own widget, whereas armStep uses one widget for the whole duel.
void batWndContorlPK::armFollowUp(Int unit, double seconds, Callback followUp) {
    scheduleTime::scheduleByTimes(getItem(unit), seconds, 1, std::move(followUp));
}

void batWndContorlPK::showActor(Int actor, Int firstTarget, Callback onHit, Callback onEnd) {
    if (!duel::isRole(actor)) return toRolePos(actor, firstTarget, std::move(onHit), std::move(onEnd));
    ui::Widget& role = getItem(actor);
    const std::string_view swing = movesOf(actor).start;
    play(role, swing);
    // The hit falls when the swing is over, with onEnd right behind it.
    role.runAction(act::sequence({act::after(lengthOf(role, swing), std::move(onHit)), act::call(std::move(onEnd))}));
}

// Runs the dash and the hit side by side and calls onEnd when the longer of them is over. With a
// leap of 0.2 s and a strike of 0.5 s, the pet arrives at 0.2, hits at 0.3, and is home at 0.7,
// when onEnd follows. With both transitions missing, onEnd still waits for the hit at 0.3.
void batWndContorlPK::toRolePos(Int pet, Int target, Callback onHit, Callback onEnd) const {
    const Moves& moves = movesOf(pet);
    ui::Widget& item = getItem(pet);
    // The target's place is fixed when the dash starts. The references may outlive this call
    // because they name the unit's widget and a constant at namespace scope.
    const auto arrive = [&item, &moves, place = getItem(target).position() + moves.reach] {
        item.setPosition(place);
        play(item, moves.strike);
    };
    // Home has to be read now: once the pet has arrived, its position is the one at the target.
    const auto comeBack = [&item, home = item.position()] {
        item.setPosition(home);
        item.setZOrder(0);
    };
    const auto shake = [this, &moves] { _action::shakeAction(window().rootLayout(), moves.shake); };

    // Lifts the pet over its neighbours for the dash; comeBack puts it down to 0 again.
    item.setZOrder(1);
    play(item, moves.start);
    auto dash = act::sequence(
        {act::after(lengthOf(item, moves.start), arrive), act::after(lengthOf(item, moves.strike), comeBack)});
    auto hit = act::sequence({act::after(kDashHitSeconds, shake), act::call(std::move(onHit))});
    item.runAction(act::sequence({act::parallel({std::move(dash), std::move(hit)}), act::call(std::move(onEnd))}));
}

// The teams and the turns.

void batWndContorlPK::showUnit(Int unit) {
    if (!duel::isRole(unit)) return window().setFbMsgPanleCW(unit);
    window().setFbMsgPanleMyRole(duel::getNtype(unit));
    clearEffectList(getItem(unit));
}

void batWndContorlPK::initTopPanel() {
    window().child("Test_playerName1").setText(app.g_GameDataMgr->nickname);
    window().child("Test_playerName2").setText(app.g_playerMsg->nickname());
}

void batWndContorlPK::showTurn(Int turn) {
    window().child("textReeturn").setText(concat("战斗回合：", turn));
}

void batWndContorlPK::showResult(bool won) {
    window().showResult(won);
}

// The state of a unit.

void batWndContorlPK::setItemMaoPao(Int unit, bool acted) {
    getItem(unit).setPage(duel::isRole(unit) ? "c3" : "c2", acted);
}

void batWndContorlPK::setItemHpPet(Int unit) {
    if (duel::isRole(unit)) return;
    getItem(unit).setPage("c3", 1);
    window().setFbMsgPanlePetHp(unit);
}

void batWndContorlPK::setWndHp(Int unit) const {
    if (duel::isRole(unit)) return window().setFbMsgPanleRoleHp(duel::getNtype(unit));
    window().setFbMsgPanlePetHp(unit);
}

// Expects a role: the number is reduced to its side without a test, so a pet's would redraw the
// role of its side.
void batWndContorlPK::setWndMp(Int role) {
    window().setFbMsgPanleRoleMp(duel::getNtype(role));
}

void batWndContorlPK::showManaShort(Int role) {
    window().showMpStatusText(role, RoleStatus::manaShort);
}

void batWndContorlPK::setItemBuf(Int unit) {
    showEffectList(app, getItem(unit), app.g_batTbMsgPK->getBatInfo(unit)->bufMsg);
}

void batWndContorlPK::deatItem(Int unit) {
    if (duel::isRole(unit)) return window().showMpStatusText(unit, RoleStatus::dead);
    getItem(unit).setPage("c1", 1);
}

// Undoes deatItem along the same split and then redraws the hit points, so the record must hold
// the restored value before this is called.
void batWndContorlPK::deatItemFh(Int unit) {
    if (duel::isRole(unit)) {
        window().showMpStatusText(unit, RoleStatus::none);
    } else {
        getItem(unit).setPage("c1", 0);
    }
    setWndHp(unit);
    app.g_action->ts_vorn_antion("复活");
}

// What passes by.

void batWndContorlPK::createHurtPiaozi(Int unit, const BigNum& amount, FloatingNumber kind) {
    // Stands before the test for the top window, because the bar has to follow the record even
    // while nothing else is shown.
    setWndHp(unit);
    if (!isOnTop()) return;
    // Healing uses the same path but leaves out the flinch.
    if (kind != FloatingNumber::heal) play(getItem(unit), "hurt");
    texts_.showNumber(getItem(unit).position(), amount, kind);
}

void batWndContorlPK::createStausPiaozi(Int unit, std::string_view word, std::optional<Int> colour) {
    if (isOnTop()) texts_.showWord(getItem(unit).position(), word, colour);
}

void batWndContorlPK::showAnimaZhilieo(Int unit) {
    if (isOnTop()) app.g_gArmature->showArmature("skillzhiliao3", getItem(unit), {.position = {110, 120}});
}

void batWndContorlPK::showSkillEffctItemPool(Int caster, Int target, Int skillId) {
    if (!isOnTop()) return;
    // Both ends of the clip are the positions at this moment; a unit that moves later does not
    // take the clip along.
    playSkillClip(app, window().child("skillPanle"), clipOfSkill(app, skillId),
                  {getItem(caster).position(), getItem(target).position(), duel::getNtype(caster) == duel::Side::own});
}

}  // namespace lair
