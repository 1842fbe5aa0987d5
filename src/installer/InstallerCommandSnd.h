#pragma once
#include <memory>
#include <string>
#include <vector>

#include "installer/InstallerCommand.h"

namespace ZYR {

// The edit of the sound blocks with one name.
struct EditedSndData {
    std::string id;
    std::vector<std::string> start_events;
    std::vector<std::string> end_events;
    std::vector<std::string> removed_start_events;
    std::vector<std::string> removed_end_events;
    bool commented = false;
};

// One block of a sound file, as the package side compares them.
struct SndData {
    std::string name;
    std::vector<std::string> start_events;
    std::vector<std::string> end_events;
    bool commented = false;
};

// "snd": comments sound-attachment blocks of the aircraft's sound file out, or
// adds and removes their start and end conditions.
class InstallerCommandSnd : public InstallerCommand
{
public:
    InstallerCommandSnd(const std::string& destination, bool optional);

    bool execute() override;
    void add_edit(const EditedSndData& edit);

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
                                                               const std::string& aircraft_folder);

    // Package side: records the edits that turn the old file's blocks into the new
    // file's; false (and a notice on standard output) when the blocks do not match.
    static bool to_datareceiver(IDataReceiver& receiver, const std::string& old_path, const std::string& new_path,
                                const std::string& destination, unsigned int index);
    static void fileToVector(const std::string& path, std::vector<SndData>& blocks);
    static bool vectorsAreEqual(const std::vector<std::string>& a, const std::vector<std::string>& b);

private:
    const EditedSndData* find_edit(const std::string& name, bool commented) const;

    std::vector<EditedSndData> edits;
    bool optional;
};

} // namespace ZYR
