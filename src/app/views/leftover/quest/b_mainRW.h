#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

struct QuestOpening {
    Number questID{};         ///< by default the current quest, while it waits to be accepted
    Number skipID{};          ///< a quest for which nothing opens
    Number requiredStatus{};  ///< nothing opens while the store has another
    Number shownStatus{};     ///< shown in place of the store's, and without the story first
};

/// The card of the current main quest, which accepts it or claims its reward.
class b_mainRW : public Overlay {
public:
    using Overlay::Overlay;

    void openWnd(const QuestOpening& opening = {});
    /// Only hides the card.
    void closeWnd() override;
    /// Fills a panel, by default the card's own, with the current quest.
    void setWnd(ui::Widget* panel = nullptr, Number shownStatus = {}) const;
    /// Makes a backdrop that closes the card. The card itself goes without one.
    ui::WidgetRef setFrame();

private:
    void showCard(Number shownStatus);
};

/// The picture and the text that introduce the current quest.
class b_story : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd(Callback onEnd = {});
};

}  // namespace lair::leftover
