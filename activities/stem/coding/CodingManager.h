#pragma once
// The block coding game: per round a map with START, END, roads, conveyors, obstacles and maybe
// items; the child drags direction and pick-up blocks into the strip's slots and presses start.
// The character runs the strip from the first slot; the run succeeds on END with every item of
// the map's kind taken, fails on an empty slot, at the strip's end or on END without the items.
// A failed run is shown and the map reset with the program kept; each success moves to the next
// map, and after the row's rounds the outro shows the elapsed time.
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/coding/ButtonEventHandler.h"
#include "activities/stem/coding/CodingFennixController.h"
#include "activities/stem/coding/EmptyBlock.h"
#include "activities/stem/coding_map/CodingGame.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/TileMapItem.h"
#include "engine/widgets/ScrollRectEnsureVisible.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace Coding {

VESK_ENUM(StartBtnState, int, Off = 0, On = 1, Stop = 2)

// The learning record of one run.
struct CodingDataInfo {
  std::vector<std::string> answer;
  std::string causeFail;
  bool isCorrect = false;
  VESK_RECORD(CodingDataInfo, answer, causeFail, isCorrect)
};

class CodingManager : public CodingGame<CodingManager, BlockMap, ReadBlockMap> {
 public:
  static constexpr const char* kSceneName = "Exercies_Coding";

  CodingManager() : CodingGame("Coding") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> stripViewport;
  // The strip's scroll view (its viewport is stripViewport) and its two arrows.
  Engine::Ref<Engine::ScrollRect> stripScroll;
  Engine::Ref<ButtonEventHandler> leftArrow, rightArrow;
  std::vector<Engine::Ref<Block>> blockImage;
  std::vector<Engine::Vector2> blockPos;
  Engine::Ref<Engine::Button> startButton;
  Engine::Ref<Engine::Button> cancelButton;
  Engine::Ref<Engine::GameObject> affordanceEffect;
  Engine::Ref<Engine::Transform> dragHand;
  Engine::Ref<Engine::Animator> tapHand;
  Engine::Vector2 tutorialStart;
  Engine::Vector2 tutorialEnd;

  // A program runs: shared by the manager, the character's controller and the scroll arrows.
  static inline Engine::PerWorld<bool> isPlay;
  // The map of the current round and its tiles.
  BlockMap map;
  std::vector<Engine::Ref<TileMapItem>> tileMapList;
  Engine::Ref<Engine::GameObject> fennixModel;
  Engine::Ref<CodingFennixController> fennixController;
  Cell fennixInitIdx;
  Cell fennixCurrentIdx;
  fennixDirection direction = fennixDirection::down;
  Engine::Vector2 fennixMovePos;
  Engine::Ref<Engine::GameObject> fennixItemPopup;
  std::vector<Engine::Ref<EmptyBlock>> emptyBlockList;
  int emptyPlayIndex = 0;
  StartBtnState startBtnState = StartBtnState::Off;
  std::shared_ptr<Engine::Sprite> onStartImg, offStartImg, stopImg;
  int itemMaxCount = 0;
  int itemEatCount = 0;
  std::vector<std::string> blockDataList;

  // Bound to the scene's buttons.
  void OnClickPlayButton();
  void EmptyBlockClear();
  // The strip's arrows, pressed or released (by a dragged block, or by touch).
  void OnClickLeft(bool pressed, bool byDrag);
  void OnClickRight(bool pressed, bool byDrag);
  // A block dropped (on `target`, or on nothing) showing `picture`.
  void BlockRayEnd(Activities::DragPiece& piece, Engine::GameObject* target,
                   std::shared_ptr<Engine::Sprite> picture);

 protected:
  void Start() override;
  void OnDestroy() override;
  bool HasSceneAreas() const override;
  bool CheckMap(const BlockMap& map, const std::string& path) override;

 private:
  void OnIntroEnd();
  void GameInitialize();
  void MapDataParser();
  void DrawMap();
  void CreateFennix();
  // The character's picture, once its model has loaded.
  void CreateFennixPicture();
  void ReplaceStrip();
  void SetPlayState(bool on);
  void SetStartButtonState(StartBtnState state);
  void UpdateStartButton();
  void ShowBubble();
  void RemoveBubble();
  // The manager's one routine: a new one stops the one running.
  void RunRoutine(Engine::Routine routine);
  // The root object's one delayed action: a new one cancels the one waiting.
  void StartDelayAction(float seconds, std::function<void()> action);
  Engine::Routine Tutorial();
  Engine::Routine GameReady();
  Engine::Routine Affordance();
  Engine::Routine RunAfter(float seconds);
  Engine::Routine Failure();
  void BlockPlay();
  void NextBlockPlay();
  void PlayBlock(EmptyBlock* slot);
  void CheckFennixDirection(fennixDirection d);
  void FennixPlayEnd();
  void PickUp();
  void PlayEmptyBlock();
  void OnFailed();
  void OnSuccess();
  void PlayStop();
  void GameCheckState();
  void CodingDataCollection(const std::string& cause, bool correct);
  EmptyBlock* Slot(int i) const;
  // A dragged block over an arrow scrolls the strip that way (each frame it follows the pointer).
  void BlockHover(Activities::DragPiece& piece);
  void EndBlockHover();
  TileMapItem* TileAt(Cell c) const;

  Engine::Ref<ScrollRectEnsureVisible> ensureVisible_;
  // Every block drop goes to BlockRayEnd; a filled slot passes it on to its picture.
  BlockDrop blockDrop_;
  Engine::RoutineHandle routine_;
  Engine::RoutineHandle delay_;
  bool startLocked_ = false;
};

}  // namespace Coding
