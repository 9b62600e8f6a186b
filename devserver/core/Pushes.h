#pragma once

#include <string>
#include <vector>

#include "player/Player.h"

namespace lair::devserver {

/// The part of a player's records that the server keeps in step by itself, as the client last heard of it.
struct Known {
    explicit Known(const Player& player);

    Keyed<BigNum> resources;
    Keyed<Int> goods;
    Keyed<Int> runes;
    Keyed<Int> skillBooks;
    Keyed<Int> values;
    Keyed<Slots> lists;
    Keyed<std::string> strings;
    Attributes attributes;
    Keyed<Int> baseInfo;
    Keyed<Int> counters;
};

enum class Toasts { Shown, Hidden };

/// The frames that take a client from what it knows to how things stand.
std::vector<std::string> pushesBetween(const Known& before, const Known& now, Toasts toasts);

}  // namespace lair::devserver
