/*
 * Runs one floor's share of a round: it gathers its parts once, lays a word out over slots and
 * answer buttons, and plays the timed show, feedback, reset and prompt routines. SetQuiz has to
 * come first, since it rebuilds the per-slot lists that the routines and click handlers read by a
 * common index. ShowQuiz then turns the sign animator off, Feedback turns it on again to combine
 * the syllables, and Reset covers the slots for the next word. Sounds, shown text and audio
 * reports go through the manager, which must be set before a routine starts.
 */
#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"

#include <algorithm>
#include <memory>

#include "activities/common/Feedback.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

using Lessons::ExerciseTutorial;

namespace SegmentSyllables {

using Activities::Trigger;

namespace {

bool Contains(Engine::Transform* t, std::string_view part) {
  return t->gameObject()->name().find(part) != std::string::npos;
}

// Entry i of `into` is the first child of child i of `holder`.
void TakeButtons(Engine::Transform* holder, std::vector<Engine::Ref<SegmentSyllablesButton>>& into,
                 int count) {
  // Filling with null first ties each position to its child; a child that is absent or empty
  // leaves a null, which FindParts reports with its index.
  into.assign(static_cast<size_t>(count), nullptr);
  for (int i = 0; i < count && i < holder->childCount(); ++i) {
    Engine::Transform* slot = holder->GetChild(i);
    if (slot->childCount() > 0) into[i] = slot->GetChild(0)->GetComponent<SegmentSyllablesButton>();
  }
}

}  // namespace

void SegmentSyllablesFloor::Awake() { FindParts(); }

// Later calls return the first scan's verdict. Awake and the manager's row check both call this,
// and a second scan would add the click listeners twice.
bool SegmentSyllablesFloor::FindParts() {
  if (scanned_) return complete_;
  scanned_ = true;
  Engine::Ref<SegmentSyllablesFloor> self = this;
  auto onKeyword = [self] {
    if (self) self->OnClickKeyword();
  };
  for (int c = 0; c < transform()->childCount(); ++c) {
    Engine::Transform* child = transform()->GetChild(c);
    if (Contains(child, "Sign")) {
      signAnimator = child->GetComponent<Engine::Animator>();
      syllables.assign(3, nullptr);
      size_t group = 0;
      for (int s = 0; s < child->childCount(); ++s) {
        Engine::Transform* part = child->GetChild(s);
        if (Contains(part, "audio")) {
          audioAnimator = part->GetComponent<Engine::Animator>();
          audioButton = part->GetComponent<Engine::Button>();
          if (audioButton) audioButton->onClick.AddListener(onKeyword);
        }
        if (Contains(part, "full")) {
          fullKeyword = part->gameObject();
          fullKeywordText = part->GetComponentInChildren<Engine::Text>(true);
          fullKeywordAnimator = part->GetComponent<Engine::Animator>();
        }
        // Groups are taken in child order, so the scene must list the two-slot group first, then
        // three, then four; a fourth match is ignored.
        if (Contains(part, "syllables") && group < syllables.size()) syllables[group++] = part->gameObject();
        if (Contains(part, "button")) {
          keywordButton = part->GetComponent<Engine::Button>();
          if (keywordButton) keywordButton->onClick.AddListener(onKeyword);
        }
      }
    }
    if (Contains(child, "btn_3")) TakeButtons(child, buttons_three, 3);
    if (Contains(child, "btn_4")) TakeButtons(child, buttons_four, 4);
  }
  // The scan reports the first missing part only.
  auto missing = [](const std::string& message) {
    Debug::LogError(message);
    return false;
  };
  // keywordButton is not among the required parts, so its users test it for null.
  if (!signAnimator) return missing("signAnimator is null.");
  if (!audioAnimator) return missing("audioAnimator is null.");
  if (!audioButton) return missing("audioButton is null.");
  if (!fullKeyword) return missing("fullKeyword is null.");
  if (!fullKeywordText) return missing("fullKeywordText is null.");
  if (!fullKeywordAnimator) return missing("fullKeywordAnimator is null.");
  for (size_t i = 0; i < 3; ++i)
    if (i >= syllables.size() || !syllables[i])
      return missing(Engine::Format("{0} {1} is null.", "syllables", i));
  for (size_t i = 0; i < 3; ++i)
    if (i >= buttons_three.size() || !buttons_three[i])
      return missing(Engine::Format("{0} {1} is null.", "buttons_three", i));
  for (size_t i = 0; i < 4; ++i)
    if (i >= buttons_four.size() || !buttons_four[i])
      return missing(Engine::Format("{0} {1} is null.", "buttons_four", i));
  complete_ = true;
  return true;
}

Engine::GameObject* SegmentSyllablesFloor::CoverOf(Engine::Transform* slot) {
  return slot && slot->childCount() > 2 ? slot->GetChild(2)->gameObject() : nullptr;
}

// Lays out the round's word. selectionPool starts with the word's syllables in order, then holds
// the extra one: for a two-syllable word, entries 0 and 1 go to slots 0 and 1 as well as to
// buttons, and entry 2 only to a button, with poolPath as its sound.
void SegmentSyllablesFloor::SetQuiz(const std::string& keyword, int count,
                                    const std::vector<std::string>& selectionPool,
                                    const std::string& keywordPath, const std::string& answerPath,
                                    const std::string& poolPath) {
  syllableTexts.clear();
  syllableAnimators.clear();
  syllableButtons.clear();
  slots_.clear();
  if (fullKeywordText) fullKeywordText->SetText(keyword);
  fullKeywordPath = keywordPath;
  syllableCount = count;
  syllableAudioPath = SegmentSyllablesManager::SplitAtComma(answerPath);

  // Groups 0, 1 and 2 have two, three and four slots. Four is recognised by an empty poolPath, as
  // no button is left over for an extra syllable, so a three-syllable word must come with a pool
  // sound or it gets the four-slot group.
  size_t group = count == 2 ? 0 : poolPath.empty() ? 2 : 1;
  const auto& set = count == 2 ? buttons_three : buttons_four;
  if (syllables[group])
    for (auto* animator : syllables[group]->GetComponentsInChildren<Engine::Animator>(true)) {
      // These four lists grow together, so one index means the same slot in each. Each Animator
      // found counts as a slot; an extra one in the group would trip the assert below.
      syllableAnimators.emplace_back(animator);
      slots_.emplace_back(animator->gameObject());
      syllableTexts.emplace_back(animator->GetComponentInChildren<Engine::Text>(true));
      syllableButtons.emplace_back(nullptr);
    }
  Debug::Assert(static_cast<int>(slots_.size()) == count, "slots != syllableCount");
  // Shuffling a copy mixes which button gets which syllable, while buttons_three and buttons_four
  // keep their child order.
  buttons = Activities::Shuffled(set);
  // The other row has nothing to show this round.
  for (const auto* row : {&buttons_three, &buttons_four})
    for (const auto& button : *row)
      if (button) button->gameObject()->SetActive(row == &set);

  Engine::Ref<SegmentSyllablesFloor> self = this;
  for (size_t i = 0; i < buttons.size() && i < selectionPool.size(); ++i) {
    // In the four-slot group a syllable without a sound still gets its slot, with an empty path;
    // in the other groups it is handled as the extra one.
    if ((i < syllableAudioPath.size() || group == 2) && i < slots_.size()) {
      buttons[i]->SetData(selectionPool[i],
                          i < syllableAudioPath.size() ? syllableAudioPath[i] : std::string());
      if (syllableTexts[i]) syllableTexts[i]->SetText(selectionPool[i]);
      Engine::Transform* slot = slots_[i]->transform();
      syllableButtons[i] = slot->GetComponentInChildren<Engine::Button>(true);
      if (syllableButtons[i]) {
        // Slots serve again in later rounds; a listener left in place would make one tap play the
        // sound twice.
        syllableButtons[i]->onClick.RemoveAllListeners();
        syllableButtons[i]->onClick.AddListener([self, i] {
          if (self) self->OnClickSyllable(static_cast<int>(i));
        });
      }
      if (auto* cover = CoverOf(slot))
        if (auto* coverButton = cover->GetComponent<Engine::Button>()) {
          coverButton->onClick.RemoveAllListeners();
          coverButton->onClick.AddListener([self] {
            if (self) self->OnClickKeyword();
          });
        }
    } else {
      buttons[i]->SetData(selectionPool[i], poolPath);
    }
  }
}

// The waits add up to 4.5 seconds: 0.5 for the sign, 2 for the word, 1 for the label to go and 1
// for the slots and buttons to come in. The word's sound is not awaited, so a clip longer than 3
// seconds runs on into the slots' entry.
Engine::Routine SegmentSyllablesFloor::ShowQuiz() {
  auto* m = manager.Get();
  const std::string word = fullKeywordText ? fullKeywordText->text() : std::string();
  SignSetTrigger("Appear");
  co_await Engine::WaitForSeconds(0.5f);
  m->Play(fullKeywordPath);
  m->ReportAudio(word);
  m->ShowText(word);
  co_await Engine::WaitForSeconds(2.0f);
  if (signAnimator) signAnimator->SetEnabled(false);
  Trigger(fullKeywordAnimator.Get(), "Disappear");
  co_await Engine::WaitForSeconds(1.0f);
  for (auto& slot : syllableAnimators) Trigger(slot.Get(), "Appear");
  Trigger(audioAnimator.Get(), "Appear");
  for (auto& button : buttons) button->SetTrigger("Appear");
  // Group 0 is for two syllables, so the index is the count minus two; it must name the group
  // SetQuiz filled.
  for (size_t g = 0; g < syllables.size(); ++g)
    if (syllables[g]) syllables[g]->SetActive(static_cast<int>(g) == syllableCount - 2);
  co_await Engine::WaitForSeconds(1.0f);
  for (auto& button : buttons) {
    button->SetAbleTouch(true);
    m->ShowText(button->Text());
  }
}

Engine::Routine SegmentSyllablesFloor::Feedback() {
  auto* m = manager.Get();
  for (size_t i = 0; i < syllableAnimators.size(); ++i) {
    Trigger(syllableAnimators[i].Get(), "Play");
    if (i < syllableAudioPath.size()) m->Play(syllableAudioPath[i]);
    if (syllableTexts[i]) m->ReportAudio(syllableTexts[i]->text());
    co_await Engine::WaitForSeconds(0.8f);
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (signAnimator) signAnimator->SetEnabled(true);
  SignSetTrigger("Combine");
  const std::string word = fullKeywordText ? fullKeywordText->text() : std::string();
  m->ShowText(word);
  m->ReportAudio(word);
  co_await m->PlayAndWait(fullKeywordPath);
  co_await Engine::WaitForSeconds(0.5f);
}

Engine::Routine SegmentSyllablesFloor::Reset() {
  SignSetTrigger("Disappear");
  for (auto& button : buttons) button->SetTrigger("Disappear");
  co_await Engine::WaitForSeconds(1.5f);
  Trigger(audioAnimator.Get(), "Disappear");
  // The buttons go home only after the 1.5 seconds above, so the jump does not cut into their
  // exit.
  for (auto& button : buttons) button->ResetButton();
  for (auto& button : syllableButtons)
    if (button) {
      button->onClick.RemoveAllListeners();
      button->SetInteractable(false);
    }
  for (auto& slot : slots_)
    if (auto* cover = CoverOf(slot->transform())) {
      cover->SetActive(true);
      if (auto* coverButton = cover->GetComponent<Engine::Button>()) coverButton->SetInteractable(true);
    }
  co_await Engine::WaitForSeconds(0.5f);
}

// Moves the hand from a random answer button to the keyword button, about 5.5 seconds in all, with
// the idle timer paused and the buttons off. Without a hand, answer buttons or a keyword button
// the movement is skipped and touch returns at once.
Engine::Routine SegmentSyllablesFloor::TutorialFlow() {
  auto* m = manager.Get();
  const auto& r = *m->Info();
  ExerciseTutorial::Pause();
  SetEnableTouchButton(false, false);
  PlayAnimation("here_01", false, false);
  m->Say(SegmentSyllablesManager::Text(r.InstructionSentence),
         SegmentSyllablesManager::Text(r.InstructionSentenceAudio));

  Engine::Animator* hand = m->TutoHand();
  if (hand && !buttons.empty() && keywordButton) {
    Engine::Transform* t = hand->transform();
    auto& from = buttons[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(buttons.size())))];
    t->SetPosition(from->transform()->position());
    Engine::Vector3 target = keywordButton->transform()->position();
    hand->gameObject()->SetActive(true);
    hand->SetTrigger("fadein");
    hand->SetInteger("type", 2);
    co_await Engine::WaitForSeconds(1.0f);
    // s grows by 0.1 per second, so the loop runs about 4 seconds, and each frame covers the
    // fraction s of the gap still left. At 0.02 seconds a frame the first step covers 0.2 percent
    // and the last about 40. Setting the target after the loop closes what remains.
    for (float s = 0; s < 0.4f;) {
      s += Engine::Time::deltaTime() * 0.1f;
      Engine::Vector3 at = t->position();
      t->SetPosition(at + (target - at) * std::clamp(s, 0.0f, 1.0f));
      co_await Engine::NextFrame();
    }
    t->SetPosition(target);
    hand->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(0.5f);
  }
  ExerciseTutorial::Resume();
  if (hand) {
    hand->gameObject()->SetActive(false);
    Engine::Transform* t = hand->transform();
    if (t->childCount() > 0)
      if (auto* image = t->GetChild(0)->GetComponent<Engine::Image>())
        image->SetColor(Engine::Color::white());
  }
  SetEnableTouchButton(true, false);
  ExerciseTutorial::ResetTimer();
}

