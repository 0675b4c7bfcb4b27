#pragma once
// The answer tray of the quiz activities: its bars rise into place, then its answer icons slide
// in from one side. The places are the ones laid out in the scene, recorded when the tray starts.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Lessons {

class ExerciseBottomBar : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(UIType, int, All = 0, Bar = 1, Icon = 2)

  std::vector<Engine::Ref<Engine::Transform>> UI_BarList;
  std::vector<Engine::Ref<Engine::Transform>> UI_IconList;
  Engine::Ref<Engine::Transform> startPointForBar;
  Engine::Ref<Engine::Transform> startPointForIcon;
  std::vector<Engine::Vector3> resultBarPositions;
  std::vector<Engine::Vector3> resultIconPositions;
  UIType currentUiType = UIType::All;
  // Remembered from the last show; no step plays it.
  std::string showSoundPath;

  // Puts the bars and/or icons at their start points.
  void InitializePositions(UIType type);
  // Without a finish callback the tray's sound plays when the icons start moving.
  void ShowBottomBar(UIType type, std::function<void()> onFinish = {}, std::string soundPath = {});
  // With a child name, that child of each icon gets the size; else each icon.
  void InitializeSize(float width, float height, const std::string& childName = {});
  // Shows the children "image" and "shadow" of every icon.
  void ResetImageState();
  // Stops the show where it is: the tray's routines and the tray's own tweens only.
  void StopMovingIcons();

 protected:
  void Start() override;

 private:
  Engine::Routine Show(UIType type, std::function<void()> onFinish);
};

}  // namespace Lessons
