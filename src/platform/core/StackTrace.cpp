/*
 * Records call stacks as bare return addresses and turns them into readable text only on demand.
 * `noteThrow` overwrites the thread's `lastThrow`, so `stackTraceOfLastThrow` still works after
 * unwinding, while `currentStackTrace` captures and describes at once. `describe` passes each
 * address to libbacktrace, which calls `appendFrame` for the functions found there.
 */
#include "platform/core/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace lair {
namespace {

struct ReturnAddresses {
    std::array<void*, 96> addresses;
    int count = 0;

    void capture() { count = backtrace(addresses.data(), static_cast<int>(addresses.size())); }
};

/// It belongs to the thread and not to a client, as the exception in flight does.
thread_local ReturnAddresses lastThrow;

void ignoreError(void*, const char*, int) {}

int appendFrame(void* trace, std::uintptr_t, const char* file, int line, const char* function) {
    // Returning 0 lets libbacktrace go on to the next function inlined at the same address.
    if (!file || !function) return 0;
    const std::string_view path = file;
    // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string_view fileName = path.substr(path.rfind('/') + 1);
    const bool isMachinery = path.find("/include/") != std::string_view::npos || fileName == "StackTrace.cpp" ||
                             fileName == "ThrowHook.cpp" || fileName.starts_with("Errors.");
    if (isMachinery) return 0;

    std::string name = demangled(function);
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // This must precede the cut at the first parenthesis: "lair::(anonymous namespace)::run(int)"
    // becomes "lair::run", where it would otherwise end at "lair::".
    if (const std::size_t at = name.find(kAnonymous); at != std::string::npos) name.erase(at, kAnonymous.size());
    *static_cast<std::string*>(trace) += fmt::format("\n  {} ({}:{})", name.substr(0, name.find('(')), fileName, line);
    return 0;
}

std::string describe(const ReturnAddresses& stack) {
    // The program's line tables are read once, at the first error.
    static backtrace_state* const lineTables = backtrace_create_state(nullptr, true, ignoreError, nullptr);
    std::string trace = "\nstack trace:";
    for (int i = 0; lineTables && i < stack.count; ++i) {
        // A return address points behind its call, which may already be the next line.
        const auto call = reinterpret_cast<std::uintptr_t>(stack.addresses[i]) - 1;
        backtrace_pcinfo(lineTables, call, appendFrame, ignoreError, &trace);
    }
    return trace;
}

}  // namespace

std::string currentStackTrace() {
    ReturnAddresses here;
    here.capture();
    return describe(here);
}

void noteThrow() {
    lastThrow.capture();
}

std::string stackTraceOfLastThrow() {
    return describe(lastThrow);
}

std::string demangled(const char* symbol) {
    // The result is null for a name that is not mangled, such as "main", which is then returned
    // unchanged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

}  // namespace lair
