// Area: platform
#include <gmock/gmock.h>

#include <limits>

#include "platform/core/Random.h"
#include "platform/sproto/Error.h"
#include "platform/sproto/Reader.h"
#include "platform/sproto/Schema.h"
#include "platform/sproto/Writer.h"
#include "proto/PlayerBaseInfo.h"
#include "proto/request_time.h"
#include "proto/response_daoyuInfo.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getResMsg.h"

namespace lair::sproto {
namespace {

using proto::decoded;

// Takes three characters a step, two hex digits and a separator, so "ca 00" gives the bytes 0xca
// and 0x00. A pair that is not hex makes std::stoi throw.
std::string bytesOf(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 3) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// Checks both directions: the record must encode to exactly these bytes, and the bytes must decode
// to a record with the same description. Comparing descriptions makes a mismatch print readable
// fields.
template <class Record>
void expectBytes(const Record& record, std::string_view hex) {
    EXPECT_EQ(encode(record), bytesOf(hex)) << describe(record);
    EXPECT_EQ(describe(decoded<Record>(bytesOf(hex))), describe(record));
}

// A nested sample that the round trip and the damage test share. It mixes the smallest integer, a
// list whose 1LL << 40 needs 64 bits, an empty map, an empty record, and map keys that match the
// id of their element. The explicit length 3 keeps the NUL and the 0xff in the name.
proto::response_daoyuInfo islands() {
    const proto::rankUserInfo owner{.id = 7, .nickName = std::string("a\0\xff", 3), .maxMap = {{120, -1, 1LL << 40}}};
    proto::response_daoyuInfo answer{.status = std::numeric_limits<Int>::min()};
    answer.daoyuInfo.emplace()[100001] = {.id = 100001, .tbUserMsg = owner, .tbYifu = std::map<Int, proto::intTable>{}};
    answer.daoyuOldInfo.emplace()[1] = {.id = 1, .tbUserMsg = std::vector{owner, {}}};
    return answer;
}

TEST(Sproto, EncodesEachKindOfFieldAsPeersExpect) {
    using Time = proto::request_time;
    expectBytes(Time{}, "00 00");
    // A small number sits in the header as (value + 1) * 2, so 100 becomes 202, which is 0xca.
    expectBytes(Time{100}, "01 00 ca 00");
    // A negative number cannot be held in the header. Its slot is 0, and a length of 4 and the
    // value follow after the header.
    expectBytes(Time{-30}, "01 00 00 00 04 00 00 00 e2 ff ff ff");
    // An odd slot skips tags: 01 passes over the unset tag 1, so the next slot, 0x0c for 5,
    // belongs to tag 2.
    expectBytes(Time{.nType = 1, .nValue2 = 5}, "03 00 04 00 01 00 0c 00");
    // 32766 is the last value that fits a slot, as 32767 * 2 = 0xfffe. For 32767 the sum would be
    // 65536, too much for 16 bits, so it moves behind the header.
    expectBytes(Time{0, 32766, 32767}, "03 00 02 00 fe ff 00 00 04 00 00 00 ff 7f 00 00");
    // One past the largest signed 32-bit number, so the value takes eight bytes instead of four.
    expectBytes(Time{1LL << 31}, "01 00 00 00 08 00 00 00 00 00 00 80 00 00 00 00");
    expectBytes(proto::PlayerBaseInfo{.nickname = "A"}, "02 00 05 00 00 00 01 00 00 00 41");
    expectBytes(proto::tbInteger{.value = std::vector<Int>{}}, "02 00 01 00 00 00 00 00 00 00");
    // An integer list starts with the width of its elements: 9 bytes are one width byte, 04, and
    // two elements of four. The empty list above has length 0 and no width byte.
    expectBytes(proto::tbInteger{.value = {{1, -1}}}, "02 00 01 00 00 00 09 00 00 00 04 01 00 00 00 ff ff ff ff");
}

TEST(Sproto, NestedAndKeyedRecordsComeBackAsTheyWent) {
    EXPECT_EQ(decoded<proto::response_daoyuInfo>(encode(islands())), islands());
}

// The first list element has no id to be keyed by, so it is dropped while its neighbour stays. Tag
// 900 is passed over without an error, which lets a peer add fields.
TEST(Sproto, SkipsUnknownTagsAndElementsWithoutAKey) {
    Writer writer;
    writer.put(0, Int{1});
    writer.put(3, std::vector<proto::resinfo>{{.number = "5"}, {.id = 11000001, .number = "6"}});
    writer.put(900, std::string("from a newer server"));
    EXPECT_EQ(describe(decoded<proto::response_getInitMsg>(writer.bytes())),
              R"({status=1, tbResValue=[{id=11000001, number="6"}]})");
}

// The lookups run 300, 0, 1, 2, 3, 0, so a reader that could move only forwards would fail. Tags 1
// and 3 lie in gaps that the header skips and must read as absent.
TEST(Sproto, FindsFieldsAskedForInAnyOrder) {
    Writer writer;
    writer.put(0, Int{1});
    writer.put(2, std::string("two"));
    writer.put(300, Int{-5});
    const std::string bytes = writer.bytes();
    const Reader reader(bytes, 0);
    Int last = 0, first = 0;
    std::string second;
    reader.get(300, last);
    reader.get(0, first);
    EXPECT_FALSE(reader.has(1));
    EXPECT_TRUE(reader.has(2));
    reader.get(2, second);
    EXPECT_FALSE(reader.has(3));
    EXPECT_TRUE(reader.has(0));
    EXPECT_EQ(std::tuple(first, second, last), std::tuple(1, "two", -5));
}

// The element is stored under 5 while its own id was never set. Encoding throws instead of sending
// a record that would come back under another key.
TEST(Sproto, RefusesToEncodeAnElementUnderAnotherKey) {
    proto::response_getResMsg answer;
    answer.tbResInfo.emplace()[5].number = "1";
    EXPECT_THROW(encode(answer), Error);
}

TEST(Sproto, BadBytesAreAnErrorAndNeverACrash) {
    const std::string good = encode(islands());
    // Cuts the message at every length short of the whole, including 0. None of these prefixes may
    // pass for a shorter valid record.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(decoded<proto::response_daoyuInfo>(good.substr(0, length)), Error) << length;
    }
    // An integer with a body of one byte, where the encodings above use four or eight.
    EXPECT_THROW(decoded<proto::request_time>(bytesOf("01 00 00 00 01 00 00 00 07")), Error);
    // The list declares an element width of 0, which can never use up its remaining byte.
    EXPECT_THROW(decoded<proto::tbInteger>(bytesOf("02 00 01 00 00 00 02 00 00 00 00 01")), Error);
    // The slot 04 holds the number 1 inline, where the field has to be a list.
    EXPECT_THROW(decoded<proto::tbInteger>(bytesOf("02 00 01 00 04 00")), Error);
    // The bytes are good; the second argument alone, 65, makes the reader refuse.
    EXPECT_THROW(Reader(good, 65), Error);

