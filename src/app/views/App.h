#pragma once

#include "app/control/Rules.h"

namespace lair {

class batWndContorl;
class batWndContorlPK;
class quedingItem;
class quedingItem2;
class b_helpPanle;
class touchDDPanle;
class A_Error;
class newGuideWnd;
class A_story;
class GMcPanle;
class B_BagSelect;
class loadScene;
class svResponseMsgControl;
namespace leftover {
struct Context;
}

/// The context of screens and answer handlers: every singleton of one login.
struct App : Rules {
    // The drawing of the two battles.
    batWndContorl* g_batWndContorl = nullptr;
    batWndContorlPK* g_batWndContorlPK = nullptr;

    // The shared pop-ups.
    quedingItem* g_quedingItem = nullptr;
    quedingItem2* g_quedingItem2 = nullptr;
    b_helpPanle* g_b_helpPanle = nullptr;
    touchDDPanle* g_touchDDPanle = nullptr;
    A_Error* g_A_Error = nullptr;
    newGuideWnd* g_newGuideWnd = nullptr;
    A_story* g_A_story = nullptr;
    GMcPanle* g_GMcPanle = nullptr;
    B_BagSelect* g_B_BagSelect = nullptr;

    loadScene* g_loadScene = nullptr;
    svResponseMsgControl* g_svResponseMsgControl = nullptr;
    leftover::Context* leftovers = nullptr;  ///< The panels that no screen opens.
};

}  // namespace lair
