/*
 * Plays a lesson or song video in a scene, optionally after an intro clip, and stores or sends how
 * much was watched when it ends. A shared base finds the components, picks the source and prepares
 * it; the prepared callback then turns the picture on, and the end callback goes to the lesson or
 * song variant. Both variants must fill currentInfo before loading, since loading, title,
 * subtitles and measurements read it. Static VideoDataStorage passes the chosen video in and the
 * song results out. Recording has to come before the video is switched off, because switching off
 * rewinds the player.
 */
#include "content/video/VideoSetter.h"

#include <cmath>
#include <limits>

#include "content/video/LanguageSetter.h"
#include "content/video/VideoController.h"
#include "engine/debug/Debug.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/resources/Resources.h"
#include "masterdata/tables/CatalogueTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using Lessons::VideoDataStorage;
using Lessons::VideoInfo;
using Lessons::VideoPlayData;

namespace VeskMedia {

namespace {

// Missing text columns become empty strings, so a row without a FileName still yields a VideoInfo,
// and callers test it with IsNullOrEmpty.
VideoInfo InfoOfSong(const Orvane::MasterInfoSongs& row) {
  return VideoInfo(row.FileName.value_or(""), row.Name.value_or(""), row.SongsMid, row.Version, nullptr,
                   nullptr);
}

int64_t NowMs() { return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds(); }

}  // namespace

// ---- base ----

void VideoSetterBase::Awake() {
  videoPlayer = GetComponent<Engine::VideoPlayer>();
  rawImage = GetComponent<Engine::RawImage>();
  auto* parent = transform()->parent();
  // The search starts at the parent, so a controller on a sibling object is found too; without a
  // parent it starts at this object. The language setter is then looked up on the controller, so
  // this line must come first.
  controller = (parent ? parent->gameObject() : gameObject())->GetComponentInChildren<VideoController>(true);
  playerCanvas = GetComponentInParent<Engine::Canvas>(true);
  languageSetter = controller ? controller->GetComponent<LanguageSetter>() : nullptr;
  auto* audio = GetComponent<Engine::AudioSource>();
  if (!audio) {
    audio = gameObject()->AddComponent<Engine::AudioSource>();
    audio->playOnAwake = false;
  }
  if (auto* player = videoPlayer.Get()) {
    player->playOnAwake = false;
    player->audioOutputMode = Engine::VideoAudioOutputMode::AudioSource;
    player->SetTargetAudioSource(0, audio);
  }
  // Puts the player, image and canvas into the off state without animation, so nothing shows until
  // a source has been prepared.
  SwitchVideo(false, false);
}

bool VideoSetterBase::IsPlayerView() const { return playerCanvas && playerCanvas->enabled(); }

void VideoSetterBase::SetVideoAndPlay() {
  if (currentInfo.IsNullOrEmpty()) {
    Debug::LogError("VideoSetter::SetVideoAndPlay - Master info is null!");
    return;
  }
  LoadVideo();
  LoadSubtitle();
}

void VideoSetterBase::SetVideoAndPlay(const VideoInfo& info) {
  // The check comes before the assignment, so an empty info leaves the current video's details
  // untouched.
  if (info.IsNullOrEmpty()) {
    Debug::LogError("VideoSetter::SetVideoAndPlay - Master info is null!");
    return;
  }
  currentInfo = info;
  SetVideoAndPlay();
}

// With an intro clip, the main video is not loaded here: the intro's end callback calls PlayVideo
// later. Without an intro or a player, PlayVideo is called at once.
void VideoSetterBase::LoadVideo() {
  auto* player = videoPlayer.Get();
  if (merrowbyClip && player) {
    player->source = Engine::VideoSource::VideoClip;
    player->clip = merrowbyClip;
    introPrepareId =
        player->prepareCompleted.Connect([this](Engine::VideoPlayer* p) { Merrowby_PrepareCompleted(p); });
    introEndId =
        player->loopPointReached.Connect([this](Engine::VideoPlayer* p) { videoPlayer_LoopPointReached(p); });
    player->Prepare();
  } else {
    PlayVideo();
  }
  // Reached on both branches without waiting for the prepared callback, and also when PlayVideo
  // gave up early.
  LoadingPopup::Hide();
}

void VideoSetterBase::PlayVideo() {
  auto* player = videoPlayer.Get();
  if (!player) return;
  // A new source is prepared afresh, from its start.
  if (player->isPrepared()) player->Stop();
  // An empty url means a bundled clip, held in a folder of the same name: fileName "abc" loads
  // "abc/abc". Clips sound through the AudioSource set up in Awake, while url videos output their
  // audio directly, so the mode is set again on each branch.
  if (currentInfo.url.empty()) {
    player->source = Engine::VideoSource::VideoClip;
    player->audioOutputMode = Engine::VideoAudioOutputMode::AudioSource;
    auto clip = ::Resources::Load<Engine::VideoClip>(currentInfo.fileName + "/" + currentInfo.fileName);
    if (!clip) {
      Debug::LogWarning(currentInfo.fileName + " - VideoClip is null.");
      return;
    }
    player->clip = clip;
  } else {
    player->source = Engine::VideoSource::Url;
    player->url = currentInfo.url;
    player->audioOutputMode = Engine::VideoAudioOutputMode::Direct;
  }
  // Dropping the previous connections first keeps one handler per event; otherwise a second video
  // would run OnPrepare and the end handling twice.
  player->prepareCompleted.Disconnect(prepareId);
  player->loopPointReached.Disconnect(endId);
  prepareId = player->prepareCompleted.Connect([this](Engine::VideoPlayer* p) { OnPrepare(p); });
  endId = player->loopPointReached.Connect([this](Engine::VideoPlayer* p) { OnLoopPointReached(p); });
  player->Prepare();
}

void VideoSetterBase::OnPrepare(Engine::VideoPlayer*) {
  if (currentInfo.IsNullOrEmpty()) {
    Debug::LogError("VideoSetter::OnPrepare - currentInfo is null!");
    return;
  }
  SwitchVideo(true, false);
  if (controller) controller->SetTitle(currentInfo.name);
  Debug::LogFormat("Play video : {0}", currentInfo.fileName);
}

void VideoSetterBase::Merrowby_PrepareCompleted(Engine::VideoPlayer* player) {
  // The intro's handler removes itself, so preparing the main video on the same player does not
  // run it again.
  player->prepareCompleted.Disconnect(introPrepareId);
  if (!player->isPrepared()) {
    Debug::LogError("Source player not prepared.");
    return;
  }
  SwitchVideo(true, false);
  Debug::Log("Intro Video: Finished preparing video.");
}

void VideoSetterBase::videoPlayer_LoopPointReached(Engine::VideoPlayer* player) {
  player->loopPointReached.Disconnect(introEndId);
  // The player is still finishing the intro's frame; the main video starts from the next one.
  StartRoutine([](VideoSetterBase* self) -> Engine::Routine {
    // The pointer is a parameter because a coroutine keeps its parameters across a wait, whereas a
    // capture would belong to the temporary lambda, which is gone by the time this resumes.
    co_await Engine::NextFrame();
    self->PlayVideo();
  }(this));
}

void VideoSetterBase::LoadSubtitle() {
  if (auto* setter = languageSetter.Get()) setter->Initialize(currentInfo.fileName);
}

// Single place where picture, canvas, player and controller change state together. Each part is
// optional, so a missing controller or image does not stop the others from switching.
void VideoSetterBase::SwitchVideo(bool isOn, bool animateUI) {
  if (auto* image = rawImage.Get()) image->SetEnabled(isOn);
  if (auto* canvas = playerCanvas.Get()) canvas->SetEnabled(isOn);
  auto* bar = controller.Get();
  if (bar && animateUI) bar->AnimateUI(isOn);
  if (auto* player = videoPlayer.Get()) {
    if (isOn) {
      player->Play();
      if (bar) bar->OnStartVideo();
    } else {
      // The rewind means the playing position must be read before this call; Measure would no
      // longer see where the viewer stopped.
      player->SetTime(0);
      player->Stop();
      if (player->targetTexture) player->targetTexture->Release();
      if (bar) bar->OnEndVideo();
    }
  }
  if (bar) bar->RetrievePlayerUI();
}

void VideoSetterBase::RecordAndGoBackToPrevScene() {
  RecordLog();
  SwitchVideo(false, true);
}

void VideoSetterBase::RecordLog() {
  if (auto* bar = controller.Get()) bar->EndOfCollection();
}

VideoMeasure VideoSetterBase::Measure() const {
  VideoMeasure measure;
  measure.contentId = currentInfo.contentId;
  measure.version = Version();
  // Without a player the position is 0, and without a controller the duration and percentage keep
  // the defaults of VideoMeasure.
  measure.playerSeconds = videoPlayer ? videoPlayer->time() : 0;
  if (auto* bar = controller.Get()) {
    measure.playingDurationMs = bar->GetTotalTime();
    measure.percentage = bar->GetPlayingPercentage();
  }
  return measure;
}

// ---- the lesson player ----

void VideoSetter::Awake() {
  // The popup callback holds a reference that is checked when it runs, so nothing starts if this
  // component has gone by then.
  Engine::Ref<VideoSetter> self(this);
  LoadingPopup::Show([self] {
    if (auto* live = self.Get()) live->Begin();
  });
}

void VideoSetter::Begin() {
  VideoSetterBase::Awake();
  isDone = false;
  VideoInfo& handOver = *VideoDataStorage::videoInfo;
  if (handOver.IsNullOrEmpty()) {
    // With no hand-over, the exercise ID is tried first, then the hand-over's contentId. A missing
    // exercise ID becomes the lowest int, a value not expected to match a row.
    auto row = Orvane::MasterTableSongs::GetInfo(
        DataCollectionData::ExerciseID().value_or(std::numeric_limits<int>::lowest()));
    if (!row) row = Orvane::MasterTableSongs::GetInfo(handOver.contentId);
    currentInfo = row ? InfoOfSong(*row) : VideoInfo{};
  } else {
    currentInfo = handOver;
  }
  // The shared hand-over is cleared only after its copy is taken, so the next screen does not pick
  // up this video again.
  handOver.Reset();
  if (!currentInfo.IsNullOrEmpty()) return SetVideoAndPlay();
  Debug::LogWarning("No Video information");
  VideoController::LeaveScreen();
}

void VideoSetter::OnLoopPointReached(Engine::VideoPlayer*) {
  std::string appId = VideoAppId();
  // Under these two app IDs the end of the video neither records nor leaves here; that is left to
  // onFinishVideo. It is copied before the call, so the callback may replace the member while
  // running.
  if (appId != "Launcher" && appId != "Steam") return RecordAndGoBackToPrevScene();
  Debug::Log("OnLoopPointReached");
  if (auto finish = onFinishVideo) finish();
}

void VideoSetter::RecordAndGoBackToPrevScene() {
  RecordLog();
  SwitchVideo(false, true);
  // Under Launcher the video is hidden but the screen stays.
  if (VideoAppId() == "Launcher") return;
  VideoController::LeaveScreen();
}

void VideoSetter::RecordLogVAZ(bool done) {
  isDone = done;
  RecordLog();
}

void VideoSetter::RecordLog() {
  // Once the recorder reports a record, later calls do nothing. After RecordLogVAZ(true), going
  // back therefore keeps that result instead of adding another.
  if (recorder.IsRecorded()) return;
  VideoSetterBase::RecordLog();
  recorder.onDataCollection = currentInfo.onDataCollection;
  recorder.onComplete = currentInfo.onComplete;
  recorder.RecordLog(Measure(), isDone);
}

// ---- the song player ----

void VideoSetterSongs::Awake() {
  VideoSetterBase::Awake();
  int songId = DataCollectionData::ExerciseID().value_or(std::numeric_limits<int>::lowest());
  // The hand-over is not consulted here: the song comes from the exercise ID alone.
  if (Orvane::MasterTableSongs::GetInfo(songId)) return SetVideoAndPlay(songId);
  Debug::LogWarning("No song information");
  VideoController::LeaveScreen();
}

void VideoSetterSongs::SetVideoAndPlay(int songId) {
  auto row = Orvane::MasterTableSongs::GetInfo(songId);
  if (!row) {
    Debug::LogError("VideoSetter::SetVideoAndPlay - Master info is null!");
    return;
  }
  currentInfo = InfoOfSong(*row);
  LoadVideo();
  LoadSubtitle();
}

void VideoSetterSongs::OnLoopPointReached(Engine::VideoPlayer*) { RecordAndGoBackToPrevScene(); }

void VideoSetterSongs::RecordAndGoBackToPrevScene() {
  RecordLog();
  SwitchVideo(false, true);
  VideoController::LeaveScreen();
}

void VideoSetterSongs::RecordLog() {
  VideoSetterBase::RecordLog();
  VideoMeasure measure = Measure();
  // Launcher skips sending the learning record, but the play data below is still stored. The
  // position is rounded, so 83.6 seconds is kept as 84.
  if (VideoAppId() != "Launcher") SendLearningRecord(MakeLearningRecord(measure));
  // The exit position in whole seconds here (the lesson player gives milliseconds).
  *VideoDataStorage::videoPlayData = VideoPlayData{
      DataCollectionData::ExerciseID().value_or(std::numeric_limits<int>::lowest()),
      std::llround(measure.playerSeconds), NowMs(), measure.playingDurationMs, measure.percentage};
  // Called after the play data is written, so the callback can already read it. It comes from the
  // shared hand-over, as InfoOfSong puts no callbacks into currentInfo.
  if (auto complete = VideoDataStorage::videoInfo->onComplete) complete(isDone);
}

}  // namespace VeskMedia
