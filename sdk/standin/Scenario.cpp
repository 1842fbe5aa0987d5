/*
 * Turns a scenario's text into a sorted list of actions and plays it against a Host. Parsing
 * splits each line into tokens, checks the verb and its arguments, and sorts set-up actions ahead
 * of timed ones. A runner calls run_setup once before the plug-in starts and run_due again and
 * again as the host's elapsed time grows; a cursor, mNextTimed, marks the next timed action. A
 * wait keeps that cursor in place and pushes the later actions back by the time it held. Actions
 * that cannot be carried out are logged with their line number and counted, and the run goes on.
 */
#include "Scenario.h"

#include "StandinHost.h"
#include "State.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zyr_standin {

namespace {

// Splits on blanks; double quotes group words and are removed.
bool tokenize(const std::string& line, std::vector<std::string>& out, bool& quoted_last)
{
    // A quote opens a group only at the start of a token, so ab"c stays one plain word. For click
    // "Start Engine" this gives two tokens and quoted_last true; check needs that flag to tell a
    // text from a bare word, as the quotes themselves are gone by then.
    out.clear();
    quoted_last = false;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string token;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                return false;
            }
            token = line.substr(i + 1, end - i - 1);
            i = end + 1;
            quoted_last = true;
        } else {
            size_t end = line.find_first_of(" \t", i);
            token = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
            quoted_last = false;
        }
        out.push_back(token);
    }
    return true;
}

bool is_number(const std::string& text, double* value = nullptr)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so anything but the end of the text there
    // means trailing rubbish: "1.5" passes, "1.5x" does not.
    if (*end != '\0') {
        return false;
    }
    if (value) {
        *value = v;
    }
    return true;
}

bool is_integer(const std::string& text)
{
    double v = 0.0;
    // Refuses 1.5 and 1e3, which strtod reads in full but atoi and strtol, used on these arguments
    // later, would cut short at the point or the e.
    return is_number(text, &v) && text.find_first_of(".eE") == std::string::npos;
}

// What each verb takes: the argument count (-1: one or more) and whether they are numbers.
std::string check(const ScenarioAction& a, bool quoted_last)
{
    // Answers an empty text when the action is well formed, otherwise the reason. run indexes
    // a.args without looking at the size again, so a verb's count has to be settled here.
    const auto n = a.args.size();
    const std::string& v = a.verb;
    if (v == "set") {
        if (n < 2)
            return "set needs a dataref and a value";
        for (size_t i = 1; i < n; ++i) {
            // One quoted value is let through even if it is no number, since it may be the text
            // for a bytes dataref. Whether the dataref takes a text is known only when the action
            // runs.
            if (!is_number(a.args[i]) && !(quoted_last && n == 2))
                return "set value \"" + a.args[i] + "\" is not a number";
        }
        return "";
    }
    if (v == "once" || v == "begin" || v == "end")
        return n == 1 ? "" : v + " needs one command name";
    if (v == "message") {
        if (n < 1 || n > 2 || !is_integer(a.args[0]) || (n == 2 && !is_integer(a.args[1])))
            return "message needs a message number and an optional integer parameter";
        return "";
    }
    if (v == "pause" || v == "resume" || v == "disable" || v == "enable")
        return n == 0 ? "" : v + " takes nothing";
    if (v == "replay")
        return n == 1 && (a.args[0] == "on" || a.args[0] == "off") ? "" : "replay needs on or off";
    if (v == "menu")
        return n == 1 ? "" : "menu needs one quoted path";
    if (v == "click")
        return (n == 2 && is_integer(a.args[0]) && is_integer(a.args[1])) || (n == 1 && quoted_last)
            ? ""
            : "click needs x and y, or one quoted text";
    if (v == "type")
        return n == 1 ? "" : "type needs one quoted text";
    if (v == "screenshot")
        return n == 1 ? "" : "screenshot needs one file name";
    if (v == "frames") {
        double seconds = 0.0;
        return n == 1 && is_number(a.args[0], &seconds) && seconds > 0.0 ? "" : "frames needs a frame time above 0";
    }
    if (v == "if") {
        if (n < 4 || a.args[1] != "is" || !is_number(a.args[2]))
            return "if needs an item, \"is\", a number and an action";
        // With "if ITEM is 1 set X 5" the arguments are ITEM, is, 1, set, X, 5: the inner verb
        // stands at index 3 and its own arguments from index 4 on. The inner action is then
        // checked like one on a line of its own.
        ScenarioAction inner;
        inner.verb = a.args[3];
        inner.args.assign(a.args.begin() + 4, a.args.end());
        // A wait has to hold the cursor in run_due, which an action run from inside an "if" cannot
        // do.
        if (inner.verb == "if" || inner.verb == "wait")
            return "if takes no " + inner.verb;
        return check(inner, quoted_last);
    }
    if (v == "wait") {
        double longest = 0.0;
        // "wait ITEM below 100 for 3600" has five arguments; a sixth is accepted only as a quoted
        // text.
        if ((n != 5 && !(n == 6 && quoted_last)) || (a.args[1] != "below" && a.args[1] != "above") ||
            !is_number(a.args[2]) || a.args[3] != "for" || !is_number(a.args[4], &longest) || longest <= 0.0)
            return "wait needs an item, below or above, a number, \"for\", the longest wait in seconds and an "
                   "optional quoted text of what it waits for";
        // Set-up actions run through once with no frames between them, so a wait there could not
        // see its item change.
        return a.before_start ? "wait needs a time" : "";
    }
    return "unknown action \"" + v + "\"";
}

