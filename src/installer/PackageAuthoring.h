#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace ZYR {

// Prepares installer entries for a package from an aircraft file before and
// after the package's edits. Used by the authoring tool, never by the plug-in.
class PackageAuthoring
{
public:
    PackageAuthoring() = delete;

    // arguments: command word, old file, new file, destination relative to the
    // aircraft folder, entry index, and for acf and applydiff the folder of the
    // written "N.stx" file. Prints the entry's "key=value" lines to out and
    // notices to standard output; returns the process exit code.
    static int run(const std::vector<std::string>& arguments, std::ostream& out);
};

} // namespace ZYR
