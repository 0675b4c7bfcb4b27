/*
 * Runs the two-round truck game. The manager checks the row and map, lays both rounds and starts
 * the intro, whose end opens round one. A dragged truck signals the nodes it reaches; the map
 * finds the destination for such a node and passes its piece to the truck, which judges the match,
 * plays feedback and reports to the manager. The manager counts arrivals and opens the next round
 * or the outro. Trucks and map share two signals and one hint state per world, so listeners must
 * disconnect before they go.
 */
#include "activities/colour/colormatch/ColorMatchGame.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/SceneBuilders.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace ColorMatch {

using Manager = ZentriColorsMatchManager;

// ---- map ----

void MapPathCreator::Awake() {
  // Called for its effect: OnDragPiece ignores nodes until graph_ is filled. If the manager has
  // already asked for the graph, nothing is built twice.
  Graph();
  subscription_ = MovablePiece::OnDragPiece().Connect(
      [this](MovablePiece* piece, Node* node) { OnDragPiece(piece, node); });
}

// The connected callback holds a bare this, so it must be gone from the shared signal before the
// object is.
void MapPathCreator::OnDestroy() { MovablePiece::OnDragPiece().Disconnect(subscription_); }

const RoadGraph* MapPathCreator::Graph() {
  if (!built_) {
    // Set before loading, so an unreadable map is tried once and gives null from then on.
    built_ = true;
    std::optional<std::string_view> text;
    if (mapDataTextAsset) text = *mapDataTextAsset;
    graph_ = LoadRoadGraph(text, mapTexture.get(), Rect().width, colors, useDebugMode);
    if (graph_ && useDebugMode && nodePiece.pref)
      for (auto& node : graph_->nodes) {
        auto* marker = nodePiece.pref->Instantiate(nodePiece.parentTr.Get());
        marker->transform()->SetLocalPosition(node->localPos);
        if (auto* image = marker->GetComponent<Engine::Image>()) image->SetColor(node->color);
      }
  }
  return graph_ ? &*graph_ : nullptr;
}

// A rectangle of four zeros counts as not yet known and is asked for again on the next call; once
// it has a value it is kept.
Engine::Rect MapPathCreator::Rect() {
  bool unset = rect_.x == 0 && rect_.y == 0 && rect_.width == 0 && rect_.height == 0;
  if (unset)
    if (auto* area = GetComponent<Engine::RectTransform>()) rect_ = area->rect();
  return rect_;
}

// Listens to all trucks. A node that is no arrival for the current round is passed over; otherwise
// the round's piece on the found node goes to the truck, which logs an error if there is none.
void MapPathCreator::OnDragPiece(MovablePiece* piece, Node* node) {
  auto* manager = host.Get();
  if (!manager || !piece || !node || !graph_) return;
  int round = manager->Round();
  if (round < 0 || round > 1) return;
  Node* destination = ArrivalDestination(*graph_, *node, round, colors);
  if (!destination) return;
  piece->ArriveToDestination(manager->FindDestinationPiece(destination));
}

// ---- destinations ----

void StaticPiece::Initialize(Node* at, const ColorMasterData& colour) {
  node = at;
  colorData = colour;
  if (auto* rect = GetComponent<Engine::RectTransform>(); rect && at)
    rect->SetAnchoredPosition({at->localPos.x, at->localPos.y});
}

void ParkingLotPiece::Start() {
  auto* manager = host.Get();
  if (image && manager) image->SetSprite(manager->LoadSprite(colorData.parkingLotImage));
}

void RoadSignPiece::Start() {
  if (text) text->SetText(colorData.name);
}

// ---- round banner ----

void RoundDisplayer::Open(int round, float duration, Narration narration, std::function<void()> callback) {
  if (display_) StopRoutine(display_);
  onComplete = std::move(callback);
  display_ = StartRoutine(Display(round, duration, narration, true));
}

