#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"

namespace ZYR {

class KneeboardPage;

// A tab of the kneeboard: its pages, paged without wrapping. Both colours are
// kept by reference (palette colours only).
class KneeboardSection
{
public:
    KneeboardSection(const char* label, const Color& color);
    KneeboardSection(const KneeboardSection&) = delete;
    KneeboardSection& operator=(const KneeboardSection&) = delete;
    virtual ~KneeboardSection();

    void set_border_color(const Color& color);
    KneeboardPage* add_page();

    bool can_go_forward() const;
    bool can_go_backward() const;
    void go_forward();
    void go_backward();
    // Null when the section has no page.
    KneeboardPage* get_current_page() const;
    unsigned get_current_page_index() const;
    std::vector<KneeboardPage*> get_pages() const;
    const std::string& get_label() const;
    const Color& get_bg_color() const;
    const Color& get_border_color() const;

private:
    std::string mLabel;
    std::vector<std::unique_ptr<KneeboardPage>> mPages;
    const Color* mBgColor;
    const Color* mBorderColor;
    unsigned mCurrentPage = 0;
};

} // namespace ZYR
