/*
 * Makes setters that tie a widget to controllers. Attribute texts are parsed once, when the setter
 * is made; the setter may then run for many widgets, and only there looks up the controllers and
 * checks the page numbers. Rules that react to a turn register a follower on the controller, while
 * click rules store an action in the target's wiring.
 */
#include "platform/ui/PageRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/Values.h"
#include "platform/ui/Wiring.h"

namespace lair::ui::pages {

namespace {

/// A controller and some of its pages.
struct Clause {
    std::string controller;
    std::vector<int> pages;

    // Checks every page listed, so a wrong number fails when the setter is applied and not at a
    // later turn. With three pages, 2 passes and 3 throws.
    Controller& in(const Widget& component) const {
        Controller& found = component.controller(controller);
        for (const int page : pages) {
            if (page >= found.pageCount()) throw Slip(fmt::format("\"{}\" has no page {}", controller, page));
        }
        return found;
    }
    bool holdsIn(const Widget& component) const { return std::ranges::count(pages, component.page(controller)) > 0; }
};

Clause clauseOf(std::string_view text) {
    const auto halves = values::split(text, ':');
    if (halves.size() != 2) values::refuse(text, "of the form controller:page");
    Clause clause{std::string(halves[0])};
    for (const std::string_view page : values::split(halves[1], ',')) clause.pages.push_back(values::count(page));
    return clause;
}

std::vector<Clause> clausesOf(std::string_view text) {
    std::vector<Clause> clauses;
    for (const std::string_view word : values::words(text)) clauses.push_back(clauseOf(word));
    return clauses;
}

/// Code may destroy a child while its component lives on, so a follower holds it only weakly.
template <class Change>
void follow(Controller& controller, Widget& target, Change change) {
    controller.follow([weak = std::weak_ptr(target.ref()), change = std::move(change)](int page) {
        if (const WidgetRef alive = weak.lock()) change(*alive, page);
    });
}

}  // namespace

Setter byPage(std::string name, std::vector<Setter> given) {
    const auto setters = std::make_shared<const std::vector<Setter>>(std::move(given));
    return [name = std::move(name), setters](Widget& target, Widget& scope) {
        Controller& controller = scope.controller(name);
        if (std::ssize(*setters) > controller.pageCount()) throw Slip("there are more values than pages");
        // A page past the last setter takes the last: with two setters, page 3 gives min(3, 1) =
        // 1.
        follow(controller, target, [setters, &scope](Widget& widget, int page) {
            (*setters)[std::min<std::size_t>(page, setters->size() - 1)](widget, scope);
        });
    };
}

Setter visibility(std::string_view condition, bool visibleWhenMet) {
    const auto clauses = std::make_shared<const std::vector<Clause>>(clausesOf(condition));
    return [=](Widget& target, Widget& scope) {
        for (const Clause& clause : *clauses) {
            // The controller of each clause gets a follower, since a turn of any may change the
            // result, and each follower tests all clauses anew. For "c1:0,2 c2:1" a turn of c1 to
            // 2 meets the condition only while c2 shows 1.
            follow(clause.in(scope), target, [clauses, visibleWhenMet, &scope](Widget& widget, int) {
                const bool met = std::ranges::all_of(*clauses, [&](const Clause& each) { return each.holdsIn(scope); });
                widget.setVisible(met == visibleWhenMet);
            });
        }
    };
}

Setter switchOnClick(std::string_view destination) {
    const bool namesPage = destination.find(':') != destination.npos;
    return
        [clause = namesPage ? clauseOf(destination) : Clause{std::string(destination)}](Widget& target, Widget& scope) {
            Controller& controller = clause.in(scope);
            const auto page = clause.pages.empty() ? std::nullopt : std::optional(clause.pages[0]);
            // The controller is held by plain reference, so the action first makes sure that the
            // scope is still alive.
            target.wiring().action = [owner = std::weak_ptr(scope.ref()), &controller, page] {
                if (!owner.expired()) page ? controller.setPage(*page) : controller.nextPage();
            };
            // Only a fixed page can mark the target as selected; "c4" alone just moves on and has
            // none to compare with.
            if (page && target.findController(kSelected)) {
                follow(controller, target, [page](Widget& widget, int shown) { widget.setSelected(shown == page); });
            }
        };
}

Setter toggleOnClick(bool toggles) {
    return [toggles](Widget& target, Widget&) {
        Controller& selection = target.controller(kSelected);
        target.wiring().action = toggles ? Callback([&selection] { selection.nextPage(); }) : nullptr;
    };
}

Setter turnTo(std::string_view destinations) {
    return [clauses = clausesOf(destinations)](Widget& target, Widget&) {
        // Only the first page is turned to: "c1:1,2" shows 1, though 2 must exist as well.
        for (const Clause& clause : clauses) clause.in(target).setPage(clause.pages[0]);
    };
}

}  // namespace lair::ui::pages
