#pragma once
// The animal-scene sticker quiz's scene, built by code, and its registration.
#include "platform/scene/SceneManager.h"

namespace StickerQuizScene {
void BuildScene(Engine::Scene scene);
// The scene under its level name and the launcher's row lookup.
void RegisterScene();
}  // namespace StickerQuizScene
