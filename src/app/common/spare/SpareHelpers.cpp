/*
 * Answers small questions about platforms, ids and configured numbers, and reseeds the rules'
 * random numbers, each in a call that stands alone.
 */
#include "app/common/spare/SpareHelpers.h"

#include "app/common/cfgMsg.h"
#include "cfg/zz_game_D.h"
#include "config/Cfg.h"
#include "platform/core/Clock.h"
#include "public/text/Text.h"

namespace lair {
namespace {

// Whatever is neither desktop nor Android counts as "ios".
std::string_view platformName(const Cfg& cfg) {
    return cfg.isDesktop() ? "windows" : cfg.isAndroid() ? "android" : "ios";
}

struct DropRange {
    Int first;
    Int last;
    Int kind;
};

constexpr DropRange kDropRanges[] = {
    {31100001, 31900001, 1}, {32100001, 32900001, 2}, {33010001, 33900006, 3},  {16400001, 16800032, 4},
    {15010001, 15540006, 5}, {16000001, 16300030, 6}, {10000000, 10000003, 10}, {0, 3, 10},
};

}  // namespace

void setPlatformCallBack(const Frame& app, std::string_view platform, const Callback& callback) {
    if (platform == platformName(*app.g_Cfg)) callback();
}

void setPlatformCallBack_NoPlatform(const Frame& app, std::string_view platform, const Callback& callback) {
    if (platform != platformName(*app.g_Cfg)) callback();
}

// Both ends of a range belong to it, and ids in the gaps give nothing: 16300030 gives 6, 16300031
// none, 16400001 gives 4.
std::optional<Int> g_bResOfDrop(Int id) {
    for (const DropRange& range : kDropRanges) {
        if (id >= range.first && id <= range.last) return range.kind;
    }
    return std::nullopt;
}

// Goes by the millions digit: 32100001 has 2 and gives 3, though `g_bResOfDrop` gives 2 for it.
std::optional<Int> g_getZBType(Int id) {
    switch (id / 1'000'000 % 10) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 2;
        default: return std::nullopt;
    }
}

std::vector<double> zzGameValue_(const Frame& app, Int id) {
    return cfgNumbers(app.g_cfgMsg->rowOrBlank<cfg::zz_game_D>(id).value, '_');
}

void nRandomseed(const Frame& app) {
    std::string digits = numberText(app.clock.seconds());
    // Puts the fastest digits first: 1234567890 becomes 0987654321, whose first six digits give
    // the seed 98765.
    std::ranges::reverse(digits);
    app.rulesRandom.seed(std::stoull(digits.substr(0, 6)));
}

}  // namespace lair
