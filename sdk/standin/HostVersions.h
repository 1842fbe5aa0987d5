#pragma once
// The host's own items that differ between its versions, as its lists of each give them: the
// catalogue holds every version's items, and a host of a given version withdraws the ones it
// lacks, older or newer, and gives its own resting values.
#include <string>

namespace zyr_standin {

class HostVersions
{
public:
    // Withdraws the items a host of this version lacks (their handles read as missing), gives
    // back those it has, and sets the resting values that change with the version.
    static void apply(int xplane_version);
    // Whether a host of another version has the name: looking it up is no fault of a plug-in.
    static bool of_another_version(const std::string& name, int xplane_version);
};

} // namespace zyr_standin
