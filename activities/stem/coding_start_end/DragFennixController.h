#pragma once
// A character of the start-to-end coding game: dragged from its waiting spot onto a free START
// tile, it then follows the road by itself (turning at corners, slowed on conveyors) until it
// stands on an end, where it cheers.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/FennixAnimation.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "records/detail/LineDataCollection.h"

namespace Coding {

// The learning record of one drop.
struct CodingDragData {
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(CodingDragData, line, isCorrect)
};

class DragFennixController : public Engine::MonoBehaviour, public Engine::ContactHandler {
 public:
  using DragAction = std::function<void(DragFennixController*, TileMapItem*)>;
  static constexpr float moveTime = 4;

  Engine::Ref<Engine::BoxCollider2D> collider;
  fennixDirection direction = fennixDirection::down;
  Engine::Vector3 fennixMovePos;
  float rotationY = 0;
  Engine::Ref<Engine::GameObject> fennixModel;
  Engine::Ref<Engine::Animator> fennixAnimator;
  std::string animationName;
  bool isPlay = false;
  bool isClear = false;
  DragAction OnDragAction;
  Engine::Vector3 beginPosition;
  std::vector<std::string> soundEffect;
  std::string soundFolder;
  Engine::Ref<LineDataCollection> lineDataCollection;
  Engine::Ref<Activities::DragPiece> piece;
  // The tile under the character after a walk (the manager knows the cells).
  std::function<TileMapItem*(Engine::Vector3)> tileAt;

  void SetCharacterInfo(Engine::GameObject* model, float tileSize, std::vector<std::string> sounds);
  void StartFennixAnimation(fennixDirection d, Engine::Vector3 from, Engine::Vector3 to, TileMapItem* tile,
                            DragAction onArrive);
  void FennixMovePlay(fennixDirection d, Engine::Vector3 target);
  void TurnEnd(const std::string& name);
  void CompleteSoundPlay(TileMapItem* tile);

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MovePlay(Engine::Vector3 target, float seconds);
  void MoveEnd();
  void PlaySfx(int index, std::function<void()> onComplete = {}) const;
  void OnDrop(Engine::GameObject* target);
  bool moving_ = false;
};

}  // namespace Coding
