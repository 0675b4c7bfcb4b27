#pragma once
// The maze hunter's map: the choice of the played row among the rows of the launched row's set,
// the cells on the map panel with their wall pictures and corner pieces, the decoration, the
// keyword items, the keyword icon panel, the foes and the character, and the grid queries the
// movers rest on. One per scene; the game hands itself to it, and it hands the game and itself
// to the movers and the keyword panel it places.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/nature/mazehunter/MazeHunterMaze.h"
#include "activities/nature/mazehunter/WayFinder.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MazeHunter {

class MazeHunterGameManager;

class MazeHunterPlayer;

// A cell of the map panel.
class MazeHunterBlock : public Engine::MonoBehaviour {
 public:
  MazeHunterBlockInfo info;
  std::vector<NearBlockInfo> nextWayIndexes;
  Engine::Ref<Engine::Image> image;

  void SetInfo(const MazeHunterBlockInfo& value);
  Engine::Vector2 GetPosition() const;
  // Grey while at least one flash is on; the cell's own colour comes back with the last one off.
  void Flash(bool on);
  bool IsFlashing() const { return flashes_ > 0; }

 private:
  int flashes_ = 0;
  Engine::Color shownColor_;
};

class MazeHunterMapCreator : public Engine::MonoBehaviour {
 public:
  using Row = Orvane::MasterInfoZentriMazeHunter;
  static MazeHunterMapCreator* Instance() { return instance_->Get(); }

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> decoParent, iconParent, mapPanel, movingPanel;
  // The game of the scene, handed by it as it wakes.
  Activities::PartHost<MazeHunterGameManager> game;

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

  // ---- route search: a debugging aid; nothing in the game starts it or steps its candidates ----
  // Drops every candidate, records the destination and adds one whose path is the character's
  // cell. A destination outside the maze starts nothing.
  void FindWay(int destinationIndex);
  // Appends a candidate with the next id; ids start from 0 again when the map held no list.
  std::shared_ptr<WayFinder> AddFinder(std::vector<NearBlockInfo> cells);
  // The candidates in the order they were added; a copy, since each step may add or drop some.
  std::vector<std::shared_ptr<WayFinder>> Finders() const;
  int GetFinderCount() const { return finders_ ? static_cast<int>(finders_->size()) : 0; }
  void RemoveFinder(int id);
  void RemoveFinderExceptIndex(int id);
  // Leaves the map without a candidate list.
  void RemoveAllFinder() { finders_.reset(); }
  bool IsDestinationIndex(int index) const { return index == destinationIndex_; }
  // The cell's world position minus the destination cell's; zero when either is not on the map.
  Engine::Vector3 GetGapToDestination(int index) const;
  // Every cell of the path flashes grey for one second.
  void ShowWay(const std::vector<NearBlockInfo>& ways);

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
  Engine::Routine FlashWay(std::vector<int> indexes);

  MazeLayout layout_;
  std::optional<std::vector<std::shared_ptr<WayFinder>>> finders_;
  int nextFinderId_ = 0;
  int destinationIndex_ = -1;
  static inline Engine::PerWorld<Engine::Ref<MazeHunterMapCreator>> instance_;
};

}  // namespace MazeHunter
