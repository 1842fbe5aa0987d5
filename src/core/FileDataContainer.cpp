/*
 * Turns a store of ordered items into "key=value" text and back. save builds the whole text in
 * memory and passes it to write_file, which turns down an oversized target before it replaces the
 * file. load empties the store, gets the text from read_file and lets add_items split, trim and
 * classify it line by line through add_line. count_items runs the same parsing on a fresh store
 * from empty_reader. Comments are kept by item position, so add_comment has to be called before
 * its item is added.
 */
#include "core/FileDataContainer.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <set>

#include "core/CLocaleScope.h"
#include "core/Log.h"
#include "helpers/Helpers.h"

namespace ZYR {

namespace {

// Earlier versions saved through a unique name per save ("<file>.tmp" and six
// letters or digits); a save that was killed left it behind for good.
void remove_unique_leftovers(const std::string& path)
{
    // "/a/b.txt" gives the folder "/a" and the prefix "b.txt.tmp"; "/b.txt" gives the folder "/",
    // and a bare "b.txt" gives ".".
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        bool unique = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            // The cast is needed because isalnum is undefined for a negative char, such as a byte
            // of a UTF-8 name.
            unique = unique && std::isalnum(static_cast<unsigned char>(name[i])) != 0;
        }
        if (unique) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::closedir(dir);
}

// A file above the bound is named once per path and run: it is asked about at each save.
void log_oversized(const char* path, std::size_t size)
{
    static std::mutex mutex;
    static std::set<std::string> logged;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!logged.insert(path).second) {
            return;
        }
    }
    Log::log() << path << " is " << size << " bytes, more than the " << FileDataContainer::MAX_FILE_BYTES
               << " a stored file can hold: it is neither read nor saved over, and is kept as it is\n";
}

void log_save_failure(const char* path, const char* step, int error)
{
    Log::log() << "Cannot save " << path << ": " << step << " failed (" << std::strerror(error) << ")\n";
}

// The log's words for each step of Helpers::WriteFailure, in its order.
const char* const mSaveSteps[] = {"saving",
                                  "removing a left-over temporary file",
                                  "creating a temporary file",
                                  "writing",
                                  "setting its permissions",
                                  "flushing to disk",
                                  "closing",
                                  "replacing the old file",
                                  "checking the old file"};

} // namespace

FileDataContainer::FileDataContainer() = default;

FileDataContainer::~FileDataContainer() = default;

void FileDataContainer::add_comment(const char* text)
{
    // size() is the position the next item will take. Several comments added before one item are
    // joined in call order, each on its own line.
    std::string& comments = mComments[size()];
    comments += '#';
    comments += text == nullptr ? "" : text;
    comments += '\n';
}

std::string FileDataContainer::header_line()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const CLocaleScope c_locale;
    // %a and %b follow the current locale, so c_locale must be in place by now. The text takes 25
    // characters with its line feed, well within the buffer.
    const std::size_t length = std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y\n", &local);
    return std::string("# File saved on ") + std::string(text, length);
}

bool FileDataContainer::save(const char* path) const
{
    std::string content = header_line();
    std::size_t position = 0;
    for (const auto& item : items()) {
        // The position advances for every item, commented or not, to match the size() that
        // add_comment used as its key.
        const auto comment = mComments.find(position++);
        if (comment != mComments.end()) {
            content += comment->second;
        }
        content += item->key;
        content += '=';
        content += item->value;
        content += '\n';
    }
    return write_file(path, content);
}

bool FileDataContainer::write_file(const char* path, const std::string& content)
{
    if (path == nullptr || path[0] == '\0') {
        Log::log() << "Cannot save a file without a path\n";
        return false;
    }
    // Tested before anything is removed or written. A path with no file yet passes, so a first
    // save goes on.
    if (is_oversized(path)) {
        return false;
    }
    // One temporary name per file, so an interrupted save leaves at most one
    // file behind, which the next save removes.
    remove_unique_leftovers(path);
    Helpers::WriteFailure failure;
    // The temporary file lies in the target's folder because a rename cannot cross file systems.
    if (Helpers::write_file_atomic(path, std::string(path) + ".tmp", content, S_IRUSR | S_IWUSR, failure)) {
        return true;
    }
    if (failure.step == Helpers::WriteFailure::NOT_REGULAR) {
        log_not_regular(path);
    } else {
        // failure.step is the index into mSaveSteps, so a new step needs its phrase at the same
        // place there.
        log_save_failure(path, mSaveSteps[failure.step], failure.error);
    }
    return false;
}