// Passes false, so a callback stored by an earlier Open is not run from here.
Engine::Routine RoundDisplayer::OpenAndWait(int round, float duration, Narration narration) {
  co_await Display(round, duration, narration, false);
}

// A round without a banner still dims the screen and speaks. A duration of zero or less skips
// both, but the callback even then comes a frame later, not inside Open.
Engine::Routine RoundDisplayer::Display(int round, float duration, Narration narration, bool callBack) {
  Engine::Ref<Engine::GameObject> banner;
  if (round >= 0 && round < static_cast<int>(rounds.size())) banner = rounds[static_cast<size_t>(round)];
  if (duration > 0) {
    if (dimmedBlack) dimmedBlack->gameObject()->SetActive(true);
    if (banner) banner->SetActive(true);
    if (auto* manager = host.Get()) manager->PlayNarrationSound(narration, kVoiceChannel);
    co_await Engine::WaitForSeconds(duration);
    if (dimmedBlack) dimmedBlack->gameObject()->SetActive(false);
    if (banner) banner->SetActive(false);
  }
  co_await Engine::NextFrame();
  if (callBack && onComplete) {
    // Taken first: the callback may open the next display.
    auto complete = std::move(onComplete);
    onComplete = nullptr;
    complete();
  }
}

// ---- trucks ----

namespace {

// One hint per world: the truck whose routine moves the hand, and that routine's handle. Trucks
// look here before starting another.
struct HintState {
  Engine::Ref<MovablePiece> owner;
  Engine::RoutineHandle handle;
};
Engine::PerWorld<HintState> hint;
Engine::PerWorld<Engine::Signal<MovablePiece*>> startDrag;
Engine::PerWorld<Engine::Signal<MovablePiece*, Node*>> dragPiece;

// The hint's next node: the first neighbour not left of `current`.
const Node* NextHintNode(const Node& current) {
  for (const Node* n : current.neighbours)
    if (n->localPos.x >= current.localPos.x) return n;
  return nullptr;
}

void HideHand(const GameHost& host, float fadeOutTime) {
  if (auto* manager = host.Get(); manager && manager->Hand())
    manager->Hand()->SetCursor(Common::eCursorType::None, fadeOutTime, nullptr);
}

}  // namespace

Engine::Signal<MovablePiece*>& MovablePiece::OnStartDrag() { return *startDrag; }
Engine::Signal<MovablePiece*, Node*>& MovablePiece::OnDragPiece() { return *dragPiece; }

bool MovablePiece::HintRunning() { return hint->owner && hint->handle.IsRunning(); }

void MovablePiece::StopTutorial() {
  if (!HintRunning()) return;
  // Copied first, because clearing the hint state drops the owner through which the host is
  // reached.
  GameHost host = hint->owner->host;
  hint->owner->StopRoutine(hint->handle);
  *hint = {};
  HideHand(host, 2);
}

// The road gets its start node first, since going back places the truck on the road's current
// node.
void MovablePiece::Initialize(Node* start, const Engine::Rect& mapRect, const CarMasterData& car, bool left) {
  road_.Initialize(start, mapRect);
  carData = car;
  isLeft = left;
  GoBackToStartPosition();
}

void MovablePiece::PlaceAt(const Node* node) {
  if (!node) return;
  if (auto* rect = GetComponent<Engine::RectTransform>())
    rect->SetAnchoredPosition({node->localPos.x, node->localPos.y});
}

// The guide's raycast flag also tells whether the truck is free to move: OnBeginDrag and the
// affordance animation both read it.
void MovablePiece::SetHitTest(bool on) {
  if (guide) guide->raycastTarget = on;
}

void MovablePiece::Awake() { canvasRaycaster = GetComponentInParent<Engine::GraphicRaycaster>(true); }

Engine::GraphicRaycaster* MovablePiece::CanvasRaycaster() {
  // Looks again when Awake has found nothing or the raycaster found then is gone.
  if (!canvasRaycaster) canvasRaycaster = GetComponentInParent<Engine::GraphicRaycaster>(true);
  return canvasRaycaster.Get();
}

