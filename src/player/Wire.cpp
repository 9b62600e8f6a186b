/*
 * Translates between the message records in proto and the records that the stores keep. Each
 * record type has one function that lists its fields and hands them in pairs to a copier: Reading
 * takes in a field that came, Writing sends a kept one. LAIR_BOTH_WAYS makes a fromWire and a
 * toWire of such a list, both starting from a default record, so a field left out by the sender
 * keeps its default. Only Reading applies the ranges given in the lists. The fromWire functions at
 * the end reduce small records to a bare value.
 */
#include "player/Wire.h"

#include "proto/achieveInfo.h"
#include "proto/collectInfo.h"
#include "proto/equInfo.h"
#include "proto/goodsinfo.h"
#include "proto/intTable.h"
#include "proto/intTable_Str.h"
#include "proto/islandInfo.h"
#include "proto/islandLogInfo.h"
#include "proto/lilianInfo.h"
#include "proto/mailInfo.h"
#include "proto/petInfo.h"
#include "proto/qiandaoDayInfo.h"
#include "proto/rankUserInfo.h"
#include "proto/recastInfo.h"
#include "proto/resinfo.h"
#include "proto/shopItemInfo.h"
#include "proto/skillSlotInfo.h"
#include "proto/spiritSlotInfo.h"
#include "proto/talentInfo.h"
#include "proto/taskStatisticsInfo.h"
#include "proto/tbInteger.h"
#include "proto/treasureInfo.h"

namespace lair {

namespace {

/// Copies a field that came into a kept record.
struct Reading {
    // Serves fields of the same type on both sides that have no range, such as ids, flags and
    // texts. Slots never match it, because their wire side is a different type, and go to the
    // overloads below.
    template <class Value>
    void operator()(Value& kept, const std::optional<Value>& sent) const {
        if (sent) kept = *sent;
    }
    // A number out of range is moved to the nearest bound, not refused, so the rest of the record
    // still gets through.
    void operator()(Int& kept, const std::optional<Int>& sent, const Range& range) const {
        if (sent) kept = range.nearest(*sent);
    }
    void operator()(Slots& kept, const std::optional<std::vector<Int>>& sent) const {
        if (sent) kept = Slots(*sent);
    }
    void operator()(Slots& kept, const std::optional<std::vector<Int>>& sent, const Range& range) const {
        // A list that did not come leaves the kept one alone, while one that came empty replaces
        // it.
        if (!sent) return;
        std::vector<Int> entries;
        entries.reserve(sent->size());
        for (const Int entry : *sent) entries.push_back(range.nearest(entry));
        kept = Slots(std::move(entries));
    }
    // Appends to what is there, so it relies on the slots being empty at the start, as they are in
    // the fresh entry that fromWire passes in.
    void operator()(Slots& skills, const std::optional<std::vector<proto::intTable2>>& sent) const {
        for (const auto& slot : proto::entries(sent)) {
            // Accounts from before the skills were renumbered still hold ids below the first.
            const Int skill = slot.value1.value_or(0);
            // A 0 is appended too, to hold the place of an empty slot: after 0 and 0, a skill
            // lands in slot 3. Negative and absent values count as 0.
            skills.set(skills.size() + 1, skill > 0 ? std::max(skill, kFirstPetSkillId) : 0);
        }
    }
    // The positions sent are dropped and the users close up: those sent at 1 and 3 end at 1 and 2.
    void operator()(Slots& users, const WireMap<proto::intTable>& sent) const {
        for (const auto& [position, user] : fromWire(sent)) users.set(users.size() + 1, user);
    }
    void operator()(rankUserInfo& kept, const std::optional<proto::rankUserInfo>& sent) const {
        if (sent) kept = fromWire(*sent);
    }
    // For messages that wrap the one player in a list. The first entry counts, and an empty list
    // leaves the default player.
    void operator()(rankUserInfo& kept, const std::optional<std::vector<proto::rankUserInfo>>& sent) const {
        if (sent && !sent->empty()) kept = fromWire(sent->front());
    }
};

/// Copies a kept field into a record to be sent.
struct Writing {
    // Every overload here fills the field even when the kept value is a default, so a written
    // record has all its listed fields present.
    template <class Value>
    void operator()(const Value& kept, std::optional<Value>& sent) const {
        sent = kept;
    }
    // The range is accepted only so that one field list fits both copiers. The value goes out as
    // it stands.
    void operator()(const Int& kept, std::optional<Int>& sent, const Range&) const { sent = kept; }
    void operator()(const Slots& kept, std::optional<std::vector<Int>>& sent) const { sent = kept.entries(); }
    void operator()(const Slots& kept, std::optional<std::vector<Int>>& sent, const Range&) const {
        sent = kept.entries();
    }
    // Both members of the pair carry the skill, though Reading looks at value1 alone. Zeros are
    // sent as well, so that each skill finds its slot again on the way back.
    void operator()(const Slots& skills, std::optional<std::vector<proto::intTable2>>& sent) const {
        sent.emplace();
        for (const Int skill : skills) sent->push_back({.id = skill, .value1 = skill});
    }
    void operator()(const Slots& users, WireMap<proto::intTable>& sent) const {
        sent.emplace();
        // Positions start at 1, as in Slots, and stand both in the map key and in the record.
        for (Int position = 1; position <= users.size(); ++position) (*sent)[position] = {position, users[position]};
    }
    void operator()(const rankUserInfo& kept, std::optional<proto::rankUserInfo>& sent) const { sent = toWire(kept); }
    void operator()(const rankUserInfo& kept, std::optional<std::vector<proto::rankUserInfo>>& sent) const {
        sent = {toWire(kept)};
    }
};

// The fields of each record, listed once for both directions.

void petInfoFields(auto& kept, auto& sent, auto copy) {
    // The const falls on whichever side is read from, which is why both parameters are deduced.
    // Row numbers and flags are listed without a range, because moving one to a bound would turn
    // it into a different row or state.
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.Level, sent.Level, kProgress);
    copy(kept.zhizi, sent.zhizi, kProgress);
    copy(kept.starLev, sent.starLev, kProgress);
    copy(kept.yanse, sent.yanse, kProgress);
    copy(kept.nExp, sent.nExp, kAmounts);
    copy(kept.skillNum, sent.skillNum, kProgress);
    copy(kept.skillMsg, sent.skillMsg);
    copy(kept.batIndex, sent.batIndex);
    copy(kept.isClock, sent.isClock);
    copy(kept.attValue, sent.attValue, kAmounts);
}

// isNew and pinfen have no place in the message. An entry just read is therefore not new and has
// no score, and putting it over a kept one loses both unless they are carried across.
void equInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.yanse, sent.yanse, kProgress);
    copy(kept.zbLev, sent.zbLev, kProgress);
    copy(kept.mainAttLev, sent.mainAttLev, kProgress);
    copy(kept.QHLev, sent.QHLev, kProgress);
    copy(kept.QHAttID, sent.QHAttID);
    copy(kept.QHAttLev, sent.QHAttLev, kProgress);
    copy(kept.runeNum, sent.runeNum, kProgress);
    copy(kept.runeMsg, sent.runeMsg);
    copy(kept.isClock, sent.isClock);
    copy(kept.inRole, sent.inRole);
    copy(kept.goodsUse, sent.goodsUse, kProgress);
}

