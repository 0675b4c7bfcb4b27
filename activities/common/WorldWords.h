#pragma once
// The words of a 3D text shown on a small world canvas at the text's place, kept in step with the
// text's words and colour each frame, so that scenes built of world pictures show their words.
//
//   auto* mesh = signText->AddComponent<Engine::TextMesh>();
//   Activities::WorldWords::Show(signText, {3.6f, 1.6f}, 72);
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Activities::WorldWords {

// Copies the 3D text of its object onto the label beneath it.
class MeshTextLabel : public Engine::MonoBehaviour {
 protected:
  void LateUpdate() override;
};

// Shows the 3D text on `object` over `area` (world units) at `fontSize` canvas units (100 a
// world unit), facing the main camera; the label it makes, in the kit's readable ink until the
// text's colour is copied.
Engine::Text* Show(Engine::GameObject* object, Engine::Vector2 area, int fontSize);

}  // namespace Activities::WorldWords
