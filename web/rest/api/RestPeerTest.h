#pragma once
// Test fixture of the REST client library: a fresh world, the REST peer on 127.0.0.1 and a
// manager over its base address; helpers that send a request and wait for its completion.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/runtime/Reflection.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/RestPeer.h"
#include "web/rest/api/WebAPIManager.h"
#include "web/rest/api/WebAPIRequest.h"

namespace VeskWeb {

// What the peer's /api/echo answers.
struct EchoAnswer {
  std::string method, query, contentType, contentEncoding, wireLength, chunked;
  std::int64_t bodyLength = 0;
  std::string userAgent, note, body;
  VESK_RECORD(EchoAnswer, method, query, contentType, contentEncoding, wireLength, chunked, bodyLength,
              userAgent, note, body)
};

// The peer's plain JSON answers: {"name": ..., "count": ...}.
struct NameCount {
  std::string name;
  int count = 0;
  VESK_RECORD(NameCount, name, count)
};

class RestPeerTest : public ::Engine::TestWorld {
 protected:
  // Sends `request` and waits for its completion callback; the response, and the thread the
  // callback ran on.
  template <class Request>
  auto SendAndWait(const std::shared_ptr<Request>& request) {
    auto done = std::make_shared<std::promise<std::thread::id>>();
    auto future = done->get_future();
    request->AddCompleted([done](auto&, const auto&) { done->set_value(std::this_thread::get_id()); });
    request->SendRequest();
    EXPECT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    callbackThread = future.get();
    EXPECT_TRUE(request->IsDone());
    return request->Response();
  }

  // `path` may end in "?name=value&...": those go in as query parameters (a function path is a
  // path; a '?' in it would be part of the path).
  template <class T>
  auto Typed(const std::string& method, const std::string& path, RequestBody body = nullptr) {
    auto request = manager->CreateRequest<T>(method, PathOf(path), body, nullptr);
    AddQuery(*request, path);
    return SendAndWait(request);
  }
  auto Raw(const std::string& method, const std::string& path, RequestBody body = nullptr) {
    auto request = manager->CreateRequest(method, PathOf(path), body, nullptr);
    AddQuery(*request, path);
    return SendAndWait(request);
  }
  static std::string PathOf(const std::string& path) { return path.substr(0, path.find('?')); }
  static void AddQuery(IWebAPIRequest<>& request, const std::string& path) {
    auto mark = path.find('?');
    if (mark == std::string::npos) return;
    std::string query = path.substr(mark + 1);
    for (std::size_t at = 0; at <= query.size();) {
      std::size_t end = std::min(query.find('&', at), query.size());
      std::string pair = query.substr(at, end - at);
      auto equals = pair.find('=');
      if (equals == std::string::npos)
        request.QueryParameters().Add(pair, std::nullopt);
      else
        request.QueryParameters().Add(pair.substr(0, equals), pair.substr(equals + 1));
      at = end + 1;
    }
  }

  static std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

  Peers::RestPeer peer;
  std::shared_ptr<WebAPIManager> manager = std::make_shared<WebAPIManager>(peer.BaseUrl());
  std::thread::id callbackThread;
};

}  // namespace VeskWeb
