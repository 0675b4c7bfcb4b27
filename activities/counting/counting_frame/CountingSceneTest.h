#pragma once
// Test helpers of the counting scenes: the family's clips by name, the learning events with the
// goal counted, and touches on named 3D objects as the main camera sees them (a press on one, a
// drag at the press depth onto another, a release there).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"

namespace CountingTest {

inline constexpr const char* kFolder = "Sounds_zentri_counting";

// Silent clips of `seconds` in the family's folder.
inline void Voices(const std::vector<std::string>& names, float seconds) {
  for (const auto& name : names) ActivityTest::Voice(std::string(kFolder) + "/" + name, seconds);
}

// The learning events, with the goal-achieved events counted too.
class GoalRecorder : public ActivityTest::RecordingManager {
 public:
  GoalRecorder(ActivityTest::Events& events, int& goals) : RecordingManager(events), goals_(goals) {}
  void DataCollectionGoalAchieved() override { ++goals_; }

 private:
  int& goals_;
};

inline void RecordInto(ActivityTest::Events& events, int& goals) {
  events = {};
  goals = 0;
  CommonDataCollectionManager::SetInstance(std::make_shared<GoalRecorder>(events, goals));
  ActivityTest::ConnectFrameEvents();
}

inline Engine::GameObject* Named(const std::string& name) { return Engine::GameObject::Find(name); }

// Pressed on `from`, dragged at its depth in four moves onto `to` (or a screen point), released.
inline void DragOnto(const std::string& from, const std::string& to) {
  ActivityTest::Drag(ActivityTest::At(Named(from)), ActivityTest::At(Named(to)));
}
inline void DragOnto(const std::string& from, Engine::Vector2 to) {
  ActivityTest::Drag(ActivityTest::At(Named(from)), to);
}
// Pressed and released on the object.
inline void TapOn(const std::string& name) { ActivityTest::Tap(ActivityTest::At(Named(name))); }

// The day backdrop fills the screen and its sun (the circle of radius 30 about (392, 196) in
// its 480 x 240 picture, halo and all) stands wholly on it.
inline ::testing::AssertionResult TheSunIsInSight() {
  auto* backdrop = Named("Backdrop");
  auto* sprite = backdrop ? backdrop->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (!sprite) return ::testing::AssertionFailure() << "no backdrop";
  auto [l, b, r, t] = ActivityTest::ScreenBoxOf(sprite);
  const float width = static_cast<float>(Engine::Screen::width()), height = static_cast<float>(Engine::Screen::height());
  const float sunLeft = l + (r - l) * 362 / 480, sunRight = l + (r - l) * 422 / 480;
  const float sunFoot = b + (t - b) * 166 / 240, sunTop = b + (t - b) * 226 / 240;
  if (l > 0 || b > 0 || r < width || t < height)
    return ::testing::AssertionFailure() << "the backdrop spans " << l << ".." << r << " x " << b << ".." << t;
  if (sunLeft < 0 || sunFoot < 0 || sunRight > width || sunTop > height)
    return ::testing::AssertionFailure() << "the sun spans " << sunLeft << ".." << sunRight << " x " << sunFoot
                                         << ".." << sunTop;
  return ::testing::AssertionSuccess();
}

}  // namespace CountingTest
