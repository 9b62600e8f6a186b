/*
 * Lists the chat groups from the server texts, numbered from 1 in the order they come, one to a
 * line, and joins through the same source.
 */
#include "app/views/wndPanle/account/ComponentGonglue.h"

#include "app/common/ServerTexts.h"
#include "public/text/Concat.h"

namespace lair {

void ComponentGonglue::openWnd() {
    setQQunText();
}

void ComponentGonglue::setQQunText() {
    std::string lines;
    Int place = 0;
    for (const auto& group : app.serverTexts->g_getQQqun()) lines += concat("QQ", ++place, "群：", group.number, "\n");
    child("qqQuntext").setText(lines);
    onPress("touchQQ", [this] { app.serverTexts->g_AddQQqun(); });
}

}  // namespace lair
