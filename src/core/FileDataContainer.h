#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DataContainer.h"

namespace ZYR {

// The key/value store saved to and loaded from a text file of "key=value"
// lines after a "# File saved on " header.
class FileDataContainer : public DataContainer
{
public:
    FileDataContainer();
    ~FileDataContainer() override;

    // Written as "#text" just before the next item added.
    void add_comment(const char* text);

    // Replaces the file as a whole or not at all; false (and a log line) when
    // it could not be written, the old file then being untouched.
    virtual bool save(const char* path) const;
    // Replaces the items by those of the file; false when it cannot be read,
    // the store then being empty.
    virtual bool load(const char* path);

    // Writes a temporary file beside path, flushes it to disk and renames it
    // over path; the file is readable by its owner only. On failure it logs
    // the path and the reason and leaves the old file as it was.
    static bool write_file(const char* path, const std::string& content);
    // Far beyond any real stored file (state files are at most some 20 KB): a file above
    // it is neither read nor saved over, so that the user can look at it.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

    // The whole file, byte for byte; false when it cannot be opened or read.
    // Something other than a regular file at path is neither read nor replaced.
    // A file above limit is not read; one line names it and its size.
    static bool read_file(const char* path, std::string& content, std::size_t limit = static_cast<std::size_t>(-1));
    static void log_not_regular(const char* path);
    // Whether a file above MAX_FILE_BYTES is at path; the first time for a path, one line
    // names it and its size.
    static bool is_oversized(const char* path);
    // The size of a regular file above MAX_FILE_BYTES at path; 0 for any other path.
    static std::size_t size_above_bound(const char* path);

    // How many items load takes from a file of this text, read as this store reads its
    // files (plain, or scrambled with its key); this store is left as it is. Whether a
    // file holds a state is this one answer, wherever it is asked.
    std::size_t count_items(const std::string& content) const;

protected:
    enum class LineKind {
        item,
        ignored,
        unreadable
    };

    // "# File saved on " and the local time in the asctime layout, with its line feed.
    static std::string header_line();
    // Split at line feeds; a last line without one counts too.
    static std::vector<std::string> split_lines(const std::string& content);
    // Adds the item a line holds. Empty and "#" lines are ignored; a line
    // without "=" or with a NUL byte is unreadable.
    LineKind add_line(const std::string& line);
    // Adds the items of a file's whole text, as load does once it has read it; with a
    // path, one line counts the unreadable lines under it.
    virtual void add_items(const std::string& content, const char* path);
    // An empty store that reads files as this one does.
    virtual std::unique_ptr<FileDataContainer> empty_reader() const;
    // Told of each line load reads, numbered from 1, with what became of it.
    virtual void line_read(int number, LineKind kind, const std::string& line);
    static void log_unreadable(const char* path, int count);

private:
    std::map<std::size_t, std::string> mComments;
};

} // namespace ZYR
