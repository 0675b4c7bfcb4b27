#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"

#include "activities/speaking/read_speaking/ReadSpeakingData.h"
#include "activities/speaking/read_speaking/ReadSpeakingStepFourChoice.h"
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "web/WebServerManager.h"
#include "web/WebServiceSettings.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ReadSpeaking {

ReadSpeakingGameManager::ReadSpeakingGameManager() : ActivityManager(SOUND_BUNDLE_NAME, "ReadSpeaking") {}

std::string ReadSpeakingGameManager::WithoutQuery(const std::string& url) {
  return url.substr(0, url.find('?'));
}

bool ReadSpeakingGameManager::HasVideoService() {
  return !WebServiceSettings::Current().versionUri.empty() && !*CommonGlobalStateData::IsOfflineMode;
}

std::string ReadSpeakingGameManager::LocalClipPath(const std::string& videoPath) {
  size_t name = videoPath.find_last_of('/');
  size_t dot = videoPath.find_last_of('.');
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return videoPath;
  return videoPath.substr(0, dot);
}

void ReadSpeakingGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  if (controller) controller->host = this;
  if (stepFourChoice) stepFourChoice->host = this;
  // Every tap is logged, also one that does nothing because another scene is current.
  if (backButton) backButton->onClick.AddListener([] { Debug::Log("######## Back button click."); });
  BindBack(BackRule{.scene = SceneLevel::Read_speaking_scene});
  if (countingUI) countingUI->countLimit = totalRoundCount;
  if (retryButton) {
    Engine::Ref<ReadSpeakingGameManager> self = this;
    retryButton->onClick.AddListener([self] {
      if (self) self->OnClickRetry();
    });
  }
  if (retryPanel) retryPanel->SetActive(false);
}

void ReadSpeakingGameManager::CheckTutorial() { isTutorial_ = launch().tutorial; }

bool ReadSpeakingGameManager::ReadMasterRow() {
  masterInfo_ = ReadRow<Orvane::MasterTableReadSpeakingActivity>(
      FallbackRow{FallbackRowKey, "######## Couldn't find Read speaking activity master info. ID is[{0}]"});
  if (!masterInfo_) return false;
  const Row& r = *masterInfo_;
  RowChecks need;
  need(controller && stepFourChoice && secondPage && background,
       "the scene's video controls and question page");
  need(!r.VideoID1.empty() && !r.VideoID2.empty() && !r.VideoID3.empty(), "three video paths");
  bool paired = true;
  for (auto [texts, audio] : {std::pair{&r.MultipleChoiceText1, &r.MultipleChoiceAudio1},
                              std::pair{&r.MultipleChoiceText2, &r.MultipleChoiceAudio2},
                              std::pair{&r.MultipleChoiceText3, &r.MultipleChoiceAudio3}})
    paired = paired && !texts->empty() && texts->size() == audio->size();
  need(paired, "a sound for every choice of each round");
  // Entries 0, 1, 3 and 4 of the instructions are played.
  need(r.InstructionAudio.size() >= 5, "five instruction sounds");
  need(r.AffordanceSfx.size() >= 3, "three prompt and answer sounds");
  need(r.AssessmentSfx.size() >= 4, "four stamp sounds");
  need(r.OutroSentenceAudioUpload.size() >= static_cast<size_t>(totalRoundCount),
       "an upload sentence per round");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void ReadSpeakingGameManager::Start() {
  CheckTutorial();
  if (!ReadMasterRow()) return;
  const Row& r = *masterInfo_;
  videoID_ = {r.VideoID1, r.VideoID2, r.VideoID3};
  if (!Require(stepFourChoice->Initialization(r), "the row's passages in the scene")) return;
  SetSignedURL(videoID_.front());
  Engine::Ref<ReadSpeakingGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::tamsin, r.IntroSentence, r.OutroSentence,
                r.IntroSentenceAudio, r.OutroSentenceAudio, [self] {
                  if (!self) return;
                  Debug::Log("First intro end");
                  self->StartRoutine(self->MainPlaySequence());
                });
  if (countingUI) countingUI->PlayGuageCount();
}

void ReadSpeakingGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void ReadSpeakingGameManager::SetSignedURL(const std::string& path) {
  if (!HasVideoService()) return UseLocalClip(path);
  int request = ++urlRequest_;
  waitingForUrl_ = true;
  if (retryPanel) retryPanel->SetActive(false);
  Engine::Ref<ReadSpeakingGameManager> self = this;
  WebServerManager::Instance().BucketStreamingSignedURLReq(path, [self, request](std::string url) {
    // An answer to a request given up (retried, or of an earlier round) is dropped.
    if (!self || request != self->urlRequest_ || !self->streamingURL_.empty()) return;
    if (url.empty()) {
      Debug::Log("######### Url Fail");
      self->ShowRetry();
      return;
    }
    self->streamingURL_ = std::move(url);
    self->waitingForUrl_ = false;
    if (self->retryPanel) self->retryPanel->SetActive(false);
    Debug::Log("######### GEt signd Url [" + WithoutQuery(self->streamingURL_) + "]");
  });
  if (urlWatch_) StopRoutine(urlWatch_);
  urlWatch_ = StartRoutine(WatchUrl(request));
}

Engine::Routine ReadSpeakingGameManager::WatchUrl(int request) {
  co_await Engine::WaitForSeconds(UrlTimeoutSeconds);
  urlWatch_ = {};
  if (request == urlRequest_ && streamingURL_.empty()) {
    Debug::LogWarning("######### Url time-out");
    ShowRetry();
  }
}

void ReadSpeakingGameManager::UseLocalClip(const std::string& path) {
  ++urlRequest_;
  if (urlWatch_) StopRoutine(urlWatch_);
  urlWatch_ = {};
  // The clip file of the content on disk: the downloaded bundle of its folder, else the built-in one.
  localClip_ = ::Resources::Load<Engine::VideoClip>(LocalClipPath(path));
  if (!localClip_) {
    Debug::LogWarning("######### No built-in clip for [" + path + "]");
    ShowRetry();
    return;
  }
  waitingForUrl_ = false;
  if (retryPanel) retryPanel->SetActive(false);
  Debug::Log("######### Built-in clip [" + LocalClipPath(path) + "]");
}

void ReadSpeakingGameManager::ShowRetry() {
  waitingForUrl_ = false;
  if (urlWatch_) StopRoutine(urlWatch_);
  urlWatch_ = {};
  if (!retryPanel) return;
  retryPanel->SetActive(true);
  ShowText(UrlFailText);
}

void ReadSpeakingGameManager::OnClickRetry() {
  if (HasVideo() || currentRoundCount_ >= totalRoundCount) return;
  SetSignedURL(videoID_[static_cast<size_t>(currentRoundCount_)]);
}

Engine::Routine ReadSpeakingGameManager::MainPlaySequence() {
  const Row& r = *masterInfo_;
  if (currentRoundCount_ == 0)
    EngineExtension::PlayOneShotSound(r.InstructionAudio.front(), soundFolder(), 0);
  co_await Engine::WaitUntil([this] { return HasVideo(); });
  auto* player = controller->VideoPlayer();
  if (localClip_) {
    Debug::Log("######## Play built-in clip [" + localClip_->name() + "]");
  } else {
    Debug::Log("######## GET Streaming URL [" + WithoutQuery(streamingURL_) + "]");
  }
  if (player) {
    // A new video is prepared anew.
    player->Stop();
    if (localClip_) {
      player->source = Engine::VideoSource::VideoClip;
      player->clip = localClip_;
      player->url.clear();
    } else {
      player->source = Engine::VideoSource::Url;
      player->clip = nullptr;
      player->url = streamingURL_;
    }
  }
  co_await Engine::WaitForSeconds(1);
  if (countDown) {
    countDown->SetActive(true);
    StartRoutine(CountDown());
  }
  co_await Engine::WaitForSeconds(3);
  if (background) {
    Engine::TweenScale(background.Get(), ZoomScale, 1);
    Engine::TweenLocalMoveY(background.Get(), ZoomY, 1);
  }
  for (auto& g : {videoBgImage, videoImage})
    if (g) Engine::TweenFade(g.Get(), 1, 1).SetDelay(1);
  co_await Engine::WaitForSeconds(0.5f);
  Debug::Log("######## Video Start!");
  controller->InitializationEachRound();
  videoPlaying_ = true;
  if (player) player->Play();
}

