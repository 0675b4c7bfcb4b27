/*
 * Lets the player drag a letter onto the letter box. A drag piece reports taps, drags and drops
 * through callbacks set on waking; a right drop hands over to the stage, and any other drop starts
 * a flight home. The flag isReturn links the two: a drop sets it, and a new drag clears it to stop
 * the flight.
 */
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsText.h"

#include <algorithm>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace StickerQuiz {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void StickerQuizPhonicsText::Awake() {
  text_ = GetComponent<Engine::Text>();
  if (!text_) text_ = GetComponentInChildren<Engine::Text>(true);
  piece_ = GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = gameObject()->AddComponent<Activities::DragPiece>();
  piece_->settings.returnHomeOnTap = false;
  // The callbacks hold this reference and test it before use, as the text may be gone when one
  // fires.
  Engine::Ref<StickerQuizPhonicsText> self = this;
  // No touch gate: the letter text may be dragged whenever it shows.
  piece_->onTap = [self](Activities::DragPiece&) {
    if (self) self->Tap();
  };
  piece_->onBeginDrag = [self](Activities::DragPiece&) {
    if (!self) return;
    self->isReturn = false;
    self->ShowShadow(false);
  };
  piece_->onFollow = [self](Activities::DragPiece&) {
    if (!self) return;
    auto s = self->transform()->localScale();
    if (s.x != 1.5f || s.y != 1.5f) self->transform()->SetLocalScale({1.5f, 1.5f, 1});
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                          const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->Release(hits);
  };
}

void StickerQuizPhonicsText::SetAnswer(const AnswerInfo& info) {
  // An empty name only hides the text; the previous answer stays stored.
  if (info.spriteName.empty()) {
    ShowText(false);
    return;
  }
  answer = info;
  if (text_) text_->SetText(info.spriteName);
  ShowText(true);
}

void StickerQuizPhonicsText::ShowText(bool shown) { gameObject()->SetActive(shown); }

void StickerQuizPhonicsText::Tap() {
  if (auto* m = game.Get(); m && m->Frame() && text_)
    m->Frame()->PlayOnChannel0(m->LetterVoice(text_->text()), false);
}

void StickerQuizPhonicsText::Release(const std::vector<Engine::RaycastResult>& hits) {
  // The box is known by its object's name, so renaming it in the scene would turn every drop into
  // a miss.
  bool onBox = std::any_of(hits.begin(), hits.end(), [](const Engine::RaycastResult& hit) {
    return hit.gameObject && hit.gameObject->name() == "LetterBg";
  });
  if (onBox && IsAnswer()) {
    RightLetterAnswer();
    ShowText(false);
    return;
  }
  // Must be set before the routine starts, because its loop runs only while the flag is true.
  isReturn = true;
  StartRoutine(ReturnPosition());
  ShowShadow(true);
}

void StickerQuizPhonicsText::RightLetterAnswer() {
  auto* m = game.Get();
  if (!m) return;
  if (auto* stage = m->Stage()) {
    stage->ShowAnswerLetter();
    stage->ShowCheckButton();
  }
  if (auto* bar = m->BottomBar()) bar->ResetBottomBar();
}

// Back to its place as a returning sticker flies.
Engine::Routine StickerQuizPhonicsText::ReturnPosition() {
  while (isReturn && transform()->localPosition() != Engine::Vector3{}) {
    co_await Engine::EndOfFrame();
    // A new drag may have begun during the wait, and moving the text now would pull it from the
    // finger.
    if (!isReturn) break;
    float dt = Engine::Time::deltaTime();
    Engine::Vector3 at = transform()->localPosition();
    // Covers a share of the remaining way: half of it at 0.1 s a frame, all of it from 0.2 s. The
    // scale closes twice as fast.
    transform()->SetLocalPosition(at + (Engine::Vector3{} - at) * Clamp01(dt * 5));
    Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale(scale + (Engine::Vector3{1, 1, 1} - scale) * Clamp01(dt * 10));
    if (transform()->localPosition() != Engine::Vector3{}) co_await Engine::NextFrame();
  }
  isReturn = false;
}

void StickerQuizPhonicsText::ShowShadow(bool show) {
  // The shadow is a sibling, found through the shared parent.
  if (!transform()->parent()) return;
  if (auto* shadow = transform()->parent()->Find("shadow"))
    if (auto* animator = shadow->GetComponent<Engine::Animator>()) animator->SetBool("show", show);
}

}  // namespace StickerQuiz
