#pragma once

#include "app/common/Frame.h"

namespace lair {

class WebSocket;
class svSendMsgControl;

/// The context of the connection's floor.
struct Messaging : Frame {
    WebSocket* connection = nullptr;
    svSendMsgControl* g_svSendMsgControl = nullptr;
};

}  // namespace lair
