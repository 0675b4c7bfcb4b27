#include "engine/widgets/UVHorizontalScroll.h"

#include "platform/scene/Runtime.h"

void UVHorizontalScroll::Update() {
  if (!mesh) return;
  if (auto material = mesh->material())
    material->SetTextureOffset("_MainTex", {scrollSpeed * Engine::Time::time(), 0});
}
