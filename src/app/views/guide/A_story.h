#pragma once

#include <string>

#include "app/views/Popup.h"

namespace lair {

/// The opening story: a chain of full-screen cards, on one of which the player names the role. It is told in silence,
/// and hands over to the guide of the battle field.
class A_story : public Popup {
public:
    using Popup::Popup;

    /// Shows a row of `new_tip_D`.
    void openWnd(Int key);
    std::string getNewName() const;

private:
    void fadeIn();
    void offerButtons();
    void drawName() const;
    void takeName();
    void goOn();

    Int key_ = 0;
};

}  // namespace lair
