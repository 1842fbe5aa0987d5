#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/IStateful.h"
#include "core/IUpdate.h"

namespace ZYR {

class ISimAdapter;
class MenuAction;
class SystemManager;

// The host menu "Tavermond - ZYR" and its actions.
class Menu : public IUpdate, public IStateful
{
public:
    static constexpr const char* TITLE = "Tavermond - ZYR";

    // The host keeps menu entries until the plug-in stops, while menus come
    // and go with each enable: the entries made so far, and the menu they
    // reach now. Kept by the manager for its whole life.
    struct HostEntries {
        unsigned int root = 0;
        std::vector<std::string> items;
        Menu* current = nullptr;
    };

    explicit Menu(ISimAdapter& adapter);
    ~Menu() override;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Only the install entry while the package is not installed.
    void create(SystemManager& manager);
    void update(float dt) override;
    void save_state(IDataReceiver& receiver) const override;
    void load_state(const IDataProvider& provider) override;

    std::vector<std::string> get_labels() const;
    // Runs the action of the entry with that label; false when there is none.
    bool execute(const std::string& label);

private:
    struct Entry {
        std::string label;
        std::unique_ptr<MenuAction> action;
    };

    void add(const char* label, std::unique_ptr<MenuAction> action);
    void run(std::size_t index);

    ISimAdapter& mSimAdapter;
    std::vector<Entry> mEntries;
    std::shared_ptr<HostEntries> mHostEntries;
};

} // namespace ZYR
