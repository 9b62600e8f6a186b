#pragma once

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace lair {

struct Process;

/// What becomes of an error that the trap caught. It is always logged; unless it repeats the last one, the desktop
/// shows it in the error box and a phone uploads its log.
class ErrorReports {
public:
    using ErrorBox = std::function<void(const std::string& text)>;

    explicit ErrorReports(Process& app) : app(app) {}

    /// There is no box until the application layer is loaded.
    void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

    void report(const std::string& textWithTrace);
    /// Lets the last error be reported again. Closing a dialog and switching windows do this.
    void forgetLastError() { g_erroStr.clear(); }
    /// Sends this run's log file to the update server.
    void g_suploadlog1();
    /// Sends the previous run's log file. The upload counter moves on unless `name` was the last one uploaded.
    void g_suploadlog0(const std::string& name = {});

    std::string g_erroStr;

private:
    void onChangeState(const std::string& text);
    void upload(const std::string& logFile, const std::string& name, const std::string& path);
    std::string uploadName(const std::string& logFile);

    Process& app;
    ErrorBox errorBox_;
    std::string lastUploaded_;
    Lifetime lifetime_;
};

}  // namespace lair
