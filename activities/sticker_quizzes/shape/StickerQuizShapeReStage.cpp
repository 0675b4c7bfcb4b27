/*
 * Runs a game of two quests: it fetches the stickers, hands them to the bar, opens a box and
 * prepares the answer record. InitializeStage begins a game with the first box; each solved box
 * starts GoNextQuest, which opens the second box, begins the next game or ends in the outro.
 * questCount counts solved boxes in this game, while the quiz's answeredCount runs on across
 * games.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"

#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReQuest.h"
#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

namespace {}  // namespace

void StickerQuizShapeReStage::Start() {
  if (questObjects.empty()) {
    Debug::Log("No quest objects pz connect");
    return;
  }
  if (auto* questions = transform()->Find("Questions")) anim = questions->GetComponent<Engine::Animator>();
  if (!anim) Debug::LogWarning("## No animator in stage pz check ##");
  ClearAllQuest();
}

void StickerQuizShapeReStage::ClearAllQuest() {
  for (auto& quest : questObjects)
    if (quest) quest->ClearQuest();
}

void StickerQuizShapeReStage::ShowPanels(bool show) {
  if (anim) anim->SetTrigger(show ? "show" : "hide");
}

// Goes by the isAnswer flag, not by position; without a right sticker the result is a default
// AnswerInfo.
AnswerInfo StickerQuizShapeReStage::GetCurrentAnswerInfo() const {
  for (auto& info : answerInfos)
    if (info.isAnswer) return info;
  return {};
}

Engine::Vector3 StickerQuizShapeReStage::GetImagePositionForTutorial() const {
  if (questObjects.empty() || !questObjects[0]) return {};
  auto at = questObjects[0]->GetImagePosition();
  return {at.x, at.y, 0};
}

// Two passes put the right sticker first and the wrong ones after it, whatever the order of
// `infos`. The old record is emptied first, so nothing of the last quest stays in it.
void StickerQuizShapeReStage::InitializeDataForCollection(const std::vector<AnswerInfo>& infos) {
  std::vector<std::string> names;
  for (auto& info : infos)
    if (info.isAnswer) names.push_back(info.spriteName);
  for (auto& info : infos)
    if (!info.isAnswer) names.push_back(info.spriteName);
  if (auto* m = game.Get()) {
    m->dataForCollection = {};
    m->dataForCollection.randomInfo.SetRandomData(names);
  }
}

Engine::Routine StickerQuizShapeReStage::InitializeStage(std::function<void()> onComplete) {
  auto* m = game.Get();
  if (!m || questObjects.size() < 2) co_return;
  // Touch stays closed through the change of stickers; the opened box's ShowAffordance allows it
  // again.
  m->SetCanTouch(false);
  ClearAllQuest();
  questCount = 0;
  answerInfos = m->GetCurrentQuestData(false);
  // The first game has nothing to count yet; later ones show the finished game on the gauge for 1
  // s before the stickers change.
  if (m->CurrentGameCount() > 0) {
    m->SetGameCountText(true);
    co_await Engine::WaitForSeconds(1);
    if (!(m = game.Get())) co_return;
  }
  if (auto* bar = m->BottomBar()) co_await bar->ChangeExamples(answerInfos, 1);
  if (!(m = game.Get())) co_return;
  ShowPanels(true);
  questObjects[0]->StartRoutine(questObjects[0]->ShowNextState(QuestState::ShowBox));
  InitializeDataForCollection(answerInfos);
  if (onComplete) onComplete();
}

Engine::Routine StickerQuizShapeReStage::GoNextQuest(std::function<void()> onComplete) {
  co_await Engine::WaitForSeconds(0.7f);
  auto* m = game.Get();
  if (!m) co_return;
  // Asked for before AddAnsweredCount, while the count still stands for the solved quest.
  m->PlayCurrentAnswerSound();
  m->AddAnsweredCount();
  ++questCount;
  // With four words, the second solved box makes the game count 1 of 2 and a new game begins; the
  // fourth makes it 2 of 2 and the outro follows.
  if (questCount >= 2) {
    m->SetCurrentGameCount(m->CurrentGameCount() + 1);
    co_await Engine::WaitForSeconds(0.5f);
    if (!(m = game.Get())) co_return;
    if (m->IsFinishAllGame()) {
      // Done here because InitializeStage, which counts the earlier games on the gauge, does not
      // run again.
      m->SetGameCountText(true);
      m->ShowOutro();
      co_return;
    }
    ShowPanels(false);
    co_await Engine::WaitForSeconds(0.9f);
    if (!game.Get()) co_return;
    StartRoutine(InitializeStage({}));
    if (onComplete) onComplete();
    co_return;
  }
  co_await Engine::WaitForSeconds(1.5f);
  if (!(m = game.Get())) co_return;
  answerInfos = m->GetCurrentQuestData(false);
  if (auto* bar = m->BottomBar()) co_await bar->ChangeExamples(answerInfos, 1.5f);
  if (!game.Get()) co_return;
  InitializeDataForCollection(answerInfos);
  // questCount is 1 here, since 2 has returned above; InitializeStage has made sure that two boxes
  // exist.
  auto& quest = questObjects[static_cast<size_t>(questCount)];
  quest->StartRoutine(quest->ShowNextState(QuestState::ShowBox));
  if (onComplete) onComplete();
}

}  // namespace StickerQuiz
