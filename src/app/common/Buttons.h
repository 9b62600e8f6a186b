#pragma once

#include <string_view>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

// Every button of the game is bound here, so that all presses behave alike: the button sound, then the handler, then
// the next step of the new-player guide. The context is not kept, and one without a login gives silent presses.

namespace lair {

/// Whether a press counts as doing the guide step on show.
enum class Guide { continues, exempt };

/// Makes `handler` the only thing that a press on the button does.
void g_SetBtnOne(const Frame& app, ui::Widget& button, Callback handler, Guide guide = Guide::continues);
/// The same for a child that the view may lack.
void g_SetBtnOne(const Frame& app, const ui::Widget& view, std::string_view name, Callback handler,
                 Guide guide = Guide::continues);

/// Adds a handler to those that the button already has.
void g_SetBtn2(const Frame& app, ui::Widget& button, Callback handler);
void g_SetBtn(const Frame& app, const ui::Widget& view, std::string_view name, Callback handler);

/// Makes the view's child of that name, if it has one, open the help page whose id it carries as custom data.
void bindHelpButton(const Frame& app, const ui::Widget& view, std::string_view name);

}  // namespace lair
