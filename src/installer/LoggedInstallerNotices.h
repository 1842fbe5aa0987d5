#pragma once
#include "installer/IInstallerNotices.h"

namespace ZYR {

// The boxes as log lines, until windows can show them. A question cannot be
// answered here and counts as No, so nothing is removed unasked.
class LoggedInstallerNotices : public IInstallerNotices
{
public:
    void show_message(const InstallerNotice& notice) override;
    void close_message() override;
    void show_flight_model_notice(const InstallerNotice& notice) override;
    void ask(const InstallerNotice& question, std::function<void(bool)> answer) override;
    void cancel_questions() override;
};

} // namespace ZYR
