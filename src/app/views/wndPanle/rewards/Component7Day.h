#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The sign-in calendar: thirty days of rewards, of which today's is free and a missed one costs a video.
class Component7Day : public SubPanel {
public:
    static constexpr std::string_view kId = "Component7Day";
    using SubPanel::SubPanel;

    void openWnd();
    /// Without a row, draws the day's own if it is in view.
    void setListItem(Int day, ui::Widget* row = nullptr);

private:
    /// The pages of a day's "c1".
    enum DayState { kToday, kMissed, kSigned, kToCome };

    void setList();
    void setHeader();
    DayState stateOf(Int day) const;
    Int makeUpsUsed() const;
    void sign(Int day);
    void signByVideo(Int day);
};

}  // namespace lair
