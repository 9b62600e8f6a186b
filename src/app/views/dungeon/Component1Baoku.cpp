/*
 * Shows the treasury's level, contents and capacity, and sends the request for the next level if
 * the coins suffice. setPanle redraws all figures and binds the button to the price of the level
 * it has just read, so it must run again when that level changes.
 */
#include "app/views/dungeon/Component1Baoku.h"

#include "app/control/baseConTrol.h"
#include "app/control/bat/Treasury.h"
#include "app/control/mathConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "platform/ui/ProgressBar.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

std::string brief(const BigNum& amount) {
    return getBigIntByStr2(amount).shortText;
}

}  // namespace

void Component1Baoku::openWnd(std::optional<Int> dungeon) {
    // Serves only the request; the figures follow the player's current treasury level.
    index_ = dungeon.value_or(app.player->dungeon());
    dimField(true);
    setPanle();
}

void Component1Baoku::setPanle() {
    const Int level = app.player->treasuryLevel();
    const BigNum capacity = app.g_mathConTrol->mathBatMaxRes(level);
    const BigNum nextCapacity = app.g_mathConTrol->mathBatMaxRes(level + 1);
    child("textLev").setText(concat("lv.", level));
    child("textMaxNUm").setText(brief(capacity));
    child("textCurNum").setText(brief(app.treasury->coins()));
    child("textnext").setText(brief(nextCapacity));
    child("textnextD").setText(brief(byBigInt(nextCapacity, 2)));

    const BigNum held = app.player->resource(g_resCfgId::coin);
    const BigNum twice = byBigInt(capacity, 2);
    // Measures the player's own coins against twice the capacity: 250 held with a capacity of 500
    // is 25%.
    const double percent = porBigInt(held, twice);
    child("textCurNumD").setText(concat(brief(held), "/", brief(twice), "(", percent, "%)"));
    child<ui::ProgressBar>("barExp").setValue(percent);

    const BigNum price = app.g_mathConTrol->mathBatMaxNeedCoin(level);
    child("textRes").setText(brief(price));
    // The price is captured by value because the press comes after this method has returned.
    onPress("btn", [this, price] {
        if (!app.g_baseConTrol->resEnough(g_resCfgId::coin, price)) return;
        app.g_svSendMsgControl->request_geBatMsg(BattleRequest::raiseTreasury, index_);
    });
}

}  // namespace lair
