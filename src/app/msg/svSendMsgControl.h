#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/msg/Messaging.h"
#include "platform/core/Lifetime.h"
#include "public/define/RequestCodes.h"

namespace lair {

/// The request builders: one for each message that the client sends after the login. A builder checks nothing and
/// waits for nothing, and an argument left out stays off the wire.
///
/// A callback waits under the request's `responseTag` until the next answer of that kind. A later request of the kind
/// replaces it, even one without a callback. Guard it with the caller's lifetime.
class svSendMsgControl {
public:
    using Number = std::optional<Int>;
    using Numbers = std::optional<std::vector<Int>>;
    using Text = std::optional<std::string>;
    using Texts = std::optional<std::vector<std::string>>;
    using TimeCallback = std::function<void(Number playerStatus)>;
    using CommandCallback = std::function<void(Text value2)>;

    explicit svSendMsgControl(const Messaging& context) : app(context) {}

    void request_time(TimeCallback callback = {}, Number nType = {}, Number nValue = {}, Number nValue2 = {});
    void request_getInitMsg(Number nType = {}, Number userID = {}, Callback callback = {});
    void request_newGuide(Number id = {}, Number nType = {}, Number value = {}, Callback callback = {});
    void request_setName(Number nType = {}, Text name = {}, Callback callback = {});
    void request_taskInfo(Number itype = {}, Number renwuID = {}, Number taskid = {}, Callback callback = {});
    void request_msgString(Number nType = {}, Text dec = {}, Number value1 = {}, Text value2 = {}, Texts sting1 = {},
                           Callback callback = {}, Texts sting2 = {});
    void request_videoAD(Number nType = {}, Number status = {}, Number resultType = {}, Callback callback = {},
                         Number value = {});
    void request_cmdMsg(std::string_view cmd, Number value1 = {}, Number value2 = {}, Numbers value3 = {},
                        CommandCallback callback = {}, Texts sting1 = {});
    void request_mail(Number nType = {}, Number mailID = {}, Callback callback = {});
    void request_getResMsg(Number nType = {}, Number id = {}, Callback callback = {});
    void request_getRoleMsg(Number nType = {}, Number id = {}, Number value = {}, Callback callback = {});
    void request_getEquMsg(Number nType = {}, Number id = {}, Number value = {}, Numbers tbClientMsg = {},
                           Callback callback = {});
    void request_getBagMsg(Number nType = {}, Number id = {}, Number value = {}, Callback callback = {});
    void request_getPetMsg(Number nType = {}, Number id = {}, Number value = {}, Numbers tbClientMsg = {});
    void request_getTianfuMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_getRoleSkillMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_geTujianMsg(Number nType = {}, Number id = {}, Number value = {}, Callback callback = {});
    void request_geBatMsg(Number nType = {}, Number id = {}, Number value = {}, Text valueStr = {},
                          Text valueStr4 = {});
    void request_geDaliyMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_getChengjiuMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_getShopMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_getqianDaoMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_getBaozangMsg(Number nType = {}, Number id = {}, Number value = {});
    void request_rankInfo(Number nType = {}, Number id = {}, Number value1 = {}, Number value2 = {},
                          Number value3 = {});
    void request_daoyuInfo(Number nType = {}, Number id = {}, Number value1 = {}, Number value2 = {},
                           Number value3 = {});
    void request_lyuInfo(Number nType = {}, Number id = {}, Number value1 = {});

    /// Lets the guide's records, a floor above, mark a group as finished without waiting for the server.
    std::function<void(Int group)> onGuideGroupFinished;

private:
    const Messaging& app;
};

}  // namespace lair
