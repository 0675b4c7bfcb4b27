/*
 * Builds the tray's cupcakes for a sum, and grows or shrinks them to point at the part being
 * asked. InitializeSamples has to run first for a sum: it replaces the cakes and stores the
 * counts, and the sizing methods then tell the two groups apart purely by index. ShowSamples fades
 * the whole tray through its canvas group and leaves the cakes' own sizes alone. The quiz is
 * reached through host; while that is empty, sounds are skipped and the current step counts as 0.
 */
#include "activities/stem/addition_quiz/AdditionQuizSamples.h"

#include <algorithm>

#include "activities/stem/addition_quiz/AdditionQuizParts.h"
#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"
#include "activities/stem/addition_states/CakePictures.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Addition {

namespace {

constexpr float kBig = 1.0f, kSmall = 0.75f;

}  // namespace

void AdditionQuizSamples::Awake() {
  // Counts down so that removing a child cannot shift the ones still to be visited.
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::Destroy(transform()->GetChild(i)->gameObject());
  if (!host && !Engine::FindObjectOfType<AdditionQuizRenewalManager>())
    Debug::LogError("Not Found manager in AdditionQuizSamples.");
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!animator) Debug::LogError("Not Found animator in AdditionQuizSamples.");
}

void AdditionQuizSamples::InitializeSamples(const std::array<int, 3>& numbers,
                                            const std::array<std::string, 2>& names) {
  for (auto& cake : cakes)
    if (cake) Engine::Destroy(cake->gameObject());
  cakes.clear();
  cakeCounts = numbers;
  int total = numbers[0] + numbers[1];
  // Rows hold up to ten cakes and share one left edge. With 14 cakes, cake 12 falls in column 2 of
  // row 1: x = (2 - 4.5) * 84 = -210 and y = 45 - 95 = -50.
  int perRow = std::max(1, std::min(10, total));
  for (int g = 0; g < 2; ++g) {
    const auto& name = names[static_cast<size_t>(g)];
    auto found = std::find_if(cakeSprites.begin(), cakeSprites.end(),
                              [&](const CakeSprite& s) { return s.name == name; });
    if (found == cakeSprites.end()) Debug::LogError("No cake sprite");
    for (int n = 0; n < numbers[static_cast<size_t>(g)]; ++n) {
      int at = static_cast<int>(cakes.size());
      auto* object = Engine::GameObject::Create(Engine::Format("cake_{0}", at), transform());
      auto* rect = object->AddComponent<Engine::RectTransform>();
      rect->SetSizeDelta({70, 70});
      float x = (static_cast<float>(at % perRow) - static_cast<float>(perRow - 1) / 2) * 84.0f;
      rect->SetAnchoredPosition({x, 45.0f - 95.0f * static_cast<float>(at / perRow)});
      object->transform()->SetLocalScale({1, 1, 1});
      // A cup of the group's colour under a white cream top.
      auto* image = object->AddComponent<Engine::Image>();
      image->raycastTarget = false;
      if (!cupSprite_) cupSprite_ = AdditionStates::CakeCupSprite();
      image->SetSprite(cupSprite_);
      // An unknown colour name gives a transparent cup without cream. The cake still takes its
      // index, so the group borders in cakeCounts hold.
      image->SetColor(found != cakeSprites.end() ? found->color : Engine::Color{1, 1, 1, 0});
      if (found != cakeSprites.end()) {
        auto* creamObject = Engine::GameObject::Create("cream", object->transform());
        auto* creamRect = creamObject->AddComponent<Engine::RectTransform>();
        creamRect->SetSizeDelta({62, 26});
        creamRect->SetAnchoredPosition({0, 30});
        auto* cream = creamObject->AddComponent<Engine::Image>();
        if (!creamSprite_) creamSprite_ = AdditionStates::CakeCreamSprite();
        cream->SetSprite(creamSprite_);
        cream->raycastTarget = false;
      }
      cakes.emplace_back(image);
      SetBig(cakes.size() - 1, false);
    }
  }
}

void AdditionQuizSamples::SetBig(size_t cake, bool on) {
  if (cake >= cakes.size() || !cakes[cake]) return;
  float s = on ? kBig : kSmall;
  // A tween left from an earlier call would pull against the new one.
  Engine::Tweens::Kill(cakes[cake]->transform());
  Engine::TweenScale(cakes[cake]->transform(), s, 0.25f);
}

// Ends as soon as the fade has started, so a caller that needs the tray fully shown must wait the
// further 0.5 seconds itself.
Engine::Routine AdditionQuizSamples::ShowSamples(bool show, float wait) {
  if (wait > 0) co_await Engine::WaitForSeconds(wait);
  Trigger(animator.Get(), show ? "show" : "hide");
  if (group) {
    Engine::Tweens::Kill(group.Get());
    Engine::TweenFade(group.Get(), show ? 1.0f : 0.0f, 0.5f);
  }
  if (auto* m = host.Get()) m->PlayEffectSound(QuizEffectSound::Move_tray, true);
}

void AdditionQuizSamples::AllSizeDown() {
  for (size_t i = 0; i < cakes.size(); ++i) SetBig(i, false);
}

// A step of -1 means the quiz's current box, and once all three are filled the sizes stay as they
// are. With counts {3, 2, 5}, step 0 grows cakes 0 to 2, step 1 grows 3 and 4, and step 2, the
// answer, grows all five.
void AdditionQuizSamples::ReSizeSamplesForCalcIndex(bool all, int step) {
  auto* m = host.Get();
  if (step == -1) {
    step = m ? m->CurrentCalcIndex() : 0;
    if (step >= 3) return;
  }
  bool any = false;
  for (size_t i = 0; i < cakes.size(); ++i) {
    int at = static_cast<int>(i);
    bool selected = all || step == 2 || (step == 0 && at < cakeCounts[0]) ||
                    (step == 1 && at >= cakeCounts[0] && at < cakeCounts[0] + cakeCounts[1]);
    SetBig(i, selected);
    any = any || selected;
  }
  // One sound serves the whole group; an empty group, such as b in 1 + 0, makes none.
  if (any && m && !m->Reviewing()) m->PlayEffectSound(QuizEffectSound::Cupcake_Sizeup, true);
}

}  // namespace Addition
