/*
 * Runs the spelling step, in which the child types the key word on shuffled keys. Initialize comes
 * first: it resets the counts, deals letters to the keys and builds one slot per letter. A press
 * goes from PushKeyboard to the Press routine, which lets the current slot judge the letter and
 * moves on only when it is right. currentAnswerCount is both the number of letters spelled and the
 * index of the slot being asked, while the manager's AbleTouch keeps presses from overlapping.
 * After the last letter, Press prepares the stars and starts the view's move back to the ground.
 */
#include "activities/reading_writing/talk_writing/TalkWritingKeyboard.h"

#include "activities/common/Shuffles.h"
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Lessons::ExerciseTutorial;

using Engine::Vector3;
using TalkWritingHelper::AlphabetAni;
using TalkWritingHelper::Lower;
using TalkWritingHelper::ShowHand;
using TalkWritingHelper::Sound;

namespace {

TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

}  // namespace

void TalkWritingKeyboard::Initialize(const std::string& word, std::vector<std::string> audio) {
  currentWord = word;
  alphabetAudio = std::move(audio);
  currentAnswerCount = 0;
  wrongCount = 0;
  auto* m = Manager();
  // The keyboard follows the stages sideways and keeps its height: with a stage distance of 1883,
  // question index 2 puts it at x 3766.
  Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({m->stageDistance * static_cast<float>(m->currentGameCount), p.y, 0});
  // Filled only while empty, so a path set beforehand or taken from an earlier question's row
  // stays in use for later words.
  if (imagePath.empty()) imagePath = m->CurrentWritingInfo().KeyboardImage;
  SetKeyboard();
  SetAnswerPanel();
  // Set last, because SetKeyboard reads it to add the click listeners on the first call only.
  isInitailize = true;
}

void TalkWritingKeyboard::SetAlphabets() {
  std::string fillers;
  // The fillers stop at y, so z turns up as a key only when the word contains it.
  for (char c = 'a'; c <= 'y'; ++c) fillers += c;
  std::vector<char> order(fillers.begin(), fillers.end());
  Activities::Shuffle(order);
  const auto letters = TalkWriting::KeyLetters(currentWord, std::string(order.begin(), order.end()));
  const std::string lowerWord = Lower(currentWord);
  alphabetAnswer.clear();
  for (char c : letters) {
    // A repeated letter takes the sound of its first place: in "letter" the t key gets sound 2,
    // not 3. Fillers are not found and get no sound.
    const size_t at = lowerWord.find(c);
    const bool right = at != std::string::npos;
    std::string audio = right && at < alphabetAudio.size() ? alphabetAudio[at] : "";
    alphabetAnswer.push_back({std::string(1, c), audio, right});
  }
  // KeyLetters puts the word's letters first, so without this second shuffle the first keys would
  // give the answer away.
  Activities::Shuffle(alphabetAnswer);
}

void TalkWritingKeyboard::SetKeyboard() {
  SetAlphabets();
  if (alphabetAnswer.size() != keyboardImages.size())
    Debug::LogWarning("#### Something wrong data for set keyboard ####");
  for (size_t i = 0; i < keyboardImages.size() && i < alphabetAnswer.size(); ++i) {
    auto* image = keyboardImages[i].Get();
    const std::string& letter = alphabetAnswer[i].answer;
    // The object's name carries the letter: PushKeyboard reads it as the typed answer and
    // GetAnswerKeyPosition searches by it.
    image->gameObject()->SetName(letter);
    if (!imagePath.empty())
      if (auto sprite = EngineExtension::LoadSprite(imagePath + letter)) image->SetSprite(sprite);
    if (auto* label = image->transform()->Find("Text"))
      if (auto* text = label->GetComponent<Engine::Text>()) text->SetText(letter);
  }
  if (!isInitailize) {
    Engine::Ref<TalkWritingKeyboard> self = this;
    for (size_t i = 0; i < keyboardImages.size(); ++i) {
      auto* button = keyboardImages[i]->GetComponent<Engine::Button>();
      if (!button) button = keyboardImages[i]->gameObject()->AddComponent<Engine::Button>();
      // The listener keeps the key's index rather than its letter, so it stays right when a later
      // word deals new letters.
      button->onClick.AddListener([self, i] {
        if (self) self->PushKeyboard(static_cast<int>(i));
      });
    }
    if (answerPanel) {
      auto* button = answerPanel->GetComponent<Engine::Button>();
      if (!button) button = answerPanel->gameObject()->AddComponent<Engine::Button>();
      button->onClick.AddListener([self] {
        if (self) self->ClickKeyPanel();
      });
    }
  }
}

