/*
 * Animates the tray from its start points to the places laid out in the scene. Start records those
 * places and then moves the pieces away; ShowBottomBar starts a routine that tweens them back,
 * bars first and icons 0.8 s later. Start has to run before a show, because with nothing recorded
 * the tween loops have no targets. A repeated show needs InitializePositions first, or the pieces
 * move from wherever they are.
 */
#include "lessons/widgets/ExerciseBottomBar.h"

#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Lessons {

void ExerciseBottomBar::Start() {
  resultBarPositions.clear();
  resultIconPositions.clear();
  // An empty entry still records a zero position, so that index i means the same piece in both
  // lists.
  for (auto& bar : UI_BarList) resultBarPositions.push_back(bar ? bar->localPosition() : Engine::Vector3{});
  for (auto& icon : UI_IconList)
    resultIconPositions.push_back(icon ? icon->localPosition() : Engine::Vector3{});
  // Must follow the recording, or the start points would be stored as the destinations.
  InitializePositions(UIType::All);
}

void ExerciseBottomBar::InitializePositions(UIType type) {
  if ((type == UIType::All || type == UIType::Bar) && startPointForBar)
    for (auto& bar : UI_BarList)
      if (bar) bar->SetLocalPosition(startPointForBar->localPosition());
  if ((type == UIType::All || type == UIType::Icon) && startPointForIcon)
    for (auto& icon : UI_IconList)
      if (icon) icon->SetLocalPosition(startPointForIcon->localPosition());
}

void ExerciseBottomBar::ShowBottomBar(UIType type, std::function<void()> onFinish, std::string soundPath) {
  currentUiType = type;
  showSoundPath = std::move(soundPath);
  StartRoutine(Show(type, std::move(onFinish)));
}

// Bars move in y and icons in x alone, so the other coordinates stay those of the start point,
// which must already match the layout.
Engine::Routine ExerciseBottomBar::Show(UIType type, std::function<void()> onFinish) {
  if (type == UIType::All || type == UIType::Bar) {
    for (std::size_t i = 0; i < UI_BarList.size() && i < resultBarPositions.size(); ++i)
      if (UI_BarList[i])
        Engine::TweenLocalMoveY(UI_BarList[i].Get(), resultBarPositions[i].y, 0.8f)
            .SetEase(Engine::Ease::OutBack);
    // A show of the bars alone ends here, with neither the callback nor the sound.
    if (type == UIType::Bar) co_return;
  }
  co_await Engine::WaitForSeconds(0.8f);
  for (std::size_t i = 0; i < UI_IconList.size() && i < resultIconPositions.size(); ++i)
    if (UI_IconList[i])
      Engine::TweenLocalMoveX(UI_IconList[i].Get(), resultIconPositions[i].x, 1.5f)
          .SetEase(Engine::Ease::OutQuart);
  if (onFinish)
    onFinish();
  else
    EngineExtension::PlayOneShotSound("quiz_ui_object_4pcs", "Sounds_common", 1.0f, 2);
}

void ExerciseBottomBar::InitializeSize(float width, float height, const std::string& childName) {
  for (auto& icon : UI_IconList) {
    if (!icon) continue;
    Engine::Transform* target = childName.empty() ? icon.Get() : icon->Find(childName);
    if (!target) continue;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(target)) rect->SetSizeDelta({width, height});
  }
}

void ExerciseBottomBar::ResetImageState() {
  for (auto& icon : UI_IconList) {
    if (!icon) continue;
    for (const char* name : {"image", "shadow"})
      if (auto* child = icon->Find(name)) child->gameObject()->SetActive(true);
  }
}

// Only the tray's tweens: killing every tween of the scene would freeze the activity's other
// animations (texts, popups, the frame) half way.
void ExerciseBottomBar::StopMovingIcons() {
  // Ending the routine keeps an icon slide still in its 0.8 s wait from starting after the tweens
  // are killed; its finish callback then doesn't run.
  StopAllRoutines();
  for (auto& bar : UI_BarList)
    if (bar) Engine::Tweens::Kill(bar.Get());
  for (auto& icon : UI_IconList)
    if (icon) Engine::Tweens::Kill(icon.Get());
}

}  // namespace Lessons
