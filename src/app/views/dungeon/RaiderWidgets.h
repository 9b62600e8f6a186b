#pragma once

#include <optional>
#include <string_view>

#include "app/views/App.h"
#include "platform/ui/Widget.h"
#include "player/Keyed.h"

namespace lair {

struct batUnitInfo;

/// The raiders on the battle field. A unit id keeps its pooled widget from wave to wave.
class RaiderWidgets {
public:
    explicit RaiderWidgets(const App& context) : app(context) {}

    void initItemPool() const;
    ui::Widget& of(Int raider);

    /// Shows a living raider where its record says, with nothing left over from the widget's last life.
    void place(const batUnitInfo& raider);
    /// The same for one that has just come.
    void fadeIn(const batUnitInfo& raider);
    void move(const batUnitInfo& raider);

    /// Shows a speech bubble, in place of one that is still up.
    void say(Int raider, std::string_view line, Callback done = {});
    /// Takes a dead raider away: at once, or after its grave has spoken.
    void bury(Int raider, std::optional<std::string_view> lastWords);

    void hideAll() const;
    void holdStill() const;

private:
    const App& app;
    Keyed<ui::WidgetRef> items_;
};

}  // namespace lair
