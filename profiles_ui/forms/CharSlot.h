#pragma once
// One cell of the character carousel: the avatar picture of its cell index, drawn smaller the
// farther it sits from the centre marker (full size there, 0.8 from 50 units on).
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "profiles_ui/forms/AvatarPictures.h"

namespace ProfilesUi {

class CharSlot : public Engine::MonoBehaviour {
 public:
  AvatarPictures::Sprites profilePictures;
  Engine::Ref<Engine::Image> profileImage;
  Engine::Ref<Engine::GameObject> center;
  int cellIndex = 0;

  void ScrollCellIndex(int cell);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace ProfilesUi
