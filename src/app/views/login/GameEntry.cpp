/*
 * Turns the answer to a game login into a running game. An accepted answer fills the session and
 * the local store and sends off the record requests; the time answer that ends them leads through
 * loadGameData into EnterMainSence. A refused one closes the connection and drops the saved
 * tokens. Once entered_ is set, later accepted answers still refresh the session, but neither
 * fetch the records nor enter again.
 */
#include "app/views/login/GameEntry.h"

#include "app/common/ServerTexts.h"
#include "app/common/WndMgr.h"
#include "app/common/_action.h"
#include "app/common/gameMusic.h"
#include "app/control/bat/Treasury.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/msg/WebSocket.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/login/LoginRoads.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "platform/storage/KeyValueStore.h"
#include "player/formulas/Dungeon.h"
#include "proto/res_login.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// The switch file's "cclog" entry is one of these, or the id of the one player whose log is wanted.
constexpr Int kLogForEveryone = 0;
constexpr Int kLogForNobody = -1;

std::optional<Int> wholeOf(std::optional<double> number) {
    return number ? std::optional(floorToInt(*number)) : std::nullopt;
}

}  // namespace

void GameEntry::registerLoginGameServer() {
    // Anything but true counts as a refusal, an absent value included.
    app.connection->registerWsSocketMsg<proto::res_login>(lifetime_.guard(
        [this](const proto::res_login& answer) { answer.ok == true ? accepted(answer) : refused(answer); }));
}

void GameEntry::accepted(const proto::res_login& answer) {
    GameDataMgr& session = *app.g_GameDataMgr;
    session.type = answer.type;
    session.sex = answer.sex;
    session.nickname = answer.nickname.value_or("");
    session.headimgurl = answer.headimgurl.value_or("");
    session.userid = answer.userid;
    session.bindwechat = answer.bindwechat.value_or(false);
    session.gm = answer.gm.value_or(false);
    session.newplayer = answer.newplayer.value_or(false);
    session.create_time = wholeOf(toNumber(answer.create_time.value_or("")));
    session.loginSucc = true;

    // Kept once per login type and once for the latest login: a type of 3 would write "userid3"
    // and "userid". Without an id in the answer both stored values stay as they were.
    if (answer.userid && answer.type) app.store.setInteger(concat("userid", *answer.type), *answer.userid);
    if (answer.userid) app.store.setInteger("userid", *answer.userid);
    app.store.setBool("gm", session.gm);
    if (!entered_) LoginGameSendmsg();
}

void GameEntry::refused(const proto::res_login& answer) {
    app.g_GameDataMgr->loginSucc = false;
    app.g_action->ts_vorn_antion(answer.desc.value_or(""), {.testIndex = kLoginToastRow});
    app.connection->Close();
    // Both tokens go, whichever road was taken, so that off the desktop BtnQQLogin and
    // BtnWeChatLogin ask the host for a new login instead of sending a stored token again.
    app.store.setString(kWeChatTokenKey, "");
    app.store.setString(kQQTokenKey, "");
}

/// Answers come in the order of their requests, so every record is there when the time arrives.
void GameEntry::LoginGameSendmsg() {
    svSendMsgControl& send = *app.g_svSendMsgControl;
    send.request_getInitMsg();
    send.request_getRoleMsg();
    send.request_getBagMsg(BagRequest::goods);
    send.request_getBagMsg(BagRequest::runes);
    send.request_getBagMsg(BagRequest::skillBooks);
    send.request_getBagMsg(BagRequest::equipment);
    send.request_getPetMsg();
    send.request_getEquMsg();
    send.request_getTianfuMsg();
    send.request_getChengjiuMsg(AchievementRequest::all);
    send.request_getRoleSkillMsg();
    send.request_taskInfo();
    send.request_getqianDaoMsg(SignInRequest::all);
    send.request_getBaozangMsg(TreasureRequest::all);
    send.request_newGuide();
    send.request_lyuInfo(SpiritRequest::all);
    send.request_geTujianMsg(CollectionRequest::all);
    // Has to stay the last request: a record asked for after it could still be missing when the
    // battle field opens.
    send.request_time(lifetime_.guard([this](auto) { loadGameData(); }), TimeRequest::enterGame);
}

void GameEntry::loadGameData() {
    // The exchange gives the old value, so the first time answer enters and a second one does
    // nothing, even if two accepted logins both sent the requests.
    if (!std::exchange(entered_, true)) EnterMainSence();
}

void GameEntry::EnterMainSence() {
    leaveLoginScreen_();
    applyLogSwitch();
    app.g_roleMsg->reloadRoleBaseAttMsg();

    const Int dungeon = app.player->dungeon();
    if (app.player->value(otherDBMsgID::leaveGameTime) == 0) {
        app.g_svSendMsgControl->request_geBatMsg(BattleRequest::syncTreasury, kFirstDungeon, 0);
    } else {
        app.treasury->getOff(dungeon);
    }
    app.g_WndMgr->openWnd("B_FbBat", dungeon);
    // The ticker lives on the battle field, so it takes another time answer to start it.
    app.g_svSendMsgControl->request_time({}, TimeRequest::setClock);
    app.g_gameMusic->playMusic(sound::kGameMusic);
}

void GameEntry::applyLogSwitch() {
    const auto wanted = wholeOf(app.serverTexts->G_tableMsgList.number("cclog"));
    // An absent entry has to stop here: compared as optionals, it would equal an empty userid and
    // turn the log on.
    if (!wanted) return;
    // An entry of 1234 turns the log on for player 1234 and leaves the setting of others as it
    // was; it takes -1 to turn it off.
    if (wanted == kLogForEveryone || wanted == app.g_GameDataMgr->userid) app.g_Cfg->Debug = true;
    if (wanted == kLogForNobody) app.g_Cfg->Debug = false;
}

}  // namespace lair
