/*
 * Turns the app's calls into message-server requests and the answers into callbacks, a signal or a
 * message box. Most operations fill a request from shared state at the moment of the call, send it
 * through WebRequestManager and let OrRestart or OrBox part success from failure. Session-based
 * requests take their identification from the session store, which HoplarkLoginCheck fills, so
 * sign-in has to come first; the dashboard and signed-URL requests carry the access token and
 * account type instead. The content-server list is the exception: a coroutine fetches it with a
 * plain web request and passes the names to the installed picker.
 */
#include "web/CommonWebServerManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Format.h"
#include "web/AppControl.h"
#include "web/ContentServerPicker.h"
#include "web/CurrentProfile.h"
#include "web/SessionStore.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"
#include "web/messages/AccountMessages.h"
#include "web/messages/BucketMessages.h"

namespace {

// Matched against the whole profId, so an id that merely starts like one of these is kept.
constexpr std::array<std::string_view, 5> kDemoProfiles = {
    "DEMO-PROFILE-1", "DEMO-PROFILE-2", "DEMO-PROFILE-3", "DEMO-PROFILE-4", "DEMO-PROFILE-5"};

std::string DnsFailureText() { return CommonExtension::ToLocalizedText("DNS_FAILURE"); }

bool IsDemoProfile(const Profile& profile) {
  return std::find(kDemoProfiles.begin(), kDemoProfiles.end(), profile.profId) != kDemoProfiles.end();
}

}  // namespace

std::string CommonWebServerManager::SessionId() { return ISessionStore::Session(); }
std::string CommonWebServerManager::LogAccId() { return ISessionStore::AccountId(); }
std::string CommonWebServerManager::CodeText(ErrCode code) {
  return CommonExtension::ToLocalizedText(Engine::EnumName(code));
}

// Without a successful exchange the code says nothing, so the transfer's error becomes the detail.
// After a successful one only the code's text is shown and the error is dropped; callers pass
// UNKNOWN when the answer itself is null.
void CommonWebServerManager::ShowRestartFailure(bool success, ErrCode code, const std::string& error) {
  if (!success)
    ShowMessageBox(DnsFailureText(), error);
  else
    ShowMessageBox(CodeText(code), "");
}

// The caller hears false from the box's own handler, not when the box goes up, so whatever it does
// next waits for the user. An empty onFinish is allowed.
void CommonWebServerManager::ShowBoxFailure(bool success, ErrCode code, std::function<void(bool)> onFinish) {
  MessageBoxPopup::ShowMessageBox(success ? CodeText(code) : DnsFailureText(),
                                  [onFinish = std::move(onFinish)] {
                                    if (onFinish) onFinish(false);
                                  });
}

void CommonWebServerManager::ShowMessageBox(const std::string& message, const std::string& errorMessage) {
  // With message "Failed" and errorMessage "timeout" the box reads "Failed", then on a second line
  // "(timeout)" at size 24. An empty errorMessage leaves the message alone, with no empty
  // brackets.
  std::string text =
      errorMessage.empty() ? message : Engine::Format("{0}\n<size=24>({1})</size>", message, errorMessage);
  MessageBoxPopup::ShowMessageBox(text, [] { IAppControl::ReStart(); });
}

// The result goes out through versionCheckEnd, so listeners must be connected before the answer
// comes in. The answer handler captures this manager, which therefore has to outlive the request.
void CommonWebServerManager::VersionCheck() {
  WebRequestManager::Send<VersionCheckGetRegionsAck>(
      VersionRequest(),
      [this](bool success, std::shared_ptr<VersionCheckGetRegionsAck> answer, const std::string& error) {
        // Listeners must look at the first argument before using the second: after "Error" it is
        // the error text, otherwise the phase. Non-zero result codes are passed on by name without
        // a box, so judging them is left to the listener.
        if (!success || !answer) return versionCheckEnd.Invoke("Error", error, {});
        versionCheckEnd.Invoke(Engine::EnumName(answer->errCode), answer->phase, answer->regionURLs);
      });
}

void CommonWebServerManager::AskVersionServiceOnce(std::function<void(bool answered)> done) {
  auto* client = WebRequestManager::instance();
  // The address has to be set before sending. With no client, or one that does not take the
  // address, done hears false before this method returns, so callers must be ready for an
  // immediate callback.
  if (!client || !client->SetUri(WebServiceSettings::Current().versionUri)) {
    if (done) done(false);
    return;
  }
  WebRequestManager::SendAndGetResponseAsJson(
      VersionRequest(),
      [done = std::move(done)](bool success, const std::string& answer, const std::string& error) {
        // Exceptions are turned off, so an empty or broken body yields a discarded value, which
        // fails is_object() below instead of throwing.
        auto doc = nlohmann::json::parse(answer, nullptr, false);
        // The order of the checks matters: contains() comes before the [] lookup, which would
        // otherwise insert a missing key into the document. Only the message type is compared, so
        // a version answer with a refusing result code still counts as answered.
        bool answered = success && doc.is_object() && doc.contains("msgType") &&
                        doc["msgType"] == static_cast<int>(MsgType::VERSION_CHECK_GET_REGION_URL_ACK);
        if (!answered) Debug::LogErrorFormat("the version service did not answer : {0}", error);
        if (done) done(answered);
      });
}

