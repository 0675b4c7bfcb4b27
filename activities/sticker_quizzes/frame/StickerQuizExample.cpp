/*
 * Connects the events of a drag piece to the quiz's rules for one example. Awake installs the
 * callbacks; a release is judged by OnAnswer and then starts one of two flights, DropSticker into
 * the blank or ReturnPosition to the slot. An accepted release closes the frame's canTouch: a
 * wrong one opens it again in the same call, a right one leaves it closed in this class and hands
 * the landing to the frame. The isReturn flag lets a new drag end a return flight that is still
 * running.
 */
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"

#include <algorithm>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuiz {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void StickerQuizExample::ResetClickTimer() {
  if (auto* f = frame.Get(); f && f->bottomBar) f->bottomBar->ResetClickTimer();
}

void StickerQuizExample::Awake() {
  // A copy's references still name the original's parts: taken anew from its own object.
  image = GetComponent<Engine::Image>();
  // Left empty here; SetSprite looks it up under the present parent when it needs it.
  outlineImage = nullptr;
  piece_ = GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = gameObject()->AddComponent<Activities::DragPiece>();
  // OnAnswer applies the same two conditions, name and component, when it walks the hits; change
  // both together.
  piece_->dropTest = [](Engine::GameObject* hit) {
    return hit && hit->name().find("Blank") != std::string::npos && hit->GetComponent<StickerQuizDropEvent>();
  };
  piece_->settings.returnHomeOnTap = false;
  // The callbacks hold this reference and test it first, so an emptied one makes them do nothing.
  Engine::Ref<StickerQuizExample> self = this;
  piece_->mayPress = [self](const Activities::DragPiece&) { return self && self->MayPress(); };
  piece_->onTap = [self](Activities::DragPiece&) {
    if (self) self->Tap();
  };
  piece_->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->BeginDrag();
  };
  piece_->onFollow = [self](Activities::DragPiece&) {
    if (self) self->Follow();
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                          const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->Release(hits);
  };
}

bool StickerQuizExample::MayPress() const { return frame && frame.Get()->canTouch; }

// An entry without a sprite name hides the image and returns early, so `answer` keeps its former
// value.
void StickerQuizExample::SetAnswer(const AnswerInfo& info) {
  if (info.spriteName.empty()) {
    if (image) image->SetEnabled(false);
    return;
  }
  if (image) image->SetEnabled(true);
  answer = info;
  SetSprite();
}

// Stage "S" with sprite "pic_cat" loads "S/pic_cat" and, for the outline, "S/pic_cat_outline". The
// outline stays inactive until a blink shows it.
void StickerQuizExample::SetSprite() {
  auto* f = frame.Get();
  if (!f) return;
  std::string path = f->stageName + "/" + answer.spriteName;
  if (!image) image = GetComponent<Engine::Image>();
  if (!outlineImage && transform()->parent())
    if (auto* outline = transform()->parent()->Find("outline"))
      outlineImage = outline->GetComponent<Engine::Image>();
  if (image) {
    image->SetSprite(nullptr);
    image->SetSprite(::Resources::Load<Engine::Sprite>(path));
  }
  if (outlineImage) {
    outlineImage->SetSprite(nullptr);
    outlineImage->SetSprite(::Resources::Load<Engine::Sprite>(path + "_outline"));
    outlineImage->gameObject()->SetActive(false);
  }
}

void StickerQuizExample::SetImageSize(float width, float height) {
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetSizeDelta({width, height});
}

void StickerQuizExample::ShowShadow(bool show) {
  auto* f = frame.Get();
  if (!f || !f->settings.shadows || !transform()->parent()) return;
  if (auto* shadow = transform()->parent()->Find("shadow"))
    if (auto* animator = shadow->GetComponent<Engine::Animator>()) animator->SetBool("show", show);
}

// Two rounds of 0.5 s on and 0.2 s off, 1.4 s in all. The outline is tested after each wait
// because it may be gone by then.
Engine::Routine StickerQuizExample::BlinkBlank() {
  if (!outlineImage) co_return;
  for (int i = 0; i < blinkCount; ++i) {
    outlineImage->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (!outlineImage) co_return;
    outlineImage->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(0.2f);
    if (!outlineImage) co_return;
  }
}

// Speaks only when no drag is marked and channel 0 is silent, so a tap never cuts off a running
// sound.
void StickerQuizExample::Tap() {
  auto* f = frame.Get();
  if (!isDragging && f && f->settings.tapSpeaks && !StickerQuizFrame::Channel0Playing())
    f->PlayOnChannel0(answer.soundPath, true);
  ResetClickTimer();
  isDragging = false;
}

