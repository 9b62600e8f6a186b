#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace lair {

/// A mistake of our own, as opposed to bad input: a child that a component must have, a picture that does not exist.
class Slip : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Stands wherever the frame loop calls into the game. Whatever is thrown there is reported with its stack trace,
/// and the loop goes on.
class ErrorTrap {
public:
    using Handler = std::function<void(const std::string& textWithTrace)>;

    /// Without a handler, errors go to the standard error stream.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    /// Runs the function and tells whether it came back without throwing.
    template <class Function>
    bool run(Function&& function) {
        try {
            std::forward<Function>(function)();
            return true;
        } catch (...) {
            reportCurrentException();
            return false;
        }
    }

    /// Reports a slip that the caller can carry on from.
    void report(const std::string& text);

private:
    void reportCurrentException();
    void deliver(const std::string& textWithTrace);

    Handler handler_;
    bool delivering_ = false;
};

}  // namespace lair
