/*
 * Runs the word-blending game from reading its row to the outro. Awake reads and checks the row,
 * finds the scene parts and shuffles the words; Start plays the intro, whose callback starts
 * GameFlow. Each round passes through PresentRound, RoundFeedback and LeaveRound, with the idle
 * timer offering TutorialFlow and AffordanceFlow while the player may answer. `RoundIdx` and
 * `idxList_` name the round's word, and SetAirBalloon must choose `currentAirBalloon_` before the
 * other steps use it. The flags `IsDone` and `isAnimationEnd_` carry the drop and the balloon's
 * animation ends into the waiting routines.
 */
#include "activities/phonics/blending_words/BlendingWordsManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/blending_words/BlendingWordsChoiceFrame.h"
#include "activities/phonics/blending_words/BlendingWordsHotAirBalloon.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace BlendingWords {

namespace {

// Empty pieces are kept, so the count is always commas plus one: "c,at" gives "c" and "at", "a,,b"
// gives three parts, and a text without a comma gives one. At the last piece `comma` is npos, and
// substr cuts the oversized length at the end of the text.
std::vector<std::string> SplitAtComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma - from));
    if (comma == std::string::npos) return parts;
    from = comma + 1;
  }
}

template <class E>
size_t At(E e) {
  return static_cast<size_t>(e);
}

}  // namespace

void BlendingWordsManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // Done in Awake so that the balloons and cards have their `host` before their Start.
  Initialize();
  BindBack();
}

// Must run before CheckRow, which counts the balloons and cards found here. Missing objects are
// only logged at this point; CheckRow turns a missing balloon or card frame into a refusal.
void BlendingWordsManager::FindSceneParts() {
  if (!tutoHand) Debug::LogError("tutoHand is null.");
  if (hairTextures.empty()) Debug::LogError("hairTextures is null.");
  if (tutoHand && !tutoAnimator) tutoAnimator = tutoHand->GetComponent<Engine::Animator>();
  if (!tutoAnimator) Debug::LogError("tutoAnimator is null.");
  if (auto* object = Engine::GameObject::Find("Canvas")) canvas = object->GetComponent<Engine::Canvas>();
  if (!canvas) Debug::LogError("canvas is null.");
  // The order found under the canvas matters: the first balloon takes the three-part words and the
  // second takes the others.
  airBalloons.clear();
  if (canvas)
    for (auto* balloon : canvas->GetComponentsInChildren<BlendingWordsHotAirBalloon>(true))
      airBalloons.emplace_back(balloon);
  if (airBalloons.size() != 2) Debug::LogError("Can not get airBalloon script.");
  if (!choiceFrame) choiceFrame = Engine::FindObjectOfType<BlendingWordsChoiceFrame>(true);
  if (!choiceFrame) Debug::LogError("choiceFrame is null.");
  for (auto& airBalloon : airBalloons) {
    airBalloon->host = this;
    for (auto* balloon : airBalloon->GetComponentsInChildren<BlendingWordsBalloon>(true))
      balloon->host = this;
  }
  if (choiceFrame) {
    choiceFrame->host = this;
    for (auto* choice : choiceFrame->GetComponentsInChildren<BlendingWordsChoice>(true)) choice->host = this;
  }
  if (!lineDataCollection) lineDataCollection = GetComponent<LineDataCollection>();
  if (!lineDataCollection) Debug::LogError("lineDataCollection is null.");
}

void BlendingWordsManager::Initialize() {
  info_ = ReadRow<Orvane::MasterTableRhymeBlendingWord>();
  FindSceneParts();
  RoundIdx.Reset();
  RoundCount = info_ ? static_cast<int>(info_->KeywordText.size()) : 0;
  if (countingUI) countingUI->countLimit = RoundCount;
  isAnimationEnd_ = false;
  affordanceCount_.Reset();
  // A row that breaks a need would draw cards forever or read past its lists: no round then.
  if (!info_ || !CheckRow()) {
    // With no rounds left, the word order and the part maps are not built for this row.
    RoundCount = 0;
    return;
  }
  idxList_.clear();
  for (int i = 0; i < RoundCount; ++i) idxList_.push_back(i);
  // Holds word indices, not words: with {2, 0, 1} the first round plays `KeywordText[2]`. The
  // row's lists and the part maps stay in their own order and are read by that index.
  Activities::Shuffle(idxList_);
  SetKeywordPhonemesList(keywordPhonemes_, info_->KeywordPhonomes);
  SetKeywordPhonemesList(keywordPhonemesSound_, info_->KeywordPhonomesSound);
}

