/*
 * Puts a label on a small canvas beneath an object and keeps it matched to the object's TextMesh.
 * Show builds the canvas, the label and the copying component; from then on LateUpdate carries
 * changes over, so callers need only change the mesh.
 */
#include "activities/common/WorldWords.h"

#include "activities/common/SceneKit.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMesh.h"

namespace Activities::WorldWords {

// Works after the frame's Update calls, so a change made there shows in the same frame. The label
// is set only where it differs.
void MeshTextLabel::LateUpdate() {
  auto* mesh = GetComponent<Engine::TextMesh>();
  auto* label = GetComponentInChildren<Engine::Text>(true);
  if (!mesh || !label) return;
  if (label->text() != mesh->text) label->SetText(mesh->text);
  if (label->color() != mesh->color) label->SetColor(mesh->color);
}

Engine::Text* Show(Engine::GameObject* object, Engine::Vector2 area, int fontSize) {
  auto* canvasObject = Engine::GameObject::Create("Words", object->transform());
  auto* rect = canvasObject->AddComponent<Engine::RectTransform>();
  rect->SetLocalPosition({0, 0, 0});
  // An area 3.6 wide makes a rect of 360 units, which this scale brings back to 3.6.
  rect->SetLocalScale({0.01f, 0.01f, 0.01f});
  rect->SetSizeDelta({area.x * 100, area.y * 100});
  auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::RenderMode::WorldSpace;
  canvas->worldCamera = Engine::Camera::main();
  auto* text = SceneKit::Text("Text", rect, {}, {area.x * 100, area.y * 100});
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  text->SetFontSize(fontSize);
  if (auto* mesh = object->GetComponent<Engine::TextMesh>()) text->SetColor(mesh->color);
  object->AddComponent<MeshTextLabel>();
  return text;
}

}  // namespace Activities::WorldWords
