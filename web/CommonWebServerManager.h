#pragma once
// The message-server operations of the app shell, the account and profile code, the content
// loaders and the settings: each fills one request record, sends it with the message client and
// turns the answer into a plain callback, showing failures to the user itself. A failed exchange
// shows "DNS_FAILURE", an answer with a non-zero result code the localized text of the code's
// name. Operations that are part of start-up or content loading use `ShowMessageBox`, whose OK
// restarts the app, and never call back; the others use the plain box and then report the
// failure to their caller. Every callback runs on the main thread.
//
// A plain object: the single instance is `WebServerManager::Instance()`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/popups/LoadingPopup.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Signal.h"
#include "web/WebRequestManager.h"
#include "web/messages/DashBoardMessages.h"
#include "web/messages/ProfileMessages.h"
#include "web/messages/TermsMessages.h"
#include "web/messages/VersionMessages.h"

// The profile fields the session-based profile operations send (the profile store's numeric forms).
struct WebProfileInfo {
  std::string profile_ID;
  std::string name;
  int birthYear_packet = 0;
  int gender_packet = 0;
  int profileImage_packet = 0;
};

// The authentication part of the partner app's hand-over message.
struct HoplarkLoginInfo {
  std::string accountId;
  std::string deviceId;
  std::string refreshToken;
};

class CommonWebServerManager {
 public:
  CommonWebServerManager() = default;
  virtual ~CommonWebServerManager() = default;
  CommonWebServerManager(const CommonWebServerManager&) = delete;
  CommonWebServerManager& operator=(const CommonWebServerManager&) = delete;

  // The version answer: (the result code's name, the phase, the regions), or ("Error", the error
  // text, no regions) when the exchange failed.
  Engine::Signal<const std::string&, const std::string&, const std::vector<regionURL>&> versionCheckEnd;
  Engine::Signal<const std::string&, const std::string&> loginEnd;

  // The message box whose OK restarts the app; a non-empty `errorMessage` follows in a smaller size.
  static void ShowMessageBox(const std::string& message, const std::string& errorMessage);

  void VersionCheck();
  // The version request of this app and device.
  static VersionCheckGetRegionsReq VersionRequest();
  // Asks the version service once, without resending: `done` hears whether it answered with a
  // version answer (whatever its code). Nothing else changes.
  static void AskVersionServiceOnce(std::function<void(bool answered)> done);
  // Sign-in with the account the partner app handed over; `login` hears whether it worked.
  void HoplarkLoginCheck(const HoplarkLoginInfo& loginInfo, std::function<void(bool)> login);

  // ---- profiles of the session-based editions ----
  void ProfileList(std::function<void(std::shared_ptr<ProfileListAck>)> callback);
  // `onFinish` hears true only when the server created, deleted or changed the profile.
  void ProfileCreate(const WebProfileInfo& info, std::function<void(bool)> onFinish);
  void ProfileDelete(const WebProfileInfo& info, std::function<void(bool)> onFinish);
  void ProfileEdit(const WebProfileInfo& info, std::function<void(bool)> onFinish);
  void RequestEmbeddedProfileList(std::function<void(std::shared_ptr<embed_ProfileListAck>)> callback);

  // ---- account options, terms, dashboard ----
  void HoplarkDashboardReq(const std::string& profileid, const std::string& appid,
                           std::function<void(std::shared_ptr<GADashBoardAppprogressAck>)> callback);
  void SaveOptionData(const std::string& option, std::function<void(bool)> onFinish);
  void AcceptTermsInfo(std::function<void(std::shared_ptr<AcceptTermsInfoAck>)> onFinish);
  void AcceptTermsSave(bool privacy, bool terms, bool data, std::function<void(bool)> onFinish);

  // ---- signed URLs ----
  // The URLs in the order of `paths`. A refusal shows the restart box, then `onFailed` hears it.
  void BucketAssetSignedURL(const std::vector<std::string>& paths,
                            std::function<void(std::vector<std::string>)> callback,
                            std::function<void()> onFailed = nullptr);
  void BucketStreamingSignedURLReq(const std::string& path, std::function<void(std::string)> callback);

  // Fetches the content-server names (a JSON array of objects with a "name") and lets the user
  // pick one; `onComplete` runs once the pick is confirmed, or at once when there is nothing to
  // pick. Run it on a host: `host->StartRoutine(manager.GetCDNList(onComplete))`.
  Engine::Routine GetCDNList(std::function<void()> onComplete);
  // The names of a content-server list body; empty when it is not such a list.
  static std::vector<std::string> ParseCdnList(const std::string& body);

  static std::string ReverseStr(std::string_view characters);

 protected:
  template <class Ack>
  using Success = std::function<void(std::shared_ptr<Ack>)>;

  // The session and token identification of the requests.
  static std::string SessionId();
  static std::string LogAccId();
  // The localized text of a result code's name.
  static std::string CodeText(ErrCode code);

  // The failure box of a restart operation: "DNS_FAILURE" with the error as detail for a failed
  // exchange, otherwise the code's text.
  static void ShowRestartFailure(bool success, ErrCode code, const std::string& error);
  // The failure box of a box operation; `onFinish(false)` once it is closed.
  static void ShowBoxFailure(bool success, ErrCode code, std::function<void(bool)> onFinish);

  // An answer callback: a success (code 0) goes to `onSuccess`, a failure to the restart box.
  template <class Ack>
  static WebRequestManager::Callback<Ack> OrRestart(Success<Ack> onSuccess) {
    return [onSuccess = std::move(onSuccess)](bool success, std::shared_ptr<Ack> answer,
                                              const std::string& error) {
      if (!success || !answer || answer->errCode != ErrCode::NONE)
        return ShowRestartFailure(success, answer ? answer->errCode : ErrCode::UNKNOWN, error);
      if (onSuccess) onSuccess(std::move(answer));
    };
  }
  // An answer callback: a success goes to `onSuccess`, a failure to the plain box and `onFinish(false)`.
  template <class Ack>
  static WebRequestManager::Callback<Ack> OrBox(std::function<void(bool)> onFinish, Success<Ack> onSuccess) {
    return [onFinish = std::move(onFinish), onSuccess = std::move(onSuccess)](
               bool success, std::shared_ptr<Ack> answer, const std::string&) {
      if (!success || !answer || answer->errCode != ErrCode::NONE)
        return ShowBoxFailure(success, answer ? answer->errCode : ErrCode::UNKNOWN, onFinish);
      if (onSuccess) onSuccess(std::move(answer));
    };
  }
  // Shows the loading overlay, sends once it is up and hides it when the answer is in (a request
  // sent at once could be answered before the overlay is up, which would then stay).
  template <class Ack, class Req>
  static void SendBehindOverlay(Req request, WebRequestManager::Callback<Ack> onAnswer) {
    LoadingPopup::Show([request = std::move(request), onAnswer = std::move(onAnswer)] {
      WebRequestManager::Send<Ack>(
          request, [onAnswer](bool success, std::shared_ptr<Ack> answer, const std::string& error) {
            LoadingPopup::Hide();
            onAnswer(success, std::move(answer), error);
          });
    });
  }
};
