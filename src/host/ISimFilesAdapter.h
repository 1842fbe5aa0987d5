#pragma once
#include <cstddef>

namespace ZYR {

// Where the plug-in's files lie. Every operation writes a NUL-terminated path
// into the caller's buffer of size characters; a path that does not fit gives
// an empty text, which callers log and then write nothing.
class ISimFilesAdapter
{
public:
    // The size of the path buffers throughout the system.
    static constexpr std::size_t PATH_SIZE = 2048;

    virtual void get_configfile_path(char* out, std::size_t size) const = 0;
    // The aircraft's folder, ending with the separator.
    virtual void get_plane_path(char* out, std::size_t size) const = 0;
    // The plug-in's own library file.
    virtual void get_plugin_path(char* out, std::size_t size) const = 0;
    // name may hold sub-folders written with '/'.
    virtual void get_image_path(char* out, std::size_t size, const char* name) const = 0;
    virtual void get_sound_path(char* out, std::size_t size, const char* name) const = 0;
    // The state file of the aircraft and livery; creates its folder and moves
    // an older file there.
    virtual void get_statefile_path(char* out, std::size_t size, const char* name, const char* suffix) const = 0;
    virtual void get_settingsfile_path(char* out, std::size_t size, const char* name) const = 0;
    virtual void get_menufile_path(char* out, std::size_t size, const char* name) const = 0;
    // The plug-in's folder beside the host's preferences, ending with the separator.
    virtual void get_settings_folder_path(char* out, std::size_t size) const = 0;
    virtual void get_directory_separator(char* out, std::size_t size) const = 0;
    virtual ~ISimFilesAdapter() = default;
};

} // namespace ZYR
