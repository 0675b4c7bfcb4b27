#include "tests/peers/RestPeer.h"

#include <zlib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

#include "services/servers/LoopbackHttpServer.h"

namespace Peers {

namespace {

using Json = nlohmann::ordered_json;

std::string Deflate(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), 6);
  out.resize(size);
  return out;
}

void Answer(httplib::Response& res, int status, const Json& body,
            const std::string& type = "application/json") {
  res.status = status;
  res.set_content(body.dump(), type);
}

Json ServiceError(int code, const std::string& name, const std::string& message) {
  return Json{{"errCode", code},          {"errName", name},
              {"errField", "name"},       {"errMessage", message},
              {"errValue", 5000000000LL}, {"errParams", {{"limit", 3}, {"kind", "daily"}}}};
}

// Serves `size` bytes of the pattern without holding them, with the file's date and ranges.
void ServeFile(httplib::Response& res, std::size_t size) {
  res.set_header("Last-Modified", std::string(RestPeer::kLastModified));
  res.set_content_provider(
      size, "application/octet-stream", [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::string block = RestPeer::PatternRange(offset, std::min<std::size_t>(length, 65536));
        return sink.write(block.data(), block.size());
      });
}

}  // namespace

std::string RestPeer::Pattern(std::size_t size) { return PatternRange(0, size); }

std::string RestPeer::PatternRange(std::size_t offset, std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    std::size_t at = offset + i;
    text[i] = static_cast<char>((at * 31 + at / 4096) & 0xff);
  }
  return text;
}

RestPeer::RestPeer(std::string accessToken)
    : server_(std::make_unique<LoopbackHttpServer>()), accessToken_(std::move(accessToken)) {
  Routes();
}

RestPeer::~RestPeer() { server_->Stop(); }

std::string RestPeer::BaseUrl() const { return server_->Url("/api"); }

std::string RestPeer::Url(std::string_view path) const { return server_->Url(path); }

std::vector<std::string> RestPeer::Violations() const {
  std::lock_guard lock(mutex_);
  return violations_;
}

void RestPeer::Refuse(httplib::Response& res, const std::string& check) {
  {
    std::lock_guard lock(mutex_);
    violations_.push_back(check);
  }
  Answer(res, 400,
         Json{{"errCode", kPeerCheckFailed}, {"errName", "PEER_CHECK_FAILED"}, {"errMessage", check}});
}

bool RestPeer::CheckRest(const httplib::Request& req, httplib::Response& res) {
  static const std::regex userAgent(R"(^[A-Za-z]+/\d+\.\d+(\.\d+)? VeskWeb/2\.5\.0$)");
  std::string agent = req.get_header_value("User-Agent");
  if (req.get_header_value_count("User-Agent") != 1 || !std::regex_match(agent, userAgent)) {
    Refuse(res, "user agent '" + agent + "' is not '<Product>/<version> VeskWeb/2.5.0'");
    return false;
  }
  std::string accept = req.get_header_value("Accept-Encoding");
  if (accept.find("gzip") == std::string::npos || accept.find("deflate") == std::string::npos) {
    Refuse(res, "Accept-Encoding '" + accept + "' does not ask for gzip and deflate");
    return false;
  }
  for (const char* once : {"Host", "Content-Length", "Content-Type", "Content-Encoding"}) {
    if (req.get_header_value_count(once) > 1) {
      Refuse(res, std::string(once) + " sent more than once");
      return false;
    }
  }
  if (req.has_header("Expect")) {
    Refuse(res, "Expect sent");
    return false;
  }
  std::string type = req.get_header_value("Content-Type");
  std::string encoding = req.get_header_value("Content-Encoding");
  if (!req.body.empty() && type.empty()) {
    Refuse(res, "a body without Content-Type");
    return false;
  }
  if (req.body.empty() && !type.empty() && req.method != "POST" && req.method != "PUT") {
    Refuse(res, "Content-Type without a body");
    return false;
  }
  if (!encoding.empty() && encoding != "gzip") {
    Refuse(res, "Content-Encoding '" + encoding + "' is not gzip");
    return false;
  }
  // Short bodies may grow under gzip; the services only ask that large ones shrink.
  if (encoding == "gzip" && req.has_header("Content-Length") && req.body.size() >= 256) {
    std::size_t wire = std::stoul(req.get_header_value("Content-Length"));
    if (wire >= req.body.size()) {
      Refuse(res, "a gzip body that is not shorter on the wire than decoded");
      return false;
    }
  }
  if (type == "application/json" && !req.body.empty() &&
      Json::parse(req.body, nullptr, false).is_discarded()) {
    Refuse(res, "a body that says application/json and is no JSON");
    return false;
  }
  return true;
}

