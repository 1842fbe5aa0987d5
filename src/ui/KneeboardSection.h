#pragma once
#include <string>

namespace ZYR {

// One section of the kneeboard, paged without wrapping. Only the paging
// exists yet; the pages' contents come with the kneeboard model.
class KneeboardSection
{
public:
    KneeboardSection(const char* title, int page_count);
    virtual ~KneeboardSection();

    void go_forward();
    void go_backward();
    int get_current_page_index() const;
    int get_page_count() const;
    const char* get_title() const;

private:
    std::string mTitle;
    int mPageCount;
    int mCurrentPage = 0;
};

} // namespace ZYR
