/*
 * Looks up named numbers without adding unknown names, and shortens large ones by cutting digits.
 */
#include "app/common/numberData.h"

#include <algorithm>

#include "public/text/Concat.h"

namespace lair {

BigNum numberData::get(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? BigNum() : found->second;
}

std::string numberData::numberToUnit(const BigNum& value) {
    constexpr std::string_view kUnits = "KMGTnABCDEFHIJKLPQRSUVWSYZ";
    std::string whole = getBigIntByStr2(value).fullText;
    const std::size_t digits = whole.size() - whole.starts_with('-');
    // For 1234567 this is (7 - 1) / 3 = 2, so the point falls after one digit and gives "1.2M".
    // Past the last unit the front part grows longer.
    const std::size_t thousands = std::min((digits - 1) / 3, kUnits.size());
    if (thousands == 0) return whole;

    const std::size_t point = whole.size() - 3 * thousands;
    const std::string decimal = whole[point] == '0' ? "" : concat('.', whole[point]);
    return concat(whole.substr(0, point), decimal, kUnits[thousands - 1]);
}

}  // namespace lair
