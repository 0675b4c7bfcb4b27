/*
 * Runs one game from its content row to the outro. Awake gathers the spots, Start begins the
 * intro, and the intro's callback starts Tutorial, which opens play by setting isGameStart. From
 * then on Update records presses and counts down to hints, while FindShapeState strikes found
 * spots off and ends the game when none is left. hintList holds indexes into spotList, so spotList
 * must keep its order and size once Awake has filled both.
 */
#include "activities/counting/shape_spots/ShapesSpots_GameManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

using Lessons::SequenceManager;

namespace ShapeSpots {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }

// Removes the prefix wherever it occurs, so "zentri_voice/rusk_circle" becomes "circle". The
// search resumes at the place of the cut, which also catches a prefix that follows directly.
std::string WithoutVoicePrefix(std::string path) {
  const std::string prefix = "zentri_voice/rusk_";
  for (size_t at = path.find(prefix); at != std::string::npos; at = path.find(prefix, at))
    path.erase(at, prefix.size());
  return path;
}
}  // namespace

ShapesSpots_GameManager::ShapesSpots_GameManager()
    : ActivityManager(kSoundFolder, "ShapesSpots_GameManager") {}

void ShapesSpots_GameManager::Awake() {
  RegisterInstance();
  // Inactive spots get their host too, although the list below takes just the active ones.
  for (auto* spot : Engine::FindObjectsOfType<ShapesSpots_Spot>(true)) spot->host = this;
  TakeExercise();
  BindBack(BackRule{});
  if (SpotsParent) {
    for (int i = 0; i < SpotsParent->childCount(); ++i) {
      auto* child = SpotsParent->GetChild(i);
      if (!child->gameObject()->activeInHierarchy()) continue;
      if (auto* spot = child->GetComponent<ShapesSpots_Spot>()) spotList.emplace_back(spot);
    }
  }
  for (int i = 0; i < static_cast<int>(spotList.size()); ++i) hintList.push_back(i);
  // Without a canvas mainCanvas stays null, and GetScreenPos falls back to the screen's size.
  if (auto* canvas = GetComponentInParent<Engine::Canvas>())
    mainCanvas = dynamic_cast<Engine::RectTransform*>(canvas->rootCanvas()->transform());
}

void ShapesSpots_GameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void ShapesSpots_GameManager::OnLeaving() { SoundManager::AllStop(); }

void ShapesSpots_GameManager::Start() {
  isFirstGame = launch().tutorial;
  // Without a row nothing further happens, and nothing is logged.
  auto row = Orvane::MasterTableZentriShapeSpot::GetInfo(exerciseID);
  // isGameStart then stays false, so Update does nothing and the empty masterTable is not read by
  // a press.
  if (!row) {
    RefuseSilently("row exists");
    return;
  }
  // Kept before the sequence starts, because the callback, the press records and the finds read it
  // without a check.
  masterTable = *row;
  // The intro may outlast the manager, so the callback holds a reference it can test before use.
  Engine::Ref<ShapesSpots_GameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
}

void ShapesSpots_GameManager::SequenceCallBack() {
  StartRoutine(Tutorial());
  EngineExtension::PlaySound(TextOf(masterTable->Bgm), kSoundFolder, true, 0);
}

Engine::Routine ShapesSpots_GameManager::Tutorial() {
  co_await Engine::NextFrame();
  // A replay skips the hand and its two seconds, and starts on the next frame.
  if (isFirstGame && tutorialHandAnimator) {
    tutorialHandAnimator->gameObject()->SetActive(true);
    tutorialHandAnimator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2);
    tutorialHandAnimator->SetTrigger("fadeout");
  }
  isGameStart = true;
  for (auto& spot : spotList) spot->StartShapeGame();
}

// A press restarts the five seconds, and on the frame the time runs out it wins over the hint.
void ShapesSpots_GameManager::Update() {
  if (!isGameStart || isGameEnd) return;
  bool pressed = Engine::Input::GetMouseButtonDown(0);
  if (pressed) RecordPress();
  hintTimer -= Engine::Time::deltaTime();
  if (pressed) {
    hintTimer = 5;
  } else if (hintTimer <= 0) {
    CallHint();
    hintTimer = 5;
  }
}

void ShapesSpots_GameManager::RecordPress() {
  Engine::Vector2 pointer = Engine::Input::mousePosition();
  Engine::Vector2 at = GetScreenPos(pointer);
  DataCollection_SpotTheShape_Coordinate coordinate{static_cast<int>(at.x), static_cast<int>(at.y)};
  bool isCorrect = RayCast2D(pointer);
  // A miss is recorded with an empty answer.
  std::string answer = isCorrect ? WithoutVoicePrefix(TextOf(masterTable->ObjectAudio)) : "";
  DataCollection_SpotTheShape_Coordinate_Hint hint;
  // Once a hint was shown, its place: a hint at x 0 would otherwise read as no hint at all.
  if (hintShown_) {
    hint.x = static_cast<int>(rightBeforeArrodanceObject_.x);
    hint.y = static_cast<int>(rightBeforeArrodanceObject_.y);
  }
  SpotTheShapeDataCollection(coordinate, hint, std::move(answer), isCorrect);
}

