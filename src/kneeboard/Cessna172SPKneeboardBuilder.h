#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class KneeboardTable;

class Cessna172SPKneeboardBuilder : public KneeboardBuilder
{
public:
    Cessna172SPKneeboardBuilder();
    ~Cessna172SPKneeboardBuilder() override;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_takeoff_table_header(KneeboardTable& table) const;
    // The pressure altitude, then ground roll and total over 50 ft for 0, 10, 20, 30 and 40 degrees.
    void add_takeoff_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* roll_0,
                               const char* total_0, const char* roll_10, const char* total_10, const char* roll_20,
                               const char* total_20, const char* roll_30, const char* total_30, const char* roll_40,
                               const char* total_40) const;
    void add_cruise_table_header(KneeboardTable& table) const;
    // Pressure altitude, RPM, then %BHP, KTAS and GPH for ISA - 20, ISA and ISA + 20.
    void add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* rpm,
                              const char* bhp_cold, const char* ktas_cold, const char* gph_cold, const char* bhp_std,
                              const char* ktas_std, const char* gph_std, const char* bhp_hot, const char* ktas_hot,
                              const char* gph_hot) const;
};

} // namespace ZYR
