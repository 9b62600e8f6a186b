#pragma once

#include <string>
#include "platform/core/Int.h"

namespace lair {

/// The addresses of the pictures that are chosen by a number or a name.
class iconConTrol {
public:
    /// The grade mark of a piece's main attribute.
    static std::string getABCDIcon(Int grade) { return "ui://z_Pilst/pinjie" + std::to_string(grade); }
    /// A rune socket; quality 0 is an empty one.
    static std::string getFWYanseIcon(Int quality) { return "ui://z_Pilst/baoshi" + std::to_string(quality); }
};

}  // namespace lair
