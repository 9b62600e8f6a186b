#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "public/number/Whole.h"

namespace lair {

/// Draws a whole number from 1 to `total` and gives the index of the first weight at which the running sum reaches
/// it. Nothing when the weights fall short of the draw. The total loses its fraction, and counts as 1 when below 1.
inline std::optional<std::size_t> getRandomBytbRation(Random& random, std::span<const double> weights, double total) {
    const auto drawn = static_cast<double>(random.between(1, floorToInt(total)));
    double sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (sum >= drawn) return index;
    }
    return std::nullopt;
}

template <class Key>
struct WeightedChoice {
    Key key;
    std::size_t index;
};

/// The same over pairs of a key and its weight.
template <class Key>
std::optional<WeightedChoice<Key>> getRandomBytbRation2(Random& random,
                                                        const std::vector<std::pair<Key, double>>& entries,
                                                        double total) {
    std::vector<double> weights;
    weights.reserve(entries.size());
    for (const auto& entry : entries) weights.push_back(entry.second);
    const auto index = getRandomBytbRation(random, weights, total);
    if (!index) return std::nullopt;
    return WeightedChoice<Key>{entries[*index].first, *index};
}

}  // namespace lair
