#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardTable;
class KneeboardTableCell;

// The DHC-2 Beaver's checklists, its reference tables with the landplane and
// the ski/seaplane figures side by side, and its performance chart.
class BeaverKneeboardBuilder : public KneeboardBuilder
{
public:
    explicit BeaverKneeboardBuilder(const ISimFilesAdapter& files);
    ~BeaverKneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    // A borderless row: the label over two columns at the left, the two
    // values right-aligned. Returns the seaplane cell.
    KneeboardTableCell* add_table_row(KneeboardTable& table, const char* label, const char* landplane,
                                      const char* seaplane) const;

private:
    void add_table_heading(KneeboardTable& table) const;

    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
