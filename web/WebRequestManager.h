#pragma once
// The one client of the message server and of the data-collection endpoint. Every exchange is one
// request record written as JSON and posted; the answer is read into the answer record. Before a
// caller sees an answer the client looks at its result code: 2101 (expired access token) refreshes
// the token and sends the same request again, 2206 (expired refresh token) clears the stored
// account and restarts the app; every other code reaches the caller inside the answer.
//
//   WebRequestManager::Send<PingAck>(PingReq{}, [](bool ok, std::shared_ptr<PingAck> ack,
//                                                  const std::string& error) { ... });
//
// Each exchange is a routine on the manager's object, resumed once a frame, with its own state; the
// address is read at each post, so changing `Uri` moves every later post, retries included.
// A post that gets no answer within `delayTime` seconds is aborted and reported as "DNS_FAILURE";
// a network error or an error status is posted again, up to `reTryCount` posts 1 second apart.
// Request bodies carry tokens and passwords: nothing here writes them to a log.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "web/messages/ErrCode.h"

class WebRequestManager : public Engine::MonoBehaviour {
 public:
  template <class Ack>
  using Callback = std::function<void(bool success, std::shared_ptr<Ack> answer, const std::string& error)>;
  // The answer as text (empty when there is none).
  using TextCallback = std::function<void(bool success, const std::string& answer, const std::string& error)>;

  // The live instance; none until the first one has woken, none again once its object is gone.
  static WebRequestManager* instance();

  // Server phase sent in the version check: "prod" until the version answer names one.
  std::string phase = "prod";
  // Time limit of one post, in seconds.
  int delayTime = 10;
  // Posts allowed for one request when the network fails or the server answers with an error status.
  int reTryCount = 10;

  // ---- message server ----
  // Posts `sendData` to the current address and calls back with the answer (null when there is
  // none or it cannot be read; the error then says why). Without an instance nothing happens and
  // the callback is never called; without a callback the answer is not examined at all.
  template <class Ack, class Req>
  static void Send(const Req& sendData, Callback<Ack> callback) {
    if (auto* self = instance())
      self->StartPost(Post::Message, self->uri_, Serialize(sendData), Parse<Ack>(callback));
  }
  // JSON text in, answer text out; the result code is checked and a refreshed token resent. It has
  // no time limit of its own: a post ends with the request's own time-out (`delayTime`), which
  // counts as a network error and is posted again.
  static void SendAsJson(const std::string& json, TextCallback callback);
  // The record as JSON, answer text out; the result code is checked but nothing is resent.
  template <class Req>
  static void SendAndGetResponseAsJson(const Req& sendData, TextCallback callback) {
    if (auto* self = instance())
      self->StartPost(Post::NoResend, self->uri_, Serialize(sendData), std::move(callback));
  }

  // ---- data-collection endpoint ----
  // One learning event as raw JSON text. The callback hears whether it was delivered: a finished
  // post without a network error or an error status; the answer's body is not read. No retry.
  static void SendDataCollection(const std::string& sendData, std::function<void(bool)> callback);
  // How one data-collection post ended: delivered; failed on the way (no network, time-out, a
  // server error, no manager to send it); or refused by the endpoint for this event (a client
  // error status other than 408 and 429).
  enum class DataCollectionOutcome { Delivered, Failed, Refused };
  // The same post, telling which. Without an instance it reports Failed at once.
  static void SendDataCollection(const std::string& sendData,
                                 std::function<void(DataCollectionOutcome)> callback);
  // A record, with the result-code check of the message server (the bulk upload).
  template <class Ack, class Req>
  static void SendDataCollection(const Req& sendData, Callback<Ack> callback) {
    if (auto* self = instance())
      self->StartPost(Post::TypedDataCollection, self->datacollectionUri_, Serialize(sendData),
                      Parse<Ack>(callback));
  }
  // A record without a callback: failures are only logged.
  template <class Req>
  static void SendDataCollection(const Req& sendData) {
    if (auto* self = instance())
      self->StartPost(Post::UncheckedDataCollection, self->datacollectionUri_, Serialize(sendData), nullptr);
  }

  // ---- the result code and the resend ----
  // Looks at an answer's "errCode" and calls `onComplete(reSend)`: true once the access token has
  // been refreshed (2101); not at all while a box waits for the user (2206, a failed refresh);
  // false for every other answer.
  void CheckErrorCode(const std::string& jsonData, std::function<void(bool reSend)> onComplete);
  // The request text with its "accessToken" member set to the process-wide access token; the text
  // as it is when it has no such member or does not parse.
  static std::string ChangeAccessToken(const std::string& jsonData);

  // ---- addresses ----
  // Where message records go: the version service at first, then the chosen region. An address
  // that is not https (unless plain http is allowed) is refused with an error line: false.
  bool SetUri(const std::string& address);
  const std::string& Uri() const { return uri_; }
  bool IsVersionUri() const;
  bool SetDataCollectionUri(const std::string& address);
  const std::string& DataCollectionUri() const { return datacollectionUri_; }

  // ---- network state ----
  static bool IsNetwork();
  static bool IsCarrierNetwork();
  static bool IsWifiNetwork();

 protected:
  void Awake() override;

 private:
  enum class Post { Message, AsJson, NoResend, TypedDataCollection, UncheckedDataCollection };
  struct Exchange;

  template <class Req>
  static std::string Serialize(const Req& record) {
    return Utils::Json::Serialize(record, nullptr, true);
  }
  // Reads an answer text into a new record; false with the reason when it cannot be read.
  static bool ReadAnswer(const std::string& text, const Engine::TypeInfo& type, void* record,
                         std::string& error);
  template <class Ack>
  static TextCallback Parse(Callback<Ack> callback) {
    if (!callback) return nullptr;
    return
        [callback = std::move(callback)](bool success, const std::string& answer, const std::string& error) {
          if (answer.empty()) return callback(success, nullptr, error);
          // Made by its constructor, so that members the text lacks keep their defaults (errCode 1).
          auto record = std::make_shared<Ack>();
          std::string readError;
          if (!ReadAnswer(answer, Engine::TypeOf<Ack>(), record.get(), readError))
            return callback(false, nullptr, readError);
          callback(success, std::move(record), error);
        };
  }

  void StartPost(Post kind, std::string address, std::string json, TextCallback callback);
  Engine::Routine SendPost(std::shared_ptr<Exchange> exchange);
  Engine::Routine SendPostDataCollection(std::string sendData, std::string address,
                                         std::function<void(DataCollectionOutcome)> callback);

  std::string uri_;
  std::string datacollectionUri_;
};
