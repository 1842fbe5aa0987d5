/*
 * Stands in for what XPlaneSetupAdapter asks of its surroundings: paths, aircraft configuration,
 * disabling and version. The public fields are the controls: a test sets them before the adapter
 * asks, and the answers are made from their current values.
 */
#pragma once
#include <cstdio>
#include <list>
#include <string>

#include "core/IPluginDisabler.h"
#include "core/IVersionProvider.h"
#include "core/Position3D.h"
#include "host/ISimFilesAdapter.h"
#include "installer/XPlaneSetupAdapter.h"

namespace ZYR {
namespace InstallerTest {

// What the package setup needs around it: the aircraft's paths, its
// configuration, the plug-in's disabling and version.
class FakeFiles : public ISimFilesAdapter
{
public:
    // Has to end in a slash, since the configuration path is joined to it directly: ".../Baron
    // B58/" becomes ".../Baron B58/plugins/ZYR/data/configuration.cfg".
    std::string plane;
    std::string plugin;
    // As in the other path functions here, the caller's buffer sets the limit: a longer path is
    // cut and still ends in a zero byte.
    void get_configfile_path(char* out, std::size_t size) const override
    {
        std::snprintf(out, size, "%splugins/ZYR/data/configuration.cfg", plane.c_str());
    }
    void get_plane_path(char* out, std::size_t size) const override { std::snprintf(out, size, "%s", plane.c_str()); }
    void get_plugin_path(char* out, std::size_t size) const override { std::snprintf(out, size, "%s", plugin.c_str()); }
    // This path and those for sounds, states, settings and menus are answered with an empty text.
    void get_image_path(char* out, std::size_t size, const char*) const override { std::snprintf(out, size, "%s", ""); }
    void get_sound_path(char* out, std::size_t size, const char*) const override { std::snprintf(out, size, "%s", ""); }
    void get_statefile_path(char* out, std::size_t size, const char*, const char*) const override
    {
        std::snprintf(out, size, "%s", "");
    }
    void get_settingsfile_path(char* out, std::size_t size, const char*) const override
    {
        std::snprintf(out, size, "%s", "");
    }
    void get_menufile_path(char* out, std::size_t size, const char*) const override
    {
        std::snprintf(out, size, "%s", "");
    }
    void get_settings_folder_path(char* out, std::size_t size) const override { std::snprintf(out, size, "%s", ""); }
    void get_directory_separator(char* out, std::size_t size) const override { std::snprintf(out, size, "/"); }
};

// The aircraft's side of the setup. By default it has no hot spots, no support for the
// experimental flight model, no direct installation and an empty hint.
class Configuration : public ISetupConfiguration
{
public:
    std::list<Position3D*> get_hotspot_positions_list() const override { return {}; }
    bool is_experimental_fm_supported() const override { return fm_supported; }
    bool is_direct_installation() const override { return direct; }
    // Points into hint, so the result holds until that field is changed.
    const char* installation_hint_id() const override { return hint.c_str(); }
    const char* friendly_id() const override { return "Carenado B58 XP11"; }
    bool fm_supported = false;
    bool direct = false;
    std::string hint;
};

class Disabler : public IPluginDisabler
{
public:
    // Counts the requests and disables nothing, so a test can go on after one and look at calls.
    void trigger_plugin_disable() override { ++calls; }
    int calls = 0;
};

class Version : public IVersionProvider
{
public:
    const char* get_version() const override { return "4.5.12"; }
};

} // namespace InstallerTest
} // namespace ZYR
