/*
 * Checks paths, texts and line numbers, and throws through refuse at the first broken rule.
 * resolve works in two stages: it rejects bad spellings as plain text, then walks the path
 * component by component from the real aircraft folder, following links and checking where they
 * lead. check_distinct compares the files behind two paths, while check_single_line and
 * line_number look at the text alone.
 */
#include "installer/InstallerPath.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace ZYR {

namespace {

// Throws a std::string, which a handler for std::exception does not catch. As it never returns,
// the checks can carry on after the call without a return of their own.
[[noreturn]] void refuse(const std::string& key, const char* reason, const std::string& value)
{
    throw std::string("ZYR Installation: refused ") + key + " (" + reason + "): \"" + value + "\"";
}

// Any character in separators cuts. Empty parts are kept, so "a//b" gives "a", "" and "b", and
// even an empty path gives one part.
std::vector<std::string> split(const std::string& path, const char* separators)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (std::string(separators).find(c) != std::string::npos) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// With a null buffer realpath allocates the result, which is copied and freed here. On failure out
// keeps its old value.
bool real_path(const std::string& path, std::string& out)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return false;
    }
    out = resolved;
    std::free(resolved);
    return true;
}

bool is_inside(const std::string& root, const std::string& path, bool allow_root)
{
    if (path == root) {
        return allow_root;
    }
    // The added slash stops a sibling from passing: "/x/plane2" begins with "/x/plane" but not
    // with "/x/plane/".
    const std::string prefix = root == "/" ? root : root + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::string InstallerPath::resolve(const std::string& aircraft_folder, const std::string& relative,
                                   const std::string& key)
{
    if (relative.empty()) {
        refuse(key, "empty path", relative);
    }
    // The last alternative catches drive paths such as "C:/x"; the size test keeps index 2 in
    // range.
    if (relative[0] == '/' || relative[0] == '\\' ||
        (relative.size() > 2 && relative[1] == ':' && (relative[2] == '/' || relative[2] == '\\'))) {
        refuse(key, "absolute path", relative);
    }
    for (char c : relative) {
        if (c == '\n' || c == '\r' || c == '\0') {
            refuse(key, "line break in path", relative);
        }
    }
    // A backslash also separates here, so "a\..\b" is refused, although the walk below cuts at "/"
    // alone and takes "a\b" as one name.
    for (const std::string& part : split(relative, "/\\")) {
        if (part == "..") {
            refuse(key, "parent folder component", relative);
        }
    }
    std::string root;
    if (!real_path(aircraft_folder, root)) {
        refuse(key, "aircraft folder cannot be resolved", aircraft_folder);
    }

    std::string current = root;
    const std::vector<std::string> parts = split(relative, "/");
    // Once a component does not exist, nothing below it can, so the rest is joined without
    // lookups. With "a" present and "b" absent, "a/b/c" is examined up to "b" and "c" is just
    // added. This relies on ".." having been refused above.
    bool missing = false;
    for (const std::string& part : parts) {
        if (part.empty() || part == ".") {
            continue;
        }
        const std::string candidate = (current == "/" ? current : current + "/") + part;
        if (missing) {
            current = candidate;
            continue;
        }
        struct stat st;
        if (::lstat(candidate.c_str(), &st) != 0) {
            // These two errors mean that the component does not exist. After any other one, a link
            // could be there unseen, so the path is refused.
            if (errno != ENOENT && errno != ENOTDIR) {
                refuse(key, "path cannot be examined", relative);
            }
            missing = true;
            current = candidate;
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            std::string target;
            if (!real_path(candidate, target)) {
                refuse(key, "symbolic link cannot be resolved", relative);
            }
            // A link to the root itself may pass here, because later components can lead back
            // below it; the check after the loop refuses a path that ends there.
            if (!is_inside(root, target, true)) {
                refuse(key, "symbolic link leads outside the aircraft folder", relative);
            }
            current = target;
        } else {
            current = candidate;
        }
    }
    // The root itself does not count: "." adds no component, leaves current at the root and is
    // refused here.
    if (!is_inside(root, current, false)) {
        refuse(key, "outside the aircraft folder", relative);
    }
    return current;
}

void InstallerPath::check_distinct(const std::string& source, const std::string& destination, const std::string& key)
{
    bool same = source == destination;
    // Different spellings and links can lead to one file, which device and inode numbers together
    // reveal. If either file cannot be examined, only the comparison of the paths decides.
    struct stat a;
    struct stat b;
    if (!same && ::stat(source.c_str(), &a) == 0 && ::stat(destination.c_str(), &b) == 0) {
        same = a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    if (same) {
        refuse(key, "source and destination are the same file", destination);
    }
}

void InstallerPath::check_single_line(const std::string& text, const std::string& key)
{
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\0') {
            refuse(key, "line break in a one-line text", text);
        }
    }
}

std::uint32_t InstallerPath::line_number(const std::string& text, const std::string& key)
{
    if (text.empty()) {
        refuse(key, "not a line number", text);
    }
    std::uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            refuse(key, "not a line number", text);
        }
        // Testing the range after each digit keeps the 64-bit value from overflowing, however long
        // the text is. 4294967295 passes, 4294967296 is refused, and "007" gives 7.
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        if (number > UINT32_MAX) {
            refuse(key, "line number out of range", text);
        }
    }
    return static_cast<std::uint32_t>(number);
}

} // namespace ZYR
