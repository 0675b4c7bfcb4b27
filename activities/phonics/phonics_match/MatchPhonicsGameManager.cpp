/*
 * Runs the matching game as a chain of timed coroutines. Awake gathers the objects, checks the
 * table row and deals the letters; Start plays the intro, whose callback leads through the
 * tutorial and a second deal to OnGameStart. From there OnMatchTried drives the phases by counting
 * calls, first to the flags and then to the review, whose finish button starts the outro. The
 * three object lists, masterInfo and randomInfo are shared by these steps, and blockAllPanel is
 * raised around the stretches that run by themselves.
 */
#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/Shuffles.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace ZentriExerciseMatch_Phonics {

namespace {
// Gives a reference, not a copy: to the text inside the optional, or to one static empty string
// when there is none. The optional must therefore outlive the use of the result.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
}  // namespace

void MatchPhonicsGameManager::Awake() {
  RegisterInstance();
  // The hint comes every 5 s of play, counted on through the review pause; a held finger holds it off.
  Engine::Ref<MatchPhonicsGameManager> self = this;
  // The first callback limits hints to the time between OnGameStart and ReviewModePhase. Both test
  // the Ref first, as they may be called after the manager is gone.
  WatchIdle([self] { return self && self->isGameStart && !self->isReview; },
            [self] {
              if (self) self->Affordance();
            },
            {affordanceTimeCount, true, true, true});
  // The row is read and the three lists are filled before CheckRow, which tests both, and each
  // object gets its game pointer before letters are dealt.
  TakeExercise();
  masterInfo = ReadRow<Orvane::MasterTableZentriPhonicsMatching>();
  if (iceCreamParent)
    for (auto* o :
         iceCreamParent->gameObject()->GetComponentsInChildren<MatchPhonicsMatchObject_IceCream>(true)) {
      o->game = this;
      iceCreamChildList.emplace_back(o);
    }
  if (cornParent)
    for (auto* o : cornParent->gameObject()->GetComponentsInChildren<MatchPhonicsMatchObject_Corn>(true)) {
      o->game = this;
      cornChildList.emplace_back(o);
    }
  if (flagParent)
    for (auto* o : flagParent->gameObject()->GetComponentsInChildren<MatchPhonicsMatchObject_Flag>(true)) {
      o->game = this;
      flagChildList.emplace_back(o);
    }
  // A row that breaks a need would index past its lists or leave a letter without its match.
  if (masterInfo && CheckRow()) InitializeObjects(false);
  tutorialHands = Engine::FindObjectOfType<TutorialHands>(true);
  if (finishReviewButton) {
    Engine::Ref<MatchPhonicsGameManager> self = this;
    finishReviewButton->onClick.AddListener([self] {
      if (self) self->OnFinishReviewButtonClicked();
    });
  }
  lineDataCollection = GetComponent<LineDataCollection>();
  // Stays up through intro and tutorial until OnGameStart takes it down.
  if (blockAllPanel) blockAllPanel->SetActive(true);
  BindBack();
}

