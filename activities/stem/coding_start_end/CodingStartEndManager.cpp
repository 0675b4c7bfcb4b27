/*
 * Runs a game in which the player drags characters onto START tiles and each then walks its road
 * to an end. GameInitialize sets up models and pictures, and the last model to load makes
 * FennixLoaded bind them and draw the map. GameStart opens dragging; a drop goes through
 * FennixDragEnd to FennixPlay, which alternates with OnArrive cell by cell until the road ends.
 * Once all characters have arrived, GameCheckState moves to the next map or to the outro. The
 * callbacks hold weak references and test them, since the manager may be gone by the time they
 * run.
 */
#include "activities/stem/coding_start_end/CodingStartEndManager.h"

#include <cstdio>

#include "activities/common/SceneKit.h"
#include "activities/stem/coding_map/FennixModel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/TextAsset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using Lessons::SequenceManager;

namespace Coding {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

// Goes through all ids instead of stopping at the first failure, so each missing model is
// reported. Require stands before `&& ok` because the other order would skip its message once ok
// is false.
bool CodingStartEndManager::CheckMap(const DragMap& map, const std::string& path) {
  bool ok = true;
  for (const auto& id : map.modelIds)
    if (!::Resources::Load<Engine::TemplateAsset>(Engine::Format(kFennixModelPath, id)))
      ok = Require(false, "map " + path + ": line 3: no character model " + id) && ok;
  return ok;
}

void CodingStartEndManager::Start() {
  if (refused()) return;
  // 3599 seconds is 59:59, the last value that keeps two digits of minutes below the hour in the
  // outro's format.
  if (timer) timer->Initialize(3599);
  isTutorial = !IsClear();
  // The board is set up before the intro is started, so the models can load while it plays.
  GameInitialize();
  const auto& r = *masterDataInfo;
  Engine::Ref<CodingStartEndManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.CloseSentence,
                r.IntroSentenceAudio.value_or(""), r.CloseSentenceAudio, [self] {
                  if (!self) return;
                  if (!self->isTutorial) {
                    if (self->timer) self->timer->StartTimer();
                    self->GameStart();
                    return;
                  }
                  // The tutorial starts the timer and calls GameStart itself when it ends, so this
                  // branch does neither.
                  self->isTutorial = false;
                  self->StartRoutine(self->Tutorial());
                });
}

