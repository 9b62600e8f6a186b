/*
 * Plays the gain of one hero fragment at a time from a queue of gains. The bar starts at the count
 * held before the gain and moves up by one; if that fills it, the next grade is drawn beside the
 * present one and the upgrade animation runs. Closing the window passes the rest of the queue on
 * for another showing.
 */
#include "app/views/leftover/hero/Item_HeroSuoPian.h"

#include "cfg/role_D.h"
#include "platform/ui/ProgressBar.h"
#include "public/text/Text.h"

namespace lair::leftover {
namespace {

constexpr Int kTopGrade = 7;

}  // namespace

void Item_HeroSuoPian::initWnd() {
    setPage("c1", 1);
    onPress("closeBtn", [this] { close(); });
}

void Item_HeroSuoPian::openWnd(Gains queue) {
    queue_ = std::move(queue);
    if (queue_.empty()) return;
    const Int hero = queue_.front().id;
    const HeroGrade state = env.g_heroMsg->mathHeroYanSe(hero);
    auto& bar = child<ui::ProgressBar>("heroSuiPian");
    setIcon1(hero, state.grade);
    // At the top grade there is no next count to fill, so the bar is simply shown full.
    if (state.grade >= kTopGrade) {
        bar.set(100, 100);
        return child("heroSuiPianText").setText("英雄已升至最高");
    }

    bar.set(static_cast<double>(state.held), static_cast<double>(state.needed));
    // The held count excludes this fragment: with 4 held and 5 needed, the fifth completes the
    // grade.
    if (state.held + 1 >= state.needed) {
        setIcon2(hero, state.grade);
        levUp();
    }
    bar.tweenTo(static_cast<double>(state.held + 1), 1.5);
    rootLayout().transition("t1").play();
}

void Item_HeroSuoPian::drawSide(Int side, Int hero, Int grade) const {
    HeroAttributes attributes = env.g_heroMsg->mathAtt(hero, grade);
    env.cells->setHeroItem(child("roleIcon", side), hero, grade);
    child("attDps", side).setText(concat(attributes[g_AttributeType::dps]));
    child("attDef", side).setText(concat(attributes[g_AttributeType::def]));
    child("attHp", side).setText(concat(attributes[g_AttributeType::hp]));
}

void Item_HeroSuoPian::setIcon1(Int hero, Int grade) const {
    const auto& role = config<cfg::role_D>(hero);
    drawSide(1, hero, grade);
    child("nameText").setText(role.name);

    ui::Widget& stage = child("heroTest");
    stage.removeAllChildren();
    const HeroClip figure = env.cells->getShowPlayerMovieClip(hero, "hero/" + role.packag);
    // Without a clip the stage stays empty, though the name and the figures are already drawn.
    if (!figure.clip) return;
    stage.addChild(figure.clip).setPosition({figure.pos2X, figure.pos2Y});
    figure.clip->setScale(1.1F);
    if (const Ids frames = cfgIntegers(figure.frameZL, '_'); frames.size() == 2)
        env.cells->loopFrames(*figure.clip, frames[0], frames[1]);
}

void Item_HeroSuoPian::levUp() const {
    setPage("c1", 0);
    rootLayout().transition("t0").play(guard([this] { toast("英雄颜色提升", {.testIndex = -1}); }));
}

void Item_HeroSuoPian::closeWnd() {
    // The first gain has been shown, so only those after it are passed on; a queue of one ends
    // here.
    if (queue_.size() > 1) env.screens->showFragments({queue_.begin() + 1, queue_.end()});
}

}  // namespace lair::leftover