Engine::Routine ReadSpeakingGameManager::CountDown() {
  // The badge shows 3, 2, 1, then draws nothing over the video until it is hidden.
  auto drawn = [this](bool on) {
    if (countDown)
      for (auto* graphic : countDown->GetComponentsInChildren<Engine::Graphic>(true)) graphic->SetEnabled(on);
  };
  drawn(true);
  for (int n = 3; n > 0 && countDown && countDown->activeSelf(); --n) {
    if (countDownText) countDownText->SetText(std::to_string(n));
    co_await Engine::WaitForSeconds(1);
  }
  drawn(false);
}

void ReadSpeakingGameManager::OnVideoEndState() {
  Debug::Log("######### Video End!");
  videoPlaying_ = false;
  Engine::Ref<ReadSpeakingGameManager> self = this;
  if (secondPage) {
    auto* page = secondPage->transform();
    page->SetLocalPosition({0, ReadSpeakingStepFourChoice::HiddenPageY, -1000});
    secondPage->SetActive(true);
    Engine::TweenLocalMoveY(page, 0, 1).SetEase(Engine::Ease::OutExpo).SetDelay(1).OnComplete([self] {
      if (!self) return;
      if (self->countDown) self->countDown->SetActive(false);
      if (self->background) {
        Engine::TweenScale(self->background.Get(), 1.0f, 1.5f);
        Engine::TweenLocalMoveY(self->background.Get(), 0, 1);
      }
      for (auto& g : {self->videoBgImage, self->videoImage})
        if (g) Engine::TweenFade(g.Get(), 0, 1);
    });
  }
  if (stepFourChoice) StartRoutine(stepFourChoice->SecondPhasePlaySequence(2));
}

void ReadSpeakingGameManager::RoundEnd() {
  Debug::LogFormat("######## Next Round[{0}]", currentRoundCount_);
  ++currentRoundCount_;
  if (currentRoundCount_ < totalRoundCount) {
    stepFourChoice->SettingInfoEachRound(currentRoundCount_);
    streamingURL_.clear();
    localClip_ = nullptr;
    SetSignedURL(videoID_[static_cast<size_t>(currentRoundCount_)]);
    StartRoutine(MainPlaySequence());
    return;
  }
  Debug::Log("######## All Clear! Game End");
  EndGame();
}

void ReadSpeakingGameManager::EndGame() { FinishWithOutro(); }

void ReadSpeakingGameManager::ReadSpeakingActivityDataCollection_fourChoiceStep(
    const std::string& correctAnswer, const std::vector<std::string>& randomInfo, int attemptNumber,
    const std::string& answer, bool isCorrect) const {
  struct ReadSpeakingActivityDataCollection_fourChoiceStep record {
    currentRoundCount_ + 1, correctAnswer, randomInfo, attemptNumber, answer, isCorrect
  };
  Debug::Log("######## Data Collection --------------------\n" + Engine::JsonUtility::ToJson(record));
  // Started on its own (no root object) the activity keeps no records.
  if (LessonRoot::Present()) LogRecord(record);
}

void ReadSpeakingGameManager::ReadSpeakingActivityDataCollection_recordingStep(const std::string& text,
                                                                               double durationRecord,
                                                                               double score) const {
  ReadSpeakingSctivityDataCollection_recordingStep record{text, durationRecord, score};
  Debug::Log("######## Data Collection --------------------\n" + Engine::JsonUtility::ToJson(record));
  // Started on its own (no root object) the activity keeps no records.
  if (LessonRoot::Present()) LogRecord(record);
}

}  // namespace ReadSpeaking