bool FileDataContainer::read_file(const char* path, std::string& content, std::size_t limit)
{
    bool broken = false;
    bool not_regular = false;
    std::size_t oversize = 0;
    if (!Helpers::read_file(path, content, &broken, &not_regular, limit, &oversize)) {
        // When none of the three causes is reported, the caller gets false without a log line.
        if (not_regular) {
            log_not_regular(path);
        } else if (oversize > 0) {
            log_oversized(path, oversize);
        } else if (broken) {
            Log::log() << "Cannot read " << path << "\n";
        }
        return false;
    }
    return true;
}

bool FileDataContainer::is_oversized(const char* path)
{
    const std::size_t size = size_above_bound(path);
    if (size == 0) {
        return false;
    }
    log_oversized(path, size);
    return true;
}

std::size_t FileDataContainer::size_above_bound(const char* path)
{
    struct stat status {};
    // stat must succeed before the fields of status mean anything, hence the order of the tests.
    // It follows links, so a link counts as its target. A file of exactly 1048576 bytes is still
    // accepted; 1048577 is too many.
    if (path == nullptr || ::stat(path, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<unsigned long long>(status.st_size) <= MAX_FILE_BYTES) {
        return 0;
    }
    return static_cast<std::size_t>(status.st_size);
}

std::size_t FileDataContainer::count_items(const std::string& content) const
{
    const std::unique_ptr<FileDataContainer> reader = empty_reader();
    // The null path keeps add_items from logging unreadable lines for a mere count.
    reader->add_items(content, nullptr);
    return reader->size();
}

std::unique_ptr<FileDataContainer> FileDataContainer::empty_reader() const
{
    // A derived store with another file format must override this, or count_items would read its
    // files as plain text.
    return std::make_unique<FileDataContainer>();
}

void FileDataContainer::log_not_regular(const char* path)
{
    Log::log() << path << " is not a regular file; it is left as it is\n";
}

std::vector<std::string> FileDataContainer::split_lines(const std::string& content)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // "a=1\n\nb=2" gives "a=1", "" and "b=2". A line feed at the very end adds no further empty
    // line, and empty content gives no lines.
    while (start < content.size()) {
        std::string::size_type end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

FileDataContainer::LineKind FileDataContainer::add_line(const std::string& line)
{
    if (line.empty() || line[0] == '#') {
        return LineKind::ignored;
    }
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c", and "a=" has
    // an empty value.
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos || line.find('\0') != std::string::npos) {
        return LineKind::unreadable;
    }
    auto data = std::make_unique<Data>();
    data->key = line.substr(0, equals);
    // Kept as written, "nan" too: a text may read so, and the number getters refuse it.
    data->value = line.substr(equals + 1);
    push_data(std::move(data));
    return LineKind::item;
}

void FileDataContainer::line_read(int, LineKind, const std::string&) {}

void FileDataContainer::log_unreadable(const char* path, int count)
{
    if (count > 0) {
        Log::log() << "Skipped " << count << " unreadable line(s) of " << path << "\n";
    }
}

bool FileDataContainer::load(const char* path)
{
    clear_list();
    std::string content;
    if (!read_file(path, content, MAX_FILE_BYTES)) {
        return false;
    }
    add_items(content, path);
    return true;
}

void FileDataContainer::add_items(const std::string& content, const char* path)
{
    int unreadable = 0;
    int number = 0;
    for (std::string& line : split_lines(content)) {
        const std::string& text = Helpers::trim(line);
        const LineKind kind = add_line(text);
        if (kind == LineKind::unreadable) {
            ++unreadable;
        }
        // Called after add_line, so an item is already stored by then. The number counts ignored
        // and unreadable lines too, and so matches the line in the file.
        line_read(++number, kind, text);
    }
    if (path != nullptr) {
        log_unreadable(path, unreadable);
    }
}

} // namespace ZYR
