#pragma once

#include <any>
#include <map>
#include <string>

#include "devserver/core/Packing.h"

namespace lair::devserver {

/// What features remember beyond the player's records, each in a plain struct of its own that nobody else has to know:
///
///     struct ShopState {
///         static constexpr const char* kName = "shop";
///         Int stockedOnDay = 0;
///     };
class States {
public:
    using Packed = std::map<std::string, std::string>;

    States() = default;
    explicit States(const Packed& packed) {
        for (const auto& [name, bytes] : packed) entries_[name].saved = bytes;
    }

    template <class State>
    State& get() {
        Entry& entry = entries_[State::kName];
        if (!entry.live.has_value()) {
            State state;
            if (!entry.saved.empty()) unpack(entry.saved, state);
            entry = {.live = std::move(state),
                     .packLive = [](const std::any& live) { return pack(std::any_cast<const State&>(live)); }};
        }
        return std::any_cast<State&>(entry.live);
    }

    Packed packed() const {
        Packed packed;
        for (const auto& [name, entry] : entries_) {
            packed[name] = entry.packLive ? entry.packLive(entry.live) : entry.saved;
        }
        return packed;
    }

private:
    /// A state stays packed until its feature first asks for it, because only the feature knows its type.
    struct Entry {
        std::string saved;
        std::any live;
        std::string (*packLive)(const std::any&) = nullptr;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace lair::devserver
