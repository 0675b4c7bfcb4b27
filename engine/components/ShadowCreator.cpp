#include "engine/components/ShadowCreator.h"

#include <algorithm>
#include <cmath>
#include "engine/components/CharacterLoader.h"
#include "engine/resources/Resources.h"
#include "platform/anim/Material.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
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

namespace {

// Black, fading from the centre to nothing at the ellipse's edge.
std::shared_ptr<Engine::Texture2D> SoftEllipse(int width, int height) {
  auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1;
      float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1;
      float edge = 1 - std::sqrt(dx * dx + dy * dy);
      texture->SetPixel(x, y, {0, 0, 0, std::clamp(edge, 0.0f, 1.0f) * 0.6f});
    }
  texture->Apply(false);
  return texture;
}

}  // namespace

void ShadowCreator::RegisterTemplate() {
  auto material = Engine::Material::Create("Helper/Shadow");
  material->name = "Shadow";
  material->SetMainTexture(SoftEllipse(64, 32));
  material->SetFloat("_Alpha", 1);
  Engine::Resources::Register(
      shadowPath, std::make_shared<Engine::TemplateAsset>("Shadow", [material](Engine::Transform* parent) {
        auto* shadow = Engine::GameObject::Create("Shadow", parent);
        shadow->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        shadow->AddComponent<ShaderFloatAccessor>()->propertyName = "_Alpha";
        return shadow;
      }));
}
