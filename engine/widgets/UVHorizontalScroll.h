#pragma once
// Slides a renderer's main texture sideways for ever (moving clouds or backgrounds).
#include "platform/anim/Material.h"
#include "platform/scene/GameObject.h"

class UVHorizontalScroll : public Engine::MonoBehaviour {
 public:
  float ScrollSpeed() const { return scrollSpeed; }
  void SetScrollSpeed(float speed) { scrollSpeed = speed; }

  float scrollSpeed = 0.01f;
  Engine::Ref<Engine::Renderer> mesh;

 protected:
  void Update() override;
};
