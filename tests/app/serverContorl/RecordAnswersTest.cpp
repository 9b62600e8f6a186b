// Area: player
#include <limits>

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/gData/tbMsg/tianfuMsg.h"
#include "player/Wire.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Islands.h"
#include "player/formulas/Talents.h"
#include "proto/response_daoyuInfo.h"
#include "proto/response_dropResMsg.h"
#include "proto/response_geBatMsg.h"
#include "proto/response_geDaliyMsg.h"
#include "proto/response_geTujianMsg.h"
#include "proto/response_getBagMsg.h"
#include "proto/response_getBaozangMsg.h"
#include "proto/response_getChengjiuMsg.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getGoodsMsg.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getPetMsg.h"
#include "proto/response_getResMsg.h"
#include "proto/response_getRoleMsg.h"
#include "proto/response_getRoleSkillMsg.h"
#include "proto/response_getShopMsg.h"
#include "proto/response_getTianfuMsg.h"
#include "proto/response_getqianDaoMsg.h"
#include "proto/response_lyuInfo.h"
#include "proto/response_rankInfo.h"
#include "proto/response_taskInfo.h"
#include "proto/response_taskReward.h"
#include "public/define/AnswerCodes.h"
#include "support/ScriptedServer.h"

namespace lair::test {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

// Feeds the client answers that carry player records, such as resources, equipment, talents and
// islands, and checks the records kept from them. The first tests follow single answers through to
// toasts, counters and bubbles; a further one sends extreme numbers and runs formulas on what was
// stored. The last one fires many kinds of answer with missing or unknown contents and relies on
// the fixture to notice an error. Answers mostly carry a list keyed by record id, which listOf
// builds from a single record.
constexpr Int kSword = 60100001;

// Builds a list of one record under the record's own id. The id must be set, because it is
// dereferenced without a check.
template <class Record>
Keyed<Record> listOf(const Record& record) {
    return {{*record.id, record}};
}

struct RecordAnswers : ScriptedServerTest {
    Player& records() { return *app().player; }

