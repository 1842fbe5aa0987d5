#pragma once
#include "kneeboard/KneeboardBuilder.h"

namespace ZYR {

class ISimFilesAdapter;
class KneeboardTable;

class TurboArrowKneeboardBuilder : public KneeboardBuilder
{
public:
    explicit TurboArrowKneeboardBuilder(const ISimFilesAdapter& files);
    ~TurboArrowKneeboardBuilder() override;
    void BuildKneeboard(Kneeboard& kneeboard) const override;

    void add_priming_table_header(KneeboardTable& table) const;
    // Outside air temperature in degrees C, shortest and longest priming in seconds.
    void add_priming_table_row(KneeboardTable& table, int oat_c, int min_s, int max_s) const;

private:
    const ISimFilesAdapter& mFiles;
};

} // namespace ZYR
