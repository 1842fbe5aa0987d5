#pragma once
#include <cstddef>

#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class KneeboardPage;
class KneeboardTable;

// The Cessna TC210M Centurion II's checklists, reference speeds and
// performance tables. The unit option only changes the best-glide weights.
class CessnaC210KneeboardBuilder : public KneeboardBuilder
{
public:
    CessnaC210KneeboardBuilder() = default;
    ~CessnaC210KneeboardBuilder() override = default;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    // True writes the best-glide weights in pounds, false in kilograms.
    void use_imperial_units(bool imperial);

    void add_takeoff_table_header(KneeboardTable& table) const;
    // The pressure altitude, then ground roll and total over 50 ft for 0, 10, 20, 30 and 40 degrees;
    // closing draws the black line under the table's last block.
    void add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* roll_0,
                               const char* total_0, const char* roll_10, const char* total_10, const char* roll_20,
                               const char* total_20, const char* roll_30, const char* total_30, const char* roll_40,
                               const char* total_40) const;
    void add_cruise_table_header(KneeboardTable& table) const;
    // RPM, manifold pressure, then %BHP, KTAS and PPH for ISA - 20, ISA and ISA + 20.
    void add_cruise_table_row(KneeboardTable& table, bool closing, const char* rpm, const char* mp,
                              const char* bhp_cold, const char* ktas_cold, const char* pph_cold, const char* bhp_std,
                              const char* ktas_std, const char* pph_std, const char* bhp_hot, const char* ktas_hot,
                              const char* pph_hot) const;

private:
    void add_normal_operations(Kneeboard& kneeboard) const;
    void add_emergency(Kneeboard& kneeboard) const;
    void add_references(Kneeboard& kneeboard) const;
    // rows holds nine blocks, S.L. to 8000 ft.
    void add_distance_table(KneeboardPage& page, const char* const (*rows)[11]) const;
    void add_cruise_page(KneeboardSection& section, int altitude, const char* const (*rows)[11],
                         std::size_t count) const;

    bool mImperialUnits = false;
};

} // namespace ZYR
