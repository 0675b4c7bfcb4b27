#pragma once
// The mascot's magic wand: started by the mascot's animation, it fades in, sparkles with the
// manager's wand sound while the swing plays, and fades out again.
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/scene/GameObject.h"

namespace FlashCards {

class FlashCardsGameManager;

class FlashCardWand : public Engine::MonoBehaviour {
 public:
  static constexpr float fadeTime = 0.5f;
  static constexpr float swingTime = 1.5f;
  static constexpr int wandEffect = 4;

  Engine::Ref<Engine::MeshRenderer> meshRenderer;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::GameObject> effect;

  FlashCardsGameManager* Gamemanager() const { return gamemanager_.Get(); }
  // Out of line: a handle is made from the complete type.
  void SetGamemanager(FlashCardsGameManager* m);

  // "swing01" for the first swing, "swing02" for later ones. A swing under way gives way.
  void StartAnimation(bool first);
  // The wand's own material (its opacity in "_Alpha").
  const std::shared_ptr<Engine::Material>& Material() const { return material_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Swing(bool first);
  Engine::Routine Fade(float from, float to);
  void SetAlpha(float alpha);

  Engine::Ref<FlashCardsGameManager> gamemanager_;
  std::shared_ptr<Engine::Material> material_;
  Engine::RoutineHandle swing_;
  bool swung_ = false;
};

}  // namespace FlashCards
