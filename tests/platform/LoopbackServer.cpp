/*
 * Runs a small HTTP or HTTPS peer inside the test process. The constructor loads the optional
 * certificate, binds a port and starts a thread in serve, which takes one connection at a time and
 * passes it to handle. There the request is read up to its announced length, stored under mMutex
 * and then answered or left hanging, depending on the mode. The destructor raises mStop, which the
 * loops check between short polls, and joins the thread. SelfSigned::make produces a PEM pair that
 * the constructor accepts.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;
// No server outlives this, whatever the test does.
constexpr auto mLifetime = std::chrono::seconds(30);
// Milliseconds for one wait. A quiet socket sends the loops back to their mStop check this often.
constexpr int mPollMs = 20;

// The pointer leads into the BIO's own buffer, so the text is copied out here and the BIO must be
// freed only afterwards.
std::string bio_text(BIO* bio)
{
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    return std::string(data, size_t(size));
}

} // namespace

// Defined before the server's destructor because the unique_ptr needs the complete type there; the
// header stays free of OpenSSL.
struct LoopbackServer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() { SSL_CTX_free(ctx); }
};

LoopbackServer::LoopbackServer(Mode mode, std::string reply, std::string cert_pem, std::string key_pem)
    : mMode(mode)
    , mReply(std::move(reply))
{
    // With no certificate mTls stays null, and handle takes that as plain HTTP.
    if (!cert_pem.empty()) {
        mTls = std::make_unique<Tls>();
        mTls->ctx = SSL_CTX_new(TLS_server_method());
        BIO* cb = BIO_new_mem_buf(cert_pem.data(), int(cert_pem.size()));
        BIO* kb = BIO_new_mem_buf(key_pem.data(), int(key_pem.size()));
        X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
        EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
        // The context takes its own references to the certificate and key, so the local ones are
        // freed below on success and failure alike.
        bool ok =
            cert && key && SSL_CTX_use_certificate(mTls->ctx, cert) == 1 && SSL_CTX_use_PrivateKey(mTls->ctx, key) == 1;
        X509_free(cert);
        EVP_PKEY_free(key);
        BIO_free(cb);
        BIO_free(kb);
        if (!ok)
            throw std::runtime_error("test server: bad certificate");
    }
    mListen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port. getsockname writes the choice back into addr, so
    // mPort can be read only after it.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (mListen < 0 || ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(mListen, 8) != 0 || ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("test server: cannot listen on loopback");
    mPort = ntohs(addr.sin_port);
    // Started last: serve uses the socket, the reply and mTls at once, and a throw above must not
    // leave a running thread behind.
    mThread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // Stop, join, then close: the thread must be done with mListen before the descriptor is
    // released.
    mStop = true;
    mThread.join();
    ::close(mListen);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

std::string LoopbackServer::https_url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(mPort) + path;
}

std::vector<std::string> LoopbackServer::requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

std::string LoopbackServer::reply(int status, const std::string& body, const std::string& extra_headers)
{
    // Each line in extra_headers must bring its own CRLF, as the blank line follows directly. A
    // body of "ok" is announced as Content-Length: 2.
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

void LoopbackServer::serve()
{
    const auto end = Clock::now() + mLifetime;
    while (!mStop && Clock::now() < end) {
        pollfd p{mListen, POLLIN, 0};
        if (::poll(&p, 1, mPollMs) <= 0)
            continue;
        int fd = ::accept(mListen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Counted before the handshake, so a client that fails TLS shows up in connections() but
        // not in requests().
        ++mConnections;
        handle(fd);
        ::close(fd);
    }
}

void LoopbackServer::handle(int fd)
{
    const auto end = Clock::now() + mLifetime;
    SSL* ssl = nullptr;
    if (mTls) {
        ssl = SSL_new(mTls->ctx);
        SSL_set_fd(ssl, fd);
        // Blocking accept is bounded by the client: it hangs up on failure.
        timeval tv{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            return;
        }
    }
    // Returns -2 when nothing arrived within one poll, which callers must tell apart from 0
    // (closed) and -1 (error). Bytes OpenSSL has already decrypted are invisible to poll, so
    // SSL_pending is asked first.
    auto receive = [&](char* buf, int size) -> int {
        pollfd p{fd, POLLIN, 0};
        if (!(ssl && SSL_pending(ssl) > 0) && ::poll(&p, 1, mPollMs) <= 0)
            return -2;
        return ssl ? SSL_read(ssl, buf, size) : int(::recv(fd, buf, size_t(size), 0));
    };
    std::string in;
    size_t need = std::string::npos;
    char buf[4096];
    while (!mStop && Clock::now() < end && (need == std::string::npos || in.size() < need)) {
        int n = receive(buf, sizeof buf);
        if (n == -2)
            continue;
        if (n <= 0)
            break;
        in.append(buf, size_t(n));
        size_t head_end = in.find("\r\n\r\n");
        if (need == std::string::npos && head_end != std::string::npos) {
            size_t body = 0;
            size_t cl = in.find("Content-Length: ");
            if (cl != std::string::npos && cl < head_end)
                body = std::strtoul(in.c_str() + cl + 16, nullptr, 10);
            // Total bytes to wait for. A head of 60 bytes with Content-Length: 5 gives 60 + 4 + 5
            // = 69; without that header the request ends at the blank line.
            need = head_end + 4 + body;
        }
    }
    {
        // Stored before the reply is sent, so a client that has its answer will find its request
        // here. A request cut short is stored too.
        std::lock_guard<std::mutex> lock(mMutex);
        mRequests.push_back(in);
    }
    if (mMode == Mode::Silent) {
        while (!mStop && Clock::now() < end) {
            int n = receive(buf, sizeof buf);
            if (n == 0 || n == -1)
                break; // the client gave up
        }
    } else {
        size_t sent = 0;
        while (sent < mReply.size()) {
            // A write may take only part of the data, hence the offset. MSG_NOSIGNAL turns a
            // vanished client into an error instead of a SIGPIPE that would end the process.
            int n = ssl ? SSL_write(ssl, mReply.data() + sent, int(mReply.size() - sent))
                        : int(::send(fd, mReply.data() + sent, mReply.size() - sent, MSG_NOSIGNAL));
            if (n <= 0)
                break;
            sent += size_t(n);
        }
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

SelfSigned SelfSigned::make()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago, so a client comparing times in whole seconds does not find it too
    // early.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address against the subjectAltName. CA:TRUE lets the certificate act as
    // its own trust anchor.
    const char* exts[][2] = {{"subjectAltName", "IP:127.0.0.1"}, {"basicConstraints", "critical,CA:TRUE"}};
    for (auto& e : exts) {
        X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &v3, e[0], e[1]);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(cert, key, EVP_sha256());
    BIO* cb = BIO_new(BIO_s_mem());
    BIO* kb = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(cb, cert);
    PEM_write_bio_PrivateKey(kb, key, nullptr, nullptr, 0, nullptr, nullptr);
    SelfSigned out{bio_text(cb), bio_text(kb)};
    BIO_free(cb);
    BIO_free(kb);
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}
