#pragma once
// Loads a character model when the scene starts (a copy of a template, else of the resource at
// a path, else the model already below the loader), puts it under the loader, gives its animator
// the scene's controller, dresses it (tamsin's hair, skins, props) and raises OnLoad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/CharacterLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FontAsset.h"

namespace Lessons {

class LessonCharacterLoader : public CharacterLoader {
 public:
  std::shared_ptr<Engine::TemplateAsset> characterPrefab;
  std::string characterPrefabPath;
  std::shared_ptr<Engine::AnimatorController> animatorController;
  std::vector<Engine::Ref<Engine::GameObject>> skins;
  std::vector<Engine::Ref<Engine::GameObject>> props;
  std::vector<std::function<void()>> OnLoad;
  bool tamsinPonytailHair = false;
  bool useChild = false;

  Engine::Animator* CharacterAnimator() const { return animator_.Get(); }
  void Load();
  void UnLoad();
  void AddShadow();
  void RemoveShadow();
  bool ValidateLoadFunction() const;
  bool ValidateUnloadFunction() const { return !ValidateLoadFunction(); }

 protected:
  void Awake() override;
  void Start() override { Load(); }

 private:
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Lessons
