#pragma once
// A sprite-sheet flipbook: animates its renderer's own copy of the material through a sheet of
// columnCount x rowCount frames at framesPerSecond, rows from the top, each left to right, with a
// pause of waitEndTime after each full cycle; once when runOnce is set. A random start frame is
// drawn on the first frame when randomStart is set.
#include "platform/anim/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace RusksWeather {

class Bonfire : public Engine::MonoBehaviour {
 public:
  int columnCount = 4;
  int rowCount = 4;
  float framesPerSecond = 10;
  float waitEndTime = 0;
  bool runOnce = false;
  bool randomStart = true;

  // Clears the on-flag; nothing reads it, so the sheet goes on.
  void Stop(float waitTime = 0);
  bool IsOn() const { return on_; }
  // The renderer's material being animated; none without a renderer.
  const std::shared_ptr<Engine::Material>& material() const { return material_; }

 protected:
  void Awake() override;

 private:
  Engine::Routine Loop();
  std::shared_ptr<Engine::Material> material_;
  bool on_ = true;
};

}  // namespace RusksWeather
