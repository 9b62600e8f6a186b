#include "app/init/ApplicationLayer.h"
#include "app/msg/ResponseTags.h"
#include "app/msg/WebSocket.h"
#include "app/msg/svSendMsgControl.h"

namespace lair {

/// The way to the game server.
void ApplicationLayer::loadMessaging() {
    g_LoadFile(app.connection);
    g_LoadFile(app.responseTags);
    g_LoadFile(app.g_svSendMsgControl);
}

}  // namespace lair
