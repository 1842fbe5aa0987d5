/*
 * Builds a kneeboard table as a list of rows that it owns, while callers fill them through plain
 * pointers. Drawing reaches it through accept, which hands the table to the visitor.
 */
#include "ui/KneeboardTable.h"

#include "ui/IKneeboardEntryVisitor.h"
#include "ui/KneeboardTableRow.h"
#include "ui/KneeboardChildren.h"

namespace ZYR {

KneeboardTable::KneeboardTable(unsigned cols_number, unsigned row_lines)
    : KneeboardEntry(Color::black)
    , mColsNumber(cols_number)
    , mRowLines(row_lines)
{
}

void KneeboardTable::accept(IKneeboardEntryVisitor& visitor) const
{
    visitor.visit(*this);
}

KneeboardTable::~KneeboardTable() = default;

// The pointer stays valid while the table lives, even as more rows are added, because each row is
// a separate heap object.
KneeboardTableRow* KneeboardTable::add_row()
{
    mRows.push_back(std::make_unique<KneeboardTableRow>());
    return mRows.back().get();
}

std::vector<const KneeboardTableRow*> KneeboardTable::get_rows() const
{
    return kneeboard_children<const KneeboardTableRow>(mRows);
}

unsigned KneeboardTable::get_cols_number() const
{
    return mColsNumber;
}

unsigned KneeboardTable::get_row_lines() const
{
    return mRowLines;
}

} // namespace ZYR