Engine::Routine SegmentSyllablesFloor::AffordanceFlow() {
  if (buttons.empty()) co_return;
  auto* m = manager.Get();
  const auto& r = *m->Info();
  ExerciseTutorial::Pause();
  SetEnableTouchButton(false, false);
  PlayAnimation("here_01", false, false);
  // The flag is shared because the end callback may outlive this routine's frame, for instance
  // when the routine is stopped while the voice still plays.
  auto ended = std::make_shared<bool>(false);
  auto onEnd = [ended] { *ended = true; };
  if (affordanceCount.Next()) {
    m->Say(SegmentSyllablesManager::Text(r.AffordanceSentence),
           SegmentSyllablesManager::Text(r.AffordanceSentenceAudio), onEnd);
  } else {
    m->PlayEffect(2, onEnd);
  }
  for (auto& button : buttons) button->SetTrigger("Affordance");
  // Touch and the idle timer come back only once onEnd has run, so both branches above have to
  // pass it on.
  Engine::WaitUntil spoken([ended] { return *ended; });
  co_await spoken;
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
  SetEnableTouchButton(true, false);
}

void SegmentSyllablesFloor::SetEnableTouchButton(bool enable, bool allButtons) {
  auto set = [enable](std::vector<Engine::Ref<SegmentSyllablesButton>>& list) {
    for (auto& button : list)
      if (button) button->SetAbleTouch(enable);
  };
  if (allButtons) {
    set(buttons_three);
    set(buttons_four);
  } else {
    set(buttons);
  }
}

