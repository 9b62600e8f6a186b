/*
 * Races the game's big number functions against GMP, from decimal text to decimal text. For each
 * operation, race first checks that both sides give the same digits and only then times them in
 * alternating batches. Parsing and formatting are part of the time on both sides.
 */
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <array>
#include <stdexcept>
#include <string>

#include "Bench.h"
#include "public/number/BigNum.h"

namespace {

using namespace lair;

const std::string kLeft = "738201946573829104657382910465";
const std::string kRight = "491827364550918273645509182736";

/// GMP at its best: its numbers and its buffer are allocated once.
class Gmp {
public:
    Gmp() { mpz_inits(left_, right_, result_, nullptr); }
    ~Gmp() { mpz_clears(left_, right_, result_, nullptr); }

    // The returned text lies in this object's buffer, so the next call overwrites it.
    const char* textToText(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
        mpz_set_str(left_, kLeft.c_str(), 10);
        mpz_set_str(right_, kRight.c_str(), 10);
        operation(result_, left_, right_);
        return mpz_get_str(text_.data(), 10, result_);
    }

private:
    mpz_t left_, right_, result_;
    // The product of two 30-digit numbers has at most 60 digits, and GMP asks for two more
    // characters, for a sign and the terminator.
    std::array<char, 80> text_;
};

void race(const std::string& name, BigNum (*ours)(const BigNum&, const BigNum&, bool),
          void (*theirs)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    Gmp gmp;
    if (ours(kLeft, kRight, false).text() != gmp.textToText(theirs)) throw std::logic_error(name + " differs from GMP");
    // Without DoNotOptimize the compiler could drop work whose result is unused.
    const auto times = bench::compare([&] { benchmark::DoNotOptimize(ours(kLeft, kRight, false).text()); },
                                      [&] { benchmark::DoNotOptimize(gmp.textToText(theirs)); });
    bench::note(name + ", text to text", times.ours * 1e9, "ns");
    bench::atMost(name + " against GMP", times.ratio(), 1, "x");
}

}  // namespace

int main() try {
    bench::heading("Big numbers of 30 digits");
    race("Adding", addBigInt, mpz_add);
    race("Multiplying", byBigInt, mpz_mul);
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
