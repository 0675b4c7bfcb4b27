/*
 * Keeps the current and total counts on two texts and switches the surrounding panel's graphics on
 * or off. Awake hides it, so a caller has to Show it; later PageCount calls replace the current
 * number and punch the scale.
 */
#include "activities/stem/count_sort/ZentriCounter.h"

#include "platform/anim/Easing.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace ZentriExercise {

void ZentriCounter::Awake() {
  if (!currentText) currentText = GetComponent<Engine::Text>();
  Show(false);
}

void ZentriCounter::Show(bool isShowing) {
  shown_ = isShowing;
  // Siblings under the same parent are switched too; without a parent, just this object's own
  // subtree is.
  auto* parent = transform()->parent() ? transform()->parent() : transform();
  for (auto* g : parent->GetComponentsInChildren<Engine::Graphic>()) g->SetEnabled(isShowing);
}

void ZentriCounter::Initialization(int totalPage, int startCount) {
  if (totalPage == 0) return;
  if (currentText) currentText->SetText(Engine::Format("{0}", startCount));
  if (totalText) totalText->SetText(Engine::Format("/{0}", totalPage));
}

void ZentriCounter::PageCount(int currentPage) {
  if (currentText) currentText->SetText(Engine::Format("{0}", currentPage));
  Engine::TweenPunchScale(transform(), {1.5f, 1.5f, 1.5f}, 1.5f).SetEase(Engine::Ease::OutBack);
}

}  // namespace ZentriExercise
