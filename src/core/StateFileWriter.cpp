#include "core/StateFileWriter.h"

#include <utility>

#include "core/FileBackup.h"
#include "core/FileDataContainer.h"
#include "core/ThreadWrapper.h"

namespace ZYR {

StateFileWriter::StateFileWriter(WriteFile write_file)
    : mWriteFile(std::move(write_file))
{
    if (!mWriteFile) {
        mWriteFile = [](const FileDataContainer& values, const std::string& path, bool backup) {
            if (backup)
                FileBackup::backup_if_not(path.c_str(), values);
            values.save(path.c_str());
        };
    }
}

StateFileWriter::~StateFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    // Joins once the queue is empty.
    mThread.reset();
}

void StateFileWriter::submit(std::unique_ptr<FileDataContainer> values, std::string path, bool backup)
{
    if (!values)
        return;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push_back(Job{std::move(values), std::move(path), backup});
        ++mPending;
        if (!mThread)
            mThread = std::make_unique<ThreadWrapper>([this] { run(); });
    }
    mWake.notify_one();
}

void StateFileWriter::wait()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mWritten.wait(lock, [this] { return mPending == 0; });
}

int StateFileWriter::pending() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mPending;
}

void StateFileWriter::run()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
        if (mJobs.empty())
            return; // stopping, and nothing is left to write
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        mWriteFile(*job.values, job.path, job.backup);
        job.values.reset();
        lock.lock();
        --mPending;
        mWritten.notify_all();
    }
}

} // namespace ZYR
