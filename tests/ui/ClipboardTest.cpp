#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GraphicsFakes.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "UiFixture.h"
#include "platform/linux/Clipboard.h"
#include "ui/InputBox.h"
#include "ui/TextBox.h"

// Last: its macros (None, Status, ...) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>

extern char** environ;

using namespace ZYR;

namespace {

// Gives the first path that can be executed, or an empty string, which SetUp turns into a skip and
// start into an error.
std::string find_xvfb()
{
    for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(path, X_OK) == 0)
            return path;
    }
    return "";
}

// An X server of our own on a display number it picks itself; DISPLAY points
// at it while it runs.
class Xvfb
{
public:
    bool start(std::string& error)
    {
        const std::string binary = find_xvfb();
        if (binary.empty()) {
            error = "no Xvfb";
            return false;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe";
            return false;
        }
        // The child inherits the write end under the same number, so the number can be handed over
        // as text: with fds[1] at 7 the server gets "-displayfd 7".
        const std::string fd = std::to_string(fds[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* const argv[] = {
            const_cast<char*>(binary.c_str()), const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
            const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
            // Without it the server resets whenever its last client leaves, and refuses connections meanwhile.
            const_cast<char*>("-noreset"), const_cast<char*>("-screen"), const_cast<char*>("0"),
            const_cast<char*>("320x240x24"), nullptr};
        // posix_spawn returns the error number itself, so anything but 0 is a failure; pid is then
        // put back to 0, which the destructor takes as no child.
        const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // Our copy of the write end has to go first: while it is open, a server that dies early
        // gives no end of file, and the loop below would sit out its whole time-out.
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid = 0;
            error = "Xvfb did not start";
            return false;
        }
        // The server writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        // Waits up to 10 seconds for each byte and stops at the line end, at end of file or on the
        // time-out. The bytes "9", "9", "\n" give "99" and so a DISPLAY of ":99".
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            error = "Xvfb gave no display number";
            return false;
        }
        const char* old = std::getenv("DISPLAY");
        had_display = old != nullptr;
        // Copied, since the setenv below may invalidate the pointer from getenv; had_display keeps
        // an unset variable apart from an empty one.
        old_display = old != nullptr ? old : "";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~Xvfb()
    {
        // With pid 0 kill would signal our whole process group, hence the test. Waiting reaps the
        // child and makes sure the server is gone before DISPLAY changes.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (had_display)
            setenv("DISPLAY", old_display.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    pid_t pid = 0;
    bool had_display = false;
    std::string old_display;
};

// How the owner treats a request: serves hands over the text as STRING, refuses replies without a
// property, and never_answers swallows the request so that the reader runs into its time-out.
enum class Owner {
    serves,
    refuses,
    never_answers
};

// A separate process that owns CLIPBOARD on the test's display and answers
// requests for STRING as told.
class SelectionOwner
{
public:
    // Forks and then blocks for up to 5 seconds until the child reports, so that a test never
    // pastes before the selection is taken. The letter is "y" when it owns the selection, "n" when
    // it does not and "d" without a display; answer stays 0 if nothing came. Tests must check
    // owning before they go on.
    SelectionOwner(Owner mode, const std::string& text)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            serve(mode, text, ready[1]);
            // _exit keeps the child from returning into the test runner and from running the exit
            // handlers and flushing the buffers it inherited.
            _exit(0);
        }
        close(ready[1]);
        char c = 0;
        pollfd p{ready[0], POLLIN, 0};
        owning = poll(&p, 1, 5000) > 0 && read(ready[0], &c, 1) == 1 && c == 'y';
        answer = c;
        close(ready[0]);
    }
    ~SelectionOwner()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool owning = false;
    char answer = 0;

private:
    // Runs in the child and returns only when no display opens; otherwise it loops until a signal
    // ends the process.
    static void serve(Owner mode, const std::string& text, int ready)
    {
        // The connection is opened after the fork, as two processes must not share one.
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            (void)!write(ready, "d", 1);
            return;
        }
        // The window is never mapped; it only gives the selection an owner and receives the
        // requests.
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        XSetSelectionOwner(display, clipboard, window, CurrentTime);
        XSync(display, False);
        // XSetSelectionOwner reports no success, so the server is asked who the owner is now.
        const bool owns = XGetSelectionOwner(display, clipboard) == window;
        (void)!write(ready, owns ? "y" : "n", 1);
        close(ready);
        // Ends this process after 20 seconds if the parent dies without stopping it. It also
        // limits how long one owner can serve a test.
        alarm(20);
        for (;;) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != SelectionRequest || mode == Owner::never_answers)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.display = request.display;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = request.selection;
            reply.xselection.target = request.target;
            reply.xselection.time = request.time;
            // None as the property is how an owner refuses; it stays so for a refusing owner and
            // for targets other than STRING.
            reply.xselection.property = None;
            if (mode == Owner::serves && request.target == XA_STRING) {
                // The data has to be in the requestor's property before the notification goes out,
                // as that event tells it to read. The length is passed on, so an embedded NUL
                // travels along, and an empty text is still an answer, not a refusal.
                XChangeProperty(display, request.requestor, request.property, XA_STRING, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
                reply.xselection.property = request.property;
            }
            XSendEvent(display, request.requestor, False, NoEventMask, &reply);
            XFlush(display);
        }
    }

    pid_t pid = 0;
};

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class ClipboardTest : public ZYRTest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        std::string error;
        if (find_xvfb().empty())
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the clipboard is not tested";
        server = std::make_unique<Xvfb>();
        ASSERT_TRUE(server->start(error)) << error;
    }
    void release() override { input.reset(); }
    void TearDown() override
    {
        // The server goes last, so that DISPLAY still names a live one while the base class tears
        // down.
        UiTest::TearDown();
        server.reset();
    }
    // An input box holding "old", drawn once.
    void show_box()
    {
        input = std::make_unique<InputBox>(*graphics);
        input->set_title("Key");
        input->set_text("old");
        input->show(550, 120);
        frame();
    }
    // The same box, pasted into from the clipboard.
    std::string paste_into_box()
    {
        show_box();
        zyr_standin::WindowInfo info;
        EXPECT_TRUE(host().window_info(host().find_window("Key"), info));
        // The Paste button: x 440 to 540, y 8 to 28.
        EXPECT_TRUE(host().click(info.left + 490, info.top - 18));
        // "no field" matches none of the expected texts, so a missing text box fails the test
        // instead of crashing it.
        return input->get_text_box() != nullptr ? input->get_text_box()->text() : "no field";
    }

    std::unique_ptr<Xvfb> server;
    std::unique_ptr<InputBox> input;
};

