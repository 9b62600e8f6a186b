#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Int.h"
#include "platform/scene/Node.h"

namespace lair::ui {

class Widget;
using WidgetRef = std::shared_ptr<Widget>;

/// A value that game code or a package hangs on a widget. The number 5 and the text "5" differ.
using CustomData = std::variant<std::monostate, Int, std::string>;

/// One switch of a component. The package says what each page shows, hides and changes.
class Controller {
public:
    int page() const;
    int pageCount() const;
    /// A page out of range is ignored.
    void setPage(Int page);
};

/// A named animation of a component's children.
class Transition {
public:
    /// Starts from the beginning. `onEnd` is dropped if the transition is stopped, restarted or removed first.
    void play(Callback onEnd = {});
    void stop();
    bool playing() const;
};

/// An object of an interface package. Texts, images, bars, lists, buttons and whole components share this one
/// face, so screens seldom need to know which they hold: `setText` on a component reaches its "title" child and
/// `setIcon` its "icon" child.
class Widget : public scene::Node {
public:
    /// The named child, looked up through the layout boxes of this component but not inside the components that it
    /// uses; "a.b" is the child "b" of the child "a". Null when there is none.
    Widget* find(std::string_view path) const;
    /// A child that must exist: throws `Slip` otherwise.
    Widget& child(std::string_view path) const;
    /// One of a numbered series: `child("btn", 3)` is "btn3".
    Widget& child(std::string_view stem, Int number) const;
    Widget* find(std::string_view stem, Int number) const;
    /// A child of a given class (`List`, `ProgressBar`, `Slider`, `TextInput`).
    template <class T>
    T& child(std::string_view path) const;
    /// The first direct child that carries this custom data.
    Widget* findByData(const CustomData& data) const;

    const CustomData& data() const;
    void setData(CustomData data);
    /// The custom data read as a number.
    std::optional<Int> number() const;

    Controller& controller(std::string_view name) const;
    Controller* findController(std::string_view name) const;
    /// Short for `controller(name).setPage(page)` and `controller(name).page()`.
    void setPage(std::string_view controller, Int page);
    int page(std::string_view controller) const;
    Transition& transition(std::string_view name) const;
    Transition* findTransition(std::string_view name) const;

    virtual std::string text() const;
    virtual void setText(std::string_view text);
    virtual void setTextColor(Color color);
    /// Fills the variable `{name}` of a text template.
    virtual void setVar(std::string_view name, std::string_view value);
    virtual std::string icon() const;
    /// An empty address shows nothing.
    virtual void setIcon(std::string_view url);

    bool touchable() const;
    void setTouchable(bool touchable);
    /// Adds a listener. Listeners are copied before they run, and dropped with the widget.
    void onClick(Callback listener);
    void clearClickListeners();
};

}  // namespace lair::ui
