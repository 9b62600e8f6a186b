/*
 * Each call here becomes one protocol record, handed to the connection, which sends it or queues
 * it until the socket is open. Where a builder takes a callback, it first stores it in
 * `responseTags` under the tag of its kind and then sends; the other builders leave the tags
 * alone. Records are filled by position, so the values in braces must follow the fields of the
 * record, which need not be the order of the parameters. No request is kept in this class: waiting
 * callbacks sit in `responseTags`, waiting messages in the connection.
 */
#include "app/msg/svSendMsgControl.h"

#include "app/msg/ResponseTags.h"
#include "app/msg/WebSocket.h"
#include "proto/request_cmdMsg.h"
#include "proto/request_daoyuInfo.h"
#include "proto/request_geBatMsg.h"
#include "proto/request_geDaliyMsg.h"
#include "proto/request_geTujianMsg.h"
#include "proto/request_getBagMsg.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/request_getChengjiuMsg.h"
#include "proto/request_getEquMsg.h"
#include "proto/request_getInitMsg.h"
#include "proto/request_getPetMsg.h"
#include "proto/request_getResMsg.h"
#include "proto/request_getRoleMsg.h"
#include "proto/request_getRoleSkillMsg.h"
#include "proto/request_getShopMsg.h"
#include "proto/request_getTianfuMsg.h"
#include "proto/request_getqianDaoMsg.h"
#include "proto/request_lyuInfo.h"
#include "proto/request_mail.h"
#include "proto/request_msgString.h"
#include "proto/request_newGuide.h"
#include "proto/request_rankInfo.h"
#include "proto/request_setName.h"
#include "proto/request_taskInfo.h"
#include "proto/request_time.h"
#include "proto/request_videoAD.h"

namespace lair {

// The callback goes in before the message goes out, so it is in place however soon the answer
// comes. Here it is the first parameter, and it receives a status.
void svSendMsgControl::request_time(TimeCallback callback, Number nType, Number nValue, Number nValue2) {
    app.responseTags->setResponseTagFunc(responseTag::time, std::move(callback));
    app.connection->sendWsSocketData(proto::request_time{nType, nValue, nValue2});
}

void svSendMsgControl::request_getInitMsg(Number nType, Number userID, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::initMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_getInitMsg{nType, userID});
}

void svSendMsgControl::request_newGuide(Number id, Number nType, Number value, Callback callback) {
    // The hook runs before the message is sent, so the group is reported as finished even while
    // the message still waits in the queue. An absent nType equals no code and skips it. `id` is
    // tested for presence, not for being non-zero, so a group 0 is reported as well. The hook may
    // be unset, and calling an empty function would throw.
    if (nType == GuideRequest::finishGroup && id && onGuideGroupFinished) onGuideGroupFinished(*id);
    app.responseTags->setResponseTagFunc(responseTag::newGuide, std::move(callback));
    app.connection->sendWsSocketData(proto::request_newGuide{id, nType, value});
}

void svSendMsgControl::request_setName(Number nType, Text name, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::setName, std::move(callback));
    app.connection->sendWsSocketData(proto::request_setName{nType, std::move(name)});
}

void svSendMsgControl::request_taskInfo(Number itype, Number renwuID, Number taskid, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::taskInfo, std::move(callback));
    // The record takes taskid before renwuID, the reverse of the parameters: a call with (1, 20,
    // 300) sends 1, 300, 20. Both are plain numbers, so the compiler would accept them swapped.
    app.connection->sendWsSocketData(proto::request_taskInfo{itype, taskid, renwuID});
}

// sting2 stands after the callback, so a caller that sends it without a callback passes `{}` in
// between. In the record the two lists are neighbours.
void svSendMsgControl::request_msgString(Number nType, Text dec, Number value1, Text value2, Texts sting1,
                                         Callback callback, Texts sting2) {
    app.responseTags->setResponseTagFunc(responseTag::msgString, std::move(callback));
    app.connection->sendWsSocketData(proto::request_msgString{nType, std::move(dec), value1, std::move(value2),
                                                              std::move(sting1), std::move(sting2)});
}

void svSendMsgControl::request_videoAD(Number nType, Number status, Number resultType, Callback callback,
                                       Number value) {
    app.responseTags->setResponseTagFunc(responseTag::videoAD, std::move(callback));
    app.connection->sendWsSocketData(proto::request_videoAD{nType, status, resultType, value});
}

