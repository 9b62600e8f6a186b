#pragma once

#include "app/gData/tbMsg/Records.h"
#include "player/Player.h"
#include "player/Wire.h"
#include "player/formulas/Subject.h"

namespace lair {

/// The player at the device, as the formulas take them.
formulas::Subject ownSide(const Records& app);

/// What the record stores have in common: each is the face of one part of the `Player`. A getter gives the record with
/// an id, or null, and without an id all of them. A pointer to a record holds until the next answer, so keep the id.
class Store {
public:
    explicit Store(const Records& context) : app(context) {}
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

protected:
    ~Store() = default;

    Player& player() const { return *app.player; }
    const cfg::Tables& tables() const;
    formulas::Subject self() const { return ownSide(app); }

    const Records& app;
};

}  // namespace lair