void StickerQuizExample::BeginDrag() {
  ResetClickTimer();
  // Stops a return flight: ReturnPosition tests this flag after its waits and no longer moves the
  // example.
  isReturn = false;
  // Drawn above the other slots while it is carried.
  if (transform()->parent()) transform()->parent()->SetAsLastSibling();
  ShowShadow(false);
  if (auto* f = frame.Get()) f->LineCollector()->StartDataCollection();
}

void StickerQuizExample::Follow() {
  ResetClickTimer();
  isDragging = true;
  float scale = frame ? frame.Get()->settings.dragScale : 1.5f;
  auto s = transform()->localScale();
  if (s.x != scale || s.y != scale) transform()->SetLocalScale({scale, scale, 1});
  OnFollow();
}

// Hits are taken in order and the first real blank decides. Being right is a property of the
// example, so here a right one fits whichever blank comes first.
StickerQuizDropEvent* StickerQuizExample::OnAnswer(const std::vector<Engine::RaycastResult>& hits) {
  for (auto& hit : hits) {
    if (!hit.gameObject || hit.gameObject->name().find("Blank") == std::string::npos) continue;
    auto* blank = hit.gameObject->GetComponent<StickerQuizDropEvent>();
    if (!blank) continue;
    if (IsAnswer()) return blank;
    if (auto* f = frame.Get()) f->PlayWrongSound();
    return nullptr;
  }
  return nullptr;
}

void StickerQuizExample::Release(const std::vector<Engine::RaycastResult>& hits) {
  auto* f = frame.Get();
  if (!f || !f->canTouch) return;
  // Closed before the judging, so a further release is refused while a right example is in flight.
  f->canTouch = false;
  ResetClickTimer();
  raycastResults = hits;
  auto* blank = OnAnswer(hits);
  if (blank) {
    Debug::Log("On answer");
    StartRoutine(DropSticker(blank));
  } else {
    isReturn = true;
    StartRoutine(ReturnPosition());
    ShowShadow(true);
    f->canTouch = true;
  }
  // Sent for right and wrong releases alike, also for one over no blank.
  f->SendDataCollection(GetKeywordInSpriteName(), blank != nullptr);
  isDragging = false;
}

// Each frame covers a share of the remaining way: with factor 5 and a frame of 0.02 s that is a
// tenth, so 100 units become 90, then 81. The clamp keeps a frame longer than 0.2 s from
// overshooting. As the steps keep shrinking, landing is decided by distance.
Engine::Routine StickerQuizExample::DropSticker(Engine::Ref<StickerQuizDropEvent> blank) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  // Read before the loop, because the flight itself changes the size.
  Engine::Vector2 ownSize = rect ? rect->sizeDelta() : Engine::Vector2{};
  for (;;) {
    auto* f = frame.Get();
    if (!blank || !f) co_return;
    const auto& s = f->settings;
    Engine::Vector2 target =
        blank->gameObject()->name().find("letter") != std::string::npos ? s.letterBlankSize : s.blankSize;
    if (s.flightToOwnSize) target = ownSize;
    float dt = Engine::Time::deltaTime();
    Engine::Vector3 at = transform()->position(), to = blank->transform()->position();
    transform()->SetPosition(at + (to - at) * Clamp01(dt * s.flightFactor));
    float left = (to - transform()->position()).magnitude();
    if (left < s.flightLandsWithin) {
      // The quiz's hook replaces the frame's landing; the two never run together.
      if (f->onLanded)
        f->onLanded(*this, *blank.Get());
      else
        f->LandInBlank(*this, *blank.Get());
      co_return;
    }
    // The size changes only on the last stretch, 15 units by default, and the landing does not
    // wait for it to reach the target.
    if (left < s.flightSizeFrom && rect) {
      Engine::Vector2 size = rect->sizeDelta();
      rect->SetSizeDelta(size + (target - size) * Clamp01(dt * s.flightSizeFactor));
    }
    co_await Engine::NextFrame();
  }
}

// The slot is local position zero, so no start point has to be stored. With the default factors
// and a frame of 0.02 s, a pass covers a tenth of the way and a fifth of the scale difference.
Engine::Routine StickerQuizExample::ReturnPosition() {
  while (isReturn && transform()->localPosition() != Engine::Vector3{}) {
    co_await Engine::EndOfFrame();
    auto* f = frame.Get();
    // A new drag may have begun during the wait; moving on would pull the example away from the
    // finger.
    if (!isReturn || !f) break;
    float dt = Engine::Time::deltaTime();
    Engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition(at + (Engine::Vector3{} - at) * Clamp01(dt * f->settings.returnFactor));
    Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale(scale + (Engine::Vector3{1, 1, 1} - scale) *
                                           Clamp01(dt * f->settings.returnScaleFactor));
    if (transform()->localPosition() != Engine::Vector3{}) co_await Engine::NextFrame();
  }
  isReturn = false;
}

}  // namespace StickerQuiz
