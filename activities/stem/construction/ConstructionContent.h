#pragma once
// The construction game's content, made in code for every row of its table: per keyword the
// puzzle template "Construction_{id}/Quest_{keyword}" (the keyword's picture cut into its parts)
// and the finished object "Construction_{id}/{object}" (a box painted with the picture, placed in
// front of the desk), and the life-cycle back panels named after the objects.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/FontAsset.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace Construction {

// Registers the puzzles and objects of every row of the table.
void RegisterConstructionContent();
// The puzzle of `keyword` in `parts` parts (a quest template's builder).
Engine::GameObject* BuildQuest(Engine::Transform* parent, const std::string& keyword, int parts);
// The back panel templates of the life-cycle desk, one per object name.
std::vector<std::shared_ptr<Engine::TemplateAsset>> CycleBackPanels();
// The desk's sheet: a picture for the paint renderer's material.
std::shared_ptr<Engine::Texture2D> PaperTexture();
std::shared_ptr<Engine::Sprite> DeskPicture(bool lifeCycle);

// Shows only the faces of a box that look towards the main camera, so that the box turns as a
// solid one.
class ObjectFaces : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> faces;
  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
};

}  // namespace Construction
