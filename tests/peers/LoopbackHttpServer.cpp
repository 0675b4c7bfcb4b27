#include "tests/peers/LoopbackHttpServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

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
void ReadIdentity(const TestCertificate& identity, KeyAndCert& out) {
  BIO* cert =
      BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
  out.cert = PEM_read_bio_X509(cert, nullptr, nullptr, nullptr);
  BIO_free(cert);
  BIO* key = BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size()));
  out.key = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
  BIO_free(key);
  if (!out.cert || !out.key) throw std::runtime_error("the server identity is not PEM");
}

// A worker for each connection: idle workers take new connections, and when none is idle a new
// one starts (up to `maxWorkers`, beyond which connections wait their turn); workers idle for a
// while end, down to `keptWorkers`.
class ConnectionWorkers : public httplib::TaskQueue {
 public:
  ConnectionWorkers(std::size_t keptWorkers, std::size_t maxWorkers) : kept_(keptWorkers), max_(maxWorkers) {}

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    if (idle_ == 0 && workers_ < max_) {
      ++workers_;
      std::thread([this] { Work(); }).detach();
    } else {
      changed_.notify_one();
    }
  }

  void shutdown() override {
    std::unique_lock lock(mutex_);
    shutdown_ = true;
    changed_.notify_all();
    // Workers finish the connections they hold (the stopped server closes them) and end.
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
      fn();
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

bool IsBodyMethod(const std::string& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

void Refuse(httplib::Response& res, int status, const char* text) {
  res.status = status;
  res.set_header("Connection", "close");
  res.set_content(text, "text/plain");
}

}  // namespace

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
    server_ = std::make_unique<httplib::SSLServer>(pair.cert, pair.key);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // One request per connection: an idle kept-alive connection would hold a stopping server
  // until its time-out. A connection that sends nothing is closed soon.
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(kIdleTimeout.count());
  server_->set_read_timeout(kReadTimeout);
  server_->set_write_timeout(kReadTimeout);
  server_->set_payload_max_length(maxBodyBytes_);
  server_->new_task_queue = [] { return new ConnectionWorkers(4, 4096); };
  // A body announced beyond its limit is refused before any of it is read.
  server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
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
  server_->Get(".*", dispatch);
  server_->Post(".*", dispatch);
  server_->Put(".*", dispatch);
  server_->Patch(".*", dispatch);
  server_->Delete(".*", dispatch);
  server_->Options(".*", dispatch);
  // Requests with a body read it here, within its limit and deadline.
  server_->Post(".*", reading);
  server_->Put(".*", reading);
  server_->Patch(".*", reading);
  server_->Delete(".*", reading);
  // No SO_REUSEPORT: a port another program listens on must refuse the bind, not be shared.
  server_->set_socket_options([](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  if (options.port > 0) {
    if (!server_->bind_to_port("127.0.0.1", options.port)) throw PortTaken(options.port);
    port_ = options.port;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
  }
  if (port_ <= 0) throw std::runtime_error("the loopback server could not bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing until the accept loop runs, so wait for it here.
  for (int i = 0; i < 10000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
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
  server_->set_payload_max_length(largest);
}

std::size_t LoopbackHttpServer::BodyLimit(const std::string& path) const {
  std::lock_guard lock(mutex_);
  for (const auto& [pattern, bytes] : bodyLimits_)
    if (std::regex_match(path, pattern)) return bytes;
  return maxBodyBytes_;
}

void LoopbackHttpServer::ReadAndDispatch(const httplib::Request& req, httplib::Response& res,
                                         const httplib::ContentReader& reader) {
  const std::size_t limit = BodyLimit(req.path);
  const auto deadline = std::chrono::steady_clock::now() + kBodyDeadline;
  std::string body;
  bool tooLarge = false, tooSlow = false;
  bool read = reader([&](const char* data, std::size_t size) {
    if (size > limit - body.size()) return !(tooLarge = true);
    if (std::chrono::steady_clock::now() > deadline) return !(tooSlow = true);
    body.append(data, size);
    return true;
  });
  if (tooLarge) return Refuse(res, 413, "Payload Too Large");
  if (tooSlow) return Refuse(res, 408, "Request Timeout");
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
