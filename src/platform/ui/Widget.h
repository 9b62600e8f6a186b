#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Int.h"
#include "platform/scene/Node.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Transition.h"

namespace lair::ui {

class Widget;
struct Wiring;
using WidgetRef = std::shared_ptr<Widget>;

/// A value that game code or a package hangs on a widget. The number 5 and the text "5" differ.
using CustomData = std::variant<std::monostate, Int, std::string>;

/// What a widget does while a finger rests on it.
enum class PressLook : std::uint8_t { none, shrink, dim };

/// An object of an interface package. Texts, images, bars, lists, buttons and whole components share this one
/// face, so screens seldom need to know which they hold: `setText` on a component reaches its "title" child and
/// `setIcon` its "icon" child. A plain `Widget` is a box with an optional background.
class Widget : public scene::Node {
public:
    Widget();
    ~Widget() override;

    // Children.

    /// The named child, looked up through the layout boxes of this component but not inside the components that it
    /// uses; "a.b" is the child "b" of the child (or group) "a". Null when there is none.
    Widget* find(std::string_view path) const;
    /// A child that must exist: throws `Slip` otherwise.
    Widget& child(std::string_view path) const;
    /// One of a numbered series: `child("btn", 3)` is "btn3".
    Widget& child(std::string_view stem, Int number) const;
    Widget* find(std::string_view stem, Int number) const;
    /// A child of a given class (`List`, `ProgressBar`, `Slider`, `TextInput`, ...).
    template <class T>
    T& child(std::string_view path) const {
        return child(path).as<T>();
    }
    /// This widget as the class it is known to have: throws `Slip` otherwise.
    template <class T>
    T& as() {
        auto* typed = dynamic_cast<T*>(this);
        if (!typed) throwWrongKind();
        return *typed;
    }
    /// The first direct child that carries this custom data.
    Widget* findByData(const CustomData& data) const;
    /// The direct child at a position counted from 0, or null.
    Widget* childAt(Int position) const;
    Widget* parentWidget() const;
    /// The node as a widget, or null when it is some other kind of node.
    static Widget* of(scene::Node* node);
    WidgetRef ref() { return std::static_pointer_cast<Widget>(shared_from_this()); }
    /// The names from the outermost widget down to this one, for messages.
    std::string path() const;

    const CustomData& data() const { return data_; }
    void setData(CustomData data) { data_ = std::move(data); }
    /// The custom data read as a number.
    std::optional<Int> number() const;

    // Controllers and transitions.

    Controller& controller(std::string_view name) const;
    Controller* findController(std::string_view name) const;
    /// Short for `controller(name).setPage(page)` and `controller(name).page()`.
    void setPage(std::string_view controller, Int page);
    int page(std::string_view controller) const;
    /// Of tabs, check boxes and rows: page 1 of the controller "selected".
    bool selected() const;
    void setSelected(bool selected);
    Transition& transition(std::string_view name) const;
    Transition* findTransition(std::string_view name) const;

    // Content. A box without a "title" or an "icon" child just remembers what it was given.

    virtual std::string text() const;
    virtual void setText(std::string_view text);
    virtual void setTextColor(Color color);
    /// Fills the variable `{name}` of a text template.
    virtual void setVar(std::string_view name, std::string_view value);
    virtual std::string icon() const;
    /// An empty address shows nothing.
    virtual void setIcon(std::string_view url);
    Widget* titleChild() const;
    Widget* iconChild() const;
    void setBackground(render::PictureRef picture);
    void setBackground(Color color);

    // Presses. One goes to the innermost widget under the finger that responds to it, and to no other.

    /// An untouchable widget and all inside it let presses through.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// A solid widget swallows the presses that nothing inside or around it responds to.
    void setSolid(bool solid) { solid_ = solid; }
    /// A hole: presses on it go to whatever lies under the whole component.
    bool passesThrough() const { return passesThrough_; }
    void setPassesThrough(bool passes) { passesThrough_ = passes; }
    void setPressLook(PressLook look) { pressLook_ = look; }
    void setPressFeedback(bool on) { setPressLook(on ? PressLook::shrink : PressLook::none); }
    /// Adds a listener. Listeners are copied before they run, and dropped with the widget.
    void onClick(Callback listener);
    void clearClickListeners();
    /// Whether a click does anything here.
    virtual bool respondsToClick() const;
    /// Whether a press stops here in place of going on to what lies behind.
    virtual bool catchesPresses() const;
    /// Shows or takes back the pressed look.
    void setPressed(bool pressed);
    /// Switches the controller that the package ties to this widget, then runs the listeners.
    void click();

    // Layout. What code sets with `setPosition` or `setSize` stays until the layout comes to a new answer.

    /// Adds a child that this box places as if the package had written it here; `addChild` leaves placing to the
    /// caller.
    Widget& append(const WidgetRef& child);
    const Placement& placement() const { return placement_; }
    void setPlacement(const Placement& placement);
    const Flow& flow() const { return flow_; }
    void setFlow(const Flow& flow);
    /// A displacement from the widget's place that animations use, so that they never make it drift.
    Vec2 offset() const;
    void setOffset(Vec2 offset);

    bool isComponent() const;
    /// For the package loader.
    Wiring& wiring();

protected:
    void draw(render::Canvas& canvas, const render::Paint& paint) const override;
    void onResized() override;
    void onVisibilityChanged() override;

    /// The size that the content asks for, given what the parent imposes.
    virtual Size naturalSize(const Constraint& constraint) const;
    virtual Sizing sizing() const { return flow_.kind == Flow::Kind::none ? Sizing::group : Sizing::content; }
    /// Sizes and places the children within the present size.
    virtual void arrange();
    /// To be called when the content has changed in a way that may change the natural size or the children's places.
    void relayout();
    /// What the parent imposed when it last sized this widget.
    const Constraint& constraint() const { return constraint_; }
    Rect contentArea() const;

private:
    friend class Arranger;
    friend class Assembler;

    [[noreturn]] void throwWrongKind() const;
    Widget* findNamed(std::string_view name, bool guestsOnly) const;
    void placeAgain();

    CustomData data_;
    /// What only components and buttons have.
    std::unique_ptr<Wiring> wiring_;
    render::PictureRef backgroundPicture_;
    std::optional<Color> backgroundColor_;

    Placement placement_;
    Flow flow_;
    Constraint constraint_;
    std::optional<Vec2> placedAt_;
    Vec2 offset_;
    Vec2 offsetPosition_;
    bool managed_ = false;
    bool assembling_ = false;
    bool needsArranging_ = true;
    bool beingFitted_ = false;

    /// Written between the tags of a used component, and so a child of the component that uses it.
    bool guest_ = false;

    PressLook pressLook_ = PressLook::none;
    bool touchable_ = true;
    bool solid_ = false;
    bool passesThrough_ = false;
};

}  // namespace lair::ui
