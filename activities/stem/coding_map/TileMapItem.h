#pragma once
// One drawn tile of a coding map: its value and grid position, its decoration (the START and END
// effect, a conveyor's arrow, an obstacle, an item), whether it is still available (an item not
// taken, a START cell still free), and the pick-up animation of its item.
//
// The tile templates "TileMap{n}" are built in code (MakeTile): a coloured square with a box
// trigger collider and its decoration, for every template number of 0 or more.
#include <functional>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Coding {

class TileMapItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> itemObj;
  Engine::Ref<Engine::BoxCollider2D> collider;
  Engine::Ref<Engine::GameObject> dragedItem;
  int tileType = 0;
  int tileX = 0;
  int tileY = 0;
  bool isPossible = false;
  float tileScale = 1;
  std::string soundPath;
  // The folder `soundPath` plays from.
  std::string soundFolder;

  void SetMapItem(int idx, int posX, int posY, float scale, std::string path);
  void SetTileEffect(bool onOff);
  void GameStart();
  void PlayItemEatAnimation(std::function<void()> OnComplete);
  void Stop();
  void Failed();
  bool decorationShown() const;

 protected:
  void Start() override;

 private:
  bool started_ = false;
};

// A tile of template number `n` under `parent` (named "TileMap{n}"); none below 0.
TileMapItem* MakeTile(int n, Engine::Transform* parent);
// The decoration of tile value `value` (named "EffectItem" or "Coding_item_{value}"), hidden;
// none for values that have none.
Engine::GameObject* MakeDecoration(int value, Engine::Transform* parent);

}  // namespace Coding