// A number item's value: a scalar dataref, or NAME[i], element i of an array dataref.
bool read_item(const Host& host, const std::string& item, double& value)
{
    const DataRef* d = find_active_dataref(item);
    // The whole text is tried as a name first, so a dataref whose own name ends in brackets wins
    // over the element reading.
    if (d != nullptr) {
        if (!(d->types & (xplmType_Int | xplmType_Float | xplmType_Double)))
            return false;
        value = host.get_double(item);
        return true;
    }
    const size_t open = item.rfind('[');
    if (open == std::string::npos || item.back() != ']')
        return false;
    // For a/b[3] the bracket is at 3 and the size is 6, so the index is the one character from 4
    // on. Empty brackets give an empty index, which is_integer refuses below.
    const std::string index = item.substr(open + 1, item.size() - open - 2);
    const std::string name = item.substr(0, open);
    d = find_active_dataref(name);
    if (d == nullptr || !is_integer(index))
        return false;
    const long i = std::strtol(index.c_str(), nullptr, 10);
    if (d->types & xplmType_IntArray) {
        const std::vector<int> values = host.get_int_array(name);
        if (i < 0 || i >= static_cast<long>(values.size()))
            return false;
        value = values[static_cast<size_t>(i)];
        return true;
    }
    // get_float_array answers an empty list for a dataref that holds no float array, so the range
    // check below turns such items away too.
    const std::vector<float> values = host.get_float_array(name);
    if (i < 0 || i >= static_cast<long>(values.size()))
        return false;
    value = values[static_cast<size_t>(i)];
    return true;
}

} // namespace

std::string held_text(double seconds)
{
    char text[32];
    // 45 gives "45 s", 90 gives "1.5 min" and 5400 gives "1.5 h".
    if (seconds < 60.0) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 3600.0) {
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600.0);
    }
    return text;
}

bool Scenario::parse(const std::string& text, std::string* error)
{
    // Actions gather in a local list and reach the members after the last line has passed, so a
    // faulty text leaves an earlier scenario as it was.
    std::vector<ScenarioAction> actions;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline removes the line feed only; a file with CRLF line ends would otherwise leave a
        // carriage return on the last argument.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> tokens;
        bool quoted_last = false;
        if (!tokenize(line, tokens, quoted_last)) {
            return fail("unterminated quote");
        }
        if (tokens.empty() || tokens[0][0] == '#') {
            continue;
        }
        ScenarioAction action;
        action.line = number;
        // Index of the verb: 0 on a set-up line, 2 after "at" and its time.
        size_t first = 0;
        if (tokens[0] == "at") {
            double at = 0.0;
            if (tokens.size() < 3 || !is_number(tokens[1], &at) || at < 0.0) {
                return fail("\"at\" needs a time in seconds, 0 or more, and an action");
            }
            action.at_s = at;
            first = 2;
        } else {
            action.before_start = true;
        }
        action.verb = tokens[first];
        action.args.assign(tokens.begin() + static_cast<long>(first) + 1, tokens.end());
        const std::string why = check(action, quoted_last);
        if (!why.empty()) {
            return fail(why);
        }
        actions.push_back(action);
    }
    // Timed actions run in time order; equal times keep the file's order.
    std::stable_sort(actions.begin(), actions.end(), [](const ScenarioAction& a, const ScenarioAction& b) {
        // Set-up actions come first. Two of them compare as equal, so the stable sort leaves them
        // in the file's order.
        if (a.before_start != b.before_start)
            return a.before_start;
        return !a.before_start && a.at_s < b.at_s;
    });
    mActions = actions;
    // The cursor starts behind the set-up actions: with 3 of them the first timed action is index
    // 3.
    mNextTimed = static_cast<size_t>(
        std::count_if(mActions.begin(), mActions.end(), [](const ScenarioAction& a) { return a.before_start; }));
    mFailures = 0;
    mHeld = 0.0;
    mWaitSince = -1.0;
    mHeldBefore = 0.0;
    mHeldUnparked = false;
    return true;
}

