#include "activities/talk_keyword/tap_an_fennix/TapanFennixManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "activities/common/VolumePrompt.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;
using Lessons::SequenceScore;

namespace TapanFennix {

namespace {
template <class Row>
TapanFennixDataInfo Common(const Row& r, int mid) {
  TapanFennixDataInfo info;
  info.TapanFennixMid = mid;
  info.Version = r.Version;
  info.BGM = r.SoundBgm;
  info.EffectAudio = r.EffectAudio;
  info.KeywordDC = r.KeywordDC;
  info.SoundKeyword = r.SoundKeyword;
  info.IntroSentence = r.IntroSentence;
  info.IntroSentenceAudio = r.IntroSentenceAudio;
  info.InstructionSentence = r.InstructionSentence;
  info.InstructionSentenceAudio = r.InstructionSentenceAudio;
  info.OutroSentence = r.OutroSentence;
  info.OutroSentenceAudio = r.OutroSentenceAudio;
  return info;
}

}  // namespace

Engine::Routine TapanFennixManagerRenewal::PlayAndWaitClip(std::string name, float volume, int channel) {
  // A clip that does not load ends at once.
  auto done = std::make_shared<bool>(false);
  EngineExtension::PlayOneShotSound(name, SoundBundleName, volume, channel, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

void TapanFennixManagerRenewal::Awake() {
  RegisterInstance();
  TakeExercise();
  bool read = ReadDataInfo();
  BindBack();
  if (!read || !CheckRow()) return;
  Initialize();
}

bool TapanFennixManagerRenewal::ReadDataInfo() {
  if (projectType == ProjectType::SOUND) {
    auto row = ReadRow<Orvane::MasterTableSoundTapAnFennix>();
    if (!row) return false;
    DataInfo = Common(*row, row->SoundTapAnFennixMid);
    DataInfo.OutroScore = row->OutroScore;
    return true;
  }
  if (projectType == ProjectType::READ) {
    auto row = ReadRow<Orvane::MasterTableReadTapAnFennix>();
    if (!row) return false;
    DataInfo = Common(*row, row->ReadTapAnFennixMid);
    return true;
  }
  Require(false, "a sound or read game");
  return false;
}

bool TapanFennixManagerRenewal::CheckRow() {
  const auto& d = DataInfo;
  RowChecks need;
  need(d.KeywordDC.size() >= 5, "five keywords or more");
  need(d.SoundKeyword.size() == d.KeywordDC.size(), "a sound for each keyword");
  need(d.EffectAudio.size() >= 4, "four effect sounds");
  need(static_cast<bool>(timerCountUI), "the clock");
  need.FrameColumns(d.IntroSentence, d.IntroSentenceAudio, d.OutroSentence, d.OutroSentenceAudio);
  return Accept(need);
}

void TapanFennixManagerRenewal::Initialize() {
  roundIdx = 0;
  roundCount = 0;
  idxList.clear();
  for (int i = 0; i < static_cast<int>(DataInfo.KeywordDC.size()); ++i) idxList.push_back(i);
  Engine::Ref<TapanFennixManagerRenewal> self = this;
  timerCountUI->onFinish = [self] {
    if (!self) return;
    self->timerCountUI->onFinish = nullptr;
    if (self->backButton) self->backButton->gameObject()->SetActive(false);
    self->GameEnd();
  };
  if (!canvas) return;
  for (auto* click : canvas->gameObject()->GetComponentsInChildren<TapanFennixClickObject>(true)) {
    clickObjs.emplace_back(click);
    auto* figure = click->gameObject()->GetComponentInChildren<Engine::SkeletonGraphic>(true);
    if (!fennixHairs.empty() || !figure || !figure->skeletonDataAsset) continue;
    for (const auto& skin : figure->skeletonDataAsset->skins)
      if (skin.find("hair") != std::string::npos) fennixHairs.push_back(skin);
  }
  for (auto* hole : canvas->gameObject()->GetComponentsInChildren<TapanFennixObjectParent>(true))
    parentsObjs.emplace_back(hole);
  std::sort(parentsObjs.begin(), parentsObjs.end(),
            [](const auto& a, const auto& b) { return a->gameObject()->name() > b->gameObject()->name(); });
}

void TapanFennixManagerRenewal::Start() {
  if (refused()) return;
  timerCountUI->SetEndTime(gamePlayTime);
  ActivateAllParentObj(false);
  // The frame starts once the volume prompt is answered.
  Activities::CheckDeviceVolume(this, [this] {
    const auto& d = DataInfo;
    StartSequence(SequenceManager::CharacterIndex::zarn, d.IntroSentence, d.OutroSentence,
                  d.IntroSentenceAudio, d.OutroSentenceAudio, [this] { StartRoutine(GameStart()); });
  });
}

void TapanFennixManagerRenewal::PlayEffect(int entry) const {
  EngineExtension::PlayOneShotSound(DataInfo.EffectAudio[entry], SoundBundleName, SoundManager::FindIndex());
}

void TapanFennixManagerRenewal::CreateQuiz() {
  bool newCycle = roundIdx >= static_cast<int>(DataInfo.KeywordDC.size());
  Activities::Shuffle(idxList);
  while (newCycle && idxList.size() > 1 && idxList[0] == beforeIdx) Activities::Shuffle(idxList);
}

Engine::Routine TapanFennixManagerRenewal::GameStart() {
  CreateQuiz();
  ReportAudio(DataInfo.InstructionSentence);
  co_await PlayAndWaitClip(DataInfo.InstructionSentenceAudio, 1.0f, 0);
  EngineExtension::PlaySound(DataInfo.BGM, SoundBundleName, 0.4f, true, 0);
  if (!ExerciseTutorial::Tutorial()) {
    Engine::Ref<TapanFennixManagerRenewal> self = this;
    ExerciseTutorial::CreateExerciseTutorial(
        gameObject(),
        [self] {
          if (self) self->StartTutorial();
        },
        {}, SoundBundleName, "", 0);
  }
  ExerciseTutorial::Pause();
  ExerciseTutorial::ResetTimer();
  StartRoutine(GameFlow());
}

Engine::Routine TapanFennixManagerRenewal::GameFlow() {
  timerCountUI->PlayTimer();
  int k = idxList[roundIdx];
  for (int say = 0; say < 2; ++say) {
    ReportAudio(DataInfo.KeywordDC[k]);
    co_await PlayAndWaitClip(DataInfo.SoundKeyword[k], 2.0f, SoundManager::FindIndex());
    co_await Engine::NextFrame();
  }
  ExerciseTutorial::Resume();
  co_await UpdateClickObjects(roundIdx);
  EnableAllClickObjects(true);
  for (auto& hole : shuffleList)
    if (auto* panel = hole->GetClickObject(ObjectType::PANEL)) ShowText(panel->Keyword);
  if (answerWindow_) StopRoutine(answerWindow_);
  answerWindow_ = StartRoutine(GameTimer());
}

void TapanFennixManagerRenewal::CentreRoundHoles(size_t holes) {
  if (holeXs_.empty()) {
    for (const auto& hole : parentsObjs)
      if (hole) holeXs_.push_back(hole->transform()->localPosition().x);
    std::sort(holeXs_.begin(), holeXs_.end());
  }
  holes = std::min(holes, shuffleList.size());
  if (holeXs_.size() < 2 || holes == 0) return;
  std::vector<Engine::Transform*> round;
  for (size_t i = 0; i < holes; ++i)
    if (shuffleList[i]) round.push_back(shuffleList[i]->transform());
  std::sort(round.begin(), round.end(), [](const Engine::Transform* a, const Engine::Transform* b) {
    return a->GetSiblingIndex() < b->GetSiblingIndex();
  });
  float step = holeXs_[1] - holeXs_[0];
  float middle = (holeXs_.front() + holeXs_.back()) / 2;
  for (size_t i = 0; i < round.size(); ++i) {
    auto at = round[i]->localPosition();
    at.x = middle + step * (static_cast<float>(i) - static_cast<float>(round.size() - 1) / 2);
    round[i]->SetLocalPosition(at);
  }
}

Engine::Routine TapanFennixManagerRenewal::UpdateClickObjects(int round) {
  shuffleList = Activities::Shuffled(parentsObjs);
  int keyword = idxList[round];
  std::vector<int> distractors;
  for (int i : idxList)
    if (i != keyword) distractors.push_back(i);
  Activities::Shuffle(distractors);
  Activities::Shuffle(fennixHairs);
  beforeIdx = keyword;
  size_t holes = roundCount < 4 ? 3 : 4;
  CentreRoundHoles(holes);
  for (size_t i = 0; i < holes && i < shuffleList.size(); ++i) {
    // Entry 0 of the distractors is never used.
    const std::string& word = i == 0 ? DataInfo.KeywordDC[keyword] : DataInfo.KeywordDC[distractors[i]];
    std::string hair = i < fennixHairs.size() ? fennixHairs[i] : "";
    auto hole = shuffleList[i];
    Engine::Ref<TapanFennixManagerRenewal> self = this;
    std::function<void(TapanFennixClickObject*)> onClick = [self](TapanFennixClickObject* click) {
      if (self) self->OnCompleteCardItem(click);
    };
    auto update = hole->UpdateClickObjects(word, hair, onClick);
    co_await update;
    hole->PlayAnimationClickObjects(AniType::APPEAR, true, false);
    hole->ActivateParentObj(true);
    if (hole->FennixAppearFX) hole->FennixAppearFX->Play();
    if (auto* fennix = hole->GetClickObject(ObjectType::FENNIX)) fennix->isExit = false;
  }
  if (shuffleList.size() > holes) shuffleList.resize(holes);
  co_await Engine::WaitForEndOfFrame();
  PlayEffect(0);
  if (isTutorial) {
    isTutorial = false;
    co_await Tutorial();
  }
}

Engine::Routine TapanFennixManagerRenewal::GameTimer() {
  co_await Engine::WaitForSeconds(quizTimeLimit);
  EnableAllClickObjects(false);
  PlayEffect(3);
  PlayAnimationAllClickObjects(AniType::EXIT, false, false, nullptr, false);
  StartRoutine(NextPlay(false));
}

void TapanFennixManagerRenewal::OnCompleteCardItem(TapanFennixClickObject* clickObject) {
  ExerciseTutorial::OnTouch();
  ExerciseTutorial::Pause();
  if (answerWindow_) StopRoutine(answerWindow_);
  EnableAllClickObjects(false);
  if (CheckCorrect(clickObject->Keyword)) {
    TapanFennixDataCollection(clickObject->Keyword, true);
    PlayAnimationAllClickObjects(AniType::EXIT, true, false, clickObject, true);
    StartRoutine(Correct(clickObject));
  } else {
    TapanFennixDataCollection(clickObject->Keyword, false);
    StartRoutine(Wrong(clickObject));
  }
}

Engine::Routine TapanFennixManagerRenewal::Correct(Engine::Ref<TapanFennixClickObject> clickObject) {
  Engine::Ref<TapanFennixObjectParent> hole = clickObject ? clickObject->Parent : nullptr;
  PlayEffect(2);
  if (hole) {
    hole->PlayAnimationClickObjects(AniType::CORRECT, true, true);
    co_await hole->PlayCorrectFlow();
  }
  timerCountUI->Counting(true, {});
  tempScoreCount = roundCount + 1;
  co_await Engine::WaitForSeconds(1.0f);
  PlayEffect(3);
  if (hole) {
    hole->PlayAnimationClickObjects(AniType::EXIT, true, false);
    hole->StopFX();
  }
  StartRoutine(NextPlay(true));
}

Engine::Routine TapanFennixManagerRenewal::Wrong(Engine::Ref<TapanFennixClickObject> clickObject) {
  Engine::Ref<TapanFennixObjectParent> hole = clickObject ? clickObject->Parent : nullptr;
  PlayEffect(1);
  if (hole) {
    hole->PlayAnimationClickObjects(AniType::WRONG, true, true);
    co_await hole->PlayWrongFlow();
  }
  PlayEffect(3);
  PlayAnimationAllClickObjects(AniType::EXIT, false, false, nullptr, false);
  if (hole) hole->StopFX();
  StartRoutine(NextPlay(false));
}

Engine::Routine TapanFennixManagerRenewal::NextPlay(bool isClear) {
  co_await Engine::WaitForSeconds(1.0f);
  ActivateAllParentObj(false);
  if (isClear) {
    ++roundIdx;
    ++roundCount;
    if (roundIdx >= static_cast<int>(DataInfo.KeywordDC.size())) {
      CreateQuiz();
      roundIdx = 0;
    }
  }
  co_await Engine::WaitForEndOfFrame();
  StartRoutine(GameFlow());
}

Engine::Routine TapanFennixManagerRenewal::Tutorial() {
  ExerciseTutorial::Pause();
  ExerciseTutorial::ResetTimer();
  timerCountUI->PauseTimer();
  EnableAllClickObjects(false);
  Engine::Vector3 at;
  Engine::WaitUntil charactersUp([this, &at] {
    bool allUp = true;
    for (auto& hole : shuffleList) {
      auto* fennix = hole->GetClickObject(ObjectType::FENNIX);
      if (!hole->CheckActivateInHierarchy() || (fennix && fennix->isExit)) allUp = false;
      if (fennix && fennix->Keyword == CurrentKeyword()) at = fennix->transform()->position();
    }
    return allUp;
  });
  co_await charactersUp;
  co_await Engine::WaitForSeconds(1.0f);
  Engine::Animator* animator = tutoHand ? tutoHand->GetComponent<Engine::Animator>() : nullptr;
  if (tutoHand) {
    tutoHand->transform()->SetPosition(at);
    tutoHand->SetActive(true);
  }
  if (animator) {
    animator->SetTrigger("fadein");
    animator->SetInteger("type", 0);
  }
  ReportAudio(DataInfo.InstructionSentence);
  co_await PlayAndWaitClip(DataInfo.InstructionSentenceAudio, 1.0f, SoundManager::FindIndex());
  co_await Engine::WaitForSeconds(0.5f);
  if (animator) animator->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(0.5f);
  if (tutoHand) {
    tutoHand->SetActive(false);
    if (tutoHand->transform()->childCount() > 0)
      if (auto* image = tutoHand->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>())
        image->SetColor({1, 1, 1, 1});
  }
  ExerciseTutorial::Resume();
  timerCountUI->PlayTimer();
  EnableAllClickObjects(true);
}

bool TapanFennixManagerRenewal::CheckCorrect(const std::string& word) const {
  return word == CurrentKeyword();
}

int TapanFennixManagerRenewal::GetStarsByRoundCount(int count) const {
  const auto& own = DataInfo.OutroScore;
  int first = own.size() >= 2 ? own[0] : DefaultOutroScore[0];
  int second = own.size() >= 2 ? own[1] : DefaultOutroScore[1];
  if (count < first) return 1;
  if (count < second) return 2;
  return 3;
}

std::vector<std::string> TapanFennixManagerRenewal::GetCurrentHoleKeyword() const {
  std::vector<std::string> out;
  for (const auto& hole : parentsObjs) {
    auto* panel = hole->GetClickObject(ObjectType::PANEL);
    out.push_back(hole->CheckActivateInHierarchy() && panel ? panel->Keyword : "null");
  }
  return out;
}

void TapanFennixManagerRenewal::TapanFennixDataCollection(const std::string& selected, bool isCorrect) const {
  TapanFennixData data;
  data.randomInfo = GetCurrentHoleKeyword();
  data.lineUp = roundCount + 1;
  data.answer = selected;
  data.question = CurrentKeyword();
  data.isCorrect = isCorrect;
  LogRecord(data);
}

void TapanFennixManagerRenewal::EnableAllClickObjects(bool enable) {
  for (auto& hole : parentsObjs) hole->EnableClickObjects(enable);
}

void TapanFennixManagerRenewal::ActivateAllParentObj(bool isActive) {
  for (auto& hole : parentsObjs) hole->ActivateParentObj(isActive);
}

void TapanFennixManagerRenewal::PlayAnimationAllClickObjects(AniType type, bool setPose, bool loop,
                                                             TapanFennixClickObject* clickObject,
                                                             bool except) {
  for (auto& hole : parentsObjs) {
    if (except && clickObject && clickObject->Parent.Get() == hole.Get()) continue;
    hole->PlayAnimationClickObjects(type, setPose, loop);
  }
}

void TapanFennixManagerRenewal::GameEnd() {
  ExerciseTutorial::StopTutorial();
  StopAllRoutines();
  EnableAllClickObjects(false);
  for (auto& hole : shuffleList) {
    auto* fennix = hole->GetClickObject(ObjectType::FENNIX);
    if (!hole->CheckActivateInHierarchy() || !fennix || fennix->isExit) continue;
    fennix->PlayAnimation(AniType::EXIT, false, false);
    hole->StopFX();
  }
  if (roundCount < tempScoreCount) {
    roundCount = tempScoreCount;
    Debug::Log("########## buzzer beater ##########");
  }
  stars_ = GetStarsByRoundCount(roundCount);
  finished_ = true;
  SequenceManager::S_Outro(SequenceScore::Score(stars_, roundCount), 1.0f);
}

void TapanFennixManagerRenewal::OnDestroy() {
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
  ActivityManager::OnDestroy();
}

}  // namespace TapanFennix
