#include "app/init/ApplicationLayer.h"
#include "app/serverContorl/GuideAnswers.h"
#include "app/serverContorl/MailAnswers.h"
#include "app/serverContorl/ValueAnswers.h"
#include "app/serverContorl/svResponseMsgControl.h"

namespace lair {

/// The answer handlers.
void ApplicationLayer::loadAnswers() {
    // Each group registers itself with the connection.
    g_LoadFile(app.g_svResponseMsgControl);
    own<GuideAnswers>();
    own<MailAnswers>();
    own<ValueAnswers>();
}

}  // namespace lair
