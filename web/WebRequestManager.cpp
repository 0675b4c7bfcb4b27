#include "web/WebRequestManager.h"

#include <nlohmann/json.hpp>

#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "web/AccessTokenRefresher.h"
#include "web/AppControl.h"
#include "web/WebServiceSettings.h"

namespace {

struct ManagerState {
  Engine::Ref<WebRequestManager> instance;
  // The missing data-collection address was logged (kept by the world: once per run).
  bool noDataCollectionAddressLogged = false;
};
Engine::PerWorld<ManagerState> state;

constexpr const char* kJsonType = "application/json";
// The error text of a post without an address.
constexpr const char* kNoAddress = "Cannot connect to destination host";

// The "errCode" member of an answer text: nullopt when the text is not a JSON object or has no
// integer code. `parsed` is false when the text is not JSON at all.
std::optional<long long> ErrCodeOf(const std::string& text, bool& parsed) {
  parsed = false;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  parsed = true;
  if (!doc.is_object()) return std::nullopt;
  auto it = doc.find("errCode");
  if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<long long>();
}

}  // namespace

// One exchange with the message server or the data-collection endpoint.
struct WebRequestManager::Exchange {
  Post kind = Post::Message;
  std::string address;  // fixed for the whole exchange, retries and resends included
  std::string json;
  TextCallback callback;
  bool success = true;
  std::string answer;
  std::string error;
  int remainingSends = 0;
};

WebRequestManager* WebRequestManager::instance() { return state->instance.Get(); }

void WebRequestManager::Awake() {
  if (auto* existing = instance(); existing && existing != this) {
    Engine::Destroy(gameObject());
    return;
  }
  state->instance = this;
  Engine::DontDestroyOnLoad(gameObject());
  const auto& settings = WebServiceSettings::Current();
  uri_ = settings.versionUri;
  datacollectionUri_ = settings.dataCollectionUri;
}

bool WebRequestManager::SetUri(const std::string& address) {
  if (!WebServiceSettings::IsAllowedServiceAddress(address)) {
    Debug::LogError("WebRequestManager: refused a message-server address that is not https");
    return false;
  }
  uri_ = address;
  return true;
}

bool WebRequestManager::IsVersionUri() const { return uri_ == WebServiceSettings::Current().versionUri; }

bool WebRequestManager::SetDataCollectionUri(const std::string& address) {
  if (!WebServiceSettings::IsAllowedServiceAddress(address)) {
    Debug::LogError("WebRequestManager: refused a data-collection address that is not https");
    return false;
  }
  datacollectionUri_ = address;
  return true;
}

bool WebRequestManager::IsNetwork() { return VeskInternetManager::IsNetwork(); }
bool WebRequestManager::IsCarrierNetwork() { return VeskInternetManager::IsCarrierNetwork(); }
bool WebRequestManager::IsWifiNetwork() { return VeskInternetManager::IsWifiNetwork(); }

void WebRequestManager::SendAsJson(const std::string& json, TextCallback callback) {
  if (auto* self = instance()) self->StartPost(Post::AsJson, self->uri_, json, std::move(callback));
}

void WebRequestManager::SendDataCollection(const std::string& sendData, std::function<void(bool)> callback) {
  if (auto* self = instance())
    self->StartRoutine(self->SendPostDataCollection(
        sendData, self->datacollectionUri_, [callback = std::move(callback)](DataCollectionOutcome outcome) {
          if (callback) callback(outcome == DataCollectionOutcome::Delivered);
        }));
}

void WebRequestManager::SendDataCollection(const std::string& sendData,
                                           std::function<void(DataCollectionOutcome)> callback) {
  auto* self = instance();
  if (!self) {
    if (callback) callback(DataCollectionOutcome::Failed);
    return;
  }
  self->StartRoutine(self->SendPostDataCollection(sendData, self->datacollectionUri_, std::move(callback)));
}

