/*
 * Keeps the cells of one table row in the order they were added, owning them and lending out
 * pointers.
 */
#include "ui/KneeboardTableRow.h"

#include "ui/KneeboardChanges.h"
#include "ui/KneeboardChildren.h"
#include "ui/KneeboardTableCell.h"

namespace ZYR {

// Notes the change here, so KneeboardTable::add_row need not do it.
KneeboardTableRow::KneeboardTableRow()
{
    KneeboardChanges::note();
}

KneeboardTableRow::~KneeboardTableRow() = default;

// The returned pointer survives later additions, as only the owning pointers move when the vector
// grows.
KneeboardTableCell* KneeboardTableRow::add_cell(const char* text, unsigned colspan, unsigned rowspan, bool top,
                                                bool right, bool bottom, bool left)
{
    mCells.push_back(std::make_unique<KneeboardTableCell>(text, colspan, rowspan, top, right, bottom, left));
    return mCells.back().get();
}

std::vector<const KneeboardTableCell*> KneeboardTableRow::get_cells() const
{
    return kneeboard_children<const KneeboardTableCell>(mCells);
}

} // namespace ZYR
