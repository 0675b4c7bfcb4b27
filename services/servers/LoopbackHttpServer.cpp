#include "services/servers/LoopbackHttpServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace Peers {

namespace {

struct KeyAndCert {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  ~KeyAndCert() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("certificate extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A self-signed certificate for the loopback names, valid for a day.
void MakeSelfSigned(KeyAndCert& out) {
  out.key = EVP_EC_gen("P-256");
  out.cert = X509_new();
  if (!out.key || !out.cert) throw std::runtime_error("certificate key");
  X509_set_version(out.cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(out.cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(out.cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(out.cert), 86400);
  X509_set_pubkey(out.cert, out.key);
  X509_NAME* name = X509_get_subject_name(out.cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(out.cert, name);
  AddExtension(out.cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(out.cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(out.cert, NID_ext_key_usage, "serverAuth");
  AddExtension(out.cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  AddExtension(out.cert, NID_subject_key_identifier, "hash");
  if (X509_sign(out.cert, out.key, EVP_sha256()) == 0) throw std::runtime_error("certificate signature");
}

// The certificate and key of a given identity.
void ReadIdentity(const SelfSignedCertificate& identity, KeyAndCert& out) {
  BIO* cert =
      BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
  out.cert = PEM_read_bio_X509(cert, nullptr, nullptr, nullptr);
  BIO_free(cert);
  BIO* key = BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size()));
  out.key = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
  BIO_free(key);
  if (!out.cert || !out.key) throw std::runtime_error("the server identity is not PEM");
}

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// httplib's answer to one request already read: its parsing, routing, ranges and content
// providers, over a stream that gives the read bytes and writes through the connection.
class RequestRouter : public httplib::Server {
 public:
  bool Answer(httplib::Stream& stream) {
    bool closed = false;
    return process_request(stream, true, closed, {});
  }
  // httplib takes a server without a listening socket for one shutting down (content providers
  // stop at once): it is told the front's.
  void ListeningOn(socket_t socket) { svr_sock_ = socket; }
  void StopsListening() { svr_sock_ = INVALID_SOCKET; }
};

// Workers for whole requests: an idle one takes the next, else a new one starts up to `max`;
// beyond that a request is refused rather than queued. Workers idle for a while end, down to `kept`.
class Workers {
 public:
  Workers(std::size_t kept, std::size_t max) : kept_(kept), max_(std::max<std::size_t>(max, 1)) {}

  bool TryRun(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (shutdown_) return false;
    if (idle_ > jobs_.size()) {
      jobs_.push_back(std::move(job));
      changed_.notify_one();
      return true;
    }
    if (workers_ >= max_) return false;
    ++workers_;
    jobs_.push_back(std::move(job));
    std::thread([this] { Work(); }).detach();
    return true;
  }

  // Waits for the requests being answered; none start after.
  void Shutdown() {
    std::unique_lock lock(mutex_);
    shutdown_ = true;
    changed_.notify_all();
    ended_.wait(lock, [&] { return workers_ == 0; });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      bool job =
          changed_.wait_for(lock, std::chrono::seconds(10), [&] { return !jobs_.empty() || shutdown_; });
      --idle_;
      if (jobs_.empty() && (shutdown_ || (!job && workers_ > kept_))) break;
      if (jobs_.empty()) continue;
      auto fn = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      // A request that throws ends without an answer; the worker goes on.
      try {
        fn();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "loopback server: a request failed: %s\n", e.what());
      }
      fn = nullptr;
      lock.lock();
    }
    --workers_;
    ended_.notify_all();
  }

  const std::size_t kept_, max_;
  std::mutex mutex_;
  std::condition_variable changed_, ended_;
  std::deque<std::function<void()>> jobs_;
  std::size_t workers_ = 0, idle_ = 0;
  bool shutdown_ = false;
};

constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 19\r\n"
    "Connection: close\r\n\r\nService Unavailable";
constexpr std::string_view kTooLarge =
    "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n"
    "Connection: close\r\n\r\nPayload Too Large";
constexpr std::string_view kBadRequest =
    "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 11\r\n"
    "Connection: close\r\n\r\nBad Request";
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\nContent-Length: 31\r\n"
    "Connection: close\r\n\r\nRequest Header Fields Too Large";

// The most a request may send that the parser cannot take yet: a head, one chunk line (its size
// and extensions) or the trailers.
constexpr std::size_t kLineLimit = 64 * 1024;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The head without its "Expect" lines (answered here already), the rest as it came.
std::string WithoutExpect(const std::string& raw, std::size_t headEnd) {
  std::string out;
  std::size_t at = 0;
  while (at < headEnd) {
    std::size_t end = raw.find("\r\n", at);
    if (end == std::string::npos || end >= headEnd) end = headEnd;
    std::string_view line(raw.data() + at, end - at);
    std::size_t colon = line.find(':');
    if (at == 0 || colon == std::string_view::npos || !SameName(line.substr(0, colon), "Expect"))
      out.append(raw, at, std::min(end + 2, headEnd) - at);
    at = std::min(end + 2, headEnd);
  }
  out.append(raw, headEnd);
  return out;
}

bool IsBodyMethod(const std::string& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

// A handler that throws ends its own connection (its last reference goes with the handler),
// not the server: the loop goes on.
void RunUntilStopped(asio::io_context& io) {
  for (;;) {
    try {
      io.run();
      return;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "loopback server: a connection failed: %s\n", e.what());
    }
  }
}

void Refuse(httplib::Response& res, int status, const char* text) {
  res.status = status;
  res.set_header("Connection", "close");
  res.set_content(text, "text/plain");
}

}  // namespace

struct LoopbackHttpServer::Front {
  Front(LoopbackHttpServer& owner, const ConnectionLimits& limits)
      : owner(owner), limits(limits), workers(4, limits.workers) {}

  // One connection: its head and body are read here within their deadlines, then a worker
  // answers the whole request.
  class ConnectionBase {
   public:
    virtual ~ConnectionBase() = default;
    virtual void Abort() = 0;
  };
  template <class Stream>
  class Connection;

  void Accept();
  template <class Stream>
  void Start(Stream stream, tcp::endpoint remote, tcp::endpoint local);
  void Stop();

  LoopbackHttpServer& owner;
  const ConnectionLimits limits;
  RequestRouter router;
  Workers workers;
  std::unique_ptr<asio::ssl::context> ssl;
  // Open connections, for the limit and for Stop; their destructors take themselves off.
  std::mutex liveMutex;
  std::unordered_map<ConnectionBase*, std::weak_ptr<ConnectionBase>> live;
  bool stopped = false;  // on the I/O thread
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer retry{io};
  std::thread thread;
};

template <class Stream>
class LoopbackHttpServer::Front::Connection : public ConnectionBase,
                                              public std::enable_shared_from_this<Connection<Stream>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  Connection(Front& front, Stream stream, tcp::endpoint remote, tcp::endpoint local)
      : front_(front), stream_(std::move(stream)), remote_(remote), local_(local) {
    parser_.header_limit(kLineLimit);
    parser_.body_limit(std::numeric_limits<std::uint64_t>::max());
    // Chunk extensions count into the body's limit as its data does (the parser counts the data).
    chunkHeader_ = [this](std::uint64_t size, beast::string_view extensions, beast::error_code& ec) {
      if (size > bodyLeft_ || extensions.size() > bodyLeft_ - size) {
        ec = http::error::body_limit;
        return;
      }
      bodyLeft_ -= size + extensions.size();
    };
    parser_.on_chunk_header(chunkHeader_);
  }
  ~Connection() override {
    std::lock_guard lock(front_.liveMutex);
    front_.live.erase(this);
  }

  void Begin() {
    const auto now = std::chrono::steady_clock::now();
    headDeadline_ = now + front_.limits.head;
    firstByte_ = std::min(now + front_.limits.idle, headDeadline_);
    if constexpr (kTls) {
      Lowest().expires_at(firstByte_);
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (ec) return self->Close();
                                self->ReadSome();
                              });
    } else {
      ReadSome();
    }
  }