bool WebRequestManager::ReadAnswer(const std::string& text, const Engine::TypeInfo& type, void* record,
                                   std::string& error) {
  try {
    Utils::Json::Populate(text, type, record);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

void WebRequestManager::StartPost(Post kind, std::string address, std::string json, TextCallback callback) {
  auto exchange = std::make_shared<Exchange>();
  exchange->kind = kind;
  exchange->address = std::move(address);
  exchange->json = std::move(json);
  exchange->callback = std::move(callback);
  exchange->remainingSends = reTryCount;
  StartRoutine(SendPost(std::move(exchange)));
}

Engine::Routine WebRequestManager::SendPost(std::shared_ptr<Exchange> exchange) {
  const bool toMessageServer =
      exchange->kind == Post::Message || exchange->kind == Post::AsJson || exchange->kind == Post::NoResend;
  const bool retried = exchange->kind == Post::Message || exchange->kind == Post::AsJson;
  // The text form waits for the request itself, which its own time-out ends.
  const bool ownWait = exchange->kind != Post::AsJson;
  // The address is read at each post: a change of it moves every later post, retries included.
  exchange->address = toMessageServer ? uri_ : datacollectionUri_;
  if (exchange->address.empty()) {
    // No server to post to (the embedded default names none; a post would throw): nothing can
    // answer, so the caller hears so at once, as of a network that cannot reach it.
    Debug::LogError("WebRequestManager: no server address to post to");
    // On a later frame, as every answer comes: the caller has finished its own call by then.
    co_await Engine::NextFrame();
    if (exchange->callback) exchange->callback(false, "", kNoAddress);
    co_return;
  }
  // Declared out here: GCC 12 mishandles locals of a loop body that live across a suspension.
  Engine::WebRequest request("POST", exchange->address);
  float elapsed = 0;
  auto check = std::make_shared<std::optional<bool>>();
  // A named awaitable: GCC 12 destroys a temporary one twice when it is ready at once.
  Engine::WaitUntil checked([check] { return check->has_value(); });
  bool again = true;
  while (again) {
    again = false;
    // A later post of the same exchange starts clean, so that a retry that succeeds is a success.
    exchange->success = true;
    exchange->answer.clear();
    exchange->error.clear();
    if (const std::string& now = toMessageServer ? uri_ : datacollectionUri_; !now.empty())
      exchange->address = now;
    request = Engine::WebRequest::Post(exchange->address, exchange->json, kJsonType);
    request.SetTimeout(delayTime);
    if (toMessageServer) {
      request.SetUseHttpContinue(false);
      request.SetRedirectLimit(0);
    }
    request.Send();
    elapsed = 0;
    while (!request.IsDone() && (!ownWait || elapsed <= static_cast<float>(delayTime))) {
      elapsed += Engine::Time::unscaledDeltaTime();
      co_await Engine::NextFrame();
    }
    if (!request.IsDone()) {
      // No answer in time: not retried, and not left running either.
      request.Abort();
      exchange->success = false;
      exchange->error = "DNS_FAILURE";
    } else if (request.Result() != Engine::WebRequestResult::Success) {
      exchange->success = false;
      exchange->error = request.Error();
      if (exchange->kind == Post::UncheckedDataCollection)
        Debug::LogErrorFormat("SendPostDataCollection request.error : {0}", exchange->error);
      if (retried && --exchange->remainingSends > 0) {
        co_await Engine::WaitForSecondsRealtime(1.0f);
        again = true;
        continue;
      }
    } else {
      exchange->answer = request.Text();
    }

    if (!exchange->callback) co_return;

    check->reset();
    CheckErrorCode(exchange->answer, [check](bool reSend) { *check = reSend; });
    co_await checked;
    // Each resend uses up one of the sends, so a server that keeps refusing fresh tokens cannot
    // hold the exchange in a loop: its last answer reaches the caller.
    if (**check && exchange->kind != Post::NoResend && --exchange->remainingSends > 0) {
      exchange->json = ChangeAccessToken(exchange->json);
      again = true;
    }
  }
  exchange->callback(exchange->success, exchange->answer, exchange->error);
}

Engine::Routine WebRequestManager::SendPostDataCollection(
    std::string sendData, std::string address, std::function<void(DataCollectionOutcome)> callback) {
  auto outcome = DataCollectionOutcome::Delivered;
  auto& link = *state;
  if (address.empty()) {
    // No endpoint (a post would throw): the event stays queued, and this is logged once.
    if (!link.noDataCollectionAddressLogged)
      Debug::LogError("SendPostDataCollection: no data-collection address");
    link.noDataCollectionAddressLogged = true;
    if (callback) callback(DataCollectionOutcome::Failed);
    co_return;
  }
  auto request = Engine::WebRequest::Post(address, sendData, kJsonType);
  request.SetTimeout(delayTime);
  request.Send();
  float elapsed = 0;
  while (!request.IsDone() && elapsed <= static_cast<float>(delayTime)) {
    elapsed += Engine::Time::unscaledDeltaTime();
    co_await Engine::NextFrame();
  }
  if (!request.IsDone()) {
    request.Abort();
    outcome = DataCollectionOutcome::Failed;
    Debug::LogError("Time Out");
  } else if (request.Result() != Engine::WebRequestResult::Success) {
    long status = request.ResponseCode();
    bool refused = status >= 400 && status < 500 && status != 408 && status != 429;
    outcome = refused ? DataCollectionOutcome::Refused : DataCollectionOutcome::Failed;
    Debug::LogErrorFormat("SendPostDataCollection request.error : {0}", request.Error());
  }
  if (callback) callback(outcome);
}

void WebRequestManager::CheckErrorCode(const std::string& jsonData,
                                       std::function<void(bool reSend)> onComplete) {
  if (jsonData.empty()) return onComplete(false);
  bool parsed = false;
  auto code = ErrCodeOf(jsonData, parsed);
  if (!parsed) {
    Debug::LogWarning("CheckErrorCode: the answer is not JSON");
    return onComplete(false);
  }
  if (!code) return onComplete(false);
  if (*code == static_cast<int>(ErrCode::TVPS_EXPIRED_ACCESS_TOKEN)) {
    auto* refresher = IAccessTokenRefresher::Current();
    // Without an account service client there is no token to refresh: the caller gets the code.
    if (!refresher) return onComplete(false);
    refresher->RefreshAccessToken([onComplete](bool success, ErrCode result, const std::string&) {
      // A refresh that answered with a code did not refresh anything.
      if (success && result == ErrCode::NONE) return onComplete(true);
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(Engine::EnumName(result)),
                                      [] { IAppControl::ReStart(); });
    });
    return;
  }
  if (*code == static_cast<int>(ErrCode::TVPS_EXPIRED_REFRESH_TOKEN)) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("TVPS_EXPIRED_REFRESH_TOKEN"), [] {
      ConfigPlayerPrefs::setString(CONFIGIDX::GLOBAL_ACCOUNT, "");
      IAppControl::ReStart();
    });
    return;
  }
  onComplete(false);
}

std::string WebRequestManager::ChangeAccessToken(const std::string& jsonData) {
  auto doc = nlohmann::ordered_json::parse(jsonData, nullptr, false);
  if (doc.is_discarded()) {
    Debug::LogWarning("ChangeAccessToken: the request is not JSON");
    return jsonData;
  }
  if (!doc.is_object() || !doc.contains("accessToken")) return jsonData;
  doc["accessToken"] = CommonGlobalStateData::accessToken();
  return doc.dump();
}