VersionCheckGetRegionsReq CommonWebServerManager::VersionRequest() {
  VersionCheckGetRegionsReq request;
  request.appIdentificationMid = *CommonGlobalStateData::appIdentificationMid;
  request.identification = *CommonGlobalStateData::identification;
  request.version = CommonGlobalStateData::version();
  // The editors have no type of their own and ask as Android, on a Mac too. Any platform not
  // listed sends 0.
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
      request.osType = OsType::iOS;
      break;
    case Engine::RuntimePlatform::Android:
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::WindowsEditor:
    case Engine::RuntimePlatform::LinuxEditor:
      request.osType = OsType::Android;
      break;
    default:
      request.osType = static_cast<OsType>(0);
  }
  request.deviceId = Engine::Application::DeviceUniqueIdentifier();
  // Without a client the phase keeps the request record's default.
  if (auto* client = WebRequestManager::instance()) request.phase = client->phase;
  return request;
}

// Exchanges the handed-over refresh token for a session. Every outcome reaches login through
// report, and the session is stored only when the code is NONE.
void CommonWebServerManager::HoplarkLoginCheck(const HoplarkLoginInfo& loginInfo,
                                               std::function<void(bool)> login) {
  AccountLoginForRefreshTokenReq request;
  request.accountId = loginInfo.accountId;
  request.deviceId = loginInfo.deviceId;
  request.refreshToken = loginInfo.refreshToken;
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  WebRequestManager::Send<AccountLoginForRefreshTokenAck>(
      request, [login = std::move(login), accountId = loginInfo.accountId](
                   bool success, std::shared_ptr<AccountLoginForRefreshTokenAck> answer, const std::string&) {
        // Holds its own copy of login, because the expired-token box calls it after this answer
        // handler has returned.
        auto report = [login](bool ok) {
          if (login) login(ok);
        };
        if (!success || !answer) return report(false);
        // An expired token is the one refusal explained to the user here, and login hears false
        // only once the box is closed. The other failures report false at once and show nothing,
        // so any message is up to the caller.
        if (answer->errCode == ErrCode::SYS_TOKEN_EXPIRED)
          return MessageBoxPopup::ShowMessageBox(CodeText(answer->errCode), [report] { report(false); });
        if (answer->errCode != ErrCode::NONE) return report(false);
        // Both values are stored before report(true), so login can go straight on to requests that
        // need the session. The account id is the one that was sent, since the handler takes only
        // the session from the answer.
        ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, answer->session);
        ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, accountId);
        // The session store is optional: without one the preferences above are still written and
        // the sign-in still counts as a success.
        if (auto* sessions = ISessionStore::Current()) sessions->SaveSession(answer->session, accountId);
        report(true);
      });
}

void CommonWebServerManager::ProfileList(std::function<void(std::shared_ptr<ProfileListAck>)> callback) {
  ProfileListReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  SendBehindOverlay<ProfileListAck>(
      request,
      OrRestart<ProfileListAck>([callback = std::move(callback)](std::shared_ptr<ProfileListAck> answer) {
        auto& profiles = answer->profiles;
        // The list is filtered inside the answer itself, so the callback never sees demo profiles.
        // An account with "DEMO-PROFILE-2" and "p7" hands on just "p7", in the server's order.
        profiles.erase(std::remove_if(profiles.begin(), profiles.end(), IsDemoProfile), profiles.end());
        // An empty list is logged but is no failure: the callback still runs and has to cope with
        // no profiles.
        if (profiles.empty()) Debug::LogError("ProfileList: the account has no profiles");
        if (callback) callback(std::move(answer));
      }));
}

void CommonWebServerManager::ProfileCreate(const WebProfileInfo& info, std::function<void(bool)> onFinish) {
  ProfileCreateReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  request.profName = info.name;
  request.birthYear = info.birthYear_packet;
  request.gender = info.gender_packet;
  request.avatar = info.profileImage_packet;
  SendBehindOverlay<ProfileCreateAck>(
      request, OrBox<ProfileCreateAck>(onFinish, [onFinish](std::shared_ptr<ProfileCreateAck> answer) {
        // The new id is recorded before onFinish(true), so the caller can already select the
        // created profile by it.
        if (auto* profiles = ICurrentProfile::Current())
          profiles->SetLatestCreateProfileID(answer->profile.profId);
        if (onFinish) onFinish(true);
      }));
}

