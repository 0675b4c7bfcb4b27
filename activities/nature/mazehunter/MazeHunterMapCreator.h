#pragma once
// The maze hunter's map: the choice of the played row among the rows of the launched row's set,
// the cells on the map panel with their wall pictures and corner pieces, the decoration, the
// keyword items, the keyword icon panel, the foes and the character, and the grid queries the
// movers rest on. One per scene; the movers reach it through Instance().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/nature/mazehunter/MazeHunterMaze.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MazeHunter {

class MazeHunterPlayer;

// A cell of the map panel.
class MazeHunterBlock : public Engine::MonoBehaviour {
 public:
  MazeHunterBlockInfo info;
  std::vector<NearBlockInfo> nextWayIndexes;
  Engine::Ref<Engine::Image> image;

  void SetInfo(const MazeHunterBlockInfo& value);
  Engine::Vector2 GetPosition() const;
};

class MazeHunterMapCreator : public Engine::MonoBehaviour {
 public:
  using Row = Orvane::MasterInfoZentriMazeHunter;
  static MazeHunterMapCreator* Instance() { return instance_->Get(); }

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> decoParent, iconParent, mapPanel, movingPanel;

  float basePlayerSize = 70;
  float baseKeywordSize = 128;
  int fixedKeywordCount = 4;
  std::vector<Engine::Ref<MazeHunterBlock>> blocks;
  Engine::Ref<MazeHunterPlayer> player;
  std::shared_ptr<const Row> tempMazeInfo;

  // The rows of the launched row's set, in table order; empty when the id names no row.
  static std::vector<std::shared_ptr<const Row>> SetRows(int exerciseID);
  // Chooses the played row of the set at random; false with none.
  bool LoadData(int exerciseID);
  // Chooses the row, builds the cells, then the decoration, items, icon panel, foes and character;
  // then `onFinish`. Nothing when the set has no row.
  void SetMap(int exerciseID, std::function<void()> onFinish);

  const MazeLayout& Layout() const { return layout_; }
  bool AbleBlockIndex(int index) const;
  MazeHunterBlock* GetBlockByIndex(int index) const;
  int GetNextIndexByDirection(int index, Direction direction) const;
  bool IsWayNextPosition(int index, Direction direction) const { return layout_.IsWayNext(index, direction); }
  Engine::Vector2 GetPositionByIndex(int index) const;
  Engine::Vector2 GetNextPositionByDirection(int index, Direction direction) const;
  int GetIndexByCoordinate(float x, float y) const;
  std::vector<NearBlockInfo> GetWayIndexes(int index) const { return layout_.WayIndexes(index); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine CreateBlocks(std::function<void()> onDone);
  void LoadDecoration();
  void CreateKeyword();
  void CreateKeywordPanel();
  void SpawnEnemy();
  void SpawnPlayer();

  MazeLayout layout_;
  static inline Engine::PerWorld<Engine::Ref<MazeHunterMapCreator>> instance_;
};

}  // namespace MazeHunter
