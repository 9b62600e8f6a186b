#pragma once

// Between the records as they travel, where any field may be absent, and as they are kept.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "player/Entries.h"
#include "player/Keyed.h"
#include "proto/fwd.h"
#include "public/number/BigNum.h"
#include "public/text/Calendar.h"

namespace lair {

/// How far a kind of number that the server sends may go. The records keep the nearest within it, so that the
/// formulas can add and subtract them, and multiply them by the tables' factors, without overflowing.
struct Range {
    Int furthest;

    Int nearest(Int value) const { return std::clamp(value, -furthest, furthest); }
};

/// Levels, grades, stars and the like: far beyond any real progress, and small enough to multiply two of them.
inline constexpr Range kProgress{100'000'000};
/// Times in seconds, in the same range as the server's clock.
inline constexpr Range kTimes{kEndOfTime};
/// Counts, experience and any other value.
inline constexpr Range kAmounts{1'000'000'000'000'000};

/// A keyed list of a message.
template <class Record>
using WireMap = std::optional<Keyed<Record>>;

petInfo fromWire(const proto::petInfo& record);
equInfo fromWire(const proto::equInfo& record);
talentInfo fromWire(const proto::talentInfo& record);
collectInfo fromWire(const proto::collectInfo& record);
spiritSlotInfo fromWire(const proto::spiritSlotInfo& record);
lilianInfo fromWire(const proto::lilianInfo& record);
achieveInfo fromWire(const proto::achieveInfo& record);
mailInfo fromWire(const proto::mailInfo& record);
shopItemInfo fromWire(const proto::shopItemInfo& record);
qiandaoDayInfo fromWire(const proto::qiandaoDayInfo& record);
treasureInfo fromWire(const proto::treasureInfo& record);
recastInfo fromWire(const proto::recastInfo& record);
rankUserInfo fromWire(const proto::rankUserInfo& record);
islandInfo fromWire(const proto::islandInfo& record);
islandLogInfo fromWire(const proto::islandLogInfo& record);

// Of a record that only pairs an id with a value, the value is kept.
Int fromWire(const proto::intTable& record);
Int fromWire(const proto::goodsinfo& record);
Int fromWire(const proto::skillSlotInfo& record);
Int fromWire(const proto::taskStatisticsInfo& record);
std::string fromWire(const proto::intTable_Str& record);
Slots fromWire(const proto::tbInteger& record);
BigNum fromWire(const proto::resinfo& record);

/// A whole list; an absent one gives no entries.
template <class Record>
auto fromWire(const WireMap<Record>& records) {
    Keyed<decltype(fromWire(std::declval<const Record&>()))> kept;
    if (!records) return kept;
    for (const auto& [id, record] : *records) kept.emplace(id, fromWire(record));
    return kept;
}

/// Replaces what is kept with a list that came; an absent list changes nothing.
template <class Entry, class Record>
void replaceIfSent(Keyed<Entry>& kept, const WireMap<Record>& records) {
    if (records) kept = fromWire(records);
}

/// Keeps one record under its id; one without an id is dropped.
template <class Entry, class Record>
void keep(Keyed<Entry>& kept, const Record& record) {
    if (record.id) kept.insert_or_assign(*record.id, fromWire(record));
}

proto::petInfo toWire(const petInfo& entry);
proto::equInfo toWire(const equInfo& entry);
proto::talentInfo toWire(const talentInfo& entry);
proto::collectInfo toWire(const collectInfo& entry);
proto::spiritSlotInfo toWire(const spiritSlotInfo& entry);
proto::lilianInfo toWire(const lilianInfo& entry);
proto::achieveInfo toWire(const achieveInfo& entry);
proto::mailInfo toWire(const mailInfo& entry);
proto::shopItemInfo toWire(const shopItemInfo& entry);
proto::qiandaoDayInfo toWire(const qiandaoDayInfo& entry);
proto::treasureInfo toWire(const treasureInfo& entry);
proto::recastInfo toWire(const recastInfo& entry);
proto::rankUserInfo toWire(const rankUserInfo& entry);
proto::islandInfo toWire(const islandInfo& entry);
proto::islandLogInfo toWire(const islandLogInfo& entry);

template <class Entry>
auto toWire(const Keyed<Entry>& entries) {
    Keyed<decltype(toWire(std::declval<const Entry&>()))> records;
    for (const auto& [id, entry] : entries) records.emplace(id, toWire(entry));
    return records;
}

/// Plain values as records of an id and one more field: `toWire(player.goodsTbMsg, &proto::goodsinfo::number)`.
template <class Value, class Record, class Field>
Keyed<Record> toWire(const Keyed<Value>& values, std::optional<Field> Record::*field) {
    Keyed<Record> records;
    for (const auto& [id, value] : values) {
        Record& record = records[id];
        record.id = id;
        if constexpr (std::is_same_v<Value, BigNum>) {
            record.*field = value.text();
        } else if constexpr (std::is_same_v<Value, Slots>) {
            record.*field = value.entries();
        } else {
            record.*field = value;
        }
    }
    return records;
}

}  // namespace lair
