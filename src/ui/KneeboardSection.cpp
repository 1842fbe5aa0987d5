#include "ui/KneeboardSection.h"

namespace ZYR {

KneeboardSection::KneeboardSection(const char* title, int page_count)
    : mTitle(title != nullptr ? title : "")
    , mPageCount(page_count > 0 ? page_count : 0)
{
}

KneeboardSection::~KneeboardSection() = default;

void KneeboardSection::go_forward()
{
    if (mCurrentPage + 1 < mPageCount) {
        ++mCurrentPage;
    }
}

void KneeboardSection::go_backward()
{
    if (mCurrentPage > 0) {
        --mCurrentPage;
    }
}

int KneeboardSection::get_current_page_index() const { return mCurrentPage; }

int KneeboardSection::get_page_count() const { return mPageCount; }

const char* KneeboardSection::get_title() const { return mTitle.c_str(); }

} // namespace ZYR
