/*
 * Receives kneeboard entries by concrete type: an entry's accept passes itself to visit and the
 * overload is chosen there, so a new entry type needs its own.
 */
#pragma once

namespace ZYR {

class KneeboardTitle;
class KneeboardTodo;
class KneeboardLable;
class KneeboardImage;
class KneeboardTable;

class IKneeboardEntryVisitor
{
public:
    virtual void visit(const KneeboardTitle& title) = 0;
    virtual void visit(const KneeboardTodo& todo) = 0;
    virtual void visit(const KneeboardLable& lable) = 0;
    virtual void visit(const KneeboardImage& image) = 0;
    virtual void visit(const KneeboardTable& table) = 0;
    virtual ~IKneeboardEntryVisitor() = default;
};

} // namespace ZYR
