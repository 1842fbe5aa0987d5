/*
 * Reads and writes the X11 clipboard by two separate routes. get_text opens its own display
 * connection, asks the clipboard's owner for the text and waits a limited time for the answer,
 * which arrives in a property of a helper window. set_text starts an external tool, feeds it the
 * text through a pipe and waits for it to exit. Both block the calling thread and report failure
 * through the log only; a failed read returns an empty string.
 */
#include "platform/linux/Clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/Log.h"

// Handed to the copy tool, which needs variables such as DISPLAY to find the X server.
extern char** environ;

namespace ZYR {

const char* Clipboard::mCopyTool = "xclip";

namespace {

constexpr int MAX_UNRELATED_EVENTS = 200;
// Xlib counts this length in 32-bit units, so at most 4,000,000 bytes are read.
constexpr long PROPERTY_LENGTH = 1000000;

enum class Wait {
    event,
    timeout
};

// Waits until an event is queued or the deadline has passed.
Wait wait_for_event(Display* display, std::chrono::steady_clock::time_point deadline)
{
    // XPending comes before poll because events may already sit in Xlib's own queue, where poll on
    // the socket would not see them. The time left is worked out anew each round: if a signal
    // interrupts a 500 ms wait after 120 ms, the next poll gets 380 ms.
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return Wait::timeout;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return Wait::timeout;
    }
    return Wait::event;
}

std::string read_property(const XSelectionEvent& event)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string result;
    const int status = XGetWindowProperty(event.display, event.requestor, event.property, 0, PROPERTY_LENGTH, False,
                                          AnyPropertyType, &type, &format, &items, &after, &data);
    if (status == Success && data != nullptr && format == 8) {
        const char* text = reinterpret_cast<const char*>(data);
        // Format 8 means that `items` counts bytes. The text ends at the first NUL or after
        // `items` bytes: "ab\0c" with 4 items gives "ab".
        result.assign(text, strnlen(text, items));
    } else if (status == Success && format != 8 && type != None) {
        Log::log("Cannot read the clipboard: its owner answered with no plain text\n");
    }
    if (data != nullptr)
        XFree(data);
    XDeleteProperty(event.display, event.requestor, event.property);
    return result;
}

} // namespace

std::string Clipboard::get_text()
{
    std::string result;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Log::log("Cannot read the clipboard: no X display\n");
        return result;
    }
    const int screen = DefaultScreen(display);
    // Never mapped, so nothing appears on screen; the window exists only to receive the answer.
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0,
                                              BlackPixel(display, screen), BlackPixel(display, screen));
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom property = XInternAtom(display, "DRT_DATA", False);
    XConvertSelection(display, clipboard, XA_STRING, property, window, CurrentTime);
    XSync(display, False);

    // Bounded in time as well as in events: the owner may never answer, and the host waits for us.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_TIMEOUT_MS);
    int unrelated = 0;
    bool answered = false;
    while (unrelated < MAX_UNRELATED_EVENTS) {
        if (wait_for_event(display, deadline) == Wait::timeout)
            break;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionNotify || event.xselection.selection != clipboard) {
            ++unrelated;
            continue;
        }
        // A refusal is an answer too, so the "no answer" message below is not logged on top of
        // this one.
        answered = true;
        if (event.xselection.property == None)
            Log::log("Cannot read the clipboard: it has no owner, or the owner refused\n");
        else
            result = read_property(event.xselection);
        break;
    }
    if (!answered)
        Log::log("Cannot read the clipboard: no answer from its owner\n");
    XCloseDisplay(display);
    return result;
}

namespace {

// Writes everything to the pipe; a reader that went away must not end the host with SIGPIPE.
bool write_all(int fd, const std::string& text)
{
    sigset_t pipe_signal;
    sigset_t previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    // Blocks the signal for this thread only; a write to a closed pipe then fails with an error
    // that the loop can handle.
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    bool ok = true;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (!ok) {
        // Take the signal this thread raised before it is unblocked.
        const timespec none{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &none) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

} // namespace

void Clipboard::set_text(const std::string& text)
{
    int fds[2];
    if (pipe(fds) != 0) {
        Log::log("Copy command failed. Do you have xclip on your system?\n");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // If the child kept the write end open, it would never see the end of its input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // An argument list, never a shell command line.
    char* const argv[] = {const_cast<char*>(mCopyTool), const_cast<char*>("-sel"), const_cast<char*>("c"), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, mCopyTool, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed, writing fails once the tool has exited and cannot block
    // on a full pipe.
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        Log::log("Copy command failed. Do you have xclip on your system?\n");
        return;
    }
    const bool written = write_all(fds[1], text);
    // Must come before waitpid: the tool reads until end of file, so each side would otherwise
    // wait for the other.
    close(fds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Log::log("Copy command failed. Do you have xclip on your system?\n");
}

} // namespace ZYR
