#include "web/WebServerManager.h"

#include <charconv>

#include "engine/CommonExtension.h"
#include "engine/CommonGlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "web/WebAppHooks.h"
#include "web/WebRequestManager.h"

namespace {

Engine::PerWorld<WebServerManager> instance;

// A launcher request with the token identification and the current profile.
template <class Req>
Req LauncherRequest() {
  Req request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = CommonGlobalStateData::accountType();
  request.profId = WebAppHooks::CurrentProfileId();
  return request;
}

// Shows the failure of an answer in the restart box; false when the answer is a success.
template <class Ack>
bool ShowFailure(bool success, const std::shared_ptr<Ack>& answer, const std::string& error) {
  if (!success || !answer) {
    CommonWebServerManager::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"), error);
    return true;
  }
  if (answer->errCode != ErrCode::NONE) {
    CommonWebServerManager::ShowMessageBox(
        CommonExtension::ToLocalizedText(Engine::EnumName(answer->errCode)), "");
    return true;
  }
  return false;
}

}  // namespace

WebServerManager& WebServerManager::Instance() { return *instance; }

int WebServerManager::ParseRewardMid(std::string_view rewardMId) {
  std::string_view text = Engine::Strings::Trim(rewardMId);
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

void WebServerManager::LessonList(std::function<void(std::shared_ptr<GALauncherListAck>)> callback) {
  WebRequestManager::Send<GALauncherListAck>(
      LauncherRequest<GALauncherListReq>(),
      [callback = std::move(callback)](bool success, std::shared_ptr<GALauncherListAck> answer,
                                       const std::string& error) {
        if (ShowFailure(success, answer, error)) return;
        if (auto& set = WebAppHooks::Current().setTryMeLesson)
          set(Engine::Strings::ToLower(answer->trymeLessonMId));
        if (callback) callback(std::move(answer));
      });
}

void WebServerManager::CompleteExercise(
    const std::string& exerciseId,
    std::function<void(std::shared_ptr<GALauncherCompleteExerciseAck>)> callback) {
  auto request = LauncherRequest<GALauncherCompleteExerciseReq>();
  request.contentMId = exerciseId;
  LoadingPopup::Show([request, callback = std::move(callback)] {
    WebRequestManager::Send<GALauncherCompleteExerciseAck>(
        request, [callback](bool success, std::shared_ptr<GALauncherCompleteExerciseAck> answer,
                            const std::string& error) {
          LoadingPopup::Hide();
          if (ShowFailure(success, answer, error) || !callback) return;
          if (auto& set = WebAppHooks::Current().setRewardMid) set(ParseRewardMid(answer->rewardMId));
          auto& reload = WebAppHooks::Current().getRewardData;
          if (!reload) return callback(std::move(answer));
          reload([callback, answer] { callback(answer); });
        });
  });
}

void WebServerManager::RewardList(std::function<void(std::shared_ptr<GALauncherRewardListAck>)> callback) {
  WebRequestManager::Send<GALauncherRewardListAck>(
      LauncherRequest<GALauncherRewardListReq>(),
      [callback = std::move(callback)](bool success, std::shared_ptr<GALauncherRewardListAck> answer,
                                       const std::string& error) {
        if (ShowFailure(success, answer, error)) return;
        if (callback) callback(std::move(answer));
      });
}

void WebServerManager::IsAdaptivePopupTime(std::function<void(bool)> callback) {
  WebRequestManager::Send<GALauncherRecommendInfoAck>(
      LauncherRequest<GALauncherRecommendInfoReq>(),
      [callback = std::move(callback)](bool success, std::shared_ptr<GALauncherRecommendInfoAck> answer,
                                       const std::string& error) {
        if (ShowFailure(success, answer, error)) return;
        if (callback) callback(answer->popupNotShowRemainSec <= 0);
      });
}

void WebServerManager::DoNotShowForAMonth(bool isShow, std::function<void()> complete) {
  auto request = LauncherRequest<GALauncherRecommendSetPopupReq>();
  request.notShow = isShow;
  WebRequestManager::Send<GALauncherRecommendSetPopupAck>(
      request,
      [complete = std::move(complete)](bool success, std::shared_ptr<GALauncherRecommendSetPopupAck> answer,
                                       const std::string& error) {
        if (ShowFailure(success, answer, error)) return;
        if (complete) complete();
      });
}
