#pragma once

#include <string>

namespace lair {

/// A shared library that the program opens itself when it first needs it, rather than having the system's loader map
/// it at every start; it stays open to the end of the process.
class SharedLibrary {
public:
    /// Takes the name as the system's loader knows it, major version included. Throws `std::runtime_error` with the
    /// loader's reason when the library cannot be opened.
    explicit SharedLibrary(std::string name);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The library's function of that name, as the type of the declaration in its header. Throws
    /// `std::runtime_error` when the library has no such function.
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string name_;
    void* handle_;
};

}  // namespace lair
