#pragma once
// One dot of picture tracing: pops in when its point is due and out once it is reached.
#include <memory>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"

namespace TraceParts {

class TracePoint : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  std::vector<std::shared_ptr<Engine::Sprite>> sprite;

  bool Active() const { return active_; }
  void SetSprite(int index);
  // Shown, active, scaled to 1 over 1 s (elastic).
  void SetPoint();
  // Inactive, scaled to 0 over 0.2 s (elastic), then hidden.
  void DeletePoint();

 protected:
  void OnDestroy() override;

 private:
  bool active_ = true;
};

}  // namespace TraceParts
