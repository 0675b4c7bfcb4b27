#pragma once
// A soft drop shadow under a character (from the template "Helper/Shadow"), and the component
// that sets a float property of its renderer's own material (the shadow's transparency).
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

class ShaderFloatAccessor : public Engine::MonoBehaviour {
 public:
  std::string propertyName;
  void Set(float value);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Component> renderer_;
};

class ShadowCreator : public Engine::MonoBehaviour {
 public:
  static constexpr const char* shadowPath = "Helper/Shadow";
  // Registers the template under shadowPath: a soft dark ellipse drawn by a mesh renderer whose
  // material's "_Alpha" a ShaderFloatAccessor on the same object sets. All copies share that
  // material until one is given its own.
  static void RegisterTemplate();

  bool useShadow = true;
  bool newMaterial = false;
  Engine::Vector3 shadowPos;
  Engine::Vector3 shadowRot;
  Engine::Vector3 shadowSize = Engine::Vector3::one();
  float alpha = 1;
  Engine::Ref<Engine::GameObject> shadow;

  bool UseShadow() const { return useShadow; }
  void SetUseShadow(bool value);
  void SetShadowPos(Engine::Vector3 value);
  void SetShadowRot(Engine::Vector3 value);
  void SetShadowSize(Engine::Vector3 value);
  bool NewMaterial() const { return newMaterial; }
  void SetNewMaterial(bool value) { newMaterial = value; }
  // Only with a material of its own.
  void SetAlpha(float value);
  // Copies the placement (and the shared material's "_Alpha") of `source`.
  void SetTransformData(Engine::Transform* source);

 protected:
  void Start() override { SetUseShadow(useShadow); }

 private:
  void Show();
  void Hide();
};
