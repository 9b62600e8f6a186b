#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "public/number/BigNum.h"
#include "public/number/NumberText.h"

namespace lair {

/// Writes a text, a number, a big number, an enumerator's value or a truth value at the end of `out`.
template <class Piece>
void appendPiece(std::string& out, const Piece& piece) {
    if constexpr (std::is_same_v<Piece, bool>) {
        out += piece ? "true" : "false";
    } else if constexpr (std::is_same_v<Piece, char>) {
        out += piece;
    } else if constexpr (std::is_enum_v<Piece>) {
        out += numberText(static_cast<Int>(piece));
    } else if constexpr (std::is_arithmetic_v<Piece>) {
        out += numberText(piece);
    } else if constexpr (std::is_same_v<Piece, BigNum>) {
        out += piece.text();
    } else {
        out += std::string_view(piece);
    }
}

/// Joins texts and numbers: `concat("等级", level, "/", limit)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string out;
    (appendPiece(out, pieces), ...);
    return out;
}

}  // namespace lair
