#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "HostMisuse.h"
#include "ZyrHostProcess.h"

namespace ZYRTest {

// An item zyr-host traces and its element count; 0 takes the host catalogue's, or 1 for an
// item the catalogue lacks (a plug-in's own array needs its count given).
struct TracedItem {
    std::string name;
    std::size_t size = 0;
};

// One row of zyr-host's trace: the simulated time after the frame, then each item's elements.
struct TraceRow {
    double time = 0.0;
    std::map<std::string, std::vector<double>> items;

    double at(const std::string& item, std::size_t element = 0) const { return items.at(item).at(element); }
};

// zyr-host's options that trace the items into path.
inline std::string trace_options(const std::string& path, const std::vector<TracedItem>& items)
{
    std::string names;
    for (const TracedItem& item : items) {
        names += (names.empty() ? "" : ",") + item.name;
    }
    return "--trace '" + path + "' --trace-items " + names;
}

// The trace at path, each row split into the items; a row of another length is a failure.
inline std::vector<TraceRow> read_trace(const std::string& path, const std::vector<TracedItem>& items)
{
    std::map<std::string, std::size_t> catalogue;
    std::istringstream lines(read_file(ZYR_SOURCE_DIR "/sdk/catalogue/datarefs.tsv"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, type, size;
        if (std::getline(fields, name, '\t') && std::getline(fields, type, '\t') && std::getline(fields, size, '\t')) {
            catalogue[name] = static_cast<std::size_t>(std::atoi(size.c_str()));
        }
    }
    std::vector<TraceRow> rows;
    std::istringstream trace(read_file(path));
    for (std::string line; std::getline(trace, line);) {
        std::istringstream numbers(line);
        TraceRow row;
        numbers >> row.time;
        for (const TracedItem& item : items) {
            std::vector<double>& values = row.items[item.name];
            const auto listed = catalogue.find(item.name);
            values.resize(item.size > 0 ? item.size : listed != catalogue.end() ? listed->second : 1);
            for (double& value : values) {
                numbers >> value;
            }
        }
        double extra = 0.0;
        if (numbers.fail() || numbers >> extra) {
            ADD_FAILURE() << "a trace row of another length: " << line;
            return rows;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// zyr-host on the aircraft folder with the scenario's text for the seconds of frames of dt, tracing
// the items; the scenario and the trace are kept in folder. A run that fails or misuses the host is
// a failure. Answers the trace and gives the host's log.
inline std::vector<TraceRow> traced_run(const std::string& aircraft, const std::string& prefs,
                                        const std::string& folder, const std::string& scenario, const std::string& dt,
                                        double seconds, const std::vector<TracedItem>& items, std::string& log)
{
    const std::string file = folder + "/scenario.txt";
    write_file(file, scenario);
    const std::string trace = folder + "/trace.txt";
    int status = 0;
    log = run_zyr_host(aircraft, prefs, file, dt, seconds, status, "", trace_options(trace, items));
    EXPECT_EQ(status, 0) << log;
    expect_no_host_misuse(log);
    return read_trace(trace, items);
}

} // namespace ZYRTest
