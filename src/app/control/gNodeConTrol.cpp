/*
 * Fills list cells and detail panels with goods, runes, skill books, pets and equipment. Names,
 * texts and qualities come from the config tables, counts and records from the player's data, and
 * a pressed button sends a request. Since widgets are filled repeatedly, the code also resets
 * parts that the current item lacks. The panels for goods, runes and books first go through
 * `describe`, which hides the optional parts, and then switch on what they need.
 */
#include "app/control/gNodeConTrol.h"

#include <algorithm>

#include "app/common/Buttons.h"
#include "app/common/Palette.h"
#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/control/EquipmentDetail.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/zbContorl.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/drop_index_D.h"
#include "cfg/goods_D.h"
#include "cfg/petSkill_D.h"
#include "cfg/rune_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/PetTraining.h"
#include "public/define/Pictures.h"
#include "public/define/RequestCodes.h"
#include "public/define/Vocabulary.h"
#include "public/text/Text.h"

namespace lair {
namespace {

Int skillsLearnt(const petInfo& pet) {
    Int learnt = 0;
    // Slots count from 1, and one holding 0 is empty. The bound is the smaller of the two sizes,
    // so a pet with `skillNum` 4 and the entries 101, 0 and 205 has learnt 2.
    for (Int slot = 1; slot <= std::min(pet.skillNum, pet.skillMsg.size()); ++slot) learnt += pet.skillMsg[slot] > 0;
    return learnt;
}

}  // namespace

void setQualityText(ui::Widget& label, std::string_view text, std::optional<Int> quality) {
    label.setText(text);
    // The quality is used as an index without clamping, so callers must pass one that the colour
    // table has. Without a quality the text is white.
    g_setTextColor(label, quality ? G_tb_TextColor[*quality] : COLOR::WHITE);
}

// Cells.

void gNodeConTrol::setItemCell(ui::Widget& cell, Int cfgId, std::optional<Int> quality) const {
    const auto naming = app.g_getNameConTrol->getAllMsg(cfgId);
    // A given quality wins over the one that belongs to the id, and 0 stands in when there is
    // neither. The clamp keeps the result within the frames from 0 to `kTopQuality`.
    const Int frame = std::clamp<Int>(quality.value_or(naming.quality.value_or(0)), 0, kTopQuality);
    cell.setIcon(naming.name.empty() ? "" : itemPicture(cfgId));
    cell.child("iconBg").setIcon(iconConTrol::getPetYanseBgIcon(frame));
    cell.child("frame").setIcon(iconConTrol::getPetYanseIcon(frame));
}

void gNodeConTrol::setListItemCw(ui::Widget& cell, Int petId, Callback onPress) const {
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    if (!pet) return;
    const std::string name = app.g_getNameConTrol->getAllMsg(pet->cfgID).bareName;
    const Int quality = pet->yanse;

    cell.setIcon(iconConTrol::getPetYanseIcon(quality));
    cell.child("iconBg").setIcon(iconConTrol::getPetYanseBgIcon(quality));
    if (auto* picture = cell.find("picture")) picture->setIcon(name.empty() ? "" : itemPicture(pet->cfgID));
    cell.child("title").setText(name);
    // The bar is measured against the experience for the next star level, hence the + 1.
    cell.child<ui::ProgressBar>("barExp").set(pet->nExp, app.g_mathConTrol->mathPetMaxExp(pet->starLev + 1));
    setQualityText(cell.child("textZZ"), concat("资质：", *app.g_petMsg->getPetZZ(petId)), quality);
    setQualityText(cell.child("textLev"), concat("等级：", pet->Level), quality);
    setQualityText(cell.child("skillText"), concat("技能：(", skillsLearnt(*pet), "/", pet->skillNum, ")"), quality);
    cell.child("starText").setText(G_tb_starText(pet->starLev));
    cell.child("iconClock").setVisible(pet->isClock > 0);
    cell.child("isBatIndexText").setVisible(pet->deployed());
    cell.setPage("c1", 0);
    // Without a callback the touch area is left as it is.
    if (onPress) g_SetBtnOne(app, cell.child("touchItem"), std::move(onPress));
}

void gNodeConTrol::setListItemEqu(ui::Widget& cell, Int equipmentId) const {
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    cell.setPage("c1", 0);
    // Set before the early return, so that a reused cell turns to its empty page, 1, when there is
    // no piece.
    cell.setPage("c2", piece == nullptr);
    if (!piece) return;

    // A cell shows all that a worn slot does, and more.
    app.g_zbContorl->setZbItem1(equipmentId, cell);
    // `find` allows for layouts without this picture; the parts fetched with `child` are expected
    // in every layout.
    if (auto* picture = cell.find("cell")) setItemCell(*picture, piece->cfgID, piece->yanse);
    const auto* setPiece = setPieceRow(*app.g_cfgMsg, piece->cfgID);
    cell.child("textEquT").setText(setPiece ? setPiece->nameT2 : "");
    cell.child("conClock").setVisible(piece->locked());
    cell.child("textEquPinfen").setText(scoreText(app.g_zbMsg->pinfen(equipmentId)));
    cell.child("textLevQH").setText(enhancementText(piece->QHLev));
}

void gNodeConTrol::setGoodsListViewItem1(const Reward& reward, ui::Widget& cell, bool greyed) const {
    const auto naming = app.g_getNameConTrol->getAllMsg(reward.id);
    // A reward with a name of its own is written in white, because the quality found belongs to
    // the id's usual name.
    setQualityText(cell.child("title"), reward.name.value_or(naming.name), reward.name ? std::nullopt : naming.quality);
    cell.child("textNum").setText(reward.addNumber ? concat("数量：", *reward.addNumber) : "");
    if (auto* picture = cell.find("cell")) {
        setItemCell(*picture, reward.id, reward.quality);
        // Has to follow `setItemCell`, which has just set an empty picture for an id without a
        // name.
        if (naming.name.empty()) picture->setIcon("ui://d_node/gift");
    }
    cell.setGreyed(greyed);
}

void gNodeConTrol::setDropIDList(Int dropId, ui::List& list, bool greyed) const {
    std::vector<Reward> rewards;
    for (const auto& row : app.g_cfgMsg->getCfgMsg<cfg::drop_index_D>(dropId)) {
        rewards.push_back({row.value4, row.name, row.value7});
        // With 0 or less the quality stays unset, and `setItemCell` falls back on that of the id.
        if (row.value10 > 0) rewards.back().quality = row.value10;
    }
    list.setVirtual(true);
    // A virtual list fills its cells as they scroll into view, after this method has returned. The
    // renderer therefore holds its own copy of the rewards, while this object must outlive it.
    list.show(rewards.size(), [this, rewards, greyed](Int index, ui::Widget& cell) {
        setGoodsListViewItem1(rewards[static_cast<std::size_t>(index)], cell, greyed);
    });
}

// Detail panels.

struct gNodeConTrol::Description {
    // Only a view: the text behind it must last until `describe` returns, as the literals passed
    // here do.
    std::string_view type;
    Int count = 0;
    std::string text;
    std::string nameSuffix{};
};

/// One panel shows goods, runes and books in turn, so this also takes down whatever only some of them have.
void gNodeConTrol::describe(ui::Widget& panel, Int cfgId, const Description& description) const {
    const auto naming = app.g_getNameConTrol->getAllMsg(cfgId);
    if (auto* picture = panel.find("cell")) setItemCell(*picture, cfgId);
    setQualityText(panel.child("textGoodsName"), naming.name + description.nameSuffix, naming.quality);
    setQualityText(panel.child("textDec"), description.text, naming.quality);
    panel.child("textNum").setText(concat("数量：", description.count));
    panel.child("TextGoodsType").setText(description.type);
    // Hidden by default, so whatever shows the requirement or the button has to run after
    // `describe`; the other way round it would vanish again.
    panel.child("TextNeedlev").setVisible(false);
    panel.child("btn").setVisible(false);
    if (panel.find("btn5")) panel.setPage("c1", 0);
}

void gNodeConTrol::offer(ui::Widget& panel, std::string_view label, Callback action) const {
    ui::Widget& button = panel.child("btn");
    button.setVisible(true);
    button.setText(label);
    // The same button serves using, merging and devouring, so label and action are set together.
    g_SetBtnOne(app, button, std::move(action));
}

Int gNodeConTrol::setGoodsDecItem(ui::Widget& panel, Int goodsId, std::optional<Int> count, bool hideUse) const {
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::goods_D>(goodsId);
    // A count passed in wins even when it is 0; the bag's number is shown only when none is given.
    const Int shown = count.value_or(app.g_bagMsg->getGoodsTbMsg(goodsId));
    const auto sender = [this, goodsId](Int code) {
        // The press comes after this method has returned, so code and id are captured by value.
        return [this, code, goodsId] { app.g_svSendMsgControl->request_getBagMsg(code, goodsId); };
    };
    describe(panel, goodsId, {"道具", shown, row.dec});
    if (row.showBtn == 1 && !hideUse) offer(panel, "使用", sender(BagRequest::useGoods));
    // Such goods need a panel with `btn5`; its page 0 was restored by `describe`.
    if (row.yanse > 0) {
        panel.setPage("c1", 1);
        g_SetBtnOne(app, panel.child("btn5"), sender(BagRequest::secondAction));
    }
    return shown;
}

void gNodeConTrol::setRuneDecItem(ui::Widget& panel, Int runeId, std::optional<Int> count) const {
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::rune_D>(runeId);
    const Int shown = count.value_or(app.g_bagMsg->getRuneTbMsg(runeId));
    const double bonus = app.g_mathConTrol->mathFWValue(runeId).bonus;
    describe(panel, runeId, {"符文", shown, concat(row.dec, "(天赋+", bonus, ")"), concat("Lv.", row.lev)});
    // A rune without a successor cannot be merged, so its button stays hidden.
    if (row.nextKey <= 0) return;
    offer(panel, "合成", [this, runeId, shown] {
        // Tests the count that was shown when the panel was filled, not the bag at the moment of
        // the press. With too few runes a message appears and no request is sent.
        if (shown >= formulas::kRunesPerMerge)
            return app.g_svSendMsgControl->request_getBagMsg(BagRequest::mergeRunes, runeId);
        app.g_action->ts_vorn_antion("合成需要5个");
    });
}

void gNodeConTrol::setPetSkillDecItem(ui::Widget& panel, Int bookId, std::optional<Int> count) const {
    const Int level = app.g_bagMsg->getpetSkillTbMsgLev(bookId).level;
    const Int shown = count.value_or(app.g_bagMsg->getpetSkillTbMsg(bookId));
    describe(panel, bookId, {"技能", shown, formulas::petSkillDescription({*app.player, *app.g_cfgMsg}, bookId)});
    offer(panel, "吞噬", [this, bookId] { app.g_svSendMsgControl->request_getPetMsg(PetRequest::devourBook, bookId); });

    const Int petLevel = mathConTrol::mathPetSkillNeedLev(level);
    ui::Widget& requirement = panel.child("TextNeedlev");
    requirement.setVisible(true);
    // A level of 0 or less means no requirement; the empty text then replaces that of the book
    // shown before.
    requirement.setText(petLevel > 0 ? concat("需求等级：", petLevel) : "");
}

void gNodeConTrol::setEquDecItem(ui::Widget& panel, const equInfo& piece) const {
    EquipmentDetail(app, panel, piece).fill();
    // The flag is cleared after the panel has been filled, and on the stored record, as `piece` is
    // read-only and may not be in the store at all. A worn piece keeps its flag.
    if (equInfo* stored = app.g_zbMsg->getEuqTbMsg(piece.id); stored && !piece.worn()) stored->isNew = false;
}

}  // namespace lair
