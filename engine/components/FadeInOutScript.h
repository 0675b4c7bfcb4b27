#pragma once
// A one-call scene change through a colour fade, and the scene-fade service behind it: fade out
// to a colour, load the scene, fade back in. One fade at a time.
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

class SceneFader {
 public:
  // False (nothing done) while a fade runs. Each half lasts 1 ÷ `speed` seconds of real time.
  static bool Fade(const std::string& sceneName, Engine::Color color, float speed);
  static bool IsFading();
  // The overlay as it would be drawn: its colour with the current alpha.
  static Engine::Color overlay();
};

class FadeInOutScript : public Engine::MonoBehaviour {
 public:
  std::string scene;
  Engine::Color loadToColor = Engine::Color::white();
  void GoFade(const std::string& sceneName);
};
