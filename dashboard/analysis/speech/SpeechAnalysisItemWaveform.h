#pragma once
// The speech player popup: a recorded sentence's model audio and the child's recording, each drawn
// as a waveform that fills in another colour while it plays.
#include <functional>
#include <memory>

#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/core/ActivityIndicator.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Image;
class Sprite;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

class ISpeechAnalysisItemWaveformView : public virtual IView {
 public:
  virtual int AddOnToggleButtonClick(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnToggleButtonClick(int id) = 0;
  virtual std::shared_ptr<Engine::AudioClip> TempAudioClip() const = 0;
  virtual Engine::Color WaveformBgColor() const = 0;
  virtual Engine::Color MainWaveformColor() const = 0;
  virtual Engine::Color FillAmountWaveformColor() const = 0;
  virtual IActivityIndicatorView* ActivityIndicator() const = 0;
  virtual void PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main,
                                std::shared_ptr<Engine::Sprite> fill) = 0;
  virtual void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) = 0;
};

// One clip's waveform and its play toggle.
class SpeechAnalysisItemWaveformPresenter : public BasePresenter<ISpeechAnalysisItemWaveformView> {
 public:
  static constexpr int Width = 580, Height = 151;

  // Makes the busy indicator over the view's own.
  explicit SpeechAnalysisItemWaveformPresenter(ISpeechAnalysisItemWaveformView* view);
  ~SpeechAnalysisItemWaveformPresenter() override;

  // Draws the clip twice (main and fill colour); none or the clip already drawn changes nothing.
  void Render(std::shared_ptr<Engine::AudioClip> clip);
  void Play();
  const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return audioClip; }
  // Nothing in the dashboard shows it.
  const std::shared_ptr<ActivityIndicatorPresenter>& ActivityIndicator() const { return activityIndicator; }

  int AddPlayButtonClicked(std::function<void()> handler) {
    return playButtonClicked.AddListener(std::move(handler));
  }
  void RemovePlayButtonClicked(int id) { playButtonClicked.RemoveListener(id); }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  // One strided sample per column, painted up and down from the centre row; rows beyond the
  // texture's edges are clipped.
  static std::shared_ptr<Engine::Sprite> CreateWaveformSpectrum(const Engine::AudioClip& clip, int width,
                                                                int height, Engine::Color color,
                                                                Engine::Color background);

 private:
  void View_OnToggleButtonClick(bool on);
  void Unsubscribe();

  std::shared_ptr<Engine::AudioClip> audioClip;
  std::shared_ptr<ActivityIndicatorPresenter> activityIndicator;
  Engine::UIEvent<> playButtonClicked;
  std::vector<int> toggleIds;
};

// Its widgets are set when it is built.
class SpeechAnalysisItemWaverformView : public BaseView, public ISpeechAnalysisItemWaveformView {
  DASHBOARD_PRESENTER_TYPE(SpeechAnalysisItemWaveformPresenter)
 public:
  Engine::Ref<Engine::Image> mainWaveformImage, fillamountWaveformImage;
  Engine::Ref<Engine::AudioSource> mainAudiosource;
  Engine::Ref<Engine::Toggle> playToggleButton;
  Engine::Color waveBgColor = Engine::Color::white(), mainWaveColor = Engine::Color::white(),
                fillamountWaveColor = Engine::Color::white();
  std::shared_ptr<Engine::AudioClip> tempAudioClip;
  Engine::Ref<ActivityIndicatorView> activityIndicator;

  int AddOnToggleButtonClick(std::function<void(bool)> handler) override {
    return toggleClicked.AddListener(std::move(handler));
  }
  void RemoveOnToggleButtonClick(int id) override { toggleClicked.RemoveListener(id); }
  std::shared_ptr<Engine::AudioClip> TempAudioClip() const override { return tempAudioClip; }
  Engine::Color WaveformBgColor() const override { return waveBgColor; }
  Engine::Color MainWaveformColor() const override { return mainWaveColor; }
  Engine::Color FillAmountWaveformColor() const override { return fillamountWaveColor; }
  IActivityIndicatorView* ActivityIndicator() const override { return activityIndicator.Get(); }
  void PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main, std::shared_ptr<Engine::Sprite> fill) override;
  void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) override;

  float CurrentAudioPlayTime() const { return playback.CurrentTime(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::UIEvent<bool> toggleClicked;
  ClipPlayback playback;
};

}  // namespace VazDashboard
