// The name that a player picks.

#include <algorithm>

#include "devserver/Feature.h"
#include "proto/request_setName.h"
#include "proto/response_error.h"
#include "proto/response_setName.h"

namespace lair::devserver {
namespace {

constexpr std::size_t kLongestNameInBytes = 60;

std::optional<std::string> objectionTo(const Call& call, const std::string& name) {
    if (name.empty() || name.size() > kLongestNameInBytes) return "名字长度不符";
    const bool taken = std::ranges::any_of(call.accounts(), [&](const auto& entry) {
        return entry.first != call.account.id && entry.second.nickname == name;
    });
    if (taken) return "名字已被使用";
    return std::nullopt;
}

void setName(Call& call, const proto::request_setName& request) {
    const auto name = request.name.value_or("");
    // The story card waits for this request's own answer, so a refusal alone would leave it standing.
    if (const auto objection = objectionTo(call, name)) {
        call.answer(
            proto::response_error{.status = Status::failed, .szerror = objection, .errorTiShi = ErrorCode::toast});
        return call.answer(proto::response_setName{.status = Status::failed, .szerror = objection});
    }
    call.account.nickname = name;
    call.answer(proto::response_setName{.status = Status::ok, .name = name});
}

}  // namespace

void addNickname(Features& features) {
    features.onAny(setName);
}

}  // namespace lair::devserver
