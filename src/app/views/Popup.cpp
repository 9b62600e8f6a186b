/*
 * Puts a dialog's component on the interface root, with an optional pressable backdrop, and takes
 * both off again.
 */
#include "app/views/Popup.h"

#include "app/common/ErrorReports.h"
#include "app/common/Nodes.h"
#include "platform/ui/Packages.h"
#include "public/define/ZOrders.h"

namespace lair {

Popup::~Popup() {
    // Calls remove rather than closeWnd, because a virtual call from a base destructor no longer
    // reaches a derived override.
    remove();
}

bool Popup::shown() const {
    return attached() && rootLayout().stage() != nullptr;
}

void Popup::closeWnd() {
    remove();
}

bool Popup::show(const Look& look) {
    if (shown()) return false;
    ui::Widget& root = interfaceRoot(app);
    const ui::WidgetRef component = app.packages.create(look.package, look.component);
    if (look.backdrop) {
        backdrop_ = app.packages.create(look.backdropPackage, look.backdropComponent);
        backdrop_->setOpacity(look.backdropOpacity);
        // With the default look this is the pop-up level minus 5 and the component gets plus 4, so
        // the dialog lies above its backdrop.
        backdrop_->setZOrder(G_tishiLocalZOrder + *look.backdrop);
        onPress(root.addChild(backdrop_), [this] { closeWnd(); });
    }
    component->setZOrder(G_tishiLocalZOrder + look.layer);
    root.addChild(component);
    attach(component);
    return true;
}

void Popup::forgetLastError() const {
    app.errorReports->forgetLastError();
}

void Popup::remove() {
    if (attached()) rootLayout().removeFromParent();
    // backdrop_ is emptied in the same step, so a repeated call finds nothing to remove.
    if (backdrop_) std::exchange(backdrop_, nullptr)->removeFromParent();
}

}  // namespace lair
