#include "platform/core/Errors.h"

#include <cstdio>

#include "platform/core/StackTrace.h"

namespace lair {

void ErrorTrap::report(const std::string& text) {
    deliver(text + currentStackTrace());
}

void ErrorTrap::reportCurrentException() {
    const std::string trace = stackTraceOfLastThrow();
    try {
        throw;
    } catch (const std::exception& error) {
        deliver(error.what() + trace);
    } catch (...) {
        deliver("unknown error" + trace);
    }
}

/// What goes wrong in the handler itself goes to the standard error stream, not round again.
void ErrorTrap::deliver(const std::string& textWithTrace) {
    if (!handler_ || delivering_) {
        std::fprintf(stderr, "%s\n", textWithTrace.c_str());
        return;
    }
    delivering_ = true;
    run([&] { handler_(textWithTrace); });
    delivering_ = false;
}

}  // namespace lair
