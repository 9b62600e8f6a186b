// Every `throw`, the standard library's included, goes through one function of the C++ runtime. Standing in front of
// it is the only way to see the stack before it is unwound. Only addresses are noted, which is cheap.
//
// A program that has the shared runtime defines that function itself, which the runtime's own calls then reach too,
// and passes each throw on to the runtime's. One that carries its own copy of the runtime is linked with
// --wrap=__cxa_throw instead, which sends every call to it, the runtime's own included, here first.

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/StackTrace.h"

#ifdef LAIR_OWN_RUNTIME

// The linker gives these names to the wrapped function and to its wrapper.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __real___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*));

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __wrap___cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    lair::noteThrow();
    __real___cxa_throw(exception, type, destroy);
    std::abort();
}

#else

#include <dlfcn.h>

extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    static const auto runtimeThrow =
        reinterpret_cast<void (*)(void*, std::type_info*, void (*)(void*))>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lair::noteThrow();
    runtimeThrow(exception, type, destroy);
    std::abort();
}

#endif
