/*
 * Drives MCURL against in-process LoopbackServer instances and compares what the server recorded
 * with what the caller got back. Most checks go through run, which builds a request, applies the
 * options and returns the outcome with its duration. The tests cover request bytes, statuses, time
 * and size limits, allowed URLs, certificate checks, logging and use from several threads. Some of
 * them change state shared by the whole process, namely the loaded libcurl and the logger, and
 * must put it back before they end.
 */
#include "platform/MCURL.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "LogCapture.h"
#include "platform/linux/CurlLibrary.h"
#include "core/ILogger.h"
#include "core/ThreadWrapper.h"
#include "core/Log.h"

using ZYR::MCURL;
using Mode = LoopbackServer::Mode;

namespace {

// The one error text expected for refused, timed out, oversized and untrusted requests alike; only
// a missing libcurl gives another.
const std::string mExecuteError = "Cannot execute system call";

struct Result {
    bool ok;
    std::string response;
    std::string error;
    double seconds;
};

// The URL built from a server; MCURL in its loopback test mode unless told otherwise.
Result run(const std::string& url, const std::string& body = "", std::vector<std::string> headers = {},
           bool loopback_http = true, void (*tune)(MCURL&) = nullptr)
{
    MCURL request(url.c_str(), "economy_refresh_tmp");
    for (auto& h : headers)
        request.add_header(h.c_str());
    // Called for an empty body as well, which is how the GET case is made. The text is passed as a
    // C string, so a body with a zero byte would be cut there.
    request.set_post_data(body.c_str());
    if (loopback_http)
        request.allow_loopback_http();
    if (tune)
        tune(request);
    // Filled beforehand so that a test expecting an empty response proves that execute cleared the
    // caller's string.
    std::string response = "stale";
    auto start = std::chrono::steady_clock::now();
    bool ok = request.execute(response);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {ok, response, request.get_error(), s};
}

// Cuts before the blank line, so the last header line comes back without its CRLF. With no blank
// line, find gives npos and the whole text is returned.
std::string head_of(const std::string& request)
{
    return request.substr(0, request.find("\r\n\r\n"));
}

std::string body_of(const std::string& request)
{
    size_t at = request.find("\r\n\r\n");
    return at == std::string::npos ? "" : request.substr(at + 4);
}

} // namespace

