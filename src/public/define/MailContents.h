#pragma once

#include "platform/core/Int.h"

/// What a mail's `goodsID` stands for, by its template's `dropType`. For any other type it is a goods id.
namespace lair::MailContents {

inline constexpr Int honour = 3;  ///< nothing but the template's title
inline constexpr Int gift = 4;
inline constexpr Int offer = 10;  ///< a key of `chongzhi_D`
inline constexpr Int pack = 100;
inline constexpr Int rankPrize = 700;

constexpr bool isDrop(Int dropType) {
    return dropType == gift || dropType == pack || dropType == rankPrize;
}

}  // namespace lair::MailContents
