/*
 * Fills the bar's slots with shuffled answers and brings the bar back between questions.
 * ChangeExamples drives a round: it resets the bar, waits for the end of the frame, shows it and
 * then calls ShowExamples, which shuffles, collects the usable slots and colours the letters.
 * IdleHint runs apart from that and repeats the collection before it prompts the child. The quiz's
 * current game type decides which half of a slot is used.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"

#include <string>
#include <utility>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"

using Lessons::ExerciseBottomBar;

namespace ListeningQuiz {

using QuizTimeHelper::GameType;
using QuizTimeHelper::SoundType;

namespace {}  // namespace

// Rebuilds the list from the child slots, hiding the half the quest doesn't use. With no quiz set,
// the picture half is chosen. A slot without a usable example is skipped, so list positions
// needn't match child positions.
void QuizTimeBottomBar::CollectExamples() {
  examples.clear();
  auto* m = game.Get();
  bool image = !m || m->currentGameType == GameType::Image;
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* slot = transform()->GetChild(i);
    if (slot->name().find("Answer") == std::string::npos) continue;
    if (auto* hidden = slot->Find(image ? "txt" : "image")) hidden->gameObject()->SetActive(false);
    auto* shown = slot->Find(image ? "image" : "txt");
    auto* example = shown ? shown->GetComponent<QuizTimeExample>() : nullptr;
    if (!example) continue;
    example->gameObject()->SetActive(true);
    examples.push_back(example);
  }
}

void QuizTimeBottomBar::ShuffleExample(std::vector<QuizTimeHelper::AnswerInfo>& answers) {
  int n = static_cast<int>(answers.size());
  for (int j = 0; j < n; ++j)
    std::swap(answers[static_cast<size_t>(j)], answers[static_cast<size_t>(Engine::Random::Range(0, n))]);
}

// The answers come by value, so shuffling leaves the caller's order alone. Surplus slots or
// answers are ignored: 3 slots and 2 answers fill only the first two.
void QuizTimeBottomBar::ShowExamples(std::vector<QuizTimeHelper::AnswerInfo> answers) {
  ShuffleExample(answers);
  CollectExamples();
  for (size_t i = 0; i < examples.size() && i < answers.size(); ++i)
    if (auto* example = dynamic_cast<QuizTimeExample*>(examples[i].Get())) {
      // The slots' show: an example dropped right comes back at full size.
      example->transform()->SetLocalScale({1, 1, 1});
      example->SetAnswer(answers[i]);
    }
  SetTextColor();
}

void QuizTimeBottomBar::SetTextColor() {
  auto* m = game.Get();
  if (!m || m->currentGameType != GameType::Letter || textColors.size() < 3) return;
  // Integer division drops an incomplete group: 7 colours give groups 0 and 1, and group 1 colours
  // the examples from indexes 3, 4 and 5.
  int g = Engine::Random::Range(0, static_cast<int>(textColors.size() / 3));
  for (size_t i = 0; i < examples.size() && i < 3; ++i)
    if (auto* example = dynamic_cast<QuizTimeExample*>(examples[i].Get()); example && example->txt)
      example->txt->SetColor(textColors[static_cast<size_t>(3 * g) + i]);
}

// The answers are taken by value because the routine suspends before using them; a reference could
// outlive the caller's list.
Engine::Routine QuizTimeBottomBar::ChangeExamples(std::vector<QuizTimeHelper::AnswerInfo> answers,
                                                  ExerciseBottomBar::UIType type, float wait) {
  ResetBottomBar();
  co_await Engine::EndOfFrame();
  if (auto* bar = Bar())
    bar->ShowBottomBar(type,
                       [game = game] {
                         if (auto* m = game.Get()) m->PlaySoundByType(SoundType::ShowBar);
                       },
                       {});
  ShowExamples(std::move(answers));
  co_await Engine::WaitForSeconds(wait);
}

void QuizTimeBottomBar::ResetBottomBar() {
  if (auto* bar = Bar()) {
    bar->InitializePositions(ExerciseBottomBar::UIType::Icon);
    bar->InitializeSize(200, 200, "txt");
  }
  ResetClickTimer();
}

void QuizTimeBottomBar::IdleHint() {
  auto* m = game.Get();
  if (!m) return;
  CollectExamples();
  // Instructions are spoken only in the first game, while that quest's counter lasts. With a count
  // of 2, two hints speak and the third gives just the alarm and the affordance.
  if (m->currentGameCount == 0) {
    if (m->currentGameType == GameType::Image && imageOrderCount > 0) {
      m->PlaySoundByType(SoundType::Naration1);
      --imageOrderCount;
    } else if (m->currentGameType == GameType::Letter && letterOrderCount > 0) {
      m->PlaySoundByType(SoundType::Naration2);
      --letterOrderCount;
    }
  }
  m->PlaySoundByType(SoundType::Alarm);
  ShowAffordance();
  ResetClickTimer();
}

}  // namespace ListeningQuiz
