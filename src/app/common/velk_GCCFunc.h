#pragma once

#include <optional>
#include <string>

#include "platform/core/Int.h"

namespace lair {

struct Frame;
struct Process;
class DataTable;

/// Listens to what the native host reports on every platform: notifications to schedule, the advertising id, a share's
/// outcome and the link that opened the app.
class velk_GCCFunc {
public:
    explicit velk_GCCFunc(const Process& app);

    /// The advertising id.
    std::string g_IDFA;

    /// Deletes every log file, this run's included.
    void g_reloadLog() const;
    static bool g_isCurAppVersionBNew() { return true; }

private:
    void g_AppstoreOffMsgCallBack(const std::string& text, std::optional<Int> seconds) const;
    void g_getIDFACallBack(const std::string& answer);
    void g_ShareResult(Int kind, const std::string& description) const;
    void moblinkHandler(const std::string& json) const;

    const Process& app;
};

/// Closes the waiting window, if it is open.
void closeConnectItem(const Frame& app);

/// A table on one line, for the log: `{["name"] = "x",[1] = 2,}`.
std::string sz_T2S(const DataTable* table);

}  // namespace lair
