/*
 * Keeps a horizontal strip of cards filled around the view and steers it through its scrollbar.
 * UpdateItems adds and removes cards at both ends as the view moves. The manager refills the
 * strip, places the page dot, glides on arrow clicks and returns to the card clicked last, whose
 * index the cards leave in the static PreviousIndex. Glide and InitPreviousIndex share the centre
 * index and count, and both finish through ResetCenterInfo.
 */
#include "engine/widgets/LoopScrollManager.h"

#include <cmath>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"

namespace EngineCore::UI {

bool LoopHorizontalKivoScrollRect::UpdateItems(Extent view, Extent content) {
  bool changed = false;
  if (view.max > content.max - ExpandOffset) {
    float added = NewItemAtEnd();
    float total = added;
    // The extents are copies, so the running total stands for the edge as it moves; a result of 0
    // ends the loop. The margin asks for one item, and more follow only while the view reaches
    // past the content.
    while (added > 0 && view.max > content.max + total) {
      added = NewItemAtEnd();
      total += added;
    }
    changed |= total > 0;
  } else if (view.max < content.max - threshold) {
    float removed = DeleteItemAtEnd();
    float total = removed;
    // Say the threshold is 200, items are 100 wide, the content ends at 1000 and the view at 500:
    // three items go, and the content ends at 700, just the threshold beyond the view.
    while (removed > 0 && view.max < content.max - threshold - total) {
      removed = DeleteItemAtEnd();
      total += removed;
    }
    changed |= total > 0;
  }
  float position = view.min;
  if (position < content.min + ExpandOffset) {
    float added = NewItemAtStart();
    float total = added;
    while (added > 0 && position < content.min - total) {
      added = NewItemAtStart();
      total += added;
    }
    changed |= total > 0;
  } else if (position > content.min + threshold) {
    float removed = DeleteItemAtStart();
    float total = removed;
    while (removed > 0 && position > content.min + threshold + total) {
      removed = DeleteItemAtStart();
      total += removed;
    }
    changed |= total > 0;
  }
  return changed;
}

}  // namespace EngineCore::UI

namespace Orvane::LoopScroll {

Engine::PerWorld<int> LoopScrollManager::PreviousIndex{-1};

// ---- card ----

void LoopScrollItem::Awake() {
  // A card with a button is clicked through it.
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener([this] { OnClickItem(); });
  OnMessage("ScrollCellIndex", [this](const std::any& value) {
    // The pointer form of any_cast gives null for any type but int, so such a message is ignored
    // instead of throwing.
    if (auto* i = std::any_cast<int>(&value)) ScrollCellIndex(*i);
  });
}

void LoopScrollItem::OnClickItem() {
  Engine::Log::Write(Engine::LogType::Log, Engine::Format("onclick : {0}", index), false);
  *LoopScrollManager::PreviousIndex = index;
}

LoopScrollItemCoordInfo LoopScrollItem::FindInfo() const { return {index, transform()->position().x}; }

// ---- controller ----

LoopScrollManager::LoopScrollManager() : HalfWidth(Engine::Screen::width() / 2) {}

void LoopScrollManager::Awake() {
  if (scroll) scroll->ApplyPrefabSource(itemPrefab.Get());
  AwakeNext();
}

void LoopScrollManager::InitScroll() {
  if (scroll) scroll->RefillCells(0);
  if (grid) {
    auto p = grid->localPosition();
    grid->SetLocalPosition({0, p.y, p.z});
  }
  InitDot();
  StartRoutine(ReturnLater());
}

Engine::Routine LoopScrollManager::ReturnLater() {
  // InitPreviousIndex reads the scrollbar and the card positions, which the refill has just
  // changed, so it runs after a pause.
  co_await Engine::EndOfFrame();
  co_await Engine::WaitForSeconds(0.1f);
  InitPreviousIndex();
}

void LoopScrollManager::InitDot() {
  pageDotBGs.clear();
  if (pageDotRoot)
    for (auto* child : pageDotRoot->children()) pageDotBGs.push_back(child);
  pageUnit = 1.0f / static_cast<float>(pageDotBGs.size());
}

void LoopScrollManager::DisplayDot() {
  if (!scrollbar || pageDotBGs.empty() || !pageDot) return;
  float v = scrollbar->value();
  int dot = 0;
  if (v > 0) {
    float sum = 0;
    int steps = 0;
    // With four dots the unit is 0.25: a value of 0.6 takes three steps and picks dot 2, while 0.5
    // takes two and picks dot 1. The step limit and the clamp below hold values past 1 on the last
    // dot.
    while (sum < v && steps <= static_cast<int>(pageDotBGs.size())) {
      sum += pageUnit;
      ++steps;
    }
    dot = std::min(steps - 1, static_cast<int>(pageDotBGs.size()) - 1);
  }
  if (pageDotBGs[dot]) pageDot->SetLocalPosition(pageDotBGs[dot]->localPosition());
}

void LoopScrollManager::UpdateCenterCount() {
  if (!grid) return;
  for (auto* child : grid->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    auto* item = child->GetComponent<LoopScrollItem>();
    // Skipping the current centre card keeps one that stays in range over several frames from
    // being counted again.
    if (!item || item->index == currentCenterIndex) continue;
    if (std::fabs(static_cast<float>(HalfWidth) - child->position().x) < CenterRange) {
      currentCenterIndex = item->index;
      ++centerCount;
    }
  }
}

void LoopScrollManager::ResetCenterInfo() {
  centerCount = 0;
  enableClick = true;
  DisplayDot();
}

void LoopScrollManager::OnClickRight() {
  if (!enableClick) return;
  // Blocks both arrows until ResetCenterInfo, so two glides cannot pull the scrollbar at once.
  enableClick = false;
  StartRoutine(Glide(1));
}

void LoopScrollManager::OnClickLeft() {
  if (!enableClick) return;
  enableClick = false;
  StartRoutine(Glide(-1));
}

Engine::Routine LoopScrollManager::Glide(float direction) {
  bool first = true;
  for (;;) {
    if (!first) {
      UpdateCenterCount();
      // With an AutoDragCount of 2, the glide ends when a third new card reaches the centre.
      if (centerCount > AutoDragCount) break;
    }
    first = false;
    if (!scrollbar) break;
    float v = scrollbar->value();
    bool more = direction > 0 ? v < 1 : v > 0;
    if (!more) break;
    scrollbar->SetValue(v + direction * Engine::Time::deltaTime() * autoScrollSpeed);
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
  }
  // All exits from the loop are breaks that lead here, so the arrows work again even without a
  // scrollbar or at the end of the strip.
  ResetCenterInfo();
}

void LoopScrollManager::InitPreviousIndex() {
  if (*PreviousIndex < FirstScreenCount || !scrollbar || !grid) return;
  // Set before the search so that a later glide does not count this card as a new one.
  currentCenterIndex = *PreviousIndex;
  float step = Engine::Time::deltaTime() * autoScrollSpeed;
  // Without a frame time the value cannot grow: nothing to search.
  if (!(step > 0)) return;
  // The whole search runs within one call, without waiting for frames, so the step stays the same;
  // at 0.01 it takes about a hundred steps from end to end.
  while (scrollbar->value() < 1) {
    scrollbar->SetValue(scrollbar->value() + step);
    for (auto* child : grid->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      auto* item = child->GetComponent<LoopScrollItem>();
      if (item && item->index == *PreviousIndex &&
          std::fabs(static_cast<float>(HalfWidth) - child->position().x) < CenterRange) {
        ResetCenterInfo();
        return;
      }
    }
  }
}

}  // namespace Orvane::LoopScroll
