#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

namespace Enhancement {
inline constexpr Int untried = 0;
inline constexpr Int succeeded = 1;
inline constexpr Int failed = 2;
}  // namespace Enhancement

/// The card that enhances a hero's piece: this level beside the next, the price, and how the last try went.
class equQHItem : public Overlay {
public:
    using Overlay::Overlay;
    using Action = std::function<void(equQHItem&)>;

    /// The action, which runs after each success, is kept until the card closes.
    void openWnd(Int piece, Int result = Enhancement::untried, Action action = {});
    void closeWnd() override;
    void runAction();

    Int getMAXEquQH() const;
    /// The refined iron for one try.
    Int mathQianghuaCost(Int level) const;

private:
    EquipmentRecord piece() const;
    void qhResult(Int result) const;
    void setEquPanle(Int side) const;
    void setResItem() const;
    void initBtn() const;

    Int euqID_ = 0;
    Action QHcallback_;
};

/// The rules of the heroes' equipment.
class equConTrol {
public:
    explicit equConTrol(Context& context) : env(context) {}

    /// The value of a piece's skill attribute, if it has one.
    std::optional<double> mathEquSkillValue(Int attribute, Int enhancement, Int level, Int quality, Int affix) const;
    /// Shows how an enhancement went.
    void equQHContorlRe(Int piece, Int result) const;

private:
    Context& env;
};

}  // namespace lair::leftover
