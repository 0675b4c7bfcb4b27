#pragma once
// The hints of the owl nest game: the touch hint (the `hand` object, fading in and out over the
// first owl) and the drag hint (the picture on this object, faded in, moved from an owl to a nest
// and faded out).
#include <memory>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace OwlNestCounting {

class OwlNestGameManager;

class OwlNestHand : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  Engine::Ref<Engine::GameObject> hand;
  Engine::Ref<OwlNestGameManager> gameManager;

  Engine::SpriteRenderer* Img() const { return img_.Get(); }
  void TutorialTouch(Engine::Vector3 pos);
  void TutorialTouchStop();
  void TutorialDrag(Engine::Vector3 startPos, Engine::Vector3 endPos);
  void SetActiveHand(bool value);
  void SetSprite(int i);
  bool hinting() const { return routine_.IsRunning(); }

 protected:
  void Start() override;

 private:
  Engine::Routine TouchHint();
  Engine::Routine DragHint(Engine::Vector3 startPos, Engine::Vector3 endPos);
  Engine::Ref<Engine::SpriteRenderer> img_;
  Engine::RoutineHandle routine_;
};

}  // namespace OwlNestCounting