void CommonWebServerManager::ProfileDelete(const WebProfileInfo& info, std::function<void(bool)> onFinish) {
  ProfileDeleteReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  request.profId = info.profile_ID;
  // The answer is judged as in the other box operations, but the handler is kept apart because the
  // request goes out without SendBehindOverlay, which would put the overlay up first.
  auto handle = OrBox<ProfileDeleteAck>(onFinish, [onFinish](std::shared_ptr<ProfileDeleteAck>) {
    if (onFinish) onFinish(true);
  });
  WebRequestManager::Send<ProfileDeleteAck>(
      request, [handle](bool success, std::shared_ptr<ProfileDeleteAck> answer, const std::string& error) {
        // The overlay shows only once the answer is in, and goes again as soon as it is up.
        LoadingPopup::Show([] { LoadingPopup::Hide(); });
        handle(success, std::move(answer), error);
      });
}

// Sends the whole set of fields and not just the changed ones, so info must be filled completely:
// a number left at its default goes out as 0.
void CommonWebServerManager::ProfileEdit(const WebProfileInfo& info, std::function<void(bool)> onFinish) {
  ProfileEditReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  request.profId = info.profile_ID;
  request.profName = info.name;
  request.avatar = info.profileImage_packet;
  request.birthYear = info.birthYear_packet;
  request.gender = info.gender_packet;
  SendBehindOverlay<ProfileEditAck>(
      request, OrBox<ProfileEditAck>(onFinish, [onFinish](std::shared_ptr<ProfileEditAck>) {
        if (onFinish) onFinish(true);
      }));
}

void CommonWebServerManager::RequestEmbeddedProfileList(
    std::function<void(std::shared_ptr<embed_ProfileListAck>)> callback) {
  // Outside the embedded mode nothing is sent and callback never runs; the user gets the restart
  // box as if the exchange had failed.
  if (!Common::EmbeddedChecker::IsEmbeded()) {
    Debug::LogError("Current mode is Not Embedded.");
    ShowMessageBox(DnsFailureText(), "");
    return;
  }
  embed_ProfileListReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  SendBehindOverlay<embed_ProfileListAck>(request, OrRestart<embed_ProfileListAck>(std::move(callback)));
}

// Identified by access token and account type, so it needs no session. On a failure the restart
// box appears and callback stays silent.
void CommonWebServerManager::HoplarkDashboardReq(
    const std::string& profileid, const std::string& appid,
    std::function<void(std::shared_ptr<GADashBoardAppprogressAck>)> callback) {
  GADashBoardAppprogressReq request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  request.profId = profileid;
  request.appId = appid;
  SendBehindOverlay<GADashBoardAppprogressAck>(request,
                                               OrRestart<GADashBoardAppprogressAck>(std::move(callback)));
}

void CommonWebServerManager::SaveOptionData(const std::string& option, std::function<void(bool)> onFinish) {
  AccountSaveOptionReq request;
  request.session = SessionId();
  request.logAccId = LogAccId();
  // Language and cellular use are read from the current settings, not passed in, so a caller must
  // apply a change to them before saving. No overlay is shown while this request runs.
  request.sysLang = static_cast<int>(LocalizedTextManager::Language());
  request.useCellular = CommonGlobalStateData::usingCellular() ? 1 : 0;
  request.option = option;
  WebRequestManager::Send<AccountSaveOptionAck>(
      request, OrBox<AccountSaveOptionAck>(onFinish, [onFinish](std::shared_ptr<AccountSaveOptionAck>) {
        if (onFinish) onFinish(true);
      }));
}

void CommonWebServerManager::AcceptTermsInfo(
    std::function<void(std::shared_ptr<AcceptTermsInfoAck>)> onFinish) {
  AcceptTermsInfoReq request;
  request.uId = Engine::Application::DeviceUniqueIdentifier();
  request.appIdentificationMid = *CommonGlobalStateData::appIdentificationMid;
  WebRequestManager::Send<AcceptTermsInfoAck>(
      request, [onFinish = std::move(onFinish)](bool success, std::shared_ptr<AcceptTermsInfoAck> answer,
                                                const std::string&) {
        // The two failures differ: a failed exchange shows a plain box that does not restart the
        // app, a non-zero code shows the restart box. Neither calls onFinish, so a caller must not
        // wait for it.
        if (!success || !answer) return MessageBoxPopup::ShowMessageBox(DnsFailureText(), nullptr);
        if (answer->errCode != ErrCode::NONE) return ShowMessageBox(CodeText(answer->errCode), "");
        if (onFinish) onFinish(std::move(answer));
      });
}