    /// Sends the answer under every code that any handler knows.
    template <class Answer>
    void underEveryCode(Answer answer, std::optional<Int> Answer::*code = &Answer::nType) {
        // The answers go straight to the peer, which exists only once the connection is open.
        connect();
        // Goes out first with the code as the caller left it, which covers an answer whose code is
        // absent.
        peer->send(frameOf(answer));
        // The ranges hold 15, 4, 2 and 5 codes, so with the frame sent before the loop each call
        // delivers 27 answers. They wait together and are handled in the one frame at the end.
        for (const auto& [first, last] : {std::pair(-1, 13), {100, 103}, {200, 201}, {1000, 1004}}) {
            for (Int value = first; value <= last; ++value) {
                // The code is reached through a member pointer, so the same loop can vary nType,
                // status or itype.
                answer.*code = value;
                peer->send(frameOf(answer));
            }
        }
        player.frame();
    }
};

TEST_F(RecordAnswers, OnlyAGainThatIsAnnouncedCounts) {
    const auto push = [&](Int id, const char* total, const char* gain, std::optional<Int> quiet = {}) {
        arrive(response_dropResMsg{.tbResValue = listOf(resinfo{id, total, gain}), .noTishi = quiet});
        // The new total has to be stored even when the gain is not announced.
        EXPECT_EQ(records().resource(id).text(), total);
    };
    // The quiet mark is 0 and still silences the gain, so its presence counts and not its value.
    push(g_resCfgId::coin, "50", "50", 0);
    // A loss and a gain of zero are not announced, though neither answer is marked quiet. The same
    // holds for the gain in jifen below.
    push(g_resCfgId::coin, "40", "-10");
    push(g_resCfgId::coin, "40", "0");
    push(g_resCfgId::jifen, "60", "60");
    EXPECT_THAT(player.toasts(), IsEmpty());

    push(g_resCfgId::coin, "47", "7");
    EXPECT_THAT(player.toasts(), ElementsAre("获得7金币"));
    // Only the announced 7 is counted. Had the quiet 50 been added as well, this would read 57.
    EXPECT_EQ(app().g_countMsg->getTbCount(TBCountKEY::CoinNum), "7");
}

TEST_F(RecordAnswers, APieceIsInTheBagExactlyWhileItIsNotWorn) {
    const auto answer = [&](Int code, Int inRole, std::optional<std::string> silent = {}) {
        const auto pieces = listOf(proto::equInfo{.id = 5, .cfgID = kSword, .inRole = inRole});
        arrive(response_getEquMsg{.status = 1, .nType = code, .szerror = std::move(silent), .tbEquInfo = pieces});
        EXPECT_EQ(records().euqTbMsg.contains(5), inRole == 0) << code;
        // The worn place holds the piece's id or 0: with inRole 1 it is 1 * 5 = 5, with inRole 0
        // it is 0.
        EXPECT_EQ(records().tbZbID[1], inRole * 5) << code;
    };
    answer(EquipmentAnswer::found, 0);
    EXPECT_TRUE(records().equipment.at(5).isNew);
    answer(EquipmentAnswer::worn, 1);
    // Locking or inlaying a rune also sends the whole piece again. It must stay worn and must not
    // slip back into the bag, so both answers repeat inRole 1.
    answer(EquipmentAnswer::lockToggled, 1);
    answer(EquipmentAnswer::runeInlaid, 1);
    // The one answer in this test that carries szerror, and no toast about taking the piece off
    // may follow.
    answer(EquipmentAnswer::takenOff, 0, "");
    EXPECT_FALSE(player.sawToast("卸下装备"));

    // Decomposing names the pieces by id alone and sends no records. The piece has to leave both
    // the equipment and the bag list, or the bag would point at something that no longer exists.
    arrive(response_getEquMsg{.nType = EquipmentAnswer::decomposed, .tbEquMsg = std::vector<Int>{5}});
    EXPECT_THAT(records().equipment, IsEmpty());
    EXPECT_THAT(records().euqTbMsg, IsEmpty());
}

TEST_F(RecordAnswers, ARerolledTreeStopsTheOldTalents) {
    const auto tree = [&](Int code, Int talent) {
        arrive(response_getTianfuMsg{1, code, listOf(proto::talentInfo{.id = 1, .cfgID = talent, .lev = 1})});
        return app().g_tianfuMsg->sum(Talent::bagPlaces);
    };
    EXPECT_GT(tree(TalentAnswer::all, Talent::bagPlaces), 0);
    // The new talent comes under the same record id, 1. The sum for bag places must fall back to
    // 0, so the old talent's share may not linger.
    EXPECT_EQ(tree(TalentAnswer::rerolled, Talent::petPlaces), 0);
}

TEST_F(RecordAnswers, AbsurdNumbersAreKeptWithinReachOfTheFormulas) {
    // The largest and smallest values would overflow as soon as a formula multiplied or negated
    // them, and signed overflow is undefined in C++. The stored records therefore have to be
    // limited before any formula reads them.
    constexpr Int kMost = std::numeric_limits<Int>::max();
    constexpr Int kLeast = std::numeric_limits<Int>::min();
    const cfg::Tables& tables = *app().g_cfgMsg;

    // Wearing it works out the role's attributes anew.
    const auto pieces = listOf(proto::equInfo{.id = 5,
                                              .cfgID = kSword,
                                              .yanse = kMost,
                                              .zbLev = kLeast,
                                              .mainAttLev = std::vector{kLeast, kMost},
                                              .QHLev = kMost,
                                              .inRole = 1});
    arrive(response_getEquMsg{.status = 1, .nType = EquipmentAnswer::worn, .tbEquInfo = pieces});
    // Answers carry proto::equInfo and the player keeps lair::equInfo. With the proto names
    // brought in by the using directive, the kept type is spelled out in full.
    const lair::equInfo& piece = records().equipment.at(5);
    EXPECT_EQ(piece.yanse, kProgress.furthest);
    // Both ends are limited, and the list keeps its length and order.
    EXPECT_EQ(piece.mainAttLev, (Slots{-kProgress.furthest, kProgress.furthest}));
    // This is what 100 + 60 * level gives at a level of -furthest, so the limit must leave room
    // for a product sixty times as large.
    EXPECT_EQ(formulas::equipmentLevelMaterials(piece), 100 - 60 * kProgress.furthest);

    // The id is extreme too but is not limited: the record is found below under kLeast itself.
    const auto talents = listOf(proto::talentInfo{.id = kLeast, .cfgID = Talent::bagPlaces, .lev = kMost});
    arrive(response_getTianfuMsg{1, TalentAnswer::all, talents});
    EXPECT_LT(formulas::researchSeconds(tables, records().talents.at(kLeast)), 0);

    const auto islands = listOf(proto::islandInfo{.id = 1, .cfgID = 1, .resMaxTimeRation = kMost, .nTime = kLeast});
    arrive(response_daoyuInfo{.status = 1, .nType = IslandAnswer::all, .daoyuInfo = islands});
    const lair::islandInfo& island = *app().g_daoyuMsg->getTbDaoyuMsg(1);
    // Times have a limit of their own, kEndOfTime, apart from the one for progress.
    EXPECT_EQ(island.nTime, -kEndOfTime);
    EXPECT_GT(formulas::islandCapacity(tables, island), 0);
}

TEST_F(RecordAnswers, OnlyAFinishedDailyTaskRaisesTheBubble) {
    // A count of 2 out of 3 leaves the bubble down and 3 out of 3 raises it. The unfinished round
    // comes first, so the bubble is seen to go up.
    for (const Int count : {2, 3}) {
        const auto tasks = listOf(proto::lilianInfo{.id = 1, .count = count, .maxCount = 3});
        arrive(response_geDaliyMsg{1, DailyTaskAnswer::progress, tasks});
        EXPECT_EQ(app().g_gNodeConTrol->getMaoPaoMsgFunc(G_MaoPaoMsgType::Daliy), count == 3);
    }
}

// The fixture fails on any trapped error.
TEST_F(RecordAnswers, NoAbsentFieldOrUnknownIdDoesHarm) {
    // The first round has no id at all, so status and lists stay absent. The others use one number
    // for the id, the configuration id and the codes together.
    for (const std::optional<Int> id : {std::optional<Int>(), {7}, {12999999}, {61999999}, {86999999}}) {
        // Puts one record into a list, whatever its type. The requires checks set a field only
        // where the record has it, so one lambda serves record types with different members.
        const auto some = [&]<class Record>(std::optional<Keyed<Record>>& list) {
            // Leaves the list absent, and also keeps listOf from dereferencing an empty id.
            if (!id) return;
            Record record{.id = id};
            if constexpr (requires { record.cfgID; }) record.cfgID = id;
            if constexpr (requires { record.yanse; }) record.yanse = id;
            if constexpr (requires { record.addNumber = 1; }) record.addNumber = 1;
            list = listOf(record);
        };
        // Takes an answer and pointers to its list members, fills those lists and sends the result
        // under the known codes. An answer without lists passes no pointers, and the fold over
        // them then does nothing.
        const auto sweep = [&]<class Answer>(Answer answer, auto... lists) {
            answer.status = id;
            if constexpr (requires { answer.value; }) answer.value = id;
            (some(answer.*lists), ...);
            // Answers with an nType are swept twice: first nType varies while status holds the
            // round's id, then status varies while nType holds it. That makes 54 frames in place
            // of 27.
            if constexpr (requires { answer.nType; }) {
                underEveryCode(answer);
                answer.nType = id;
            }
            underEveryCode(answer, &Answer::status);
        };
        // Stands apart from the sweep because its code is in itype.
        underEveryCode(response_taskInfo{}, &response_taskInfo::itype);
        sweep(response_taskReward{});
        sweep(response_getInitMsg{}, &response_getInitMsg::tbResValue, &response_getInitMsg::tbInteger);
        sweep(response_dropResMsg{}, &response_dropResMsg::tbResValue);
        sweep(response_getResMsg{}, &response_getResMsg::tbResInfo);
        sweep(response_getRoleMsg{}, &response_getRoleMsg::RoleAttInfo, &response_getRoleMsg::BaseInfo);
        sweep(response_getBagMsg{}, &response_getBagMsg::euqInfos, &response_getBagMsg::tbGoodsInfo);
        sweep(response_getEquMsg{}, &response_getEquMsg::tbEquInfo);
        sweep(response_getGoodsMsg{}, &response_getGoodsMsg::tbGoodsInfo, &response_getGoodsMsg::tbRuneInfo);
        sweep(response_getPetMsg{}, &response_getPetMsg::tbPetInfo);
        sweep(response_getTianfuMsg{}, &response_getTianfuMsg::tianfuInfo);
        sweep(response_getRoleSkillMsg{}, &response_getRoleSkillMsg::roleSkillInfo);
        sweep(response_geTujianMsg{}, &response_geTujianMsg::tujianInfo);
        sweep(response_lyuInfo{}, &response_lyuInfo::lyuInfo);
        sweep(response_geDaliyMsg{}, &response_geDaliyMsg::daliyInfo);
        sweep(response_getChengjiuMsg{}, &response_getChengjiuMsg::chengjiuInfo);
        sweep(response_getShopMsg{}, &response_getShopMsg::shopInfo);
        sweep(response_getqianDaoMsg{}, &response_getqianDaoMsg::qdaoInfo);
        sweep(response_getBaozangMsg{}, &response_getBaozangMsg::baozInfo);
        sweep(response_rankInfo{}, &response_rankInfo::tbUserMsg, &response_rankInfo::tbEquInfo);
        sweep(response_daoyuInfo{}, &response_daoyuInfo::daoyuInfo, &response_daoyuInfo::daoyuOldInfo);
        sweep(response_geBatMsg{});
    }
}

}  // namespace
}  // namespace lair::test
