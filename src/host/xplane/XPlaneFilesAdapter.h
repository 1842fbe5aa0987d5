#pragma once
#include <cstddef>
#include <string>

#include <XPLMDataAccess.h>

#include "host/ISimFilesAdapter.h"

namespace ZYR {

// Paths of the aircraft package, of the plug-in's library and of the settings
// and state files under the host's preferences folder. Files of the older flat
// naming there move into the per-aircraft folders when first asked for.
class XPlaneFilesAdapter : public ISimFilesAdapter
{
public:
    XPlaneFilesAdapter();

    void get_configfile_path(char* out, std::size_t size) const override;
    void get_plane_path(char* out, std::size_t size) const override;
    void get_plugin_path(char* out, std::size_t size) const override;
    void get_image_path(char* out, std::size_t size, const char* name) const override;
    void get_sound_path(char* out, std::size_t size, const char* name) const override;
    void get_statefile_path(char* out, std::size_t size, const char* name, const char* suffix) const override;
    void get_settingsfile_path(char* out, std::size_t size, const char* name) const override;
    void get_menufile_path(char* out, std::size_t size, const char* name) const override;
    void get_settings_folder_path(char* out, std::size_t size) const override;
    void get_directory_separator(char* out, std::size_t size) const override;
    ~XPlaneFilesAdapter() override = default;

    std::string get_state_folder_path(const char* name, bool with_livery) const;
    std::string get_old_statefile_path(const char* suffix) const;
    std::string get_generic_settings_file_path(const char* name, const char* file_name) const;
    std::string get_old_settingsfile_path() const;

private:
    std::string plane_path() const;
    std::string prefs_folder() const;
    std::string settings_folder() const;
    // The last component of the host's livery path.
    std::string livery_name(int max_bytes, const char* when_empty) const;
    // The dataref's text with '/' made '-', cut to 20 characters.
    static std::string old_name_part(XPLMDataRef reference, int max_bytes);
    static std::string read_bytes(XPLMDataRef reference, int max_bytes, int& count);
    // Creates the folder and its parents; those made here only for the owner.
    void create_private_folder(const std::string& folder) const;
    void give_settings_file(char* out, std::size_t size, const char* name, const char* file_name) const;
    // Moves the older file to path unless copying fails; the older file stays then.
    static void migrate(const std::string& old_path, const std::string& path);
    // As migrate, but when both files are there neither is lost: the one written last
    // is the state file at path, the other its newest backup copy. A file that holds no
    // state never replaces one that does. The suffix tells how the files are read.
    static void migrate_state(const std::string& old_path, const std::string& path, const std::string& suffix);
    // Whether the state file of the suffix holds an item, read as its loader reads it; a
    // file that cannot be read is taken as holding one, as nothing can tell it is empty.
    static bool holds_state(const std::string& path, const std::string& suffix);
    // Whether first was modified after second.
    static bool written_later(const std::string& first, const std::string& second);

    std::string mSeparator;
    XPLMDataRef mAuthor;
    XPLMDataRef mDescription;
    XPLMDataRef mLivery;
};

} // namespace ZYR