bool Scenario::load(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

void Scenario::run_setup(Host& host)
{
    // A click on a text needs the texts the frames draw.
    if (std::any_of(mActions.begin(), mActions.end(), [](const ScenarioAction& a) {
            // An "if" with a click on a text has exactly five arguments: item, is, number, click,
            // text. A click at a point would make six.
            const bool in_if = a.verb == "if" && a.args.size() == 5 && a.args[3] == "click";
            return (a.verb == "click" && a.args.size() == 1) || in_if;
        })) {
        host.keep_drawn_strings(true);
    }
    for (const ScenarioAction& a : mActions) {
        if (a.before_start && !run(host, a)) {
            ++mFailures;
        }
    }
}

void Scenario::run_due(Host& host)
{
    // Each second held moves the later actions back: one at 10 runs at 310 after a wait of 300.
    // The small tolerance keeps an action from slipping a frame when the summed frame times fall
    // just short of its time.
    while (mNextTimed < mActions.size() && mActions[mNextTimed].at_s + mHeld <= host.elapsed_time() + 1e-9) {
        const ScenarioAction& action = mActions[mNextTimed];
        if (action.verb == "wait") {
            if (!wait_over(host, action)) {
                // The cursor stays, so the next call looks at the same wait again and nothing
                // behind it runs.
                return;
            }
        } else if (!run(host, action)) {
            ++mFailures;
        }
        ++mNextTimed;
    }
}

bool Scenario::wait_over(Host& host, const ScenarioAction& a)
{
    const double now = host.elapsed_time();
    // First look at this wait. The parked state is judged here and kept for the whole hold,
    // whatever the aircraft does meanwhile.
    if (mWaitSince < 0.0) {
        mWaitSince = now;
        mHeldBefore = mHeld;
        mWaitParked = host.get_int("sim/flightmodel/failures/onground_any") != 0 &&
            std::fabs(host.get_double("sim/flightmodel/position/groundspeed")) < 1.0;
    }
    const double held = now - mWaitSince;
    // Set anew from the value before this wait instead of being added to, so repeated looks do not
    // count the same seconds twice. It also lets a runner read the growing hold while the wait
    // still runs.
    mHeld = mHeldBefore + held;
    std::string text;
    double value = 0.0;
    // An item that cannot be read ends the wait at once and counts as a failure, instead of
    // holding the scenario for the longest time.
    if (!read_item(host, a.args[0], value)) {
        ++mFailures;
        text = "no number item " + a.args[0];
    } else {
        const double limit = std::strtod(a.args[2].c_str(), nullptr);
        const bool met = a.args[1] == "below" ? value < limit : value > limit;
        if (!met && held < std::strtod(a.args[4].c_str(), nullptr)) {
            return false;
        }
        // Met at the first look: no time was lost, so nothing is logged and the parked record is
        // untouched.
        if (met && held <= 0.0) {
            mWaitSince = -1.0;
            return true;
        }
        // Reached when the condition came true after a hold or the longest wait ran out. Running
        // out is logged with the last reading but is not counted as a failure.
        if (!mWaitParked) {
            mHeldUnparked = true;
        }
        // In the file's own words where it gives them, so that the log says what was waited for.
        const std::string what = a.args.size() > 5 ? a.args[5] : a.args[0] + " to read " + a.args[1] + " " + a.args[2];
        char reading[48];
        std::snprintf(reading, sizeof reading, "%g", value);
        text = "waited " + held_text(held) + (mWaitParked ? " parked" : "") + " for " + what +
            (met ? "" : std::string(", and it still reads ") + reading);
    }
    append_log("stand-in: scenario line " + std::to_string(a.line) + ": " + text + "\n");
    mWaitSince = -1.0;
    return true;
}

bool Scenario::run(Host& host, const ScenarioAction& a)
{
    // Answers false so that a host call's result can be joined with it: the line is logged only if
    // the call failed.
    auto report = [&](const std::string& why) {
        append_log("stand-in: scenario line " + std::to_string(a.line) + ": " + why + "\n");
        return false;
    };
    const std::string& v = a.verb;
    if (v == "set") {
        const std::string& name = a.args[0];
        if (!host.has_dataref(name)) {
            return report("no dataref " + name);
        }
        DataRef* d = find_active_dataref(name);
        std::vector<double> numbers;
        std::vector<int> ints;
        std::vector<float> floats;
        // Every form is prepared before the type is known. A quoted text becomes 0 here, which
        // does no harm, as the bytes branch takes the text itself.
        for (size_t i = 1; i < a.args.size(); ++i) {
            numbers.push_back(std::strtod(a.args[i].c_str(), nullptr));
            ints.push_back(int_value(numbers.back()));
            floats.push_back(float_value(numbers.back()));
        }
        if (d->types & xplmType_Data) {
            host.set_bytes(name, a.args[1]);
        } else if (d->types & xplmType_IntArray) {
            host.set_int_array(name, ints);
        } else if (d->types & xplmType_FloatArray) {
            host.set_float_array(name, floats);
        } else if (numbers.size() == 1 && a.args.size() == 2 && is_number(a.args[1])) {
            host.set_number(name, numbers[0]);
        } else {
            return report(name + " takes one number");
        }
        return true;
    }
    if (v == "once" || v == "begin" || v == "end") {
        const bool found = v == "once" ? host.command_once(a.args[0])
            : v == "begin"             ? host.command_begin(a.args[0])
                                       : host.command_end(a.args[0]);
        return found || report("no command " + a.args[0]);
    }
    if (v == "message") {
        // The SDK passes a message's parameter as a pointer; the integer travels in the pointer's
        // own bits.
        const long long param = a.args.size() > 1 ? std::strtoll(a.args[1].c_str(), nullptr, 10) : 0;
        host.post_host_message(std::atoi(a.args[0].c_str()), reinterpret_cast<void*>(static_cast<intptr_t>(param)));
        return true;
    }
    if (v == "pause" || v == "resume") {
        host.pause(v == "pause");
        return true;
    }
    if (v == "replay") {
        host.replay(a.args[0] == "on");
        return true;
    }
    if (v == "disable") {
        host.disable_plugin();
        return true;
    }
    if (v == "enable") {
        return host.enable_plugin() || report("XPluginEnable answered 0");
    }
    if (v == "menu") {
        return host.click_menu(a.args[0]) || report("no menu item " + a.args[0]);
    }
    if (v == "click" && a.args.size() == 1) {
        return host.click_text(a.args[0]) || report("no window drew \"" + a.args[0] + "\" to click on");
    }
    if (v == "click") {
        return host.click(std::atoi(a.args[0].c_str()), std::atoi(a.args[1].c_str())) ||
            report("no window took the click");
    }
    if (v == "type") {
        return host.type_text(a.args[0]) || report("no window has the keyboard focus");
    }
    if (v == "screenshot") {
        return host.save_screen_png(a.args[0]) || report("cannot write the screenshot " + a.args[0]);
    }
    if (v == "frames") {
        // Only remembered here; the runner asks frame_time() and passes the new step to the host
        // itself.
        mFrameTime = std::strtod(a.args[0].c_str(), nullptr);
        return true;
    }
    if (v == "if") {
        double value = 0.0;
        if (!read_item(host, a.args[0], value)) {
            return report("no number item " + a.args[0]);
        }
        // Float datarefs hold rounded values, 0.1 for instance, so equality has a margin of
        // 0.0005. A value that does not match skips the action and still counts as carried out.
        if (std::fabs(value - std::strtod(a.args[2].c_str(), nullptr)) > 5e-4) {
            return true;
        }
        // Copied from the outer action so that a failure of the inner one is reported with the
        // right line number.
        ScenarioAction inner = a;
        inner.verb = a.args[3];
        inner.args.assign(a.args.begin() + 4, a.args.end());
        return run(host, inner);
    }
    return report("unknown action " + v);
}

} // namespace zyr_standin
