#pragma once

#include <vector>

#include "app/views/Screen.h"
#include "app/views/role/CollectionRows.h"

namespace lair {

/// The collection: every role, role skill, pet, pet skill, piece of equipment and set of the game, a tab for each,
/// with how much of it the player has had.
class tujianPanle : public Screen {
public:
    static constexpr std::string_view kId = wnd::kCollection;
    using Screen::Screen;

    void openWnd();

private:
    using Draw = void (CollectionRows::*)(Int id, ui::Widget& row) const;
    using Open = void (tujianPanle::*)(Int id);

    void initWnd() override;
    void showTab();

    void initlList1();
    void initlList2();
    void initlList3();
    void initlList4();
    void initlList5();
    void initlList6();
    /// Gives a list one row for each configuration id, and says what a press on a row opens.
    void fill(std::string_view list, const std::vector<Int>& ids, Draw draw, Open open = nullptr);
    /// Of roles or role skills, which count once whatever their grade.
    double percentOwned(const std::vector<Int>& ids) const;
    void textPro(double percent);

    void showPetDec(Int petId);
    void showTaoDec(Int pieceId);

    CollectionRows rows_{app};
};

}  // namespace lair
