/*
 * Runs the game from one table row. Waking draws a target phoneme and builds shuffled pools of
 * right and wrong words; once the intro has ended, GameFlow plays the rounds. A round deals words
 * to the pieces, opens them for dragging and counts as answered when the landing point sets
 * IsDone; spoken feedback and the pieces' exit follow. The drawn phoneme holds for the whole game,
 * while the round index picks the answer from the pool. Pieces, group and hat call back here for
 * sounds, pictures and records.
 */
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"

#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace PhonemeIdentity {

namespace {
const std::string& Text(const std::string& text) { return text; }
}  // namespace

// The thresholds do not coincide. Row 10099 has the parrot, the first folder and no lift; 10100
// already has books and no parrot, but still the first folder and no lift; 10101 adds the second
// folder and a lift of 100.
PhonemeIdentityLook PhonemeIdentityLook::For(int rowId) {
  return {rowId <= 10099, rowId >= 10100,
          rowId <= 10100 ? PhonemeIdentityManager::IMAGE_BUNDLE_NAME_RH1
                         : PhonemeIdentityManager::IMAGE_BUNDLE_NAME_RH2,
          rowId >= 10101 ? 100.0f : 0.0f};
}

void PhonemeIdentityManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  info = ReadRow<Orvane::MasterTableRhymePaPidentity>();
  if (!potionGroup) potionGroup = Engine::FindObjectOfType<PhonemeIdentityPotionGroup>();
  if (!hat) hat = Engine::FindObjectOfType<PhonemeIdentityHat>();
  // The hat, the group and its pieces play on the game handed to them here.
  if (potionGroup) potionGroup->SetManager(this);
  if (hat) hat->SetManager(this);
  for (auto* potion : Engine::FindObjectsOfType<PhonemeIdentityPotion>(true)) potion->SetManager(this);
  if (!lineDataCollection) lineDataCollection = GetComponent<LineDataCollection>();
  RoundIdx.Reset();
  if (countingUI) countingUI->countLimit = RoundCount;
  // A row that does not fit the counts would read past its lists, or draw wrong words forever.
  if (!info || !CheckRow()) return;
  const Row& r = *info;
  int letters = static_cast<int>(r.PaLetter.size());
  LessonIdx = letters > 1 ? Engine::Random::Range(0, letters) : 0;
  answerPool.clear();
  for (int j = 0; j < WordCount; ++j) {
    // The row keeps its words in one flat list, WordCount per phoneme: with LessonIdx 1 and six
    // words, b runs from 6 to 11. The pool stores this index because sounds and pictures are
    // looked up by it after the shuffle.
    int b = LessonIdx * WordCount + j;
    answerPool.push_back({true, b, r.Keyword[b]});
  }
  Activities::Shuffle(answerPool);
  wrongPool.clear();
  for (int k = 0; k < static_cast<int>(r.WrongPaLetter.size()); ++k) {
    // With several phonemes, the wrong group at the drawn phoneme's position is left out, so it
    // cannot supply wrong answers. With a single phoneme, group 0 stays in.
    if (letters >= 2 && k == LessonIdx) continue;
    std::vector<PhonemeIdentityPotionInfo> group;
    for (int j = 0; j < WordCount; ++j) {
      int b = k * WordCount + j;
      group.push_back({false, b, r.WrongAnswer[b]});
    }
    Activities::Shuffle(group);
    // Keyed by the group's place in the row, so the keys can have a gap: three groups with
    // LessonIdx 1 leave keys 0 and 2.
    wrongPool[k] = std::move(group);
  }
}