// Tweens and routines are stopped before the base class tears down, so that none of them goes on
// working on objects of a closing scene.
void CodingStartEndManager::OnDestroy() {
  Engine::Tweens::KillInScene(gameObject()->scene());
  StopAllRoutines();
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

// Clears the board and sets up the map numbered gamePlayCount; past the last map the board stays
// empty. Tiles are not made here but in DrawMap, after the characters have loaded.
void CodingStartEndManager::GameInitialize() {
  ClearAreas();
  ++setups_;
  fennixCount = fennixLoadCount = fennixEndCount = 0;
  fennixModel.clear();
  fennixList.clear();
  tileMapList.clear();
  fennixMove = false;
  if (gamePlayCount >= static_cast<int>(maps_.size())) return;
  map = maps_[gamePlayCount];
  float tile = map.placement.tileSize;
  auto picture = ::Resources::Load<Engine::TemplateAsset>(kDragFennixRendererPath);
  Engine::Ref<CodingStartEndManager> self = this;
  // Each setup has its own number, so a model of an earlier map that finishes loading late is not
  // counted for this one.
  int setup = setups_;
  for (size_t n = 0; n < map.modelIds.size(); ++n) {
    const auto& id = map.modelIds[n];
    auto model = ::Resources::Load<Engine::TemplateAsset>(Engine::Format(kFennixModelPath, id));
    // Skipping before either list grows keeps fennixModel and fennixList paired by index, which
    // FennixLoaded relies on.
    if (!model || !picture) continue;
    auto* modelObject = model->Instantiate(modelArea.Get());
    // Sets the models apart so that one does not stand in another's camera: with a spacing of 100
    // they are at 1000, 1100 and 1200 on both axes.
    float spread = map.spacing * static_cast<float>(n);
    modelObject->transform()->SetLocalPosition({1000 + spread, 1000 + spread, 200});
    modelObject->transform()->SetLocalScale({2, 2, 1});
    if (auto* loader = FennixLoaderOf(modelObject))
      loader->OnLoad.push_back([self, setup] {
        if (self && self->setups_ == setup) self->FennixLoaded();
      });
    fennixModel.emplace_back(modelObject);

    auto* object = picture->Instantiate(rendererArea.Get());
    object->SetName("fennix_" + id);
    auto* rect = object->GetComponent<Engine::RectTransform>();
    auto spot = map.WaitingSpot(static_cast<int>(n));
    // With the scale of 1.3 below, the picture covers 0.91 of a tile: 70 units drawn as 91 for a
    // tile of 100.
    rect->SetSizeDelta({0.7f * tile, 0.7f * tile});
    rect->SetLocalPosition({spot.x, spot.y, 0});
    rect->SetLocalScale({1.3f, 1.3f, 1});
    if (auto* image = object->GetComponent<Engine::RawImage>())
      image->SetTexture(::Resources::Load<Engine::RenderTexture>(Engine::Format(kFennixTexturePath, id)));
    object->AddComponent<LineDataCollection>();
    auto* fennix = object->AddComponent<DragFennixController>();
    fennix->soundFolder = kSoundFolder;
    // Finds the tile whose character position lies within 1 unit of `at` on both axes, else null.
    // It searches the manager's list at the time of the call, because the tiles do not exist yet
    // when this is set.
    fennix->tileAt = [self](Engine::Vector3 at) -> TileMapItem* {
      if (!self) return nullptr;
      const auto& p = self->map.placement;
      for (auto& t : self->tileMapList)
        if (t) {
          auto c = p.CharacterPosition(t->tileX, t->tileY);
          if (std::abs(c.x - at.x) < 1 && std::abs(c.y - at.y) < 1) return t.Get();
        }
      return nullptr;
    };
    fennixList.emplace_back(fennix);
  }
  // Set only after the loop, so that skipped ids do not count. FennixLoaded compares against it,
  // which requires the load callbacks to come after this point.
  fennixCount = static_cast<int>(fennixList.size());
}

// Acts on the last load only: with three characters the first two calls just count. Binding has to
// wait until the characters exist.
void CodingStartEndManager::FennixLoaded() {
  if (++fennixLoadCount < fennixCount) return;
  Engine::Ref<CodingStartEndManager> self = this;
  float tile = map.placement.tileSize;
  for (size_t n = 0; n < fennixList.size() && n < fennixModel.size(); ++n) {
    auto& fennix = fennixList[n];
    if (!fennix) continue;
    fennix->SetCharacterInfo(fennixModel[n].Get(), tile, sounds_);
    fennix->OnDragAction = [self](DragFennixController* f, TileMapItem* t) {
      if (self) self->FennixDragEnd(f, t);
    };
  }
  DrawMap();
}

void CodingStartEndManager::DrawMap() {
  const auto& g = map.mapData;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      int v = g.At(x, y);
      if (v < 0) continue;
      // The template number picks the tile's looks, while SetMapItem below receives the raw map
      // value, which the walking code tests.
      auto* tile = MakeTile(DragTemplateNumber(v), mapArea.Get());
      if (!tile) continue;
      auto at = map.placement.MapPoation(x, y);
      tile->transform()->SetLocalPosition({at.x, at.y, 0});
      tile->transform()->SetLocalScale({map.placement.perScale, map.placement.perScale, 1});
      tile->SetMapItem(v, x, y, map.placement.perScale, "");
      tileMapList.emplace_back(tile);
    }
}

TileMapItem* CodingStartEndManager::TileAt(Cell c) const {
  for (auto& t : tileMapList)
    if (t && t->tileX == c.x && t->tileY == c.y) return t.Get();
  return nullptr;
}

// Moves the hand from the first waiting character to a START tile, then opens the game. Without a
// hand or a START tile it skips the demonstration but still starts play.
Engine::Routine CodingStartEndManager::Tutorial() {
  Cell first{-1, -1};
  // The break leaves only the inner loop; the test of first.x ends the outer one. The search goes
  // column by column, so the leftmost START wins.
  for (int x = 0; x < map.mapData.width() && first.x < 0; ++x)
    for (int y = 0; y < map.mapData.height(); ++y)
      if (map.mapData.At(x, y) == TileType::START) {
        first = {x, y};
        break;
      }
  co_await Engine::WaitForSeconds(0.5f);
  if (handTransform && first.x >= 0) {
    auto spot = map.WaitingSpot(0);
    handTransform->SetLocalPosition({spot.x, spot.y - 60 * map.placement.perScale, 0});
    handTransform->SetAsLastSibling();  // over the map drawn since
    handTransform->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    auto end = map.placement.MapPoation(first.x, first.y);
    Engine::TweenLocalMove(handTransform.Get(), {end.x, end.y, 0}, 1);
    co_await Engine::WaitForSeconds(1);
    handTransform->gameObject()->SetActive(false);
  }
  if (timer) timer->StartTimer();
  GameStart();
}

// Stops a running hint loop first, so that two never run at once. Characters already placed stay
// locked.
void CodingStartEndManager::GameStart() {
  if (hints_) StopRoutine(hints_);
  for (auto& f : fennixList)
    if (f && !f->isClear) f->isPlay = true;
  hints_ = StartRoutine(AffordanceAnimation());
}

// Loops until its routine is stopped, lighting the free START tiles for 1.9 seconds in every 6.9.
// Each effect is a routine of its own, so stopping the loop does not leave a tile lit.
Engine::Routine CodingStartEndManager::AffordanceAnimation() {
  for (;;) {
    co_await Engine::WaitForSeconds(5);
    if (!fennixMove)
      for (auto& t : tileMapList)
        if (t && t->tileType == TileType::START && t->isPossible) StartRoutine(TileAnimation(t, 1.9f));
    co_await Engine::WaitForSeconds(1.9f);
  }
}

