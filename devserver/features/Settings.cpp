// The settings that the server keeps: which qualities of equipment and pets a player parts with as they drop.

#include "devserver/Feature.h"
#include "proto/request_msgString.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"

namespace lair::devserver {
namespace {

template <Int listId, Int qualities>
void setFlag(Call& call, const proto::request_msgString& request) {
    const Int quality = request.value1.value_or(0);
    require(quality >= 1 && quality <= qualities, "没有这个品质");
    call.player.lists[listId].set(quality, request.value2 == "1");
}

}  // namespace

void addSettings(Features& features) {
    features.on(ValueRequest::autoDecompose, setFlag<tbIntegerKEy::equFj, 6>);
    features.on(ValueRequest::autoRelease, setFlag<tbIntegerKEy::cwFj, 7>);
}

}  // namespace lair::devserver