// Tests the row against the counts that later code relies on when it indexes the lists, so a short
// list is refused here and not met in the middle of a round.
bool PhonemeIdentityManager::CheckRow() {
  const Row& r = *info;
  RowChecks need;
  size_t letters = r.PaLetter.size(), groups = r.WrongPaLetter.size();
  size_t words = letters * static_cast<size_t>(WordCount),
         wrongWords = groups * static_cast<size_t>(WordCount);
  // SetPotionsOpen and PresentRound use the group, and the former also the hat, without a null
  // test.
  need(potionGroup && hat, "a piece group and a hat");
  need(letters > 0, "a target phoneme");
  // A round takes its answer from answerPool at the round index, and that pool holds WordCount
  // words.
  need(RoundCount <= WordCount, "no more rounds than words");
  need(r.PaAudio.size() >= letters && r.InstructionText.size() >= letters &&
           r.InstructionAudio.size() >= letters && r.AffordanceAudio.size() >= letters,
       "a sound, instruction and hint per phoneme");
  need(r.Keyword.size() >= words && r.KeywordAudio.size() >= words && r.KeywordImage.size() >= words,
       "the words of every phoneme");
  need(r.WrongPaAudio.size() >= groups && r.WrongAnswer.size() >= wrongWords &&
           r.WrongAnswerAudio.size() >= wrongWords && r.WrongAnswerImg.size() >= wrongWords,
       "the words of every wrong group");
  // With two or more phonemes the group at the drawn one is left out: the row must play whichever is drawn.
  size_t left = letters >= 2 && groups >= 1 ? groups - 1 : groups;
  need(left >= 1, "a wrong group left");
  // One piece carries the answer, hence the plus one: three phonemes and three groups leave two
  // groups, so at most 2 * 6 + 1 = 13 pieces are accepted. The group is tested again because
  // nothing returns after the check for it above.
  if (potionGroup)
    need(left * static_cast<size_t>(WordCount) + 1 >= potionGroup->potions.size(),
         "enough wrong words for the pieces");
  // Positions 0, 1, 3 and 4 are played by the game, so the list must reach index 4.
  need(r.SfxAudio.size() >= 5, "five effect sounds");
  need.FrameColumns(Text(r.IntroText), Text(r.IntroAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

// The rounds start from the callback given to StartSequence, so a refused row starts neither the
// intro nor a round.
void PhonemeIdentityManager::Start() {
  if (refused() || !info) return;
  const Row& r = *info;
  StartSequence(SequenceManager::CharacterIndex::kivo, Text(r.IntroText), r.OutroSentence, Text(r.IntroAudio),
                r.OutroSentenceAudio, [this] {
                  introFinished_ = true;
                  StartRoutine(GameFlow());
                });
}

void PhonemeIdentityManager::PlayOnChannel(const std::string& sound, SoundIndex channel,
                                           Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, SOUND_BUNDLE_NAME, static_cast<int>(channel),
                                    std::move(onComplete));
}

void PhonemeIdentityManager::PlaySfx(int position, Action onComplete) const {
  PlayOnChannel(info->SfxAudio.at(position), SoundIndex::SFX, std::move(onComplete));
}

// For an answer `index` is ignored and the drawn phoneme is used. For a wrong word it is the flat
// word index, and the division finds its group: 13 / 6 = 2. This holds as long as the pools keep
// the row's own numbering.
void PhonemeIdentityManager::PlayPhoneticValueSound(int index, bool isAnswer, Action isComplete) {
  const Row& r = *info;
  if (isAnswer) {
    ReportAudio(r.PaLetter[LessonIdx]);
    return PlayOnChannel(r.PaAudio[LessonIdx], SoundIndex::PHONEME, std::move(isComplete));
  }
  size_t k = static_cast<size_t>(index / WordCount);
  ReportAudio(r.WrongPaLetter.at(k));
  PlayOnChannel(r.WrongPaAudio.at(k), SoundIndex::PHONEME, std::move(isComplete));
}

// `index` is the flat word index, and `isAnswer` selects the lists it points into; the same number
// names different entries in the two.
void PhonemeIdentityManager::PlayKeywordSound(int index, bool isAnswer, Action isComplete) {
  const Row& r = *info;
  ReportAudio(isAnswer ? r.Keyword.at(index) : r.WrongAnswer.at(index));
  PlayOnChannel(isAnswer ? r.KeywordAudio.at(index) : r.WrongAnswerAudio.at(index), SoundIndex::WORD,
                std::move(isComplete));
}

std::shared_ptr<Engine::Sprite> PhonemeIdentityManager::LoadSprite(int index, bool isAnswer) const {
  const Row& r = *info;
  std::string path = std::string(Look().pictureFolder) + "/" +
                     (isAnswer ? r.KeywordImage.at(index) : r.WrongAnswerImg.at(index));
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  return sprite;
}

void PhonemeIdentityManager::StartLineDataCollection() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void PhonemeIdentityManager::PhonemeIdentityDataCollection(const std::string& question,
                                                           const std::vector<std::string>& randomInfo,
                                                           const std::string& answer, bool isCorrect) {
  LogDrop(RoundIdx.LineUp(), question, randomInfo, lineDataCollection.Get(), answer, isCorrect);
}

// IsDone, set by PhonemeIdentityPoint::DropAfter, is what reports a round as answered. The outro
// comes after the awaited loop has returned.
Engine::Routine PhonemeIdentityManager::GameFlow() {
  if (countingUI) countingUI->PlayGuageCount();
  co_await Activities::PlayRounds(RoundIdx, RoundCount,
                                  {.present = [this] { return PresentRound(); },
                                   .open = [this] { SetPotionsOpen(true); },
                                   .answered = [this] { return IsDone; },
                                   .close = [this] { SetPotionsOpen(false); },
                                   .feedback = [this] { return RoundFeedback(); },
                                   .leave = [this] { return LeaveRound(); }},
                                  countingUI.Get());
  FinishWithOutro();
}

// Opening switches the group's animator off, since an enabled one would go on writing the
// properties its clips drive while pieces are dragged. Closing switches it on again, which the
// "End" trigger in LeaveRound and the next "Spawn" need.
void PhonemeIdentityManager::SetPotionsOpen(bool open) {
  potionGroup->SetAnimatorEnabled(!open);
  potionGroup->SetAbleTouch(open);
  hat->IsTouch = open;
}

Engine::Routine PhonemeIdentityManager::PresentRound() {
  const Row& r = *info;
  // Cleared before the pieces open, or the last round's answer would also count for this one.
  IsDone = false;
  // The piece that landed last round was hidden by DropAfter, so it is switched on before it is
  // dealt a new word.
  potionGroup->SetActivePotions(true);
  co_await potionGroup->InitializePotions(answerPool, wrongPool);

  PlaySfx(3);
  potionGroup->SetAniTrigger("Spawn");
  co_await Engine::WaitForSeconds(1.5f);

  if (RoundIdx.IsFirst()) {
    // The flag is shared because the sound's callback keeps its own copy, which stays valid even
    // if this routine is gone by then.
    auto ended = std::make_shared<bool>(false);
    ReportAudio(r.InstructionText[LessonIdx]);
    // The music starts from the instruction's callback, so it does not play under the spoken
    // instruction; later rounds skip both.
    PlayOnChannel(r.InstructionAudio[LessonIdx], SoundIndex::WORD, [ended, bgm = Text(r.SoundBgm)] {
      EngineExtension::PlaySound(bgm, SOUND_BUNDLE_NAME, 0.5f, true, static_cast<int>(SoundIndex::BGM));
      *ended = true;
    });
    Engine::WaitUntil instructed([ended] { return *ended; });
    co_await instructed;
  }

  // Checked in each round, but a tutorial is created just when there is none. Its callbacks test
  // their Ref because the group may be gone when they run.
  if (!ExerciseTutorial::Tutorial()) {
    Engine::Ref<PhonemeIdentityPotionGroup> group = potionGroup;
    ExerciseTutorial::CreateExerciseTutorial(
        potionGroup->gameObject(),
        [group] {
          if (group) group->StartRoutine(group->TutorialFlow());
        },
        [group] {
          if (group) group->StartRoutine(group->AffordanceFlow());
        },
        {}, {}, 0);
  }
  ExerciseTutorial::ResetTimer();
}

// Says the phoneme and then the word by starting the second sound from the first one's callback;
// the routine goes on when the word has ended. The word's index is read from the pool entry,
// because after the shuffle a pool position no longer matches the row's index.
Engine::Routine PhonemeIdentityManager::RoundFeedback() {
  co_await Engine::WaitForSeconds(2.0f);

  auto fed = std::make_shared<bool>(false);
  int word = answerPool[RoundIdx].index;
  Engine::Ref<PhonemeIdentityManager> self = this;
  PlayPhoneticValueSound(LessonIdx, true, [self, word, fed] {
    if (self) self->PlayKeywordSound(word, true, [fed] { *fed = true; });
  });
  Engine::WaitUntil feedback([fed] { return *fed; });
  co_await feedback;
}

// Relies on SetPotionsOpen(false) having enabled the group's animator; the last second leaves the
// exit time to play before new words are dealt.
Engine::Routine PhonemeIdentityManager::LeaveRound() {
  co_await Engine::WaitForSeconds(1.0f);

  PlaySfx(4);
  potionGroup->SetAniTrigger("End");
  co_await Engine::WaitForSeconds(1.0f);
}

}  // namespace PhonemeIdentity
