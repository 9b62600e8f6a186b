// Big-number texts: two operands, with a line break between them.

#include "fuzz/Target.h"
#include "public/number/BigNum.h"
#include "public/number/NumberText.h"

namespace lair::fuzz {

std::vector<std::string> seeds() {
    return {"12\n3.5", "-0x1f\n1e15", "123456789012345678901234567890.25\n-99999999999999999999", "0.001\n0"};
}

void feed(std::string_view bytes) {
    const std::size_t cut = bytes.find('\n');
    // For "12\n3.5" the cut is 2, which gives "12" and "3.5". Without a line break the cut is
    // npos: the first substr takes the whole text, and npos + 1 wraps to 0, so the second does
    // too.
    const BigNum a = bytes.substr(0, cut);
    const BigNum b = bytes.substr(cut + 1);
    // The flag hangs on the length alone: the six bytes of "12\n3.5" give false, and one byte more
    // gives true.
    const bool option = bytes.size() % 2 == 1;

    if (const auto number = toNumber(bytes)) require(toNumber(numberText(*number)).has_value(), "a number reads back");
    require(MaxBigInt(a, b) || MaxBigInt(b, a), "one of two is at least the other");
    require(!std::isnan(porBigInt(a, b, option)), "a share is a number");
    for (const BigNum& value :
         {a, addBigInt(a, b, option), subBigInt(a, b, option, !option), byBigInt(a, b, option), floorBigInt(a)}) {
        require(!std::isnan(value.toDouble()), "a result is a number");
        // The texts are dropped, because these calls need only come to an end without a crash or a
        // throw.
        value.shortText();
        getBigIntByStr(value);
        getBigIntByStr2(value);
    }
}

}  // namespace lair::fuzz
