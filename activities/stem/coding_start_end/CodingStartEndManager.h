#pragma once
// The start-to-end coding game: per round a drag-game map with START cells whose roads lead to
// ends, and characters waiting beside it. The child drops each character on a free START cell;
// it then follows the road by itself to an end and cheers. When all have arrived the next map
// comes; after the last the outro shows the elapsed time. The row and every round's map are
// checked before play.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "activities/stem/coding_start_end/DragFennixController.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/stem/StemTables.h"

namespace Coding {

class CodingStartEndManager : public Activities::ActivityManager<CodingStartEndManager> {
 public:
  static constexpr const char* kSceneName = "Exercies_Coding_StartEnd";
  static constexpr const char* kSoundFolder = "Sounds_zentri2_stem_coding";

  CodingStartEndManager() : ActivityManager(kSoundFolder, "CodingStartEnd") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> mapArea;
  // Far outside the view: the character models, which film themselves into their render textures.
  Engine::Ref<Engine::Transform> modelArea;
  Engine::Ref<Engine::Transform> rendererArea;
  Engine::Ref<Engine::Transform> handTransform;
  Engine::Ref<ExerciseTimer> timer;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemCoding> masterDataInfo;
  bool isTutorial = false;
  DragMap map;
  std::vector<Engine::Ref<Engine::GameObject>> fennixModel;
  std::vector<Engine::Ref<DragFennixController>> fennixList;
  std::vector<Engine::Ref<TileMapItem>> tileMapList;
  int fennixCount = 0;
  int fennixLoadCount = 0;
  int fennixEndCount = 0;
  bool fennixMove = false;
  int gameMaxPlayCount = 2;
  int gamePlayCount = 0;

  std::string MapPath(int round) const;
  void FennixDragEnd(DragFennixController* fennix, TileMapItem* tile);
  void FennixPlay(DragFennixController* fennix, TileMapItem* tile);
  TileMapItem* TileAt(Cell c) const;
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool ReadMaps();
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
  Engine::Routine After(float seconds, std::function<void()> action);
  void ClearChildren(Engine::Transform* area);
  void ClearAreas();

  std::vector<DragMap> maps_;
  std::vector<std::string> sounds_;
  Engine::RoutineHandle hints_;
  // Counts round set-ups, so that a model of an earlier one loading late is left out.
  int setups_ = 0;
  // Steps taken by the walking character, and the direction it came from.
  int steps_ = 0;
  fennixDirection came_ = fennixDirection::none;
  bool finished_ = false;
};

}  // namespace Coding
