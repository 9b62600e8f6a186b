#pragma once

#include "app/views/App.h"
#include "platform/ui/Widget.h"

namespace lair {

/// Draws one entry of the collection, given by its configuration id, on a row or a detail panel.
class CollectionRows {
public:
    explicit CollectionRows(const App& context) : app(context) {}

    /// Roles and their skills start at grade 1, everything else at 0.
    bool hasRoleOrSkill(Int id) const { return gradeOf(id) > 1; }

    void role(Int id, ui::Widget& row) const;
    void roleSkill(Int id, ui::Widget& row) const;
    void pet(Int id, ui::Widget& row) const;
    void petDetail(Int id, ui::Widget& panel) const;
    /// A family goes by the id of its first grade.
    void petSkillFamily(Int id, ui::Widget& row) const;
    void equipment(Int id, ui::Widget& row) const;
    /// A set goes by the id of any of its pieces.
    void set(Int id, ui::Widget& row) const;
    void setPiece(Int id, ui::Widget& row) const;

private:
    Int gradeOf(Int id) const;
    /// Nothing for what has not been collected.
    std::optional<Int> qualityOf(Int id) const;

    const App& app;
};

}  // namespace lair
