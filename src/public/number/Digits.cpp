/*
 * Adds, subtracts, multiplies and compares whole numbers of any length held as digit strings. Sums
 * and differences work on the characters from the right, while products go through limbs of eight
 * digits. Results come back without leading zeros, which `compare` relies on when it goes by
 * length first.
 */
#include "public/number/Digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace lair::digits {
namespace {

using Limb = std::uint64_t;
// A product of two limbs stays below 1e16, so a 64-bit column can take hundreds of them.
// `kLimbBase` has to remain ten to this power.
constexpr std::size_t kLimbDigits = 8;
constexpr Limb kLimbBase = 100'000'000;
/// Enough for every number that the game can show; longer ones go to the heap.
constexpr std::size_t kLimbsOnStack = 48;

constexpr std::size_t limbCount(std::string_view digits) {
    return (digits.size() + kLimbDigits - 1) / kLimbDigits;
}

/// Least significant limb first.
void readLimbs(std::string_view digits, std::span<Limb> limbs) {
    // Reads from the front, so the top limb takes the odd digits: "123456789" gives 1 in limb 1
    // and 23456789 in limb 0. The span must have exactly `limbCount` limbs.
    const char* digit = digits.data();
    const char* const end = digit + digits.size();
    for (std::size_t i = limbs.size(); i-- > 0;) {
        Limb limb = 0;
        for (const char* limbEnd = end - i * kLimbDigits; digit != limbEnd; ++digit) limb = limb * 10 + (*digit - '0');
        limbs[i] = limb;
    }
}

void writeFourDigits(std::uint32_t group, char* out) {
    static constexpr auto kPairs = [] {
        std::array<std::array<char, 2>, 100> pairs{};
        for (int i = 0; i < 100; ++i) pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
        return pairs;
    }();
    std::copy_n(kPairs[group / 100].data(), 2, out);
    std::copy_n(kPairs[group % 100].data(), 2, out + 2);
}

void dropLeadingZeros(std::string& digits) {
    digits.erase(0, digits.size() - withoutLeadingZeros(digits).size());
}

// Each limb fills eight places, inner zeros included, from the end of the text backwards; only the
// zeros at the front go.
std::string writeLimbs(std::span<const Limb> limbs) {
    std::string digits(limbs.size() * kLimbDigits, '0');
    char* out = digits.data() + digits.size();
    for (const Limb limb : limbs) {
        out -= kLimbDigits;
        writeFourDigits(static_cast<std::uint32_t>(limb) / 10'000, out);
        writeFourDigits(static_cast<std::uint32_t>(limb) % 10'000, out + 4);
    }
    dropLeadingZeros(digits);
    return digits;
}

}  // namespace

std::string_view withoutLeadingZeros(std::string_view digits) {
    // With nothing but zeros the search finds no position, and the minimum turns that into an
    // empty view.
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::strong_ordering compare(std::string_view a, std::string_view b) {
    // At equal length the order of the characters is the order of the values.
    return a.size() != b.size() ? a.size() <=> b.size() : a <=> b;
}

std::string add(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    // The front '1' is the final carry, written in advance: "95" + "7" leaves it in place for
    // "102", while a sum without that carry erases it.
    std::string sum(a.size() + 1, '1');
    char* out = sum.data() + sum.size();
    int carry = 0;
    for (std::size_t place = 1; place <= a.size(); ++place) {
        const int digit = a[a.size() - place] + (place <= b.size() ? b[b.size() - place] - '0' : 0) + carry;
        carry = digit > '9';
        *--out = static_cast<char>(digit - 10 * carry);
    }
    if (!carry) sum.erase(0, 1);
    return sum;
}

// Needs `larger` >= `smaller`, or the borrow would run past the front. Digits beyond the last
// borrow are already right in the copy.
std::string subtract(std::string_view larger, std::string_view smaller) {
    std::string difference(larger);
    char* out = difference.data() + difference.size();
    int borrow = 0;
    for (std::size_t place = 1; place <= smaller.size() || borrow; ++place) {
        const int digit = *--out - (place <= smaller.size() ? smaller[smaller.size() - place] - '0' : 0) - borrow;
        borrow = digit < '0';
        *out = static_cast<char>(digit + 10 * borrow);
    }
    dropLeadingZeros(difference);
    return difference;
}

std::string multiply(std::string_view a, std::string_view b) {
    const std::size_t productLimbs = limbCount(a) + limbCount(b);
    std::array<Limb, kLimbsOnStack> stack;
    // One block holds both factors and the product, which has as many limbs as the two together.
    std::vector<Limb> heap(2 * productLimbs > stack.size() ? 2 * productLimbs : 0);
    const std::span<Limb> memory(heap.empty() ? stack.data() : heap.data(), 2 * productLimbs);

    const auto left = memory.first(limbCount(a));
    const auto right = memory.subspan(left.size(), limbCount(b));
    const auto product = memory.last(productLimbs);
    readLimbs(a, left);
    readLimbs(b, right);

    // Column by column, so that one division serves a whole column. The carry takes what would overflow.
    constexpr Limb kNearOverflow = Limb{1} << 63;
    Limb carry = 0;
    for (std::size_t column = 0; column < product.size(); ++column) {
        Limb sum = std::exchange(carry, 0);
        // Keeps `column - i` inside the right factor.
        const std::size_t first = column < right.size() ? 0 : column - right.size() + 1;
        for (std::size_t i = first; i <= column && i < left.size(); ++i) {
            sum += left[i] * right[column - i];
            // A sum below 2^63 has room for one more product, so reducing it only from there on
            // cannot overflow.
            if (sum < kNearOverflow) continue;
            carry += sum / kLimbBase;
            sum %= kLimbBase;
        }
        // Adds to the carry, which may already hold what was moved out within the column.
        carry += sum / kLimbBase;
        product[column] = sum % kLimbBase;
    }
    return writeLimbs(product);
}

}  // namespace lair::digits
