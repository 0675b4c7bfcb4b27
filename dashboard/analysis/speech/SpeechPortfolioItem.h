/*
 * Pairs a presenter that turns a score into text with a view that shows it and reports clicks. The
 * view offers two separate events, one for the play button and one for the audio toggle, each with
 * handlers added and removed by id. Scores are held as shared pointers to const, so the list and
 * its rows can refer to the same object without either changing it.
 */
#pragma once
// One row of the speech portfolio tab: a sentence the child recorded, its date and accuracy, and a
// play button that opens the speech player.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/analysis/speech/ClipPlayback.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace VazDashboard {

using SpeechScore = Model::SpeechAnalysis::SpeechScoreModel;

class ISpeechPortfolioItemView : public virtual IView {
 public:
  // The returned id is the only way to remove the handler later, so the caller has to store it.
  virtual int AddPlayButtonClicked(std::function<void()> handler) = 0;
  virtual void RemovePlayButtonClicked(int id) = 0;
  virtual void SetScript(const std::string& text) = 0;
  virtual void SetAccuracy(const std::string& text) = 0;
  virtual void SetDate(const std::string& text) = 0;
  virtual int AddOnToggleButtonClick(std::function<void(bool)> handler) = 0;
  virtual void RemoveOnToggleButtonClick(int id) = 0;
  // Takes the wanted state and the clip together, as both go to the playback helper in one call.
  virtual void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) = 0;
};

// One recorded sentence.
class SpeechPortfolioItemPresenter : public BasePresenter<ISpeechPortfolioItemView> {
 public:
  // MM and dd are padded to two digits, so the fifth of March ends in "03. 05".
  static constexpr const char* DateFormat = "yyyy. MM. dd";

  // The function is what opens the player, which keeps the row independent of how that is done. It
  // may be empty; a click then has no effect.
  SpeechPortfolioItemPresenter(ISpeechPortfolioItemView* view,
                               std::function<void(const SpeechScore&)> speechPlayerNavigator)
      : BasePresenter(view), speechPlayerNavigator(std::move(speechPlayerNavigator)) {}
  ~SpeechPortfolioItemPresenter() override;

  // Renders only when it is another object than the current one.
  void SetModel(std::shared_ptr<const SpeechScore> value);
  // Null until the first SetModel. A pooled row keeps its last score while it waits, since Hide
  // does not clear it.
  const std::shared_ptr<const SpeechScore>& Model() const { return model; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;
  // What the play button does.
  void PlayButton_Clicked();

  // "88%" for 0.871: the ceiling of the score in percent.
  static std::string AccuracyText(float score);
  // The text is in local time, whereas the score keeps its time unchanged.
  static std::string DateText(const Engine::DateTime& time);

 private:
  void Render();
  void RemovePlayHandler();

  std::function<void(const SpeechScore&)> speechPlayerNavigator;
  // Shared with the list that supplied it. Because it is const, its fields cannot change behind
  // the row, and comparing the pointer is enough to skip a redraw.
  std::shared_ptr<const SpeechScore> model;
  // Id of the play handler, or -1 when none is registered. Show sets it; Hide, the destructor and
  // OnViewDestroyed reset it.
  int playId = -1;
};

class SpeechPortfolioItemView : public BaseView, public ISpeechPortfolioItemView {
  DASHBOARD_PRESENTER_TYPE(SpeechPortfolioItemPresenter)
 public:
  // Each reference is checked before it is written, so a row layout may leave one out.
  Engine::Ref<Engine::Text> scriptText, dateText, accuracyText;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::AudioSource> mainAudiosource;
  Engine::Ref<Engine::Toggle> playToggleButton;

  int AddPlayButtonClicked(std::function<void()> handler) override {
    return playClicked.AddListener(std::move(handler));
  }
  void RemovePlayButtonClicked(int id) override { playClicked.RemoveListener(id); }
  void SetScript(const std::string& text) override;
  void SetAccuracy(const std::string& text) override;
  void SetDate(const std::string& text) override;
  int AddOnToggleButtonClick(std::function<void(bool)> handler) override {
    return toggleClicked.AddListener(std::move(handler));
  }
  void RemoveOnToggleButtonClick(int id) override { toggleClicked.RemoveListener(id); }
  void SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) override;

 protected:
  void Awake() override;

 private:
  // Kept apart from the button's own onClick: Awake connects the two once, while presenters come
  // and go on this event by id.
  Engine::UIEvent<> playClicked;
  Engine::UIEvent<bool> toggleClicked;
  // Belongs to this row's view; Awake rewinds it before any button is connected.
  ClipPlayback playback;
};

}  // namespace VazDashboard
