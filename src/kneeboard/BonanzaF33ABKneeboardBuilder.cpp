/*
 * Builds a kneeboard by handing the work to BonanzaKneeboardContent with the transponder items
 * switched on. The two cruise table methods pass their arguments on to functions of the same names
 * there, so a change to the pages or the table layout belongs in that class.
 */
#include "kneeboard/BonanzaF33ABKneeboardBuilder.h"

#include "kneeboard/BonanzaKneeboardContent.h"

namespace ZYR {

BonanzaF33ABKneeboardBuilder::BonanzaF33ABKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

BonanzaF33ABKneeboardBuilder::~BonanzaF33ABKneeboardBuilder() = default;

void BonanzaF33ABKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    // The content object is a temporary that lives for this one call.
    BonanzaKneeboardContent(mFiles, true).BuildKneeboard(kneeboard);
}

void BonanzaF33ABKneeboardBuilder::add_cruise_table_header(KneeboardTable& table, const char* condition) const
{
    BonanzaKneeboardContent::add_cruise_table_header(table, condition);
}

void BonanzaF33ABKneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                        const char* oat_f, const char* oat_c, const char* rpm,
                                                        const char* map, const char* pph, const char* gph,
                                                        const char* tas, const char* cas) const
{
    BonanzaKneeboardContent::add_cruise_table_row(table, closing, altitude, oat_f, oat_c, rpm, map, pph, gph, tas, cas);
}

} // namespace ZYR
