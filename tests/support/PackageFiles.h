/*
 * Answers path requests for tests: names of images and sounds are joined to a root folder, while
 * requests for configuration, state, settings and other places get an empty string. Each answer is
 * copied into the caller's buffer by one helper.
 */
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "host/ISimFilesAdapter.h"

namespace ZYRTest {

// The package's images and sounds under root (by default the source tree's), no other files.
class PackageFiles : public ZYR::ISimFilesAdapter
{
public:
    explicit PackageFiles(std::string root = std::string(ZYR_SOURCE_DIR) + "/data")
        : root(std::move(root))
    {
    }
    static void give(char* out, std::size_t size, const std::string& path)
    {
        // A path that does not fit with its terminator is answered as empty rather than cut short,
        // so the caller never gets the name of some other file: a buffer of 10 takes 9 characters,
        // while a path of 10 gives an empty string.
        std::snprintf(out, size, "%s", path.size() < size ? path.c_str() : "");
    }
    void get_configfile_path(char* out, std::size_t size) const override { give(out, size, ""); }
    void get_plane_path(char* out, std::size_t size) const override { give(out, size, ""); }
    void get_plugin_path(char* out, std::size_t size) const override { give(out, size, ""); }
    void get_image_path(char* out, std::size_t size, const char* name) const override
    {
        give(out, size, root + "/images/" + name);
    }
    void get_sound_path(char* out, std::size_t size, const char* name) const override
    {
        give(out, size, root + "/sounds/" + name);
    }
    void get_statefile_path(char* out, std::size_t size, const char*, const char*) const override
    {
        give(out, size, "");
    }
    void get_settingsfile_path(char* out, std::size_t size, const char*) const override { give(out, size, ""); }
    void get_menufile_path(char* out, std::size_t size, const char*) const override { give(out, size, ""); }
    void get_settings_folder_path(char* out, std::size_t size) const override { give(out, size, ""); }
    void get_directory_separator(char* out, std::size_t size) const override { give(out, size, "/"); }

private:
    std::string root;
};

} // namespace ZYRTest
