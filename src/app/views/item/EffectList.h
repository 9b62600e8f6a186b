#pragma once

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

namespace lair {

class EffectStore;

/// Fills a fighter's "bufList" (the component `B_FuBen.EffectList`) with a mark for each effect that is running.
void showEffectList(const Frame& app, const ui::Widget& fighter, const EffectStore& effects);
void clearEffectList(const ui::Widget& fighter);

}  // namespace lair
