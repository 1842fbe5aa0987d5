#pragma once
#include <memory>
#include <vector>

namespace ZYR {

class KneeboardSection;

// The checklist book of an aircraft: sections paged without wrapping.
class Kneeboard
{
public:
    Kneeboard();
    ~Kneeboard();
    Kneeboard(const Kneeboard&) = delete;
    Kneeboard& operator=(const Kneeboard&) = delete;

    // Takes ownership.
    void add_section(KneeboardSection* section);
    void next_section();
    void prev_section();
    // Null when there is no section at the current index.
    KneeboardSection* get_current_section() const;
    int get_current_section_index() const;

private:
    std::vector<std::unique_ptr<KneeboardSection>> mSections;
    int mCurrent = 0;
};

} // namespace ZYR
