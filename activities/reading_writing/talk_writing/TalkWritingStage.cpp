/*
 * Builds one bridge of the game and runs the dragging part of its question. SetStage places the
 * stage and starts CreateBridge, which lays out the sentence's logs and marks the one at
 * answerIndex as the gap. QuestionDirect then has CreateExamples put out the choices, hands their
 * texts to the manager and opens touch. CreateBridge has to run first, since CreateExamples takes
 * the right choice from the answer it stores. The manager's AbleTouch is the shared switch:
 * choices can be pressed only while it is on, and BridgeTutorial turns it off for its
 * demonstration.
 */
#include "activities/reading_writing/talk_writing/TalkWritingStage.h"

#include "activities/common/DragPiece.h"
#include "activities/reading_writing/talk_writing/TalkWritingGameManager.h"
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::ExerciseTutorial;

using Engine::Vector3;
using TalkWritingHelper::CharacterAni;
using TalkWritingHelper::ShowHand;
using TalkWritingHelper::Sound;

namespace {

TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

}  // namespace

// Stages stand side by side, stageDistance apart: game 0 at x 0, game 1 one stageDistance further.
// The manager's currentGameCount must therefore already be this stage's number when SetStage is
// called.
void TalkWritingStage::SetStage(int stage, int answerIdx) {
  if (!top) top = transform()->Find("top");
  if (!bottom) bottom = transform()->Find("bottom");
  stageCount = stage;
  answerIndex = answerIdx;
  auto* m = Manager();
  transform()->SetLocalPosition({m->stageDistance * static_cast<float>(m->currentGameCount), 0, 0});
  StartRoutine(CreateBridge(m->CurrentWritingInfo().SentenceSet));
}

// The segments come by value because the coroutine can outlive the call that started it.
Engine::Routine TalkWritingStage::CreateBridge(std::vector<std::string> segments) {
  if (!bottom || !logTemplate) {
    Debug::LogWarning("#### No bridge parts in stage pz check ####");
    co_return;
  }
  // An index outside the sentence leaves answer as it was, and no log becomes the gap below.
  if (answerIndex >= 0 && static_cast<size_t>(answerIndex) < segments.size())
    answer = segments[static_cast<size_t>(answerIndex)];
  std::vector<float> widths;
  for (const auto& segment : segments) {
    auto* log = logTemplate(bottom.Get());
    log->gameObject()->SetName("Log");
    log->SetText(segment);
    widths.push_back(log->GetPreferTextSize());
    bridgeLogs.push_back(log);
  }
  // The widths can be shared out only once each log's preferred size is known, hence the second
  // pass. x follows the left edges, starting at -544 for a bridge of 1088: widths of 400, 288 and
  // 400 give centres at -344, 0 and 344.
  const auto sized = TalkWriting::LogWidths(widths, totalBridgeSize);
  float x = -totalBridgeSize / 2;
  for (size_t i = 0; i < bridgeLogs.size(); ++i) {
    auto* log = bridgeLogs[i].Get();
    log->SetRectSize(sized[i], 0);
    log->transform()->SetLocalPosition({x + sized[i] / 2, 0, 0});
    x += sized[i];
    if (static_cast<int>(i) == answerIndex) {
      log->SetQuestionLogState(true);
      questionLog = log;
    } else {
      log->SetQuestionLogState(false);
    }
  }
  // The box moves to frontwater only after the logs are placed; passing true keeps its world
  // position, so it stays over the gap under its new parent.
  co_await Engine::EndOfFrame();
  if (questionLog && questionLog->questionBox && frontwater)
    questionLog->questionBox->transform()->SetParent(frontwater.Get(), true);
}

// Swapping within the list keeps each index from 0 to count - 1 in it exactly once; a count of 0
// gives an empty list.
std::vector<int> TalkWritingStage::GetMixedSequence(int count) {
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(i);
  for (int i = 0; i < count; ++i)
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(Engine::Random::Range(0, count))]);
  return order;
}

