#pragma once

namespace ZYR {

// Counts every change to any kneeboard's contents (an entry, row or cell made, an entry's
// setting changed): a drawer that laid a page out keeps its layout only while the count stands.
// Kneeboards are built once and then only read, so the count is still in flight.
class KneeboardChanges
{
public:
    static void note();
    static unsigned count();
};

} // namespace ZYR
