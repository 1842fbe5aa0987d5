#pragma once
#include <memory>
#include <vector>

namespace ZYR {

class KneeboardTableCell;

class KneeboardTableRow
{
public:
    KneeboardTableRow();
    KneeboardTableRow(const KneeboardTableRow&) = delete;
    KneeboardTableRow& operator=(const KneeboardTableRow&) = delete;
    virtual ~KneeboardTableRow();

    // Borders in the order top, right, bottom, left; black, no padding, centred.
    KneeboardTableCell* add_cell(const char* text, unsigned colspan, unsigned rowspan, bool top, bool right,
                                 bool bottom, bool left);
    std::vector<const KneeboardTableCell*> get_cells() const;

private:
    std::vector<std::unique_ptr<KneeboardTableCell>> mCells;
};

} // namespace ZYR
