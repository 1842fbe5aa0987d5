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

// "snd": comments sound-attachment blocks of the aircraft's sound file out, or
// adds and removes their start and end conditions.
class InstallerCommandSnd : public InstallerCommand {
public:
    InstallerCommandSnd(const std::string& destination, bool optional);

    bool execute() override;
    void add_edit(const EditedSndData& edit);

    static std::unique_ptr<InstallerCommand> from_dataprovider(const IDataProvider& store, unsigned int index,
        const std::string& aircraft_folder);

private:
    const EditedSndData* find_edit(const std::string& name, bool commented) const;

    std::vector<EditedSndData> edits;
    bool optional;
};

} // namespace ZYR
