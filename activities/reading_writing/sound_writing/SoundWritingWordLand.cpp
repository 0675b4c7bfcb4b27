/*
 * Runs one clickable word box: it shows a keyword and picture, switches between open and closed
 * looks, and pulses through a scale tween to draw attention. Awake leaves a wired button switched
 * off, so the owner has to call InteractableButton(true) before a click can get through. A click
 * switches the button off again and passes the box's index to OnClickAction.
 */
#include "activities/reading_writing/sound_writing/SoundWritingWordLand.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

using Engine::Vector3;

namespace {

using Action = std::function<void()>;

}  // namespace

void SoundWritingWordLand::Awake() {
  if (!scaleTween) scaleTween = GetComponent<TweenAnimation::ScaleTween>();
  if (clickButton) {
    clickButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundWritingWordLand> self = this;
    clickButton->onClick.AddListener([self] {
      if (self) self->OnClickLand();
    });
    clickButton->SetInteractable(false);
  }
}

void SoundWritingWordLand::OnClickLand() {
  // Switched off before the callback runs, so a callback that turns the button back on has the
  // last word.
  InteractableButton(false);
  if (OnClickAction) OnClickAction(randIdx);
}

void SoundWritingWordLand::SetLandKeyword(const std::string& keyword, const std::string& picturePath) {
  if (solve_keyword) solve_keyword->SetText(keyword);
  if (boxKeywordImg) {
    auto sprite = EngineExtension::LoadSprite(picturePath);
    if (!sprite)
      Debug::LogError("not load resources : " + picturePath);
    else {
      boxKeywordImg->SetSprite(sprite);
      boxKeywordImg->SetEnabled(true);
    }
  }
}

void SoundWritingWordLand::PlayLandAffordance(Action onComplete) {
  if (!scaleTween) {
    if (onComplete) onComplete();
    return;
  }
  OnAffordanceComplete = std::move(onComplete);
  // Without the clear, handlers from earlier plays would pile up and one finish would call the
  // callback several times.
  scaleTween->OnCompleteEvent.Clear();
  Engine::Ref<SoundWritingWordLand> self = this;
  scaleTween->OnCompleteEvent.Connect([self] {
    if (!self) return;
    self->scaleTween->SetEnabled(false);
    // Runs a copy, because the callback may start another affordance and so replace
    // OnAffordanceComplete while it is still running.
    if (auto done = self->OnAffordanceComplete) done();
  });
  scaleTween->SetEnabled(true);
}

void SoundWritingWordLand::StopLandAffordance() {
  if (scaleTween) scaleTween->SetEnabled(false);
  transform()->SetLocalScale({1, 1, 1});
}

void SoundWritingWordLand::OpenBox(bool open) {
  if (openBox) openBox->SetActive(open);
  if (closeBox) closeBox->SetActive(!open);
  if (unsolve_problem) unsolve_problem->SetActive(!open);
}

void SoundWritingWordLand::InteractableButton(bool on) {
  if (clickButton) clickButton->SetInteractable(on);
}

}  // namespace SoundWriting
