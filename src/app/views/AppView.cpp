/*
 * Opens the shared dialog with two buttons, giving an action only to the first.
 */
#include "app/views/AppView.h"

#include "app/views/panle/quedingItem.h"

namespace lair {

void confirm(const App& app, std::string question, Callback onYes) {
    app.g_quedingItem->openWnd(
        {.dec = std::move(question), .qdFunc = std::move(onYes), .text1 = "确定", .text2 = "取消"});
}

}  // namespace lair