Engine::Routine TalkWritingStage::CreateExamples(std::function<void(std::vector<std::string>)> onEnd) {
  auto* m = Manager();
  const auto& row = m->CurrentWritingInfo();
  if (!top || !logTemplate) {
    Debug::LogWarning("#### No bridge parts in stage pz check ####");
    co_return;
  }
  const auto mixed = GetMixedSequence(static_cast<int>(row.WrongText.size()));
  // The right answer goes in first and stays first in exampleLogs; only the sibling order is
  // shuffled later.
  std::vector<TalkWritingHelper::AnswerInfo> infos{
      {answer, row.AnswerAudio.empty() ? "" : row.AnswerAudio[0], true}};
  // i starts at 1 because the right answer fills one of the fixedExampleCount places. mixed[0] is
  // left out, so two wrong choices need three wrong texts: with the order 2, 0, 1 texts 0 and 1
  // are used.
  for (size_t i = 1; i < static_cast<size_t>(fixedExampleCount) && i < mixed.size(); ++i) {
    auto w = static_cast<size_t>(mixed[i]);
    infos.push_back({row.WrongText[w], w < row.WrongAudio.size() ? row.WrongAudio[w] : "", false});
  }
  float widest = 0;
  for (const auto& info : infos) {
    auto* log = logTemplate(top.Get());
    log->SetExampleLog(info);
    exampleLogs.push_back(log);
    if (info.isCorrect) answerLog = log;
    widest = std::max(widest, log->GetPreferTextSize());
  }
  // Each choice gets the widest word's width, so a log's size gives no hint of its word.
  for (auto& ref : exampleLogs) {
    auto* log = ref.Get();
    log->SetRectSize(widest, 60);
    // The choices are drawn larger than the bridge's logs, their words easy to read.
    log->transform()->SetLocalScale({exampleScale, exampleScale, 1});
    log->isExample = true;
    if (log->anim) log->anim->SetEnabled(true);
    log->SetQuestionLogState(false);
    auto* piece = Activities::DragPieceFor(log, static_cast<void (TalkWritingLog::*)()>(nullptr),
                                           &TalkWritingLog::OnBeginDrag, &TalkWritingLog::OnDrop);
    piece->onPress = {};
    piece->settings.returnHomeOnTap = false;
    // The manager is looked up at press time, so a drag is refused both while touch is off and
    // when the manager is gone.
    piece->mayPress = [](const Activities::DragPiece&) {
      auto* mm = Manager();
      return mm && mm->AbleTouch;
    };
    piece->dropTest = [](Engine::GameObject* hit) {
      auto* log = hit ? hit->GetComponent<TalkWritingLog>() : nullptr;
      return log && log->IsQuestion();
    };
  }
  // This reorders the children of top, not exampleLogs. If A, B, C stand in a row and only B and C
  // are moved, the row becomes C, B, A.
  for (auto& ref : exampleLogs)
    if (Engine::Random::Range(0, 2) == 1) ref->transform()->SetAsFirstSibling();
  // The row's places, in sibling order.
  const float step = (widest + 60) * exampleScale + 80;
  // The row is centred on 0. With a widest word of 100 the step is 160 * 1.7 + 80 = 352, so three
  // logs stand at -352, 0 and 352.
  const int n = top->childCount();
  for (int i = 0; i < n; ++i)
    top->GetChild(i)->SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step, 0, 0});
  co_await Engine::EndOfFrame();
  // Homes are read only after the row is laid out; homeSet keeps a home already taken from being
  // overwritten.
  for (auto& ref : exampleLogs) {
    if (!ref->homeSet) {
      ref->originPos = ref->transform()->localPosition();
      ref->homeSet = true;
    }
  }
  m->PlaySound(Sound::SHOW_EXAMPLES);
  std::vector<std::string> texts;
  for (auto& ref : exampleLogs) texts.push_back(ref->GetText());
  // The texts go out with the right answer first, not in the order seen on the screen.
  onEnd(texts);
}

