#include "engine/components/ShadowCreator.h"

#include "engine/components/CharacterLoader.h"
#include "engine/resources/Resources.h"
#include "platform/anim/Material.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/Transform.h"

void ShaderFloatAccessor::Awake() { renderer_ = GetComponent<Engine::Renderer>(); }

void ShaderFloatAccessor::Set(float value) {
  if (!renderer_) renderer_ = GetComponent<Engine::Renderer>();
  auto* renderer = dynamic_cast<Engine::Renderer*>(renderer_.Get());
  if (!renderer) return;
  if (auto material = renderer->material()) material->SetFloat(propertyName, value);
}

void ShadowCreator::SetUseShadow(bool value) {
  useShadow = value;
  if (useShadow)
    Show();
  else
    Hide();
}

void ShadowCreator::SetShadowPos(Engine::Vector3 value) {
  shadowPos = value;
  SetUseShadow(useShadow);
}

void ShadowCreator::SetShadowRot(Engine::Vector3 value) {
  shadowRot = value;
  SetUseShadow(useShadow);
}

void ShadowCreator::SetShadowSize(Engine::Vector3 value) {
  shadowSize = value;
  SetUseShadow(useShadow);
}

void ShadowCreator::Show() {
  Engine::Transform* parent = transform();
  if (GetComponent<CharacterLoader>() && transform()->childCount() > 0) parent = transform()->GetChild(0);
  if (!shadow) {
    auto prefab = Resources::Load<Engine::TemplateAsset>(shadowPath);
    if (!prefab) return;
    shadow = prefab->Instantiate(parent);
    if (!shadow) return;
  }
  if (newMaterial)
    if (auto* renderer = shadow->GetComponent<Engine::MeshRenderer>())
      if (auto shared = renderer->sharedMaterial())
        renderer->SetMaterial(std::make_shared<Engine::Material>(*shared));
  shadow->transform()->SetLocalPosition(shadowPos);
  shadow->transform()->SetLocalEulerAngles(shadowRot);
  shadow->transform()->SetLocalScale(shadowSize);
  SetAlpha(alpha);
}

void ShadowCreator::Hide() {
  if (shadow) Engine::DestroyImmediate(shadow.Get());
  shadow = nullptr;
}

void ShadowCreator::SetAlpha(float value) {
  if (!newMaterial) return;
  alpha = value;
  if (auto* accessor = GetComponentInChildren<ShaderFloatAccessor>(true)) accessor->Set(value);
}

void ShadowCreator::SetTransformData(Engine::Transform* source) {
  if (!source) return;
  shadowPos = source->localPosition();
  shadowRot = source->localEulerAngles();
  shadowSize = source->localScale();
  if (auto* renderer = source->GetComponent<Engine::MeshRenderer>())
    if (auto shared = renderer->sharedMaterial()) alpha = shared->GetFloat("_Alpha");
}
