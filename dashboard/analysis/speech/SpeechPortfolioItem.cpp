/*
 * Binds one score to a list row and passes the row's play click on. SetModel writes the texts
 * through Render, while Show and Hide add and remove the click handler, so a pooled row can take
 * another score without registering again. A click runs from the button through the view's event
 * to PlayButton_Clicked, which hands the current score to the function given at construction.
 */
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"

#include <cmath>

#include "core/logging/Logging.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- row ----

SpeechPortfolioItemPresenter::~SpeechPortfolioItemPresenter() { RemovePlayHandler(); }

std::string SpeechPortfolioItemPresenter::AccuracyText(float score) {
  // Rounding up means any score above zero shows at least 1%: 0.004 gives 0.4 and so "1%", while
  // 0.5 stays "50%". Values above 1 are not capped.
  return std::to_string(static_cast<int>(std::ceil(score * 100.0f))) + "%";
}

std::string SpeechPortfolioItemPresenter::DateText(const Engine::DateTime& time) {
  // Converted to local time before formatting, so near midnight the day shown can differ from the
  // stored one.
  return time.ToLocalTime().ToString(DateFormat);
}

void SpeechPortfolioItemPresenter::SetModel(std::shared_ptr<const SpeechScore> value) {
  // Compares pointers, not contents: a changed score must come as a new object to be drawn.
  if (value == model) return;
  model = std::move(value);
  Render();
}

void SpeechPortfolioItemPresenter::Render() {
  auto* view = TypedView();
  if (!view) return;
  // A row without a score is blanked, so the texts of its previous one do not remain.
  if (!model) {
    view->SetScript("");
    view->SetDate("");
    view->SetAccuracy("");
    return;
  }
  view->SetScript(model->Sentence);
  view->SetDate(DateText(model->DateTime));
  view->SetAccuracy(AccuracyText(model->Score));
}

void SpeechPortfolioItemPresenter::Show() {
  BasePresenter::Show();
  // The list shows reused rows again after each filter change; without this removal one click
  // would open the player several times.
  RemovePlayHandler();
  if (auto* view = TypedView()) playId = view->AddPlayButtonClicked([this] { PlayButton_Clicked(); });
}

void SpeechPortfolioItemPresenter::Hide() {
  BasePresenter::Hide();
  RemovePlayHandler();
}

void SpeechPortfolioItemPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  // The view and its event are going away, so there is nothing left to remove the handler from.
  playId = -1;
}

void SpeechPortfolioItemPresenter::RemovePlayHandler() {
  if (playId < 0) return;
  if (auto* view = TypedView()) view->RemovePlayButtonClicked(playId);
  playId = -1;
}

void SpeechPortfolioItemPresenter::PlayButton_Clicked() {
  if (!model) {
    Utils::Logging::LogWarning("Tried to open the speech player but the speech score model is null.");
    return;
  }
  // An empty function is skipped. The score is passed by reference, so a receiver that needs it
  // after the call should copy it.
  if (speechPlayerNavigator) speechPlayerNavigator(*model);
}

void SpeechPortfolioItemView::Awake() {
  playback.Rewind();
  if (playButton)
    playButton->onClick.AddListener([this] {
      if (playClicked.GetListenerCount() > 0) playClicked.Invoke();
    });
  if (playToggleButton)
    playToggleButton->onValueChanged.AddListener([this](bool on) {
      if (toggleClicked.GetListenerCount() > 0) toggleClicked.Invoke(on);
    });
}

void SpeechPortfolioItemView::SetScript(const std::string& text) {
  if (scriptText) scriptText->SetText(text);
}

void SpeechPortfolioItemView::SetAccuracy(const std::string& text) {
  if (accuracyText) accuracyText->SetText(text);
}

void SpeechPortfolioItemView::SetDate(const std::string& text) {
  if (dateText) dateText->SetText(text);
}

void SpeechPortfolioItemView::SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) {
  playback.SetState(*this, mainAudiosource.Get(), playToggleButton.Get(), nullptr, on, clip);
}

}  // namespace VazDashboard
