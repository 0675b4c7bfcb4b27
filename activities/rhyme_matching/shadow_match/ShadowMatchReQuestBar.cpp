/*
 * Deals a round's answers to the draggable pictures and runs two prompts: an affordance on one
 * picture, and a hand that acts out a drag. Picture, answer and stage frame share one index, so
 * the stage must be given its answers in the same order. Both prompts hold the host's TouchAble
 * off while they wait.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReQuestBar.h"

#include <algorithm>
#include <cmath>

#include "activities/rhyme_matching/shadow_match/ShadowMatchReDragItem.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

void ShadowMatchReQuestBar::Awake() {
  if (!anim) anim = GetComponent<Engine::Animator>();
}

void ShadowMatchReQuestBar::SetQuestBar(const std::string& assetPath,
                                        const std::vector<ShadowMatchReHelper::AnswerInfo>& answers) {
  if (images.empty() || blanks.empty()) return Debug::LogWarning("#### Something missing ####");
  // Stops at the shorter list, so a picture without an answer keeps its old state. For path "p"
  // and picture name "cat" the sprites are "p/cat" and "p/cat_blank".
  for (size_t i = 0; i < images.size() && i < answers.size(); ++i) {
    const auto& a = answers[i];
    Debug::Log(a.Answer);
    std::string picture = ShadowMatchReHelper::PictureName(a.Answer);
    if (auto* item = images[i]->GetComponent<ShadowMatchReDragItem>()) {
      item->SpriteName = a.Answer;
      item->AnswerFrameIndex = static_cast<int>(i);
    }
    images[i]->SetEnabled(true);
    images[i]->SetSprite(::Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}", assetPath, picture)));
    if (i < blanks.size() && blanks[i])
      blanks[i]->SetSprite(
          ::Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}_blank", assetPath, picture)));
  }
}

void ShadowMatchReQuestBar::Show(bool show) {
  if (anim) anim->SetTrigger(show ? "show" : "hide");
  if (show)
    if (auto* m = host.Get()) m->PlaySound(ShadowMatchReHelper::SoundType::FoldOpen, 3);
}

void ShadowMatchReQuestBar::Affordance() {
  if (images.empty()) return;
  // The index goes unchecked, so Range must leave out its upper bound: three pictures give 0, 1 or
  // 2.
  auto& image = images[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(images.size())))];
  if (auto* animator = image ? image->GetComponent<Engine::Animator>() : nullptr)
    animator->SetTrigger("affordance");
  StartRoutine(WaitAnsPlay(0.7f));
}

Engine::Routine ShadowMatchReQuestBar::WaitAnsPlay(float wait) {
  auto* m = host.Get();
  if (m) m->TouchAble = false;
  co_await Engine::WaitForSeconds(wait);
  // Looked up anew, as the game may have gone during the wait.
  if (auto* again = host.Get()) again->TouchAble = true;
}

Engine::Routine ShadowMatchReQuestBar::Tutorial() {
  auto* m = host.Get();
  if (!m || images.empty() || !hands) co_return;
  m->TouchAble = false;
  int i = Engine::Random::Range(0, static_cast<int>(images.size()));
  auto* hand = hands->transform();
  hands->gameObject()->SetActive(true);
  hand->SetPosition(images[static_cast<size_t>(i)]->transform()->position());
  m->PlayInstruction(0);
  hands->SetTrigger("drag");
  co_await Engine::WaitForSeconds(1);
  auto* stage = m->CurrentStage();
  // Without a stage the hand is its own target, and the loop ends at its first test.
  Engine::Vector3 target = stage ? stage->GetPositionByIndex(i) : hand->position();
  for (;; co_await Engine::NextFrame()) {
    Engine::Vector3 at = hand->position();
    if (std::fabs(at.x - target.x) < 0.2f && std::fabs(at.y - target.y) < 0.2f) break;
    // Covers a share of the distance left: a 0.02 s frame takes 6%, so 10 units become 9.4. The
    // cap at 1 prevents overshooting on a long frame. The steps keep shrinking, hence the 0.2
    // tolerance.
    Engine::Vector3 next = at + (target - at) * std::min(1.0f, 3 * Engine::Time::deltaTime());
    hand->SetPosition({next.x, next.y, 0});
  }
  co_await Engine::WaitForSeconds(0.5f);
  hands->SetTrigger("hide");
  hands->gameObject()->SetActive(false);
  if (auto* again = host.Get()) again->TouchAble = true;
}