bool RestPeer::CheckTransport(const httplib::Request& req, httplib::Response& res) {
  // The library's own agent, or one that a caller set in its place.
  static const std::regex userAgent(R"(^[A-Za-z]+/\d+(\.\d+)*$)");
  if (req.get_header_value_count("User-Agent") != 1 ||
      !std::regex_match(req.get_header_value("User-Agent"), userAgent)) {
    Refuse(res, "user agent '" + req.get_header_value("User-Agent") + "' is not a product token");
    return false;
  }
  if (req.get_header_value_count("Accept") != 1) {
    Refuse(res, "Accept not sent once");
    return false;
  }
  std::string accept = req.get_header_value("Accept-Encoding");
  if (accept.find("gzip") == std::string::npos || accept.find("deflate") == std::string::npos) {
    Refuse(res, "Accept-Encoding '" + accept + "' does not ask for gzip and deflate");
    return false;
  }
  for (const char* once : {"Host", "Content-Length", "Connection"}) {
    if (req.get_header_value_count(once) > 1) {
      Refuse(res, std::string(once) + " sent more than once");
      return false;
    }
  }
  return true;
}

void RestPeer::Routes() {
  auto& s = *server_;
  s.Any("/api/echo", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    std::string query;
    auto mark = req.target.find('?');
    if (mark != std::string::npos) query = req.target.substr(mark + 1);
    Json body = Json{{"method", req.method},
                     {"query", query},
                     {"contentType", req.get_header_value("Content-Type")},
                     {"contentEncoding", req.get_header_value("Content-Encoding")},
                     {"wireLength", req.get_header_value("Content-Length")},
                     {"chunked", req.get_header_value("Transfer-Encoding")},
                     {"bodyLength", req.body.size()},
                     {"userAgent", req.get_header_value("User-Agent")},
                     {"note", req.get_header_value("X-Note")},
                     {"body", req.body}};
    res.set_header("X-Req-ID", "req-" + std::to_string(++requestIds_));
    if (req.method == "HEAD") {
      res.status = 200;
      res.set_header("Content-Type", "application/json");
      return;
    }
    Answer(res, 200, body);
  });

  s.Post("/api/token", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    Answer(res, 200, Json{{"accessToken", "at-777"}, {"refreshToken", "rt-888"}, {"expiresIn", 3600}});
  });

  s.Get("/api/secure/profile", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    if (req.get_header_value("X-Access-Token") != accessToken_) {
      Answer(res, 401,
             Json{{"errCode", 2101},
                  {"errName", "INVALID_TOKEN"},
                  {"errField", "X-Access-Token"},
                  {"errMessage", "The access token is not valid."},
                  {"errValue", 0}});
      return;
    }
    Answer(res, 200, Json{{"name", "Mina"}, {"count", 7}});
  });

  s.Any("/api/status/(\\d+)", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    int status = std::stoi(req.matches[1]);
    std::string kind = req.has_param("body") ? req.get_param_value("body") : "json";
    Json json = status < 400 ? Json{{"name", "ok"}, {"count", 3}}
                             : ServiceError(4000 + status, "SERVICE_ERROR", "The service refused.");
    res.set_header("X-Req-ID", "status-" + std::to_string(status));
    if (kind == "json") {
      Answer(res, status, json);
    } else if (kind == "text") {
      res.status = status;
      res.set_content("plain words", "text/plain");
    } else if (kind == "none") {
      res.status = status;
    } else if (kind == "null") {
      res.status = status;
      res.set_content("null", "application/json");
    } else if (kind == "zero") {
      Answer(res, status, Json{{"errCode", 0}, {"errName", ""}});
    } else if (kind == "nameonly") {
      Answer(res, status, Json{{"errCode", 0}, {"errName", "ONLY_A_NAME"}});
    } else if (kind == "codeonly") {
      Answer(res, status, Json{{"errCode", 7}});
    } else if (kind == "othercase") {
      Answer(res, status, Json{{"ErrCode", 12}, {"code", 12}, {"ErrName", "X"}});
    } else if (kind == "charset") {
      Answer(res, status, json, "application/json; charset=utf-8");
    } else if (kind == "upper") {
      Answer(res, status, json, "Application/JSON");
    } else if (kind == "broken") {
      res.status = status;
      res.set_content("{\"name\": ", "application/json");
    }
  });

  s.Get("/api/redirect/(\\d+)", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    int n = std::stoi(req.matches[1]);
    res.set_redirect(n == 0 ? "/api/echo" : "/api/redirect/" + std::to_string(n - 1));
  });

  s.Get("/api/deflate", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    auto packed = std::make_shared<std::string>(Deflate(Json{{"name", "deflated"}, {"count", 11}}.dump()));
    res.set_header("Content-Encoding", "deflate");
    res.set_content_provider(packed->size(), "application/json",
                             [packed](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               return sink.write(packed->data() + offset, length);
                             });
  });

  s.Get("/api/stall", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    server_->WaitGate("stall");
    Answer(res, 200, Json{{"name", "late"}, {"count", 1}});
  });

  s.Get("/api/slow", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    auto body = std::make_shared<std::string>(Pattern(20000));
    res.set_content_provider(body->size(), "application/octet-stream",
                             [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset == 0) return sink.write(body->data(), body->size() / 2);
                               if (!server_->WaitGate("slow")) return false;
                               return sink.write(body->data() + offset, body->size() - offset);
                             });
  });

  s.Get("/api/truncated", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    res.set_content_provider(10000, "application/octet-stream",
                             [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset > 0) return false;
                               std::string part = PatternRange(0, 4096);
                               return sink.write(part.data(), part.size());
                             });
  });

  s.Get("/api/nocontent", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckRest(req, res)) return;
    res.status = 204;
  });

  auto files = [this](bool rest) {
    return [this, rest](const httplib::Request& req, httplib::Response& res) {
      if (rest ? !CheckRest(req, res) : !CheckTransport(req, res)) return;
      if (req.get_header_value("If-Modified-Since") == kLastModified) {
        res.status = 304;
        return;
      }
      std::size_t size = req.has_param("size") ? std::stoul(req.get_param_value("size")) : 1000;
      ServeFile(res, size);
    };
  };
  s.Get("/api/files/([^/]+)", files(true));
  s.Get("/files/([^/]+)", files(false));

  s.Any("/files/upload", [this](const httplib::Request& req, httplib::Response& res) {
    if (!CheckTransport(req, res)) return;
    uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(req.body.data()), static_cast<uInt>(req.body.size()));
    Answer(res, 200,
           Json{{"method", req.method},
                {"length", req.body.size()},
                {"crc32", crc},
                {"chunked", req.get_header_value("Transfer-Encoding") == "chunked"},
                {"contentLength", req.get_header_value("Content-Length")},
                {"contentType", req.get_header_value("Content-Type")},
                {"accept", req.get_header_value("Accept")},
                {"range", req.get_header_value("Range")},
                {"referer", req.get_header_value("Referer")},
                {"ifModifiedSince", req.get_header_value("If-Modified-Since")},
                {"note", req.get_header_value("X-Note")},
                {"notes", req.get_header_value_count("X-Notes")}});
  });

  s.Get("/ping", [this](const httplib::Request&, httplib::Response& res) {
    ++pingCount_;
    res.status = pingStatus_.load();
  });
}

}  // namespace Peers
