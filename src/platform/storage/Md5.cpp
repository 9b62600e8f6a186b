/*
 * Turns bytes into hexadecimal digests. md5 pads a copy of its input and folds it into four 32-bit
 * words, one block of 64 bytes at a time, while sha256 hands the bytes to OpenSSL in one call.
 * md5OfFile reads the whole file into memory first, so that a large file is held twice: as read
 * and as padded.
 */
#include "platform/storage/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace lair::storage {

// Our own, because the crypto library's first digest of a run sets up its providers, which costs a hundred times
// more than a short name's digest.
std::string md5(std::string_view bytes) {
    // The algorithm's constants: the sines of 1 to 64, scaled to 32 bits.
    constexpr std::array<std::uint32_t, 64> kSines{
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
    };
    // Left rotations, four to a round and repeated through its 16 steps: step 17 is in round 1 and
    // takes entry 1 * 4 + 1, which is 9.
    constexpr std::array<int, 16> kTurns{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

    // A one bit, zeros up to the last eight bytes of a block, then the length in bits, lowest byte first.
    std::string message(bytes);
    message += '\x80';
    // Rounds up to whole blocks with eight bytes to spare. With the mark, 55 bytes become 56 and
    // fit one block of 64; 56 become 57 and need 128.
    message.resize((message.size() + 8 + 63) / 64 * 64, '\0');
    for (std::size_t i = 0; i < 8; ++i) {
        // Counts the input without its padding: 3 bytes give 24 in the first of the eight places
        // and zeros after it.
        message[message.size() - 8 + i] = static_cast<char>(std::uint64_t{bytes.size()} * 8 >> (8 * i));
    }

    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 64; ++i) {
            // The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign into
            // the higher bits.
            words[i / 4] |= std::uint32_t{static_cast<unsigned char>(message[block + i])} << (8 * (i % 4));
        }
        auto [a, b, c, d] = state;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::size_t round = i / 16;
            const std::uint32_t mixed = round == 0   ? (b & c) | (~b & d)
                                        : round == 1 ? (d & b) | (~d & c)
                                        : round == 2 ? b ^ c ^ d
                                                     : c ^ (b | ~d);
            // Each round reads all 16 words once, in an order of its own: step 17 takes word (5 *
            // 17 + 1) % 16 = 6.
            const std::size_t word = round == 0   ? i
                                     : round == 1 ? (5 * i + 1) % 16
                                     : round == 2 ? (3 * i + 5) % 16
                                                  : 7 * i % 16;
            const std::uint32_t sum = mixed + a + kSines[i] + words[word];
            // `sum` already holds the old `a`, and `c` must take the old `b` before the last line
            // adds to it.
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, kTurns[round * 4 + i % 4]);
        }
        // a to d are copies, so `state` still holds the values from before this block.
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
    }

    std::array<unsigned char, 16> digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> md5OfFile(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    if (!bytes) return std::nullopt;
    return md5(*bytes);
}

}  // namespace lair::storage