  // Closes the socket, which ends what waits on it (on the I/O thread).
  void Abort() override {
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] { self->Close(); });
  }

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

  void ReadSome() {
    Lowest().expires_at(raw_.empty() ? firstByte_ : deadline_ ? *deadline_ : headDeadline_);
    // Straight onto the end of the request: a little at a time for a head (thousands of slow
    // ones hold little), more for a body.
    const std::size_t old = raw_.size(), room = deadline_ ? 65536 : 1024;
    raw_.resize(old + room);
    stream_.async_read_some(asio::buffer(raw_.data() + old, room),
                            [self = this->shared_from_this(), old](beast::error_code ec, std::size_t n) {
                              self->raw_.resize(old + (ec ? 0 : n));
                              // A deadline passed, the client went or the server stops: closed
                              // without an answer.
                              if (ec) return self->Close();
                              self->Parse();
                            });
  }

  void Parse() {
    while (fed_ < raw_.size()) {
      beast::error_code ec;
      // At most a line's limit at a time: a head, chunk line or trailer block the parser takes
      // whole is never longer, so no field passes what the parser's field store holds.
      const std::size_t offered = std::min(raw_.size() - fed_, kLineLimit);
      std::size_t used = 0;
      try {
        used = parser_.put(asio::buffer(raw_.data() + fed_, offered), ec);
      } catch (const std::exception&) {
        return Reply(kBadRequest);
      }
      fed_ += used;
      if (ec == http::error::need_more && used == 0 && offered == kLineLimit)
        return Reply(deadline_ ? kTooLarge : kHeadTooLarge);
      if (ec == http::error::need_more) {
        if (used > 0) continue;
        break;
      }
      if (ec == http::error::body_limit) return Reply(kTooLarge);
      if (ec == http::error::header_limit) return Reply(deadline_ ? kTooLarge : kHeadTooLarge);
      // A head the parser refuses is httplib's to answer (400, 413, 414...).
      if (ec) return HandOff();
      if (parser_.is_header_done() && !deadline_) {
        if (!HeadDone()) return;
      }
      if (parser_.is_done()) return HandOff();
      if (used == 0) break;
    }
    // A head, chunk line or trailer that never ends is cut off, not kept.
    if (raw_.size() - fed_ > kLineLimit) return Reply(deadline_ ? kTooLarge : kHeadTooLarge);
    ReadSome();
  }

  // After the head: the body's limit and deadline; false when the request goes on without it.
  bool HeadDone() {
    deadline_ = std::chrono::steady_clock::now() + front_.limits.body;
    const std::size_t headEnd = fed_;
    const auto& head = parser_.get();
    std::string target(head.target());
    const std::size_t limit = front_.owner.BodyLimit(target.substr(0, target.find('?')));
    // A body announced beyond its limit is refused before it is read (by the router's check).
    if (auto length = parser_.content_length(); length && *length > limit) {
      HandOff();
      return false;
    }
    parser_.body_limit(limit);
    bodyLeft_ = limit;
    parser_.eager(true);
    if (SameName(std::string_view(head[http::field::expect].data(), head[http::field::expect].size()),
                 "100-continue")) {
      std::string rest = WithoutExpect(raw_, headEnd);
      fed_ -= raw_.size() - rest.size();
      raw_ = std::move(rest);
      if (!parser_.is_done()) {
        Lowest().expires_after(front_.limits.write);
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                            if (ec) return self->Close();
                            self->Parse();
                          });
        return false;
      }
    }
    return true;
  }

  void HandOff() {
    Lowest().expires_never();
    if (!front_.workers.TryRun([self = this->shared_from_this()] { self->Serve(); })) Reply(kBusy);
  }

  // On a worker: httplib answers the request from the read bytes.
  void Serve() {
    ReadStream stream(*this);
    front_.router.Answer(stream);
    asio::post(stream_.get_executor(), [self = this->shared_from_this()] { self->Finish(); });
  }

  void Reply(std::string_view canned) {
    Lowest().expires_after(front_.limits.write);
    asio::async_write(stream_, asio::buffer(canned.data(), canned.size()),
                      [self = this->shared_from_this()](beast::error_code, std::size_t) { self->Finish(); });
  }

  void Finish() {
    if constexpr (kTls) {
      Lowest().expires_after(std::chrono::seconds(1));
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) { self->Close(); });
    } else {
      beast::error_code ec;
      Lowest().socket().shutdown(tcp::socket::shutdown_send, ec);
      Close();
    }
  }

  void Close() {
    beast::error_code ec;
    Lowest().socket().close(ec);
  }

  // A write from a worker, made on the I/O thread a piece at a time: each piece must be taken
  // within the write timeout (a slow reader of a large answer is not cut off while it reads);
  // -1 when one failed or took too long.
  ssize_t WriteFromWorker(const char* data, std::size_t size) {
    constexpr std::size_t kPiece = 64 * 1024;
    for (std::size_t at = 0; at < size; at += kPiece) {
      auto done = std::make_shared<std::promise<bool>>();
      auto result = done->get_future();
      auto bytes = std::make_shared<std::string>(data + at, std::min(kPiece, size - at));
      asio::post(stream_.get_executor(), [self = this->shared_from_this(), done, bytes] {
        self->Lowest().expires_after(self->front_.limits.write);
        asio::async_write(self->stream_, asio::buffer(*bytes),
                          [done, bytes](beast::error_code ec, std::size_t) { done->set_value(!ec); });
      });
      // The write's own deadline ends it; the margin covers a server that stops meanwhile.
      if (result.wait_for(front_.limits.write + std::chrono::seconds(5)) != std::future_status::ready ||
          !result.get())
        return -1;
    }
    return static_cast<ssize_t>(size);
  }

  class ReadStream : public httplib::Stream {
   public:
    explicit ReadStream(Connection& c) : c_(c) {}
    bool is_readable() const override { return at_ < c_.raw_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, std::size_t size) override {
      std::size_t n = std::min(size, c_.raw_.size() - at_);
      std::memcpy(ptr, c_.raw_.data() + at_, n);
      at_ += n;
      return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, std::size_t size) override { return c_.WriteFromWorker(ptr, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
      ip = c_.remote_.address().to_string();
      port = c_.remote_.port();
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
      ip = c_.local_.address().to_string();
      port = c_.local_.port();
    }
    socket_t socket() const override { return const_cast<Connection&>(c_).Lowest().socket().native_handle(); }

   private:
    Connection& c_;
    std::size_t at_ = 0;
  };

  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

  Front& front_;
  Stream stream_;
  tcp::endpoint remote_, local_;
  // The parser holds the chunk callback by reference: it lives as long.
  std::function<void(std::uint64_t, beast::string_view, beast::error_code&)> chunkHeader_;
  http::request_parser<http::string_body> parser_;
  std::string raw_;  // every byte of the request as it came
  std::size_t fed_ = 0;
  std::uint64_t bodyLeft_ = std::numeric_limits<std::uint64_t>::max();  // of a chunked body's limit
  std::chrono::steady_clock::time_point firstByte_, headDeadline_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;  // the body's, once the head is read
};

