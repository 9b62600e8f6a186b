#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// The battle's settings: quick mode, four choices of tactics, the automatic mode and the description box.
class b_SetPanle : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd();

private:
    void markTactic(Int type, Int chosen) const;
    void chooseTactic(Int type, Int choice) const;
    void setQuickMode(bool on);
    bool flipSwitch(std::string_view name) const;
    void toggleAutomaticMode() const;
    void toggleDescriptionBox() const;
};

}  // namespace lair::leftover
