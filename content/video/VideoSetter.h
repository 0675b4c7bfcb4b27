#pragma once
// The players of the song and story video screen. `VideoSetterBase` holds the playback: it plays
// the video from a content bundle (a clip "<file>/<file>") or from a streaming address, can play
// a partner's intro clip first, loads the clip's subtitle choice and hands the controls to the
// control bar. `VideoSetter` plays the video the launcher handed over and makes its records once
// per showing; `VideoSetterSongs` plays the song of the current exercise id and records each time
// it is asked. Both give the exit position in milliseconds.
#include <functional>
#include <memory>
#include <string>

#include "content/video/VideoPlayRecords.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace VeskMedia {

class LanguageSetter;
class VideoController;

class VideoSetterBase : public Engine::MonoBehaviour {
 public:
  void MerrowbyClip(std::shared_ptr<Engine::VideoClip> clip) { merrowbyClip = std::move(clip); }
  const std::function<void()>& OnFinishVideo() const { return onFinishVideo; }
  void OnFinishVideo(std::function<void()> action) { onFinishVideo = std::move(action); }
  bool IsPlayerView() const;
  std::string CurrentClipName() const { return currentInfo.IsNullOrEmpty() ? "" : currentInfo.fileName; }
  int Version() const { return currentInfo.IsNullOrEmpty() ? 1 : currentInfo.version; }
  const Lessons::VideoInfo& CurrentInfo() const { return currentInfo; }
  void RemoveCompleteEvent() { currentInfo.onComplete = nullptr; }

  virtual bool HasLanguageSetter() const { return languageSetter; }
  virtual void RecordAndGoBackToPrevScene();
  virtual void RecordLogVAZ(bool done) { (void)done; }
  virtual void RecordLog();
  virtual void SetVideoAndPlay();
  virtual void SetVideoAndPlay(const Lessons::VideoInfo& info);
  virtual void LoadVideo();
  virtual void LoadSubtitle();
  virtual void SwitchVideo(bool isOn, bool animateUI);
  void PlayVideo();

  Engine::Ref<Engine::Canvas> playerCanvas;
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<Engine::RawImage> rawImage;
  Engine::Ref<VideoController> controller;
  Engine::Ref<LanguageSetter> languageSetter;

 protected:
  // The creation hook: finds the screen's parts and switches the picture off.
  void Awake() override;
  virtual void OnPrepare(Engine::VideoPlayer* player);
  virtual void OnLoopPointReached(Engine::VideoPlayer* player) = 0;
  void Merrowby_PrepareCompleted(Engine::VideoPlayer* player);
  void videoPlayer_LoopPointReached(Engine::VideoPlayer* player);
  // What one showing measured, for the records.
  VideoMeasure Measure() const;

  Lessons::VideoInfo currentInfo;
  bool isDone = false;
  std::shared_ptr<Engine::VideoClip> merrowbyClip;
  std::function<void()> onFinishVideo;

 private:
  int prepareId = -1, endId = -1, introPrepareId = -1, introEndId = -1;
};

class VideoSetter : public VideoSetterBase {
 public:
  void RecordAndGoBackToPrevScene() override;
  void RecordLogVAZ(bool done) override;
  void RecordLog() override;
  bool IsRecordLog() const { return recorder.IsRecorded(); }

 protected:
  void Awake() override;
  void OnLoopPointReached(Engine::VideoPlayer* player) override;

 private:
  void Begin();
  VideoRecorder recorder;
};

class VideoSetterSongs : public VideoSetterBase {
 public:
  void RecordAndGoBackToPrevScene() override;
  void RecordLog() override;
  using VideoSetterBase::SetVideoAndPlay;
  void SetVideoAndPlay(int songId);

 protected:
  void Awake() override;
  void OnLoopPointReached(Engine::VideoPlayer* player) override;
};

}  // namespace VeskMedia
