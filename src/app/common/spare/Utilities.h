#pragma once

#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

// Odds and ends of the client frame that nothing needs at present.
namespace lair {

struct Process;
class DataTable;

/// Calls back once, after so many seconds. The result is an id of `g_Timer`.
Int CreateTimer(const Process& app, double seconds, Callback callback);

// A value as JSON.
std::string getObjectVal(const DataTable& table);
std::string getObjectVal(Vec2 point);
std::string getObjectVal(Size size);
std::string getObjectVal(Rect rectangle);
std::string getObjectVal(Color color);

/// The time of day as the native side reads it from the network.
struct NetworkTime {
    std::optional<Int> g_NetTime;

    /// Forgets the time and asks for it again.
    void g_getNetTime(const Process& app);
};

}  // namespace lair
