#pragma once

#include "platform/Platform.h"

namespace lair {

struct Cfg;
struct GameDataMgr;
struct Settings;
class CTimer;
class ErrorReports;
class Installation;
class Log;
class LoginCycle;
class ServerClock;
class ServerTexts;
class fwqNode;
class velk_GCCFunc;
class velk_GCCFunc_android;

/// What lives as long as the client does, across logins. The update screen sees only this much.
struct Process : Platform {
    const Settings& settings;
    Log& log;
    Cfg* g_Cfg = nullptr;
    GameDataMgr* g_GameDataMgr = nullptr;
    CTimer* g_Timer = nullptr;
    ServerClock* serverClock = nullptr;
    Installation* installation = nullptr;
    ErrorReports* errorReports = nullptr;
    LoginCycle* loginCycle = nullptr;
    ServerTexts* serverTexts = nullptr;
    velk_GCCFunc* nativeBridge = nullptr;
    velk_GCCFunc_android* androidBridge = nullptr;
    lair::fwqNode* fwqNode = nullptr;
};

}  // namespace lair
