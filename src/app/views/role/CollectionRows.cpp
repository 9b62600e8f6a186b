/*
 * Draws the collection's entries, one method for each kind, into widgets handed in by the caller.
 * Names, texts and base values come from the configuration row of the id, and whether and in which
 * quality something was collected comes from the player's collection. gradeOf and qualityOf give
 * that quality in two forms: a number for cells, and an optional for titles and pages. The class
 * stores nothing between calls, so rows can be drawn in any order.
 */
#include "app/views/role/CollectionRows.h"

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/TujianMsg.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "cfg/petSkill_D.h"
#include "cfg/pet_D.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "cfg/zhuangbeiSkill_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Pictures.h"
#include "public/define/ServerKeys.h"
#include "public/define/Vocabulary.h"
#include "public/text/Text.h"

namespace lair {
namespace {

/// The pages of a role's "c1".
enum RoleLook { kNeedsRebirths, kMissing, kCollected };

constexpr Int kPetBaseValues = 5;
// The fourth rating has a field of its own in the configuration, so petDetail writes it after the
// loop.
constexpr Int kPetRatings = 3;
/// The page of "petDrop" for a pet that cannot be caught; the others follow its `openType`.
constexpr Int kNeverCaught = 4;

void drawPetHead(const cfg::pet_D& pet, const ui::Widget& view) {
    view.child("title").setText(pet.name);
    view.child("picture").setIcon(itemPicture(pet.key));
    view.child("icon").setIcon(iconConTrol::getPetYanseIcon(1));
    view.child("iconBg").setIcon(iconConTrol::getPetYanseBgIcon(1));
    // The sum is rounded down before it is halved, so the mean can end in .5: 1001 and 1500 give
    // 2501 / 2 = 1250.5. The icons above always use quality 1, whatever was collected.
    view.child("textZZ").setText(concat("资质：", std::floor(pet.nSortmin + pet.nSortmax) / 2));
}

void drawGrowth(const cfg::zhuangbei_D& piece, ui::Widget& text) {
    for (Int line = 1; line <= kEquipmentMainLines; ++line) {
        // The mean of the range, cut to one decimal: 1.5 and 2 give 3.5 * 10 / 2 = 17.5, rounded
        // down to 17, which shows as 1.7.
        const double mean = std::floor((piece.addRationMin(line) + piece.addRationMax(line)) * 10 / 2) / 10;
        text.setVar(concat("value", line), concat(mean));
    }
}

std::string described(const cfg::petSkill_D& skill, const formulas::PetSkillValues& values) {
    // The three values go with the letters x, y and z in that order, and a missing one counts as
    // 0.
    return g_inalienContentByTbNumber(skill.dec, "xyz",
                                      {values[1].value_or(0), values[2].value_or(0), values[3].value_or(0)});
}

std::string joinedValues(const formulas::PetSkillValues& values) {
    std::string text;
    // Numbers run from 1 to the end of the container, and one that holds no value is passed over.
    // Values 5 and 8 give "5|8".
    for (Int number = 1; values.contains(number); ++number) {
        if (values[number]) text += concat(number > 1 ? "|" : "", *values[number]);
    }
    return text;
}

}  // namespace

Int CollectionRows::gradeOf(Int id) const {
    return valueIn(app.player->collection, id).yanse;
}

// A grade of zero or less means not collected and gives no value, so callers can tell that apart
// from the lowest quality.
std::optional<Int> CollectionRows::qualityOf(Int id) const {
    return gradeOf(id) > 0 ? std::optional(gradeOf(id)) : std::nullopt;
}

void CollectionRows::role(Int id, ui::Widget& row) const {
    const auto& role = app.g_cfgMsg->rowOrBlank<cfg::role_D>(id);
    // Only openType 0 depends on rebirths: with openTypeValue 3, a player with 2 is too early.
    const bool tooEarly = role.openType == 0 && app.player->rebirths() < role.openTypeValue;
    // The rebirth test comes first, so a role that is too early shows that page even if it is in
    // the collection.
    row.setPage("c1", tooEarly ? kNeedsRebirths : hasRoleOrSkill(id) ? kCollected : kMissing);
    row.setPage("c2", role.nTypeIndex - 1);
    row.child("textOpen").setText(concat(role.openTypeValue, "转后激活"));
    row.child("textName").setText("【" + role.name + "】");
    row.child("bossIcon").setIcon(iconConTrol::getBossIcon(role.icon));
    row.child("textZZBY").setText(concat("(变异资质)", role.nSortMax));
    row.child("textZZ").setText(concat("基础资质：", role.nSort));
    for (Int number = 1; number <= kMainAttributes; ++number) {
        row.child("textAtt", number).setText(concat(G_tb_HeroAtt[number], ":", role.mainAtt(number)));
    }
    std::string skills;
    // Every layer adds one pair of brackets, in layer order, whether or not its skill has a row.
    for (Int layer = 1; layer <= tbGameConst::SkillMaxNum; ++layer) {
        skills += "[" + app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(role.skill(layer)).name + "]  ";
    }
    row.child("textSkill").setText(skills);
}

void CollectionRows::roleSkill(Int id, ui::Widget& row) const {
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(id);
    row.setPage("c1", hasRoleOrSkill(id));
    row.child("cell").setIcon(itemPicture(id));
    row.child("textName").setText(skill.name + ":");
    row.child("textDec").setText(skill.dec);
    row.child("testRole").setText(skill.hero);
}

void CollectionRows::pet(Int id, ui::Widget& row) const {
    drawPetHead(app.g_cfgMsg->rowOrBlank<cfg::pet_D>(id), row);
    // Here page 1 means not collected, the reverse of the equipment and skill rows.
    row.setPage("c1", !qualityOf(id));
}

void CollectionRows::petDetail(Int id, ui::Widget& panel) const {
    const auto& pet = app.g_cfgMsg->rowOrBlank<cfg::pet_D>(id);
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(pet.skill1);
    drawPetHead(pet, panel);
    panel.child("textZz").setText(concat("【", G_tb_ZZType[pet.zhongzhu], "】"));
    setQualityText(panel.child("textskill"), "【" + skill.name + "】", skill.lev);
    panel.child("textTsValue").setText(concat("统帅值达到", pet.open));
    // Any negative openType leads to the page for a pet that cannot be caught; the others are page
    // numbers themselves.
    panel.setPage("petDrop", pet.openType < 0 ? kNeverCaught : pet.openType);

    for (Int number = 1; number <= kPetBaseValues; ++number) {
        panel.child("attText", number).setVar("value", concat(pet.baseValue(number)));
    }
    for (Int number = 1; number <= kPetRatings; ++number) {
        panel.child("attTextC", number).setVar("value", concat(pet.addAttCe(number)));
    }
    panel.child("attTextC4").setVar("value", concat(pet.TextAttCe4));
}

void CollectionRows::petSkillFamily(Int id, ui::Widget& row) const {
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(id);
    const Int level = app.g_bagMsg->getpetSkillTbMsgLev(id).level;
    // The id is that of the family's first grade, and the other grades follow it without gaps: for
    // id 500, grade 3 is 500 + 3 - 1 = 502.
    const auto valuesAt = [&](Int skillLevel, Int grade) {
        return app.g_mathConTrol->mathPetSkillValue(skillLevel, id + grade - 1);
    };
    const std::optional<Int> quality = qualityOf(id);
    row.setPage("c1", quality.has_value());
    app.g_gNodeConTrol->setItemCell(row.child("cell"), id, quality.value_or(0));
    setQualityText(row.child("title"), skill.name + "：", quality);
    // The description uses the present level and the collected quality, or grade 1 if there is
    // none. The list of grades below it shows the values one level higher.
    setQualityText(row.child("textDec"), described(skill, valuesAt(level, quality.value_or(1))), quality);
    for (Int grade = 1; grade <= kTopQuality; ++grade) {
        row.child("textYanse", grade).setVar("value", joinedValues(valuesAt(level + 1, grade)));
    }

    // Without a record the bar starts at zero experience.
    const collectInfo family = copyIn(app.player->collection, id).value_or(collectInfo{.nExp = 0});
    row.child("levText").setText(concat("Lv.", family.lev));
    row.child<ui::ProgressBar>("barExp").set(family.nExp, app.g_mathConTrol->mathPetSkillNeedSLD(family.lev));
}

void CollectionRows::equipment(Int id, ui::Widget& row) const {
    const auto& piece = app.g_cfgMsg->rowOrBlank<cfg::zhuangbei_D>(id);
    row.setPage("c1", qualityOf(id).has_value());
    // The cell takes a plain number, 0 when not collected, while the title takes the optional.
    app.g_gNodeConTrol->setItemCell(row.child("cell"), id, gradeOf(id));
    setQualityText(row.child("title"), piece.name, qualityOf(id));
    row.child("textAtt").setText(piece.attIDName1 + "|" + piece.attIDName2);
    drawGrowth(piece, row.child("textCz"));
}

void CollectionRows::set(Int id, ui::Widget& row) const {
    const auto& piece = app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiTao_D>(id);
    const auto [collected, possible] = app.g_TujianMsg->mathTaoNum(id);
    row.child("cell").setIcon(itemPicture(id));
    row.child("title").setText("【" + piece.nameT2 + "】");
    // The set's text comes from the skill that this piece's row names, so any piece of the set can
    // stand for it if their rows agree.
    row.child("textDec").setText(app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiSkill_D>(piece.taoSkill).decText1);
    row.child("textNum").setText(concat("收集（", formulas::collectionProgress(collected, possible), "%）"));
}

void CollectionRows::setPiece(Int id, ui::Widget& row) const {
    const auto& piece = app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiTao_D>(id);
    // Page "c1" follows the configuration here, and whether the piece was collected is on "c2",
    // unlike in the equipment row.
    row.setPage("c1", piece.openType);
    row.setPage("c2", qualityOf(id).has_value());
    app.g_gNodeConTrol->setItemCell(row.child("cell"), id, gradeOf(id));
    setQualityText(row.child("title"), piece.name, qualityOf(id));
    // A zhuangbeiTao_D row is accepted where drawGrowth asks for a zhuangbei_D, so set pieces and
    // ordinary equipment show their growth by the same rounding.
    drawGrowth(piece, row.child("textCz"));
}

}  // namespace lair