void talentInfoFields(auto& kept, auto& sent, auto copy) {
    // This id has a range because it is a position that tier() calculates with: id 5 gives (5 - 1)
    // / 4 + 1, tier 2.
    copy(kept.id, sent.id, kProgress);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.lev, sent.lev, kProgress);
    copy(kept.needID, sent.needID);
}

void collectInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.yanse, sent.yanse, kProgress);
    // Level and proficiency default to 1, not 0, when they do not come.
    copy(kept.lev, sent.lev, kProgress);
    copy(kept.nExp, sent.nExp, kAmounts);
}

void spiritSlotInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.yanse, sent.yanse, kProgress);
    copy(kept.nExp, sent.nExp, kAmounts);
    copy(kept.isJihuo, sent.isJihuo);
}

void lilianInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.status, sent.status);
    copy(kept.reward, sent.reward);
    // Both counts share one range, so bounding them cannot drop a finished task's count below its
    // maximum.
    copy(kept.count, sent.count, kAmounts);
    copy(kept.maxCount, sent.maxCount, kAmounts);
}

void achieveInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.count, sent.count, kAmounts);
    copy(kept.maxCount, sent.maxCount, kAmounts);
}

void mailInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.nTime, sent.nTime, kTimes);
    copy(kept.goodsID, sent.goodsID);
    copy(kept.goodsMsg, sent.goodsMsg);
    copy(kept.status, sent.status);
    copy(kept.strDec, sent.strDec);
}

void shopItemInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.CostType, sent.CostType);
    copy(kept.sellStatus, sent.sellStatus);
}

void qiandaoDayInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.status, sent.status);
}

void treasureInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.goodsID, sent.goodsID);
    copy(kept.number, sent.number, kAmounts);
    copy(kept.yanse, sent.yanse, kProgress);
    copy(kept.nameCfgID, sent.nameCfgID);
    copy(kept.startTime, sent.startTime, kTimes);
    // Without a range, so that kCollected, which is -1, comes through unchanged.
    copy(kept.status, sent.status);
}

void recastInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.cfgID, sent.cfgID);
    copy(kept.bianyi, sent.bianyi);
}

void rankUserInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.rank, sent.rank);
    copy(kept.nickName, sent.nickName);
    copy(kept.roleLev, sent.roleLev, kProgress);
    copy(kept.maxMap, sent.maxMap, kProgress);
    copy(kept.maxMapIDTime, sent.maxMapIDTime, kTimes);
    copy(kept.jinhuaLev, sent.jinhuaLev, kProgress);
    copy(kept.zslevel, sent.zslevel, kProgress);
    copy(kept.zuanshilev, sent.zuanshilev, kProgress);
    copy(kept.bossID, sent.bossID);
    copy(kept.Bianyi, sent.Bianyi);
}

void islandInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.cfgID, sent.cfgID);
    copy(kept.userID, sent.userID);
    // The nested player goes through its own fromWire or toWire, so the ranges of
    // rankUserInfoFields hold inside it too.
    copy(kept.tbUserMsg, sent.tbUserMsg);
    copy(kept.tbYifu, sent.tbYifu);
    copy(kept.resStatus, sent.resStatus);
    copy(kept.status, sent.status);
    copy(kept.countResTime, sent.countResTime, kTimes);
    // Stays at 100 percent when it does not come, where a 0 would mean no capacity.
    copy(kept.resMaxTimeRation, sent.resMaxTimeRation, kProgress);
    copy(kept.nTime, sent.nTime, kTimes);
}

void islandLogInfoFields(auto& kept, auto& sent, auto copy) {
    copy(kept.id, sent.id);
    copy(kept.nTime, sent.nTime, kTimes);
    copy(kept.result, sent.result);
    copy(kept.tbUserMsg, sent.tbUserMsg);
}

}  // namespace

// Pastes the type's name into three places, so the kept struct, the proto struct and the Fields
// function must agree on it: petInfo needs proto::petInfo and petInfoFields. A field missing from
// that function is silently skipped in both directions.
#define LAIR_BOTH_WAYS(Type)                    \
    Type fromWire(const proto::Type& record) {  \
        Type entry;                             \
        Type##Fields(entry, record, Reading{}); \
        return entry;                           \
    }                                           \
    proto::Type toWire(const Type& entry) {     \
        proto::Type record;                     \
        Type##Fields(entry, record, Writing{}); \
        return record;                          \
    }

LAIR_BOTH_WAYS(petInfo)
LAIR_BOTH_WAYS(equInfo)
LAIR_BOTH_WAYS(talentInfo)
LAIR_BOTH_WAYS(collectInfo)
LAIR_BOTH_WAYS(spiritSlotInfo)
LAIR_BOTH_WAYS(lilianInfo)
LAIR_BOTH_WAYS(achieveInfo)
LAIR_BOTH_WAYS(mailInfo)
LAIR_BOTH_WAYS(shopItemInfo)
LAIR_BOTH_WAYS(qiandaoDayInfo)
LAIR_BOTH_WAYS(treasureInfo)
LAIR_BOTH_WAYS(recastInfo)
LAIR_BOTH_WAYS(rankUserInfo)
LAIR_BOTH_WAYS(islandInfo)
LAIR_BOTH_WAYS(islandLogInfo)

#undef LAIR_BOTH_WAYS

Int fromWire(const proto::intTable& record) {
    // Comes without a range, unlike the counts and levels below, so callers that calculate with it
    // must bound it themselves.
    return record.value.value_or(0);
}

Int fromWire(const proto::goodsinfo& record) {
    // An absent count reads as 0 before the range is applied.
    return kAmounts.nearest(record.number.value_or(0));
}

Int fromWire(const proto::skillSlotInfo& record) {
    return kProgress.nearest(record.lev.value_or(0));
}

Int fromWire(const proto::taskStatisticsInfo& record) {
    return kAmounts.nearest(record.num.value_or(0));
}

std::string fromWire(const proto::intTable_Str& record) {
    return record.value.value_or("");
}

Slots fromWire(const proto::tbInteger& record) {
    // Entries are kept as sent. Player bounds those it uses as levels or floors when it reads
    // them.
    return Slots(proto::entries(record.value));
}

BigNum fromWire(const proto::resinfo& record) {
    // Stays a BigNum and so is not cut to kAmounts, as counts of goods are.
    return record.number.value_or("0");
}

}  // namespace lair
