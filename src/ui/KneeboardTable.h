#pragma once
#include <memory>
#include <vector>

#include "ui/KneeboardEntry.h"

namespace ZYR {

class KneeboardTableRow;

// A table of equal-width columns; always black, which is also its cells' text colour.
// row_lines is kept for the builders and does not change the drawing.
class KneeboardTable : public KneeboardEntry
{
public:
    KneeboardTable(unsigned cols_number, unsigned row_lines);
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardTable() override;

    KneeboardTableRow* add_row();
    std::vector<const KneeboardTableRow*> get_rows() const;
    unsigned get_cols_number() const;
    unsigned get_row_lines() const;

private:
    std::vector<std::unique_ptr<KneeboardTableRow>> mRows;
    unsigned mColsNumber;
    unsigned mRowLines;
};

} // namespace ZYR