// The third body mixes quotes, braces, both kinds of line break, a tab and a two-byte UTF-8
// character, so any escaping or newline conversion on the way would show up.
TEST(MCURLTest, MethodFollowsTheBodyAndTheBodyGoesByteForByte)
{
    struct Case {
        std::string body;
        std::string method;
    };
    const Case cases[] = {
        {"", "GET"},
        {"x", "POST"},
        {"{\"a\":'b'; c}\n\"line\"\r\n\ttab \xc3\xa9 end;", "POST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " with body [" + c.body + "]");
        LoopbackServer server(Mode::Reply, LoopbackServer::reply(200, "ok"));
        Result r = run(server.url("/api?key=1"), c.body, {"Content-Type: application/json;charset=utf-8"});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ("ok", r.response);
        EXPECT_EQ("", r.error);
        auto requests = server.requests();
        ASSERT_EQ(1u, requests.size());
        // rfind with position 0 can match only at the very start, so 0 means that the request
        // begins with this line.
        EXPECT_EQ(0u, requests[0].rfind(c.method + " /api?key=1 HTTP/1.1\r\n", 0)) << requests[0];
        EXPECT_EQ(c.body, body_of(requests[0]));
    }
}

TEST(MCURLTest, HeaderLinesAreSentUnchangedInTheOrderAdded)
{
    LoopbackServer server(Mode::Reply, LoopbackServer::reply(200, ""));
    Result r = run(server.url(), "", {"X-Zeta: 1", "X-Alpha: two words", "X-Mid: ;\"'"});
    ASSERT_TRUE(r.ok) << r.error;
    const std::string head = head_of(server.requests().at(0));
    size_t z = head.find("\r\nX-Zeta: 1\r\n");
    size_t a = head.find("\r\nX-Alpha: two words\r\n");
    // Searched without a closing CRLF because this may be the last line of the head, where head_of
    // has cut it off.
    size_t m = head.find("\r\nX-Mid: ;\"'");
    ASSERT_NE(std::string::npos, z) << head;
    ASSERT_NE(std::string::npos, a) << head;
    ASSERT_NE(std::string::npos, m) << head;
    EXPECT_LT(z, a);
    EXPECT_LT(a, m);
    EXPECT_NE(std::string::npos, head.find("\r\nUser-Agent: curl/7.47.0\r\n")) << head;
}

TEST(MCURLTest, AFailedRequestStaysFailed)
{
    // The error text stays, so running the object again cannot report success.
    LoopbackServer server(Mode::Reply, LoopbackServer::reply(200, "ok"));
    // Built by hand instead of through run, because the same object has to be executed twice with
    // a different setting in between.
    MCURL request(server.url().c_str(), "");
    std::string response;
    EXPECT_FALSE(request.execute(response)); // plain http not allowed yet
    EXPECT_EQ(mExecuteError, request.get_error());
    request.allow_loopback_http();
    EXPECT_FALSE(request.execute(response));
    EXPECT_EQ("ok", response); // carried out, but the earlier failure stands
    EXPECT_EQ(mExecuteError, request.get_error());
    // The two calls make one connection: the first was refused before it reached the server.
    EXPECT_EQ(1, server.connections());
}

TEST(MCURLTest, AnyStatusHandsBackItsBodyExactly)
{
    // The length is given because a plain C string would stop at the zero byte. 12 counts the 11
    // written characters and the closing NUL, so the body also ends in a zero byte.
    const std::string binary("a\0b\r\n\xff\xfe end", 12);
    struct Case {
        int status;
        std::string body;
    };
    // A 404 or 500 still counts as success for execute: it reports whether the exchange worked,
    // not what the server thought of it. The last case checks that an empty body replaces the
    // "stale" text.
    const Case cases[] = {{200, binary}, {404, "<html>Not found</html>"}, {500, "{\"error\":1}"}, {200, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackServer server(Mode::Reply, LoopbackServer::reply(c.status, c.body));
        Result r = run(server.url());
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(c.body, r.response);
        EXPECT_EQ("", r.error);
    }
}

TEST(MCURLTest, RedirectIsNotFollowed)
{
    LoopbackServer target(Mode::Reply, LoopbackServer::reply(200, "followed"));
    // The redirect points at a live server, so following it would succeed and be seen both in the
    // response and in target's connection count.
    LoopbackServer server(Mode::Reply, LoopbackServer::reply(302, "moved", "Location: " + target.url() + "\r\n"));
    Result r = run(server.url());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ("moved", r.response);
    EXPECT_EQ(1, server.connections());
    EXPECT_EQ(0, target.connections());
}

TEST(MCURLTest, RefusedConnectionFailsWithEmptyResponse)
{
    int port;
    {
        // Borrows a port the kernel has just handed out and gives it back when the server is
        // destroyed, which makes a refused connection likely without a fixed port number.
        LoopbackServer closed(Mode::Reply, "");
        port = closed.port();
    } // nothing listens there any more
    Result r = run("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(mExecuteError, r.error);
    EXPECT_EQ("", r.response);
}

TEST(MCURLTest, SilentServerTripsTheStallLimit)
{
    LoopbackServer server(Mode::Silent, "");
    // The lambda captures nothing, as it must convert to the plain function pointer that run
    // takes.
    Result r = run(server.url(), "", {}, true, [](MCURL& m) { m.set_stall_timeout(1); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(mExecuteError, r.error);
    EXPECT_EQ("", r.response);
    // The limit is one second. The lower bound leaves some room for timer rounding; the upper one
    // is far below the server's own 30 seconds, so a pass means that the client gave up.
    EXPECT_GE(r.seconds, 0.9);
    EXPECT_LT(r.seconds, 10.0);
    EXPECT_EQ(1u, server.requests().size()); // it did connect and ask
}

TEST(MCURLTest, HandshakeThatNeverCompletesHitsTheConnectTimeout)
{
    LoopbackServer server(Mode::Silent, ""); // takes the TCP connection, says nothing
    // The server has no certificate, so it reads the TLS greeting as plain bytes and never
    // replies. The connection is open at TCP level, which shows that the connect limit covers the
    // handshake too.
    Result r = run(server.https_url(), "", {}, false, [](MCURL& m) { m.set_timeout(1); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(mExecuteError, r.error);
    EXPECT_GE(r.seconds, 0.9);
    EXPECT_LT(r.seconds, 10.0);
}

TEST(MCURLTest, AFreshRequestAllowsFiveSecondsToConnect)
{
    LoopbackServer server(Mode::Silent, ""); // the TLS handshake never completes
    // No tune function, so this measures the default limit. The window of 4.5 to 12 seconds would
    // reject both the one-second value used above and no limit at all.
    Result r = run(server.https_url(), "", {}, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(mExecuteError, r.error);
    EXPECT_EQ("", r.response);
    EXPECT_GE(r.seconds, 4.5);
    EXPECT_LT(r.seconds, 12.0);
}

TEST(MCURLTest, ResponseLargerThanTheCapFails)
{
    const std::string body(5000, 'z');
    // Announced up front, or only known when the server closes.
    const std::string replies[] = {LoopbackServer::reply(200, body),
                                   "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body};
    struct Case {
        size_t cap;
        bool ok;
    };
    for (const std::string& reply : replies) {
        // The body has 5000 bytes: a cap of 5000 is just enough, 4999 is one byte short, and 100
        // is passed early in the transfer.
        for (const Case& c : {Case{5000, true}, Case{4999, false}, Case{100, false}}) {
            SCOPED_TRACE(std::to_string(c.cap) +
                         (reply.find("Length") != std::string::npos ? " with length" : " without length"));
            LoopbackServer server(Mode::Reply, reply);
            MCURL request(server.url().c_str(), "");
            request.allow_loopback_http();
            request.set_max_response_size(c.cap);
            std::string response;
            EXPECT_EQ(c.ok, request.execute(response));
            // Over the cap nothing is handed back, not even the part that had fitted.
            EXPECT_EQ(c.ok ? body : "", response);
            EXPECT_EQ(c.ok ? "" : mExecuteError, request.get_error());
        }
    }
}

// Restores the process's libcurl as it opens by itself.
struct CurlReset {
    // Done in a destructor so that it also happens when an ASSERT leaves the test early.
    ~CurlReset() { ZYR::CurlLibrary::reopen_for_test(ZYR::CurlLibrary::mSonames); }
};

TEST(MCURLTest, WithoutLibcurlRequestsFailWithTheInitErrorLoggedOnce)
{
    // Declared first and therefore destroyed last, after the log capture has gone.
    CurlReset reset;
    ZYRTest::LogCapture log;
    ZYR::CurlLibrary::reopen_for_test({"libzyr-no-such-curl.so.4"});
    // Repeated so that the check for a single log line means something: every request fails, but
    // the reason is written once.
    for (int i = 0; i < 3; ++i) {
        Result r = run("https://127.0.0.1:1/");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ("Cannot initialize system call", r.error);
        EXPECT_EQ("", r.response);
    }
    const std::string text = log.text();
    const std::string line = "No libcurl (libcurl.so.4 or libcurl-gnutls.so.4) could be opened: HTTP requests fail\n";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    // The first and the last match are at the same place, so the line occurs exactly once.
    EXPECT_EQ(text.find(line), text.rfind(line)) << text;
}

TEST(MCURLTest, TheUsualSonamesOpenAndTheFirstThatLoadsIsUsed)
{
    // The first name cannot be loaded and has to be skipped. Both later names are usable
    // candidates, so getting libcurl.so.4 shows that the order decides.
    const ZYR::CurlLibrary library({"libzyr-no-such-curl.so.4", "libcurl.so.4", "libcurl-gnutls.so.4"});
    ASSERT_TRUE(library.loaded());
    EXPECT_EQ("libcurl.so.4", library.soname());
    EXPECT_TRUE(library.has_url_api());
}

// Before 7.85 libcurl has no CURLOPT_PROTOCOLS_STR; the older option keeps the same rules.
class MCURLProtocolsTest : public ::testing::TestWithParam<unsigned>
{};

TEST_P(MCURLProtocolsTest, PlainHttpOnlyToLoopbackAndOnlyWhenAllowed)
{
    CurlReset reset;
    // Makes the code under test believe in another libcurl version, so both ways of restricting
    // protocols run on one machine. CurlReset undoes it.
    ZYR::CurlLibrary::set_version_for_test(GetParam());
    LoopbackServer server(Mode::Reply, LoopbackServer::reply(200, "ok"));
    // All the URLs carry the port of one live server, so a request that wrongly got through to it
    // would raise the connection count.
    const std::string port = std::to_string(server.port());
    struct Case {
        std::string url;
        bool allow;
        bool ok;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + port + "/", true, true},
        {"http://localhost:" + port + "/", true, true},
        {"http://127.0.0.1:" + port + "/", false, false},
        // Not loopback: refused before any name is looked up or any packet sent.
        {"http://example.invalid:" + port + "/", true, false},
        {"http://127.0.0.1.example.invalid:" + port + "/", true, false},
        {"ftp://127.0.0.1:" + port + "/", true, false},
        {"file:///etc/hostname", true, false},
    };
    // Counts the cases that should connect; with the table above it ends at 2.
    int expected_connections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + (c.allow ? " allowed" : " not allowed"));
        Result r = run(c.url, "", {}, c.allow);
        EXPECT_EQ(c.ok, r.ok);
        EXPECT_EQ(c.ok ? "ok" : "", r.response);
        EXPECT_EQ(c.ok ? "" : mExecuteError, r.error);
        if (c.ok)
            ++expected_connections;
    }
    EXPECT_EQ(expected_connections, server.connections());

    // HTTPS is let through: the handshake is tried (and fails on the untrusted certificate).
    SelfSigned pair = SelfSigned::make();
    LoopbackServer tls(Mode::Reply, LoopbackServer::reply(200, "secret"), pair.cert_pem, pair.key_pem);
    Result r = run(tls.https_url(), "", {}, false);
    EXPECT_EQ(mExecuteError, r.error);
    // The server counts a connection when it accepts it, so this is 1 although the handshake
    // fails.
    EXPECT_EQ(1, tls.connections());
}

// libcurl packs a version as one byte each for major, minor and patch: 0x075500 is 7.85.0,
// 0x075400 is 7.84.0 and 0x074a00 is 7.74.0. The first two sit on either side of the option's
// introduction.
INSTANTIATE_TEST_SUITE_P(LibcurlVersions, MCURLProtocolsTest, ::testing::Values(0x075500u, 0x075400u, 0x074a00u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             // 0x075500 becomes libcurl_7_85. Underscores are used because
                             // GoogleTest does not accept dots in test names.
                             const unsigned v = info.param;
                             return "libcurl_" + std::to_string(v >> 16) + "_" + std::to_string((v >> 8) & 0xff);
                         });

TEST(MCURLTest, SelfSignedCertificateFailsVerification)
{
    SelfSigned pair = SelfSigned::make();
    LoopbackServer server(Mode::Reply, LoopbackServer::reply(200, "secret"), pair.cert_pem, pair.key_pem);

    // Control: the same server is fine for a client that trusts its certificate.
    {
        CURL* c = curl_easy_init();
        ASSERT_NE(nullptr, c);
        // The blob's pointer is not const, hence the cast; CURL_BLOB_COPY makes libcurl keep its
        // own copy.
        curl_blob blob{const_cast<char*>(pair.cert_pem.data()), pair.cert_pem.size(), CURL_BLOB_COPY};
        std::string got;
        const std::string url = server.https_url();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        // Keeps proxy settings in the environment from sending this request elsewhere.
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
        // The plus sign turns the lambda into a function pointer. curl_easy_setopt is variadic and
        // would not convert it by itself.
        curl_easy_setopt(
            c, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* u) {
                // Returning less than the size received would make libcurl abort the transfer.
                static_cast<std::string*>(u)->append(d, s * n);
                return s * n;
            });
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &got);
        EXPECT_EQ(CURLE_OK, curl_easy_perform(c));
        EXPECT_EQ("secret", got);
        curl_easy_cleanup(c);
    }

    Result r = run(server.https_url(), "", {}, false);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(mExecuteError, r.error);
    EXPECT_EQ("", r.response);
    // One connection from the control and one from run. handle returns before storing anything
    // when the handshake fails, which is why the request count below stays at 1.
    EXPECT_EQ(2, server.connections());
    EXPECT_EQ(1u, server.requests().size()); // only the control got as far as asking
}

TEST(MCURLTest, FailuresAreLoggedWithoutUrlOrHeaders)
{
    struct Sink : ZYR::ILogger {
        mutable std::string text;
        void log(const char* t) const override { text += t; }
    } sink;
    ZYR::Log::set_logger(sink);
    // Placed both in the URL's query and in a header, so one search of the log covers both.
    const std::string key = "K3Y-0f-the-aircraft";
    LoopbackServer silent(Mode::Silent, "");
    int closed_port;
    {
        LoopbackServer closed(Mode::Reply, "");
        closed_port = closed.port();
    }
    struct Case {
        const char* name;
        std::string url;
        // Seconds. Only the stalled case needs a short limit; the other two are expected to fail
        // without waiting for it.
        unsigned stall;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closed_port) + "/data?key=" + key, 60},
        {"stalled", silent.url("/data?key=" + key), 1},
        {"refused scheme", "http://example.invalid/data?key=" + key, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so an earlier failure's message cannot satisfy the check below.
        sink.text.clear();
        MCURL request(c.url.c_str(), "");
        request.add_header(("Authorization: " + key).c_str());
        request.allow_loopback_http();
        request.set_stall_timeout(c.stall);
        std::string response;
        EXPECT_FALSE(request.execute(response));
        // Checked first because the searches that must find nothing would also pass on an empty
        // log.
        EXPECT_NE(std::string::npos, sink.text.find("HTTP request failed")) << sink.text;
        EXPECT_EQ(std::string::npos, sink.text.find(key)) << sink.text;
        EXPECT_EQ(std::string::npos, sink.text.find("127.0.0.1")) << sink.text;
        EXPECT_EQ(std::string::npos, sink.text.find("example.invalid")) << sink.text;
    }
    // The sink lives on this stack, so it has to be taken out before it is destroyed. The loop
    // uses only EXPECT, which does not return early past this line.
    ZYR::Log::unset_logger();
}

TEST(MCURLTest, WorkerThreadsEachRunTheirOwnRequest)
{
    constexpr int workers = 4;
    // Held by pointer because a server owns a mutex and a running thread and cannot be moved when
    // the vector grows.
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    for (int i = 0; i < workers; ++i)
        servers.push_back(
            std::make_unique<LoopbackServer>(Mode::Reply, LoopbackServer::reply(200, "answer " + std::to_string(i))));
    std::vector<std::string> responses(workers);
    // One slot per job, sized beforehand, so threads never touch the same element and nothing is
    // reallocated. It holds int because neighbouring vector<bool> bits share storage and would
    // race. A slot still at -1 means that its job never finished.
    std::vector<int> results(workers, -1);
    {
        std::vector<ZYR::ThreadWrapper> jobs;
        for (int i = 0; i < workers; ++i) {
            const std::string url = servers[i]->url("/job" + std::to_string(i));
            // url and i are copied since they change or end with each loop turn; the two vectors
            // are declared outside the block and outlive the threads.
            jobs.emplace_back([url, i, &responses, &results] {
                MCURL request(url.c_str(), "economy_refresh_tmp");
                request.allow_loopback_http();
                request.set_post_data(("job " + std::to_string(i)).c_str());
                results[i] = request.execute(responses[i]) ? 1 : 0;
            });
        }
    } // the wrappers join here
    // Each server has its own answer and each job its own body, so a mix-up between threads would
    // show on one side or the other.
    for (int i = 0; i < workers; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1, results[i]);
        EXPECT_EQ("answer " + std::to_string(i), responses[i]);
        EXPECT_EQ("job " + std::to_string(i), body_of(servers[i]->requests().at(0)));
    }
}