bool BlendingWordsManager::CheckRow() {
  const Row& r = *info_;
  RowChecks need;
  // Worked out first because the loop below indexes both balloons and may do so only when they
  // exist.
  bool balloons = airBalloons.size() == 2 && airBalloons[0] && airBalloons[1];
  need(balloons && choiceFrame && !choiceFrame->Choices().empty(), "two hot-air balloons and a card frame");
  size_t n = r.KeywordText.size();
  need(r.KeywordAudio.size() == n && r.KeywordPhonomes.size() == n && r.KeywordPhonomesSound.size() == n,
       "word lists of equal length");
  bool equalCounts = true, enoughParts = true;
  // Lists of different length are already refused above; the shorter length only keeps this loop
  // inside both.
  size_t listed = std::min(r.KeywordPhonomes.size(), r.KeywordPhonomesSound.size());
  for (size_t i = 0; i < listed; ++i) {
    auto parts = SplitAtComma(r.KeywordPhonomes[i]);
    equalCounts = equalCounts && parts.size() == SplitAtComma(r.KeywordPhonomesSound[i]).size();
    if (balloons) {
      // Three-part words ride the first balloon, all others the second.
      int carried = airBalloons[parts.size() == 3 ? 0 : 1]->BalloonCount();
      // "c,a,t" has three parts and rides the first balloon; if that carries three small ones, 3
      // >= 3 holds. A two-part word on a second balloon that carries four fails, as two small
      // balloons would have nothing to show.
      enoughParts = enoughParts && static_cast<int>(parts.size()) >= carried;
    }
  }
  need(equalCounts, "parts and part sounds of equal count");
  need(enoughParts, "a part for every small balloon");
  // The cards carry different words of the row: with fewer words than cards the draw never ends.
  if (choiceFrame) need(n == 0 || n >= choiceFrame->Choices().size(), "as many words as cards");
  // PlayEffect reads this list by SFXIndex, whose highest value is 4.
  need(r.EffectSound.size() >= 5, "five effect sounds");
  // The guidance, tutorial and affordance lines are read from these lists without a further bounds
  // check.
  need(r.GuidanceSentenceText.size() >= 3 && r.GuidanceSentenceAudio.size() >= 3, "three guidance sentences");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void BlendingWordsManager::SetKeywordPhonemesList(PartsByWord& target, const std::vector<std::string>& list) {
  target.clear();
  for (size_t i = 0; i < list.size(); ++i) target[static_cast<int>(i)] = SplitAtComma(list[i]);
}

int BlendingWordsManager::CurrentWord() const {
  // Outside the rounds there is no entry, and the -1 tells the small balloons that they have
  // nothing to sound.
  const int* word = RoundIdx.In(idxList_);
  return word ? *word : -1;
}

void BlendingWordsManager::Start() {
  // Hidden until the first PresentRound shows it, and hidden for a refused row too, since this
  // comes before the early return.
  if (choiceFrame) choiceFrame->gameObject()->SetActive(false);
  if (refused() || !info_) return;
  const Row& r = *info_;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] {
                  introFinished_ = true;
                  StartRoutine(GameFlow());
                });
}

void BlendingWordsManager::PlayOn(SoundIndex channel, const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, SOUND_BUNDLE_NAME, static_cast<int>(channel),
                                    std::move(onComplete));
}

