/*
 * Pictures the dialogs, the error report and the toasts that the rest of the program shares. No
 * scene logs in: each loads the layer, puts something behind its subject and calls the code that
 * shows it, with sample text. Loading comes first, since the dialogs and the interface's root are
 * reached through the app that it returns.
 */
#include "app/common/Nodes.h"
#include "app/views/panle/b_helpPanle.h"
#include "app/views/panle/quedingItem.h"
#include "app/views/panle/quedingItem2.h"
#include "gallery/Scene.h"
#include "platform/ui/Packages.h"
#include "public/define/Palette.h"

namespace lair {
namespace {

// Returns the added widget itself, so that a caller can fill or move it after it is on screen.
ui::Widget& show(const App& app, std::string_view package, std::string_view component) {
    return interfaceRoot(app).addChild(app.packages.create(package, component));
}

/// Something for a dialog to lie over.
App& overKitPage(test::Rig& rig) {
    App& app = rig.loadLayer();
    show(app, "kit", "Page");
    return app;
}

SCENE(frame, kit) {
    overKitPage(rig);
}

SCENE(frame, confirm) {
    // The callback is empty because the picture needs only the question, and nobody answers it.
    confirm(overKitPage(rig), "是否花费[color=#90ee90]50[/color]钻石刷新商店？", [] {});
}

SCENE(frame, acknowledge) {
    overKitPage(rig).g_quedingItem->openWnd(
        {.dec = "你的账号在另一台设备上登录了。如果不是你本人操作，请尽快联系客服。"});
}

SCENE(frame, notice) {
    overKitPage(rig).g_quedingItem2->openWnd("服务器将于今晚23:00停机维护，预计持续一小时，请提前领取宝库。");
}

SCENE(frame, help) {
    overKitPage(rig).g_b_helpPanle->openWnd(1);
}

SCENE(frame, error) {
    // The exception is thrown inside run, which reports it as it would any other, so the picture
    // shows the real report.
    overKitPage(rig).errors.run([] { throw std::runtime_error("an error thrown for the picture"); });
    // Errors still held by the rig would count as this scene's problems and mark it as failed, so
    // the deliberate one is taken out here.
    rig.takeErrors();
}

SCENE(frame, toasts) {
    App& app = rig.loadLayer();
    show(app, "kit", "Backdrop");
    ui::Widget& counters = show(app, "d_node", "ResourceBar");
    // The number goes up after each use: "12.34m" goes to resTip 1, "3.2k" to 2 and "860" to 3.
    for (Int number = 1; const auto* amount : {"12.34m", "3.2k", "860"})
        counters.child("resTip", number++).setText(amount);
    ui::Widget& tabs = show(app, "d_node", "mainBtn(1)");
    tabs.setPosition({355, 1436});

    _action& toasts = *app.g_action;
    // All six toasts are raised without a wait between them, so they have to share the screen in
    // one picture.
    toasts.ts_vorn_antion("获得 钻石 x100", {.colorID = COLOR::SUCCESS_GREEN, .addCount = true});
    toasts.ts_vorn_antion("获得 妖兽果 x20", {.colorID = COLOR::DARK_SKY_BLUE, .addCount = true});
    toasts.ts_vorn_antion("金币不足");
    toasts.ts_vorn_antion("网络连接已断开，正在重新连接服务器，请检查你的网络设置之后再试一次", {.testIndex = 2});
    toasts.ts_vorn_antionEqu("熔岩巨剑", {"ui://z_Pilst/pinjie5", "ui://z_Pilst/pinjie2"},
                             {.colorID = COLOR::ORANGE_YELLOW, .testIndex = 4});
    toasts.ts_vorn_antionIcon("钻石 x50", "ui://icon/11000001", {.testIndex = 6});
}

}  // namespace
}  // namespace lair
