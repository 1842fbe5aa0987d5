#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ZYR {

// One box of the package setup: what the user is told, and where.
struct InstallerNotice {
    std::string title;
    std::vector<std::string> lines;
    std::string button = "Understood";
    int width = 0;
    int height = 0;
    bool vr = false;
};

// The boxes the package setup shows. A box replaced by a newer one stays open
// until the user closes it; the implementation owns every box it opened.
class IInstallerNotices
{
public:
    // The setup's message box: replaces the earlier one.
    virtual void show_message(const InstallerNotice& notice) = 0;
    // Closes the message box shown last, when it is still open.
    virtual void close_message() = 0;
    // The experimental-flight-model notice.
    virtual void show_flight_model_notice(const InstallerNotice& notice) = 0;
    // A yes/no question; answer receives the user's choice once.
    virtual void ask(const InstallerNotice& question, std::function<void(bool)> answer) = 0;
    // Closes the open questions; their answers are never given.
    virtual void cancel_questions() = 0;
    virtual ~IInstallerNotices() = default;
};

} // namespace ZYR
