// Area: devserver
#include <gmock/gmock.h>

#include "devserver/core/Matching.h"
#include "devserver/core/Packing.h"

namespace lair::devserver {
namespace {

struct Part {
    Int level = 0;
    Slots sockets;
    std::optional<double> score;
};

struct Record {
    std::string name;
    BigNum amount;
    std::map<Int, Part> leaves;
    std::set<Int> marks;
    std::vector<Part> row;
    std::map<std::string, Int> byName;
    std::optional<Part> spare;
};

Record sample() {
    return {.name = "a",
            .amount = "1e3",
            .leaves = {{1, {1, {1, 2}, 0.5}}, {2, {2, {}, std::nullopt}}, {5, {5, {5}, -0.0}}},
            .marks = {1, 2, 5},
            .row = {{1, {1}, 1.0}, {2, {2}, std::nullopt}},
            .byName = {{"b", 2}, {"c", 3}},
            .spare = Part{7, {7}, 7.0}};
}

TEST(Matching, MakesTheCopyEqualToTheModel) {
    using Change = void (*)(Record&);
    const Change changes[] = {
        [](Record&) {},
        [](Record& record) { record.name = "longer than any short string"; },
        [](Record& record) { record.amount = "1000"; },
        [](Record& record) { record.leaves.clear(); },
        [](Record& record) { record.leaves.erase(1); },
        [](Record& record) { record.leaves.erase(5); },
        [](Record& record) {
            record.leaves[0] = record.leaves[9] = {9, {9}, 9.0};
        },
        [](Record& record) { record.leaves[3] = {}; },
        [](Record& record) { record.leaves[2].score = 2.0; },
        [](Record& record) { record.leaves[1].score.reset(); },
        [](Record& record) { record.leaves[5].score = 0.0; },
        [](Record& record) { record.leaves[1].sockets.set(4, 4); },
        [](Record& record) {
            record.leaves[1].sockets = {2, 1};
        },
        [](Record& record) {
            record.marks = {0, 2, 3, 9};
        },
        [](Record& record) { record.marks.clear(); },
        [](Record& record) { record.row.pop_back(); },
        [](Record& record) {
            record.row.push_back({3, {3}, 3.0});
        },
        [](Record& record) { record.row.front().level = 4; },
        [](Record& record) {
            record.byName = {{"a", 1}, {"c", 4}};
        },
        [](Record& record) { record.spare.reset(); },
        [](Record& record) { record.spare->sockets = {}; },
    };
    for (const Change change : changes) {
        Record changed = sample();
        change(changed);
        // Either way round: a commit brings the checkpoint to the account, a refusal the account to the checkpoint.
        Record copy = sample();
        match(copy, changed);
        EXPECT_EQ(pack(copy), pack(changed));
        Record back = changed;
        match(back, sample());
        EXPECT_EQ(pack(back), pack(sample()));
    }
}

TEST(Matching, LeavesWhatIsAlreadyEqualWhereItIs) {
    Record copy = sample();
    Record model = sample();
    model.leaves.erase(2);
    model.leaves[5].level = 6;
    const Part* kept = &copy.leaves.at(1);
    const Int* sockets = copy.leaves.at(1).sockets.entries().data();
    const Part* changed = &copy.leaves.at(5);

    match(copy, model);
    EXPECT_EQ(&copy.leaves.at(1), kept);
    EXPECT_EQ(copy.leaves.at(1).sockets.entries().data(), sockets);
    EXPECT_EQ(&copy.leaves.at(5), changed);
    EXPECT_EQ(copy.leaves.at(5).level, 6);
}

}  // namespace
}  // namespace lair::devserver
