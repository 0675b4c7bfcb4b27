#include "activities/stem/construction/ConstructionManager.h"

#include <algorithm>
#include <cctype>

#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Construction {

namespace Kit = Activities::SceneKit;

namespace {

std::string KeywordName(std::string text) {
  for (auto& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

int ConstructionManager::PartCount(const std::vector<std::string>& keywordImages,
                                   const std::string& keyword) {
  std::string joined = keyword;
  joined.erase(std::remove(joined.begin(), joined.end(), '_'), joined.end());
  int n = 0;
  for (const auto& name : keywordImages)
    if (name.find(keyword) != std::string::npos || name.find(joined) != std::string::npos) ++n;
  return n;
}

void ConstructionManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  constructionData = ReadRow<Orvane::MasterTableCommonConstruction>();
  if (constructionData) CheckRow();
}

bool ConstructionManager::CheckRow() {
  const auto& r = *constructionData;
  RowChecks need;
  need(!r.KeywordText.empty(), "a keyword");
  need(r.KeywordAudio.size() >= r.KeywordText.size() && r.Keyword3dOBJ.size() >= r.KeywordText.size(),
       "a sound and an object per keyword");
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  bool parts = true;
  for (const auto& k : r.KeywordText) parts = parts && PartCount(r.KeywordImage, KeywordName(k)) >= 1;
  need(parts, "a part picture for every keyword");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  need(questArea && keywordButton && completeButton, "the scene's quest area and buttons");
  return Accept(need);
}

void ConstructionManager::Start() {
  canClick = false;
  ShowKeywordButton(false);
  ShowCompleteButton(false);
  if (handParent) handParent->gameObject()->SetActive(false);
  if (refused()) return;
  isTutorial = !LessonRoot::Present() || !IsClear();
  ShowDeskByType();
  const auto& r = *constructionData;
  Engine::Ref<ConstructionManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::zarn, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->InitailizeConstruction();
                });
}

void ConstructionManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void ConstructionManager::OnLeaving() { SoundManager::AllStop(); }

void ConstructionManager::ShowDeskByType() {
  bool cycle = constructionData->Type == "lifecycle";
  if (commonBg) commonBg->SetActive(!cycle);
  if (cycleBg) cycleBg->SetActive(cycle);
}

void ConstructionManager::InitailizeConstruction() {
  const auto& r = *constructionData;
  currentAnswerIndex = Engine::Random::Range(0, static_cast<int>(r.KeywordText.size()));
  keyword = KeywordName(r.KeywordText[currentAnswerIndex]);
  int named = PartCount(r.KeywordImage, keyword);
  auto* built = BuildQuest(questArea.Get(), keyword, named);
  quest = built;
  built->hand = handParent;
  // The puzzle's slots give the part count: a differing picture count would end the game early
  // or never.
  allAnswerCount = static_cast<int>(built->GetComponentsInChildren<ConstructionAnswer>(true).size());
  if (allAnswerCount != named)
    Debug::LogError(Engine::Format("KeywordImage counts {0} parts of {1}, the puzzle has {2}", named, keyword,
                                   allAnswerCount));
  built->gameObject()->SetActive(true);
  EngineExtension::PlaySound(r.BackgroundMusic, constructionSoundPath, true, 1);
  ExerciseTutorial::ResetTimer();
}

void ConstructionManager::PlayEffectSound(SoundEffect effect) const {
  const auto& list = constructionData->EffectAudio;
  size_t i = static_cast<size_t>(effect);
  if (i < list.size()) EngineExtension::PlayOneShotSound(list[i], constructionSoundPath, 0);
}

void ConstructionManager::PlayKeywordSound() const {
  const auto& r = *constructionData;
  size_t i = static_cast<size_t>(currentAnswerIndex);
  if (i < r.KeywordAudio.size())
    EngineExtension::PlayOneShotSound(r.KeywordAudio[i], constructionSoundPath, 0);
  if (i < r.KeywordText.size()) ReportAudio(r.KeywordText[i]);
}

void ConstructionManager::ConstructionDataCollection(bool isCorrect) {
  ConstructionData data{isCorrect, lineDataCollection ? lineDataCollection->GetLineData()
                                                      : std::vector<LineDataCollection::PosData>{}};
  if (!LessonRoot::Present()) return;
  LogRecord(data);
}

void ConstructionManager::FinishConstruction() {
  ++answerCounter;
  if (!IsFinishPuzzle()) return;
  ExerciseTutorial::StopTutorial();
  Debug::Log("Finish game");
  if (quest) quest->SetNextTimeState();
  StartRoutine(OnFinishPuzzleGame());
}

Engine::Routine ConstructionManager::OnFinishPuzzleGame() {
  PlayEffectSound(SoundEffect::Complete);
  co_await Engine::WaitForSeconds(1);
  // The picture fades while the view would move (no camera poses in this scene).
  if (quest && quest->quest) Engine::TweenFade(quest->quest.Get(), 0, 0.6f);
  co_await Engine::WaitForSeconds(1);
  if (quest) quest->gameObject()->SetActive(false);
  if (boomEffect) {
    boomEffect->Play();
    PlayEffectSound(SoundEffect::Boom);
  }
  co_await Engine::WaitForSeconds(0.2f);
  const auto& r = *constructionData;
  auto* object =
      Kit::Image(Engine::Format("Construction_{0}/{1}", exerciseID, r.Keyword3dOBJ[currentAnswerIndex]),
                 questArea.Get(), {0, 20}, {220, 220});
  object->SetColor({0.95f, 0.85f, 0.4f, 1});
  auto* label = Kit::Text("Name", object->transform(), {}, {200, 60});
  label->SetText(r.KeywordText[currentAnswerIndex]);
  Kit::TriggerAnimator(object->gameObject(), "Object", {{"touch", 0.8f, ""}});
  Kit::Effect("Sparkle", object->transform(), 0.5f);
  keyword3DObject = object->gameObject()->AddComponent<ConstructionObject>();
  co_await Engine::WaitForSeconds(0.3f);
  if (r.Type == "lifecycle") keyword3DObject->ShowTouchAnimation();
  co_await Engine::WaitForSeconds(0.7f);
  CommonDataCollectionManager::GoalAchieved();
  ShowKeywordButton(true);
  ShowCompleteButton(true);
  showcase_ = true;
}

void ConstructionManager::ShowKeywordButton(bool on) {
  if (!keywordButton) {
    Debug::LogWarning("No keyword button object pz check");
    return;
  }
  if (on) {
    const auto& text = constructionData->KeywordText[currentAnswerIndex];
    ShowText(text);
    PlayKeywordSound();
    Engine::Ref<ConstructionManager> self = this;
    keywordButton->onClick.AddListener([self] {
      if (self) self->PlayKeywordSound();
    });
    if (keywordText) keywordText->SetText(text);
  }
  keywordButton->gameObject()->SetActive(on);
}

void ConstructionManager::ShowCompleteButton(bool on) {
  if (!completeButton) return;
  if (on) {
    Engine::Ref<ConstructionManager> self = this;
    completeButton->onClick.AddListener([self] {
      if (!self) return;
      // Further presses do nothing.
      self->completeButton->onClick.RemoveAllListeners();
      self->isFinishAllGame = true;
      self->completeButton->gameObject()->SetActive(false);
      if (self->backButton) self->backButton->gameObject()->SetActive(false);
      SequenceManager::S_Outro(std::nullopt, 0);
    });
  }
  completeButton->gameObject()->SetActive(on);
}

}  // namespace Construction
