/*
 * Turns the drag piece's callbacks into match attempts and hub events. A press is refused while
 * the tile is paused; a drag raises the host's flags and the try count, and its drop is judged
 * from the raw hit list. A right drop announces the match and takes the tile out of play, while
 * any other drop is recorded as wrong and glides back to the strip. The pointer events run beside
 * this and only feed the scroll list.
 */
#include "activities/rhyme_matching/word_tiles/MatchSecDragParts.h"

#include <algorithm>

#include "activities/rhyme_matching/word_tiles/MatchSecGlobalEventManager.h"
#include "engine/debug/Debug.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Runtime.h"

namespace ExerciseMatchSec {

void MatchSecDragParts::Awake() {
  piece_ = GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = gameObject()->AddComponent<Activities::DragPiece>();
  // The tile's own background and word come first under the finger; the tag's text is the third.
  piece_->settings.leaveOwnHitsOut = false;
  // Refuses every object here, because OnDrop decides the match itself from the hits it is handed.
  piece_->dropTest = [](Engine::GameObject*) { return false; };
  Engine::Ref<MatchSecDragParts> self = this;
  piece_->mayPress = [self](const Activities::DragPiece&) { return self && !self->isDragPause_; };
  piece_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                          const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->OnDrop(hits);
  };
  piece_->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnTap();
  };
  matchTriedId_ =
      MatchSecGlobalEventManager::OnMatchTried().Connect([self](bool success, const std::string&) {
        if (self) self->OnMatchTried(success);
      });
  animationFinishId_ = MatchSecGlobalEventManager::OnMatchAnimationFinish().Connect([self](int) {
    if (self) self->OnMatchAnimationFinish();
  });
}

void MatchSecDragParts::Start() {
  if (!scrollRect) scrollRect = GetComponentInParent<Engine::ScrollRect>();
}

// The strip scrolls with a drag the tile takes (not with one refused while it is paused).
void MatchSecDragParts::OnBeginDrag(Engine::PointerEventData& e) {
  // Decided once at the start and kept, so a refused drag passes no later move or end to the
  // scroll list.
  scrolling_ = scrollRect && piece_ && piece_->isHeld();
  if (scrolling_) scrollRect->OnBeginDrag(e);
}

void MatchSecDragParts::OnDrag(Engine::PointerEventData& e) {
  if (scrolling_ && scrollRect) scrollRect->OnDrag(e);
}

void MatchSecDragParts::OnEndDrag(Engine::PointerEventData& e) {
  if (scrolling_ && scrollRect) scrollRect->OnEndDrag(e);
  scrolling_ = false;
}

void MatchSecDragParts::OnDestroy() {
  MatchSecGlobalEventManager::OnMatchTried().Disconnect(matchTriedId_);
  MatchSecGlobalEventManager::OnMatchAnimationFinish().Disconnect(animationFinishId_);
}

// The drag parent is copied to the piece here, so it must be set, and Awake must have run, before
// this call.
void MatchSecDragParts::SetWord(const std::string& word) {
  word_ = word;
  if (uiText) uiText->SetText(word);
  if (piece_ && dragParent) piece_->settings.dragParent = dragParent;
}

void MatchSecDragParts::OnBeginDrag() {
  auto* m = host.Get();
  // Counted as the drag starts, so the number recorded at the drop includes the current drag: the
  // first drop is attempt 1.
  ++tryCount_;
  if (m) {
    m->isFirstTouch = true;
    m->isDragStart = true;
    // The review records' count: this tile's drags before this one.
    m->totalTryCountForDataCollection = tryCount_ - 1;
  }
  MatchSecGlobalEventManager::DragStart(true, word_, false);
}

void MatchSecDragParts::OnDrop(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = host.Get();
  // Blocks a new press until FlyBack ends or, after a right drop, until the reaction finishes.
  isDragPause_ = true;
  if (m) m->isDragEnd = true;
  MatchSecGlobalEventManager::DragStart(false, word_, false);
  // Stays null with fewer than three hits or a third hit of another name; such a drop is still
  // recorded as wrong, but MatchTried is not raised.
  Engine::Text* target = nullptr;
  if (hits.size() > 2 && hits[2].gameObject && hits[2].gameObject->name() == tagName)
    target = hits[2].gameObject->GetComponent<Engine::Text>();
  if (target && target->text() == word_) {
    target->SetFontSize(35);
    target->resizeTextForBestFit = true;
    target->resizeTextMaxSize = 35;
    // Done before the tile is hidden, so that it rests in the strip, where DragCountOf searches
    // inactive tiles too.
    piece_->ReturnHome();
    MatchSecGlobalEventManager::MatchTried(true, target->text());
    gameObject()->SetActive(false);
    if (m) {
      // Leaves the list so that the idle hint can no longer pick a placed tile.
      std::erase_if(m->dragObjList, [this](const auto& tile) { return tile.Get() == this; });
      m->KeywordPalyDataCollection(word_, tryCount_, true, false);
    }
    return;
  }
  if (m) m->isDragStart = false;
  if (target) MatchSecGlobalEventManager::MatchTried(false, target->text());
  if (m) m->KeywordPalyDataCollection(word_, tryCount_, false, false);
  flyBack_ = StartRoutine(FlyBack());
}

Engine::Routine MatchSecDragParts::FlyBack() {
  // The drop point is read before ReturnHome moves the tile, and the parent used for the
  // conversion after it.
  Engine::Vector3 dropped = transform()->position();
  piece_->ReturnHome();
  // In the strip's own space: the strip may still be springing back from the drag's scroll.
  Engine::Vector3 slot = transform()->localPosition();
  Engine::Vector3 from =
      transform()->parent() ? transform()->parent()->InverseTransformPoint(dropped) : dropped;
  transform()->SetLocalPosition(from);
  for (float elapsed = 0;;) {
    elapsed += Engine::Time::deltaTime();
    // Capped at 1 so the last step lands exactly on the slot: 0.35 s of the 0.7 gives t = 0.5,
    // half way.
    float t = std::min(elapsed / flyBackSeconds, 1.0f);
    transform()->SetLocalPosition(from + (slot - from) * t);
    if (t >= 1) break;
    co_await Engine::NextFrame();
  }
  isDragPause_ = false;
}

void MatchSecDragParts::OnTap() {
  if (isDragPause_ || !clickable_) return;
  // Makes the manager's Update restart its idle count, as the end of a drag does.
  if (auto* m = host.Get()) m->isDragEnd = true;
  MatchSecGlobalEventManager::DragStart(false, word_, true);
}

// Every tile hears this, not just the dropped one, so the whole strip is held during a reaction.
void MatchSecDragParts::OnMatchTried(bool isSuccess) {
  if (!isSuccess) return;
  isDragPause_ = true;
  clickable_ = false;
}

void MatchSecDragParts::OnMatchAnimationFinish() {
  isDragPause_ = false;
  clickable_ = true;
}

void MatchSecDragParts::OnApplicationPause(bool paused) {
  if (!paused || !gameObject()->activeInHierarchy()) return;
  try {
    Debug::Log("App Continue");
    // A stopped FlyBack never reaches its last line, so the slot and the pause flag are restored
    // here instead.
    if (flyBack_) StopRoutine(flyBack_);
    if (piece_) piece_->ReturnHome();
    isDragPause_ = false;
  } catch (const std::exception& e) {
    Debug::LogWarning(e.what());
  }
}

}  // namespace ExerciseMatchSec
