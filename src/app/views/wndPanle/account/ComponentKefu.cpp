/*
 * Sends the typed feedback to the server, trimmed of white space at both ends.
 */
#include "app/views/wndPanle/account/ComponentKefu.h"

#include "app/common/ServerTexts.h"
#include "app/msg/svSendMsgControl.h"
#include "public/define/RequestCodes.h"

namespace lair {

void ComponentKefu::openWnd() {
    setPage("c1", app.serverTexts->underStoreReview());
    onPress("btnMain3", &ComponentKefu::submit);
}

void ComponentKefu::submit() {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::string text(child("textName").text());
    // For blank text the search returns npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    text.erase(0, text.find_first_not_of(kWhiteSpace));
    app.g_svSendMsgControl->request_msgString(ValueRequest::feedback, text);
    toast("提交完成", {.testIndex = -1});
}

}  // namespace lair
