#include "app/common/Palette.h"
#include "app/common/_action.h"
#include "app/common/gameMusic.h"
#include "app/common/itemPoolContorl.h"
#include "config/GameDataMgr.h"
#include "platform/ui/Packages.h"
#include "public/define/ZOrders.h"

namespace lair {
namespace {

namespace act = scene::act;

constexpr std::string_view kPackage = "d_node";
constexpr std::string_view kPlainToast = "tipsItem";
/// The screen's margin, which even the longest toast keeps clear.
constexpr float kMargin = 24;

constexpr Int kPlainRowHeight = 50;
constexpr Int kIllustratedRowHeight = 60;
constexpr Int kLastPlainRow = 10;
constexpr Int kHighestY = 10;
constexpr Int kLowestY = 1350;

// The row at which the stack starts again...
constexpr Int kAfterOverflow = -2;
constexpr Int kAfterRunningEmpty = -3;
constexpr Int kAfterPlainOffScreen = 0;
constexpr Int kAfterIllustratedOffScreen = -6;

constexpr Int rowY(Int row, Int rowHeight) {
    return 700 + (row - 1) * rowHeight;
}

/// A toast is one line, which a long text of the server's would carry off the screen.
void squeezeToFit(const ui::Widget& toast) {
    ui::Widget& pill = toast.child("pill");
    pill.setScale(std::min(1.0F, (toast.size().width - 2 * kMargin) / pill.size().width));
}

/// Makes a toast readable almost at once, although its fade lasts as long as its rise.
float fadeInEarly(float t) {
    return 1 - std::pow(1 - t, 6.0F);
}

}  // namespace

struct _action::Timing {
    double rise;
    double wait;
};

ui::Widget* _action::ts_vorn_antion(std::string_view text, const tipRequest& request) {
    scene::Node* parent = admit(request);
    if (!parent) return nullptr;
    itemPoolContorl& pools = *app.g_itemPoolContorl;
    // The pool grows by one whenever every toast in it is showing, so it holds no more than were ever shown at once.
    pools.initItemPoolRootObj(kPlainToast, 1, kPackage, kPlainToast);
    ui::Widget* toast = pools.getItemPoolRootObj(kPlainToast);
    if (!toast) return nullptr;
    parent->addChild(toast->ref());

    const Int row = takeRow(request);
    const Int y = rowY(row, kPlainRowHeight);
    if (row > kLastPlainRow) restartStack(kAfterOverflow);
    if (!request.pos && (y >= kLowestY || y <= kHighestY)) restartStack(kAfterPlainOffScreen);
    toast->setPosition(request.pos.value_or(Vec2{0, y}));

    launch(*toast, text, request, {.rise = 1, .wait = 0.8},
           [&pools, toast] { pools.returnItemPool(kPlainToast, *toast); });
    return toast;
}

ui::Widget* _action::ts_vorn_antionEqu(std::string_view text, const std::array<std::string, 2>& badges,
                                       const tipRequest& request) {
    ui::Widget* toast = showIllustrated("tips_Euq", text, request);
    if (!toast) return nullptr;
    for (Int number = 1; const std::string& picture : badges) {
        ui::Widget& badge = toast->child("euqAtt", number++);
        badge.setVisible(!picture.empty());
        badge.setIcon(picture);
    }
    return toast;
}

ui::Widget* _action::ts_vorn_antionIcon(std::string_view text, std::string_view icon, const tipRequest& request) {
    ui::Widget* toast = showIllustrated("tips_icon", text, request);
    if (toast) toast->setIcon(icon);
    return toast;
}

ui::Widget* _action::showIllustrated(std::string_view component, std::string_view text, const tipRequest& request) {
    scene::Node* parent = admit(request);
    if (!parent) return nullptr;
    ui::Widget& toast = parent->addChild(app.packages.create(kPackage, component));

    const Int y = rowY(takeRow(request), kIllustratedRowHeight);
    if (y >= kLowestY) restartStack(kAfterIllustratedOffScreen);
    toast.setPosition(request.pos.value_or(Vec2{0, y}));

    launch(toast, text, request, {.rise = 0.8, .wait = 0.5}, [&toast] { toast.removeFromParent(); });
    app.g_gameMusic->playEffect(sound::kGain);
    return &toast;
}

/// The parent of the toast, or null when the request is to show nothing.
scene::Node* _action::admit(const tipRequest& request) {
    scene::Node* parent = request.parent ? request.parent : app.g_GameDataMgr->rootObj.get();
    if (!parent) return nullptr;
    if (!request.onlyOne.empty() && !tbOnlyOne_.insert(request.onlyOne).second) return nullptr;
    return parent;
}

Int _action::takeRow(const tipRequest& request) {
    if (!request.addCount) return request.testIndex.value_or(1);
    if (request.testIndex && curAddCountTimes_ == 0) curAddCount_ = *request.testIndex;
    ++curAddCountTimes_;
    return curAddCount_++;
}

void _action::releaseRow() {
    if (--curAddCountTimes_ <= 0) restartStack(kAfterRunningEmpty);
}

void _action::restartStack(Int row) {
    curAddCount_ = row;
    curAddCountTimes_ = 0;
}

void _action::launch(ui::Widget& toast, std::string_view text, const tipRequest& request, Timing timing,
                     Callback dispose) {
    // A pooled toast comes back as its last message left it, so every property is set.
    ui::Widget& title = toast.child("title");
    title.setText(text);
    title.setScale(request.scale.value_or(1));
    g_setTextColor(title, request.colorID.value_or(COLOR::WHITE));
    squeezeToFit(toast);
    toast.setTouchable(false);
    toast.setZOrder(G_maxLocalZOrder + g_ts_vornOrder);
    toast.setOpacity(0);

    const double rise = request.nTime1.value_or(timing.rise);
    const double leave = request.nTime2.value_or(1);
    const auto release = [this, stacked = request.addCount] {
        if (stacked) releaseRow();
    };
    const auto finish = [this, key = request.onlyOne, dispose = std::move(dispose)] {
        tbOnlyOne_.erase(key);
        dispose();
    };
    toast.runAction(act::sequence({
        act::parallel({act::moveBy(rise, {0, 70}, scene::ease::inOut), act::fadeTo(rise, 1, fadeInEarly)}),
        act::after(timing.wait, lifetime_.guard(release)),
        act::parallel({act::moveBy(leave, {0, 20}, scene::ease::inOut), act::fadeTo(leave, 0)}),
        act::call(request.callBack ? lifetime_.guard(request.callBack) : Callback()),
        act::call(lifetime_.guard(finish)),
    }));
}

}  // namespace lair