// `sound` is taken by value because the routine may outlive the caller's string while it is
// suspended.
Engine::Routine BlendingWordsManager::PlayOnAndWait(SoundIndex channel, std::string sound) const {
  auto done = std::make_shared<bool>(false);
  PlayOn(channel, sound, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

void BlendingWordsManager::SetAbleTouch(bool enable) {
  // Covers the cards and the small balloons together. Before the first round has chosen a balloon,
  // only the cards are switched.
  if (choiceFrame) choiceFrame->SetAbleTouch(enable);
  if (currentAirBalloon_ && currentAirBalloon_->FrontBalloons())
    currentAirBalloon_->FrontBalloons()->SetAbleTouch(enable);
}

Engine::Routine BlendingWordsManager::SetAirBalloon(int word) {
  const std::vector<std::string>& parts = keywordPhonemes_[word];
  // Must split the words the same way as CheckRow, which compared the part counts with the balloon
  // chosen by this rule.
  currentAirBalloon_ = airBalloons[parts.size() == 3 ? 0 : 1];
  // The two balloons share one place in the sky: only the round's one is seen.
  for (auto& balloon : airBalloons)
    if (balloon) balloon->gameObject()->SetActive(balloon == currentAirBalloon_);
  std::shared_ptr<Engine::Texture> hair =
      hairTextures.empty() ? nullptr : hairTextures[static_cast<size_t>(randomHair_)];
  co_await currentAirBalloon_->InitializeHotAirBalloon(parts, hair);
  // Steps to the next texture and wraps round: with three textures, index 2 is followed by (2 + 1)
  // % 3 = 0. The guard also avoids a modulo by zero.
  if (!hairTextures.empty()) randomHair_ = (randomHair_ + 1) % static_cast<int>(hairTextures.size());
}

Engine::Routine BlendingWordsManager::GameFlow() {
  if (countingUI) countingUI->PlayGuageCount();
  if (!ExerciseTutorial::Tutorial()) {
    CreateIdleTimer(StartsRoutine(this, &BlendingWordsManager::TutorialFlow),
                    StartsRoutine(this, &BlendingWordsManager::AffordanceFlow));
  }
  ExerciseTutorial::ResetTimer();
  // The idle time must not run during the balloon's entrance; PresentRound resumes it once the
  // cards take answers.
  ExerciseTutorial::Pause();

  co_await Activities::PlayRounds(RoundIdx, RoundCount,
                                  {.present = [this] { return PresentRound(); },
                                   .answered = [this] { return IsDone; },
                                   .close =
                                       [this] {
                                         // After the right drop, neither another touch nor an idle
                                         // hint may cut into the feedback; PresentRound opens both
                                         // again.
                                         SetAbleTouch(false);
                                         ExerciseTutorial::ResetTimer();
                                         ExerciseTutorial::Pause();
                                       },
                                   .feedback = [this] { return RoundFeedback(); },
                                   .leave = [this] { return LeaveRound(); },
                                   .waitForGauge = true},
                                  countingUI.Get());
  // Without words the flow would reach the outro inside the intro's own callback, before the
  // frame has put its intro away; the outro starts a frame later.
  if (RoundCount == 0) co_await Engine::NextFrame();
  FinishWithOutro();
}

void BlendingWordsManager::FennixTrigger(AniType type) const {
  BlendingWordsFennix* fennix = currentAirBalloon_ ? currentAirBalloon_->Fennix() : nullptr;
  if (fennix) fennix->SetTrigger(Engine::EnumName(type));
}

Engine::Routine BlendingWordsManager::PresentRound() {
  const Row& r = *info_;
  const int w = idxList_[RoundIdx];
  // Cleared first, or the last round's right drop would count as the answer to this one.
  IsDone = false;
  IsStartGame = false;
  choiceFrame->gameObject()->SetActive(true);
  // Chooses the round's balloon, so it has to finish before the pointers below are taken.
  co_await SetAirBalloon(w);
  co_await choiceFrame->InitializeChoice(w);

  BlendingWordsHotAirBalloon* balloon = currentAirBalloon_.Get();
  BlendingWordsFrontBalloons* front = balloon->FrontBalloons();
  BlendingWordsBasket* basket = balloon->Basket();
  // The last round's feedback may have left this shown on the same balloon.
  if (basket && basket->Sound()) basket->Sound()->SetActive(false);
  if (front) front->SetTriggerFrontBalloons("Out");
  FennixTrigger(AniType::In);
  PlayEffect(SFXIndex::In_balloon);
  co_await Engine::WaitForSeconds(0.5f);

  balloon->SetTrigger("In");
  // The flag is set through the message that the "In" animation sends at its end, so the wait
  // follows the animation's real length.
  co_await Engine::WaitUntil([this] { return isAnimationEnd_; });
  FennixTrigger(AniType::Idle);
  co_await Engine::WaitForSeconds(0.5f);

  // The spoken guidance is heard in the first round only, and in full before the parts sound.
  if (RoundIdx.IsFirst()) {
    ReportAudio(r.GuidanceSentenceText[At(InstructionIndex::Guidance)]);
    co_await PlayOnAndWait(SoundIndex::Instruction, r.GuidanceSentenceAudio[At(InstructionIndex::Guidance)]);
  }
  // Touch is still off here, so a tap can't replay a part over this first run.
  co_await balloon->AllBalloonPlaySound(0.5f);

  PlayEffect(SFXIndex::In_Frame);
  choiceFrame->SetTrigger("In");
  // The cards take answers while the frame comes in.
  SetAbleTouch(true);
  ExerciseTutorial::Resume();
  co_await Engine::WaitForSeconds(1.0f);

  if (RoundIdx.IsFirst())
    EngineExtension::PlaySound(r.BgSound, SOUND_BUNDLE_NAME, true, static_cast<int>(SoundIndex::Bgm));
  // Set a second after touch opens, when the frame has had time to come in.
  IsStartGame = true;
}

Engine::Routine BlendingWordsManager::RoundFeedback() {
  const Row& r = *info_;
  // `RoundIdx` still points at the answered round here, so this is the word that PresentRound
  // showed.
  const int w = idxList_[RoundIdx];
  BlendingWordsHotAirBalloon* balloon = currentAirBalloon_.Get();
  BlendingWordsFrontBalloons* front = balloon->FrontBalloons();
  BlendingWordsBasket* basket = balloon->Basket();
  PlayEffect(SFXIndex::Answer);
  if (basket && basket->Sound()) basket->Sound()->SetActive(true);
  if (balloon->CorrectFX()) balloon->CorrectFX()->Play();
  FennixTrigger(AniType::Answer);
  co_await Engine::WaitForSeconds(1.0f);

  if (front) front->SetTriggerFrontBalloons("Answer");
  choiceFrame->SetTrigger("Out");
  for (const auto& part : keywordPhonemes_[w]) ShowText(part);
  co_await Engine::WaitForSeconds(1.8f);

  // The small balloons hold still while their parts are sounded again; LeaveRound switches these
  // animators back on for later rounds.
  if (front) front->SetAbleBalloonAnimator(false);
  co_await balloon->AllBalloonPlaySound(0.5f);

  ReportAudio(r.KeywordText[w]);
  // Parts first, then the whole word: the wait keeps the balloon from leaving before the word has
  // been spoken.
  co_await PlayOnAndWait(SoundIndex::Keyword, r.KeywordAudio[w]);
  co_await Engine::WaitForSeconds(0.5f);
}

Engine::Routine BlendingWordsManager::LeaveRound() {
  BlendingWordsHotAirBalloon* balloon = currentAirBalloon_.Get();
  BlendingWordsFrontBalloons* front = balloon->FrontBalloons();
  PlayEffect(SFXIndex::Out_balloon);
  balloon->SetTrigger("Out");
  FennixTrigger(AniType::In);
  // The same flag as in PresentRound, now awaited as false at the end of "Out". The next round
  // waits for true, so leaving earlier could let that wait pass before its balloon has arrived.
  co_await Engine::WaitUntil([this] { return !isAnimationEnd_; });
  if (front) front->SetAbleBalloonAnimator(true);
}

Engine::Routine BlendingWordsManager::TutorialFlow() {
  const Row& r = *info_;
  BlendingWordsHotAirBalloon* balloon = currentAirBalloon_.Get();
  BlendingWordsFennix* fennix = balloon ? balloon->Fennix() : nullptr;
  // Keeps the idle timer from firing again while the demonstration runs; it is reset and resumed
  // at the end.
  ExerciseTutorial::Pause();
  if (fennix) fennix->SetTrigger(Engine::EnumName(AniType::Affordance));
  SetAbleTouch(false);

  // The speech and the hand run side by side. The flag lets the routine wait for the speech after
  // the hand has arrived, or pass at once if the speech ended first.
  auto ended = std::make_shared<bool>(false);
  ReportAudio(r.GuidanceSentenceText[At(InstructionIndex::Tutorial)]);
  PlayOn(SoundIndex::Instruction, r.GuidanceSentenceAudio[At(InstructionIndex::Tutorial)],
         [ended] { *ended = true; });

  BlendingWordsBasket* basket = balloon ? balloon->Basket() : nullptr;
  BlendingWordsChoice* answer = choiceFrame ? choiceFrame->AnswerChoice.Get() : nullptr;
  // Without a hand, an answer card or a drop target the demonstration is skipped, but the line is
  // still spoken.
  if (tutoHand && answer && basket && basket->Blank()) {
    Engine::Transform* hand = tutoHand->transform();
    // Placed on the answer card before it is shown, so it doesn't appear at its old spot.
    hand->SetPosition(answer->transform()->position());
    tutoHand->SetActive(true);
    if (tutoAnimator) {
      tutoAnimator->SetTrigger("fadein");
      tutoAnimator->SetInteger("type", 2);
    }
    co_await Engine::WaitForSeconds(2.0f);
    Engine::Vector3 blank = basket->Blank()->transform()->position();
    for (float t = 0; t < 0.4f;) {
      // `t` grows by a tenth of the elapsed seconds, so reaching 0.4 takes about four seconds.
      // Each frame covers the share `t` of the distance still left: at 0.1, a gap of 100 shrinks
      // by 10. The hand thus starts gently, and the cap at 1 keeps a very long frame from
      // overshooting.
      t += Engine::Time::deltaTime() * 0.1f;
      Engine::Vector3 at = hand->position();
      hand->SetPosition(at + (blank - at) * std::min(t, 1.0f));
      co_await Engine::NextFrame();
    }
    // The loop only closes in on the target, so the last step puts the hand exactly on it.
    hand->SetPosition(blank);
  }
  Engine::WaitUntil spoken([ended] { return *ended; });
  co_await spoken;
  if (tutoAnimator) tutoAnimator->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(1.0f);

  // The hand goes away after its fade-out second, and its image gets its full white colour back
  // for the next showing.
  if (tutoHand) {
    tutoHand->SetActive(false);
    Engine::Transform* hand = tutoHand->transform();
    if (hand->childCount() > 0)
      if (auto* image = hand->GetChild(0)->GetComponent<Engine::Image>())
        image->SetColor(Engine::Color::white());
  }
  SetAbleTouch(true);
  // Reset before resuming, so the next idle hint counts from the end of this one.
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

Engine::Routine BlendingWordsManager::AffordanceFlow() {
  const Row& r = *info_;
  BlendingWordsHotAirBalloon* balloon = currentAirBalloon_.Get();
  SetAbleTouch(false);
  if (balloon && balloon->Fennix()) balloon->Fennix()->SetTrigger(Engine::EnumName(AniType::Affordance));
  // The counter decides only about the spoken line; the character and the card frame are animated
  // either way.
  if (affordanceCount_.Next()) {
    ReportAudio(r.GuidanceSentenceText[At(InstructionIndex::Affordance)]);
    PlayOn(SoundIndex::Instruction, r.GuidanceSentenceAudio[At(InstructionIndex::Affordance)]);
  }
  if (choiceFrame) choiceFrame->SetTrigger(Engine::EnumName(AniType::Affordance));
  // Touch comes back after two seconds whatever the length of the speech, which is not awaited.
  co_await Engine::WaitForSeconds(2.0f);
  SetAbleTouch(true);
}

void BlendingWordsManager::StartLineDataCollection() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void BlendingWordsManager::BlendingWordsDataCollection(const std::string& question,
                                                       const std::vector<std::string>& randomInfo,
                                                       const std::string& answer, bool isCorrect) {
  // Adds the current round's line-up to the drop's details before they are logged.
  LogDrop(RoundIdx.LineUp(), question, randomInfo, lineDataCollection.Get(), answer, isCorrect);
}

}  // namespace BlendingWords
