#pragma once
// The scene's object types registered as reference types: Object, GameObject, Component, Behaviour,
// MonoBehaviour, Transform, Camera and Scene, with LoadSceneMode. Include this header wherever TypeOf
// names one of them.
#include "platform/runtime/Reflection.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Engine {

template <>
struct TypeDescription<Object> {
  static void Describe(TypeFacts&) {}
};

template <>
struct TypeDescription<GameObject> {
  static void Describe(TypeFacts& f) { f.SetBase<GameObject, Object>(); }
};

template <>
struct TypeDescription<Component> {
  static void Describe(TypeFacts& f) {
    f.SetBase<Component, Object>();
    f.isComponent = true;
  }
};

template <>
struct TypeDescription<Behaviour> {
  static void Describe(TypeFacts& f) {
    f.SetBase<Behaviour, Component>();
    f.isComponent = true;
  }
};

template <>
struct TypeDescription<MonoBehaviour> {
  static void Describe(TypeFacts& f) {
    f.SetBase<MonoBehaviour, Behaviour>();
    f.isComponent = true;
  }
};

template <>
struct TypeDescription<Transform> {
  static void Describe(TypeFacts& f) {
    f.SetBase<Transform, Component>();
    f.isComponent = true;
  }
};

template <>
struct TypeDescription<Camera> {
  static void Describe(TypeFacts& f) {
    f.SetBase<Camera, Behaviour>();
    f.isComponent = true;
    f.isSealed = true;
  }
};

template <>
struct TypeDescription<Scene> {
  static void Describe(TypeFacts& f) { f.isSealed = true; }
};

// Registers the types above, in this order.
void RegisterSceneTypes();

}  // namespace Engine