Engine::Routine CodingStartEndManager::TileAnimation(Engine::Ref<TileMapItem> tile, float seconds) {
  if (tile) tile->SetTileEffect(true);
  co_await Engine::WaitForSeconds(seconds);
  // Tested again because the tile may have been destroyed during the wait.
  if (tile) tile->SetTileEffect(false);
}

// A drop on no tile just restarts the hints. Otherwise the START tile is used up, all characters
// are locked while this one walks, and the step count and incoming direction are reset for the new
// walk.
void CodingStartEndManager::FennixDragEnd(DragFennixController* fennix, TileMapItem* tile) {
  if (hints_) StopRoutine(hints_);
  if (!tile) {
    hints_ = StartRoutine(AffordanceAnimation());
    return;
  }
  fennixMove = true;
  tile->isPossible = false;
  for (auto& f : fennixList)
    if (f) f->isPlay = false;
  fennix->isClear = true;
  steps_ = 0;
  came_ = fennixDirection::none;
  FennixPlay(fennix, tile);
}

// Takes one step along the road from `tile`. The step limit is the number of cells, so on a 5 by 4
// map a road that runs in a circle is cut off after 20 steps.
void CodingStartEndManager::FennixPlay(DragFennixController* fennix, TileMapItem* tile) {
  Road road = FollowRoad(map.mapData, tile->tileX, tile->tileY, came_);
  auto from = map.placement.CharacterPosition(tile->tileX, tile->tileY);
  auto to = map.placement.CharacterPosition(road.target.x, road.target.y);
  // A walk takes at most a step per cell; a road leading nowhere stops the character.
  bool walks = road.direction != fennixDirection::none &&
               map.mapData.Contains(road.target.x, road.target.y) &&
               steps_ < map.mapData.width() * map.mapData.height();
  if (road.direction != fennixDirection::none && !walks) {
    fennix->transform()->SetLocalPosition({from.x, from.y, 0});
    return;
  }
  if (walks) {
    ++steps_;
    // Seen from the next cell, the character came from the opposite side: after a step up, came_
    // is down. FollowRoad gets it to tell the way back from the way on.
    came_ = Opposite(road.direction);
  }
  Engine::Ref<CodingStartEndManager> self = this;
  fennix->StartFennixAnimation(walks ? road.direction : fennixDirection::none, {from.x, from.y, 0},
                               {to.x, to.y, 0}, tile, [self](DragFennixController* f, TileMapItem* t) {
                                 if (self) self->OnArrive(f, t);
                               });
}

void CodingStartEndManager::OnArrive(DragFennixController* fennix, TileMapItem* tile) {
  fennixMove = false;
  if (!tile) return;
  // Still on the road: take the next step, unless the road offers none.
  if (tile->tileType >= 2) {
    if (FollowRoad(map.mapData, tile->tileX, tile->tileY, came_).direction == fennixDirection::none) return;
    FennixPlay(fennix, tile);
    return;
  }
  // Reached an end (or a START without a road).
  if (hints_) StopRoutine(hints_);
  StartRoutine(TileAnimation(tile, 0.8f));
  ++fennixEndCount;
  // With three characters the first two arrivals unlock those not yet placed, and the third
  // finishes the map.
  if (fennixEndCount >= fennixCount) {
    GameCheckState();
    return;
  }
  Engine::Ref<CodingStartEndManager> self = this;
  for (auto& f : fennixList)
    if (f && !f->isClear) {
      f->OnDragAction = [self](DragFennixController* d, TileMapItem* t) {
        if (self) self->FennixDragEnd(d, t);
      };
      f->isPlay = true;
    }
}

// The count is raised before the test: with a maximum of 3, results 1 and 2 load the map of that
// index and 3 ends the game. The timer runs on between maps and stops before the closing delay,
// which is therefore not counted.
void CodingStartEndManager::GameCheckState() {
  ++gamePlayCount;
  Engine::Ref<CodingStartEndManager> self = this;
  if (gamePlayCount < gameMaxPlayCount) {
    StartRoutine(AfterSeconds(2, [self] {
      if (!self) return;
      self->GameInitialize();
      // Dragging stays locked for this second, since new characters become playable only through
      // GameStart.
      self->StartRoutine(AfterSeconds(1, [self] {
        if (self) self->GameStart();
      }));
    }));
    return;
  }
  if (timer) timer->StopTimer();
  StartRoutine(AfterSeconds(2, [self] {
    if (!self) return;
    if (self->backButton) self->backButton->gameObject()->SetActive(false);
    int seconds = self->timer ? self->timer->CurrentTime() : 0;
    char elapsed[16];
    // Minutes and seconds with leading zeros: 125 seconds gives 02:05.
    std::snprintf(elapsed, sizeof elapsed, "%02d:%02d", seconds / 60, seconds % 60);
    self->finished_ = true;
    SequenceManager::S_Outro(std::vector<std::string>{elapsed}, 1.0f);
  }));
}

}  // namespace Coding