void MovablePiece::Effect(ParticleOrder which, bool play) {
  auto& effect = particles[static_cast<size_t>(which)];
  if (!effect) return;
  if (play)
    effect->Play();
  else
    effect->Stop();
}

// Takes the round's trucks under this truck's parent, orders them by start height and picks the
// second lowest: of heights 300, 100 and 200 it is the one at 200. A round with a single truck has
// none. Start nodes are read without a test, so the trucks must be initialized before.
bool MovablePiece::IsTutorialTruck() const {
  auto* manager = host.Get();
  if (!manager) return false;
  for (const auto& round : manager->RoundTrucks()) {
    std::vector<const MovablePiece*> mine;
    for (const auto& t : round)
      if (t && t->transform()->parent() == transform()->parent()) mine.push_back(t.Get());
    if (std::find(mine.begin(), mine.end(), this) == mine.end()) continue;
    std::stable_sort(mine.begin(), mine.end(), [](const MovablePiece* a, const MovablePiece* b) {
      return a->road_.startNode()->pixelPos.y < b->road_.startNode()->pixelPos.y;
    });
    return mine.size() > 1 && mine[1] == this;
  }
  return false;
}

// An enable before LayPieces has set the host does nothing and leaves listening_ false, so a later
// enable can still do the set-up. The animation trigger and the sprite are set once; the
// connections are made anew after each disable.
void MovablePiece::OnEnable() {
  auto* manager = host.Get();
  if (!manager || listening_) return;
  if (!activated_) {
    activated_ = true;
    if (animator) animator->SetTrigger("move");
    if (image) image->SetSprite(manager->LoadSprite(isLeft ? carData.spriteLeft : carData.spriteRight));
  }
  listening_ = true;
  // The callbacks hold a Ref and test it, so they do nothing once the truck is gone.
  Engine::Ref<MovablePiece> self = this;
  startDrag_ = OnStartDrag().Connect([self](MovablePiece* other) {
    if (self) self->OtherStarted(other);
  });
  affordance_ = manager->AffordanceCue().Connect([self] {
    if (self && self->guide && self->guide->raycastTarget && self->animator)
      self->animator->SetTrigger("affordance");
  });
  // Zero stands for no tutorial connection; OnDisable tests it before disconnecting.
  tutorial_ = 0;
  if (IsTutorialTruck()) {
    tutorial_ = manager->TutorialCue().Connect([self] {
      if (self && self->gameObject()->activeInHierarchy() && HintRunning()) self->showTutorial = true;
    });
    if (!HintRunning()) {
      // Lowered before the routine starts, so the hand waits for the next cue instead of answering
      // an old one.
      showTutorial = false;
      *hint = {self, StartRoutine(Hint())};
    }
  }
}

void MovablePiece::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  OnStartDrag().Disconnect(startDrag_);
  if (auto* manager = host.Get()) {
    manager->AffordanceCue().Disconnect(affordance_);
    if (tutorial_) manager->TutorialCue().Disconnect(tutorial_);
  }
}

void MovablePiece::OnDestroy() {
  if (HintRunning()) StopTutorial();
}

void MovablePiece::SetIsDragging(bool dragging) {
  if (dragging) {
    transform()->SetAsLastSibling();
    // The signal reaches this truck as well; OtherStarted leaves out the sender.
    OnStartDrag().Invoke(this);
    if (auto* manager = host.Get()) manager->PlaySound(manager->Sounds().carDriving, true, kDrivingChannel);
  } else {
    SoundManager::Stop(kDrivingChannel);
  }
}

void MovablePiece::OtherStarted(MovablePiece* other) {
  if (other && other != this && road_.ReturnsWhenOtherStarts(other->road_)) GoBackToStartPosition();
}

