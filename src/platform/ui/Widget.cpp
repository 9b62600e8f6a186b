/*
 * Gives widgets their lookup by name, their content, their reaction to presses and their link to
 * the layout. Controllers, transitions, listeners and remembered content sit in a wiring that is
 * created at the first write, so the reading methods test for it and fall back to a default.
 * Lookups come in pairs: the `find` forms give null, the others turn that null into a `Slip` that
 * names the widget's path. Changes to layout end in the arranger, and those made through
 * `relayout` and `placeAgain` are held back while the widget is being assembled.
 */
#include "platform/ui/Widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Values.h"
#include "platform/ui/Wiring.h"

namespace lair::ui {

namespace {

constexpr float kPressedScale = 0.94F;
constexpr Color kPressedTint = Color::rgb(0xc8c8c8);

Widget* asWidget(const scene::NodeRef& node) {
    return Widget::of(node.get());
}

// Searches in order, so the first of several items with the same name wins.
template <class Item>
Item* named(const std::vector<std::unique_ptr<Item>>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : found->get();
}

template <class Item>
Item& required(Item* item, const Widget& owner, std::string_view kind, std::string_view name) {
    if (!item) throw Slip(fmt::format("\"{}\" has no {} \"{}\"", owner.path(), kind, name));
    return *item;
}

}  // namespace

Widget::Widget() = default;
Widget::~Widget() = default;

Widget* Widget::of(scene::Node* node) {
    if (!node) return nullptr;
    // Most nodes of an interface are plain boxes, texts and pictures, told apart this way without the cast's walk
    // through the classes. Each class has one name in the program, so the names are compared where they lie rather
    // than letter by letter; anything else, or a name that lay elsewhere, is left to the cast, which is always right.
    const char* type = typeid(*node).name();
    if (type == typeid(Widget).name() || type == typeid(Label).name() || type == typeid(Image).name()) {
        return static_cast<Widget*>(node);
    }
    return dynamic_cast<Widget*>(node);
}

// Creates the wiring when there is none, so code that only wants to look should test `wiring_`
// instead.
Wiring& Widget::wiring() {
    if (!wiring_) wiring_ = std::make_unique<Wiring>();
    return *wiring_;
}

bool Widget::isComponent() const {
    return wiring_ && wiring_->isComponent;
}

// Children.

Widget* Widget::findNamed(std::string_view name, bool guestsOnly) const {
    // Direct children are all tried before going deeper, so a near child wins over one of the same
    // name inside an earlier box. A node of that name that is not a widget is passed over.
    for (const scene::NodeRef& node : children()) {
        if (node->name() != name) continue;
        if (Widget* child = asWidget(node); child && (!guestsOnly || child->guest_)) return child;
    }
    for (const scene::NodeRef& node : children()) {
        if (node->children().empty()) continue;
        const Widget* child = asWidget(node);
        if (!child || (guestsOnly && !child->guest_)) continue;
        // Whether the search below is limited to guests depends on the child's own wiring, not on
        // the limit that applied here. In a closed child only the widgets marked as guests can be
        // found.
        if (Widget* found = child->findNamed(name, child->wiring_ && child->wiring_->closed)) return found;
    }
    return nullptr;
}

Widget* Widget::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::size_t dot = path.find('.');
    // The first name settles the branch: "a.b" looks for "b" in the first "a" found and tries no
    // other "a". The next step starts from that widget without the limit to guests, so a path
    // reaches into a closed component where a bare name does not.
    Widget* first = findNamed(path.substr(0, dot), false);
    return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Widget* Widget::find(std::string_view stem, Int number) const {
    return find(fmt::format("{}{}", stem, number));
}

Widget& Widget::child(std::string_view path) const {
    return required(find(path), *this, "child", path);
}

Widget& Widget::child(std::string_view stem, Int number) const {
    return child(fmt::format("{}{}", stem, number));
}

Widget* Widget::findByData(const CustomData& data) const {
    for (const scene::NodeRef& node : children()) {
        // Empty data matches too, and finds the first child widget that carries none.
        if (Widget* child = asWidget(node); child && child->data_ == data) return child;
    }
    return nullptr;
}

Widget* Widget::childAt(Int position) const {
    return position >= 0 && position < std::ssize(children()) ? asWidget(children()[position]) : nullptr;
}

Widget* Widget::parentWidget() const {
    return of(parent());
}

std::string Widget::path() const {
    const Widget* above = parentWidget();
    const std::string start = above ? above->path() : "";
    // Unnamed levels leave no stray dots: "shop", an unnamed box and "buy" give "shop.buy".
    return start.empty() || name().empty() ? start + name() : start + "." + name();
}

void Widget::throwWrongKind() const {
    throw Slip(fmt::format("\"{}\" is not the kind of widget that is asked for", path()));
}

std::optional<Int> Widget::number() const {
    if (const Int* number = std::get_if<Int>(&data_)) return *number;
    // Text counts only when all of it is a whole number: "5" gives 5, "5a" gives nothing.
    if (const auto* text = std::get_if<std::string>(&data_)) return values::wholeNumber(*text);
    return std::nullopt;
}

// Controllers and transitions.

Controller* Widget::findController(std::string_view name) const {
    return wiring_ ? named(wiring_->controllers, name) : nullptr;
}

Controller& Widget::controller(std::string_view name) const {
    return required(findController(name), *this, "controller", name);
}

void Widget::setPage(std::string_view name, Int page) {
    controller(name).setPage(page);
}

int Widget::page(std::string_view name) const {
    return controller(name).page();
}

bool Widget::selected() const {
    // Without the controller this is simply false, whereas `setSelected` throws.
    const Controller* selection = findController(kSelected);
    return selection && selection->page() == 1;
}

void Widget::setSelected(bool selected) {
    setPage(kSelected, selected ? 1 : 0);
}

Transition* Widget::findTransition(std::string_view name) const {
    return wiring_ ? named(wiring_->transitions, name) : nullptr;
}

Transition& Widget::transition(std::string_view name) const {
    return required(findTransition(name), *this, "transition", name);
}

// Content.

Widget* Widget::titleChild() const {
    // The wiring may give the title another name. An empty name finds nothing, and the text is
    // then remembered in the wiring.
    return find(wiring_ ? std::string_view(wiring_->titleName) : "title");
}

Widget* Widget::iconChild() const {
    return find(wiring_ ? std::string_view(wiring_->iconName) : "icon");
}

std::string Widget::text() const {
    // Asks in the same order as `setText`: the controller's page, then the title, then the
    // remembered text. The two must agree, or a text that was set would not be read back.
    if (wiring_ && wiring_->textController) return std::to_string(wiring_->textController->page());
    if (const Widget* title = titleChild()) return title->text();
    return wiring_ ? wiring_->text : "";
}

void Widget::setText(std::string_view text) {
    if (wiring_ && wiring_->textController) {
        // With a controller in charge the text is a page number; text that is not a whole number
        // selects page 0.
        return wiring_->textController->setPage(values::wholeNumber(text).value_or(0));
    }
    if (Widget* title = titleChild()) return title->setText(text);
    wiring().text = text;
}

void Widget::setTextColor(Color color) {
    // Unlike text, a color is not remembered when there is no title.
    if (Widget* title = titleChild()) title->setTextColor(color);
}

void Widget::setVar(std::string_view name, std::string_view value) {
    if (Widget* title = titleChild()) title->setVar(name, value);
}

std::string Widget::icon() const {
    if (const Widget* image = iconChild()) return image->icon();
    return wiring_ ? wiring_->icon : "";
}

void Widget::setIcon(std::string_view url) {
    if (Widget* image = iconChild()) return image->setIcon(url);
    wiring().icon = url;
}

void Widget::setBackground(render::PictureRef picture) {
    // Picture and color exclude each other. While a color is set the picture is null, so the
    // second test is needed for a null picture to clear the color.
    if (picture == backgroundPicture_ && !backgroundColor_) return;
    backgroundPicture_ = std::move(picture);
    backgroundColor_.reset();
    invalidate();
}

void Widget::setBackground(Color color) {
    if (color == backgroundColor_) return;
    backgroundColor_ = color;
    backgroundPicture_.reset();
    invalidate();
}

void Widget::draw(render::Canvas& canvas, const render::Paint& paint) const {
    const Rect area{0, 0, size().width, size().height};
    if (area.width <= 0 || area.height <= 0) return;
    if (backgroundColor_) canvas.fill(paint, area, *backgroundColor_);
    if (backgroundPicture_) canvas.picture(paint, *backgroundPicture_, area);
}

// Presses.

void Widget::onClick(Callback listener) {
    // An empty listener is not stored, since it would make the widget respond to clicks and then
    // be called by `click`.
    if (listener) wiring().listeners.push_back(std::move(listener));
}

void Widget::clearClickListeners() {
    if (wiring_) wiring_->listeners.clear();
}

bool Widget::respondsToClick() const {
    return wiring_ && (wiring_->action || !wiring_->listeners.empty());
}

bool Widget::catchesPresses() const {
    return solid_ || pressLook_ != PressLook::none || respondsToClick();
}

void Widget::setPressed(bool pressed) {
    // The old press is taken back first, even when a new one follows. Pressing twice therefore
    // shrinks to 0.94 of the resting scale and not to 0.94 * 0.94.
    if (wiring_ && wiring_->beforePress) {
        // What was changed by others during the press is theirs to keep.
        const auto resting = *std::exchange(wiring_->beforePress, std::nullopt);
        // Restored only if the scale is still exactly what the press made it: a resting 1 that
        // shows 0.94 returns to 1, but a scale set to 2 meanwhile stays 2.
        if (scale() == resting.scale * kPressedScale) setScale(resting.scale);
        if (tint() == kPressedTint) setTint(resting.tint);
    }
    if (!pressed || pressLook_ == PressLook::none) return;
    // Taken after the restoring above, so it holds the resting look.
    wiring().beforePress = {scale(), tint()};
    if (pressLook_ == PressLook::shrink) return setScale(scale() * kPressedScale);
    setTint(kPressedTint);
}

void Widget::click() {
    if (!wiring_) return;
    // The action or a listener may remove this widget from the interface; the reference keeps it
    // alive until the last listener has run.
    const WidgetRef keepAlive = ref();
    if (wiring_->action) wiring_->action();
    // Copied because a listener may add or clear listeners, which would upset a loop over the
    // original. The copy is made after the action, so what the action adds is already called in
    // this click.
    for (const Callback& listener : std::vector(wiring_->listeners)) listener();
}

// Layout.

Widget& Widget::append(const WidgetRef& child) {
    child->managed_ = true;
    child->placedAt_.reset();
    addChild(child);
    relayout();
    return *child;
}

void Widget::setPlacement(const Placement& placement) {
    placement_ = placement;
    placeAgain();
}

void Widget::setFlow(const Flow& flow) {
    flow_ = flow;
    // A new flow changes where the children go even if this widget keeps its own size and place.
    needsArranging_ = true;
    placeAgain();
}

Vec2 Widget::offset() const {
    // A widget that has been put somewhere else since has a new place to count from.
    return position() == offsetPosition_ ? offset_ : Vec2{};
}

void Widget::setOffset(Vec2 offset) {
    // Takes the old offset out before adding the new one. From 100, offset 10 gives 110, offset 30
    // gives 110 - 10 + 30 = 130, and offset 0 returns to 100.
    setPosition(position() - this->offset() + offset);
    offset_ = offset;
    // Read back rather than computed, so that the exact comparison in `offset` holds.
    offsetPosition_ = position();
}

Rect Widget::contentArea() const {
    const Insets& padding = flow_.padding;
    // Not clamped: padding wider than the widget gives a negative width.
    return {padding.left, padding.top, size().width - padding.left - padding.right,
            size().height - padding.top - padding.bottom};
}

Size Widget::naturalSize(const Constraint& constraint) const {
    return Arranger::wrapChildren(*this, constraint);
}

void Widget::arrange() {
    Arranger::placeChildren(*this);
}

void Widget::relayout() {
    if (assembling_) return;
    // With both sides imposed from outside, the content cannot change this widget's size, so
    // placing the children is enough. Otherwise the size may change and the widget itself must be
    // placed again.
    if (constraint_.width && constraint_.height) return arrange();
    needsArranging_ = true;
    placeAgain();
}

void Widget::placeAgain() {
    if (!assembling_) Arranger::placeAgain(*this);
}

void Widget::onResized() {
    // A size given during fitting is the layout's own answer and must not be written into the
    // placement as if code had asked for it.
    if (beingFitted_) return;
    placement_.horizontal.size = Length{size().width};
    placement_.vertical.size = Length{size().height};
    for (Span* span : {&placement_.horizontal, &placement_.vertical}) {
        // Start, size and end together would say too much. The start and the new size are kept and
        // the end gives way; a span with only an end stays tied to it.
        if (span->start) span->end.reset();
    }
    needsArranging_ = true;
    Arranger::placeAgain(*this);
}

void Widget::onVisibilityChanged() {
    if (!managed_ || placement_.free) return;
    const Widget* box = parentWidget();
    // Showing or hiding a child matters only to a box that lays its children out in a flow and
    // closes the gaps of hidden ones. Children placed by the caller or marked free take no part in
    // that.
    if (box && box->flow_.kind != Flow::Kind::none && !box->flow_.keepsHidden) placeAgain();
}

}  // namespace lair::ui
