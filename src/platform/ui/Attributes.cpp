#include "platform/ui/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <variant>

#include "platform/core/Errors.h"
#include "platform/ui/Clip.h"
#include "platform/ui/Image.h"
#include "platform/ui/List.h"
#include "platform/ui/PageRules.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Values.h"
#include "platform/ui/Wiring.h"

namespace lair::ui {

namespace {

/// An attribute's value, with what it takes to read it.
struct Value {
    std::string_view text;
    const Theme& theme;
    const Services& services;

    Value with(std::string_view other) const { return {other, theme, services}; }
    float number() const { return values::number(text); }
    bool flag() const { return values::flag(text); }
    Color color() const { return theme.color(text); }
    std::string string() const { return std::string(text); }
};

Setter compile(std::string_view name, const Value& value);

/// Calls a setter of the widget's class.
template <class Kind, class Parameter, class Argument>
Setter call(void (Kind::*set)(Parameter), Argument argument) {
    return [set, argument = std::move(argument)](Widget& target, Widget&) {
        if constexpr (std::is_base_of_v<Kind, Widget>) {
            (target.*set)(argument);
        } else {
            (target.as<Kind>().*set)(argument);
        }
    };
}

Setter all(std::vector<Setter> setters) {
    return [setters = std::move(setters)](Widget& target, Widget& scope) {
        for (const Setter& set : setters) set(target, scope);
    };
}

// Placement. Of a start, an end and a size, which cannot all hold, the later ones win.

// Each change is a plain value, so that a run of them is one block of memory and not one allocation each.
struct StartAt {
    Span Placement::*axis;
    Length length;
};
struct EndAt {
    Span Placement::*axis;
    Length length;
};
/// None for a size that follows the content.
struct SizeOf {
    Span Placement::*axis;
    std::optional<Length> length;
};
struct InsetBy {
    Insets sides;
};
struct Free {
    bool free;
};

using PlacementChange = std::variant<StartAt, EndAt, SizeOf, InsetBy, Free>;
using PlacementChanges = std::vector<PlacementChange>;

void apply(const StartAt& change, Placement& placement) {
    Span& span = placement.*change.axis;
    span.start = change.length;
    if (change.length.flexible) span.end.reset();
}

void apply(const EndAt& change, Placement& placement) {
    Span& span = placement.*change.axis;
    span.end = change.length;
    if (span.start && span.start->flexible) span.start.reset();
}

void apply(const SizeOf& change, Placement& placement) {
    Span& span = placement.*change.axis;
    span.size = change.length;
    span.hugs = !change.length;
    if (span.start) span.end.reset();
}

void apply(const InsetBy& change, Placement& placement) {
    const Insets& sides = change.sides;
    placement.horizontal = {Length{sides.left}, Length{sides.right}};
    placement.vertical = {Length{sides.top}, Length{sides.bottom}};
}

void apply(const Free& change, Placement& placement) {
    placement.free = change.free;
}

/// Several changes in one go, so that the placement is copied and set once.
Setter onPlacement(PlacementChanges changes) {
    return [changes = std::move(changes)](Widget& target, Widget&) {
        Placement placement = target.placement();
        for (const PlacementChange& change : changes) {
            std::visit([&](const auto& each) { apply(each, placement); }, change);
        }
        target.setPlacement(placement);
    };
}

PlacementChange start(Span Placement::*axis, const Value& value) {
    return StartAt{axis, values::length(value.text, "center")};
}

PlacementChange end(Span Placement::*axis, const Value& value) {
    return EndAt{axis, values::length(value.text)};
}

PlacementChange size(Span Placement::*axis, const Value& value) {
    return SizeOf{axis, value.text == "auto" ? std::nullopt : std::optional(values::length(value.text, "fill"))};
}

/// One word of an attribute that stands for several.
struct PlacementPart {
    PlacementChange (*read)(Span Placement::*axis, const Value& value);
    Span Placement::*axis;
};

/// An attribute that stands for several starts and sizes, one word each.
void shorthand(const Value& value, std::initializer_list<PlacementPart> parts, PlacementChanges& changes) {
    const auto words = values::words(value.text, parts.size());
    auto word = words.begin();
    for (const PlacementPart& part : parts) changes.push_back(part.read(part.axis, value.with(*word++)));
}

PlacementChange inset(const Value& value) {
    return InsetBy{values::insets(value.text)};
}

// Boxes.

template <class Field, class Argument>
Setter flow(Field Flow::*field, const Argument& argument) {
    return [=](Widget& target, Widget&) {
        Flow changed = target.flow();
        changed.*field = argument;
        target.setFlow(changed);
    };
}

Setter layout(const Value& value) {
    using enum Flow::Kind;
    return flow(&Flow::kind, values::choice<Flow::Kind>(
                                 value.text, {{"none", none}, {"row", row}, {"column", column}, {"grid", grid}}));
}

Setter gap(const Value& value) {
    const Vec2 both = values::pair(value.text);
    return all({flow(&Flow::gapX, both.x), flow(&Flow::gapY, both.y)});
}

Align alignment(const Value& value, std::string_view first, std::string_view middle, std::string_view last) {
    return values::choice<Align>(value.text, {{first, Align::start}, {middle, Align::centre}, {last, Align::end}});
}

Setter justify(const Value& value) {
    return flow(&Flow::justify, value.text == "spread" ? Align::spread : alignment(value, "start", "center", "end"));
}

Setter background(const Value& value) {
    if (value.text.starts_with('#') || value.theme.colors.contains(value.text)) {
        return [color = value.color()](Widget& target, Widget&) { target.setBackground(color); };
    }
    const auto picture = value.text == "none" ? nullptr : value.services.picture(value.text);
    return [picture](Widget& target, Widget&) { target.setBackground(picture); };
}

// Content.

Label& labelOf(Widget& widget) {
    // Most are plain texts, known by where their class's name lies without the cast's walk through the classes.
    if (typeid(widget).name() == typeid(Label).name()) return static_cast<Label&>(widget);
    if (auto* label = dynamic_cast<Label*>(&widget)) return *label;
    Widget* title = widget.titleChild();
    if (!title) throw Slip("this is not a text, and has no title");
    return labelOf(*title);
}

using StyleChange = std::function<void(TextStyle&)>;
using StyleChanges = std::vector<StyleChange>;

/// Several changes in one go, so that the text is looked for and its style set once.
Setter onTextStyle(StyleChanges changes) {
    return [changes = std::move(changes)](Widget& target, Widget&) {
        Label& label = labelOf(target);
        TextStyle style = label.style();
        for (const StyleChange& change : changes) change(style);
        label.setStyle(std::move(style));
    };
}

template <class Field, class Argument>
StyleChange textStyle(Field TextStyle::*field, const Argument& argument) {
    return [=](TextStyle& style) { style.*field = argument; };
}

template <class Field>
StyleChange font(Field render::Font::*field, const Field& argument) {
    return [=](TextStyle& style) { style.font.*field = argument; };
}

Setter text(const Value& value) {
    std::string content = values::text(value.text);
    if (content.find('{') == content.npos) return call(&Widget::setText, std::move(content));
    return [content](Widget& target, Widget&) { labelOf(target).setTemplate(content); };
}

StyleChange outline(const Value& value) {
    return textStyle(&TextStyle::outline, value.text == "none" ? std::nullopt : std::optional(value.color()));
}

Setter data(const Value& value) {
    const auto number = values::wholeNumber(value.text);
    return call(&Widget::setData, number ? CustomData(*number) : CustomData(value.string()));
}

Setter fit(const Value& value) {
    using enum Image::Fit;
    return call(&Image::setFit,
                values::choice<Image::Fit>(value.text, {{"contain", contain}, {"stretch", stretch}, {"cover", cover}}));
}

Setter blend(const Value& value) {
    using enum render::Blend;
    return call(&Widget::setBlend, values::choice<render::Blend>(value.text, {{"normal", normal}, {"add", add}}));
}

Setter pressLook(const Value& value) {
    using enum PressLook;
    return call(&Widget::setPressLook,
                values::choice<PressLook>(value.text, {{"none", none}, {"shrink", shrink}, {"dim", dim}}));
}

template <class Field>
Setter wired(Field Wiring::*field, const Field& argument) {
    return [=](Widget& target, Widget&) { target.wiring().*field = argument; };
}

Setter textIsPage(const Value& value) {
    return
        [name = value.string()](Widget& target, Widget&) { target.wiring().textController = &target.controller(name); };
}

/// Those of the placement add their changes to the run of them that they are part of.
using PlacementCompiler = void (*)(const Value&, PlacementChanges&);

std::span<const std::pair<std::string_view, PlacementCompiler>> placementCompilers() {
    using V = const Value&;
    using C = PlacementChanges&;
    // clang-format off
    static const std::pair<std::string_view, PlacementCompiler> table[]{
        {"x", [](V v, C c) { c.push_back(start(&Placement::horizontal, v)); }},
        {"y", [](V v, C c) { c.push_back(start(&Placement::vertical, v)); }},
        {"right", [](V v, C c) { c.push_back(end(&Placement::horizontal, v)); }},
        {"bottom", [](V v, C c) { c.push_back(end(&Placement::vertical, v)); }},
        {"w", [](V v, C c) { c.push_back(size(&Placement::horizontal, v)); }},
        {"h", [](V v, C c) { c.push_back(size(&Placement::vertical, v)); }},
        {"at", [](V v, C c) { shorthand(v, {{start, &Placement::horizontal}, {start, &Placement::vertical}}, c); }},
        {"size", [](V v, C c) { shorthand(v, {{size, &Placement::horizontal}, {size, &Placement::vertical}}, c); }},
        {"rect", [](V v, C c) {
            shorthand(v, {{start, &Placement::horizontal}, {start, &Placement::vertical},
                          {size, &Placement::horizontal}, {size, &Placement::vertical}}, c);
        }},
        {"inset", [](V v, C c) { c.push_back(inset(v)); }},
        {"free", [](V v, C c) { c.push_back(Free{v.flag()}); }},
    };
    // clang-format on
    return table;
}

using StyleCompiler = StyleChange (*)(const Value&);

std::span<const std::pair<std::string_view, StyleCompiler>> styleCompilers() {
    using V = const Value&;
    // clang-format off
    static const std::pair<std::string_view, StyleCompiler> table[]{
        {"fontSize", [](V v) { return font(&render::Font::size, v.number()); }},
        {"bold", [](V v) { return font(&render::Font::bold, v.flag()); }},
        {"color", [](V v) { return textStyle(&TextStyle::color, v.color()); }},
        {"outline", outline},
        {"lineGap", [](V v) { return textStyle(&TextStyle::lineGap, v.number()); }},
        {"align", [](V v) { return textStyle(&TextStyle::align, alignment(v, "left", "center", "right")); }},
        {"valign", [](V v) { return textStyle(&TextStyle::verticalAlign, alignment(v, "top", "middle", "bottom")); }},
        {"wrap", [](V v) { return textStyle(&TextStyle::wraps, v.flag()); }},
        {"markup", [](V v) { return textStyle(&TextStyle::markup, v.flag()); }},
        {"pictureFont", [](V v) { return textStyle(&TextStyle::pictureFont, v.string()); }},
    };
    // clang-format on
    return table;
}

using SetterCompiler = Setter (*)(const Value&);

std::span<const std::pair<std::string_view, SetterCompiler>> setterCompilers() {
    using V = const Value&;
    // clang-format off
    static const std::pair<std::string_view, SetterCompiler> table[]{
        {"anchor", [](V v) { return call(&Widget::setAnchor, values::pair(v.text)); }},
        {"pivot", [](V v) { return call(&Widget::setPivot, values::pair(v.text)); }},

        {"layout", layout},
        {"pad", [](V v) { return flow(&Flow::padding, values::insets(v.text)); }},
        {"gap", gap},
        {"columns", [](V v) { return flow(&Flow::columns, values::count(v.text, 1)); }},
        {"justify", justify},
        {"items", [](V v) { return flow(&Flow::items, alignment(v, "start", "center", "end")); }},
        {"keepHidden", [](V v) { return flow(&Flow::keepsHidden, v.flag()); }},
        {"bg", background},
        {"clip", [](V v) { return call(&Widget::setClipsChildren, v.flag()); }},

        {"name", [](V v) { return call(&Widget::setName, v.string()); }},
        {"data", data},
        {"visible", [](V v) { return call(&Widget::setVisible, v.flag()); }},
        {"opacity", [](V v) { return call(&Widget::setOpacity, v.number()); }},
        {"scale", [](V v) { return call<scene::Node, Vec2>(&Widget::setScale, values::pair(v.text)); }},
        {"rotation", [](V v) { return call(&Widget::setRotation, v.number()); }},
        {"tint", [](V v) { return call(&Widget::setTint, v.color()); }},
        {"greyed", [](V v) { return call(&Widget::setGreyed, v.flag()); }},
        {"blend", blend},
        {"opaque", [](V v) { return call(&Widget::setOpaque, v.flag()); }},
        {"z", [](V v) { return call(&Widget::setZOrder, static_cast<int>(v.number())); }},
        {"touchable", [](V v) { return call(&Widget::setTouchable, v.flag()); }},
        {"solid", [](V v) { return call(&Widget::setSolid, v.flag()); }},
        {"passThrough", [](V v) { return call(&Widget::setPassesThrough, v.flag()); }},
        {"press", pressLook},

        {"open", [](V v) { return wired(&Wiring::closed, !v.flag()); }},
        {"titleIs", [](V v) { return wired(&Wiring::titleName, v.string()); }},
        {"iconIs", [](V v) { return wired(&Wiring::iconName, v.string()); }},
        {"textIsPage", textIsPage},
        {"show", [](V v) { return pages::visibility(v.text, true); }},
        {"hide", [](V v) { return pages::visibility(v.text, false); }},
        {"switch", [](V v) { return pages::switchOnClick(v.text); }},
        {"toggle", [](V v) { return pages::toggleOnClick(v.flag()); }},
        {"page", [](V v) { return pages::turnTo(v.text); }},
        {"selected", [](V v) { return call(&Widget::setSelected, v.flag()); }},

        {"text", text},
        {"title", text},
        {"prompt", [](V v) { return call(&TextInput::setPrompt, v.string()); }},
        {"maxLength", [](V v) { return call(&TextInput::setMaxLength, values::count(v.text)); }},
        {"allowed", [](V v) { return call(&TextInput::setAllowed, v.string()); }},

        {"icon", [](V v) { return call(&Widget::setIcon, v.string()); }},
        {"src", [](V v) { return call(&Widget::setIcon, v.string()); }},
        {"fit", fit},
        {"loop", [](V v) { return call(&Clip::setLoop, v.flag()); }},
        {"playing", [](V v) { return call(&Clip::setPlaying, v.flag()); }},
        {"value", [](V v) { return call(&ProgressBar::setValue, v.number()); }},
        {"max", [](V v) { return call(&ProgressBar::setMax, v.number()); }},
        {"format", [](V v) { return call(&ProgressBar::setFormat, v.string()); }},
        {"vertical", [](V v) { return call(&ProgressBar::setVertical, v.flag()); }},
        {"scroll", [](V v) { return call(&ScrollBox::setScrollable, v.flag()); }},
        {"virtual", [](V v) { return call(&List::setVirtual, v.flag()); }},
    };
    // clang-format on
    return table;
}

/// How an attribute is read: into a setter of its own, or into a change that joins those of the attributes of the
/// placement, or of the text style, next to it. One of the three is set.
struct Compiler {
    SetterCompiler setter = nullptr;
    PlacementCompiler placement = nullptr;
    StyleCompiler style = nullptr;
    /// When it is applied: those that say where the others go first, and those that follow a controller last.
    int rank = 1;
};

/// The compilers by name. Every attribute of every element is looked up here, and the names are few and short, so an
/// open table with a hash of a few instructions a letter answers quicker than a general map.
class CompilerTable {
public:
    CompilerTable() {
        for (const auto& [name, read] : setterCompilers()) add(name).setter = read;
        for (const auto& [name, read] : placementCompilers()) add(name).placement = read;
        for (const auto& [name, read] : styleCompilers()) add(name).style = read;
        for (const std::string_view name : {"titleIs", "iconIs", "textIsPage"}) add(name).rank = 0;
        for (const std::string_view name : {"show", "hide"}) add(name).rank = 2;
    }