void MovablePiece::OnBeginDrag(Engine::PointerEventData&) {
  if (guide && !guide->raycastTarget) return;
  // The road can refuse the drag. Sounds, report and tutorial come after this test, so a refused
  // drag changes none of them.
  if (!road_.StartDrag()) return;
  SetIsDragging(true);
  if (auto* manager = host.Get()) {
    manager->PlayOneShotSound(carData.audio, kKeywordChannel);
    Activities::ActivityBase::ReportAudio(carData.keyword);
  }
  ExerciseTutorial::OnTouch();
  StopTutorial();
}

void MovablePiece::OnDrag(Engine::PointerEventData& e) {
  if (!road_.IsDragging()) return;
  Node* node = road_.Drag({e.position.x, e.position.y, 0}, Engine::Screen::width(), Engine::Screen::height());
  // No node means there is nothing to move to, and no signal is sent.
  if (!node) return;
  PlaceAt(node);
  // Sent after the truck is placed, because the map may answer with ArriveToDestination, which
  // ends the drag.
  OnDragPiece().Invoke(this, node);
}

void MovablePiece::EndDrag() {
  // Releasing the pointer and leaving the truck both lead here; whichever comes second finds no
  // drag and does nothing.
  if (!road_.EndDrag()) return;
  SetIsDragging(false);
  SoundManager::Stop(kDrivingChannel);
}

void MovablePiece::OnEndDrag(Engine::PointerEventData&) { EndDrag(); }
void MovablePiece::OnPointerExit(Engine::PointerEventData&) { EndDrag(); }

// An inactive truck cannot wait for a routine, so it is put back at once. An active one loses its
// dust and touch until FinishReturn, at the end of the frame, has placed it on its node.
void MovablePiece::GoBackToStartPosition() {
  if (!gameObject()->activeInHierarchy()) {
    road_.ReturnAtOnce();
    PlaceAt(road_.currentNode());
    return;
  }
  road_.BeginReturn();
  Effect(ParticleOrder::DUST, false);
  SetHitTest(false);
  StartRoutine(FinishReturn());
}

Engine::Routine MovablePiece::FinishReturn() {
  co_await Engine::WaitForEndOfFrame();
  road_.FinishReturn();
  PlaceAt(road_.currentNode());
  Effect(ParticleOrder::DUST, true);
  SetHitTest(true);
}

// Judges by content: the truck is right when the piece's colour lists it. The canvas's raycaster
// goes off so that no other truck can be dragged during the feedback; Feedback turns it on again.
void MovablePiece::ArriveToDestination(StaticPiece* piece) {
  if (!piece) {
    Debug::LogError("piece is null");
    return;
  }
  auto* manager = host.Get();
  bool correct = piece->colorData.Lists(carData);
  Effect(ParticleOrder::DUST, false);
  // Read before Arrive, which changes the road's state; the driving sound is stopped only if a
  // drag was under way.
  bool wasDragging = road_.IsDragging();
  road_.Arrive();
  if (wasDragging) SetIsDragging(false);
  SetHitTest(false);
  if (auto* raycaster = CanvasRaycaster()) raycaster->SetEnabled(false);
  if (manager) manager->SendActionResponse(*this, *piece, correct);
  StartRoutine(Feedback(correct, piece->colorData));
}