void TalkWritingKeyboard::SetAnswerPanel() {
  if (!answerPanel) {
    Debug::LogWarning("#### No answer panel in inspector pz check ####");
    return;
  }
  // Goes backwards so that removing a child at once does not shift the ones still to be visited.
  for (int i = answerPanel->childCount() - 1; i >= 0; --i)
    Engine::DestroyImmediate(answerPanel->GetChild(i)->gameObject());
  alphabets.clear();
  // Allows 100 units per letter and the same again at both ends: "cats" gets 600, with its slots
  // at -150, -50, 50 and 150.
  const float width = static_cast<float>(currentWord.size() + 2) * 100;
  answerPanel->SetSizeDelta({width, answerPanel->sizeDelta().y});
  for (size_t i = 0; i < currentWord.size(); ++i) {
    if (!slotTemplate) break;
    auto* slot = slotTemplate(answerPanel.Get());
    slot->transform()->SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(currentWord.size() - 1) / 2) * 100, 0, 0});
    slot->Initiailze(std::string(1, currentWord[i]));
    alphabets.push_back(slot);
  }
  SetQuestionState();
}

// The slot being asked blinks and the later ones rest; slots already answered are left as they
// are.
void TalkWritingKeyboard::SetQuestionState() {
  for (size_t i = 0; i < alphabets.size(); ++i) {
    auto idx = static_cast<size_t>(currentAnswerCount);
    if (i == idx)
      alphabets[i]->SetAnimation(AlphabetAni::BLINK);
    else if (i > idx)
      alphabets[i]->SetAnimation(AlphabetAni::NONE);
  }
}

void TalkWritingKeyboard::PushKeyboard(int key) {
  auto* m = Manager();
  if (!m || !m->AbleTouch || currentAnswerCount >= static_cast<int>(alphabets.size())) return;
  if (key < 0 || static_cast<size_t>(key) >= keyboardImages.size()) return;
  // Closed before the routine starts and opened again at the end of Press, so a second tap cannot
  // be judged against the same slot meanwhile.
  m->AbleTouch = false;
  currentAnswer = keyboardImages[static_cast<size_t>(key)]->gameObject()->name();
  m->PlaySound(Sound::TAP_KEY);
  StartRoutine(Press(currentAnswer));
}

Engine::Routine TalkWritingKeyboard::Press(std::string letter) {
  // Shared with the callback and false from the start, so a slot that reports no verdict counts as
  // a wrong press.
  auto verdict = std::make_shared<bool>(false);
  auto* slot = alphabets[static_cast<size_t>(currentAnswerCount)].Get();
  ExerciseTutorial::OnTouch();
  Debug::Log(letter);
  std::function<void(bool)> onVerdict = [verdict](bool right) { *verdict = right; };
  auto judging = slot->JudgeAnswer(letter, onVerdict);
  co_await judging;
  // Fetched again, because the manager may have gone while the slot was judging.
  auto* m = Manager();
  if (!m) co_return;
  if (*verdict) {
    // Must come before the increment, while the count is still the index of the letter just
    // spelled.
    m->PlayAlphabetSound(currentAnswerCount);
    ++currentAnswerCount;
  } else {
    // A miss leaves the index alone, so the same slot is asked again; the total lowers the result
    // of GetStarCount.
    ++wrongCount;
  }
  if (currentAnswerCount < static_cast<int>(alphabets.size())) {
    SetQuestionState();
  } else {
    m->PrepareCurrentStars();
    m->StartRoutine(m->MoveQuestionView(true));
    ExerciseTutorial::StopTutorial();
  }
  // This also runs after the last letter, where the count check in PushKeyboard turns further
  // presses away.
  m->AbleTouch = true;
}