    // Starting from a constant gives the same 2000 damaged messages on each run, so a failure can
    // be repeated. A changed byte may still decode, to another record; any exception other than
    // Error escapes the catch and fails the test.
    Random random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string spoilt = good;
        spoilt[random.next() % spoilt.size()] = static_cast<char>(random.next());
        try {
            decoded<proto::response_daoyuInfo>(spoilt);
        } catch (const Error&) {
            // Bytes that do not hold together are refused this way, and no other.
        }
    }
}

// An id is the position of a type, counted from 1 and written as three lower-case hex digits:
// "012" is the eighteenth type. Adding a type between others therefore shifts the ids of all that
// follow.
TEST(Sproto, WireIdsFollowTheOrderOfTheSchemas) {
    const std::pair<const char*, const char*> known[] = {
        {"001", "req_login"}, {"00a", "response_getInitMsg"}, {"00d", "reserved"},      {"011", "response_videoAD"},
        {"012", "tbInteger"}, {"023", "otherStrBlob"},        {"024", "NtyPlayerInfo"}, {"027", "request_newGuide"}};
    for (const auto& [id, name] : known) EXPECT_EQ(proto::openFrame(id)->typeName, name);
    // Upper case, two digits, zero, a number without a type and a sign are all refused, so a frame
    // has one spelling.
    for (const char* id : {"00A", "00", "000", "fff", "-01"}) EXPECT_FALSE(proto::openFrame(id)) << id;
}

// The bag names a type that appears only in the next text, so references must be resolved after
// all texts are read. Fields are ordered by tag, not by line: open has tag 0, which puts items at
// index 1. Type ids count on across texts, making item number 2.
TEST(SprotoSchema, ReadsForwardReferencesAcrossTexts) {
    const Schema schema({{"a", "# A bag.\n.bag {\n  items 3 : *item(id)  # by id\n  open 0 : boolean\n}"},
                         {"b", ".item { id 0 : string }"}});
    const Type& bag = *schema.find("bag");
    EXPECT_EQ(bag.comment, "A bag.");
    EXPECT_EQ(bag.fields.at(1).key, "id");
    EXPECT_EQ(bag.fields.at(1).comment, "by id");
    EXPECT_EQ(schema.find("item")->id, 2);
}

TEST(SprotoSchema, NamesTheLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {".a {\n x 0 : integer\n x 1 : integer\n}", "s:3: field x is defined twice"},
        {".a {\n x 0 : integer\n y 0 : integer\n}", "s:3: tag 0 is used twice"},
        {".a {}\n\n.a {}", "s:3: type a is defined twice"},
        {".a {\n x 0 : b\n}", "s:2: type b is not defined"},
        {".a {\n x 0 : *a(id)\n}", "s:2: a has no field id to be keyed by"},
        {".a {\n x : integer\n}", "s:2: expected a tag"},
        {".a {\n x 0 integer\n}", "s:2: expected ':'"},
        {".a {\n", "s:2: expected a field name or '}'"}};
    for (const auto& [text, error] : cases) {
        const std::vector<Schema::Text> texts{{"s", text}};
        EXPECT_THAT([&] { Schema{texts}; }, testing::ThrowsMessage<Error>(testing::StrEq(error)));
    }
}

}  // namespace
}  // namespace lair::sproto
