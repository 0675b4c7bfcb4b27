#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"

#include <cctype>
#include <string>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using Lessons::ExerciseBottomBar;

namespace StickerQuiz {

using UIType = ExerciseBottomBar::UIType;

namespace {
std::string Upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

void StickerQuizPhonicsStage::Start() {
  if (!letterBox) letterBox = transform()->Find("LetterBg");
}

StkicerQuizPhonicsQuest* StickerQuizPhonicsStage::Quest(int index) const {
  return index >= 0 && index < static_cast<int>(quests.size()) ? quests[static_cast<size_t>(index)].Get()
                                                               : nullptr;
}

int StickerQuizPhonicsStage::LetterColorIndex(char letter, int count) {
  if (count <= 0) return -1;
  int at = (static_cast<unsigned char>(letter) - 65) % count;
  return at < 0 ? at + count : at;
}

Engine::Routine StickerQuizPhonicsStage::InitializeStage(StageType type) {
  auto* m = game.Get();
  if (!m) co_return;
  for (size_t i = 0; i < quests.size(); ++i)
    if (quests[i]) quests[i]->Initialize(m->GetQuizByIndex(static_cast<int>(i)));
  m->NewRecord();
  m->SetAnswerInfo(type, false);
  if (auto* bar = m->BottomBar()) co_await bar->ChangeExamples(m->answerInfos, UIType::Icon, 2);
  if (auto* quest = Quest(m->CurrentGameCount()); quest && quest->OnStateChange) quest->OnStateChange();
}

Engine::Routine StickerQuizPhonicsStage::ShowLetterQuest(bool lastGame, std::function<void()> onDone) {
  if (!lastGame) co_await Engine::WaitForSeconds(1);
  auto* m = game.Get();
  if (!m) co_return;
  m->SetAnswerInfo(StageType::Letter, lastGame);
  if (auto* bar = m->BottomBar()) co_await bar->ChangeExamples(m->answerInfos, UIType::Icon, 2);
  co_await Engine::WaitForSeconds(0.5f);
  if (onDone) onDone();
  if (lastGame) {
    ShowLetterBoxPanel();
    if ((m = game.Get())) m->SetQuestion(Upper(m->answerLetter));
    co_return;
  }
  co_await Engine::WaitForSeconds(0.2f);
  if ((m = game.Get())) m->PlayAnswerLetterSound(true);
}

Engine::Routine StickerQuizPhonicsStage::NextQuest() {
  co_await Engine::WaitForSeconds(0.7f);
  auto* m = game.Get();
  if (!m) co_return;
  m->PlayAnswerLetterSound(true);
  co_await Engine::WaitForSeconds(1);
  if (!(m = game.Get())) co_return;
  m->PlayKeywordSound(m->CurrentGameCount());
  co_await Engine::WaitForSeconds(1);
  if (!(m = game.Get())) co_return;
  m->Frame()->AddGameCount();
  if (m->Frame()->IsFinishedGame()) {
    co_await ShowLetterQuest(true, {});
    co_return;
  }
  m->NewRecord();
  m->SetAnswerInfo(StageType::Sticker, false);
  if (auto* bar = m->BottomBar()) co_await bar->ChangeExamples(m->answerInfos, UIType::Icon, 2);
  co_await Engine::WaitForSeconds(0.5f);
  if (!(m = game.Get())) co_return;
  if (auto* quest = Quest(m->CurrentGameCount()); quest && quest->OnStateChange) quest->OnStateChange();
}

void StickerQuizPhonicsStage::SetLetterColor() {
  auto* m = game.Get();
  if (!m || letterColors.empty() || m->answerLetter.empty() || !letterBox) return;
  auto colour = letterColors[static_cast<size_t>(
      LetterColorIndex(m->answerLetter[0], static_cast<int>(letterColors.size())))];
  for (const char* name : {"Text_upper", "Text_lower"})
    if (auto* t = letterBox->Find(name))
      if (auto* text = t->GetComponent<Engine::Text>()) text->SetColor(colour);
}

void StickerQuizPhonicsStage::ShowLetterBoxPanel() {
  auto* m = game.Get();
  if (!m || !letterBox) return;
  letterBox->gameObject()->SetActive(true);
  m->PlayAnswerLetterSound(true);
  SetLetterColor();
  auto* lower = letterBox->Find("Text_lower");
  if (auto* text = lower ? lower->GetComponent<Engine::Text>() : nullptr) text->SetText(m->answerLetter);
  auto speak = [game = game] {
    if (auto* mm = game.Get()) {
      mm->PlayAnswerLetterSound(false);
      if (mm->BottomBar()) mm->BottomBar()->ResetClickTimer();
    }
  };
  if (auto* button = lower ? lower->GetComponent<Engine::Button>() : nullptr)
    button->onClick.AddListener(speak);
  if (auto* blank = letterBox->Find("Blank_letter"))
    if (auto* drop = blank->GetComponent<StickerQuizDropEvent>()) {
      drop->OnClickImage = speak;
      Engine::Ref<StickerQuizPhonicsStage> self = this;
      drop->OnDropAnswer = [self] {
        if (self) self->LetterBoxAnswer();
      };
    }
  if (auto* animator = letterBox->GetComponent<Engine::Animator>()) animator->SetTrigger("show");
  StartRoutine(BlinkBlank());
}

Engine::Routine StickerQuizPhonicsStage::BlinkBlank() {
  co_await Engine::WaitForSeconds(0.5f);
  auto* m = game.Get();
  if (!m || !letterBox) co_return;
  m->Frame()->canTouch = true;
  auto* outline = letterBox->Find("Blank_letter/Outline");
  if (!outline) co_return;
  Engine::Ref<Engine::GameObject> line = outline->gameObject();
  for (int i = 0; i < 2; ++i) {
    if (line) line->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (line) line->SetActive(false);
    co_await Engine::WaitForSeconds(0.2f);
  }
}

void StickerQuizPhonicsStage::LetterBoxAnswer() {
  auto* m = game.Get();
  if (!m || !letterBox) return;
  auto* blank = letterBox->Find("Blank_letter");
  if (blank) blank->gameObject()->SetActive(false);
  if (auto* upper = letterBox->Find("Text_upper")) {
    upper->gameObject()->SetActive(true);
    if (auto* text = upper->GetComponent<Engine::Text>()) text->SetText(Upper(m->answerLetter));
  }
  if (blank) m->Frame()->ShowEffect(blank->position());
  if (m->BottomBar()) m->BottomBar()->ResetBottomBar();
  StartRoutine(FinishAllGame());
}

Engine::Routine StickerQuizPhonicsStage::FinishAllGame() {
  co_await Engine::WaitForSeconds(0.7f);
  if (auto* m = game.Get()) m->PlayAnswerLetterSound(true);
  co_await Engine::WaitForSeconds(1);
  if (auto* m = game.Get()) m->ShowOutro();
}

void StickerQuizPhonicsStage::ShowAnswerLetter() {
  auto* m = game.Get();
  const auto* r = m ? m->quizInfo() : nullptr;
  if (!r || !letterBox || r->KeywordText.empty() || r->KeywordTextBlank.empty()) return;
  const std::string& word = r->KeywordText[0];
  auto at = static_cast<size_t>(std::stoi(r->KeywordTextBlank[0]));
  if (at >= word.size()) return;
  if (auto* text = letterBox->GetComponentInChildren<Engine::Text>(true))
    text->SetText(std::string(1, word[at]));
}

void StickerQuizPhonicsStage::ShowCheckButton() {
  auto* m = game.Get();
  auto* canvas = m ? m->canvas.Get() : nullptr;
  auto* finish = canvas ? canvas->transform()->Find("FinishButton") : nullptr;
  if (!finish) return;
  finish->gameObject()->SetActive(true);
  if (auto* button = finish->GetComponent<Engine::Button>())
    button->onClick.AddListener([game = game] {
      if (auto* mm = game.Get()) mm->ShowOutro();
    });
}

void StickerQuizPhonicsStage::ShowLetterBox() {
  if (!letterBox) return;
  if (auto* animator = letterBox->GetComponent<Engine::Animator>()) animator->SetTrigger("show");
}

}  // namespace StickerQuiz