Engine::Routine TalkWritingStage::QuestionDirect() {
  auto* m = Manager();
  co_await Engine::WaitForSeconds(1);
  m->Character->SetAnimation(CharacterAni::HI);
  m->PlaySound(Sound::KIVO_SMILE);
  co_await Engine::WaitForSeconds(2);
  // Both routines share ownership of the list and the flag, so the callback can write to them
  // whichever routine ends first.
  auto texts = std::make_shared<std::vector<std::string>>();
  auto done = std::make_shared<bool>(false);
  StartRoutine(CreateExamples([texts, done](std::vector<std::string> t) {
    *texts = std::move(t);
    *done = true;
  }));
  Engine::WaitUntil out([done] { return *done; });
  co_await out;
  // The manager may have gone during the wait, so the earlier pointer is not reused.
  m = Manager();
  if (!m) co_return;
  m->InitializeDataCollection(*texts, 1);
  m->Character->SetAnimation(CharacterAni::WONDER);
  m->AbleTouch = true;
  const bool first = m->IsFirstQuestion();
  if (first) m->PlaySound(Sound::GUIDE_BRIDGE);
  // The tutorial's callbacks can run after this stage is destroyed; they test the Ref before using
  // it.
  Engine::Ref<TalkWritingStage> self = this;
  const auto& row = m->CurrentWritingInfo();
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      first ? ExerciseTutorial::Action([self] {
        if (self) self->StartRoutine(self->BridgeTutorial());
      })
            : ExerciseTutorial::Action([] { ExerciseTutorial::OnTouch(); }),
      [self] {
        if (self) self->StageAffordance();
      },
      m->talkWritingSoundPath, row.GuidanceAudio.size() > 1 ? row.GuidanceAudio[1] : "", 0);
  co_await Engine::WaitForSeconds(2.5f);
  if (auto* mm = Manager()) mm->PlaySound(Sound::BGM);
}

Vector3 TalkWritingStage::GetQuestionPosition() const {
  if (!questionLog) {
    Debug::LogWarning("#### No question log in stage pz check ####");
    return {};
  }
  return questionLog->transform()->position();
}

Vector3 TalkWritingStage::GetAnswerPosition() const {
  if (!answerLog) {
    Debug::LogWarning("#### No answer log in stage pz check ####");
    return {};
  }
  return answerLog->transform()->position();
}

Engine::Routine TalkWritingStage::BridgeTutorial() {
  auto* m = Manager();
  if (!m || !m->HandAnim) co_return;
  m->AbleTouch = false;
  auto* hand = m->HandAnim->transform();
  Vector3 target = GetQuestionPosition();
  hand->SetPosition(GetAnswerPosition());
  ShowHand(m->HandAnim.Get(), true);
  co_await Engine::WaitForSeconds(1.5f);
  m->PlaySound(Sound::GUIDE_BRIDGE);
  // Each frame covers 3 * deltaTime of the remaining way, 5% at 60 frames a second, so the hand
  // slows near the gap and the 0.2 tolerance ends the loop. The cap of 1 keeps a long frame from
  // overshooting.
  while (true) {
    Vector3 p = hand->position();
    if (std::abs(p.x - target.x) <= 0.2f && std::abs(p.y - target.y) <= 0.2f) break;
    float t = std::min(1.0f, 3 * Engine::Time::deltaTime());
    Vector3 next = p + (target - p) * t;
    next.z = 0;
    hand->SetPosition(next);
    co_await Engine::NextFrame();
  }
  m->AbleTouch = true;
  ShowHand(m->HandAnim.Get(), false);
  co_await Engine::WaitForSeconds(0.5f);
}

void TalkWritingStage::StageAffordance() {
  for (auto& log : exampleLogs)
    if (log) log->PlayAffordanceAnimation();
}

void TalkWritingStage::CreateStars(int count) {
  if (!star) {
    Debug::LogWarning("#### No star parent ####");
    return;
  }
  star->gameObject()->SetActive(true);
  // The smaller of count and the number of star children decides how many light up.
  for (int i = 0; i < star->childCount() && i < count; ++i) star->GetChild(i)->gameObject()->SetActive(true);
}

void TalkWritingStage::RemoveAllExamples() {
  if (!top) return;
  // Counting down keeps the remaining indices valid even if a child leaves the list as soon as it
  // is destroyed.
  for (int i = top->childCount() - 1; i >= 0; --i) Engine::Destroy(top->GetChild(i)->gameObject());
  exampleLogs.clear();
  answerLog = nullptr;
}
