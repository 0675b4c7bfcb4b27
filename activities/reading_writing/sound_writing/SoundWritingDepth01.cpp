/*
 * Runs the island map: the character jumps from land to land, the panel moves up, and a tapped
 * land's keyword index goes to OnClickNextStage. jumpCount is the shared position; it picks the
 * current land, the next jump path and, once raised by a landing, the height marker. isInput gates
 * the idle prompt, so the prompt, JumpKivo and the upward move clear it and set it again on
 * completion. NextUpMove belongs after JumpKivo has landed, because it reads the raised count.
 */
#include "activities/reading_writing/sound_writing/SoundWritingDepth01.h"

#include <algorithm>

#include "activities/common/ActivityBase.h"
#include "activities/common/Shuffles.h"
#include "activities/reading_writing/sound_writing/SoundWritingPlayback.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Easing.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

using Engine::Vector3;

namespace {

using Action = std::function<void()>;

}  // namespace

// Null once jumpCount has passed the last land, so callers must test the result.
SoundWritingWordLand* SoundWritingDepth01::CurrentLand() const {
  if (jumpCount < 0 || jumpCount >= static_cast<int>(wordLands.size())) return nullptr;
  return wordLands[static_cast<size_t>(jumpCount)].Get();
}

void SoundWritingDepth01::Open(const std::string& smile, const std::string& jump,
                               const std::string& narration, const std::string& bgm,
                               const std::vector<std::string>& keywords,
                               const std::vector<std::string>& boxPictures) {
  kivoJumpSound = jump;
  narrTap = narration;
  BGM = bgm;
  isInput = false;
  std::vector<int> order;
  for (size_t i = 0; i < wordLands.size(); ++i) order.push_back(static_cast<int>(i));
  // The shuffle assigns keywords and leaves the lands in place. With order {2, 0, 1} land 0 gets
  // keyword 2 and keeps randIdx 2, which is how LandOpenBox finds it later. Both lists need an
  // entry for every land, as they are indexed unchecked.
  Activities::Shuffle(order);
  Engine::Ref<SoundWritingDepth01> self = this;
  for (size_t i = 0; i < wordLands.size(); ++i) {
    auto* land = wordLands[i].Get();
    auto p = static_cast<size_t>(order[i]);
    land->SetLandKeyword(keywords[p], boxPictures[p]);
    land->randIdx = order[i];
    land->OnClickAction = [self](int index) {
      if (self) self->OnClickLandAction(index);
    };
    land->InteractableButton(false);
  }
  gameObject()->SetActive(true);
  if (guageCountCountingUI) guageCountCountingUI->countLimit = static_cast<int>(wordLands.size());
  // The smile sound comes first, then the narration, then the music; without a narration the music
  // starts directly. The land's affordance begins alongside the narration, not after it.
  PlayOnce(smile, [self] {
    if (!self) return;
    auto play = [self] {
      if (self) EngineExtension::PlaySound(self->BGM, SoundWritingDataInfo::soundFileBundleName, true, 0);
    };
    if (self->narrTap.empty())
      play();
    else
      EngineExtension::PlayOneShotSound(self->narrTap, SoundWritingDataInfo::soundFileBundleName, 0, play);
    if (auto* land = self->CurrentLand()) land->PlayLandAffordance({});
  });
  // Input opens only after both animations, independently of the sounds above.
  kivo->HI([self] {
    if (!self) return;
    self->isInput = false;
    self->kivo->Wonder([self] {
      if (!self) return;
      self->isInput = true;
      if (self->guageCountCountingUI) self->guageCountCountingUI->PlayGuageCount();
      if (auto* land = self->CurrentLand()) land->InteractableButton(true);
    });
  });
}

void SoundWritingDepth01::DepthUpdate() {
  // While input is closed the idle time stands still.
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    if (auto* land = CurrentLand()) {
      land->StopLandAffordance();
      land->InteractableButton(true);
    }
    return;
  }
  // The test comes before the addition, so the prompt starts on the frame after the total passes
  // kIdleSeconds.
  if (affordanceTime > kIdleSeconds) {
    affordanceTime = 0;
    IdlePrompt();
  } else {
    affordanceTime += Engine::Time::deltaTime();
  }
}

