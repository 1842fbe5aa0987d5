#pragma once
#include <initializer_list>
#include <vector>

namespace ZYR {

class IActivated;
class IDataProvider;
class IDataReceiver;
class IStateful;
class ISystemVisitable;
class ISystemVisitor;
class IUpdate;

// Forwards one life-cycle call to an aircraft's parts in the order given. A null entry is a
// part the aircraft's variant does not have, and is skipped.
namespace PartForwarding {

void enable(const std::vector<IActivated*>& parts);
void disable(const std::vector<IActivated*>& parts);
void save(const std::vector<IStateful*>& parts, IDataReceiver& receiver);
void load(const std::vector<IStateful*>& parts, const IDataProvider& provider);
void visit(const std::vector<ISystemVisitable*>& parts, ISystemVisitor& visitor);
void update(const std::vector<IUpdate*>& parts, float dt);

// The runs one after the other: orders that share runs of parts are built from them.
template <typename Part>
std::vector<Part*> join(std::initializer_list<std::vector<Part*>> runs)
{
    std::vector<Part*> list;
    for (const std::vector<Part*>& run : runs) {
        list.insert(list.end(), run.begin(), run.end());
    }
    return list;
}

} // namespace PartForwarding
} // namespace ZYR
