#pragma once
#include <string>

#include "core/IStateful.h"
#include "core/SecretSettingsId.h"
#include "core/SettingsId.h"

namespace ZYR {

// The process-wide registry of the user's options, saved with each aircraft's
// settings file under "generalsettings.<name>".
class GeneralSettings : public IStateful
{
public:
    static GeneralSettings* get_instance() { return mInstance != nullptr ? mInstance : create_instance(); }
    static void destroy_instance();

    // Inline: the parts ask for damages_on every frame. An int setting's slot here stays false.
    bool get_setting(SettingsId id) const { return is_known(id) && mBools[id]; }
    void set_setting(SettingsId id, bool value);
    int get_int_setting(SettingsId id) const;
    void set_int_setting(SettingsId id, int value);
    bool get_setting(SecretSettingsId id) const;
    bool is_setting_visible(SettingsId id) const;
    void set_setting_visible(SettingsId id, bool visible);
    static const char* get_setting_name(SettingsId id);
    static const char* get_setting_name(SecretSettingsId id);

    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;
    ~GeneralSettings() override = default;

private:
    GeneralSettings();
    static GeneralSettings* create_instance();
    static std::string key_of(const char* name);

    // Held by id: the parts ask for damages_on every frame.
    static constexpr int COUNT = 30;
    static bool is_known(SettingsId id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) < COUNT; }
    static bool is_int(SettingsId id);

    static GeneralSettings* mInstance;
    bool mBools[COUNT] = {};
    int mInts[COUNT] = {};
    bool mVisible[COUNT] = {};
    bool mPublishDrefs = false;
};

} // namespace ZYR