bool MatchPhonicsGameManager::CheckRow() {
  const Row& r = *masterInfo;
  RowChecks need;
  need(r.LetterUpper.size() >= 3 && r.LetterLower.size() >= 3 && r.LetterSound.size() >= 3, "three letters");
  need(r.KeywordImage.size() >= 9 && r.KeywordSound.size() >= 9, "nine keywords");
  // Starts false when either list is short, so the loop never indexes past the end. With two
  // capitals, for example, no pair is compared and the need below fails as well.
  bool alike = r.LetterUpper.size() >= 3 && r.LetterLower.size() >= 3;
  for (size_t n = 0; alike && n < 3; ++n)
    alike = !r.LetterLower[n].empty() && LetterKey(r.LetterUpper[n]) == LetterKey(r.LetterLower[n]);
  need(alike, "upper and lower names of a letter start alike");
  need(iceCreamChildList.size() == 3 && cornChildList.size() == 3 && flagChildList.size() == 3,
       "three objects of each kind");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

std::shared_ptr<Engine::Sprite> MatchPhonicsGameManager::Picture(const std::string& name) const {
  // With key 7 and name "a" the path is "ZentriPhonicsMatch7/a"; without a row the key is 0.
  int key = masterInfo ? masterInfo->ZentriPhonicsMatchingMid : 0;
  return Resources::Load<Engine::Sprite>(Engine::Format("ZentriPhonicsMatch{0}/{1}", key, name));
}

void MatchPhonicsGameManager::PlayOnce(const std::string& sound, int channel) const {
  EngineExtension::PlayOneShotSound(sound, soundFolderName, channel);
}

// Needs a row that passed CheckRow, since nothing here tests an index. The objects are shuffled
// and the row is not, so index 1 means the same letter in LetterUpper, LetterLower and
// LetterSound, while the object that carries it changes with each deal.
void MatchPhonicsGameManager::InitializeObjects(bool isAfterTutorial) {
  const Row& r = *masterInfo;
  Activities::Shuffle(iceCreamChildList);
  for (size_t i = 0; i < iceCreamChildList.size(); ++i) {
    auto& ice = iceCreamChildList[i];
    if (ice->IceCreamImage()) ice->IceCreamImage()->SetSprite(Picture(r.LetterUpper[i]));
    ice->SetLetter_iceCream(r.LetterUpper[i]);
    ice->SetLetter_Sound_Path(r.LetterSound[i]);
  }
  Activities::Shuffle(flagChildList);
  for (size_t j = 0; j < flagChildList.size(); ++j) {
    auto& flag = flagChildList[j];
    // Keywords lie in groups of three per letter, and one of the group is drawn. For j = 1 the
    // draw gives 3, 4 or 5, for j = 2 it gives 6 to 8, which is why CheckRow asks for nine.
    // Picture, word and sound must share this k.
    size_t k = 3 * j + Engine::Random::Range(0, 3);
    if (flag->FlagImage()) flag->FlagImage()->SetSprite(Picture(r.KeywordImage[k]));
    flag->SetLetter_Keyword(r.LetterLower[j]);
    flag->SetKeyWord(r.KeywordImage[k]);
    flag->SetKeyWordImage_Sound_Path(r.KeywordSound[k]);
  }
  Activities::Shuffle(cornChildList);
  for (size_t m = 0; m < cornChildList.size(); ++m) {
    auto& corn = cornChildList[m];
    if (corn->LetterImage()) corn->LetterImage()->SetSprite(Picture(r.LetterLower[m]));
    corn->SetLetter_Corn(r.LetterLower[m]);
    corn->SetLetter_Sound_Path(r.LetterSound[m]);
  }
  // The loops below append, so a second deal without this would leave the first deal's entries in
  // front of the new ones.
  if (isAfterTutorial) randomInfo.Clear();
  // Walks the places rather than the shuffled lists, so the record follows the screen. If ice
  // creams A, B, C have orders 2, 0, 1, uppercase becomes B, C, A.
  int places = iceCreamParent ? iceCreamParent->childCount() : 0;
  for (int l = 0; l < places; ++l) {
    for (auto& ice : iceCreamChildList)
      if (ice->Order() == l) randomInfo.uppercase.push_back(Engine::Strings::ToUpper(ice->Letter_iceCream()));
    for (auto& corn : cornChildList)
      if (corn->Order() == l) randomInfo.lowercase.push_back(corn->Letter_Corn());
    for (auto& flag : flagChildList)
      if (flag->Order() == l) randomInfo.keywords.push_back(flag->KeyWord());
  }
}

void MatchPhonicsGameManager::Start() {
  // The recorder gives drag points in the canvas's units.
  if (lineDataCollection && !iceCreamChildList.empty() && iceCreamChildList[0]->canvas)
    lineDataCollection->SetCanvasRect(iceCreamChildList[0]->canvas->rectTransform()->rect());
  // Tutorial indexes the ice cream list and OnGameStart dereferences masterInfo without a test, so
  // both rely on this return.
  if (refused() || !masterInfo) return;
  const Row& r = *masterInfo;
  StartSequence(SequenceManager::CharacterIndex::tamsin, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { SequenceCallBack(); });
}

void MatchPhonicsGameManager::SequenceCallBack() { StartRoutine(Tutorial()); }

Engine::Routine MatchPhonicsGameManager::Tutorial() {
  auto& start = iceCreamChildList[Engine::Random::Range(0, static_cast<int>(iceCreamChildList.size()))];
  // Stays null if no corn carries the chosen ice cream's letter.
  Engine::Transform* destination = nullptr;
  for (auto& corn : cornChildList)
    if (corn->Letter_Corn() == start->Letter_iceCream()) destination = corn->transform()->parent();
  if (tutorialHands) tutorialHands->Initialize(start->transform(), destination, 100);
  OnIntroStart(true);
  co_await Engine::WaitForSeconds(1.0f);
  Engine::Ref<MatchPhonicsGameManager> self = this;
  // Both branches below end in this step, so the game also starts in a scene without tutorial
  // hands.
  auto next = [self] {
    if (self) self->StartRoutine(self->TutorialCallBack());
  };
  if (tutorialHands)
    tutorialHands->StartTutorial(next);
  else
    next();
}

// Swaps the tutorial's letters for a new deal and then starts play, 5.75 s in all: 0.25 + 0.5 +
// 0.5 + 4.5.
Engine::Routine MatchPhonicsGameManager::TutorialCallBack() {
  co_await Engine::WaitForSeconds(0.25f);
  for (auto& ice : iceCreamChildList)
    if (ice->IceCreamImage()) Engine::TweenFade(ice->IceCreamImage(), 0, 0.5f);
  for (auto& corn : cornChildList) {
    if (corn->LetterImage()) Engine::TweenFade(corn->LetterImage(), 0, 0.5f);
    if (auto* image = corn->GetComponent<Engine::Image>()) Engine::TweenFade(image, 0, 0.5f);
  }
  // As long as the fades, so the sprites change only once the old ones have faded out.
  co_await Engine::WaitForSeconds(0.5f);
  InitializeObjects(true);
  co_await Engine::WaitForSeconds(0.5f);
  OnIntroStart(false);
  co_await Engine::WaitForSeconds(4.5f);
  OnGameStart();
}

// Whistle and background sound use channels 1 and 2, apart from channel 0, where the phases play
// letters and keywords.
void MatchPhonicsGameManager::OnGameStart() {
  isGameStart = true;
  if (blockAllPanel) blockAllPanel->SetActive(false);
  GameStart.Invoke();
  PlayOnce("common_learn_Start_Whistle", 1);
  EngineExtension::PlaySound(Txt(masterInfo->SoundBgm), soundFolderName, 1.0f, true, 2);
}

// With both phase counts at 3, the third call brings the flags and the sixth the review. An object
// must call this once per counted match, or the phases shift.
void MatchPhonicsGameManager::OnMatchTried() {
  ++matchCount;
  if (matchCount == firstPhaseCount) StartRoutine(SecoundFlagPhase());
  if (matchCount >= firstPhaseCount + secondPhaseCount) StartRoutine(ReviewModePhase());
}

Engine::Routine MatchPhonicsGameManager::SecoundFlagPhase() {
  if (blockAllPanel) blockAllPanel->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  // The children are copied first because the loop waits between them, and the parent's child list
  // could change meanwhile.
  std::vector<Engine::Transform*> flags;
  for (int i = 0; flagParent && i < flagParent->childCount(); ++i) flags.push_back(flagParent->GetChild(i));
  for (auto* child : flags) {
    Engine::Ref<MatchPhonicsMatchObject_Flag> flag = child->GetComponent<MatchPhonicsMatchObject_Flag>();
    if (flag) {
      // The move lasts as long as the wait at the end of the loop, so the flags come down one
      // after another, each with its own keyword sound. Three flags take 2.4 s.
      Engine::TweenLocalMoveY(child, flag->DefaultPosition().y, 0.8f)
          .SetEase(Engine::Ease::OutExpo)
          .OnComplete([flag] {
            if (flag) flag->SetDown();
          });
      PlayOnce(flag->KeyWordImage_Sound_Path(), 0);
      ReportAudio(flag->KeyWord());
    }
    co_await Engine::WaitForSeconds(0.8f);
  }
  // The action holds its own Ref to the panel, so it needs nothing from the manager when it fires.
  Engine::Ref<Engine::GameObject> panel = blockAllPanel;
  auto hide = [panel] {
    if (panel) panel->SetActive(false);
  };
  // The root object's delayed action; without one the panel would never lift.
  if (auto* app = AppNavigator::Instance())
    app->StartDelayAction(0.5f, hide);
  else
    EngineExtension::WaitForSeconds(this, 0.5f, hide);
}

Engine::Routine MatchPhonicsGameManager::ReviewModePhase() {
  // Set before the first wait, so no hint starts during the review.
  isReview = true;
  if (blockAllPanel) blockAllPanel->SetActive(true);
  co_await Engine::WaitForSeconds(1.0f);
  std::vector<Engine::Transform*> slots;
  for (int i = 0; cornParent && i < cornParent->childCount(); ++i) slots.push_back(cornParent->GetChild(i));
  for (auto* slot : slots) {
    Engine::TweenLocalMoveY(slot, slot->localPosition().y + 150, 1.0f).SetEase(Engine::Ease::OutExpo);
    co_await Engine::WaitForSeconds(0.5f);
    // Ice cream and flag are looked up beneath the slot, so a slot speaks only what has been
    // parented under it by then. Each slot takes 1.8 s, whether or not something is found.
    if (auto* ice = slot->GetComponentInChildren<MatchPhonicsMatchObject_IceCream>(true)) {
      PlayOnce(ice->Letter_Sound_Path(), 0);
      ReportAudio(ice->Letter_iceCream());
    }
    co_await Engine::WaitForSeconds(0.6f);
    if (auto* flag = slot->GetComponentInChildren<MatchPhonicsMatchObject_Flag>(true)) {
      PlayOnce(flag->KeyWordImage_Sound_Path(), 0);
      ReportAudio(flag->KeyWord());
    }
    co_await Engine::WaitForSeconds(0.7f);
  }
  if (finishReviewButton) {
    finishReviewButton->gameObject()->SetActive(true);
    // Shrunk to nothing first, so that the tween makes the button grow from zero.
    finishReviewButton->transform()->SetLocalScale(Engine::Vector3::zero());
    Engine::TweenScale(finishReviewButton->transform(), 1.0f, 0.5f).SetEase(Engine::Ease::OutBack);
  }
  if (blockAllPanel) blockAllPanel->SetActive(false);
  CommonDataCollectionManager::GoalAchieved();
}

void MatchPhonicsGameManager::OnFinishReviewButtonClicked() {
  if (!finishReviewButton || !finishReviewButton->interactable()) return;
  if (backButton) backButton->gameObject()->SetActive(false);
  // Together with the test at the top, this makes a second press during the shrink do nothing.
  finishReviewButton->SetInteractable(false);
  Engine::Ref<MatchPhonicsGameManager> self = this;
  Engine::TweenScale(finishReviewButton->transform(), 0.0f, 0.5f)
      .SetEase(Engine::Ease::InBack)
      .OnComplete([self] {
        if (!self) return;
        // Set only when the shrink ends, just before the outro, so finished() still reads false
        // during those 0.5 s.
        self->finished_ = true;
        SequenceManager::S_Outro(std::nullopt, 1.0f);
      });
}

void MatchPhonicsGameManager::Affordance() {
  Engine::Transform* holder = iceCreamParent.Get();
  float up = 1.1f, down = 0.9f;
  // Hints go to ice creams while iceCreamParent has children and to flags after that, so a matched
  // ice cream has to leave this parent. If both are empty the method returns before drawing from
  // an empty range.
  if (!holder || holder->childCount() == 0) {
    holder = flagParent.Get();
    up = 1.2f;
    down = 1.0f;
  }
  if (!holder || holder->childCount() == 0) return;
  Engine::Transform* pick = holder->GetChild(Engine::Random::Range(0, holder->childCount()));
  auto seq = Engine::Tweens::CreateSequence();
  seq.Append(Engine::TweenScale(pick, up, 0.35f).SetEase(Engine::Ease::OutExpo));
  seq.Append(Engine::TweenScale(pick, down, 0.25f).SetEase(Engine::Ease::InExpo));
}

void MatchPhonicsGameManager::PhonicMatchDataCollection(const RandomInfo& info,
                                                        const std::string& interactedWord,
                                                        const std::string& answer, bool isCorrect,
                                                        int lineUp) {
  DataCollection_PhonicsMatch data;
  data.randomInfo = info;
  data.interactedWord = interactedWord;
  data.answer = answer;
  data.isCorrecnt = isCorrect;
  // Without a recorder the record is still logged, with an empty line.
  if (lineDataCollection) data.line = lineDataCollection->GetLineData();
  data.lineUp = lineUp;
  LogRecord(data);
}

}  // namespace ZentriExerciseMatch_Phonics