// Turns a screen point into canvas units from the middle: on a 1000 × 500 screen with a canvas of
// the same size, (750, 125) becomes (250, -125). The halves are integer divisions, so an odd size
// leaves no half pixel.
Engine::Vector2 ShapesSpots_GameManager::GetScreenPos(Engine::Vector2 p) const {
  const int w = Engine::Screen::width(), h = Engine::Screen::height();
  Engine::Vector2 size = mainCanvas ? Engine::Vector2{mainCanvas->rect().width, mainCanvas->rect().height}
                                    : Engine::Vector2{static_cast<float>(w), static_cast<float>(h)};
  float x = (p.x - static_cast<float>(w / 2)) / static_cast<float>(w) * size.x;
  float y = (p.y - static_cast<float>(h / 2)) / static_cast<float>(h) * size.y;
  return {std::trunc(x), std::trunc(y)};
}

bool ShapesSpots_GameManager::RayCast2D(Engine::Vector2 screenPosition) {
  auto* system = Engine::EventSystem::current();
  if (!system) return false;
  Engine::PointerEventData data(system);
  data.position = screenPosition;
  std::vector<Engine::RaycastResult> results;
  // Goes through all hits and not just the topmost, so something lying over a spot doesn't hide
  // it.
  system->RaycastAll(data, results);
  for (const auto& result : results) {
    if (!result.gameObject) continue;
    // Only a spot's shape object is a hit, found or not: another button of the screen is no spot.
    for (const auto& spot : spotList)
      if (spot && spot->Spots() && spot->Spots()->gameObject() == result.gameObject) {
        Debug::Log("Hit!!!!!! int spot");
        return true;
      }
  }
  return false;
}

void ShapesSpots_GameManager::SpotTheShapeDataCollection(
    DataCollection_SpotTheShape_Coordinate coordinate,
    DataCollection_SpotTheShape_Coordinate_Hint coordinateHint, std::string answer, bool isCorrect) {
  DataCollection_SpotTheShape record;
  record.coordinate = coordinate;
  record.coordinateHint = coordinateHint;
  record.answer = std::move(answer);
  record.isCorrect = isCorrect;
  LogRecord(record);
}

void ShapesSpots_GameManager::CallHint() {
  if (hintList.empty()) return;
  int index = hintList[Engine::Random::Range(0, static_cast<int>(hintList.size()))];
  // Until a first spot is found in a first game, the hint goes to spot 0, beside which the hand
  // stood. Index 0 is still in hintList then, since no spot has been struck off.
  if (isFirstGame && !isTutorialTargetClear) index = 0;
  auto* spot = spotList[index].Get();
  spot->HintSequence();
  auto* shape = spot->Spots();
  // Adds up the offsets of shape, group and spot, which gives a place relative to the spots'
  // parent. That parent sits at the canvas middle, so the result compares directly with
  // GetScreenPos: spot 0 gives (-330, 60).
  Engine::Vector3 place = shape->localPosition() + spot->transform()->localPosition();
  if (shape->parent()) place = place + shape->parent()->localPosition();
  rightBeforeArrodanceObject_ = place;
  hintShown_ = true;
}

void ShapesSpots_GameManager::FindShapeState(ShapesSpots_Spot* correctSpot) {
  isTutorialTargetClear = true;
  std::string word = TextOf(masterTable->ObjectAudio);
  // The word is copied into the action, which runs half a second after this call has returned.
  auto say = [word] { EngineExtension::PlayOneShotSound(word, kSoundFolder, 0); };
  if (auto* app = AppNavigator::Instance())
    app->StartDelayAction(0.5f, say);
  else
    EngineExtension::WaitForSeconds(this, 0.5f, say);
  auto it =
      std::find_if(spotList.begin(), spotList.end(), [&](const auto& s) { return s.Get() == correctSpot; });
  // A spot that is not in the list gives the list's size, an index hintList doesn't hold, so
  // nothing is erased.
  int index = static_cast<int>(it - spotList.begin());
  hintList.erase(std::remove(hintList.begin(), hintList.end(), index), hintList.end());
  if (hintList.empty()) {
    Debug::Log("Game Clear!!");
    // Stops presses and hints at once, while the outro waits 2.5 s and so begins after the word,
    // which starts at 0.5 s.
    isGameEnd = true;
    Engine::Ref<ShapesSpots_GameManager> self = this;
    EngineExtension::WaitForSeconds(this, 2.5f, [self] {
      if (self) self->GameEndSequence();
    });
    return;
  }
  // Pauses just the spots still to be found, each in a routine of its own.
  for (int i : hintList) spotList[i]->StartRoutine(spotList[i]->PauseShpaeGame());
}

void ShapesSpots_GameManager::GameEndSequence() {
  isFirstGame = false;
  FinishWithOutro();
}

}  // namespace ShapeSpots
