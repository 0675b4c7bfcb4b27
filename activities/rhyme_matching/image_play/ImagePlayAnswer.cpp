/*
 * Carries a picture through one drag. The drag piece set up in Awake asks the host whether a press
 * may start, then calls OnBeginDrag, which claims the drag, and OnDrop, which releases it. Between
 * the two, Update samples positions that FindIndex puts into the drop's record. A match goes to
 * the host, a miss glides back through ResetItem. The drag flag and the held picture's index live
 * on the host and are shared by the pictures, so whatever ends a drag must clear both.
 */
#include "activities/rhyme_matching/image_play/ImagePlayAnswer.h"

#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"
#include "engine/resources/Resources.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

namespace ImagePlay {

void ImagePlayAnswerItem::Awake() {
  if (!item) return;
  piece_ = item->GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = item->gameObject()->AddComponent<Activities::DragPiece>();
  piece_->dropTest = Activities::DropOnComponent<ImagePlayQuestionItem>();
  Engine::Ref<ImagePlayAnswerItem> self = this;
  // Refusing a press while a picture is held keeps a second one from overwriting
  // currentAnswerItemIndex mid-drag.
  piece_->mayPress = [self](const Activities::DragPiece&) {
    auto* m = self ? self->host.Get() : nullptr;
    return m && m->EnableDrag() &&
           (m->State() == ImagePlayState::Game || m->State() == ImagePlayState::Tutorial) && !m->IsDrag();
  };
  piece_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece_->onFollow = [self](Activities::DragPiece& p) {
    if (self) p.transform()->SetLocalScale(self->DragScale);
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->OnDrop(target);
  };
}

void ImagePlayAnswerItem::Init(const std::string& path) {
  auto sprite = ::Resources::Load<Engine::Sprite>(path);
  if (!sprite) return;
  if (item) {
    item->SetSprite(sprite);
    item->gameObject()->SetActive(true);
  }
  if (affordance) {
    affordance->SetSprite(sprite);
    hintColor_ = affordance->color();
    hintColor_.a = 0.01f;
  }
}

void ImagePlayAnswerItem::OnBeginDrag() {
  auto* m = host.Get();
  if (!m) return;
  m->currentAnswerItemIndex = index;
  m->SetIsDrag(true);
  m->PlayVoice(index);
  // The first drag ends the tutorial at once, not at the drop, so idle hints replace its prompt
  // even after a miss.
  if (m->State() == ImagePlayState::Tutorial) {
    m->HideTutorial();
    m->SetState(ImagePlayState::Game);
  }
  lineCoordinates_.clear();
  sampling_ = true;
  sampleTime_ = 0;
}

void ImagePlayAnswerItem::Update() {
  if (!sampling_ || !item) return;
  sampleTime_ += Engine::Time::deltaTime();
  // The clock restarts from zero, so samples lie a little over 0.2 s apart. A shorter drag leaves
  // the path empty and the record's coordinate at 0, 0.
  if (sampleTime_ > lineRecordInterval) {
    auto at = item->transform()->position();
    lineCoordinates_.push_back({at.x, at.y});
    sampleTime_ = 0;
  }
}

int ImagePlayAnswerItem::FindIndex(Engine::GameObject* slotObject) {
  auto* m = host.Get();
  ImagePlayHost::ImagePlayDataCollectionInfo record;
  const auto& keywords = m ? m->Keywords() : std::vector<std::string>{};
  auto word = [&](int i) {
    return i >= 0 && i < static_cast<int>(keywords.size()) ? keywords[static_cast<size_t>(i)] : "";
  };
  record.interactedWord = word(index);
  if (!lineCoordinates_.empty()) record.coordinate = {lineCoordinates_.back().x, lineCoordinates_.back().y};
  for (auto& p : lineCoordinates_) record.line.push_back({p.x, p.y});
  auto* slot = slotObject ? slotObject->GetComponent<ImagePlayQuestionItem>() : nullptr;
  // For picture 2, slot 2 returns 2, slot 4 returns -2 and records keyword 4 as matched, and no
  // slot returns -1 with "null". OnDrop can therefore test the sign alone.
  int result = indexEmpty;
  record.imageMatched = "null";
  if (slot) {
    record.imageMatched = word(slot->index());
    record.isCorrect = slot->index() == index;
    result = record.isCorrect ? index : indexWrong;
  }
  if (m) m->DataCollectionAction(record);
  return result;
}

void ImagePlayAnswerItem::OnDrop(Engine::GameObject* slot) {
  auto* m = host.Get();
  if (!m) return;
  m->currentAnswerItemIndex = -1;
  m->SetIsDrag(false);
  int found = FindIndex(slot);
  if (found >= 0) {
    m->PlaySoundCorrect(found);
    if (piece_) piece_->ReturnHome();
    m->ApplyClearIndex(found);
  } else {
    if (found == indexWrong) m->PlaySoundWrong();
    ResetItem();
  }
  lineCoordinates_.clear();
  sampling_ = false;
}

void ImagePlayAnswerItem::ResetItem() {
  if (!item || !piece_) return;
  // The world position is taken before ReturnHome and restored after it, so the glide starts where
  // the picture was let go and ends at the local origin.
  Engine::Vector3 dropped = item->transform()->position();
  piece_->ReturnHome();
  item->transform()->SetPosition(dropped);
  Engine::TweenLocalMove(item->transform(), {0, 0, 0}, ResetDuration);
  Engine::TweenScale(item->transform(), 1.0f, ResetDuration);
}

void ImagePlayAnswerItem::Affordance() { StartRoutine(Hint()); }

Engine::Routine ImagePlayAnswerItem::Hint() {
  auto* m = host.Get();
  if (!affordance || !m) co_return;
  affordance->gameObject()->SetActive(true);
  // By default the alpha climbs by 1.5 * 0.5 = 0.75, from 0.01 to about 0.76, and falls again; two
  // rounds take about two seconds. Restarting from hintColor_ keeps frame-time overshoot from
  // building up.
  for (int i = 0; i < m->AffordanceRepeat; ++i) {
    Engine::Color c = hintColor_;
    for (float t = 0; t < m->answerAffordanceDelay; co_await Engine::NextFrame()) {
      t += Engine::Time::deltaTime();
      c.a += m->answerAffordanceIntensity * Engine::Time::deltaTime();
      if (affordance) affordance->SetColor(c);
    }
    for (float t = 0; t < m->answerAffordanceDelay; co_await Engine::NextFrame()) {
      t += Engine::Time::deltaTime();
      c.a -= m->answerAffordanceIntensity * Engine::Time::deltaTime();
      if (affordance) affordance->SetColor(c);
    }
  }
  if (affordance) affordance->gameObject()->SetActive(false);
}

// Cancels the drag without FindIndex, so no drop is recorded and no sound plays. A picture that is
// not the one held returns early.
void ImagePlayAnswerItem::ApplicationPauseReset() {
  auto* m = host.Get();
  if (!m || m->currentAnswerItemIndex != index) return;
  m->currentAnswerItemIndex = -1;
  m->SetIsDrag(false);
  ResetItem();
  lineCoordinates_.clear();
  sampling_ = false;
}

void ImagePlayAnswerItem::OnApplicationPause(bool paused) {
  if (!paused) ApplicationPauseReset();
}

void ImagePlayAnswer::Init(const std::vector<std::string>& paths) {
  for (size_t i = 0; i < items.size() && i < paths.size(); ++i)
    if (items[i]) items[i]->Init(paths[i]);
}

void ImagePlayAnswer::ShufflePos() {
  std::vector<Engine::Vector3> places;
  // Places are copied before a picture moves, or later moves would read changed ones. They are the
  // current places, so a second call shuffles the first one's result.
  for (auto& item : items) places.push_back(item ? item->transform()->localPosition() : Engine::Vector3{});
  const auto& order =
      shuffles[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(shuffles.size())))];
  // Under {0, 3, 1, 5, 2, 4} picture 1 takes place 3 and picture 2 takes place 1. Each row is a
  // permutation, so no two pictures share a place.
  for (size_t i = 1; i < items.size() && i < order.size(); ++i)
    if (items[i]) items[i]->transform()->SetLocalPosition(places[static_cast<size_t>(order[i])]);
}

Engine::Vector3 ImagePlayAnswer::FindPos(int index) const {
  // A bad index or empty entry yields the zero vector, which looks the same as a picture at the
  // origin.
  if (index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<size_t>(index)]) return {};
  return items[static_cast<size_t>(index)]->transform()->localPosition();
}

void ImagePlayAnswer::ClearIndex(int index) {
  if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<size_t>(index)] &&
      items[static_cast<size_t>(index)]->item)
    items[static_cast<size_t>(index)]->item->gameObject()->SetActive(false);
}

void ImagePlayAnswer::ApplicationPauseReset(int index) {
  if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<size_t>(index)])
    items[static_cast<size_t>(index)]->ApplicationPauseReset();
}

}  // namespace ImagePlay
