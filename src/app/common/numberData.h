#pragma once

#include <map>
#include <string>

#include "public/number/BigNum.h"

namespace lair {

/// Whole numbers of any size, kept by name. A name never set holds 0. Nothing in the game uses it at present.
class numberData {
public:
    BigNum get(const std::string& name) const;
    void set(const std::string& name, const BigNum& value) { values_[name] = floorBigInt(value); }
    void add(const std::string& name, const BigNum& amount) { set(name, addBigInt(get(name), amount)); }
    void subtract(const std::string& name, const BigNum& amount) { set(name, subBigInt(get(name), amount)); }
    void multiply(const std::string& name, const BigNum& factor) { set(name, byBigInt(get(name), factor)); }
    bool atLeast(const std::string& name, const BigNum& amount) const { return MaxBigInt(get(name), amount); }
    double percentOf(const std::string& name, const BigNum& whole) const { return porBigInt(get(name), whole); }

    /// In units of a thousand, cut to one decimal: "1.2M".
    static std::string numberToUnit(const BigNum& value);

private:
    std::map<std::string, BigNum> values_;
};

}  // namespace lair
