/*
 * Shows the whole word and says it once its show animation has ended. Init supplies the text,
 * sound and callbacks and must come before Show, since the animation's end reads dataManager.
 * After the sound, the question's completion runs first and the un-dimming second.
 */
#include "activities/phonics/rime_blending/RimeBlendingKeyword.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "records/collection/CommonDataCollectionManager.h"

void RimeBlendingKeyword::Awake() {
  if (!keywordAnim) keywordAnim = GetComponent<Engine::Animator>();
  OnMessage("OnFinishShowAni", [this] { OnFinishShowAni(); });
}

void RimeBlendingKeyword::Init(std::shared_ptr<RimeBlendingDataManager> dm, int w,
                               RimeBlendingManager::DimmedAction dimmed, std::function<void()> complete) {
  dataManager = std::move(dm);
  onDimmed = std::move(dimmed);
  onComplete = std::move(complete);
  // at() throws when the index is outside the keyword lists, so text and sound cannot silently
  // come from different words.
  letter = dataManager->Keyword_Txt().at(w);
  letterSound = dataManager->Keyword_Audio().at(w);
  if (keywordText) keywordText->SetText(letter);
}

void RimeBlendingKeyword::Show() {
  gameObject()->SetActive(true);
  isShow = true;
  if (!keywordAnim) return;
  // The hide fired while it was hidden never played: it must not take the place of the show.
  keywordAnim->ResetTrigger("hide");
  keywordAnim->SetTrigger("show");
}

void RimeBlendingKeyword::Hide() {
  gameObject()->SetActive(false);
  isShow = false;
  Activities::Trigger(keywordAnim, "hide");
}

void RimeBlendingKeyword::OnFinishShowAni() {
  if (onDimmed) onDimmed(true, true, true, true);
  Activities::Trigger(keywordTextAnim, "sound");
  CommonDataCollectionManager::AudioPlayed(letter);
  Engine::Ref<RimeBlendingKeyword> self = this;
  // PlayOnFreeChannel calls back at once when the sound is missing, so the question still
  // completes.
  RimeBlendingDataManager::PlayOnFreeChannel(letterSound, dataManager->soundFileBundleName, [self] {
    if (!self) return;
    // The question completes first: interaction comes back with the un-dimming that follows.
    if (auto done = self->onComplete) done();
    // Tested a second time because the completion just run may have destroyed this object.
    if (self && self->onDimmed) self->onDimmed(false, false, false, false);
  });
}
