#pragma once
#include <memory>
#include <vector>

#include "host/Color.h"
#include "ui/IKneeboardEntryVisitable.h"

namespace ZYR {

class KneeboardEntry;
class KneeboardImage;
class KneeboardLable;
class KneeboardTable;
class KneeboardTitle;
class KneeboardTodo;

// One page of a kneeboard section: its entries in reading order. Every text
// is copied; colours are kept by reference and must be palette colours.
class KneeboardPage : public IKneeboardEntryVisitable
{
public:
    KneeboardPage();
    KneeboardPage(const KneeboardPage&) = delete;
    KneeboardPage& operator=(const KneeboardPage&) = delete;
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardPage() override;

    KneeboardTitle* add_title(const char* text, const Color& color, bool reset_counters);
    // indent is clamped to 0..2.
    KneeboardTodo* add_todo(const char* label, const char* todo, const Color& color, bool has_number, int indent);
    KneeboardLable* add_lable(const char* text, const Color& color, unsigned lines);
    KneeboardImage* add_image(const char* path);
    KneeboardTable* add_table(unsigned cols_number, unsigned row_lines);
    // Number of the page's first numbered todo at indent 0, so a list can run on from the previous page.
    void set_todo_start_counter(int counter);
    int get_todo_start_counter() const;
    std::vector<const KneeboardEntry*> get_entries() const;

private:
    template <typename T>
    T* append(std::unique_ptr<T> entry);

    std::vector<std::unique_ptr<KneeboardEntry>> mEntries;
    int mTodoStartCounter = 1;
};

} // namespace ZYR