// Plays two sounds in a row. A correct truck gets the success sound and the colour's name, then is
// counted; a wrong one gets the wrong sound, then fails and goes back while the second sound
// plays. The colour is passed by value because the routine runs on after the caller returns.
Engine::Routine MovablePiece::Feedback(bool correct, ColorMasterData colour) {
  // Locals at the routine's top scope only: each wait is on a named flag set by a sound's end.
  GameHost keep = host;
  // Shared with the sound's callback, which may come after this routine has ended.
  auto played = std::make_shared<bool>(false);
  auto onPlayed = [played] { *played = true; };
  // Also ends when the manager is gone: WhileAlive then swallows the callback and the flag would
  // stay false.
  Engine::WaitUntil soundEnded([played, keep] { return *played || !keep; });
  if (!keep) co_return;
  if (animator) animator->SetTrigger(correct ? "idle" : "wrong");
  if (correct) Effect(ParticleOrder::SUCCESS, true);
  keep.Get()->PlayOneShotSound(correct ? keep.Get()->Sounds().correct : keep.Get()->Sounds().wrong,
                               kVoiceChannel, onPlayed);
  co_await soundEnded;
  if (!keep) co_return;
  *played = false;
  // The flag has just been lowered; left up, the second wait would end before its sound was heard.
  if (correct) {
    Activities::ActivityBase::ReportAudio(colour.name);
    keep.Get()->PlayOneShotSound(colour.audio, kVoiceChannel, onPlayed);
  } else {
    Effect(ParticleOrder::FAIL, true);
    // Going back also turns the truck's hit test on again. The correct branch does not do this, so
    // the truck stays untouchable where it arrived.
    GoBackToStartPosition();
    keep.Get()->PlayOneShotSound(keep.Get()->Sounds().carDisapper, kVoiceChannel, onPlayed);
  }
  co_await soundEnded;
  if (!keep) co_return;
  Engine::Ref<Engine::GraphicRaycaster> raycaster = CanvasRaycaster();
  if (!correct) {
    if (raycaster) raycaster->SetEnabled(true);
    co_return;
  }
  // The round may end here and hide this truck: the touches come back by the count's callback.
  keep.Get()->ArrivedToDestination([raycaster] {
    if (raycaster) raycaster->SetEnabled(true);
  });
}

// Waits for showTutorial, leads the hand from the start node along the road to a node with no way
// on, hides it and waits again. It ends when the exercise is cleared or the hand is gone.
Engine::Routine MovablePiece::Hint() {
  auto* manager = host.Get();
  if (!manager || !manager->Hand()) co_return;
  Engine::Ref<Common::Cursor> hand = manager->Hand();
  Engine::RectTransform* handRect = hand->GetComponent<Engine::RectTransform>();
  const Node* current = nullptr;
  Engine::WaitUntil shown([this] { return showTutorial; });
  while (true) {
    if (ExerciseTutorial::IsCleared()) {
      if (hand) hand->SetCursor(Common::eCursorType::None, 2, nullptr);
      co_return;
    }
    co_await shown;
    if (!hand || !road_.startNode()) co_return;
    // The hand moves under the truck's own parent, so the nodes' local positions mean the same
    // place for both.
    hand->transform()->SetParent(transform()->parent(), false);
    hand->transform()->SetAsLastSibling();
    // The drag that fades, out after 2 s.
    hand->SetCursor(static_cast<Common::eCursorType>(2), 2, nullptr);
    current = road_.startNode();
    if (handRect) handRect->SetAnchoredPosition({current->localPos.x, current->localPos.y});
    co_await Engine::WaitForSeconds(1);
    // About four frames at the current frame time: at 60 frames a second roughly 0.07 s, which is
    // also the pause at each node below.
    co_await Engine::WaitForSeconds(4 * Engine::Time::deltaTime());
    while (current) {
      if (handRect) handRect->SetAnchoredPosition({current->localPos.x, current->localPos.y});
      current = NextHintNode(*current);
      if (current) co_await Engine::WaitForSeconds(4 * Engine::Time::deltaTime());
    }
    if (hand) hand->SetCursor(Common::eCursorType::None, 2, nullptr);
    // Lowered after the walk, so a cue that came during it does not start a second one.
    showTutorial = false;
  }
}

// ---- manager ----

