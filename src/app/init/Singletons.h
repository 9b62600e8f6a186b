#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lair {

/// Owns objects of any class and destroys them in the reverse of the order in which they were made, so that each
/// may rely on the earlier ones for as long as it lives.
class Singletons {
public:
    Singletons() = default;
    Singletons(const Singletons&) = delete;
    Singletons& operator=(const Singletons&) = delete;
    ~Singletons() {
        while (!owned_.empty()) owned_.pop_back();
    }

    /// Makes an object that no context points to.
    template <class T, class... Arguments>
    T& own(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        owned_.push_back(object);
        return *object;
    }

    /// Makes the object for a context's slot. The slot is null again before the object goes.
    template <class T, class... Arguments>
    T& make(T*& slot, Arguments&&... arguments) {
        slot = &own<T>(std::forward<Arguments>(arguments)...);
        atEnd([&slot] { slot = nullptr; });
        return *slot;
    }

    /// Runs when everything made after this call has gone, and everything made before it is still there.
    void atEnd(std::function<void()> undo) {
        owned_.emplace_back(nullptr, [undo = std::move(undo)](const void*) { undo(); });
    }

private:
    std::vector<std::shared_ptr<const void>> owned_;
};

}  // namespace lair
