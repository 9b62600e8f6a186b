// The commands of the GM tool. The core lets them through only from a game master's account.

#include <algorithm>

#include "cfg/chongzhi_D.h"
#include "cfg/drop_index_D.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "cfg/rune_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Post.h"
#include "player/formulas/Growth.h"
#include "player/formulas/Role.h"
#include "proto/request_cmdMsg.h"
#include "proto/response_cmdMsg.h"
#include "public/define/RequestCodes.h"
#include "public/define/RoleAttMsg.h"

namespace lair::devserver {
namespace {

using Command = proto::request_cmdMsg;

constexpr Int kMostDropsInAMail = 100;
/// For a typed level or aptitude.
constexpr Int kHighestFigure = 10'000;

/// A number of the command's list, counted from 0.
std::optional<Int> extra(const Command& command, std::size_t index) {
    // A list that is missing or too short gives nothing, which leaves each command to choose its
    // own default.
    if (!command.value3 || index >= command.value3->size()) return {};
    return (*command.value3)[index];
}

// Hands the value back so that the check can stand inside an expression. 0 is refused, which is
// why the defaults passed in here are 1.
Int within(Int value, Int highest) {
    require(value >= 1 && value <= highest, "参数错误");
    return value;
}

// For the commands that name a player, value1 is the player's id. The others act on the game
// master's own player and often use value1 for what is given.
Call& target(Call& call, const Command& command) {
    return call.other(command.value1.value_or(0));
}

void giveChecked(Call& call, Int cfgId, Int amount) {
    // The id and the amount are typed in by hand, so they are checked before anything is given.
    checkGift(call, cfgId, amount);
    give(call, cfgId, amount);
}

void getName(Call& call, const Command& command) {
    proto::response_cmdMsg answer{.cmd = command.cmd, .status = Status::ok, .value1 = command.value1};
    // An unknown id still gets an answer with status ok, only without a name.
    if (const Account* account = findIn(call.accounts(), command.value1.value_or(0))) answer.value2 = account->nickname;
    call.answer(answer);
}

// Grants.

void getGoods(Call& call, const Command& command) {
    // The goods are in value2 and the amount is the first number of the list. Both fall back to 0,
    // which is left to checkGift to judge.
    giveChecked(target(call, command), command.value2.value_or(0), extra(command, 0).value_or(0));
}

/// Only a recast changes the role and its skills, so these two are opened in the collection.
void openHero(Call& call, const Command& command) {
    const auto& role = existing(call.tables.getCfgMsg<cfg::role_D>(command.value2), "角色不存在");
    collect(target(call, command).player, role.key, kTopQuality);
}

void openHeroSkill(Call& call, const Command& command) {
    const auto& skill = existing(call.tables.getCfgMsg<cfg::roleSkill_D>(command.value1), "技能不存在");
    collect(call.player, skill.key, within(extra(command, 0).value_or(1), kTopQuality));
}

void getEqu(Call& call, const Command& command) {
    // The list holds the quality and value2 the level. Each becomes 1 when left out.
    const Int quality = within(extra(command, 0).value_or(1), kTopQuality);
    const Int level = within(command.value2.value_or(1), kHighestFigure);
    giveEquipment(call, makeEquipment(call, command.value1.value_or(0), quality, level));
}

void getRune(Call& call, const Command& command) {
    const auto& rune = existing(call.tables.getCfgMsg<cfg::rune_D>(command.value1), "符文不存在");
    giveChecked(call, rune.key, command.value2.value_or(1));
}

/// What the command leaves open is rolled.
void getPet(Call& call, const Command& command) {
    // A quality that is missing or 0 is rolled, while one above the top is refused.
    const Int quality = command.value2 > 0 ? within(*command.value2, kTopQuality) : rollQuality(call.random);
    petInfo pet = makePet(call, command.value1.value_or(0), quality);
    // The pet is already complete at this point, so each number typed in only replaces what
    // makePet chose. The list holds skills, level and aptitude in that order, so an aptitude
    // cannot be given without the two before it.
    if (const auto skills = extra(command, 0)) pet.skillNum = within(*skills, kPetSkillSlots);
    if (const auto level = extra(command, 1)) pet.Level = within(*level, kHighestFigure);
    if (const auto aptitude = extra(command, 2)) pet.zhizi = within(*aptitude, kHighestFigure);
    givePet(call, pet);
}

void getOffer(Call& call, const Command& command) {
    giveOffer(call, command.value2.value_or(0));
}

void getVipPoints(Call& call, const Command& command) {
    giveChecked(call, g_resCfgId::jifen, command.value1.value_or(0));
}

void gainLevel(Call& call, const Command&) {
    Player& player = call.player;
    // The level goes up by one for each command, and no further than the present evolution allows.
    require(player.level() < formulas::maxLevel(player.evolution()), "等级已达上限，请先进化");
    player.roleTbMsg[RoleAttMsg::level] = player.level() + 1;
}

// Mail.

/// The kind of mail is also its template. What is attached is checked now, so that it can be claimed later.
mailInfo compose(const Call& call, const Command& command) {
    mailInfo mail;
    mail.cfgID = command.value2.value_or(0);
    mail.strDec = command.sting1.value_or(std::vector<std::string>());
    // A text mail carries nothing, so it is done before any goods are read.
    if (mail.cfgID == GmMailKind::text) return mail;

    const Int count = extra(command, 1).value_or(1);
    mail.goodsID = extra(command, 0).value_or(0);
    mail.goodsMsg = {mail.goodsID, count};
    // The kind decides what goodsID refers to: goods, a drop or an offer. The same number can
    // therefore be valid for one kind and refused for another.
    switch (mail.cfgID) {
        case GmMailKind::goods: checkGift(call, mail.goodsID, count); break;
        case GmMailKind::drop:
            require(!call.tables.getCfgMsg<cfg::drop_index_D>(mail.goodsID).empty(), "奖励不存在");
            // For a drop the count is the number of draws, here from 1 to 100.
            within(count, kMostDropsInAMail);
            break;
        case GmMailKind::offer: existing(call.tables.getCfgMsg<cfg::chongzhi_D>(mail.goodsID), "礼包不存在"); break;
        // An unknown kind is refused before deliver is reached, so no mailbox gets it.
        default: refuse("邮件类型错误");
    }
    return mail;
}

void mailOne(Call& call, const Command& command) {
    deliver(target(call, command), compose(call, command));
}

void mailAll(Call& call, const Command& command) {
    // Composed once and before the loop, so a mistake in the command is refused before the first
    // player gets the mail.
    const mailInfo mail = compose(call, command);
    for (const auto& [id, account] : call.accounts()) {
        if (!account.isBot()) deliver(call.other(id), mail);
    }
}

// Turns a command that sends no answer into a handler. The ok follows only after Obey has
// returned, so a refused command is not reported as done.
template <Features::Handler<Command> Obey>
void acknowledged(Call& call, const Command& command) {
    Obey(call, command);
    call.answer(proto::response_cmdMsg{.cmd = command.cmd, .status = Status::ok});
}

}  // namespace

void addGameMaster(Features& features) {
    // Registered without the wrapper because getName builds its own answer, and the wrapper would
    // add a second one.
    features.on(GmCommand::getName, getName);
    features.on(GmCommand::getGoods, acknowledged<getGoods>);
    features.on(GmCommand::openHero, acknowledged<openHero>);
    features.on(GmCommand::openHeroSkill, acknowledged<openHeroSkill>);
    features.on(GmCommand::getEqu, acknowledged<getEqu>);
    features.on(GmCommand::getRune, acknowledged<getRune>);
    features.on(GmCommand::getPet, acknowledged<getPet>);
    features.on(GmCommand::api, acknowledged<getOffer>);
    features.on(GmCommand::jifen, acknowledged<getVipPoints>);
    features.on(GmCommand::exp, acknowledged<gainLevel>);
    features.on(GmCommand::mailCmd, acknowledged<mailOne>);
    features.on(GmCommand::mailAllCmd, acknowledged<mailAll>);
}

}  // namespace lair::devserver