void Manager::Awake() {
  RegisterInstance();
  if (pathCreator) pathCreator->host = this;
  if (roundDisplayer) roundDisplayer->host = this;
  exerciseID = kDefaultExerciseID;
  TakeExercise();
  BindBack();
  RoundIdx = -1;
  RandomInfoPerRound = {};
  masterInfo = ReadRow<Orvane::MasterTableZentriColorMatch>();
  if (!masterInfo) return;
  if (!Accept(CheckRow(*masterInfo))) return;
  data = BuildMasterData(*masterInfo);
  Require(carPiecesPref[0] && carPiecesPref[1] && carPiecesParentsPerRound[0] && carPiecesParentsPerRound[1],
          "two truck templates and their holders");
  Require(parkingLotPieceRef.pref && parkingLotPieceRef.parentTr && roadSignPieceRef.pref &&
              roadSignPieceRef.parentTr,
          "parking-lot and road-sign templates");
  // Graph builds on demand, so it does not matter whether the map's own Awake has run yet.
  const RoadGraph* graph = pathCreator ? pathCreator->Graph() : nullptr;
  if (!Require(graph != nullptr, "a readable road map")) return;
  Accept(CheckMap(*graph, data.keywordCount));
  // One arrival per colour in each of two rounds: three colours make six.
  if (countingUI) countingUI->countLimit = 2 * data.keywordCount;
}

void Manager::Start() {
  if (refused()) {
    // An unreadable map leaves nothing to play: the scene backs out.
    if (masterInfo && (!pathCreator || !pathCreator->Graph())) OnClickBackButton();
    return;
  }
  // Laid before the sequence starts, since the first round switches on holders that must already
  // have their pieces.
  LayPieces();
  const Row& r = *masterInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.OpeningSentence.value_or(""), r.CloseSentence,
                r.OpeningSentenceAudio.value_or(""), r.CloseSentenceAudio, [this] {
                  if (countingUI) countingUI->PlayGuageCount();
                  GoToNextRound({});
                });
}

