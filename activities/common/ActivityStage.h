#pragma once
// The stage a code-built activity scene stands on: its camera, the manager's object (inactive
// while the scene is built, so that the manager wakes to a whole scene), the canvas, the sky, the
// full-HD fit, the back button and the gauge, each made in that order and each one the scene may
// leave out. The scene then builds its own nodes under the stage and activates it last.
//
//   auto stage = Kit::BuildStage<SoundWritingManager>({.manager = "SoundWritingManager",
//                                                      .camera = Kit::StageCamera::Pixel,
//                                                      .sky = kSky, .fit = true});
//   BuildIslands(stage.manager, stage.fit, ...);
//   stage.Activate({cursor->transform()});
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"

namespace Activities::SceneKit {

// How the scene is seen.
enum class StageCamera {
  None,         // the scene draws on the overlay canvas alone, or makes its own camera
  Perspective,  // the main camera at the origin, in perspective
  Pixel,        // the main camera orthographic, one world unit a screen pixel, the screen's middle
                // at (width / 2, height / 2), so that world drawings see the canvas's points
};

// What the stage holds and in which order it is made.
struct StageOptions {
  // The manager's object; no manager's object when empty.
  std::string manager;
  StageCamera camera = StageCamera::None;
  // The canvas made before the manager's object rather than after it.
  bool canvasFirst = false;
  std::string canvas = "Canvas";
  // The canvas too waits inactive until the stage is activated, and wakes before the manager.
  bool canvasWaits = false;
  // The sky picture over the layout, tinted so; no sky when empty.
  std::optional<Engine::Color> sky;
  std::string skyName = "Sky";
  // A "Fit" rect of a full-HD screen, shrunk to the canvas by its height or, on a squarer screen,
  // by its width, so that what is laid out on it stays whole in sight.
  bool fit = false;
  bool backButton = true;
  bool gauge = true;
  bool gaugeCount = true;
  // On activation the back button and the gauge are raised above everything built after them.
  bool cornerOnTop = true;
};

// The full-HD screen the fit rect lays out.
inline constexpr Engine::Vector2 kFullHD{1920, 1080};

// What a scene goes on building under. Parts left out are null.
struct StageParts {
  Engine::Camera* camera = nullptr;
  Engine::GameObject* managerObject = nullptr;
  Engine::Canvas* canvas = nullptr;
  Engine::Transform* root = nullptr;  // the canvas's own transform
  Engine::Image* sky = nullptr;
  Engine::RectTransform* fit = nullptr;
  float share = 1;  // the fit's scale: canvas units a full-HD pixel
  Engine::Button* backButton = nullptr;
  Lessons::LessonGaugeCountCountingUI* gauge = nullptr;
  bool cornerOnTop = true;
  bool canvasWaits = false;

  // Raises the back button and the gauge (when cornerOnTop), then `above` in its order, over the
  // canvas's other nodes; then wakes the canvas (when it waited) and the manager's object.
  void Activate(std::initializer_list<Engine::Transform*> above = {}) const;
};

// The stage of a scene managed by `Manager` (added to the manager's object after `Helpers`).
template <class Manager = void, class... Helpers>
struct Stage : StageParts {
  Manager* manager = nullptr;
};

// The stage's parts up to the manager's object, which it leaves without components.
StageParts BuildStageParts(const StageOptions& options);

template <class Manager = void, class... Helpers>
Stage<Manager, Helpers...> BuildStage(const StageOptions& options) {
  Stage<Manager, Helpers...> stage;
  static_cast<StageParts&>(stage) = BuildStageParts(options);
  if constexpr (!std::is_void_v<Manager>) {
    if (stage.managerObject) {
      (stage.managerObject->template AddComponent<Helpers>(), ...);
      stage.manager = stage.managerObject->template AddComponent<Manager>();
    }
  }
  return stage;
}

// The fit's scale on a screen of `units` canvas units: the larger full-HD picture that stays whole.
float FullHDShare(Engine::Vector2 units);

}  // namespace Activities::SceneKit
