/*
 * Writes notices to the log and answers questions with No. ask gives its answer before it returns,
 * so no question stays pending and close_message and cancel_questions have nothing to do.
 */
#include "installer/LoggedInstallerNotices.h"

#include "core/Log.h"

namespace ZYR {

namespace {

void log_notice(const InstallerNotice& notice)
{
    // Everything goes on one log line: title "T" with lines "a" and "b" gives "[T] a b".
    Log::log() << "[" << notice.title << "]";
    for (const std::string& line : notice.lines) {
        Log::log() << " " << line;
    }
    Log::log("\n");
}

} // namespace

void LoggedInstallerNotices::show_message(const InstallerNotice& notice)
{
    log_notice(notice);
}

void LoggedInstallerNotices::close_message() {}

void LoggedInstallerNotices::show_flight_model_notice(const InstallerNotice& notice)
{
    log_notice(notice);
}

void LoggedInstallerNotices::ask(const InstallerNotice& question, std::function<void(bool)> answer)
{
    log_notice(question);
    Log::log("No window can show the question: answered No\n");
    // Calling an empty std::function would throw std::bad_function_call.
    if (answer) {
        answer(false);
    }
}

void LoggedInstallerNotices::cancel_questions() {}

} // namespace ZYR
