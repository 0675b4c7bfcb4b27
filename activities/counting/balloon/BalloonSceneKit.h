#pragma once
// Builders of the balloon games' scenes in code: the sky camera that taps reach through the
// event system, the lanes (rising along their negative local z), the balloon template, one model
// per item (a balloon of the item's colour with its picture on it), the hint hand, the countdown,
// the page counter and the timer.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/counting/balloon/Balloon.h"
#include "activities/counting/balloon/CountIndicator.h"
#include "activities/counting/balloon/ZentriPageCounter.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/Camera.h"

namespace BalloonSceneKit {

using ZentriExerciseBalloonPop::Balloon;
using ZentriExerciseBalloonPop::CountIndicator;
using ZentriExerciseBalloonPop::ZentriPageCounter;

inline constexpr const char* kPictures = "Pictures_zentri_balloon_pop";

// How the balloons of a scene rise.
struct Rise {
  float topZPos = -15;
  float minSpeed = 1.2f, maxSpeed = 2.0f;
  float failedSpeed = 6;
};

// "Main Camera" at (0, 0, -10) looking along +z over a sky background, with a physics raycaster.
Engine::Camera* SkyCamera();
// `count` lanes side by side below the screen under "Lanes", each turned so that its negative
// local z points up.
std::vector<Engine::Ref<Engine::Transform>> Lanes(int count);
// The item colour of an index.
Engine::Color ItemColor(int index);
// A model per item: a balloon of the item's colour showing the picture named `pictureOf(index)`.
std::vector<std::shared_ptr<Engine::TemplateAsset>> Models(int count, std::string (*pictureOf)(int));
std::vector<Engine::Gradient> Colors(int count);
// The balloon: a body (animator, collider, burst "Explosion") that the model goes under.
std::shared_ptr<Engine::TemplateAsset> BalloonTemplate(
    std::vector<std::shared_ptr<Engine::TemplateAsset>> models, std::vector<Engine::Gradient> colors,
    Rise rise);
// The hint hand: the theme's pointing hand beside its place, with the triggers "fadein" and "fadeout".
std::shared_ptr<Engine::TemplateAsset> HandTemplate();
// The countdown text ("StartCount") in the middle of the canvas.
Engine::Text* Countdown(Engine::Transform* canvas);
// "CounterGroup" at the top right: the counter ("Counter") and its total ("Total").
ZentriPageCounter* PageCounter(Engine::Transform* canvas);
// "TimerGroup" at the top in the middle: the clock ("Timer").
Lessons::ExerciseTimer* Timer(Engine::Transform* canvas);

}  // namespace BalloonSceneKit
