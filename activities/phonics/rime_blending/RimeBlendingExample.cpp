/*
 * Drives one letter block from Open through taps and drags. A tap plays the letter's sound between
 * a dimming and an un-dimming call; a drag records its line, offers the block to the blank slot
 * under the drop and then returns the block to its start. isClickLetterSound and isDrag guard the
 * two paths.
 */
#include "activities/phonics/rime_blending/RimeBlendingExample.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "activities/phonics/rime_blending/RimeBlendingBlockUIDragHandler.h"
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"
#include "activities/phonics/rime_blending/RimeBlendingLetter.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

void RimeBlendingExample::Awake() {
  if (!ExampleAnim) ExampleAnim = GetComponent<Engine::Animator>();
  if (auto* object = Engine::GameObject::Find("Canvas")) canvas = object->GetComponent<Engine::Canvas>();
  componentRect = dynamic_cast<Engine::RectTransform*>(transform());
  dragHandler = GetComponent<RimeBlendingBlockUIDragHandler>();
  if (!dragHandler) dragHandler = gameObject()->AddComponent<RimeBlendingBlockUIDragHandler>();
}

void RimeBlendingExample::Open(const std::string& l, const std::string& sound, const std::string& bundle,
                               const std::string& imagerootpath, RimeBlendingManager::DimmedAction dimmed) {
  letter = l;
  letterSound = sound;
  letterSoundBundle = bundle;
  onDimmed = std::move(dimmed);
  isClickLetterSound = false;
  // The letter goes into the name pattern: "b" gives "rh01_pa_orb_d01_btn_b_n" below
  // imagerootpath.
  auto sprite =
      Engine::Resources::Load<Engine::Sprite>(imagerootpath + "/" + Engine::Format(imageFileTempleteName, l));
  if (ExampleImg) {
    ExampleImg->SetSprite(sprite);
    // Switched both ways, so a block reopened with a valid picture shows again after one that had
    // none.
    ExampleImg->SetEnabled(sprite != nullptr);
  }
  if (dimm) dimm->SetActive(false);
  if (!sprite) Debug::LogErrorFormat("sprite is null {0} letter", l);
}

void RimeBlendingExample::OnTap() {
  if (isClickLetterSound) return;
  // Set before onDimmed runs, because OnDimmed reads it to leave the speaking block alone. It also
  // drops further taps until the sound has ended.
  isClickLetterSound = true;
  Activities::Trigger(ExampleAnim, "sound");
  if (onDimmed) onDimmed(true, true, true, true);
  CommonDataCollectionManager::AudioPlayed(letter);
  Engine::Ref<RimeBlendingExample> self = this;
  RimeBlendingDataManager::PlayOnFreeChannel(letterSound, letterSoundBundle, [self] {
    if (!self) return;
    // Still flagged as speaking here, so this block skips the un-dimming just as it skipped the
    // dimming.
    if (self->onDimmed) self->onDimmed(false, false, false, false);
    self->isClickLetterSound = false;
  });
}

void RimeBlendingExample::OnBeginDrag() {
  ExerciseTutorial::OnTouch();
  ExerciseTutorial::Pause();
  isDrag = true;
  // Saved for OnEndDrag, which returns the block here after a right drop as well as a wrong one.
  oldPosition = transform()->position();
  if (shadow) shadow->SetActive(false);
  if (auto* sampler = RimeBlendingDataCollection::Instance().LineDataCollection())
    sampler->StartDataCollection();
}

void RimeBlendingExample::OnEndDrag(const std::vector<Engine::RaycastResult>& hits) {
  // A drop whose start was refused has no saved position; going on would move the block to a
  // cleared or outdated one.
  if (!isDrag) return;
  auto& collection = RimeBlendingDataCollection::Instance();
  // Stored before the check, so the record already holds this drag's line when the slot judges the
  // block.
  if (auto* sampler = collection.LineDataCollection()) collection.currentData.line = sampler->GetLineData();
  raycastResult = hits;
  bool right = OnCollectCheck();
  ExerciseTutorial::ResetTimer();
  // A right drop leaves the tutorial paused; a wrong one, or one that met no blank slot, lets it
  // run on.
  if (right)
    ExerciseTutorial::Pause();
  else
    ExerciseTutorial::Resume();
  transform()->SetPosition(oldPosition);
  if (shadow) shadow->SetActive(true);
  oldPosition = {};
  isDrag = false;
}

bool RimeBlendingExample::OnCollectCheck() {
  for (const auto& hit : raycastResult) {
    // Hits count only if the object's name contains "menu_0" and it carries a blank slot; others
    // are passed over, so something lying above the slot does not stop the search.
    if (!hit.gameObject || hit.gameObject->name().find("menu_0") == std::string::npos) continue;
    auto* slot = hit.gameObject->GetComponent<RimeBlendingLetter>();
    if (!slot || !slot->IsBlank()) continue;
    if (onDimmed) onDimmed(true, false, false, true);
    // A wrong block leaves the slot no longer blank, so it cannot count twice.
    if (slot->OnMatched(this)) return true;
  }
  return false;
}

void RimeBlendingExample::OnAffordance() { Activities::Trigger(ExampleAnim, "affordance"); }

void RimeBlendingExample::OnDimmed(bool isDimm) {
  // A block that speaks keeps its own look.
  if (isClickLetterSound) return;
  // Dimming and dragging go together: un-dimming enables the block again even if
  // OnInteractable(false) came earlier.
  if (dragHandler) dragHandler->SetEnableDrag(!isDimm);
  if (dimm) dimm->SetActive(isDimm);
}

void RimeBlendingExample::OnInteractable(bool interactable) {
  if (dragHandler) dragHandler->SetEnableDrag(interactable);
}