void CommonWebServerManager::AcceptTermsSave(bool privacy, bool terms, bool data,
                                             std::function<void(bool)> onFinish) {
  AcceptTermsSaveReq request;
  request.uId = Engine::Application::DeviceUniqueIdentifier();
  request.appIdentificationMid = *CommonGlobalStateData::appIdentificationMid;
  request.privacyPolicy = privacy;
  request.termsOfService = terms;
  request.dataPrivacy = data;
  // onFinish hears only true here. A failure ends in the restart box without a call, unlike the
  // box operations, which report false.
  WebRequestManager::Send<AcceptTermsSaveAck>(
      request,
      OrRestart<AcceptTermsSaveAck>([onFinish = std::move(onFinish)](std::shared_ptr<AcceptTermsSaveAck>) {
        if (onFinish) onFinish(true);
      }));
}

void CommonWebServerManager::BucketAssetSignedURL(const std::vector<std::string>& paths,
                                                  std::function<void(std::vector<std::string>)> callback,
                                                  std::function<void()> onFailed) {
  GABucketAssetSignedURLReq request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  request.designatedCDN = CommonGlobalStateData::cdnName();
  request.paths = paths;
  WebRequestManager::Send<GABucketAssetSignedURLAck>(
      request,
      [callback = std::move(callback), onFailed = std::move(onFailed)](
          bool success, std::shared_ptr<GABucketAssetSignedURLAck> answer, const std::string& error) {
        if (success && answer && answer->errCode == ErrCode::NONE) {
          // The list is moved out of the answer, which is not used again after this.
          if (callback) callback(std::move(answer->signedURLs));
          return;
        }
        // A download that breaks here tells a parent in words; the transfer's text is for the log.
        if (!error.empty()) Debug::LogErrorFormat("the download stopped : {0}", error);
        // The detail is left empty on purpose, as the error text has already gone to the log.
        // onFailed follows directly and does not wait for the box's OK.
        ShowRestartFailure(success, answer ? answer->errCode : ErrCode::UNKNOWN, "");
        if (onFailed) onFailed();
      });
}

void CommonWebServerManager::BucketStreamingSignedURLReq(const std::string& path,
                                                         std::function<void(std::string)> callback) {
  GABucketStreamingSignedURLReq request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  request.path = path;
  request.countryCode = static_cast<int>(Engine::Application::GetSystemLanguage());
  // A failure shows the restart box with the transfer's error as detail, and callback is not
  // called.
  WebRequestManager::Send<GABucketStreamingSignedURLAck>(
      request, OrRestart<GABucketStreamingSignedURLAck>(
                   [callback = std::move(callback)](std::shared_ptr<GABucketStreamingSignedURLAck> answer) {
                     if (callback) callback(std::move(answer->signedURL));
                   }));
}

std::vector<std::string> CommonWebServerManager::ParseCdnList(const std::string& body) {
  std::vector<std::string> names;
  auto doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded()) return names;
  // A single server may come as a bare object, which is wrapped so the loop below handles both
  // forms: {"name":"solo"} gives one name, "solo". An object without a name ends up as an empty
  // list.
  if (doc.is_object()) doc = nlohmann::json::array({doc});
  if (!doc.is_array()) return names;
  for (const auto& item : doc) {
    if (!item.is_object()) continue;
    // Entries without a text name are skipped, not treated as an error. The is_string() check has
    // to come before get, which throws on another type such as {"name":7}.
    auto name = item.find("name");
    if (name != item.end() && name->is_string()) names.push_back(name->get<std::string>());
  }
  return names;
}

// onComplete is taken by value so that it lives in the coroutine across the wait. Each path either
// calls it once or hands it to the picker, so start-up can go on even when the list cannot be
// fetched.
Engine::Routine CommonWebServerManager::GetCDNList(std::function<void()> onComplete) {
  auto request = Engine::WebRequest::Get(WebServiceSettings::Current().cdnListUri);
  co_await request.Send();
  if (request.Result() != Engine::WebRequestResult::Success) {
    Debug::LogErrorFormat("GetCDNList : {0}", request.Error());
    if (onComplete) onComplete();
    co_return;
  }
  auto names = ParseCdnList(request.Text());
  auto* picker = IContentServerPicker::Current();
  // An unreadable body and an empty list both arrive here as no names, and the app carries on with
  // the content server it has.
  if (names.empty() || !picker) {
    if (onComplete) onComplete();
    co_return;
  }
  // From here the picker owns the names and onComplete, and this routine ends without waiting for
  // the choice.
  picker->ShowCdnPopup(std::move(names), std::move(onComplete), nullptr);
}

// Reverses byte by byte, "abc" to "cba", so it suits text of single-byte characters only.
std::string CommonWebServerManager::ReverseStr(std::string_view characters) {
  return std::string(characters.rbegin(), characters.rend());
}
