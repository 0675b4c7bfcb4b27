/*
 * Carries a sticker of the number quiz from press to drop. BeginDrag shows the picture for the
 * current count; Release then either leaves a fresh copy in the slot and lets SetTransform glide
 * this object onto the paper, or sends it back. isOnPaper marks an object that takes no more
 * drags, and beforeSprite keeps the slot's picture for the copy or the return. BeginDrag has to
 * come before Release, which relies on the sprite saved there.
 */
#include "activities/sticker_quizzes/number/StickerQuizNumberExample.h"

#include <algorithm>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberManager.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberStage.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace StickerQuiz {

namespace {}  // namespace

bool StickerQuizNumberExample::MayPress() const {
  auto* m = game.Get();
  return !isOnPaper && m && m->Frame() && m->Frame()->canTouch;
}

void StickerQuizNumberExample::ChangeImage() {
  auto* m = game.Get();
  if (!m || !image) return;
  // "apple" at count 2 asks for "apple_2". If there is no such sprite, the picture and
  // beforeSprite stay as they were, so a null beforeSprite means nothing was swapped.
  std::string name = Engine::Format("{0}_{1}", answer.spriteName, m->currentNumberCount);
  auto sprite = Engine::Resources::Load<Engine::Sprite>(m->Frame()->stageName + "/" + name);
  if (!sprite) {
    Debug::LogWarning(Engine::Format("No image -> {0}", name));
    return;
  }
  beforeSprite = image->sprite();
  image->SetSprite(sprite);
}

void StickerQuizNumberExample::BeginDrag() {
  auto* m = game.Get();
  if (!m) return;
  // Marking the object as on paper makes MayPress and Release turn it away once the game is
  // finished.
  if (m->IsFinishedGame()) {
    isOnPaper = true;
    return;
  }
  m->Frame()->LineCollector()->StartDataCollection();
  if (auto* bar = m->BottomBar()) {
    bar->ResetClickTimer();
    bar->StopBlinks();
  }
  isReturn = false;
  beforeSprite = nullptr;
  // A name that already contains "_" keeps its own picture and gets no count added.
  if (answer.spriteName.find('_') == std::string::npos) ChangeImage();
  ShowShadow(false);
}

Engine::Vector2 StickerQuizNumberExample::ClampInto(Engine::Rect area, Engine::Vector2 pictureSize,
                                                    Engine::Vector2 at) {
  // The centre must stay half a picture inside each edge: in an area from -100 to 100, a picture
  // 40 wide dropped at 95 moves to 80. The x0 <= x1 tests are needed because std::clamp is
  // undefined when its bounds are crossed.
  float hx = pictureSize.x / 2, hy = pictureSize.y / 2;
  float x0 = area.xMin() + hx, x1 = area.xMax() - hx, y0 = area.yMin() + hy, y1 = area.yMax() - hy;
  // An area smaller than the picture keeps it at the area's middle.
  return {x0 <= x1 ? std::clamp(at.x, x0, x1) : (area.xMin() + area.xMax()) / 2,
          y0 <= y1 ? std::clamp(at.y, y0, y1) : (area.yMin() + area.yMax()) / 2};
}

void StickerQuizNumberExample::Release(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = game.Get();
  if (!m || isOnPaper || !m->Frame()->canTouch) return;
  auto& f = *m->Frame();
  // Closed first so that a second release is turned away. A wrong drop reopens touch below; a
  // right one leaves it closed as the glide starts.
  f.canTouch = false;
  if (auto* bar = m->BottomBar()) bar->ResetClickTimer();
  raycastResults = hits;
  bool onPaper = std::any_of(hits.begin(), hits.end(), [](const Engine::RaycastResult& hit) {
    return hit.gameObject && hit.gameObject->name().find("StickerParent") != std::string::npos;
  });
  bool right = onPaper && IsAnswer();
  if (right) {
    Debug::Log("On paper");
    isOnPaper = true;
    // The count rises before the number is spoken, and the next drag's picture is chosen by the
    // new count.
    ++m->currentNumberCount;
    m->PlayCurrentNumberSound();
    // The slot keeps a fresh copy for the next count.
    if (auto* slot = transform()->parent()) {
      // The copy must be made while this object is still in the slot, since SetTransform gives it
      // another parent.
      auto* copy = Engine::Instantiate(gameObject(), slot);
      copy->SetName("image");
      copy->transform()->SetLocalScale({1, 1, 1});
      copy->transform()->SetLocalPosition({});
      if (auto* example = copy->GetComponent<StickerQuizNumberExample>()) {
        // The copy is taken after isOnPaper was set and the picture swapped, so both are put back
        // for the next drag.
        example->isOnPaper = false;
        example->isReturn = false;
        example->answer = answer;
        if (beforeSprite && example->image) example->image->SetSprite(beforeSprite);
        example->beforeSprite = nullptr;
        if (auto* outline = copy->transform()->Find("outline"))
          example->outlineImage = outline->GetComponent<Engine::Image>();
      }
    }
    if (auto* stage = m->Stage()) StartRoutine(SetTransform(stage->stickerParent));
  } else {
    isReturn = true;
    StartRoutine(ReturnPosition());
    ShowShadow(true);
    f.canTouch = true;
    if (beforeSprite && image) image->SetSprite(beforeSprite);
    EngineExtension::PlayOneShotSound(wrongAnswerSound, StickerQuizNumberManager::numberStickerQuizSoundPath,
                                      0);
  }
  m->SetAnswerData(answer.spriteName, right);
}

Engine::Routine StickerQuizNumberExample::SetTransform(Engine::Ref<Engine::Transform> area) {
  if (!area) co_return;
  // Keeping the world position lets the glide start where the sticker was dropped.
  transform()->SetParent(area.Get(), true);
  transform()->SetLocalScale({1, 1, 1});
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  auto* areaRect = dynamic_cast<Engine::RectTransform*>(area.Get());
  if (rect && areaRect) {
    Engine::Vector2 picture = rect->sizeDelta();
    if (image && image->sprite() && image->sprite()->texture())
      picture = {static_cast<float>(image->sprite()->texture()->width()),
                 static_cast<float>(image->sprite()->texture()->height())};
    Engine::Vector2 target = ClampInto(areaRect->rect(), picture, rect->anchoredPosition());
    for (;;) {
      Engine::Vector2 at = rect->anchoredPosition();
      if ((target - at).magnitude() <= 0.1f) break;
      // Each frame covers 5 times its duration of the way left: at 0.02 seconds that is a tenth,
      // so 100 becomes 90, then 81. The clamp stops frames longer than 0.2 seconds from
      // overshooting.
      rect->SetAnchoredPosition(at + (target - at) * std::clamp(Engine::Time::deltaTime() * 5, 0.0f, 1.0f));
      co_await Engine::NextFrame();
      if (!rect) co_return;
    }
  }
  // The finish check starts only after the glide, and runs on the manager rather than on this
  // sticker.
  if (auto* m = game.Get()) m->StartRoutine(m->IsFinishCurrentGame());
}

}  // namespace StickerQuiz