void LoopbackHttpServer::Front::Accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (stopped || ec == asio::error::operation_aborted) return;
    if (ec) {
      // Out of descriptors or the like: try again shortly instead of spinning.
      retry.expires_after(std::chrono::milliseconds(50));
      retry.async_wait([this](beast::error_code waited) {
        if (!waited && !stopped) Accept();
      });
      return;
    }
    std::size_t open;
    {
      std::lock_guard lock(liveMutex);
      open = live.size();
    }
    if (open >= limits.connections) {
      // Refused at once: the plain answer fits the socket's buffer; TLS is only closed.
      beast::error_code ignored;
      if (!ssl) {
        socket.non_blocking(true, ignored);
        socket.write_some(asio::buffer(kBusy.data(), kBusy.size()), ignored);
      }
      socket.close(ignored);
    } else {
      beast::error_code ignored;
      tcp::endpoint remote = socket.remote_endpoint(ignored), local = socket.local_endpoint(ignored);
      if (ssl)
        Start(beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *ssl), remote,
              local);
      else
        Start(beast::tcp_stream(std::move(socket)), remote, local);
    }
    Accept();
  });
}

template <class Stream>
void LoopbackHttpServer::Front::Start(Stream stream, tcp::endpoint remote, tcp::endpoint local) {
  auto connection = std::make_shared<Connection<Stream>>(*this, std::move(stream), remote, local);
  {
    std::lock_guard lock(liveMutex);
    live.emplace(connection.get(), connection);
  }
  connection->Begin();
}

