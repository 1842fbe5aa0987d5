/*
 * Gives the code under test a real folder for its settings files and answers the other path
 * requests with an empty string, so a test needs no simulator folders.
 */
#pragma once
#include <cstdio>
#include <string>

#include "host/ISimFilesAdapter.h"

namespace ZYR {

// A files adapter that knows only the settings folder.
class SettingsFolder : public ISimFilesAdapter
{
public:
    // The separator is added here, so a caller can append a file name directly.
    explicit SettingsFolder(const std::string& folder)
        : folder(folder + "/")
    {
    }
    // Writes just the terminator, without looking at the size: the buffer must hold at least one
    // character.
    void get_configfile_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_plane_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_plugin_path(char* out, std::size_t) const override { out[0] = 0; }
    void get_image_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_sound_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_statefile_path(char* out, std::size_t, const char*, const char*) const override { out[0] = 0; }
    void get_settingsfile_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_menufile_path(char* out, std::size_t, const char*) const override { out[0] = 0; }
    void get_settings_folder_path(char* out, std::size_t size) const override
    {
        // Cuts a longer path to fit the buffer and still terminates it.
        std::snprintf(out, size, "%s", folder.c_str());
    }
    void get_directory_separator(char* out, std::size_t size) const override { std::snprintf(out, size, "/"); }
    std::string folder;
};

} // namespace ZYR
