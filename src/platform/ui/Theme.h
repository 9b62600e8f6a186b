#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace lair::ui {

struct Attribute {
    std::string name;
    std::string value;
};

/// The named colours and styles that a package can use: its own over the kit's. An unknown name throws `Slip`.
struct Theme {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::vector<Attribute>, std::less<>> styles;

    /// By name or in hexadecimal.
    Color color(std::string_view text) const;
    /// The attributes with each "style" among them replaced by what it stands for, put before the others.
    std::vector<Attribute> expand(std::vector<Attribute> attributes) const;
};

}  // namespace lair::ui
