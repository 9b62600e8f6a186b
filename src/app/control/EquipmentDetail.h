#pragma once

#include <string>
#include "app/control/Rules.h"
#include "player/Entries.h"

namespace lair {

namespace cfg {
class Tables;
struct zhuangbeiTao_D;
}  // namespace cfg
namespace ui {
class Widget;
}

/// Null for a piece that belongs to no set.
const cfg::zhuangbeiTao_D* setPieceRow(const cfg::Tables& tables, Int cfgId);
/// "A3" for three levels, and empty for none.
std::string enhancementText(Int levels);
std::string scoreText(double score);

/// One filling of the equipment detail panel, for `gNodeConTrol::setEquDecItem`.
class EquipmentDetail {
public:
    EquipmentDetail(const Rules& context, ui::Widget& panel, const equInfo& piece)
        : app(context), panel_(panel), piece_(piece) {}

    void fill() const;

private:
    void showHeading() const;
    void showMainLines() const;
    void showSecondaryLines() const;
    void showSockets() const;
    void showSetBonuses() const;
    void showState() const;
    void bindButtons() const;

    const Rules& app;
    ui::Widget& panel_;
    const equInfo& piece_;
};

}  // namespace lair
