#pragma once

#include <forward_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace lair::ui {

/// One attribute of an element. It points into text that someone else keeps: the file being read, the theme, or a
/// list of the texts made while reading.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

/// Texts made while reading, such as a value filled in for a turn of a repeat. Each stays where it is made.
using MadeTexts = std::forward_list<std::string>;

/// The named colours and styles that a package can use: its own over the kit's. An unknown name throws `Slip`.
struct Theme {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::vector<Attribute>, std::less<>> styles;
    /// What the attributes of the styles point into, shared with the themes that start from this one.
    std::vector<std::shared_ptr<const void>> texts;

    /// By name or in hexadecimal.
    Color color(std::string_view text) const;
    /// The attributes with each "style" among them replaced by what it stands for, put before the others. The
    /// names of the attributes that a style gives a child are made in `made`.
    std::vector<Attribute> expand(std::vector<Attribute> attributes, MadeTexts& made) const;
};

}  // namespace lair::ui
