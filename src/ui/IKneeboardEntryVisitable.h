/*
 * Lets a visitor reach an entry's concrete type through accept.
 */
#pragma once

namespace ZYR {

class IKneeboardEntryVisitor;

class IKneeboardEntryVisitable
{
public:
    virtual void accept(IKneeboardEntryVisitor& visitor) const = 0;
    virtual ~IKneeboardEntryVisitable() = default;
};

} // namespace ZYR
