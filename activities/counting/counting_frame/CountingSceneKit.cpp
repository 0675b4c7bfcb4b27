#include "activities/counting/counting_frame/CountingSceneKit.h"

#include "engine/resources/Resources.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Material.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers::CountingSceneKit {

void UseContentRows() {
  ContentRowLookup::Use<Orvane::MasterTableZentriCounting>("MasterTableZentriCounting",
                                                           &Orvane::MasterInfoZentriCounting::CountScene);
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
  return ::Resources::Load<Engine::Sprite>("Pictures_zentri_counting/" + name);
}

std::shared_ptr<Engine::TemplateAsset> Model(std::string name, std::string picture,
                                             std::vector<std::string> bones) {
  return std::make_shared<Engine::TemplateAsset>(name, [name, picture, bones](Engine::Transform* parent) {
    auto* model = Engine::GameObject::Create(name);
    model->transform()->SetParent(parent, false);
    model->AddComponent<Engine::Animator>();
    model->AddComponent<Engine::SpriteRenderer>()->sprite = Picture(picture);
    for (const auto& bone : bones) {
      auto* child = Engine::GameObject::Create(bone);
      child->transform()->SetParent(model->transform(), false);
    }
    return model;
  });
}

LessonCharacterLoader* Character(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                                 std::shared_ptr<Engine::TemplateAsset> model,
                                 std::shared_ptr<Engine::AnimatorController> controller) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->AddComponent<Engine::BoxCollider>()->size = size;
  auto* loader = object->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = std::move(model);
  loader->animatorController = std::move(controller);
  return loader;
}

CharacterTouchable* Touchable(Engine::GameObject* object, bool draggable) {
  auto* shadow = Engine::GameObject::Create("ShadowPlane");
  shadow->transform()->SetParent(object->transform(), false);
  shadow->transform()->SetLocalPosition({0, -0.5f, 0.2f});
  shadow->AddComponent<Engine::MeshRenderer>();
  auto* touchable = object->AddComponent<CharacterTouchable>();
  touchable->layerMask = Engine::LayerMask::GetMask({"Touch"});
  touchable->isDraggable = draggable;
  return touchable;
}

Engine::BoxCollider* Target(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                            const std::string& tag) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  if (!tag.empty()) object->SetTag(tag);
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  collider->size = size;
  return collider;
}

}  // namespace ZentriExerciseNumbers::CountingSceneKit