// For "cats", up to 4 misses give 3 stars, 5 to 7 give 2, and 8 or more give 1. A word of one or
// two letters drops straight from 3 to 1 at the fifth miss.
int TalkWritingKeyboard::GetStarCount() const {
  if (wrongCount < 5) return 3;
  if (2 * static_cast<int>(currentWord.size()) - wrongCount > 0) return 2;
  return 1;
}

// Gives the letters in their shuffled order, which matches the order of keyboardImages.
std::vector<std::string> TalkWritingKeyboard::KeyLettersInOrder() const {
  std::vector<std::string> letters;
  for (const auto& key : alphabetAnswer) letters.push_back(key.answer);
  return letters;
}

void TalkWritingKeyboard::InitializeDataCollection() {
  if (auto* m = Manager()) m->InitializeDataCollection(KeyLettersInOrder(), 2);
}

// Only the first question plays the hand's demonstration; later ones just report a touch. The
// callbacks hold a checked reference, so they do nothing once the keyboard is gone.
void TalkWritingKeyboard::CreateTutorial(Engine::GameObject* owner) {
  auto* m = Manager();
  Engine::Ref<TalkWritingKeyboard> self = this;
  const auto& row = m->CurrentWritingInfo();
  ExerciseTutorial::CreateExerciseTutorial(
      owner,
      m->IsFirstQuestion() ? ExerciseTutorial::Action([self] {
        if (self) self->StartRoutine(self->KeyboardTutorial());
      })
                           : ExerciseTutorial::Action([] { ExerciseTutorial::OnTouch(); }),
      [self] {
        if (self) self->KeyboardAffordance();
      },
      m->talkWritingSoundPath, row.GuidanceAudio.size() > 3 ? row.GuidanceAudio[3] : "", 0);
}

// Finds the key for the next letter to spell; with the word complete or no key of that name, it
// warns and returns the zero vector.
Vector3 TalkWritingKeyboard::GetAnswerKeyPosition() const {
  if (static_cast<size_t>(currentAnswerCount) < currentWord.size()) {
    const std::string letter(1, currentWord[static_cast<size_t>(currentAnswerCount)]);
    for (const auto& image : keyboardImages)
      if (image && image->gameObject()->name() == letter) return image->transform()->position();
  }
  Debug::LogWarning("#### Not matched with answer in keyboard ####");
  return {};
}

Engine::Routine TalkWritingKeyboard::KeyboardTutorial() {
  auto* m = Manager();
  if (!m || !m->HandAnim) co_return;
  // Touch stays closed for the 1.5 seconds in which the hand points at the key.
  m->AbleTouch = false;
  m->HandAnim->transform()->SetPosition(GetAnswerKeyPosition());
  ShowHand(m->HandAnim.Get(), true);
  co_await Engine::WaitForSeconds(1.5f);
  m->AbleTouch = true;
  ShowHand(m->HandAnim.Get(), false);
}

void TalkWritingKeyboard::KeyboardAffordance() {
  for (auto& image : keyboardImages)
    if (image)
      if (auto* animator = image->GetComponent<Engine::Animator>())
        animator->SetTrigger("alphabet_affordance");
}

void TalkWritingKeyboard::ClickKeyPanel() {
  if (auto* m = Manager()) m->PlayCurrentAnswerSound();
}

void TalkWritingKeyboard::AnswerPanelAnimation() {
  if (answerPanelAnimator) answerPanelAnimator->SetTrigger("motion");
}
