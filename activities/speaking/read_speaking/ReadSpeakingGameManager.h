#pragma once
// Read speaking: three rounds, each a short video streamed from the content server, then a
// four-choice question about it whose right answer the child reads aloud (the step). The manager
// reads the row, exchanges each round's video path for a signed streaming URL, runs the count-down
// and zoom before a video, brings the question page in when the video ends, counts the rounds and
// ends with the frame's outro.
//
// A signed URL that does not come within UrlTimeoutSeconds, or comes empty, shows the retry panel
// (its button asks again) instead of leaving the round waiting for good.
//
// With no content server to ask (no service address, or offline play) a round plays the clip
// built in under the video's path without its extension ("read_speaking/cat_milk"); a path with
// no such clip shows the retry panel.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/speaking/read_speaking/ReadSpeakingHost.h"
#include "platform/assets/VideoClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ReadSpeaking {

class ReadSpeakingVideoController;
class ReadSpeakingStepFourChoice;

class ReadSpeakingGameManager : public Activities::ActivityManager<ReadSpeakingGameManager>,
                                public ReadSpeakingHost {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_read_speaking_activity";
  static constexpr float UrlTimeoutSeconds = 15.0f;
  static constexpr const char* UrlFailText = "The video cannot be loaded.";
  // While a video plays the background is zoomed by ZoomScale about its centre and lowered to
  // local y ZoomY.
  static constexpr float ZoomScale = 1.6f;
  static constexpr float ZoomY = -78;

  ReadSpeakingGameManager();

  // Set in the scene.
  Engine::Ref<ReadSpeakingVideoController> controller;
  Engine::Ref<ReadSpeakingStepFourChoice> stepFourChoice;
  Engine::Ref<Engine::Transform> background;
  Engine::Ref<Engine::Graphic> videoBgImage, videoImage;
  Engine::Ref<Engine::GameObject> countDown, secondPage;
  Engine::Ref<Engine::Text> countDownText;
  Engine::Ref<Engine::GameObject> retryPanel;
  Engine::Ref<Engine::Button> retryButton;

  int totalRoundCount = 3;

  const Lessons::ExerciseLaunch& launch() const override { return ActivityBase::launch(); }

  GaugeCountCountingUI* GetGaugeCountCountingUI() const override { return countingUI.Get(); }
  int CurrentRoundCount() const { return currentRoundCount_; }
  const std::string& SoundBundleName() const override { return soundFolder(); }
  bool IsTutorial() const override { return isTutorial_; }
  const Row* MasterInfo() const override { return masterInfo_.get(); }
  const std::string& StreamingURL() const { return streamingURL_; }
  // The built-in clip of the current round when no server is asked.
  const std::shared_ptr<Engine::VideoClip>& LocalClip() const { return localClip_; }
  // The current round's video is known: a signed address or a built-in clip.
  bool HasVideo() const { return !streamingURL_.empty() || localClip_ != nullptr; }
  const std::vector<std::string>& VideoID() const { return videoID_; }
  // The current round's video is playing.
  bool IsVideoPlaying() const { return videoPlaying_; }
  bool IsWaitingForUrl() const { return waitingForUrl_; }

  void CheckTutorial();
  void SetSignedURL(const std::string& path);
  Engine::Routine MainPlaySequence();
  void OnVideoEndState() override;
  void RoundEnd() override;
  void EndGame();

  void ReadSpeakingActivityDataCollection_fourChoiceStep(const std::string& correctAnswer,
                                                         const std::vector<std::string>& randomInfo,
                                                         int attemptNumber, const std::string& answer,
                                                         bool isCorrect) const override;
  void ReadSpeakingActivityDataCollection_recordingStep(const std::string& text, double durationRecord,
                                                        double score) const override;

  // The URL as it may be logged: without its query (the signature).
  static std::string WithoutQuery(const std::string& url);
  // A content server can be asked for signed addresses: a service address and no offline play.
  static bool HasVideoService();
  // The built-in resource path of a video path: "a/b.mp4" gives "a/b".
  static std::string LocalClipPath(const std::string& videoPath);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool ReadMasterRow();
  Engine::Routine WatchUrl(int request);
  void UseLocalClip(const std::string& path);
  void ShowRetry();
  void OnClickRetry();
  Engine::Routine CountDown();

  std::shared_ptr<const Row> masterInfo_;
  std::vector<std::string> videoID_;
  std::string streamingURL_;
  std::shared_ptr<Engine::VideoClip> localClip_;
  int currentRoundCount_ = 0;
  bool isTutorial_ = false;
  bool videoPlaying_ = false;
  bool waitingForUrl_ = false;
  // Answers of earlier requests (before a retry or a round change) are dropped.
  int urlRequest_ = 0;
  Engine::RoutineHandle urlWatch_;
};

}  // namespace ReadSpeaking
