/*
 * Shows the current word's picture and replays the word on a click. Init loads the picture and
 * sound; OnClick then locks the button, dims, plays, waits briefly, and undoes both before running
 * the caller's completion. The button and direct callers share this one path.
 */
#include "activities/phonics/rime_blending/RimeBlendingKeywordImg.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"

void RimeBlendingKeywordImg::Awake() {
  if (!keywordImgAnim) keywordImgAnim = GetComponent<Engine::Animator>();
  Engine::Ref<RimeBlendingKeywordImg> self = this;
  if (keywordButton)
    keywordButton->onClick.AddListener([self] {
      // A press has nothing to run afterwards, so it passes an empty completion, which also
      // replaces any older one.
      if (self) self->OnClick({});
    });
}

void RimeBlendingKeywordImg::Init(std::shared_ptr<RimeBlendingDataManager> dm, int w,
                                  RimeBlendingManager::DimmedAction dimmed) {
  dataManager = std::move(dm);
  onDimmed = std::move(dimmed);
  currentIndex = w;
  // A missing picture leaves it empty.
  auto sprite = Engine::Resources::Load<Engine::Sprite>(
      Engine::Format("{0}_{1}/{2}", dataManager->ImageKeywordBundleName, dataManager->exerciseID,
                     dataManager->Keyword_Img().at(w)));
  if (keywordImg) {
    keywordImg->SetSprite(sprite);
    keywordImg->SetEnabled(sprite != nullptr);
  }
  keywordSound = dataManager->Keyword_Audio().at(w);
}

void RimeBlendingKeywordImg::OnClick(std::function<void()> onComplete) {
  // While dimmed, or before Init, the call ends here and onComplete is neither kept nor run.
  if (isDimmed || !dataManager) return;
  onClickComplete = std::move(onComplete);
  // Locked until the sound and the wait are over, so a second press cannot overlap the first or
  // replace its completion.
  OnInteractable(false);
  if (onDimmed) onDimmed(false, true, true, true);
  Activities::Trigger(keywordImgAnim, "sound");
  Engine::Ref<RimeBlendingKeywordImg> self = this;
  RimeBlendingDataManager::PlayOnFreeChannel(keywordSound, dataManager->soundFileBundleName, [self] {
    if (!self) return;
    EngineExtension::WaitForSeconds(self.Get(), 0.1f, [self] {
      // The picture can go away during the wait as well as during the sound, so each callback
      // tests it.
      if (!self) return;
      self->OnInteractable(true);
      if (self->onDimmed) self->onDimmed(false, false, false, false);
      // Moved to a local first, so a completion that calls OnClick again can store a new one
      // without overwriting the function that is running.
      if (auto done = std::move(self->onClickComplete)) done();
    });
  });
}

void RimeBlendingKeywordImg::Show() {
  gameObject()->SetActive(true);
  Activities::Trigger(keywordImgAnim, "show");
}

void RimeBlendingKeywordImg::Hide() {
  gameObject()->SetActive(false);
  Activities::Trigger(keywordImgAnim, "hide");
}

void RimeBlendingKeywordImg::OnInteractable(bool interactable) {
  if (keywordButton) keywordButton->SetInteractable(interactable);
}

// Sets the flag that OnClick tests as well as the overlay, so clicks are refused even with no
// overlay set.
void RimeBlendingKeywordImg::OnDimmed(bool isDimm) {
  isDimmed = isDimm;
  if (dimmkeywordImg) dimmkeywordImg->SetActive(isDimm);
}
