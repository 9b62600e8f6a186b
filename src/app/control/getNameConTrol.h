#pragma once

#include <optional>
#include <string>
#include "app/control/Rules.h"
#include "platform/core/Int.h"

namespace lair {

/// What a configuration id is called.
class getNameConTrol {
public:
    explicit getNameConTrol(const Rules& context) : app(context) {}

    struct Naming {
        std::string name;  ///< in 【】, except for a resource
        /// Nothing for equipment, where each piece has its own.
        std::optional<Int> quality;
        std::string bareName;
    };
    /// Empty for an id without a row.
    Naming getAllMsg(Int cfgId) const;

    struct AttributeNaming {
        std::string name;
        std::string label;  ///< "+5%暴击" for a value, otherwise what the attribute does
    };
    AttributeNaming getAttName(Int attribute, std::optional<double> value = {}) const;

private:
    const Rules& app;
};

}  // namespace lair
