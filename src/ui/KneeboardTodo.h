#pragma once
#include <string>

#include "ui/KneeboardEntry.h"

namespace ZYR {

// A checklist item: the item's label, the action shown right-aligned, and
// its numbering level (0 to 2).
class KneeboardTodo : public KneeboardEntry
{
public:
    KneeboardTodo(const char* label, const char* todo, const Color& color, bool has_number, int indent);
    void accept(IKneeboardEntryVisitor& visitor) const override;
    ~KneeboardTodo() override;

    const std::string& get_label() const;
    const std::string& get_todo() const;
    int get_indent() const;
    bool has_number() const;
    // Clamped to 0..2.
    void set_indent(int indent);
    void set_has_number(bool has_number);

private:
    std::string mLabel;
    std::string mTodo;
    bool mHasNumber = true;
    int mIndent = 0;
};

} // namespace ZYR