// One tag serves all commands, whatever `cmd` says. If command A waits with a callback and command
// B is sent before A is answered, B's callback takes the place of A's and runs on the next answer,
// even if that one belongs to A.
void svSendMsgControl::request_cmdMsg(std::string_view cmd, Number value1, Number value2, Numbers value3,
                                      CommandCallback callback, Texts sting1) {
    app.responseTags->setResponseTagFunc(responseTag::cmdMsg, std::move(callback));
    // The record gets its own copy of `cmd`, so the caller's view has to last only for this call.
    app.connection->sendWsSocketData(
        proto::request_cmdMsg{std::string(cmd), value1, value2, std::move(value3), std::move(sting1)});
}

void svSendMsgControl::request_mail(Number nType, Number mailID, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::mail, std::move(callback));
    app.connection->sendWsSocketData(proto::request_mail{nType, mailID});
}

void svSendMsgControl::request_getResMsg(Number nType, Number id, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::resMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_getResMsg{nType, id});
}

void svSendMsgControl::request_getRoleMsg(Number nType, Number id, Number value, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::roleMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_getRoleMsg{nType, id, value});
}

void svSendMsgControl::request_getEquMsg(Number nType, Number id, Number value, Numbers tbClientMsg,
                                         Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::equMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_getEquMsg{nType, id, value, std::move(tbClientMsg)});
}

void svSendMsgControl::request_getBagMsg(Number nType, Number id, Number value, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::bagMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_getBagMsg{nType, id, value});
}

// No tag is touched, so a caller cannot wait for this answer through a callback, and callbacks of
// other kinds stay as they are.
void svSendMsgControl::request_getPetMsg(Number nType, Number id, Number value, Numbers tbClientMsg) {
    app.connection->sendWsSocketData(proto::request_getPetMsg{nType, id, value, std::move(tbClientMsg)});
}

void svSendMsgControl::request_getTianfuMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getTianfuMsg{nType, id, value});
}

void svSendMsgControl::request_getRoleSkillMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getRoleSkillMsg{nType, id, value});
}

void svSendMsgControl::request_geTujianMsg(Number nType, Number id, Number value, Callback callback) {
    app.responseTags->setResponseTagFunc(responseTag::tujianMsg, std::move(callback));
    app.connection->sendWsSocketData(proto::request_geTujianMsg{nType, id, value});
}

void svSendMsgControl::request_geBatMsg(Number nType, Number id, Number value, Text valueStr, Text valueStr4) {
    app.connection->sendWsSocketData(
        proto::request_geBatMsg{nType, id, value, std::move(valueStr), std::move(valueStr4)});
}

void svSendMsgControl::request_geDaliyMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_geDaliyMsg{nType, id, value});
}

void svSendMsgControl::request_getChengjiuMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getChengjiuMsg{nType, id, value});
}

void svSendMsgControl::request_getShopMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getShopMsg{nType, id, value});
}

void svSendMsgControl::request_getqianDaoMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getqianDaoMsg{nType, id, value});
}

void svSendMsgControl::request_getBaozangMsg(Number nType, Number id, Number value) {
    app.connection->sendWsSocketData(proto::request_getBaozangMsg{nType, id, value});
}

// An argument in the middle is left out with `{}`: (2, {}, 5) sends nType 2 and value1 5, while
// id, value2 and value3 stay absent.
void svSendMsgControl::request_rankInfo(Number nType, Number id, Number value1, Number value2, Number value3) {
    app.connection->sendWsSocketData(proto::request_rankInfo{nType, id, value1, value2, value3});
}

// The same five numbers as in `request_rankInfo`, but the record's type decides the wire id under
// which the message goes out, so the two are not interchangeable.
void svSendMsgControl::request_daoyuInfo(Number nType, Number id, Number value1, Number value2, Number value3) {
    app.connection->sendWsSocketData(proto::request_daoyuInfo{nType, id, value1, value2, value3});
}

void svSendMsgControl::request_lyuInfo(Number nType, Number id, Number value1) {
    app.connection->sendWsSocketData(proto::request_lyuInfo{nType, id, value1});
}

}  // namespace lair
