/*
 * Turns the picture lists held by ColoringToss into live items: one clone of the template per
 * counted picture, each finding its own material and sprite by index. The lists are shared static
 * state, so items must be made after the hand-over and before the frame's destruction clears it.
 * The derived frame swaps just the count and the clearing, while its items still read their
 * pictures from ColoringToss. The reminder is an endless routine that waits on a counter which the
 * scale tweens raise.
 */
#include "activities/colour/colouringplay/ColoringPlay.h"

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Colouring {

// ---- item ----

bool ColoringItem::EnableApply() const {
  // One index reads both lists, so both must exist and be equally long. With two materials and two
  // sprites, indexes 0 and 1 pass, while -1 and 2 fail.
  const auto& materials = ColoringToss::TossMaterials();
  const auto& sprites = ColoringToss::TossSprites();
  return materials && sprites && materials->size() == sprites->size() && index >= 0 &&
         static_cast<size_t>(index) < materials->size();
}

void ColoringItem::Apply(int pictureIndex) {
  // Stored before the check, because EnableApply tests the member. A refused index therefore stays
  // here although the images keep their look.
  index = pictureIndex;
  if (!EnableApply()) {
    Debug::LogError("check : coloring manager outline&material is wrong.");
    return;
  }
  const auto i = static_cast<size_t>(index);
  if (color) color->material = (*ColoringToss::TossMaterials())[i];
  if (outline) outline->SetSprite((*ColoringToss::TossSprites())[i]);
  // Puts the size back to 256, so a caller that wants another size must set it after Apply.
  ApplySize(static_cast<float>(DefaultSize));
}

void ColoringItem::ApplySize(float size) {
  if (outline) outline->rectTransform()->SetSizeDelta({size, size});
  if (color) color->rectTransform()->SetSizeDelta({size, size});
}

void ColoringItem::ApplyRaySize(float width, float height) {
  if (rayArea) rayArea->rectTransform()->SetSizeDelta({width, height});
}

void ColoringItem::AddEmotion(Engine::GameObject* emotion) {
  if (!emotion || !rayArea) return;
  auto* t = emotion->transform();
  t->SetParent(rayArea->transform(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

Engine::Animator* ColoringItem::FindEmotionAnimator() const {
  return rayArea ? rayArea->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void ColoringItem::OnCloned(const Engine::CloneMap&) { current_ = {}; }

void ColoringItem::AffordanceStart(bool start) {
  // Stopping the old routine first keeps one loop per item; starting again begins a new 5 s wait.
  if (current_) StopRoutine(current_);
  current_ = {};
  if (start) current_ = StartRoutine(AffordanceAnimation());
}

// The counter rises when the shrink ends, 0.44 s after the start, so it counts finished pulses.
void ColoringItem::Pulse(std::shared_ptr<int> count) {
  Engine::Ref<ColoringItem> self = this;
  Engine::TweenScale(transform(), 1.3f, 0.22f).OnComplete([self, count] {
    if (!self) return;
    Engine::TweenScale(self->transform(), 1.0f, 0.22f).OnComplete([count] { ++*count; });
  });
}

Engine::Routine ColoringItem::AffordanceAnimation() {
  while (true) {
    co_await Engine::WaitForSeconds(5);
    if (isFirst) EngineExtension::PlayOneShotSound(affordanceSound, "Sounds_coloring", 0);
    isFirst = true;
    // Shared with the tweens: a pulse begun when the routine stops still ends at scale 1.
    auto count = std::make_shared<int>(0);
    // Pulses begun, against the finished ones in count. The second pulse begins once count reaches
    // 1, and the cycle ends at 2.
    int started = 1;
    Pulse(count);
    while (*count < 2) {
      co_await Engine::WaitForSeconds(0.44f);
      if (*count >= started && started < 2) {
        ++started;
        Pulse(count);
      }
    }
  }
}

// ---- play frame ----

void ColoringPlay::CreateColoringItems() {
  if (!itemTemplate) {
    Debug::LogError("coloring item template is null.");
    return;
  }
  // A fresh list is set even when no item follows, so an unset list means that creation stopped at
  // the template check.
  coloringItems.emplace();
  const int count = HandedCount();
  for (int i = 0; i < count; ++i) {
    auto* made = itemTemplate->Instantiate(coloringItemRoot.Get());
    EngineExtension::ResetTransform(made->transform());
    auto* item = made->GetComponent<ColoringItem>();
    if (!item) continue;
    item->Apply(i);
    coloringItems->emplace_back(item);
  }
}

void ColoringPlay::ChangeSizeColoringItems(float size) {
  if (!coloringItems) return;
  for (auto& item : *coloringItems)
    if (item) item->ApplySize(size);
}

void ColoringPlay::OnDestroy() { ClearHandOver(); }

int ColoringPlay::HandedCount() const { return ColoringToss::TossCount(); }

void ColoringPlay::ClearHandOver() { ColoringToss::ResetData(); }

int ColoringPlayManager::HandedCount() const { return RhymeColoringToss::Lists().Count(); }

void ColoringPlayManager::ClearHandOver() { RhymeColoringToss::Lists().Reset(); }

}  // namespace Colouring
