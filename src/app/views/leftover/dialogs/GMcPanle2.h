#pragma once

#include "app/views/leftover/Views.h"
#include "proto/response_cmdMsg.h"

namespace lair::leftover {

/// The operator's statistics: the players, today's first, and the recharges. The lists outlive the view.
class GMcPanle2 : public Overlay {
public:
    using Overlay::Overlay;
    using Players = std::vector<proto::loginStatInfo>;
    using Recharges = std::vector<proto::rechargeStatInfo>;

    /// Asks for the lists, and leaves the drawing to the answer.
    void openWnd();
    /// Keeps the lists of an answer, and draws them if the panel is shown. A list that did not come is empty.
    void takeAnswer(const proto::response_cmdMsg& answer);

    void setDltbInfo(Players players) { dltbInfo_ = std::move(players); }
    void setCztbInfo(Recharges recharges) { cztbInfo_ = std::move(recharges); }
    const Players& getDltbInfo() const { return dltbInfo_; }
    const Recharges& getCztbInfo() const { return cztbInfo_; }

private:
    bool joinedToday(const proto::loginStatInfo& player) const;
    void initDLList();
    void initCzList() const;
    void initAlltext1() const;
    void initAlltext2() const;
    void touch(Int tab) const;

    Players dltbInfo_;
    Recharges cztbInfo_;
};

}  // namespace lair::leftover
