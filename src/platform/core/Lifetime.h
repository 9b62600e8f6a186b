#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace lair {

using Callback = std::function<void()>;

/// Ties callbacks to the object that holds it. Once that object is gone, or has called `end`, every callback that
/// it handed out through `guard` does nothing, so nobody has to cancel anything by hand.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires when this lifetime ends.
    using Watch = std::weak_ptr<const void>;
    Watch watch() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    template <class Function>
    auto guard(Function function) const {
        return [alive = watch(), function = std::move(function)](auto&&... arguments) {
            if (!alive.expired()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Drops the callbacks guarded so far. Those guarded afterwards start a new life.
    void end() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

}  // namespace lair
