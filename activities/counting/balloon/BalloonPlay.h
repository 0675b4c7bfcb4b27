#pragma once
// What both balloon managers run, each on its own fields: the lane rule, a balloon made, queued or
// recycled at the top, the spawner that launches the waiting balloons, the hint hand's hiding, a
// wrong tap, a balloon's place on the screen, a reported prompt and the end of play.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/counting/balloon/Balloon.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace ZentriExerciseBalloonPop {

inline constexpr const char* kBalloonSounds = "Sounds_zentri_balloon_pop";
inline constexpr float kTutorialHandFadeAnimTime = 1.033f;
inline constexpr float kTutorialHandTouchAnimTime = 0.367f;

using BalloonList = std::vector<Engine::Ref<Balloon>>;
using LaneList = std::vector<Engine::Ref<Engine::Transform>>;

// A balloon back under `lane` at its origin, unturned and unscaled.
void PlaceUnder(Balloon* balloon, Engine::Transform* lane);
// The lane the lane rule gives after `prevParentIndex`, which becomes that lane.
Engine::Transform* NextLane(const LaneList& parents, int& prevParentIndex);
// A balloon of `item` made from `balloonTemplate` under `lane`, answering to `manager`, and pooled.
void AddBalloon(const Engine::TemplateAsset& balloonTemplate, Engine::Transform* lane,
                IBalloonPopManager* manager, int item, BalloonList& balloons);
// To a lane by the lane rule and queued.
void EnrollBalloon(Balloon* balloon, const LaneList& parents, int& prevParentIndex, BalloonList& waiting);
// A popped or risen balloon: to a lane by the lane rule, reset, hidden and queued.
void RecycleBalloon(Balloon* balloon, const LaneList& parents, int& prevParentIndex, BalloonList& waiting);

// The spawner's settings, read at each pass (set in the scene).
struct SpawnerFields {
  const float& startMinTime;
  const float& startMaxTime;
  const int& limitOfWaitingBalloons;
};
// Launches the first waiting balloon, after a random pause, each time at least the limit wait, until
// `done`. `endsWhileWaiting`: the last answer ends it at once, else at its next pass (after one more
// launch).
Engine::Routine LaunchWaitingBalloons(SpawnerFields fields, BalloonList& waiting, std::function<bool()> done,
                                      bool endsWhileWaiting);

// The hand fades out (unless it is out already) and leaves the balloon.
void HideHand(Engine::GameObject* handObj);
// A random wrong sound of the row on channel 2 and the balloon sent up fast.
void WrongTap(Balloon* balloon, const Orvane::MasterInfoZentriBalloonPop& row);
// Where the main camera shows the balloon (the origin without a camera).
Engine::Vector3 ScreenPoint(Balloon* balloon);
// Reported as audio played, then played from the game's folder on channel 1.
void PlayReported(const std::string& sound, std::function<void()> onComplete = {});
// Every sound stops, the back button hides and the outro follows in 1 s (the caller stops its
// routines first).
void EndOfPlay(Engine::Button* backButton, std::optional<std::vector<std::string>> outro);

}  // namespace ZentriExerciseBalloonPop
