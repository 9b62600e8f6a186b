/*
 * Fills one list per tab of the collection and shows how complete that tab is. showTab picks the
 * filling method by the current page of "c1". Each method gathers configuration ids, either from
 * fixed runs or from the tables, hands them to fill along with a CollectionRows method that draws
 * them, and passes a percentage to textPro. Pets and sets also open a detail over the tab through
 * "c2".
 */
#include "app/views/role/tujianPanle.h"

#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/TujianMsg.h"
#include "cfg/role_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kTabs = 6;
constexpr Int kPetKinds = 149;

/// The pages of "c2": what lies over the tab.
enum Detail { kPetDetail = 1, kSetDetail };

struct IdRun {
    Int first = 0;
    Int count = 0;
    Int step = 1;
};

// Spells out runs of ids in the order given: a first of 10, a count of 3 and a step of 5 give 10,
// 15 and 20.
std::vector<Int> idsOf(std::initializer_list<IdRun> runs) {
    std::vector<Int> ids;
    for (const auto& [first, count, step] : runs) {
        for (Int index = 0; index < count; ++index) ids.push_back(first + index * step);
    }
    return ids;
}

/// The keys of the rows that a player can come by and that pass the test.
template <class Row>
std::vector<Int> obtainable(const cfg::Tables& tables, auto wanted) {
    std::vector<Int> keys;
    for (const Row& row : tables.getCfgMsg<Row>()) {
        // The test comes last, so it runs only for rows that are otherwise accepted. initlList6
        // needs this order, as its test remembers what it has seen.
        if (row.key > 0 && row.openType != kUnobtainable && wanted(row)) keys.push_back(row.key);
    }
    return keys;
}

constexpr auto kAny = [](const auto&) { return true; };

}  // namespace

void tujianPanle::initWnd() {
    // The handler does not carry its tab: showTab reads it from the page, which must have turned
    // by then.
    for (Int tab = 1; tab <= kTabs; ++tab) onPress(child("btn", tab), [this] { showTab(); });
    for (Int kind = 1; kind <= kWornSlots; ++kind) {
        onPress(child("btnEuq", kind), [this] {
            initlList5();
            child<ui::List>("list5").scrollTo(0);
        });
    }
}

void tujianPanle::openWnd() {
    app.g_TujianMsg->mathAllpro();
    showTab();
}

// The methods stand in the order of the pages of "c1", which count from 0, so a new tab needs its
// entry at the matching place.
void tujianPanle::showTab() {
    static constexpr std::array kFills{&tujianPanle::initlList1, &tujianPanle::initlList2, &tujianPanle::initlList3,
                                       &tujianPanle::initlList4, &tujianPanle::initlList5, &tujianPanle::initlList6};
    (this->*kFills[page("c1")])();
}

void tujianPanle::initlList1() {
    const std::vector<Int> roles = obtainable<cfg::role_D>(*app.g_cfgMsg, kAny);
    fill("list1", roles, &CollectionRows::role);
    textPro(percentOwned(roles));
}

void tujianPanle::initlList2() {
    // Passive skills, active skills and those of the races.
    const std::vector<Int> skills = idsOf({{95000001, 8}, {95000101, 28}, {95001001, 5}});
    fill("list2", skills, &CollectionRows::roleSkill);
    textPro(percentOwned(skills));
}

void tujianPanle::initlList3() {
    fill("list3", idsOf({{kFirstPetId, kPetKinds}}), &CollectionRows::pet, &tujianPanle::showPetDec);
    // The total counts each pet at the top quality, so owning a pet of lower quality is not yet
    // full progress.
    textPro(app.g_TujianMsg->mathPetTjPro(kPetKinds * kTopQuality));
}

void tujianPanle::initlList4() {
    constexpr Int families = tbGameConst::petSkillType;
    // The distance between the first grades of two neighbouring families, so the list gets one id
    // per family and skips the higher grades.
    constexpr Int step = petSkillId(2, 1) - kFirstPetSkillId;
    fill("list4", idsOf({{kFirstPetSkillId, families, step}}), &CollectionRows::petSkillFamily);
    textPro(app.g_TujianMsg->mathPetSkillPro(families * kTopQuality));
}

// The list holds only the kind chosen on page "c3", which counts from 0 while nType counts from 1.
// The percentage covers all kinds, so it does not depend on that choice.
void tujianPanle::initlList5() {
    const auto ofChosenKind = [kind = page("c3") + 1](const auto& piece) { return piece.nType == kind; };
    fill("list5", obtainable<cfg::zhuangbei_D>(*app.g_cfgMsg, ofChosenKind), &CollectionRows::equipment);
    const Int ofAllKinds = std::ssize(obtainable<cfg::zhuangbei_D>(*app.g_cfgMsg, kAny));
    textPro(app.g_TujianMsg->mathEquPro(ofAllKinds * kTopQuality));
}

void tujianPanle::initlList6() {
    std::set<Int> sets;
    // Inserting succeeds only for the first piece of a set, so each set gets one row, under the id
    // of its first obtainable piece.
    const auto firstOfItsSet = [&](const auto& piece) { return sets.insert(piece.nTaozhuangType).second; };
    fill("list6", obtainable<cfg::zhuangbeiTao_D>(*app.g_cfgMsg, firstOfItsSet), &CollectionRows::set,
         &tujianPanle::showTaoDec);
    textPro(app.g_TujianMsg->mathEquTaoPro());
}

// The list keeps copies of the ids and method pointers, so callers may pass temporaries. Without
// an open method, rows get no press handler.
void tujianPanle::fill(std::string_view list, const std::vector<Int>& ids, Draw draw, Open open) {
    child<ui::List>(list).show(ids.size(), [this, ids, draw, open](Int index, ui::Widget& row) {
        const Int id = ids[index];
        row.setData(id);
        (rows_.*draw)(id, row);
        if (open) onPress(row, [this, open, id] { (this->*open)(id); });
    });
}

double tujianPanle::percentOwned(const std::vector<Int>& ids) const {
    const Int owned = std::ranges::count_if(ids, [this](Int id) { return rows_.hasRoleOrSkill(id); });
    return formulas::collectionProgress(owned, std::ssize(ids));
}

void tujianPanle::textPro(double percent) {
    child("textPro").setText(concat("收集:(", percent, "%)"));
    child<ui::ProgressBar>("barPro").setValue(percent);
}

void tujianPanle::showPetDec(Int petId) {
    setPage("c2", kPetDetail);
    rows_.petDetail(petId, child("decPetPanle"));
}

// Any piece will do to name the set: its nTaozhuangType selects the other pieces listed below the
// description.
void tujianPanle::showTaoDec(Int pieceId) {
    const auto& shown = app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiTao_D>(pieceId);
    setPage("c2", kSetDetail);
    rows_.set(pieceId, child("decTaoPanle"));
    child("decTaoPanle").setText(shown.nameT2);

    const auto ofThisSet = [&](const auto& piece) { return piece.nTaozhuangType == shown.nTaozhuangType; };
    fill("listTaoEqu", obtainable<cfg::zhuangbeiTao_D>(*app.g_cfgMsg, ofThisSet), &CollectionRows::setPiece);
    child<ui::List>("listTaoEqu").scrollTo(0);
}

}  // namespace lair
