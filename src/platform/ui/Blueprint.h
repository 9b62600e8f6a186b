#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Services.h"
#include "platform/ui/Timeline.h"
#include "platform/ui/Widget.h"

namespace lair::ui {

/// One attribute, already parsed. `scope` is the component in whose file it is written.
using Setter = std::function<void(Widget& target, Widget& scope)>;

/// A setter and the attribute that it comes from, which a failure names. Empty for what the reader adds itself.
struct NamedSetter {
    std::string attribute;
    Setter set;
};

/// One element of a package, with all its text parsed, so that making a widget from it is only a matter of calls.
struct Blueprint {
    struct ControllerSpec {
        std::string name;
        int pageCount;
    };

    /// The file, shared by all its elements, and the line: put together only for a message.
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// An element either is one of the built-in kinds, which the function makes with the services, or uses a component.
    WidgetRef (*make)(const Services&) = nullptr;
    const Services* services = nullptr;
    std::shared_ptr<const Blueprint> used;
    /// The root of a file or the row of a list, which the elements inside it take as their scope.
    bool isComponent = false;
    bool isList = false;
    /// Made as a `ProgressBar` (or a `Slider`), itself or through the component that it uses.
    bool isBar = false;

    /// The root of a file bears the component's name, before its own attributes are applied.
    std::string name;
    std::vector<ControllerSpec> controllers;
    std::vector<Blueprint> children;
    std::vector<NamedSetter> setters;
    std::vector<std::shared_ptr<const Timeline>> transitions;

    /// File and line.
    std::string origin() const;
};

/// Makes widgets from blueprints.
class Assembler {
public:
    /// Layout is held back until the result is first sized, so that it runs once and not after every attribute.
    static WidgetRef assemble(const Blueprint& blueprint, Widget* scope = nullptr);

private:
    static void addControllers(const Blueprint& blueprint, Widget& widget);
    static void addTransitions(const Blueprint& blueprint, Widget& widget);
};

}  // namespace lair::ui
