/*
 * Compares two snapshots of a player's records and builds the frames that tell the client what
 * differs. Comparison goes through the kinds of records in a fixed order: changesOf finds the
 * differences, toWire shapes them as wire records, and send appends a frame. Goods, runes, skill
 * books and resources also carry how much was gained. Where nothing of a kind has changed, no
 * frame is made for it, so equal snapshots give an empty list.
 */
#include "devserver/core/Pushes.h"

#include "player/Wire.h"
#include "proto/response_dropResMsg.h"
#include "proto/response_getGoodsMsg.h"
#include "proto/response_getRoleMsg.h"
#include "proto/response_msgString.h"
#include "proto/response_taskInfo.h"
#include "public/define/AnswerCodes.h"

namespace lair::devserver {
namespace {

/// The entries that are new or differ. One that has gone is listed as empty or zero.
template <class Value>
Keyed<Value> changesOf(const Keyed<Value>& before, const Keyed<Value>& now) {
    // With {1: 5, 2: 3} before and {1: 5, 3: 4} now, the first loop adds 3: 4 and the second adds
    // 2: 0. The loops cannot overwrite each other, as the second takes only ids that are absent
    // from now.
    Keyed<Value> changes;
    for (const auto& [id, value] : now) {
        const Value* old = findIn(before, id);
        if (!old || *old != value) changes[id] = value;
    }
    for (const auto& [id, value] : before) {
        if (!now.contains(id)) changes[id] = {};
    }
    return changes;
}

/// Collects the frames for each kind of record.
class Comparison {
public:
    Comparison(const Known& before, const Known& now, Toasts toasts)
        : before_(before), now_(now), quiet_(toasts == Toasts::Hidden ? std::optional<Int>(1) : std::nullopt) {}

    // Callable only on a temporary, because it moves the collected frames out and leaves the
    // object spent.
    std::vector<std::string> frames() && {
        using Goods = proto::response_getGoodsMsg;
        resources();
        stock(&Known::goods, GoodsAnswer::goods, &Goods::tbGoodsInfo);
        stock(&Known::runes, GoodsAnswer::runes, &Goods::tbRuneInfo);
        stock(&Known::skillBooks, GoodsAnswer::skillBooks, &Goods::tbPetSkillInfo);
        storedValues();
        role();
        counters();
        return std::move(frames_);
    }

private:
    template <class Value>
    Keyed<Value> changed(Keyed<Value> Known::*records) const {
        return changesOf(before_.*records, now_.*records);
    }

    template <class Message>
    void send(const Message& message) {
        frames_.push_back(proto::frameOf(message));
    }

    void resources() {
        auto records = toWire(changed(&Known::resources), &proto::resinfo::number);
        for (auto& [id, record] : records) {
            // addNumber is the gain: from 100 to 150 it is 50. When MaxBigInt(had, number) is true
            // it stays unset, and the record tells only the new amount.
            const BigNum had = valueIn(before_.resources, id);
            if (!MaxBigInt(had, *record.number)) record.addNumber = subBigInt(*record.number, had).text();
        }
        if (records.empty()) return;
        send(proto::response_dropResMsg{.status = Status::ok, .tbResValue = records, .noTishi = quiet_});
    }

    void stock(Keyed<Int> Known::*counts, Int status, WireMap<proto::goodsinfo> proto::response_getGoodsMsg::*list) {
        auto records = toWire(changed(counts), &proto::goodsinfo::number);
        // Unlike for resources, the difference is signed and always filled in: going from 5 to 2
        // gives -3, and an entry of 4 that has gone is sent with number 0 and addNumber -4.
        for (auto& [id, record] : records) record.addNumber = *record.number - valueIn(before_.*counts, id);
        if (records.empty()) return;
        proto::response_getGoodsMsg push{.status = status, .noTis = quiet_};
        push.*list = records;
        send(push);
    }

    void storedValues() {
        using Push = proto::response_msgString;
        for (const auto& [id, value] : changed(&Known::values)) {
            // A value of 0 in the changes may be a real zero or an entry that has gone, so the
            // current records decide. One that still exists is sent as an id with its value, one
            // that has gone as the bare id.
            send(now_.values.contains(id) ? Push{.status = ValueAnswer::otherValue, .otherInfo = {{id, value}}}
                                          : Push{.status = ValueAnswer::otherValue, .value = id});
        }
        // Lists, and the strings after them, make no such distinction: one that has gone is sent
        // as empty.
        for (const auto& [id, list] : changed(&Known::lists)) {
            send(Push{.status = ValueAnswer::integerList, .tbInteger = {{id, list.entries()}}});
        }
        for (const auto& [id, text] : changed(&Known::strings)) {
            send(Push{.status = ValueAnswer::text, .otherStrInfo = {{id, text}}});
        }
    }

    void role() {
        using Push = proto::response_getRoleMsg;
        // Base info and attributes share a message type and are told apart by nType, so they go in
        // separate frames.
        if (const auto records = toWire(changed(&Known::baseInfo), &proto::intTable::value); !records.empty()) {
            send(Push{.status = Status::ok, .nType = RoleAnswer::baseInfo, .BaseInfo = records});
        }
        if (const auto records = toWire(changed(&Known::attributes), &proto::intTable_Str::value); !records.empty()) {
            send(Push{.status = Status::ok, .nType = RoleAnswer::attributes, .RoleAttInfo = records});
        }
    }

    void counters() {
        // A counter erased between the two snapshots is in this list with num 0.
        const auto records = toWire(changed(&Known::counters), &proto::taskStatisticsInfo::num);
        if (records.empty()) return;
        send(proto::response_taskInfo{.itype = TaskAnswer::counters,
                                      .taskStatisticsInfo = proto::taskStatisticsBlob{records}});
    }

    // References, not copies: both snapshots must outlive the comparison, which pushesBetween
    // ensures by finishing within one expression.
    const Known& before_;
    const Known& now_;
    const std::optional<Int> quiet_;
    std::vector<std::string> frames_;
};

}  // namespace

// Copies the records, so the snapshot stays as it was while the player changes. A new kind of
// record needs a field in Known, a line here and a step in Comparison::frames.
Known::Known(const Player& player)
    : resources(player.resources),
      goods(player.goodsTbMsg),
      runes(player.runeTbMsg),
      skillBooks(player.petSkillTbMsg),
      values(player.values),
      lists(player.lists),
      strings(player.strings),
      attributes(player.roleTbMsg),
      baseInfo(player.roleBaseInfoTbMsg),
      counters(player.counters) {}

std::vector<std::string> pushesBetween(const Known& before, const Known& now, Toasts toasts) {
    return Comparison(before, now, toasts).frames();
}

}  // namespace lair::devserver
