/*
 * Draws a pet's race, list row and skill slots into widgets handed in by the caller, so that
 * several views look the same. It keeps no state: each call reads the pet and the configuration
 * anew.
 */
#include "app/views/pets/PetLooks.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "cfg/petSkill_D.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {

void drawRace(const App& app, ui::Widget& text, const petInfo& pet, bool shortName) {
    const Int race = formulas::petRace(*app.g_cfgMsg, pet);
    text.setText(concat("【", (shortName ? G_tb_ZZTypeD : G_tb_ZZType)[race], "】"));
    g_setTextColor(text, G_tb_ZZTextColor[race]);
}

void drawPetRow(const App& app, ui::Widget& row, const petInfo& pet) {
    app.g_gNodeConTrol->setListItemCw(row, pet.id);
    drawRace(app, row.child("textZZD"), pet, /*shortName=*/true);
    row.setPage("c2", 0);
}

void drawSkillSlots(const App& app, ui::Widget& component, const petInfo& pet) {
    Int learnt = 0;
    for (Int slot = 1; slot <= kPetSkillSlots; ++slot) {
        ui::Widget& line = component.child("TextSkill", slot);
        // Slots beyond the pet's skillNum are hidden, yet still get the text for no skill below,
        // so no old name stays in them.
        line.setVisible(slot <= pet.skillNum);
        // The slot may be a component with a "title" child or a plain text; the name goes into
        // whichever is there.
        ui::Widget& label = line.find("title") ? line.child("title") : line;
        const Int skillId = pet.skillMsg[slot];
        if (skillId <= 0 || slot > pet.skillNum) {
            setQualityText(label, "无", 0);
            continue;
        }
        const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(skillId);
        const Int level = app.g_bagMsg->getpetSkillTbMsgLev(skillId).level;
        setQualityText(label, concat(skill.name, " Lv", level), skill.lev);
        ++learnt;
    }
    // Learnt skills against usable slots: with skillNum 4 and skills in slots 1 and 3, this shows
    // 2 and 4.
    component.child("skillNum").setVar("value1", concat(learnt));
    component.child("skillNum").setVar("value2", concat(pet.skillNum));
}

}  // namespace lair
