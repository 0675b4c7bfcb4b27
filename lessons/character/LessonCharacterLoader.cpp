/*
 * Puts a character model under the loader and gets it ready for the lesson. Awake clears a
 * leftover model unless it is to be kept, and Load, run from Start, picks the source, resets the
 * placement, sets the animator, dresses the model and then calls the handlers.
 */
#include "lessons/character/LessonCharacterLoader.h"

#include "engine/components/ShadowCreator.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "lessons/character/EquipmentManager.h"
#include "platform/scene/Transform.h"

namespace Lessons {

void LessonCharacterLoader::Awake() {
  // The old model is destroyed at once, so a failed path in Load cannot pick it up as the first
  // child.
  if (!useChild && transform()->childCount() > 0 && GetComponentInChildren<Engine::Animator>(true))
    Engine::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

bool LessonCharacterLoader::ValidateLoadFunction() const {
  return GetComponentInChildren<Engine::Animator>(true) == nullptr;
}

void LessonCharacterLoader::Load() {
  Engine::GameObject* model = nullptr;
  if (characterPrefab) {
    model = characterPrefab->Instantiate(transform());
  } else if (!characterPrefabPath.empty()) {
    // When the path gives no resource, the first child already below the loader is used as the
    // model.
    if (auto asset = ::Resources::Load<Engine::TemplateAsset>(characterPrefabPath))
      model = asset->Instantiate(transform());
    else if (transform()->childCount() > 0)
      model = transform()->GetChild(0)->gameObject();
  }
  if (!model) {
    Debug::LogErrorFormat("not load resource : {0}", characterPrefabPath);
    return;
  }
  model->transform()->SetParent(transform(), false);
  model->transform()->SetLocalPosition({0, 0, 0});
  model->transform()->SetLocalRotation(Engine::Quaternion::identity());
  model->transform()->SetLocalScale({1, 1, 1});
  animator_ = model->GetComponentInChildren<Engine::Animator>(true);
  if (animator_ && animatorController) animator_->set_runtimeAnimatorController(animatorController);
  const std::string& name = model->name();
  // The text before the first "_" decides: "tamsin_model" gives "tamsin". A name without "_" is
  // compared whole.
  if (name.substr(0, name.find('_')) == "tamsin") {
    for (auto* part : model->GetComponentsInChildren<SkinnedMeshPart>(false)) {
      if (EquipmentManager::SlotOf(part->name()) != "hr") continue;
      bool ponytail = EquipmentManager::StyleOf(part->name()) == "ponytail";
      part->gameObject()->SetActive(tamsinPonytailHair ? ponytail : !ponytail);
    }
  }
  // Skins come after the hair choice, so a skin with a part in the "hr" slot replaces the chosen
  // hair.
  if (auto* equipment = model->GetComponent<EquipmentManager>()) {
    for (auto& skin : skins)
      if (skin) equipment->AddSkin(skin.Get());
    for (auto& prop : props)
      if (prop) equipment->AddProps(prop.Get());
  }
  // Handlers run last, so they find the model dressed and CharacterAnimator already set.
  for (auto& handler : OnLoad)
    if (handler) handler();
}

void LessonCharacterLoader::UnLoad() {
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::Destroy(transform()->GetChild(i)->gameObject());
  animator_ = nullptr;
}

void LessonCharacterLoader::AddShadow() {
  if (!GetComponent<ShadowCreator>()) gameObject()->AddComponent<ShadowCreator>();
}

void LessonCharacterLoader::RemoveShadow() {
  if (auto* shadow = GetComponent<ShadowCreator>()) Engine::DestroyImmediate(shadow);
}

}  // namespace Lessons
