#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardTable;

// The normal checklists differ between the BAF model (tip-tank transfer, main
// and auxiliary fuel pumps) and the civil one.
class SF260KneeboardBuilder : public KneeboardBuilder
{
public:
    explicit SF260KneeboardBuilder(const ISimFilesAdapter& files);
    ~SF260KneeboardBuilder() override;
    void set_is_baf(bool is_baf);
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_takeoff_table_header(KneeboardTable& table) const;
    // Pressure altitude, then ground roll and distance over 50 ft at ISA - 20, ISA + 0 and ISA + 20.
    void add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* roll_cold,
                               const char* total_cold, const char* roll_std, const char* total_std,
                               const char* roll_hot, const char* total_hot) const;
    void add_cruise_table_header(KneeboardTable& table) const;
    void add_cruise_table_row(KneeboardTable& table, bool closing, const char* rpm, const char* map, const char* bhp,
                              const char* ktas, const char* gph) const;
    void add_landing_table_header(KneeboardTable& table) const;
    void add_landing_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* cold,
                               const char* standard, const char* hot) const;

private:
    bool mIsBaf = false;
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