// Switching on reaches only the listen and keyword buttons, and only with allButtons. Switching
// off also disables the syllable buttons, whatever allButtons is, and a later call with enable
// does not bring them back.
void SegmentSyllablesFloor::SetEnableTouchSign(bool enable, bool allButtons) {
  if (allButtons) {
    if (audioButton) audioButton->SetInteractable(enable);
    if (keywordButton) keywordButton->SetInteractable(enable);
  }
  if (!enable)
    for (auto& button : syllableButtons)
      if (button) button->SetInteractable(false);
}

void SegmentSyllablesFloor::SignSetTrigger(const std::string& trigger) {
  Trigger(signAnimator.Get(), trigger);
}

// Clearing the tracks leaves the skeleton in its last pose; setPose returns it to the setup pose,
// so that bones the new animation does not move keep no trace of the old one.
void SegmentSyllablesFloor::PlayAnimation(const std::string& animationName, bool setPose, bool loop) {
  if (!skeletonGraphic) return;
  auto& state = skeletonGraphic->animationState();
  state.ClearTracks();
  if (setPose) skeletonGraphic->skeleton().SetToSetupPose();
  state.SetAnimation(0, animationName, loop);
  // An animation played once hands back to the idle loop at its end.
  if (!loop) state.AddAnimation(0, "idle_01", true);
}

