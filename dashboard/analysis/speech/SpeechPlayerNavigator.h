/*
 * Splits a popup into a presenter that loads and decides and a view that holds the scene
 * references and writes to them. The presenter pushes title, profile and waveform views through
 * ISpeechPlayerNavigatorView and gets clicks back through a handler it registers and later removes
 * by id. SetSpeechRecordData and Show do not call each other, so a caller needs both for a popup
 * that is filled and visible. The two clips may reach their waveforms in either order.
 */
#pragma once
// The speech player popup: the child's name and picture over two waveforms, the model sentence and
// the child's own recording, played from the speech record.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
// Declarations are enough for the references and pointers below; code that calls members of these
// types must include their headers, as the .cpp does.
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace VazDashboard {

class ISpeechPlayerNavigatorView : public virtual IView {
 public:
  // Returns the id that RemoveCloseButtonClicked needs, so whoever adds a handler has to keep it.
  virtual int AddCloseButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveCloseButtonClicked(int id) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  // A null picture means "keep the current image", not "clear it".
  virtual void SetProfile(const std::string& name, std::shared_ptr<Engine::Sprite> picture) = 0;
  virtual void PlaceNativeWaveform(ISpeechAnalysisItemWaveformView* view) = 0;
  virtual void PlaceRecordedWaveform(ISpeechAnalysisItemWaveformView* view) = 0;
};

// Plays the model sentence and the child's recording of a speech record.
class SpeechPlayerNavigatorPresenter : public BasePresenter<ISpeechPlayerNavigatorView>,
                                       public std::enable_shared_from_this<SpeechPlayerNavigatorPresenter> {
 public:
  using ProfileLiveData = Model::Data::LiveData<std::shared_ptr<Model::ProfileInformationModel>>;
  using SpeechRecord = Model::SpeechAnalysis::SpeechScoreModel;

  // The parameters have the members' names; inside the parentheses the name means the parameter,
  // which is moved into the member. The last two arguments share one type, so swapping them
  // compiles but puts each clip in the other waveform.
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
  // Removes the close handler, which captured this as a raw pointer and must not outlive the
  // presenter.
  ~SpeechPlayerNavigatorPresenter() override;

  // Loads both clips of the score; a clip that arrives after another score was set is dropped.
  void SetSpeechRecordData(const SpeechRecord& score);
  // The flag picks the side: true renders into the model waveform, false into the child's.
  void DeployWaveForm(std::shared_ptr<Engine::AudioClip> clip, bool isNative);

  // Empty until the first SetSpeechRecordData, then a copy of the latest score, kept even if its
  // clips do not arrive.
  const std::optional<SpeechRecord>& Record() const { return record; }
  const std::shared_ptr<SpeechAnalysisItemWaveformPresenter>& ModelWaveform() const {
    return nativeWaveFormPresenter;
  }
  const std::shared_ptr<SpeechAnalysisItemWaveformPresenter>& ChildWaveform() const {
    return recorededWaveFormPresenter;
  }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  // The model recording's path of a sentence: "<subprogram>/<words joined by _>.wav".
  static std::string NativeAudioPath(const std::string& subprogram, const std::string& sentence);
  // Names over 5 characters become their first 4, trimmed, and "...".
  static std::string ShortName(const std::string& name);

 private:
  void RenderProfile(const std::shared_ptr<Model::ProfileInformationModel>& profile);
  void RemoveCloseHandler();

  std::shared_ptr<Services::ISpeechAnalysisService> speechAnalysisService;
  std::shared_ptr<ProfileLiveData> profileInformationModel;
  std::shared_ptr<CallBackActionsWithLauncherService> callBackActionsWithLauncherService;
  // Each clip has its own presenter, so the arrival of one does not disturb the other.
  std::shared_ptr<SpeechAnalysisItemWaveformPresenter> nativeWaveFormPresenter, recorededWaveFormPresenter;
  std::optional<SpeechRecord> record;
  // Goes up by one with each record set. If one record takes 1 and the next takes 2, a late clip
  // of the first compares 1 with 2 and is dropped.
  uint64_t requestId = 0;
  // -1 stands for "no handler registered". RemoveCloseHandler takes any negative value that way,
  // so it relies on the view's ids being zero or more.
  int closeId = -1;
};

class SpeechPlayerNavigatorView : public BaseView, public ISpeechPlayerNavigatorView {
  DASHBOARD_PRESENTER_TYPE(SpeechPlayerNavigatorPresenter)
 public:
  // References may be left unset; the setters check each one and skip what is missing.
  Engine::Ref<Engine::Text> title, profileName;
  Engine::Ref<Engine::Button> retrytoCloseButton, closeButton, closeBgButton;
  Engine::Ref<Engine::Image> profileImage;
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
  // Handlers attach to this event and not to a button, so they need not know which of the three
  // was pressed.
  Engine::UIEvent<> closeClicked;
};

}  // namespace VazDashboard