void LoopbackHttpServer::Front::Stop() {
  asio::post(io, [this] {
    stopped = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    retry.cancel();
  });
  // Requests being answered finish (their handlers' waits end as the server stops, and content
  // providers stop)...
  router.StopsListening();
  workers.Shutdown();
  // ...and connections still reading their request are closed.
  std::vector<std::shared_ptr<ConnectionBase>> open;
  {
    std::lock_guard lock(liveMutex);
    for (auto& [raw, weak] : live)
      if (auto c = weak.lock()) open.push_back(std::move(c));
  }
  for (auto& c : open) c->Abort();
  open.clear();
  // Let the closes and the last answers' shutdowns run, then end the I/O thread.
  for (int i = 0; i < 200; ++i) {
    {
      std::lock_guard lock(liveMutex);
      if (live.empty()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  io.stop();
  if (thread.joinable()) thread.join();
}

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Options{}) {}

LoopbackHttpServer::LoopbackHttpServer(Options options)
    : tls_(options.tls),
      maxBodyBytes_(options.maxBodyBytes),
      logBodies_(options.logBodies),
      loggedRequests_(options.loggedRequests) {
  if (tls_) {
    KeyAndCert pair;
    if (options.certificate)
      ReadIdentity(*options.certificate, pair);
    else
      MakeSelfSigned(pair);
    char dirTemplate[] = "/tmp/lumeno-peer-XXXXXX";
    if (!mkdtemp(dirTemplate)) throw std::runtime_error("temporary folder for the certificate");
    certDir_ = dirTemplate;
    caFile_ = certDir_ + "/ca.pem";
    std::FILE* file = std::fopen(caFile_.c_str(), "wb");
    if (!file) throw std::runtime_error("certificate file");
    PEM_write_X509(file, pair.cert);
    std::fclose(file);
    front_ = std::make_unique<Front>(*this, options.limits);
    front_->ssl = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    if (SSL_CTX_use_certificate(front_->ssl->native_handle(), pair.cert) != 1 ||
        SSL_CTX_use_PrivateKey(front_->ssl->native_handle(), pair.key) != 1)
      throw std::runtime_error("the server identity does not load");
  } else {
    front_ = std::make_unique<Front>(*this, options.limits);
  }
  ConnectionLimits::RaiseOpenFileLimit();
  RequestRouter& router = front_->router;
  router.set_payload_max_length(maxBodyBytes_);
  // A body announced beyond its limit is refused before any of it is read.
  router.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (!IsBodyMethod(req.method) || !req.has_header("Content-Length"))
      return httplib::Server::HandlerResponse::Unhandled;
    const std::string length = req.get_header_value("Content-Length");
    char* end = nullptr;
    errno = 0;
    unsigned long long bytes = std::strtoull(length.c_str(), &end, 10);
    if (length.empty() || *end != '\0' || errno == ERANGE || bytes > BodyLimit(req.path)) {
      Refuse(res, 413, "Payload Too Large");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
  httplib::Server::HandlerWithContentReader reading =
      [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        ReadAndDispatch(req, res, reader);
      };
  router.Get(".*", dispatch);
  router.Post(".*", dispatch);
  router.Put(".*", dispatch);
  router.Patch(".*", dispatch);
  router.Delete(".*", dispatch);
  router.Options(".*", dispatch);
  // Requests with a body read it here, within its limit.
  router.Post(".*", reading);
  router.Put(".*", reading);
  router.Patch(".*", reading);
  router.Delete(".*", reading);
  // SO_REUSEADDR but not SO_REUSEPORT: a port another program listens on must refuse the bind,
  // not be shared.
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(options.port));
  beast::error_code ec;
  front_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) front_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) front_->acceptor.bind(endpoint, ec);
  if (ec && options.port > 0) throw PortTaken(options.port);
  if (!ec) front_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) throw std::runtime_error("the loopback server could not bind: " + ec.message());
  port_ = front_->acceptor.local_endpoint().port();
  router.ListeningOn(front_->acceptor.native_handle());
  front_->Accept();
  Front* front = front_.get();
  front_->thread = std::thread([front] { RunUntilStopped(front->io); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  Stop();
  if (!certDir_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(certDir_, error);
  }
}

void LoopbackHttpServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  changed_.notify_all();
  front_->Stop();
}

