#pragma once

#include "app/views/App.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// Tells the server when the app goes to the background, and catches up when it comes back. Outside the game it
/// does nothing.
class PauseAndResume {
public:
    explicit PauseAndResume(const App& context);

private:
    void g_AppPauseCallBack() const;
    void g_AppResumeCallBack() const;
    bool inGame() const;

    const App& app;
    Lifetime lifetime_;
};

}  // namespace lair
