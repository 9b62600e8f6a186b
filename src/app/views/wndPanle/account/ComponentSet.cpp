/*
 * Wires up the settings controls each time the panel opens and shows the values held at that
 * moment. The battle display switches are flipped directly in the local store, while the flags per
 * quality are read from g_baseMsg and changed by a request. Sound goes to g_gameMusic, and volume
 * to the Android bridge or the audio engine. The other methods run from openWnd or from the
 * callbacks that it installs.
 */
#include "app/views/wndPanle/account/ComponentSet.h"

#include <cmath>

#include "app/common/velk_GCCFunc_android.h"
#include "app/control/bat/BattleSettings.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "config/Cfg.h"
#include "config/Settings.h"
#include "platform/ui/Slider.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kEquipmentQualities = 6;
constexpr Int kPetQualities = 7;

struct DisplaySwitch {
    std::string_view button;
    std::string_view controller;
    BattleSetting setting;
    std::string_view toastOfPage[2];
};

// Page, stored value and toast index are one and the same number: flipping from page 0 stores 1
// and shows toastOfPage[1]. For the first row, a stored 0 therefore goes with "开启" and 1 with
// "关闭".
constexpr DisplaySwitch kDisplaySwitches[] = {
    {"checkBtnClose1", "c3", kDropCoin, {"开启", "关闭"}},
    {"checkBtnClose2", "c4", kBOSSSpeed, {"加速开启", "加速关闭"}},
    {"checkBtnClose3", "c7", kBatEffct, {"开启", "关闭"}},
};

}  // namespace

void ComponentSet::openWnd(std::optional<Int> fromBattle) {
    initWnd();
    setPage("c5", 1);
    setCheckBtnEqu();
    setCheckBtnCw();
    child("n202").setVisible(app.g_Cfg->isAndroid() && app.g_Cfg->G_PackageName == app.settings.PackageName.Taptap);
    // Only the presence of a value counts, so a fromBattle of 0 still selects page 1.
    setPage("c8", fromBattle.has_value());
}

void ComponentSet::initWnd() {
    child<ui::Slider>("musicbar1").onChange(guard([this](double value) { setVolume(std::floor(value)); }));
    setPage("c1", app.g_gameMusic->getBCanPlayMusic());
    onPress("checkBtnMusicClose", [this] { switchSound(false); });
    onPress("checkBtnMusicOpen", [this] { switchSound(true); });
    bindDisplaySwitches();
    onPress("n202", [this] {
        app.androidBridge->API_taptapLogOut();
        toast("登出成功，请重启游戏");
    });
    onPress("n210", [this] { app.g_WndMgr->touchMainBtn2(Tab::battle); });
}

void ComponentSet::bindDisplaySwitches() {
    for (const auto& display : kDisplaySwitches) {
        setPage(display.controller, display.setting.in(app.store) != 0);
        // The callback keeps a reference to the table row. That works because the table has static
        // storage; a row copied into a local would be gone by the time of the press.
        onPress(display.button, [this, &display] {
            const Int flipped = 1 - page(display.controller);
            setPage(display.controller, flipped);
            app.store.setInteger(display.setting.key, flipped);
            toast(display.toastOfPage[flipped], {.testIndex = -2});
        });
    }
}

void ComponentSet::setCheckBtnEqu() {
    bindFlags("checkBtn", kEquipmentQualities, tbIntegerKEy::equFj, ValueRequest::autoDecompose);
}

void ComponentSet::setCheckBtnCw() {
    bindFlags("checkPetBtn", kPetQualities, tbIntegerKEy::cwFj, ValueRequest::autoRelease);
}

void ComponentSet::bindFlags(std::string_view stem, Int count, Int listId, Int request) {
    for (Int quality = 1; quality <= count; ++quality) {
        // Reads the flag anew at each call, so a press flips what the list holds then, not what it
        // held at drawing. A missing list counts as 0. Qualities start at 1 and index the list
        // without a shift.
        const auto stored = [this, listId, quality]() -> Int {
            const Slots* flags = app.g_baseMsg->getTbInteger(listId);
            return flags ? (*flags)[quality] : 0;
        };
        child(stem, quality).setText(concat(stored()));
        onPress(child(stem, quality), [this, stem, quality, request, stored] {
            const std::string flipped = concat(1 - stored());
            child(stem, quality).setText(flipped);
            app.g_svSendMsgControl->request_msgString(request, {}, quality, flipped);
        });
    }
}

void ComponentSet::setVolume(double percent) {
    if (app.g_Cfg->isAndroid()) {
        app.androidBridge->callJavaMusicVolume(percent);
    } else {
        // The engine gets a fraction and the bridge the percentage itself: a slider at 49.9 is
        // floored to 49 and arrives here as 0.49.
        app.audio.setMusicVolume(static_cast<float>(percent / 100));
    }
}

void ComponentSet::switchSound(bool on) {
    app.g_gameMusic->setBCanPlayMusic(on);
    app.g_gameMusic->setBCanPlayEffect(on);
    setPage("c1", on);
}

}  // namespace lair