void LoopbackHttpServer::Route(std::string method, std::string pathPattern, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_.insert(routes_.begin(), RouteEntry{std::move(method), std::regex(pathPattern), std::move(handler)});
}

void LoopbackHttpServer::SetBodyLimit(std::string pathPattern, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  bodyLimits_.insert(bodyLimits_.begin(), {std::regex(pathPattern), bytes});
  std::size_t largest = maxBodyBytes_;
  for (const auto& entry : bodyLimits_) largest = std::max(largest, entry.second);
  front_->router.set_payload_max_length(largest);
}

std::size_t LoopbackHttpServer::BodyLimit(const std::string& path) const {
  std::lock_guard lock(mutex_);
  for (const auto& [pattern, bytes] : bodyLimits_)
    if (std::regex_match(path, pattern)) return bytes;
  return maxBodyBytes_;
}

void LoopbackHttpServer::ReadAndDispatch(const httplib::Request& req, httplib::Response& res,
                                         const httplib::ContentReader& reader) {
  // The body has arrived within its deadline already; here it is held to its path's limit.
  const std::size_t limit = BodyLimit(req.path);
  std::string body;
  bool tooLarge = false;
  bool read = reader([&](const char* data, std::size_t size) {
    if (size > limit - body.size()) return !(tooLarge = true);
    body.append(data, size);
    return true;
  });
  if (tooLarge) return Refuse(res, 413, "Payload Too Large");
  if (!read) return Refuse(res, 400, "Bad Request");
  // The server owns the request as a plain object; its body is what was read here.
  const_cast<httplib::Request&>(req).body = std::move(body);
  Dispatch(req, res);
}