void Manager::OnDestroy() {
  // The music and driving sounds loop and would not end by themselves.
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

// Creates the pieces of both rounds at once; GoToNextRound later shows one round's holders at a
// time. The free function of the same name does the drawing of lots and needs its namespace
// written out, as the member hides it.
void Manager::LayPieces() {
  const RoadGraph& graph = *pathCreator->Graph();
  Engine::Rect rect = pathCreator->Rect();
  // The map's pixels are the canvas's units, over the screen.
  auto plans =
      ColorMatch::LayPieces(graph, data, static_cast<int>(EngineCore::UI::SceneBuilders::ScreenInUnits().x));
  for (int r = 0; r < 2; ++r) {
    auto& plan = plans[static_cast<size_t>(r)];
    for (const auto& t : plan.trucks) {
      auto* object = carPiecesPref[t.isLeft ? 0 : 1]->Instantiate(
          carPiecesParentsPerRound[static_cast<size_t>(r)].Get());
      auto* truck = object ? object->GetComponent<MovablePiece>() : nullptr;
      if (!truck) continue;
      // The host must be in place before the holder is switched on, because OnEnable returns
      // without one.
      truck->host = this;
      trucks[static_cast<size_t>(r)].emplace_back(truck);
      truck->Initialize(t.node, rect, t.car, t.isLeft);
    }
    const PieceRef& ref = r == 0 ? parkingLotPieceRef : roadSignPieceRef;
    for (const auto& d : plan.destinations) {
      auto* object = ref.pref->Instantiate(ref.parentTr.Get());
      auto* piece = object ? object->GetComponent<StaticPiece>() : nullptr;
      if (!piece) continue;
      piece->host = this;
      piece->Initialize(d.node, data.ColorDataList[static_cast<size_t>(d.colorIndex)]);
      staticPieces[static_cast<size_t>(r)].emplace_back(piece);
    }
    RandomInfoPerRound[static_cast<size_t>(r)] = plan.randomInfo;
  }
}

// Moves RoundIdx from -1 to 0, 1 and 2; at 2 the outro follows instead of a round. The callback
// runs after the banner, or before the outro, and must run on both paths: a truck's touches come
// back through it.
void Manager::GoToNextRound(std::function<void()> callback) {
  arrivedPiecesCountPerRound = 0;
  RoundIdx += 1;
  if (RoundIdx > 1) {
    if (callback) callback();
    ExerciseTutorial::StopTutorial();
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    return;
  }
  // Switching the holders enables the new round's trucks, which connect then, and disables the old
  // ones, which disconnect.
  for (int r = 0; r < 2; ++r)
    if (auto& holder = carPiecesParentsPerRound[static_cast<size_t>(r)])
      holder->gameObject()->SetActive(r == RoundIdx);
  if (parkingLotPieceRef.parentTr) parkingLotPieceRef.parentTr->gameObject()->SetActive(RoundIdx == 0);
  if (roadSignPieceRef.parentTr) roadSignPieceRef.parentTr->gameObject()->SetActive(RoundIdx == 1);
  Engine::Ref<Manager> self = this;
  int round = RoundIdx;
  auto onBanner = [self, round, callback] {
    if (!self) return;
    if (round == 0) {
      self->PlaySound(self->data.SoundData.background, true, kMusicChannel);
      // The idle timer is made when the spoken instruction ends, and in the first round only.
      self->PlayNarrationSound(Narration::DRAG_TRUCK_TO_STATION, kVoiceChannel, [self] {
        if (self) self->CreateIdleTutorial();
      });
    }
    if (callback) callback();
  };
  Narration narration = round == 0 ? Narration::ROUND_ONE : Narration::ROUND_TWO;
  if (roundDisplayer)
    roundDisplayer->Open(round, roundDisplayDuration, narration, onBanner);
  else
    onBanner();
}

// The arrival counts once the gauge has finished, or at once without a gauge. With three colours
// the first two arrivals run the callback directly; the third hands it to GoToNextRound, so
// touches return after the banner.
void Manager::ArrivedToDestination(std::function<void()> callback) {
  Engine::Ref<Manager> self = this;
  auto counted = [self, callback] {
    if (!self) return;
    self->arrivedPiecesCountPerRound += 1;
    if (self->arrivedPiecesCountPerRound >= self->data.keywordCount)
      self->GoToNextRound(callback);
    else if (callback)
      callback();
  };
  if (countingUI)
    countingUI->Counting(true, counted);
  else
    counted();
}

// Looks through the current round's pieces, so a road sign is not found during the parking-lot
// round.
StaticPiece* Manager::FindDestinationPiece(const Node* node) const {
  if (RoundIdx < 0 || RoundIdx > 1) return nullptr;
  for (const auto& piece : staticPieces[static_cast<size_t>(RoundIdx)])
    if (piece && piece->node == node) return piece.Get();
  return nullptr;
}

// Exercise 3 and the name parking_red give Zentri_Colors_Match3/parking_red. A missing sprite is
// logged and null is returned.
std::shared_ptr<Engine::Sprite> Manager::LoadSprite(const std::string& name) const {
  auto path = Engine::Format("Zentri_Colors_Match{0}/{1}", exerciseID, name);
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  return sprite;
}

namespace {
// Wraps a callback so that it is dropped once the manager is gone. An empty one stays empty, so
// the sound code can still see that there is none.
std::function<void()> WhileAlive(const Manager* manager, std::function<void()> callback) {
  if (!callback) return {};
  Engine::Ref<Manager> self = const_cast<Manager*>(manager);
  return [self, callback = std::move(callback)] {
    if (self) callback();
  };
}
}  // namespace

void Manager::PlaySound(const std::string& clip, bool loop, int channel,
                        std::function<void()> callback) const {
  EngineExtension::PlaySound(clip, kSoundFolder, loop, channel, WhileAlive(this, std::move(callback)));
}

void Manager::PlayOneShotSound(const std::string& clip, int channel, std::function<void()> callback) const {
  EngineExtension::PlayOneShotSound(clip, kSoundFolder, channel, WhileAlive(this, std::move(callback)));
}

void Manager::PlayNarrationSound(Narration narration, int channel, std::function<void()> callback) const {
  auto at = data.Narrations.find(narration);
  if (at == data.Narrations.end()) {
    // Without the narration the callback runs at once; callers resume the tutorial from it and
    // would otherwise stay paused.
    if (callback) callback();
    return;
  }
  ReportAudio(at->second.sentence);
  PlayOneShotSound(at->second.audio, channel, std::move(callback));
}

// An empty name or a clip that fails to load gives 0.
float Manager::GetAudioClipLength(const std::string& clip) const {
  if (clip.empty()) return 0;
  auto loaded = Engine::Resources::Load<Engine::AudioClip>(std::string(kSoundFolder) + "/" + clip);
  return loaded ? loaded->length() : 0;
}

void DataCollection::SendActionResponse(const std::vector<std::string>& left,
                                        const std::vector<std::string>& right,
                                        const std::vector<LinePoint>& line,
                                        const std::vector<std::string>& matched, bool isCorrect, int step) {
  Data record;
  record.randomInfo = {left, right};
  record.line = line;
  record.matchedInfo = matched;
  record.isCorrect = isCorrect;
  record.stepCompleted = step;
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(record));
}

