#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZYR {

class IDataProvider;
class IDataReceiver;
class IHotSpotsProvider;

// One change of one aircraft file, made by an installation and undone by the
// removal. Failures are thrown as the installer's error text (a std::string).
class InstallerCommand
{
public:
    explicit InstallerCommand(const std::string& destination);
    InstallerCommand(const InstallerCommand&) = delete;
    InstallerCommand& operator=(const InstallerCommand&) = delete;
    // First in the table of virtual operations, before execute and unexecute.
    virtual ~InstallerCommand();

    // The base part of every execution: the backup of an existing destination.
    virtual bool execute();
    // Puts the destination's backup back, when there is one.
    virtual bool unexecute();

    const std::string& get_destination_path() const;
    void backup_active(bool active);
    bool is_backup_active() const;

    static bool file_exists(const std::string& path);
    static bool backup_exists(const std::string& path);
    static std::string backup_path(const std::string& path);
    // Keeps an existing backup (the first one holds the aircraft's own file);
    // throws when the backup cannot be made, before anything is changed.
    static void create_backup(const std::string& path);
    // Copies the backup back over path and then removes it; throws, keeping the
    // backup, when it cannot be copied back.
    static void restore_backup(const std::string& path);
    static bool copy_file(const std::string& source, const std::string& destination);

    // Parses the whole command list; throws the error text of the first bad entry,
    // whose number is then left in entry when given.
    static void array_from_dataprovider(const IHotSpotsProvider& hotspots, const IDataProvider& store,
                                        std::vector<std::unique_ptr<InstallerCommand>>& commands,
                                        const std::string& aircraft_folder, unsigned int* entry = nullptr);

    // Helpers for the factories.
    static std::string key_of(unsigned int index, const char* name);
    static std::string required_value(const IDataProvider& store, const std::string& key,
                                      const char* missing_text = "ZYR Installation: Key not found");
    static std::string value_or_empty(const IDataProvider& store, const std::string& key);
    // The relative path under key, confined to the aircraft folder.
    static std::string required_path(const IDataProvider& store, unsigned int index, const char* name,
                                     const std::string& aircraft_folder,
                                     const char* missing_text = "ZYR Installation: Key not found");
    // The scrambled value of a present key, unscrambled when decode is set.
    static std::string decoded_value(const IDataProvider& store, const std::string& key, bool decode);
    // The one-line ("act.N.rpl.M.f", "act.N.rpl.M.c") pairs, up to the first missing one.
    static std::vector<std::pair<std::string, std::string>> replacement_pairs(const IDataProvider& store,
                                                                              unsigned int index, bool decode);
    // "act.N.optional" present and exactly "true".
    static bool optional_flag(const IDataProvider& store, unsigned int index);

protected:
    // Reads the destination. When it cannot be read, an optional command answers false
    // (nothing to do); any other throws error followed by the path.
    bool read_destination(std::string& content, bool optional, const char* error) const;

    bool backup = true;
    std::string destination;
};

} // namespace ZYR