std::string LoopbackHttpServer::BaseUrl() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const { return BaseUrl() + std::string(path); }

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return {log_.begin(), log_.end()};
}

std::size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return log_.size();
}

std::optional<RecordedRequest> LoopbackHttpServer::LastRequest() const {
  std::lock_guard lock(mutex_);
  if (log_.empty()) return std::nullopt;
  return log_.back();
}

void LoopbackHttpServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

bool LoopbackHttpServer::WaitGate(std::string_view name, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [&] { return stopping_ || openGates_.count(name) > 0; });
  return !stopping_ && openGates_.count(name) > 0;
}

void LoopbackHttpServer::OpenGate(std::string_view name) {
  {
    std::lock_guard lock(mutex_);
    openGates_.emplace(name);
  }
  changed_.notify_all();
}

bool LoopbackHttpServer::Sleep(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  return !changed_.wait_for(lock, duration, [&] { return stopping_; });
}

std::size_t LoopbackHttpServer::OpenConnections() const {
  if (!front_) return 0;
  std::lock_guard lock(front_->liveMutex);
  return front_->live.size();
}

bool LoopbackHttpServer::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void LoopbackHttpServer::Dispatch(const httplib::Request& req, httplib::Response& res) {
  Handler handler;
  std::regex pattern;
  {
    std::lock_guard lock(mutex_);
    std::string target = req.target.empty() ? req.path : req.target;
    log_.push_back(
        RecordedRequest{req.method, req.path, target, req.headers, logBodies_ ? req.body : std::string()});
    if (loggedRequests_ > 0 && log_.size() > loggedRequests_) log_.pop_front();
    for (const auto& route : routes_) {
      bool methodMatches = route.method == "*" || route.method == req.method ||
                           (route.method == "GET" && req.method == "HEAD");
      if (methodMatches && std::regex_match(req.path, route.pattern)) {
        handler = route.handler;
        pattern = route.pattern;
        break;
      }
    }
  }
  if (!handler) {
    res.status = 404;
    res.set_content("Not Found", "text/plain");
    return;
  }
  // The server owns the request as a plain object; only the groups of our own pattern go in.
  std::regex_match(req.path, const_cast<httplib::Request&>(req).matches, pattern);
  handler(req, res);
}

}  // namespace Peers
