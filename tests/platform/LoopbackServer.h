#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for the request tests. It listens on an
// ephemeral port, serves on its own thread with bounded waits, and stops by
// itself after its lifetime or when destroyed.
class LoopbackServer
{
public:
    enum class Mode {
        Reply,  // reads one request, sends the canned reply, closes
        Silent, // accepts, reads, never answers
    };

    // With a certificate, connections speak TLS with it (PEM texts).
    LoopbackServer(Mode mode, std::string reply, std::string cert_pem = "", std::string key_pem = "");
    ~LoopbackServer();

    int port() const { return mPort; }
    std::string url(const std::string& path = "/") const;
    std::string https_url(const std::string& path = "/") const;

    // Raw requests received so far (head and body as sent).
    std::vector<std::string> requests() const;
    int connections() const { return mConnections.load(); }

    static std::string reply(int status, const std::string& body, const std::string& extra_headers = "");

private:
    void serve();
    void handle(int fd);

    Mode mMode;
    std::string mReply;
    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mConnections{0};
    mutable std::mutex mMutex;
    std::vector<std::string> mRequests;
    struct Tls;
    std::unique_ptr<Tls> mTls;
    std::thread mThread;
};

// A fresh self-signed certificate for 127.0.0.1 and its key, as PEM texts.
struct SelfSigned {
    std::string cert_pem;
    std::string key_pem;
    static SelfSigned make();
};
