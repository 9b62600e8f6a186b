#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/Int.h"

namespace lair {

/// A window class or a sub-panel class as its manager knows it: how to make one, and how to open it for a caller that
/// has only its id.
template <class Base>
struct ViewClass {
    /// A call of `openWnd` with its arguments, ready to run, and to run again.
    using Opening = std::function<void(Base&)>;

    std::function<std::shared_ptr<Base>()> make;
    void (*openById)(Base&, std::optional<Int> data) = nullptr;

    template <class T, class Context>
    static ViewClass of(Context& app) {
        return {[&app] { return std::make_shared<T>(app); }, &openWithData<T>};
    }

    Opening opening(std::optional<Int> data) const {
        return [open = openById, data](Base& view) { open(view, data); };
    }

    template <class T, class... Args>
    static Opening typedOpening(Args... arguments) {
        return [... kept = Kept<Args>(std::move(arguments))](Base& view) { static_cast<T&>(view).openWnd(kept...); };
    }

private:
    /// An opening may run long after the call, so it owns its texts.
    template <class Arg>
    using Kept = std::conditional_t<std::is_convertible_v<Arg, std::string_view> && !std::is_null_pointer_v<Arg>,
                                    std::string, Arg>;

    template <class T>
    static void openWithData(Base& base, std::optional<Int> data) {
        auto& view = static_cast<T&>(base);
        if constexpr (requires { view.openWnd(*data); }) {
            // NOLINTNEXTLINE(bugprone-optional-value-conversion): the class may take a plain number.
            if (data) return view.openWnd(*data);
        }
        if constexpr (requires { view.openWnd(); }) {
            view.openWnd();
        } else {
            throw Slip(std::string(T::kId) + " cannot be opened without its arguments");
        }
    }
};

}  // namespace lair
