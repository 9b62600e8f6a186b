#pragma once

#include "app/common/Frame.h"

namespace lair {

class ResponseTags;
class WebSocket;
class svSendMsgControl;

/// The context of the connection's floor.
struct Messaging : Frame {
    WebSocket* connection = nullptr;
    ResponseTags* responseTags = nullptr;
    svSendMsgControl* g_svSendMsgControl = nullptr;
};

}  // namespace lair
