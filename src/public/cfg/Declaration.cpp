/*
 * Moves the cells of a database row into members one by one, finding each column's position
 * through `places_`. The order of the `>>` calls must match the declared columns, because only
 * `next_` tells which comes next.
 */
#include "public/cfg/Declaration.h"

#include "platform/storage/Database.h"

namespace lair::cfg {
namespace {

/// The cell at a place, unless the column is missing or the cell NULL.
std::optional<storage::Statement::Cell> cellAt(const storage::Statement& statement, int place) {
    // Tested before the statement is asked, as -1 is not a column position.
    if (place == Cells::kMissing) return std::nullopt;
    const storage::Statement::Cell cell = statement.cell(place);
    if (cell.type() == storage::Statement::Type::Null) return std::nullopt;
    return cell;
}

}  // namespace

bool Cells::nextIsNull() const {
    // Only looks ahead: `next_` stays where it is.
    return !cellAt(statement_, places_[next_]);
}

Cells& Cells::operator>>(Int& member) {
    // `next_` moves on even when there is no cell, which keeps later members on their own columns.
    if (const auto cell = cellAt(statement_, places_[next_++])) member = cell->integer();
    return *this;
}

Cells& Cells::operator>>(double& member) {
    if (const auto cell = cellAt(statement_, places_[next_++])) member = cell->real();
    return *this;
}

Cells& Cells::operator>>(std::string& member) {
    if (const auto cell = cellAt(statement_, places_[next_++])) member = cell->text();
    return *this;
}

}  // namespace lair::cfg
