/*
 * Builds a widget tree from a blueprint by recursion. A widget is made or taken from a used
 * component, gets its controllers, then its children, and only then its setters and transitions,
 * because these may look up controllers and children by name. Each component root becomes the
 * scope handed to the setters of the elements inside it.
 */
#include "platform/ui/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Wiring.h"

namespace lair::ui {

namespace {

/// Transitions count down from here, clear of the tags that game code gives its own actions.
constexpr int kFirstTransitionTag = -100;

}  // namespace

std::string Blueprint::origin() const {
    return fmt::format("{}:{}", file ? *file : "", line);
}

WidgetRef Assembler::assemble(const Blueprint& blueprint, Widget* scope) {
    // The used blueprint gets no scope, so it must be a component root if it has setters: they
    // dereference the scope.
    const WidgetRef widget = blueprint.used ? assemble(*blueprint.used) : blueprint.make(*blueprint.services);
    widget->assembling_ = true;
    if (blueprint.isComponent) {
        scope = widget.get();
        widget->wiring().isComponent = true;
        widget->wiring().closed = true;
        addControllers(blueprint, *widget);
    }
    if (!blueprint.children.empty()) widget->reserveChildren(widget->children().size() + blueprint.children.size());
    for (const Blueprint& inner : blueprint.children) {
        // Children added to a used component from outside are marked as guests; those of a
        // component's own root are not.
        widget->append(assemble(inner, scope)).guest_ = blueprint.used && !blueprint.isComponent;
    }
    if (!blueprint.name.empty()) widget->setName(blueprint.name);
    try {
        for (const auto& [attribute, set] : blueprint.setters) {
            try {
                set(*widget, *scope);
            } catch (const Slip& slip) {
                // Without an attribute to name, the message goes on unchanged, and the outer
                // handler adds the origin. Children are assembled outside this try, so their
                // failures do not get a second origin.
                if (attribute.empty()) throw;
                throw Slip(fmt::format("attribute \"{}\": {}", attribute, slip.what()));
            }
        }
        addTransitions(blueprint, *widget);
    } catch (const Slip& slip) {
        throw Slip(fmt::format("{}: {}", blueprint.origin(), slip.what()));
    }
    // Waits for the setters, which may change what the bar shows. The cast is unchecked and relies
    // on `isBar`.
    if (blueprint.isBar) static_cast<ProgressBar&>(*widget).showValue();
    return widget;
}

void Assembler::addControllers(const Blueprint& blueprint, Widget& widget) {
    for (const auto& [name, pageCount] : blueprint.controllers) {
        // A root that uses another component already holds that one's controllers, so a name must
        // be unique across both.
        if (widget.findController(name)) {
            throw Slip(fmt::format("{}: there already is a controller \"{}\"", blueprint.origin(), name));
        }
        widget.wiring().controllers.push_back(std::make_unique<Controller>(name, pageCount));
    }
}

void Assembler::addTransitions(const Blueprint& blueprint, Widget& widget) {
    if (blueprint.transitions.empty()) return;
    widget.wiring().transitions.reserve(widget.wiring().transitions.size() + blueprint.transitions.size());
    for (const auto& timeline : blueprint.transitions) {
        if (widget.findTransition(timeline->name)) {
            throw Slip(fmt::format("there already is a transition \"{}\"", timeline->name));
        }
        for (const std::string& target : timeline->targets) widget.child(target);
        auto& transitions = widget.wiring().transitions;
        // Counts transitions inherited from a used component too: with two present, the next tag
        // is -102.
        const int tag = kFirstTransitionTag - static_cast<int>(transitions.size());
        transitions.push_back(std::make_unique<Transition>(widget, timeline, tag));
        if (timeline->playsAtOnce) transitions.back()->play();
    }
}

}  // namespace lair::ui
