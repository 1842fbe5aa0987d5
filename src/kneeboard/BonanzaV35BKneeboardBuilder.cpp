/*
 * Produces the V35B's book by passing build and table calls on to BonanzaKneeboardContent.
 * BuildKneeboard makes a short-lived content object for the job, while the two table methods go to
 * its static functions and so need no object.
 */
#include "kneeboard/BonanzaV35BKneeboardBuilder.h"

#include "kneeboard/BonanzaKneeboardContent.h"

namespace ZYR {

BonanzaV35BKneeboardBuilder::BonanzaV35BKneeboardBuilder(const ISimFilesAdapter& files)
    : mFiles(files)
{
}

BonanzaV35BKneeboardBuilder::~BonanzaV35BKneeboardBuilder() = default;

void BonanzaV35BKneeboardBuilder::BuildKneeboard(Kneeboard& kneeboard) const
{
    // False leaves out the two transponder items; the temporary content object is gone once this
    // statement ends.
    BonanzaKneeboardContent(mFiles, false).BuildKneeboard(kneeboard);
}

void BonanzaV35BKneeboardBuilder::add_cruise_table_header(KneeboardTable& table, const char* condition) const
{
    BonanzaKneeboardContent::add_cruise_table_header(table, condition);
}

void BonanzaV35BKneeboardBuilder::add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude,
                                                       const char* oat_f, const char* oat_c, const char* rpm,
                                                       const char* map, const char* pph, const char* gph,
                                                       const char* tas, const char* cas) const
{
    BonanzaKneeboardContent::add_cruise_table_row(table, closing, altitude, oat_f, oat_c, rpm, map, pph, gph, tas, cas);
}

} // namespace ZYR
