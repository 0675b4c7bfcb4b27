/*
 * Declares the popup and the waveform players it hosts, each as a view interface, a presenter and
 * a view that holds the widgets. The popup's presenter shares ownership of two waveform
 * presenters, one for the model audio and one for the child's recording, and feeds them clips as
 * they arrive. Presenters reach their views through the interfaces, and views answer through
 * events whose listeners are added and removed by id. Because clips arrive later through weak
 * references, the popup's presenter has to be owned by a shared_ptr.
 */
#pragma once
// The speech player popup: a recorded sentence's model audio and the child's recording, each drawn
// as a waveform that fills in another colour while it plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/ProfileInformationModel.h"
#include "dashboard/data/SpeechAnalysisService.h"
#include "dashboard/data/SpeechScoreModel.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

// What the waveform presenter needs from its view: toggle events in, colours to draw with, and
// finished sprites and playback commands out.
class ISpeechAnalysisItemWaveformView : public virtual IView {
 public:
  virtual int AddOnToggleButtonClick(std::function<void(bool)> handler) = 0;
  // Takes the id that AddOnToggleButtonClick returned.
  virtual void RemoveOnToggleButtonClick(int id) = 0;
  virtual std::shared_ptr<Engine::AudioClip> TempAudioClip() const = 0;
  virtual Engine::Color WaveformBgColor() const = 0;
  virtual Engine::Color MainWaveformColor() const = 0;
  virtual Engine::Color FillAmountWaveformColor() const = 0;
  // Main lies as the base picture and fill is uncovered over it as the clip plays; the two replace
  // the earlier pair.
  virtual void PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main,
                                std::shared_ptr<Engine::Sprite> fill) = 0;
  // On starts or resumes the clip, off pauses it.
  virtual void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) = 0;
};

// One clip's waveform and its play toggle.
class SpeechAnalysisItemWaveformPresenter : public BasePresenter<ISpeechAnalysisItemWaveformView> {
 public:
  // Texture size in pixels. The odd height gives a true middle row, 75, with 75 rows on either
  // side.
  static constexpr int Width = 580, Height = 151;

  explicit SpeechAnalysisItemWaveformPresenter(ISpeechAnalysisItemWaveformView* view) : BasePresenter(view) {}
  // Removes the toggle listeners that are still registered, as they point at this object.
  ~SpeechAnalysisItemWaveformPresenter() override;

  // Draws the clip twice (main and fill colour); none or the clip already drawn changes nothing.
  void Render(std::shared_ptr<Engine::AudioClip> clip);
  // Starts the rendered clip without waiting for the toggle; before any Render it passes a null
  // clip, with which playback does not start.
  void Play();
  // Null before the first Render and again after Hide.
  const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return audioClip; }

  // The handler runs when the toggle goes on, not when it goes off; keep the returned id to remove
  // it.
  int AddPlayButtonClicked(std::function<void()> handler) {
    return playButtonClicked.AddListener(std::move(handler));
  }
  void RemovePlayButtonClicked(int id) { playButtonClicked.RemoveListener(id); }

  void Show() override;
  // Also forgets the clip, so it has to be rendered again before the next play.
  void Hide() override;
  void OnViewDestroyed() override;

  // One strided sample per column, painted up and down from the centre row; rows beyond the
  // texture's edges are clipped.
  static std::shared_ptr<Engine::Sprite> CreateWaveformSpectrum(const Engine::AudioClip& clip, int width,
                                                                int height, Engine::Color color,
                                                                Engine::Color background);

 private:
  // Passes the toggle's state to the view along with the current clip, then tells the play
  // listeners if it went on.
  void View_OnToggleButtonClick(bool on);
  void Unsubscribe();

  // The clip drawn last, shared with whoever supplied it; it also serves to skip a repeated
  // drawing.
  std::shared_ptr<Engine::AudioClip> audioClip;
  Engine::UIEvent<> playButtonClicked;
  // One id per Show not yet undone by Hide, newest last.
  std::vector<int> toggleIds;
};

