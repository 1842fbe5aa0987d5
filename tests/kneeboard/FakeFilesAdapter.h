/*
 * Gives kneeboard tests a files adapter that makes up paths from a plane folder and never touches
 * the disk. The getters share one bounded writer, and tests get the same image path as a string to
 * compare with.
 */
#pragma once
#include <cstdio>
#include <string>

#include "host/ISimFilesAdapter.h"

namespace ZYR::KneeboardTest {

// Forms image paths as the host bridge does: the aircraft folder, the
// package's image folder, then the name. Other paths are not needed here.
class FakeFilesAdapter : public ISimFilesAdapter
{
public:
    // The folder needs its trailing slash, since the other parts are appended to it directly.
    explicit FakeFilesAdapter(std::string plane = "/planes/Test/")
        : mPlane(std::move(plane))
    {
    }

    void get_configfile_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_plane_path(char* out, std::size_t size) const override { write(out, size, mPlane); }
    void get_plugin_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_image_path(char* out, std::size_t size, const char* name) const override
    {
        write(out, size, mPlane + "plugins/ZYR/data/images/" + name);
    }
    void get_sound_path(char* out, std::size_t size, const char* name) const override
    {
        write(out, size, mPlane + "plugins/ZYR/data/sounds/" + name);
    }
    void get_statefile_path(char* out, std::size_t size, const char*, const char*) const override
    {
        write(out, size, "");
    }
    void get_settingsfile_path(char* out, std::size_t size, const char*) const override { write(out, size, ""); }
    void get_menufile_path(char* out, std::size_t size, const char*) const override { write(out, size, ""); }
    void get_settings_folder_path(char* out, std::size_t size) const override { write(out, size, ""); }
    void get_directory_separator(char* out, std::size_t size) const override { write(out, size, "/"); }

    // Must form the same path as get_image_path, but is not bound by a buffer size.
    std::string image(const std::string& name) const { return mPlane + "plugins/ZYR/data/images/" + name; }

private:
    static void write(char* out, std::size_t size, const std::string& text)
    {
        // Writes the whole text or an empty string, never a cut path. Five characters need a size
        // of at least 6 for the closing null; with size 5 the result is empty, and with size 0 the
        // buffer is left untouched.
        if (size > 0) {
            std::snprintf(out, size, "%s", text.size() < size ? text.c_str() : "");
        }
    }

    std::string mPlane;
};

} // namespace ZYR::KneeboardTest
