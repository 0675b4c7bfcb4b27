/*
 * Lays out one game at a time on the sheet and deals its answers to the bar. Awake finds the parts
 * by path and hides the sheet; SetStage, called by the manager for each game, clears the placed
 * stickers, writes number and keyword, starts a new record and picks one right and up to three
 * wrong pictures. It then starts ChangeExamples, which shows them after a short pause and speaks
 * the number with its keyword.
 */
#include "activities/sticker_quizzes/number/StickerQuizNumberStage.h"

#include <numeric>

#include "activities/common/Shuffles.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/number/StickerQuizNumberManager.h"
#include "engine/debug/Debug.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseBottomBar;

namespace StickerQuiz {

namespace {
// Null when either the path or the component is missing, which is why the users of these fields
// test them first.
template <class T>
T* Part(Engine::Transform* t, const char* path) {
  auto* child = t->Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void StickerQuizNumberStage::Awake() {
  auto* t = transform();
  background = Part<Engine::Image>(t, "Questions/background");
  if (background) {
    stickerParent = background->transform()->Find("StickerParent");
    questCount = Part<Engine::Text>(background->transform(), "TextBox/Text_Number");
    questKeyword = Part<Engine::Text>(background->transform(), "TextBox/Text_keyword");
    background->gameObject()->SetActive(false);
  }
  gameCounter = Part<Engine::Text>(t, "Game_count");
}

bool StickerQuizNumberStage::HasFixedUI(const std::vector<std::string>& names) {
  if (names.empty()) {
    Debug::LogWarning("No sprite array");
    return false;
  }
  // One name without an underscore is enough: {"apple_a", "pear"} is fixed, {"apple_a", "apple_b"}
  // is not.
  for (auto& name : names)
    if (name.find('_') == std::string::npos) return true;
  return false;
}

// Needs at least one right picture, which the manager's row check ensures, as correctAnswers[0] is
// read without a test.
void StickerQuizNumberStage::SetStage(const std::string& folder, const StickerQuizNumber& game) {
  // The parameter hides the member of the same name, so the quiz is reached through this->game.
  auto* m = this->game.Get();
  if (!m) return;
  // Stickers of the last game were moved under the sheet, so they are removed here; counting down
  // keeps the remaining indices valid.
  if (stickerParent)
    for (int i = stickerParent->childCount() - 1; i >= 0; --i)
      Engine::Destroy(stickerParent->GetChild(i)->gameObject());
  if (background) {
    background->gameObject()->SetActive(true);
    // A row with no sheet picture of its own shows the theme's paper.
    if (auto sheet = Engine::Resources::Load<Engine::Sprite>(folder + "/bg"))
      background->SetSprite(sheet);
    else
      EngineCore::UI::Theme::SetProp(background.Get(), EngineCore::UI::Theme::Prop::Paper,
                                     {0.98f, 0.95f, 0.85f, 1});
  }
  if (questCount) {
    questCount->SetText(std::to_string(game.answerCount));
    // A count beyond the colour list keeps the colour the text already has.
    if (static_cast<int>(countColors.size()) >= game.answerCount && game.answerCount >= 1)
      questCount->SetColor(countColors[static_cast<size_t>(game.answerCount - 1)]);
  }
  if (questKeyword) questKeyword->SetText(game.txt);
  CommonDataCollectionManager::TextDisplayed(Engine::Format("{0} {1}", game.answerCount, game.txt));
  // Emptied for the new game, so no answer of the last one stays in it; randomInfo is filled in
  // below, once the wrong pictures are known.
  m->dataForCollection = {};
  ++gameCount;
  if (gameCounter) gameCounter->SetText(Engine::Format("{0}/{1}", gameCount, m->Frame()->allGameCount));
  bool fixed = HasFixedUI(game.correctAnswers);
  answerInfos.clear();
  // A fixed game shows its first right picture, any other game a random one of them.
  std::string right = fixed ? game.correctAnswers[0]
                            : game.correctAnswers[static_cast<size_t>(
                                  Engine::Random::Range(0, static_cast<int>(game.correctAnswers.size())))];
  answerInfos.push_back({right, true, {}, {}});
  // Positions are shuffled instead of names, so the row's list stays as it is. With four wrong
  // pictures any three may appear, while a fixed game takes the first three in row order.
  std::vector<int> order(game.wrongAnswers.size());
  std::iota(order.begin(), order.end(), 0);
  if (!fixed) Activities::Shuffle(order);
  std::vector<std::string> wrongs;
  for (size_t k = 0; k < 3 && k < order.size(); ++k) {
    wrongs.push_back(game.wrongAnswers[static_cast<size_t>(order[k])]);
    answerInfos.push_back({wrongs.back(), false, {}, {}});
  }
  m->dataForCollection.randomInfo = {"bg", game.correctAnswers[0], wrongs};
  for (auto& a : answerInfos) Debug::Log(a.spriteName);
  StartRoutine(ChangeExamples(answerInfos, ExerciseBottomBar::UIType::All, 0));
}

// Takes the answers by value, so the running routine has its own list even if answerInfos is
// refilled meanwhile.
Engine::Routine StickerQuizNumberStage::ChangeExamples(std::vector<AnswerInfo> answers,
                                                       ExerciseBottomBar::UIType type, float wait) {
  co_await Engine::WaitForSeconds(0.5f);
  auto* m = game.Get();
  if (!m || !m->BottomBar()) co_return;
  auto* bar = m->BottomBar();
  bar->ResetClickTimer();
  if (bar->Bar()) bar->Bar()->ShowBottomBar(type, {}, {});
  bar->ShowExamples(std::move(answers));
  co_await Engine::WaitForSeconds(wait);
  // The quiz is fetched again after the wait, as it may have gone while the routine slept.
  if ((m = game.Get()))
    m->PlayClip(std::string(StickerQuizNumberManager::numberStickerQuizSoundPath) + "/" +
                m->GetEndCountSoundPath());
}

}  // namespace StickerQuiz
