#pragma once
// The start-to-end coding game: per round a drag-game map with START cells whose roads lead to
// ends, and characters waiting beside it. The child drops each character on a free START cell;
// it then follows the road by itself to an end and cheers. When all have arrived the next map
// comes; after the last the outro shows the elapsed time.
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/coding_map/CodingGame.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "activities/stem/coding_start_end/DragFennixController.h"

namespace Coding {

class CodingStartEndManager : public CodingGame<CodingStartEndManager, DragMap, ReadDragMap> {
 public:
  static constexpr const char* kSceneName = "Exercies_Coding_StartEnd";

  CodingStartEndManager() : CodingGame("CodingStartEnd") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> handTransform;

  DragMap map;
  std::vector<Engine::Ref<Engine::GameObject>> fennixModel;
  std::vector<Engine::Ref<DragFennixController>> fennixList;
  std::vector<Engine::Ref<TileMapItem>> tileMapList;
  int fennixCount = 0;
  int fennixLoadCount = 0;
  int fennixEndCount = 0;
  bool fennixMove = false;

  void FennixDragEnd(DragFennixController* fennix, TileMapItem* tile);
  void FennixPlay(DragFennixController* fennix, TileMapItem* tile);
  TileMapItem* TileAt(Cell c) const;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool HasSceneAreas() const override { return mapArea && modelArea && rendererArea && timer; }
  bool CheckMap(const DragMap& map, const std::string& path) override;
  // The tutorial hand lives in the renderer area with the map's pieces and stays.
  Engine::Transform* KeptInAreas() const override { return handTransform.Get(); }

 private:
  void GameInitialize();
  // One more model has loaded; with all of them the pictures get their models and the map is drawn.
  void FennixLoaded();
  void DrawMap();
  void GameStart();
  void OnArrive(DragFennixController* fennix, TileMapItem* tile);
  void GameCheckState();
  Engine::Routine Tutorial();
  Engine::Routine AffordanceAnimation();
  Engine::Routine TileAnimation(Engine::Ref<TileMapItem> tile, float seconds);
  Engine::RoutineHandle hints_;
  // Counts round set-ups, so that a model of an earlier one loading late is left out.
  int setups_ = 0;
  // Steps taken by the walking character, and the direction it came from.
  int steps_ = 0;
  fennixDirection came_ = fennixDirection::none;
};

}  // namespace Coding
