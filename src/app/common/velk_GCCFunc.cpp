/*
 * Registers handlers for what the native host reports and passes the reports on to the
 * notification call, the log, the key-value store or g_IDFA. Reports that lack a needed field are
 * dropped without a log line. Tables become log text through sz_T2S() and LogText, which call each
 * other for nested tables.
 */
#include "app/common/velk_GCCFunc.h"

#include "app/common/Frame.h"
#include "app/common/WndMgr.h"
#include "config/Log.h"
#include "platform/host/NativeHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "public/text/Json.h"

namespace lair {
namespace {

constexpr Int kSoonestNotification = 20;
constexpr Int kNoRepeat = 0;

struct LogText {
    std::string operator()(const std::string& text) const { return concat('"', text, '"'); }
    std::string operator()(const DataTable& table) const { return sz_T2S(&table); }
    std::string operator()(auto numberOrTruth) const { return concat(numberOrTruth); }
};

}  // namespace

velk_GCCFunc::velk_GCCFunc(const Process& app) : app(app) {
    host::Callbacks& callbacks = app.host.callbacks;
    // The bound this is a plain pointer, so the object must stay at its address for as long as the
    // host may call.
    callbacks.g_AppstoreOffMsgCallBack = std::bind_front(&velk_GCCFunc::g_AppstoreOffMsgCallBack, this);
    callbacks.g_getIDFACallBack = std::bind_front(&velk_GCCFunc::g_getIDFACallBack, this);
    callbacks.g_ShareResult = std::bind_front(&velk_GCCFunc::g_ShareResult, this);
    callbacks.moblinkHandler = std::bind_front(&velk_GCCFunc::moblinkHandler, this);
}

void velk_GCCFunc::g_AppstoreOffMsgCallBack(const std::string& text, std::optional<Int> seconds) const {
    // An empty optional compares less than 20, so it is rejected here and the dereference is
    // valid. 20 passes, 19 does not.
    if (seconds >= kSoonestNotification) app.host.API_AddLocalPush(text, kNoRepeat, *seconds);
}

void velk_GCCFunc::g_getIDFACallBack(const std::string& answer) {
    const auto table = readTableText(answer);
    const auto id = table ? table->text("productID") : std::nullopt;
    if (!id) return;
    g_IDFA = *id;
    app.host.API_getIDFV();
}

void velk_GCCFunc::g_ShareResult(Int kind, const std::string& description) const {
    app.log.cclog("g_ShareResult", kind, description == "cacel" ? "cancelled" : description);
}

void velk_GCCFunc::moblinkHandler(const std::string& json) const {
    const auto link = readJsonObject(json);
    // Both ids are checked before either is stored, so a partial link leaves both values as they
    // were.
    if (!link || !link->text("svID") || !link->text("playerID")) return;
    app.store.setString("playerFXSvrID", *link->text("svID"));
    app.store.setString("playerID", *link->text("playerID"));
}

void velk_GCCFunc::g_reloadLog() const {
    const storage::Path folder = app.files.writableDirectory() / "LogFiles";
    for (const auto& name : storage::walk(folder)) storage::removeAll(folder / name);
}

void closeConnectItem(const Frame& app) {
    // Must match the id in the window table, where it is also written out, as wnd has no constant
    // for it.
    constexpr const char* kWaitingWindow = "connectItem";
    if (app.g_WndMgr->getWnd(kWaitingWindow)) app.g_WndMgr->closeWnd(kWaitingWindow);
}

std::string sz_T2S(const DataTable* table) {
    if (!table) return "table is nil";
    std::string text = "{";
    for (const auto& [key, value] : table->fields()) {
        // Text is quoted but not escaped. A nested table gives {["a"] = {[1] = 2,},}.
        text += concat("[", std::visit(LogText{}, key), "] = ", std::visit(LogText{}, value), ",");
    }
    return text + "}";
}

}  // namespace lair
