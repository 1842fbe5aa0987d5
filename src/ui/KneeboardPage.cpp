/*
 * Keeps a page's entries in the order they were added. The add methods build the concrete entry
 * and pass it to append, which takes ownership and returns a plain pointer for further settings;
 * callers must not delete it.
 */
#include "ui/KneeboardPage.h"

#include "ui/KneeboardChanges.h"
#include "ui/KneeboardChildren.h"
#include "ui/KneeboardImage.h"
#include "ui/KneeboardLable.h"
#include "ui/KneeboardTable.h"
#include "ui/KneeboardTitle.h"
#include "ui/KneeboardTodo.h"

namespace ZYR {

KneeboardPage::KneeboardPage()
{
    // A new page has no entry yet that could note the change.
    KneeboardChanges::note();
}

KneeboardPage::~KneeboardPage() = default;

// The visitor gets the entries in page order, never the page itself.
void KneeboardPage::accept(IKneeboardEntryVisitor& visitor) const
{
    for (const auto& entry : mEntries) {
        entry->accept(visitor);
    }
}

template <typename T>
T* KneeboardPage::append(std::unique_ptr<T> entry)
{
    // Taken before the move, which leaves entry null.
    T* raw = entry.get();
    mEntries.push_back(std::move(entry));
    return raw;
}

KneeboardTitle* KneeboardPage::add_title(const char* text, const Color& color, bool reset_counters)
{
    return append(std::make_unique<KneeboardTitle>(text, color, reset_counters));
}

KneeboardTodo* KneeboardPage::add_todo(const char* label, const char* todo, const Color& color, bool has_number,
                                       int indent)
{
    return append(std::make_unique<KneeboardTodo>(label, todo, color, has_number, indent));
}

KneeboardLable* KneeboardPage::add_lable(const char* text, const Color& color, unsigned lines)
{
    return append(std::make_unique<KneeboardLable>(text, color, lines));
}

KneeboardImage* KneeboardPage::add_image(const char* path)
{
    return append(std::make_unique<KneeboardImage>(path));
}

KneeboardTable* KneeboardPage::add_table(unsigned cols_number, unsigned row_lines)
{
    return append(std::make_unique<KneeboardTable>(cols_number, row_lines));
}

void KneeboardPage::set_todo_start_counter(int counter)
{
    mTodoStartCounter = counter;
    // No entry is made here, so the change has to be noted by hand.
    KneeboardChanges::note();
}

int KneeboardPage::get_todo_start_counter() const
{
    return mTodoStartCounter;
}

std::vector<const KneeboardEntry*> KneeboardPage::get_entries() const
{
    // A snapshot: entries added later are missing from it.
    return kneeboard_children<const KneeboardEntry>(mEntries);
}

} // namespace ZYR
