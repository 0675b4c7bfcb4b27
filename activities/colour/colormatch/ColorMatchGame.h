#pragma once
// The colour-match road game: a town map with roads, trucks at the road starts and, at the road
// ends, parking lots (round one) or road signs (round two) of the row's colours. The child drags each
// truck along its road; a truck reaching the destination of its colour parks, any other goes back
// to its start. A gauge counts the correct arrivals of both rounds, then the outro follows. Idle
// prompts speak the task and, on a first play, a hint hand drives along a road.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/colour/colormatch/ColorMatchData.h"
#include "activities/colour/colormatch/ColorMatchGraph.h"
#include "activities/colour/colormatch/ColorMatchHost.h"
#include "activities/colour/colormatch/ColorMatchTruck.h"
#include "activities/common/ActivityBase.h"
#include "engine/widgets/Cursor.h"
#include "masterdata/zentri/coloring/ColoringTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/Signal.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ColorMatch {

inline constexpr const char* kSceneName = "Exercise_Zentri_Colors_Match";
inline constexpr const char* kSoundFolder = "Sounds_zentri_color_match";

// Sound channels of the game.
inline constexpr int kMusicChannel = 0;
inline constexpr int kVoiceChannel = 1;
inline constexpr int kDrivingChannel = 2;
inline constexpr int kKeywordChannel = 3;

class MovablePiece;

// An object template and the holder its instances go under.
struct PieceRef {
  std::shared_ptr<Engine::TemplateAsset> pref;
  Engine::Ref<Engine::Transform> parentTr;
};

// The map area: its picture, the optional graph text and the marker colours; the road graph is
// built once, when the map is created, and never changes. It judges every step of a dragged truck.
class MapPathCreator : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::Texture2D> mapTexture;
  std::optional<std::string> mapDataTextAsset;
  ColorTable colors{};
  // Debug mode: a marker per node (tinted with its colour) and the graph's error lines.
  PieceRef nodePiece;
  bool useDebugMode = false;
  // The game: handed by it when it wakes.
  GameHost host;

  // The graph, or null when it could not be read.
  const RoadGraph* Graph();
  // The map area's rectangle, taken on first request and kept.
  Engine::Rect Rect();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDragPiece(MovablePiece* piece, Node* node);
  bool built_ = false;
  std::optional<RoadGraph> graph_;
  Engine::Rect rect_{};
  int subscription_ = 0;
};

// A destination on the map: the colour it stands for and the node it stands on.
class StaticPiece : public Engine::MonoBehaviour {
 public:
  ColorMasterData colorData;
  Node* node = nullptr;
  // The game: handed by it when it lays the piece.
  GameHost host;

  void Initialize(Node* at, const ColorMasterData& colour);
};

// A parking lot: shows its colour's parking-lot picture.
class ParkingLotPiece : public StaticPiece {
 public:
  Engine::Ref<Engine::Image> image;

 protected:
  void Start() override;
};

// A road sign: shows its colour's name.
class RoadSignPiece : public StaticPiece {
 public:
  Engine::Ref<Engine::Text> text;

 protected:
  void Start() override;
};

// The round banner: a dimming layer and one banner per round, shown while the round's narration plays.
class RoundDisplayer : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> dimmedBlack;
  std::vector<Engine::Ref<Engine::GameObject>> rounds;
  // Run when the display of the last `Open` ends.
  std::function<void()> onComplete;
  // The game: handed by it when it wakes.
  GameHost host;

  void Open(int round, float duration, Narration narration, std::function<void()> onComplete);
  Engine::Routine OpenAndWait(int round, float duration, Narration narration);

 private:
  Engine::Routine Display(int round, float duration, Narration narration, bool callBack);
  Engine::RoutineHandle display_;
};

enum class ParticleOrder { SUCCESS = 0, FAIL = 1, DUST = 2 };

// A truck: its picture, its touch area (`guide`, whose hit-testing says whether it can be dragged),
// its three effects and its place on the road graph.
class MovablePiece : public Engine::MonoBehaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IPointerExitHandler {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Image> guide;
  Engine::Ref<Engine::Animator> animator;
  std::array<Engine::Ref<Engine::ParticleSystem>, 3> particles;
  // The hit-testing of the canvas that holds the truck: off, no touch on that canvas works.
  Engine::Ref<Engine::GraphicRaycaster> canvasRaycaster;
  CarMasterData carData;
  bool isLeft = false;
  bool showTutorial = false;
  // The game: handed by it when it lays the truck.
  GameHost host;

  // A truck started being dragged; a dragged truck stepped onto a node.
  static Engine::Signal<MovablePiece*>& OnStartDrag();
  static Engine::Signal<MovablePiece*, Node*>& OnDragPiece();

