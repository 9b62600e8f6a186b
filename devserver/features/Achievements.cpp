// The chapters of achievements. Progress is measured anew after every request, and what has moved is pushed.

#include <algorithm>

#include "cfg/achievementReward_D.h"
#include "cfg/achievement_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "player/formulas/Rewards.h"
#include "proto/request_getChengjiuMsg.h"
#include "proto/response_getChengjiuMsg.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

/// Its goals are all behind the veteran; those of the next are not.
constexpr Int kVeteranChapter = 5;

// The figure may be a pointer to a member or a callable, as std::invoke takes both. Without
// entries the result is 0.
template <class Entry, class Figure>
Int highest(const Keyed<Entry>& entries, Figure figure) {
    Int best = 0;
    for (const auto& [id, entry] : entries) best = std::max(best, std::invoke(figure, entry));
    return best;
}

// The goal's configuration row decides what is measured. Some figures are read from the player's
// present state, others are counts of deeds from timesDone, and a type that is not listed measures
// 0.
Int measure(Call& call, const achieveInfo& goal) {
    const Player& player = call.player;
    switch (static_cast<Goal>(call.tables.rowOrBlank<cfg::achievement_D>(goal.cfgID).type)) {
        case Goal::roleLevel: return player.level();
        case Goal::bestFloor: return player.bestFloor(1);
        case Goal::evolutions: return player.evolution();
        case Goal::rebirths: return player.rebirths();
        case Goal::petsCaught: return timesDone(call, Deed::petCaught);
        case Goal::equipmentFound: return timesDone(call, Deed::equipmentFound);
        case Goal::treasuryLevel: return player.treasuryLevel();
        case Goal::petLevel: return highest(player.pets, &petInfo::Level);
        case Goal::roleSkillLevel: return highest(player.skillLevels, std::identity{});
        case Goal::tasksClaimed: return timesDone(call, Deed::taskClaimed);
    }
    return 0;
}

void send(Call& call, Int nType, const Keyed<achieveInfo>& goals) {
    call.answer(proto::response_getChengjiuMsg{Status::ok, nType, toWire(goals)});
}

// Replaces the goals of the former chapter. A chapter without rows leaves the list empty, which
// claimChapter takes to mean that all chapters are done.
void openChapter(Call& call, Int chapter) {
    call.player.values[otherDBMsgID::chengjiuLev] = chapter;
    call.player.achievements.clear();
    for (const auto& row : call.tables.getCfgMsg<cfg::achievement_D>()) {
        if (row.chapter != chapter) continue;
        achieveInfo goal{.id = row.key, .cfgID = row.key, .maxCount = row.maxCount};
        // Measured at once, so what the player did earlier counts: at role level 30, a goal of
        // level 20 opens already reached.
        goal.count = measure(call, goal);
        call.player.achievements[goal.id] = goal;
    }
}

void followProgress(Call& call, const Handled&) {
    Keyed<achieveInfo> moved;
    for (auto& [id, goal] : call.player.achievements) {
        const Int count = measure(call, goal);
        // exchange stores the new count and returns the old one. Going from 3 to 4 compares 3 with
        // 4, and the goal is copied with its count already at 4. A count that falls is reported
        // too.
        if (std::exchange(goal.count, count) != count) moved[id] = goal;
    }
    if (!moved.empty()) send(call, AchievementAnswer::progress, moved);
}

void claimChapter(Call& call, const proto::request_getChengjiuMsg&) {
    // Needed because the loop below would pass an empty list without any complaint.
    require(!call.player.achievements.empty(), "已完成全部章节");
    for (const auto& [id, goal] : call.player.achievements)
        require(measure(call, goal) >= goal.maxCount, "还有成就没有完成");
    // Read before openChapter stores the next number, because the rewards belong to the chapter
    // just finished.
    const Int chapter = formulas::achievementChapter(call.player);
    for (const auto& reward : call.tables.getCfgMsg<cfg::achievementReward_D>(chapter)) {
        give(call, reward.dropID, reward.value2, reward.yanse);
    }
    // Comes after the rewards, so the counts of the new goals already include what those changed.
    // The client gets the new list first and the confirmation of the claim after it.
    openChapter(call, chapter + 1);
    send(call, AchievementAnswer::all, call.player.achievements);
    call.answer(proto::response_getChengjiuMsg{.status = Status::ok, .nType = AchievementAnswer::chapterClaimed});
}

// The veteran starts in a later chapter without receiving the rewards of those before it. Bots get
// no goals, so followProgress has nothing to report for them.
void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind == Seeding::Kind::NewPlayer) openChapter(call, 1);
    if (seeding.kind == Seeding::Kind::Veteran) openChapter(call, kVeteranChapter);
}

}  // namespace

void addAchievements(Features& features) {
    features.on(AchievementRequest::claimChapter, claimChapter);
    // Both functions are registered through observe and differ in the event they take:
    // followProgress runs on Handled, after a request that a feature has dealt with, and seed runs
    // when an account is made.
    features.observe(followProgress);
    features.observe(seed);
}

}  // namespace lair::devserver