TEST_F(ClipboardTest, PasteTakesTheOwnersTextTrimmedAndCutAtANul)
{
    struct Case {
        const char* name;
        std::string clipboard;
        // What get_text gives, before the box trims it.
        std::string read;
        // What the box holds afterwards; "old" means the paste left it alone.
        std::string field;
    };
    const Case cases[] = {
        {"plain", "AB12-CD34", "AB12-CD34", "AB12-CD34"},
        {"blanks, tabs and line ends around it", " \t AB12-CD34\r\n", " \t AB12-CD34\r\n", "AB12-CD34"},
        {"cut at an embedded NUL", std::string("abc\0def", 7), "abc", "abc"},
        {"only white space leaves the field", " \t\n ", " \t\n ", "old"},
        {"empty leaves the field", "", "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionOwner owner(Owner::serves, c.clipboard);
        ASSERT_TRUE(owner.owning) << "owner answered '" << owner.answer << "'";
        EXPECT_EQ(Clipboard::get_text(), c.read);
        EXPECT_EQ(paste_into_box(), c.field);
        // The box has to be gone before the next case looks one up by the same title.
        input.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST_F(ClipboardTest, PasteAndTheButtonHandlerFillTheFieldAndLeaveTheClickUnconsumed)
{
    SelectionOwner owner(Owner::serves, "  KEY-42\n");
    ASSERT_TRUE(owner.owning);
    show_box();
    input->paste();
    ASSERT_NE(input->get_text_box(), nullptr);
    EXPECT_EQ(input->get_text_box()->text(), "KEY-42");
    // Overwritten first, so that "KEY-42" can only come back through the handler.
    input->get_text_box()->text("again");
    // The handler takes the box's address as a long, which is as wide as a pointer on Linux.
    EXPECT_EQ(InputBox::on_paste_clicked(reinterpret_cast<long>(input.get()), 0, 0), 0);
    EXPECT_EQ(input->get_text_box()->text(), "KEY-42");
}

TEST_F(ClipboardTest, NoTextLeavesTheFieldAndLogsOneLine)
{
    struct Case {
        const char* name;
        bool owner;
        Owner mode;
        const char* line;
    };
    const Case cases[] = {
        {"no owner", false, Owner::serves, "Cannot read the clipboard: it has no owner, or the owner refused\n"},
        {"owner refuses", true, Owner::refuses, "Cannot read the clipboard: it has no owner, or the owner refused\n"},
        {"owner never answers", true, Owner::never_answers, "Cannot read the clipboard: no answer from its owner\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case only: its process ends with the iteration, and the server then drops
        // the ownership.
        std::unique_ptr<SelectionOwner> owner;
        if (c.owner) {
            owner = std::make_unique<SelectionOwner>(c.mode, "never read");
            ASSERT_TRUE(owner->owning);
        }
        // Capturing starts once the owner is ready, so the count covers just the paste.
        ZYRTest::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(paste_into_box(), "old");
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(count(log.lines(), "Cannot read the clipboard"), 1u) << log.lines();
        EXPECT_NE(log.lines().find(c.line), std::string::npos) << log.lines();
        // The host waits at most for the time-out.
        EXPECT_LT(waited, std::chrono::milliseconds(Clipboard::ANSWER_TIMEOUT_MS + 1500));
        input.reset();
        XPlaneWindow::destroy_pending_windows();
    }
}

TEST(ClipboardWithoutDisplay, AnswersEmptyAndLogsOneLine)
{
    const char* old = std::getenv("DISPLAY");
    const std::string saved = old != nullptr ? old : "";
    // A display number no server has.
    setenv("DISPLAY", ":65000", 1);
    ZYRTest::LogCapture log;
    // EXPECT, not ASSERT: a failed check must still reach the lines that restore DISPLAY.
    EXPECT_EQ(Clipboard::get_text(), "");
    EXPECT_EQ(log.lines(), "Cannot read the clipboard: no X display\n");
    if (old != nullptr)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

// set_text runs the tool with an argument list; the fake tool writes down what it got.
class ClipboardCopyTest : public ::testing::Test
{
protected:
    // mCopyTool outlives the fixture, so without this a later test would still name this one's
    // script.
    void TearDown() override { Clipboard::mCopyTool = "xclip"; }
    std::string tool(const std::string& body)
    {
        const std::string path = dir.path() + "/copytool";
        // The temporary stream closes at the end of this statement; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }
    // Gives an empty string for a file that does not exist.
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir.path() + "/" + name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    ZYRTest::TempDir dir;
};

TEST_F(ClipboardCopyTest, HandsTheTextToTheToolUnchangedWithoutAShell)
{
    const std::string path =
        tool("printf '%s\\n' \"$@\" > '" + dir.path() + "/args'; cat > '" + dir.path() + "/input'");
    Clipboard::mCopyTool = path.c_str();
    // A shell would run the substitutions, creating the file pwned, and would alter the quotes and
    // the backslash.
    const std::string text = "key $(touch " + dir.path() + "/pwned); `id` 'q\" \\n";
    ZYRTest::LogCapture log;
    Clipboard::set_text(text);
    // The files are read at once, so set_text must not return before the tool has finished.
    EXPECT_EQ(read("input"), text);
    EXPECT_EQ(read("args"), "-sel\nc\n");
    EXPECT_NE(access((dir.path() + "/pwned").c_str(), F_OK), 0);
    EXPECT_EQ(log.lines(), "");
}

// The last case passes 4 MiB, far more than a pipe buffers by default, to a tool that exits
// without reading. The write then breaks off midway, which has to end in the log line and not in a
// SIGPIPE that kills the test process.
TEST_F(ClipboardCopyTest, MissingOrFailingToolIsLogged)
{
    struct Case {
        const char* name;
        std::string body; // empty: no tool at all
        std::size_t text_size;
    };
    const Case cases[] = {
        {"missing", "", 10},
        {"fails", "cat > /dev/null; exit 3", 10},
        {"goes away without reading", "exit 0", 4 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.body.empty() ? dir.path() + "/no-such-tool" : tool(c.body);
        Clipboard::mCopyTool = path.c_str();
        ZYRTest::LogCapture log;
        Clipboard::set_text(std::string(c.text_size, 'k'));
        EXPECT_EQ(log.lines(), "Copy command failed. Do you have xclip on your system?\n");
    }
}

} // namespace