void SoundWritingDepth01::IdlePrompt() {
  isInput = false;
  auto* land = CurrentLand();
  if (land) land->InteractableButton(false);
  PlayOnce(narrTap, {}, 0);
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->Wonder([self] {
    if (!self) return;
    auto* current = self->CurrentLand();
    // No land means no affordance callback to wait for, so input opens here.
    if (!current) {
      self->isInput = true;
      return;
    }
    current->PlayLandAffordance([self] {
      if (!self) return;
      if (auto* l = self->CurrentLand()) l->InteractableButton(true);
      self->isInput = true;
    });
  });
}

void SoundWritingDepth01::OnClickLandAction(int keywordIndex) {
  isInput = false;
  affordanceTime = 0;
  if (OnClickNextStage) OnClickNextStage(keywordIndex);
}

std::vector<Vector3> SoundWritingDepth01::JumpPoints(const JumpSet& set) const {
  std::vector<Vector3> points;
  // Missing transforms are skipped, so a path can have fewer than three points; the rest keep the
  // order take-off, apex, landing.
  for (const auto& t : {set.jumpStartPos, set.jumpHighPos, set.jumpEndPos})
    if (t) points.push_back(t->position());
  return points;
}

void SoundWritingDepth01::JumpKivo() {
  if (jumpCount >= static_cast<int>(jumpPathList.size())) return;
  isInput = false;
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->KivoJump(JumpPoints(jumpPathList[static_cast<size_t>(jumpCount)]), jumpSpeed, kivoJumpSound, {},
                 [self] {
                   if (!self) return;
                   self->isInput = true;
                   // CurrentLand still means the land of this jump here; raising jumpCount first
                   // would switch off the next land's button instead.
                   if (auto* land = self->CurrentLand()) land->InteractableButton(false);
                   ++self->jumpCount;
                 });
}

void SoundWritingDepth01::EndJump(Action onComplete) {
  isInput = false;
  if (jumpPathList.empty()) return;
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->KivoJump(JumpPoints(jumpPathList.back()), endJumpSpeed, kivoJumpSound, {}, [self, onComplete] {
    if (!self) return;
    if (self->endEventEffect) self->endEventEffect->SetActive(true);
    self->kivo->KivoHappy(onComplete);
  });
}

void SoundWritingDepth01::TurnKivo() {
  kivo->KivoTurn();
  isInput = true;
}

void SoundWritingDepth01::LandOpenBox(int keywordIndex) {
  for (auto& land : wordLands) {
    if (land->randIdx != keywordIndex) continue;
    land->OpenBox(true);
    if (land->solve_keyword) Activities::ActivityBase::ShowText(land->solve_keyword->text());
  }
}

void SoundWritingDepth01::Counting() {
  if (guageCountCountingUI) guageCountCountingUI->Counting(true, {});
}

void SoundWritingDepth01::NextUpMove(Action onComplete) {
  // After the first landing jumpCount is 1 and marker 0 is used. Before it k is -1 and nothing
  // happens, so onComplete does not run either.
  const int k = jumpCount - 1;
  if (k < 0 || k >= static_cast<int>(nextDepth01Pos.size())) return;
  StartRoutine(
      GoToUpMove(0, nextDepth01Pos[static_cast<size_t>(k)]->localPosition().y, std::move(onComplete)));
}

// With a marker at 500 and the panel at local y 200 the target is 300, worked out before the
// delay. The routine ends once the tween has started, so the end of the move shows only through
// the callbacks.
Engine::Routine SoundWritingDepth01::GoToUpMove(float delay, float y, Action onComplete) {
  isInput = false;
  // The panel's own height stands for its world height: the markers are placed for it.
  const float targetY = y - transform()->localPosition().y;
  co_await Engine::WaitForSeconds(delay);
  Engine::Ref<SoundWritingDepth01> self = this;
  Engine::TweenLocalMoveY(transform(), targetY, 1.5f)
      .SetEase(Engine::Ease::OutExpo)
      .OnComplete([self, onComplete = std::move(onComplete)] {
        if (!self) return;
        // Input opens before the two callbacks, so either may close it again. The land is looked
        // up after them and so follows any change they make to jumpCount.
        self->isInput = true;
        if (onComplete) onComplete();
        if (self->OnUpMoveComplete) self->OnUpMoveComplete();
        if (auto* land = self->CurrentLand()) land->InteractableButton(true);
      });
}

}  // namespace SoundWriting