// Reads the row in child order, not the shuffled list, and gives an empty text for a missing
// button, so each position keeps its meaning.
std::vector<std::string> SegmentSyllablesFloor::GetCurrentButtonsText() const {
  std::vector<std::string> texts;
  for (const auto& button : syllableCount < 3 ? buttons_three : buttons_four)
    texts.push_back(button ? button->Text() : std::string());
  return texts;
}

void SegmentSyllablesFloor::OnClickKeyword() {
  auto* m = manager.Get();
  if (!m) return;
  ExerciseTutorial::ResetTimer();
  Trigger(audioAnimator.Get(), "Play");
  m->Play(fullKeywordPath);
  m->ReportAudio(fullKeywordText ? fullKeywordText->text() : std::string());
}

// The text list is as long as the animator list, so one range check serves both; the sound list
// comes from the comma split and is checked on its own.
void SegmentSyllablesFloor::OnClickSyllable(int index) {
  auto* m = manager.Get();
  if (!m || index < 0 || index >= static_cast<int>(syllableAnimators.size())) return;
  ExerciseTutorial::ResetTimer();
  Trigger(syllableAnimators[index].Get(), "Play");
  if (index < static_cast<int>(syllableAudioPath.size())) m->Play(syllableAudioPath[index]);
  if (syllableTexts[index]) m->ReportAudio(syllableTexts[index]->text());
}

}  // namespace SegmentSyllables
