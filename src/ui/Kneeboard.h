#pragma once
#include <memory>
#include <vector>

#include "host/Color.h"

namespace ZYR {

class KneeboardSection;

// The checklist book of an aircraft: sections shown as tabs, paged without wrapping.
class Kneeboard
{
public:
    Kneeboard();
    Kneeboard(const Kneeboard&) = delete;
    Kneeboard& operator=(const Kneeboard&) = delete;
    virtual ~Kneeboard();

    // The section's background and border both refer to color.
    KneeboardSection* add_section(const char* label, const Color& color);

    void next_section();
    void prev_section();
    void select_section(unsigned index);
    // Null when the kneeboard is empty.
    KneeboardSection* get_current_section() const;
    unsigned get_current_section_index() const;
    std::vector<KneeboardSection*> get_sections() const;
    bool is_empty() const;
    // Every section goes, for a book built again.
    void clear();

private:
    std::vector<std::unique_ptr<KneeboardSection>> mSections;
    unsigned mCurrentSection = 0;
};

} // namespace ZYR
