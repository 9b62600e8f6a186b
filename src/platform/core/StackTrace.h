#pragma once

#include <string>

namespace lair {

// A trace starts with a line break and names one function of ours a line, innermost first, with its file and line.

/// The calls that led here.
std::string currentStackTrace();
/// Notes the calls that led here as those of this thread's latest `throw`. The runtime's hook calls it at each one.
void noteThrow();
/// The calls that led to this thread's latest `throw`, although the stack has been unwound since.
std::string stackTraceOfLastThrow();

/// A function's or a type's name as the source spells it.
std::string demangled(const char* symbol);

}  // namespace lair
