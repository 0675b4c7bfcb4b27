/*
 * Builds each launcher request from the sign-in state and profile of the moment, posts it through
 * WebRequestManager and sorts the outcome before the caller hears of it. LessonList, RewardList
 * and IsAdaptivePopupTime leave failures to OrRestart, while CompleteExercise and
 * DoNotShowForAMonth look at the outcome themselves, because they also call back after a refusal.
 * A completion is a chain: the reward id goes to ILauncherProgress, which reloads its reward data,
 * and then the caller is called.
 */
#include "web/WebServerManager.h"

#include <charconv>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "web/CurrentProfile.h"
#include "web/LauncherProgress.h"
#include "web/WebRequestManager.h"

namespace {

Engine::PerWorld<WebServerManager> instance;

// A launcher request with the token identification and the current profile.
template <class Req>
Req LauncherRequest() {
  // Works for any record with these three fields. They are read anew for each call, so a changed
  // token or profile shows in the next request.
  Req request;
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  request.profId = ICurrentProfile::Id();
  return request;
}

}  // namespace

WebServerManager& WebServerManager::Instance() { return *instance; }

int WebServerManager::ParseRewardMid(std::string_view rewardMId) {
  std::string_view text = Engine::Strings::Trim(rewardMId);
  int value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the letter and "1.5" at the dot, while
  // "99999999999" does not fit an int. "-3" is accepted, so a text of "-1" cannot be told from no
  // reward.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

void WebServerManager::LessonList(std::function<void(std::shared_ptr<GALauncherListAck>)> callback) {
  WebRequestManager::Send<GALauncherListAck>(
      LauncherRequest<GALauncherListReq>(),
      OrRestart<GALauncherListAck>(
          [callback = std::move(callback)](std::shared_ptr<GALauncherListAck> answer) {
            // Without a play state the lesson is not kept, but the caller is still served. Only
            // the kept copy is lower-cased. The answer is moved into the callback last, after its
            // lesson has been read.
            if (auto* progress = ILauncherProgress::Current())
              progress->SetTryMeLesson(Engine::Strings::ToLower(answer->trymeLessonMId));
            if (callback) callback(std::move(answer));
          }));
}

void WebServerManager::CompleteExercise(
    const std::string& exerciseId,
    std::function<void(std::shared_ptr<GALauncherCompleteExerciseAck>)> callback) {
  auto request = LauncherRequest<GALauncherCompleteExerciseReq>();
  request.contentMId = exerciseId;
  // Only a failed exchange ends here (its box restarts the app). The answer's code is not examined:
  // the caller hears every answer, and an empty one as none, for its own retry question.
  SendBehindOverlay<GALauncherCompleteExerciseAck>(
      request,
      [callback = std::move(callback)](bool success, std::shared_ptr<GALauncherCompleteExerciseAck> answer,
                                       const std::string& error) {
        if (!success) return ShowRestartFailure(false, ErrCode::UNKNOWN, error);
        if (!callback) return;
        auto* progress = ILauncherProgress::Current();
        // With nothing to store or nowhere to store it, the caller is called straight away and no
        // reload starts.
        if (!answer || !progress) return callback(std::move(answer));
        // Set before the reload, so the caller finds it in place. An answer without a reward id
        // overwrites an earlier reward with -1.
        progress->SetRewardMid(ParseRewardMid(answer->rewardMId));
        // The reload may finish after this handler has returned, so the lambda holds its own
        // copies of the callback and the answer.
        progress->GetRewardData([callback, answer] { callback(answer); });
      });
}

void WebServerManager::RewardList(std::function<void(std::shared_ptr<GALauncherRewardListAck>)> callback) {
  WebRequestManager::Send<GALauncherRewardListAck>(LauncherRequest<GALauncherRewardListReq>(),
                                                   OrRestart<GALauncherRewardListAck>(std::move(callback)));
}

void WebServerManager::IsAdaptivePopupTime(std::function<void(bool)> callback) {
  WebRequestManager::Send<GALauncherRecommendInfoAck>(
      LauncherRequest<GALauncherRecommendInfoReq>(),
      OrRestart<GALauncherRecommendInfoAck>(
          [callback = std::move(callback)](std::shared_ptr<GALauncherRecommendInfoAck> answer) {
            // Zero or less means the pause is over: 0 and -5 give true, 1 gives false.
            if (callback) callback(answer->popupNotShowRemainSec <= 0);
          }));
}

void WebServerManager::DoNotShowForAMonth(bool isShow, std::function<void()> complete) {
  auto request = LauncherRequest<GALauncherRecommendSetPopupReq>();
  // Passed on unchanged, so true asks for the pop-up to be held back.
  request.notShow = isShow;
  WebRequestManager::Send<GALauncherRecommendSetPopupAck>(
      request,
      [complete = std::move(complete)](bool success, std::shared_ptr<GALauncherRecommendSetPopupAck> answer,
                                       const std::string& error) {
        // A refusal shows its box and still completes; a failed exchange only restarts.
        bool answered = success && answer;
        if (!answered || answer->errCode != ErrCode::NONE)
          ShowRestartFailure(answered, answered ? answer->errCode : ErrCode::UNKNOWN, error);
        // Runs as soon as the box has been requested, without waiting for its OK.
        if (answered && complete) complete();
      });
}
