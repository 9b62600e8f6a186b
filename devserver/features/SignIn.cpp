// The sign-in calendar. It moves on with the date whether or not the player comes, and starts anew after its last day.

#include "cfg/qiandaoReward_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Videos.h"
#include "player/formulas/Rewards.h"
#include "proto/request_getqianDaoMsg.h"
#include "proto/response_getqianDaoMsg.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

// Keeps the sign-in calendar and pays its rewards. Each new day sets the current day number from
// the stored first day, and signing, doubling by video and making up a missed day all go through
// one function that marks the day and gives the reward. The day number must be up to date before
// any of them, since they judge by it which day may be signed.
constexpr Int kSigned = 1;
constexpr Int kVideoFactor = 2;

struct Calendar {
    static constexpr const char* kName = "signIn";

    // As a day in the same count as today(). At 0, any today() of at least kSignInDays starts a
    // calendar.
    Int firstDay = 0;
};

void turnPage(Call& call, const NewDay&) {
    Int& firstDay = call.state<Calendar>().firstDay;
    // With a first day of 100 and 30 days, day 129 is the last and day 130 starts anew.
    if (call.today() >= firstDay + kSignInDays) {
        firstDay = call.today();
        call.player.signInDays.clear();
    }
    // Counts from 1: a first day of 100 makes day 111 the twelfth.
    call.player.counters[lifetimeCounterKey(g_TaskStatisticsType::Achivement_qiandao)] = call.today() - firstDay + 1;
    call.answer(proto::response_getqianDaoMsg{Status::ok, SignInAnswer::all, toWire(call.player.signInDays)});
}

void signDay(Call& call, Int day, Int factor = 1) {
    require(!valueIn(call.player.signInDays, day).signedIn(), "已经签到过了");
    // Looked up before the day is marked, so a day without a reward is refused and stays unsigned.
    const auto& reward = existing(call.tables.getCfgMsg<cfg::qiandaoReward_D>(day), "奖励不存在");
    const qiandaoDayInfo record = call.player.signInDays[day] = {day, kSigned};
    give(call, reward.value3, reward.value4 * factor);
    call.answer(proto::response_getqianDaoMsg{Status::ok, SignInAnswer::signedIn,
                                              toWire(Keyed<qiandaoDayInfo>{{day, record}})});
}

void signToday(Call& call, const proto::request_getqianDaoMsg& request) {
    const Int today = formulas::signInDay(call.player);
    // A request without a day means today.
    require(request.id.value_or(today) == today, "补签需要观看广告");
    signDay(call, today);
}

void signTodayByVideo(Call& call, std::optional<Int>) {
    signDay(call, formulas::signInDay(call.player), kVideoFactor);
}

void makeUp(Call& call, std::optional<Int> day) {
    // An empty day compares as less than 1 and is refused here, so *day below has a value. Today
    // is left out, as it is not a missed day.
    require(day >= 1 && day < formulas::signInDay(call.player), "这一天不能补签");
    const Int used = call.countDaily(g_TaskStatisticsType::Daily_qianDaoBuNum);
    require(used <= formulas::makeUpsPerDay({call.player, call.tables}), "今日补签次数已满");
    signDay(call, *day);
}

/// The veteran is on the twelfth day and has missed three.
void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    // Eleven days back makes today number 12. Days 5, 9 and 10 are the missed ones, and 12 is
    // still to be signed.
    call.state<Calendar>().firstDay = call.today() - 11;
    for (const Int day : {1, 2, 3, 4, 6, 7, 8, 11}) call.player.signInDays[day] = {day, kSigned};
}

}  // namespace

void addSignIn(Features& features) {
    features.on(SignInRequest::sign, signToday);
    features.on(g_tbAdsReward::LoginNum, video<signTodayByVideo>);
    features.on(g_tbAdsReward::LoginNumBU, video<makeUp>);
    features.observe(turnPage);
    features.observe(seed);
}

}  // namespace lair::devserver