// Its widgets are set when it is built.
class SpeechAnalysisItemWaverformView : public BaseView, public ISpeechAnalysisItemWaveformView {
  DASHBOARD_PRESENTER_TYPE(SpeechAnalysisItemWaveformPresenter)
 public:
  // Both are needed for a drawing to be placed; the second one's fill amount follows the playback.
  Engine::Ref<Engine::Image> mainWaveformImage, fillamountWaveformImage;
  Engine::Ref<Engine::AudioSource> mainAudiosource;
  Engine::Ref<Engine::Toggle> playToggleButton;
  // All three default to white, with which the waveform cannot be told from its background until
  // colours are set.
  Engine::Color waveBgColor = Engine::Color::white(), mainWaveColor = Engine::Color::white(),
                fillamountWaveColor = Engine::Color::white();
  std::shared_ptr<Engine::AudioClip> tempAudioClip;

  int AddOnToggleButtonClick(std::function<void(bool)> handler) override {
    return toggleClicked.AddListener(std::move(handler));
  }
  void RemoveOnToggleButtonClick(int id) override { toggleClicked.RemoveListener(id); }
  std::shared_ptr<Engine::AudioClip> TempAudioClip() const override { return tempAudioClip; }
  Engine::Color WaveformBgColor() const override { return waveBgColor; }
  Engine::Color MainWaveformColor() const override { return mainWaveColor; }
  Engine::Color FillAmountWaveformColor() const override { return fillamountWaveColor; }
  void PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main, std::shared_ptr<Engine::Sprite> fill) override;
  void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) override;

  // In seconds; it goes back to 0 when a new drawing is placed.
  float CurrentAudioPlayTime() const { return playback.CurrentTime(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Stands between the toggle widget and the presenters, so that their listeners have ids of their
  // own.
  Engine::UIEvent<bool> toggleClicked;
  // Keeps the played time across a pause, so it has to live as long as the view does.
  ClipPlayback playback;
};

// The popup as its presenter sees it: one close event, the texts and picture to show, and a place
// for each waveform.
class ISpeechPlayerNavigatorView : public virtual IView {
 public:
  virtual int AddCloseButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveCloseButtonClicked(int id) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  // A null picture leaves the present one in place.
  virtual void SetProfile(const std::string& name, std::shared_ptr<Engine::Sprite> picture) = 0;
  // Puts the given waveform view under the popup's own slot; a null view is ignored.
  virtual void PlaceNativeWaveform(ISpeechAnalysisItemWaveformView* view) = 0;
  virtual void PlaceRecordedWaveform(ISpeechAnalysisItemWaveformView* view) = 0;
};

// Plays the model sentence and the child's recording of a speech record.
class SpeechPlayerNavigatorPresenter : public BasePresenter<ISpeechPlayerNavigatorView>,
                                       public std::enable_shared_from_this<SpeechPlayerNavigatorPresenter> {
 public:
  using ProfileLiveData = Model::Data::LiveData<std::shared_ptr<Model::ProfileInformationModel>>;
  using SpeechRecord = Model::SpeechAnalysis::SpeechScoreModel;

  // Either waveform presenter may be null, and its clips are then ignored; a null service or
  // profile source is skipped in the same way.
  SpeechPlayerNavigatorPresenter(
      ISpeechPlayerNavigatorView* view,
      std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService,
      std::shared_ptr<ProfileLiveData> profileInformationModel,
      std::shared_ptr<CallBackActionsWithLauncherService> callBackActionsWithLauncherService,
      std::shared_ptr<SpeechAnalysisItemWaveformPresenter> nativeWaveFormPresenter,
      std::shared_ptr<SpeechAnalysisItemWaveformPresenter> recorededWaveFormPresenter)
      : BasePresenter(view),
        speechAnalysisService(std::move(speechAnalysisService)),
        profileInformationModel(std::move(profileInformationModel)),
        callBackActionsWithLauncherService(std::move(callBackActionsWithLauncherService)),
        nativeWaveFormPresenter(std::move(nativeWaveFormPresenter)),
        recorededWaveFormPresenter(std::move(recorededWaveFormPresenter)) {}
  // Takes the close listener off the view, since that listener points at this object.
  ~SpeechPlayerNavigatorPresenter() override;

  // Loads both clips of the score; a clip that arrives after another score was set is dropped.
  void SetSpeechRecordData(const SpeechRecord& score);
  // Draws the clip, places the waveform and shows it, in that order; isNative picks the model side
  // over the child's.
  void DeployWaveForm(std::shared_ptr<Engine::AudioClip> clip, bool isNative);

  // Empty until the first SetSpeechRecordData; afterwards it holds a copy of the latest score,
  // whether or not its clips have arrived.
  const std::optional<SpeechRecord>& Record() const { return record; }
  const std::shared_ptr<SpeechAnalysisItemWaveformPresenter>& ModelWaveform() const {
    return nativeWaveFormPresenter;
  }
  const std::shared_ptr<SpeechAnalysisItemWaveformPresenter>& ChildWaveform() const {
    return recorededWaveFormPresenter;
  }

  // Fills in the name and picture and listens for the close event; the clips come separately
  // through SetSpeechRecordData.
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  // The model recording's path of a sentence: "<subprogram>/<words joined by _>.wav".
  static std::string NativeAudioPath(const std::string& subprogram, const std::string& sentence);
  // Names over 5 characters become their first 4, trimmed, and "...".
  static std::string ShortName(const std::string& name);

 private:
  // A null profile gives a default name and leaves the picture alone.
  void RenderProfile(const std::shared_ptr<Model::ProfileInformationModel>& profile);
  // May be called at any time: without a registered listener it does nothing.
  void RemoveCloseHandler();

  std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService;
  std::shared_ptr<ProfileLiveData> profileInformationModel;
  std::shared_ptr<CallBackActionsWithLauncherService> callBackActionsWithLauncherService;
  std::shared_ptr<SpeechAnalysisItemWaveformPresenter> nativeWaveFormPresenter, recorededWaveFormPresenter;
  std::optional<SpeechRecord> record;
  // Raised by each SetSpeechRecordData, so the first request is 1; an answer counts only while its
  // number equals this.
  uint64_t requestId = 0;
  // Id of the close listener; -1 means none, and any negative value is treated so.
  int closeId = -1;
};

class SpeechPlayerNavigatorView : public BaseView, public ISpeechPlayerNavigatorView {
  DASHBOARD_PRESENTER_TYPE(SpeechPlayerNavigatorPresenter)
 public:
  Engine::Ref<Engine::Text> title, profileName;
  // Each of these closes the popup in the same way, and any of them may be left unset.
  Engine::Ref<Engine::Button> retrytoCloseButton, closeButton, closeBgButton;
  Engine::Ref<Engine::Image> profileImage;
  // Parents for the two waveform views; with a slot unset, its waveform keeps its present parent.
  Engine::Ref<Engine::Transform> nativeWaveFormSlot, recorededWaveFormSlot;

  int AddCloseButtonClicked(std::function<void()> handler) override {
    return closeClicked.AddListener(std::move(handler));
  }
  void RemoveCloseButtonClicked(int id) override { closeClicked.RemoveListener(id); }
  void SetTitle(const std::string& text) override;
  void SetProfile(const std::string& name, std::shared_ptr<Engine::Sprite> picture) override;
  void PlaceNativeWaveform(ISpeechAnalysisItemWaveformView* view) override;
  void PlaceRecordedWaveform(ISpeechAnalysisItemWaveformView* view) override;

 protected:
  void Awake() override;

 private:
  // Raised by any of the close buttons, and left alone while nobody listens.
  Engine::UIEvent<> closeClicked;
};

}  // namespace VazDashboard
