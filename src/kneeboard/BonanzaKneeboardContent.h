#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class Kneeboard;
class KneeboardPage;
class KneeboardTable;

// The book the F33A and V35B builders share: the V35B's differs only in the
// two transponder items it lacks.
class BonanzaKneeboardContent : public KneeboardBuilder
{
public:
    BonanzaKneeboardContent(const ISimFilesAdapter& files, bool with_transponder_items);
    void BuildKneeboard(Kneeboard& kneeboard) const override;
    // The condition goes into the wide cell of the first header row.
    static void add_cruise_table_header(KneeboardTable& table, const char* condition);
    static void add_cruise_table_row(KneeboardTable& table, bool closing, const char* altitude, const char* oat_f,
                                     const char* oat_c, const char* rpm, const char* map, const char* pph,
                                     const char* gph, const char* tas, const char* cas);

private:
    // A zoomable chart at 70% of the page's height.
    static void add_image(KneeboardPage& page, const ISimFilesAdapter& files, const char* name);

    const ISimFilesAdapter& mFiles;
    bool mWithTransponderItems;
};

} // namespace ZYR
