// Area: devserver
#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <tuple>

#include "devserver/core/Matching.h"
#include "devserver/core/Packing.h"

namespace lair::devserver {

// Outside the unnamed namespace: counting the fields of a struct needs a conversion that has to have linkage.

struct MatchedPart {
    Int level = 0;
    Slots sockets;
    std::optional<double> score;
};

// Has one member of each shape the tests need: text, a big number, a set, a vector, an optional
// and maps keyed by number and by text. A single match therefore has to walk through all of them.
struct MatchedRecord {
    std::string name;
    BigNum amount;
    std::map<Int, MatchedPart> leaves;
    std::set<Int> marks;
    std::vector<MatchedPart> row;
    std::map<std::string, Int> byName;
    std::optional<MatchedPart> spare;
};

namespace {

// Builds a fresh record on each call, so a test can alter one without touching the next. The keys
// 1, 2 and 5 leave room for insertions in front (0), between (3) and behind (9). Leaf 5 scores
// -0.0, which == cannot tell from the 0.0 that one of the changes puts there.
MatchedRecord sample() {
    return {.name = "a",
            .amount = "1e3",
            .leaves = {{1, {1, {1, 2}, 0.5}}, {2, {2, {}, std::nullopt}}, {5, {5, {5}, -0.0}}},
            .marks = {1, 2, 5},
            .row = {{1, {1}, 1.0}, {2, {2}, std::nullopt}},
            .byName = {{"b", 2}, {"c", 3}},
            .spare = MatchedPart{7, {7}, 7.0}};
}

TEST(Matching, MakesTheCopyEqualToTheModel) {
    using Change = void (*)(MatchedRecord&);
    const Change changes[] = {
        [](MatchedRecord&) {},
        [](MatchedRecord& record) { record.name = "longer than any short string"; },
        [](MatchedRecord& record) { record.amount = "1000"; },
        [](MatchedRecord& record) { record.leaves.clear(); },
        [](MatchedRecord& record) { record.leaves.erase(1); },
        [](MatchedRecord& record) { record.leaves.erase(5); },
        [](MatchedRecord& record) {
            // The right-hand assignment runs first, so leaf 9 is made behind the others and then
            // copied into a new leaf 0 in front of them.
            record.leaves[0] = record.leaves[9] = {9, {9}, 9.0};
        },
        [](MatchedRecord& record) { record.leaves[3] = {}; },
        [](MatchedRecord& record) { record.leaves[2].score = 2.0; },
        [](MatchedRecord& record) { record.leaves[1].score.reset(); },
        [](MatchedRecord& record) { record.leaves[5].score = 0.0; },
        [](MatchedRecord& record) { record.leaves[1].sockets.set(4, 4); },
        [](MatchedRecord& record) {
            // The same two values in the other order: the size and the contents as a set do not
            // change, just the positions.
            record.leaves[1].sockets = {2, 1};
        },
        [](MatchedRecord& record) {
            // From {1, 2, 5} this drops 1 and 5, keeps 2, and adds 0 in front, 3 between and 9
            // behind.
            record.marks = {0, 2, 3, 9};
        },
        [](MatchedRecord& record) { record.marks.clear(); },
        [](MatchedRecord& record) { record.row.pop_back(); },
        [](MatchedRecord& record) {
            record.row.push_back({3, {3}, 3.0});
        },
        [](MatchedRecord& record) { record.row.front().level = 4; },
        [](MatchedRecord& record) {
            // One key goes (b), one arrives (a) and one stays with a new value (c, from 3 to 4).
            record.byName = {{"a", 1}, {"c", 4}};
        },
        [](MatchedRecord& record) { record.spare.reset(); },
        [](MatchedRecord& record) { record.spare->sockets = {}; },
    };
    for (const Change change : changes) {
        MatchedRecord changed = sample();
        change(changed);
        // Either way round: a commit brings the checkpoint to the account, a refusal the account to the checkpoint.
        MatchedRecord copy = sample();
        match(copy, changed);
        // The record defines no operator==, so the packed forms are compared instead.
        EXPECT_EQ(pack(copy), pack(changed));
        MatchedRecord back = changed;
        // Going back turns each insertion of the change into a removal and each removal into an
        // insertion.
        match(back, sample());
        EXPECT_EQ(pack(back), pack(sample()));
    }
}

TEST(Matching, TellsBigNumbersApartByMoreThanTheirText) {
    // Each pair is written alike, but is not the same number to the arithmetic or to `toDouble`.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<BigNum, BigNum> pairs[] = {{5, "5"},        {0.0, -0.0}, {0.0, nan},
                                               {0.0, infinity}, {0, "0"},    {"12.5", 12.5}};
    // Compares the bits of the double, because == would call 0.0 and -0.0 equal and NaN unequal to
    // itself.
    const auto held = [](const BigNum& number) {
        return std::tuple(number.isPlain(), std::bit_cast<Int>(number.toDouble()), number.text());
    };
    for (const auto& [one, other] : pairs) {
        // The pair is of use just while == sees no difference; a match that relied on == would
        // then leave the old number in place.
        ASSERT_EQ(one, other);
        for (const auto& [from, to] : {std::pair(one, other), std::pair(other, one)}) {
            MatchedRecord copy = sample();
            copy.amount = from;
            MatchedRecord model = sample();
            model.amount = to;
            match(copy, model);
            EXPECT_EQ(held(copy.amount), held(to)) << from.text() << " to " << to.text();
        }
    }
}

// The addresses are taken before the match. A leaf that was erased and inserted again would get a
// new node, while a std::map leaves its other nodes where they are.
TEST(Matching, LeavesWhatIsAlreadyEqualWhereItIs) {
    MatchedRecord copy = sample();
    MatchedRecord model = sample();
    // Gives the three leaves different fates: 1 is equal, 2 has to go and 5 has to change.
    model.leaves.erase(2);
    model.leaves[5].level = 6;
    const MatchedPart* kept = &copy.leaves.at(1);
    // The leaf could stay at its address and still have its sockets moved to a new buffer, so the
    // buffer is checked as well.
    const Int* sockets = copy.leaves.at(1).sockets.entries().data();
    const MatchedPart* changed = &copy.leaves.at(5);

    match(copy, model);
    EXPECT_EQ(&copy.leaves.at(1), kept);
    EXPECT_EQ(copy.leaves.at(1).sockets.entries().data(), sockets);
    // Even a leaf that differs is edited in place, not replaced.
    EXPECT_EQ(&copy.leaves.at(5), changed);
    EXPECT_EQ(copy.leaves.at(5).level, 6);
}

}  // namespace
}  // namespace lair::devserver