// Records the round's lists as laid, including round two's exchanged entries, with the pointer's
// path and the keyword and colour that met. The step is 1 or 2 during the rounds; outside them the
// lists are empty.
void Manager::SendActionResponse(const MovablePiece& truck, const StaticPiece& piece, bool isCorrect) const {
  std::vector<std::string> left, right;
  if (RoundIdx >= 0 && RoundIdx <= 1) {
    const auto& info = RandomInfoPerRound[static_cast<size_t>(RoundIdx)];
    left = info.left;
    right = info.right;
  }
  std::vector<LinePoint> line;
  for (const auto& p : truck.road().pointerLineInfo()) line.push_back({p.x, p.y});
  DataCollection::SendActionResponse(left, right, line, {truck.carData.keyword, piece.colorData.name},
                                     isCorrect, RoundIdx + 1);
}

void Manager::CreateIdleTutorial() {
  Engine::Ref<Manager> self = this;
  CreateIdleTimer(
      [self] {
        if (self) self->OnIdleTutorial();
      },
      [self] {
        if (self) self->OnIdleAffordance();
      });
}

void Manager::OnIdleTutorial() {
  // Paused until the narration ends, so the prompt's own length does not count as idle time.
  ExerciseTutorial::Pause();
  PlayNarrationSound(Narration::DRAG_TRUCK_TO_STATION, kVoiceChannel, [] { ExerciseTutorial::Resume(); });
  OnTutorial.Invoke();
}

// Prompts one to three are spoken and resume the timer when the voice ends. From the fourth on, a
// silent wait as long as the clip takes its place, or none if the narration is missing.
void Manager::OnIdleAffordance() {
  ExerciseTutorial::Pause();
  if (AffordancePromptIsSpoken(affordanceNarrationCount)) {
    PlayNarrationSound(Narration::DRAG_TRUCK, kVoiceChannel, [] { ExerciseTutorial::Resume(); });
  } else {
    auto at = data.Narrations.find(Narration::DRAG_TRUCK);
    StartRoutine(ResumeAfter(at == data.Narrations.end() ? 0 : GetAudioClipLength(at->second.audio)));
  }
  OnAffordance.Invoke();
}

Engine::Routine Manager::ResumeAfter(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  ExerciseTutorial::Resume();
}

// Passes the event on to the receivers in list order and skips those that are gone; the three
// handlers below do the same.
void UIDragEventHandler::OnBeginDrag(Engine::PointerEventData& e) {
  for (auto& receiver : receivers)
    if (receiver) receiver->OnBeginDrag(e);
}

void UIDragEventHandler::OnDrag(Engine::PointerEventData& e) {
  for (auto& receiver : receivers)
    if (receiver) receiver->OnDrag(e);
}

void UIDragEventHandler::OnEndDrag(Engine::PointerEventData& e) {
  for (auto& receiver : receivers)
    if (receiver) receiver->OnEndDrag(e);
}

void UIDragEventHandler::OnPointerExit(Engine::PointerEventData& e) {
  for (auto& receiver : receivers)
    if (receiver) receiver->OnPointerExit(e);
}

}  // namespace ColorMatch
