/*
 * Implements a checklist entry whose numbering and indent can still change after construction.
 * Both setters end with KneeboardChanges::note, and accept hands the entry to the visitor.
 */
#include "ui/KneeboardTodo.h"

#include "helpers/Helpers.h"
#include "ui/IKneeboardEntryVisitor.h"
#include "ui/KneeboardChanges.h"

namespace ZYR {

KneeboardTodo::KneeboardTodo(const char* label, const char* todo, const Color& color, bool has_number, int indent)
    : KneeboardEntry(color)
    , mLabel(label != nullptr ? label : "")
    , mTodo(todo != nullptr ? todo : "")
    , mHasNumber(has_number)
{
    // Going through the setter gives the constructor the same clamping and change note as later
    // calls.
    set_indent(indent);
}

void KneeboardTodo::accept(IKneeboardEntryVisitor& visitor) const
{
    visitor.visit(*this);
}

KneeboardTodo::~KneeboardTodo() = default;

const std::string& KneeboardTodo::get_label() const
{
    return mLabel;
}

const std::string& KneeboardTodo::get_todo() const
{
    return mTodo;
}

int KneeboardTodo::get_indent() const
{
    return mIndent;
}

bool KneeboardTodo::has_number() const
{
    return mHasNumber;
}

// An indent of 5 becomes 2 and -1 becomes 0, so readers of mIndent can rely on the range.
void KneeboardTodo::set_indent(int indent)
{
    mIndent = static_cast<int>(Helpers::limit_between(static_cast<float>(indent), 0.0f, 2.0f));
    KneeboardChanges::note();
}

void KneeboardTodo::set_has_number(bool has_number)
{
    mHasNumber = has_number;
    KneeboardChanges::note();
}

} // namespace ZYR
