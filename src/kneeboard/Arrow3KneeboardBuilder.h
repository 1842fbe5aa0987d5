/*
 * Declares a kneeboard builder whose two cruise tables each pair a header method with a row
 * method, so a change to the columns of one has to be made in the other as well.
 */
#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardSection;
class KneeboardTable;

class Arrow3KneeboardBuilder : public KneeboardBuilder
{
public:
    explicit Arrow3KneeboardBuilder(const ISimFilesAdapter& files);
    ~Arrow3KneeboardBuilder() override;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_best_power_cruise_table_header(KneeboardTable& table) const;
    // Manifold pressures for 55% and 65% at 2200 and 2500 RPM, then 75% at 2500 RPM.
    void add_best_power_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* isa_f,
                                         const char* isa_c, const char* mp_55_2200, const char* mp_55_2500,
                                         const char* mp_65_2200, const char* mp_65_2500, const char* mp_75_2500) const;
    void add_best_economy_cruise_table_header(KneeboardTable& table) const;
    // Takes seven texts after closing where the best-power row takes eight, because there is no
    // 75% pressure. Fahrenheit comes before Celsius.
    void add_best_economy_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* isa_f,
                                           const char* isa_c, const char* mp_55_2200, const char* mp_55_2500,
                                           const char* mp_65_2200, const char* mp_65_2500) const;

private:
    void add_chart_pages(KneeboardSection& section, int first, int last) const;

    // Held by reference, so the adapter has to outlive the builder.
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