  void Initialize(Node* start, const Engine::Rect& mapRect, const CarMasterData& car, bool left);
  const TruckRoad& road() const { return road_; }
  bool IsDragging() const { return road_.IsDragging(); }
  bool IsArrived() const { return guide && !guide->raycastTarget; }
  // The destination reached, or null ("piece is null": the drag goes on).
  void ArriveToDestination(StaticPiece* piece);
  void GoBackToStartPosition();
  // Ends the hint routine, whichever truck runs it, and hides the hand.
  static void StopTutorial();
  static bool HintRunning();

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnPointerExit(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetIsDragging(bool dragging);
  void SetHitTest(bool on);
  void PlaceAt(const Node* node);
  void EndDrag();
  void OtherStarted(MovablePiece* other);
  Engine::Routine FinishReturn();
  Engine::Routine Feedback(bool correct, ColorMasterData colour);
  Engine::Routine Hint();
  bool IsTutorialTruck() const;
  Engine::GraphicRaycaster* CanvasRaycaster();
  void Effect(ParticleOrder which, bool play);

  TruckRoad road_;
  bool activated_ = false;
  int startDrag_ = 0, affordance_ = 0, tutorial_ = 0;
  bool listening_ = false;
};

// A touch area of the canvas: its drag start, drag steps, drag end and pointer exit go to the same
// handler of every receiver that still exists, in array order.
class UIDragEventHandler : public Engine::MonoBehaviour,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IPointerExitHandler {
 public:
  std::vector<Engine::Ref<MovablePiece>> receivers;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnPointerExit(Engine::PointerEventData& e) override;
};

// The answer record of one arrival and its sender.
struct RandomInfoRecord {
  std::vector<std::string> left;
  std::vector<std::string> right;
  VESK_RECORD(RandomInfoRecord, left, right)
};
struct LinePoint {
  float x = 0, y = 0;
  VESK_RECORD(LinePoint, x, y)
};
class DataCollection {
 public:
  struct Data {
    RandomInfoRecord randomInfo;
    std::vector<LinePoint> line;
    std::vector<std::string> matchedInfo;
    bool isCorrect = false;
    int stepCompleted = 0;
    VESK_RECORD(Data, randomInfo, line, matchedInfo, isCorrect, stepCompleted)
  };
  // Writes one record as JSON text to the learning records.
  static void SendActionResponse(const std::vector<std::string>& left, const std::vector<std::string>& right,
                                 const std::vector<LinePoint>& line, const std::vector<std::string>& matched,
                                 bool isCorrect, int step);
};

class ZentriColorsMatchManager : public Activities::ActivityManager<ZentriColorsMatchManager>,
                                 public ColorMatchHost {
 public:
  using Row = Orvane::MasterInfoZentriColorMatch;
  static constexpr int roundTotalCount = kRoundTotalCount;
  static constexpr int affordanceNarrationTotalCount = kAffordanceNarrationTotalCount;
  static constexpr int kDefaultExerciseID = 20002;

  ZentriColorsMatchManager() : ActivityManager(kSoundFolder, "ZentriColorsMatch") {}

  // Set in the scene.
  float roundDisplayDuration = 3;
  Engine::Ref<RoundDisplayer> roundDisplayer;
  std::array<std::shared_ptr<Engine::TemplateAsset>, 2> carPiecesPref;
  std::array<Engine::Ref<Engine::Transform>, 2> carPiecesParentsPerRound;
  PieceRef parkingLotPieceRef;
  PieceRef roadSignPieceRef;
  Engine::Ref<MapPathCreator> pathCreator;
  Engine::Ref<Common::Cursor> Cursor;

  std::shared_ptr<const Row> masterInfo;
  MasterData data;
  std::array<std::vector<Engine::Ref<StaticPiece>>, 2> staticPieces;
  std::array<std::vector<Engine::Ref<MovablePiece>>, 2> trucks;
  int arrivedPiecesCountPerRound = 0;
  int affordanceNarrationCount = 0;
  int RoundIdx = -1;
  std::array<RandomInfo, 2> RandomInfoPerRound;
  Engine::Signal<> OnTutorial;
  Engine::Signal<> OnAffordance;

  void GoToNextRound(std::function<void()> callback);
  float GetAudioClipLength(const std::string& clip) const;

  // What the parts ask of the game.
  int Round() const override { return RoundIdx; }
  StaticPiece* FindDestinationPiece(const Node* node) const override;
  const Trucks& RoundTrucks() const override { return trucks; }
  Common::Cursor* Hand() const override { return Cursor.Get(); }
  Engine::Signal<>& TutorialCue() override { return OnTutorial; }
  Engine::Signal<>& AffordanceCue() override { return OnAffordance; }
  const SoundMasterData& Sounds() const override { return data.SoundData; }
  std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& name) const override;
  void PlaySound(const std::string& clip, bool loop, int channel,
                 std::function<void()> callback = {}) const override;
  void PlayOneShotSound(const std::string& clip, int channel,
                        std::function<void()> callback = {}) const override;
  void PlayNarrationSound(Narration narration, int channel,
                          std::function<void()> callback = {}) const override;
  void SendActionResponse(const MovablePiece& truck, const StaticPiece& piece, bool isCorrect) const override;
  void ArrivedToDestination(std::function<void()> callback) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LayPieces();
  void CreateIdleTutorial();
  void OnIdleTutorial();
  void OnIdleAffordance();
  Engine::Routine ResumeAfter(float seconds);
};

}  // namespace ColorMatch
