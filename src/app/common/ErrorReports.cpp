/*
 * Logs each error, then shows a new one on the desktop or uploads the current log elsewhere. The
 * names of the log files come from the key-value store. `upload` quietly does nothing without a
 * server address, a file name or the file itself; otherwise it sends the file under the name that
 * `uploadName` builds.
 */
#include "app/common/ErrorReports.h"

#include "app/common/Installation.h"
#include "app/common/Process.h"
#include "app/common/network.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/host/NativeHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace lair {

void ErrorReports::report(const std::string& textWithTrace) {
    app.log.print("=====22===事件监听===游戏有报错=========");
    app.log.print(textWithTrace);
    app.log.print("====22====事件监听===游戏有报错=========");
    onChangeState(textWithTrace);
}

void ErrorReports::onChangeState(const std::string& text) {
    if (text == g_erroStr) return;
    // Remembered before it is handled, so that the same error raised during the handling stops at
    // the check above.
    g_erroStr = text;
    if (!app.g_Cfg->isDesktop()) return g_suploadlog1();
    if (errorBox_) errorBox_(text);
}

void ErrorReports::g_suploadlog1() {
    const std::string logFile = app.store.getString("curLogFile");
    upload(logFile, logFile, "uploadfile");
}

void ErrorReports::g_suploadlog0(const std::string& name) {
    upload(app.store.getString("lastLogFile"), name, "html/uploadfile");
}

void ErrorReports::upload(const std::string& logFile, const std::string& name, const std::string& path) {
    if (!app.g_GameDataMgr->rootSvrIp || logFile.empty()) return;
    const storage::Path file = app.files.writableDirectory() / "LogFiles" / logFile;
    if (!app.files.exists(file)) return;
    network::uploadDBFile(app, lifetime_, file, uploadName(name), *app.g_GameDataMgr->rootSvrIp + path);
}

/// The counter moves on once for each log file, so that a later upload of the same file replaces the earlier one.
std::string ErrorReports::uploadName(const std::string& logFile) {
    // With nothing stored, the first file gets number 2, the same file again reads back 2, and
    // another gets 3. The counter is stored but `lastUploaded_` is not, so the first upload of a
    // new run takes a new number. An empty name does so every time.
    Int counter = app.store.getInteger("LogFileName", 1);
    if (logFile.empty() || logFile != lastUploaded_) {
        lastUploaded_ = logFile;
        app.store.setInteger("LogFileName", ++counter);
        app.store.setString("suploadLogFileName", logFile);
    }
    const Int userid = app.store.getInteger("userid");
    // A user id of 0 counts as none, and the device's id stands in. User 7 with counter 2 and
    // version 1200 gives "7_2_1200.log".
    const std::string user = userid != 0 ? numberText(userid) : app.host.API_GetDeviceID();
    const std::string version = app.store.getString("current-version-code", app.installation->get_szAppVersion());
    return concat(user, "_", counter, "_", version, ".log");
}

}  // namespace lair
