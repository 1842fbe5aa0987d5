#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ZYR {

class FileDataContainer;
class ThreadWrapper;

// Writes stored files on a thread of its own, so that the frame that gathered their
// values does not wait for the disk. Files are written in the order they were handed
// over, each as its container's save writes it (whole or not at all), a backup first
// where asked. Whatever was handed over is written before the writer is destroyed.
class StateFileWriter
{
public:
    // How one file is written; by default the backup (FileBackup::backup_if_not) when
    // asked, then the container's save.
    using WriteFile = std::function<void(const FileDataContainer& values, const std::string& path, bool backup)>;

    explicit StateFileWriter(WriteFile write_file = {});
    ~StateFileWriter();
    StateFileWriter(const StateFileWriter&) = delete;
    StateFileWriter& operator=(const StateFileWriter&) = delete;

    // Takes the values gathered for path and returns at once.
    void submit(std::unique_ptr<FileDataContainer> values, std::string path, bool backup);
    // Returns once every file handed over so far has been written.
    void wait();
    // Files handed over and not yet written, the one being written included.
    int pending() const;

private:
    struct Job {
        std::unique_ptr<FileDataContainer> values;
        std::string path;
        bool backup = false;
    };

    void run();

    WriteFile mWriteFile;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mWritten;
    std::deque<Job> mJobs;
    int mPending = 0;
    bool mStopping = false;
    // Started with the first file.
    std::unique_ptr<ThreadWrapper> mThread;
};

} // namespace ZYR
