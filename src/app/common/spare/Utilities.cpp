/*
 * Writes values as JSON text, sets one-off timers and asks the host for the network time. For
 * tables, getObjectVal() and the json() overloads call each other, one level deeper for each
 * nested table.
 */
#include "app/common/spare/Utilities.h"

#include <fmt/format.h>

#include "app/common/CTimer.h"
#include "app/common/Process.h"
#include "platform/host/NativeHost.h"
#include "public/text/Concat.h"
#include "public/text/TableText.h"

namespace lair {
namespace {

std::string json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const bool isPlain = static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\';
        quoted += isPlain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    return quoted + '"';
}

std::string json(const DataTable& table) {
    return getObjectVal(table);
}

std::string json(const auto& numberOrTruth) {
    return concat(numberOrTruth);
}

}  // namespace

Int CreateTimer(const Process& app, double seconds, Callback callback) {
    return app.g_Timer->pushTimer(seconds, std::move(callback));
}

std::string getObjectVal(const DataTable& table) {
    std::vector<std::string> members;
    for (const auto& [key, value] : table.fields()) {
        // JSON keys must be strings, so a key of 2 is written as "2".
        members.push_back(std::visit([](auto& k, auto& v) { return json(concat(k)) + ":" + json(v); }, key, value));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string getObjectVal(Vec2 point) {
    return fmt::format(R"({{"x":{},"y":{}}})", point.x, point.y);
}

std::string getObjectVal(Size size) {
    return fmt::format(R"({{"width":{},"height":{}}})", size.width, size.height);
}

std::string getObjectVal(Rect r) {
    return fmt::format(R"({{"x":{},"y":{},"width":{},"height":{}}})", r.x, r.y, r.width, r.height);
}

std::string getObjectVal(Color color) {
    return fmt::format(R"({{"r":{},"g":{},"b":{},"a":{}}})", color.r, color.g, color.b, color.a);
}

void NetworkTime::g_getNetTime(const Process& app) {
    // Cleared before the request, so that a time from an earlier request is not taken for the new
    // answer.
    g_NetTime.reset();
    app.host.API_requestNetTime();
}

}  // namespace lair
