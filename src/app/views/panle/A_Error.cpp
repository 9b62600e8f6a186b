#include "app/views/panle/A_Error.h"

#include "platform/scene/Stage.h"

namespace lair {

void A_Error::openWnd(std::string_view text) {
    // Over every other pop-up, the guide overlay included: any of them may be what failed.
    constexpr int kLayer = 100;
    if (show({.package = "A_main", .component = "A_Error", .layer = kLayer, .backdrop = std::nullopt})) {
        rootLayout().setSize(app.stage.visibleSize());
        onPress("closeBtn", &A_Error::closeWnd);
    }
    child("testDec").setText(text);
}

}  // namespace lair