    /// Null for a name that no compiler has.
    const Compiler* find(std::string_view name) const {
        for (std::size_t slot = hash(name);; ++slot) {
            const std::uint8_t entry = slots_[slot % kSlots];
            if (entry == 0) return nullptr;
            if (entries_[entry - 1].first == name) return &entries_[entry - 1].second;
        }
    }

private:
    // Room for several times as many names as there are, so that a look-up seldom goes past its first slot.
    static constexpr std::size_t kSlots = 256;

    static std::size_t hash(std::string_view name) {
        std::uint32_t hash = 2166136261U;
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        return hash;
    }

    Compiler& add(std::string_view name) {
        for (std::size_t slot = hash(name);; ++slot) {
            std::uint8_t& entry = slots_[slot % kSlots];
            if (entry == 0) {
                entries_.emplace_back(name, Compiler{});
                entry = static_cast<std::uint8_t>(entries_.size());
                return entries_.back().second;
            }
            if (entries_[entry - 1].first == name) return entries_[entry - 1].second;
        }
    }

    /// One more than the place of the entry in each slot, and 0 in a free one.
    std::array<std::uint8_t, kSlots> slots_{};
    std::vector<std::pair<std::string_view, Compiler>> entries_;
};

const CompilerTable& compilers() {
    static const CompilerTable table;
    return table;
}

/// The whole form of a name is "child.child.attribute-controller".
Setter compile(std::string_view name, const Value& value) {
    if (const std::size_t dot = name.rfind('.'); dot != name.npos) {
        return [path = std::string(name.substr(0, dot)), set = compile(name.substr(dot + 1), value)](
                   Widget& target, Widget& scope) { set(target.child(path), scope); };
    }
    if (const std::size_t dash = name.find('-'); dash != name.npos) {
        std::vector<Setter> byPage;
        for (const std::string_view entry : values::split(value.text, '|')) {
            byPage.push_back(compile(name.substr(0, dash), value.with(entry)));
        }
        return pages::byPage(std::string(name.substr(dash + 1)), std::move(byPage));
    }
    const Compiler* compiler = compilers().find(name);
    if (!compiler) throw Slip("there is no such attribute");
    const Compiler& read = *compiler;
    if (read.setter) return read.setter(value);
    if (read.style) return onTextStyle({read.style(value)});
    PlacementChanges changes;
    read.placement(value, changes);
    return onPlacement(std::move(changes));
}

constexpr int kLastRank = 2;

/// Of a name that is not in the table: one that follows a controller comes last, as the table's do.
int rank(std::string_view name, const Compiler* known) {
    if (known) return known->rank;
    return name.find('-') == name.npos ? 1 : 2;
}

template <class Function>
auto blaming(std::string_view attribute, Function function) {
    try {
        return function();
    } catch (const Slip& slip) {
        throw Slip(fmt::format("attribute \"{}\": {}", attribute, slip.what()));
    }
}

}  // namespace

std::vector<NamedSetter> compileAttributes(std::vector<Attribute> attributes, const Theme& theme,
                                           const Services& services) {
    MadeTexts made;
    attributes = theme.expand(std::move(attributes), made);
    // Each attribute's compiler, looked up once, and its rank. Each rank is then compiled in turn, keeping the
    // written order within it: the ranks are few and the attributes too.
    struct Known {
        const Compiler* compiler;
        int rank;
    };
    const auto& table = compilers();
    // An element seldom has more attributes than this, and then they are noted without a list of their own.
    constexpr std::size_t kUsually = 24;
    std::array<Known, kUsually> few{};
    std::vector<Known> many(attributes.size() > kUsually ? attributes.size() : 0);
    const std::span<Known> known = many.empty() ? std::span(few).first(attributes.size()) : std::span(many);
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const Compiler* compiler = table.find(attributes[i].name);
        known[i] = {compiler, rank(attributes[i].name, compiler)};
    }
    std::vector<NamedSetter> setters;
    setters.reserve(attributes.size());
    // A run of attributes of the placement, or of the text style, becomes one setter named after its first. Only
    // the text style can fail as it is applied, and then the first of the run is the one that would fail first.
    std::string runName;
    PlacementChanges placementRun;
    StyleChanges styleRun;
    // At most one of the two runs is going on at a time.
    const auto endRun = [&] {
        if (!placementRun.empty()) {
            setters.push_back({std::move(runName), onPlacement(std::exchange(placementRun, {}))});
        } else if (!styleRun.empty()) {
            setters.push_back({std::move(runName), onTextStyle(std::exchange(styleRun, {}))});
        }
    };
    for (int pass = 0; pass <= kLastRank; ++pass) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            if (known[i].rank != pass) continue;
            const Attribute& attribute = attributes[i];
            const Value value{attribute.value, theme, services};
            const Compiler* compiler = known[i].compiler;
            if (compiler && compiler->placement) {
                if (!styleRun.empty()) endRun();
                if (placementRun.empty()) {
                    runName = attribute.name;
                    // Room for the run as long as it may be, which is seldom more than a few.
                    placementRun.reserve(attributes.size() - i);
                }
                blaming(attribute.name, [&] { compiler->placement(value, placementRun); });
                continue;
            }
            if (compiler && compiler->style) {
                if (!placementRun.empty()) endRun();
                if (styleRun.empty()) {
                    runName = attribute.name;
                    styleRun.reserve(attributes.size() - i);
                }
                styleRun.push_back(blaming(attribute.name, [&] { return compiler->style(value); }));
                continue;
            }
            endRun();
            Setter set = blaming(attribute.name,
                                 [&] { return compiler ? compiler->setter(value) : compile(attribute.name, value); });
            setters.push_back({std::string(attribute.name), std::move(set)});
        }
    }
    endRun();
    return setters;
}

}  // namespace lair::ui
