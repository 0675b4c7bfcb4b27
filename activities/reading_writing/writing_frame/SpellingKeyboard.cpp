/*
 * Fills in letter slots and changes what they show. SlotImage makes the panel, the header's
 * template adds the slot component to it, and FillSlot then hangs the text, wrong sign, letter
 * points and animator on it. The slot's setters work through those references and do nothing while
 * the one they need is unset.
 */
#include "activities/reading_writing/writing_frame/SpellingKeyboard.h"

#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/Transform.h"

namespace WritingFrame {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

void SpellingSlot::SetLetterText(const std::string& text) {
  if (txt) txt->SetText(text);
}

void SpellingSlot::SetWrongSign(const std::string& point, bool show) {
  if (!wrongSign) return;
  // An unknown point name leaves the sign where it last stood, yet it is still shown.
  if (show && pos)
    if (auto* at = pos->Find(point)) wrongSign->transform()->SetLocalPosition(at->localPosition());
  wrongSign->SetEnabled(show);
  wrongSign->gameObject()->SetActive(show);
}

void SpellingSlot::SetState(int state) {
  if (!anim) return;
  // Switched on before the write, so that the new state is played by a running animator.
  if (!anim->enabled()) anim->SetEnabled(true);
  anim->SetInteger("state", state);
}

Engine::Image* SpellingKeyboard::SlotImage(std::string name, Engine::Transform* parent, Engine::Vector2 at,
                                           const SlotLook& look) {
  auto* image = Kit::Image(std::move(name), parent, at, look.size);
  Theme::StylePanel(image, Theme::kLightPanel);
  return image;
}

void SpellingKeyboard::FillSlot(SpellingSlot* slot, Engine::Image* image, const SlotLook& look) {
  constexpr Engine::Color kWrong{0.85f, 0.2f, 0.2f, 1};
  auto* text = Kit::Text("Text", image->transform(), {}, look.textSize);
  text->SetFontSize(64);
  text->alignment = Engine::TextAnchor::MiddleCenter;
  slot->txt = text;
  auto* wrong = Kit::Image("wrong", image->transform(), {}, {80, 12});
  Theme::StylePanel(wrong, kWrong);
  wrong->raycastTarget = false;
  slot->wrongSign = wrong;
  // Starts hidden; with show false the point name is not looked up.
  slot->SetWrongSign("", false);
  auto* pos = Kit::Rect("pos", image->transform(), {}, look.size);
  // Each point is named by its single letter, "a" to "z", which is the name SetWrongSign searches
  // for under pos.
  for (char c = 'a'; c <= 'z'; ++c) Kit::Rect(std::string(1, c), pos, {0, 0}, {10, 10});
  slot->pos = pos;
  auto controller = Kit::TriggerController(look.controller, {});
  // The name must stay the same as the one SetState writes.
  controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
  slot->anim = image->gameObject()->AddComponent<Engine::Animator>();
  slot->anim->set_runtimeAnimatorController(controller);
}

}  // namespace WritingFrame
