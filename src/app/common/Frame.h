#pragma once

#include "app/common/Process.h"

namespace lair {

struct FrameHooks;
class _action;
class ClickGuard;
class Sharing;
class WndMgr;
class panleMgr;
class cfgMsg;
class gameMusic;
class gArmature;
class itemPoolContorl;
class numberData;
class scheduleTime;

/// The lowest of the contexts of one login: the client frame's singletons. Each floor's context extends the one
/// below, so a module sees its own floor and those under it. The application layer owns what they point to.
struct Frame : Process {
    FrameHooks* hooks = nullptr;
    _action* g_action = nullptr;
    WndMgr* g_WndMgr = nullptr;
    panleMgr* g_panleMgr = nullptr;
    cfgMsg* g_cfgMsg = nullptr;
    gameMusic* g_gameMusic = nullptr;
    gArmature* g_gArmature = nullptr;
    itemPoolContorl* g_itemPoolContorl = nullptr;
    numberData* g_numberData = nullptr;
    ClickGuard* clickGuard = nullptr;
    scheduleTime* g_scheduleTime = nullptr;
    Sharing* sharing = nullptr;
};

}  // namespace lair
