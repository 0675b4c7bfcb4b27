/*
 * Runs a pairs game from one table row: Start reads and checks the row and begins the sequence,
 * whose callback StartGame deals the cards and starts Intro. After that, flips drive the flow: a
 * tap turns a card, the finished turn comes back through onCompleteFlip to OnCompleteCardItem, and
 * the second chosen card sends CheckClear into Success or Fail. isPlay decides whether finished
 * turns count as choices, and the lock, copied to the cards by SetLock, decides whether taps are
 * taken. Success leads into NextPlay, which reuses the same cards for a second deal, or into
 * Finished.
 */
#include "activities/quiz_memory_sorting/card_memory/CardMemory.h"

#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace CardMemory {

namespace {
// An absent column reads as an empty string. The result refers into the argument or to the static,
// so a caller that keeps it must pass a stored optional, not a temporary.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
// An index past the end gives an empty string rather than undefined behaviour; like Txt, it
// returns a reference into the caller's list.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
// Turns a completion callback into something a routine can await. Set and Wait capture the shared
// pointer, not the Flag, so a callback that fires after the routine's frame is gone still writes
// to live memory.
struct Flag {
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::function<void()> Set() const {
    return [d = done] { *d = true; };
  }
  Engine::WaitUntil Wait() const {
    return Engine::WaitUntil([d = done] { return *d; });
  }
};
// Scales up and back to 1, so a pulse lasts twice `duration`. The tween is returned for callers
// that may have to stop it early.
Engine::Tween Pulse(Engine::Transform* t, float scale, float duration) {
  auto seq = Engine::Tweens::CreateSequence();
  seq.Append(Engine::TweenScale(t, scale, duration));
  seq.Append(Engine::TweenScale(t, 1.0f, duration));
  return seq;
}
}  // namespace

// ---- card ----

void CardMemoryCardItem::InitKeyword(CardMemoryManager* manager, int positionIdx,
                                     const Orvane::MasterInfoRhymeCardMemory& info, int keywordIdx) {
  // Runs again on the same card at the shuffle and at the second deal, so it overwrites the
  // earlier keyword and leaves isClear, isLock and the face shown as they are.
  cardMemoryManager = manager;
  positionIndex = positionIdx;
  keywordIndex = keywordIdx;
  int mid = info.RhymeCardMemoryMid;
  auto load = [](const std::string& path) {
    auto sprite = Resources::Load<Engine::Sprite>(path);
    if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
    return sprite;
  };
  // The format uses {0} twice: mid 3 gives CardMemory3/card_memory_img_card_3.
  if (keywordBackground)
    keywordBackground->SetSprite(load(Engine::Format("CardMemory{0}/card_memory_img_card_{0}", mid)));
  // The columns are checked one by one: a short one is logged and leaves that part of the card as
  // it was, while the others are still filled in.
  auto inside = [keywordIdx](const std::vector<std::string>& list, const char* name) {
    if (keywordIdx >= 0 && keywordIdx < static_cast<int>(list.size())) return true;
    Debug::LogError(Engine::Format("error {0}.Count : {1}, index : {2}", name, list.size(), keywordIdx));
    return false;
  };
  if (inside(info.CardMemoryImg, "CardMemoryImg") && keywordImage)
    keywordImage->SetSprite(load(Engine::Format("CardMemory{0}/{1}", mid, info.CardMemoryImg[keywordIdx])));
  if (inside(info.CardMemoryKeyword, "CardMemoryKeyword") && keywordText)
    keywordText->SetText(info.CardMemoryKeyword[keywordIdx]);
  if (inside(info.CardMemoryKeywordAudio, "CardMemoryKeywordAudio"))
    keywordVoice = info.CardMemoryKeywordAudio[keywordIdx];
}

// Turns the card in two halves of flipDuration: to edge-on at 90 degrees, where the faces are
// swapped unseen, then back to 0. With 0.1 the whole turn takes 0.2 seconds, and only then is
// onCompleteFlip called.
void CardMemoryCardItem::SetFront(bool front) {
  CommonDataCollectionManager::TextDisplayed(keywordText ? keywordText->text() : "");
  // The card may be destroyed between the halves, so both callbacks hold a checked Ref instead of
  // `this`.
  Engine::Ref<CardMemoryCardItem> self = this;
  Engine::TweenLocalRotate(transform(), {0, 90, 0}, flipDuration).OnComplete([self, front] {
    if (!self) return;
    if (self->keywordRoot) self->keywordRoot->SetActive(front);
    if (self->backImage) self->backImage->SetActive(!front);
    Engine::TweenLocalRotate(self->transform(), {0, 0, 0}, self->flipDuration).OnComplete([self, front] {
      if (self && self->onCompleteFlip) self->onCompleteFlip(front, self.Get());
    });
  });
}

// Success passes a callback to wait for the end of the word; a tap on the face passes none.
void CardMemoryCardItem::PlayKeywordVoice(std::function<void()> onComplete) {
  EngineExtension::PlaySound(keywordVoice, soundBundleName, false, 0, std::move(onComplete));
  CommonDataCollectionManager::AudioPlayed(keywordText ? keywordText->text() : "");
}

// The tween is kept so that HideIndicator can stop it when a turn completes.
void CardMemoryCardItem::ShowIndicator() {
  indicatorSequence_ = Pulse(transform(), indicatorScaleValue, indicatorScaleDuration);
}

void CardMemoryCardItem::HideIndicator() {
  if (indicatorSequence_.IsActive()) indicatorSequence_.Kill(false);
  indicatorSequence_ = {};
}

void CardMemoryCardItem::ShowEffect() {
  if (successFX) successFX->SetActive(true);
}

// Turning a card locks the whole table until OnCompleteCardItem unlocks it, so a second card
// cannot be tapped while the first is still in motion.
void CardMemoryCardItem::OnClickBackButton() {
  if (isLock) return;
  SetFront(true);
  if (cardMemoryManager) cardMemoryManager->SetLock(true);
}

// A card already face up only pulses and says its word again; it is not chosen a second time and
// nothing is locked.
void CardMemoryCardItem::OnClickFrontButton() {
  if (isLock) return;
  Pulse(transform(), touchScaleValue, touchScaleDuration);
  PlayKeywordVoice();
}

// ---- manager ----

void CardMemoryManager::Awake() {
  RegisterInstance();
  BindBack();
}

void CardMemoryManager::OnLeaving() { SoundManager::AllStop(); }

void CardMemoryManager::Start() {
  TakeExercise();
  dataInfo = Orvane::MasterTableRhymeCardMemory::GetInfo(exerciseID);
  // The null test has to come first, since CheckRow dereferences dataInfo.
  if (!Require(dataInfo != nullptr, "row exists") || !CheckRow()) return;
  const Row& r = *dataInfo;
  StartSequence(SequenceManager::CharacterIndex::tamsin, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { StartGame(); });
  // One is taken off for each pair, not each card. With 8 cards a deal has 4 pairs, so the two
  // deals bring the counter from 8 to 0.
  remainCardCount = r.CardMemorySets;
  if (remainedNumberCounter) remainedNumberCounter->Set(remainCardCount, false, {});
  // Without a LessonRoot the member's default stands and the tutorial runs.
  if (LessonRoot::Present()) isTutorial = launch().tutorial;
}

bool CardMemoryManager::CheckRow() {
  const Row& r = *dataInfo;
  RowChecks need;
  // An odd count leaves one card without a partner, and the deal never clears.
  need(r.CardMemorySets >= 2 && r.CardMemorySets % 2 == 0, "an even number of cards, at least two");
  need(!r.CardMemoryKeyword.empty(), "a keyword");
  // The play functions index these lists without a check of their own: effects 0 to 2, guidance 0
  // and 1. A new index there needs a higher minimum here.
  need(r.SoundEffect.size() >= 3, "three effect sounds");
  need(r.GuidanceAudio.size() >= 2 && r.GuidanceSentence.size() >= 2, "two guidance entries");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  need(cardGroup && cardPrefab && cardPrefab->GetComponent<CardMemoryCardItem>(), "the pieces of the scene");
  return Accept(need);
}

// The state is held twice: isLock_ is what Indicator reads, and the cards' isLock is what their
// tap handlers read. Change it through this method so that the two agree.
void CardMemoryManager::SetLock(bool lock) {
  isLock_ = lock;
  for (auto& c : cardMemoryCardItems)
    if (c) c->isLock = lock;
}

// Looks at the current deal only, because NextPlay resets the cards' isClear. Null entries are
// skipped, and an empty list counts as clear.
bool CardMemoryManager::IsClear() const {
  for (auto& c : cardMemoryCardItems)
    if (c && !c->isClear) return false;
  return true;
}

bool CardMemoryManager::PointerDown() {
  return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0);
}

// The order matters: UpdateKeyword draws from the list InitKeywordIndex fills, and the cards take
// their keywords from the list UpdateKeyword fills.
void CardMemoryManager::StartGame() {
  InitKeywordIndex();
  UpdateKeyword();
  LoadCardItem(dataInfo->CardMemorySets);
  UpdateCardItem(dataInfo->CardMemorySets);
  StartRoutine(Intro());
}

// Shuffled once per game. The second deal goes on through the same order instead of drawing
// afresh, which keeps its words different from the first deal's as long as there are enough of
// them.
void CardMemoryManager::InitKeywordIndex() {
  keywordIndexList.clear();
  for (int i = 0; i < static_cast<int>(dataInfo->CardMemoryKeyword.size()); ++i)
    keywordIndexList.push_back(i);
  CommonExtension::Shuffle(keywordIndexList);
}

// Draws one keyword per pair and enters it twice, so an even CardMemorySets gives exactly one
// entry per card. With 8 cards and the order 3 0 5 1 4 2, the first deal takes 3 0 5 1 and the
// second 4 2 3 0.
void CardMemoryManager::UpdateKeyword() {
  currentKeywordIndexList.clear();
  for (int i = 0; i < dataInfo->CardMemorySets; i += 2) {
    int k = keywordIndexList[static_cast<size_t>(currentKeywordIndex)];
    currentKeywordIndexList.push_back(k);
    currentKeywordIndexList.push_back(k);
    // Wraps round when the keywords run out. With 3 keywords and 4 pairs one keyword lies on four
    // cards, and any two of those match, since CheckClear compares keyword indexes.
    currentKeywordIndex = (currentKeywordIndex + 1) % static_cast<int>(keywordIndexList.size());
  }
  CommonExtension::Shuffle(currentKeywordIndexList);
}

// Appends to cardMemoryCardItems without clearing it, so it is meant to run once; NextPlay
// relabels the existing cards.
void CardMemoryManager::LoadCardItem(int count) {
  int columns = std::min(cardColumns, count);
  // Rounds up: 6 cards in 4 columns make (6 + 3) / 4 = 2 rows. CheckRow's minimum of two cards
  // keeps the divisor from being zero through `count`.
  int rows = (count + columns - 1) / columns;
  for (int p = 0; p < count; ++p) {
    auto* object = Engine::Instantiate(cardPrefab.Get(), cardGroup.Get());
    object->SetName("Card" + std::to_string(p));
    object->SetActive(true);
    auto* t = object->transform();
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale(Engine::Vector3::one());
    // The group's layout: rows of `columns`, centred.
    int row = p / columns, column = p % columns;
    // The last row may be short and is centred by its own length. With 6 cards and spacing 170 by
    // 190, the first row stands at x -255, -85, 85, 255 and y 95, the second at x -85, 85 and y
    // -95.
    int inRow = std::min(columns, count - row * columns);
    t->SetLocalPosition({(static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * cardSpacing.x,
                         ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * cardSpacing.y, 0});
    auto* card = object->GetComponent<CardMemoryCardItem>();
    // The faces' taps go to this copy, not to the template.
    Engine::Ref<CardMemoryCardItem> ref = card;
    if (card->backImage)
      if (auto* button = card->backImage->GetComponent<Engine::Button>())
        button->onClick.AddListener([ref] {
          if (ref) ref->OnClickBackButton();
        });
    if (card->keywordRoot)
      if (auto* button = card->keywordRoot->GetComponent<Engine::Button>())
        button->onClick.AddListener([ref] {
          if (ref) ref->OnClickFrontButton();
        });
    cardMemoryCardItems.emplace_back(card);
  }
  UpdateCardItem(count);
}

// Gives card p the keyword at entry p and routes its finished turns to this manager.
void CardMemoryManager::UpdateCardItem(int count) {
  Engine::Ref<CardMemoryManager> self = this;
  for (int p = 0; p < count && p < static_cast<int>(cardMemoryCardItems.size()); ++p) {
    auto& card = cardMemoryCardItems[static_cast<size_t>(p)];
    card->InitKeyword(this, p, *dataInfo, currentKeywordIndexList[static_cast<size_t>(p)]);
    card->onCompleteFlip = [self](bool front, CardMemoryCardItem* c) {
      if (self) self->OnCompleteCardItem(front, c);
    };
  }
}

// Deals the same keywords out in a new order; the card objects keep their places. The words are
// also noted in card order in randomInfo, which goes out with each later record.
void CardMemoryManager::ShuffleCard() {
  CommonExtension::Shuffle(currentKeywordIndexList);
  dataCollectionData.randomInfo.clear();
  for (size_t p = 0; p < cardMemoryCardItems.size(); ++p) {
    cardMemoryCardItems[p]->InitKeyword(this, static_cast<int>(p), *dataInfo, currentKeywordIndexList[p]);
    dataCollectionData.randomInfo.push_back(
        At(dataInfo->CardMemoryKeyword, static_cast<size_t>(currentKeywordIndexList[p])));
  }
}

void CardMemoryManager::OnCompleteCardItem(bool isFront, CardMemoryCardItem* cardItem) {
  // The turns made by Intro end here too. isPlay is false then, so they neither count as choices
  // nor lift the lock Intro holds.
  if (!isPlay) return;
  // This has to come before CheckClear, because Success and Fail take the lock again for their own
  // length.
  SetLock(false);
  currentIndicatorTime = 0;
  for (auto& c : cardMemoryCardItems)
    if (c && !c->IsFront()) c->HideIndicator();
  // Turns back to the pattern arrive with isFront false and add nothing, so the list holds only
  // face-up choices.
  if (isFront && selectedCardItems.size() < static_cast<size_t>(maxCardCount)) {
    selectedCardItems.push_back(cardItem);
    PlayFlipSound();
  }
  if (selectedCardItems.size() == static_cast<size_t>(maxCardCount)) CheckClear();
}

// Both cards are read out before the routine starts, because Success and Fail empty
// selectedCardItems.
void CardMemoryManager::CheckClear() {
  auto* first = selectedCardItems[0];
  auto* second = selectedCardItems[1];
  StartRoutine(first->keywordIndex == second->keywordIndex ? Success() : Fail());
  SendDataCollectionData(first, second);
  // Counts attempts, right and wrong alike.
  ++cardMatchCount;
}

void CardMemoryManager::SendDataCollectionData(CardMemoryCardItem* first, CardMemoryCardItem* second) {
  dataCollectionData.cardMatched = {first->positionIndex, second->positionIndex};
  dataCollectionData.isCorrect = first->keywordIndex == second->keywordIndex;
  dataCollectionData.stepCompleted = isNextPlay ? 2 : 1;
  LogRecord(dataCollectionData);
}

// Waits in turn for the correct sound, the word and the counter, with the table locked throughout.
// The steps work on a copy of the selection.
Engine::Routine CardMemoryManager::Success() {
  SetLock(true);
  auto selected = selectedCardItems;
  for (auto* c : selected) {
    Pulse(c->transform(), successScaleValue, successScaleDuration);
    c->isClear = true;
    c->ShowEffect();
  }
  Flag correct;
  EngineExtension::PlaySound(Txt(dataInfo->SoundCorrect), soundFolder(), false, 0, correct.Set());
  co_await correct.Wait();
  Flag voice;
  selected[0]->PlayKeywordVoice(voice.Set());
  co_await voice.Wait();
  --remainCardCount;
  Flag counted;
  if (remainedNumberCounter)
    remainedNumberCounter->Set(remainCardCount, true, counted.Set());
  else
    counted.Set()();
  co_await counted.Wait();
  // Emptied before the next deal, so that its first turned card starts a new pair.
  selectedCardItems.clear();
  if (IsClear()) {
    if (!isNextPlay)
      co_await NextPlay();
    else
      co_await Finished();
  }
  SetLock(false);
}

// The cards shake together, and each turns back when its own shake ends.
Engine::Routine CardMemoryManager::Fail() {
  SetLock(true);
  EngineExtension::PlaySound(Txt(dataInfo->SoundWrong), soundFolder(), false, 0);
  for (auto* c : selectedCardItems) {
    Engine::Ref<CardMemoryCardItem> card = c;
    Engine::TweenShakePosition(c->transform(), failShakeDuration, {failShakeStrength, failShakeStrength, 0},
                               failShakeVibrato, failShakeRandomness)
        .OnComplete([card] {
          if (card) card->SetFront(false);
        });
  }
  co_await Engine::WaitForSeconds(failShakeDuration);
  // Must happen before the turns back complete, about 0.2 seconds after the shake:
  // OnCompleteCardItem would otherwise still find two cards selected and judge the same pair
  // again.
  selectedCardItems.clear();
  SetLock(false);
}

// Opens both deals, with isNextPlay choosing the differences: the first shows its faces, the
// second plays a spoken guidance once the cards turn down. Play begins only at the end, when
// isPlay is set and the lock lifted.
Engine::Routine CardMemoryManager::Intro() {
  SetLock(true);
  // The first deal's faces show for a moment: each card turns up, and its word counts as shown.
  if (!isNextPlay) {
    for (auto& c : cardMemoryCardItems) c->SetFront(true);
    co_await Engine::WaitForSeconds(startDelayTime);
  }
  // In the second deal the cards are still face up from the matches just made, so this turn serves
  // both deals.
  for (auto& c : cardMemoryCardItems) c->SetFront(false);
  PlayFlipSound();
  if (isNextPlay) co_await PlayNextPlaySound();
  co_await Engine::WaitForSeconds(1.0f);
  std::vector<Engine::Vector3> places;
  for (auto& c : cardMemoryCardItems) {
    places.push_back(c->transform()->localPosition());
    Engine::TweenLocalMove(c->transform(), Engine::Vector3::zero(), cardMoveDuration);
  }
  PlaySuffleSound();
  co_await Engine::WaitForSeconds(cardMoveDelayTime);
  // Each card returns to the place it left. What changes is the keyword it carries, which
  // ShuffleCard swaps while the patterns are up.
  for (size_t i = 0; i < cardMemoryCardItems.size(); ++i)
    Engine::TweenLocalMove(cardMemoryCardItems[i]->transform(), places[i], cardMoveDuration);
  PlaySuffleSound();
  ShuffleCard();
  co_await Engine::WaitForSeconds(cardMoveDuration);
  // Started in the first deal only; the second does not start it again.
  if (!isNextPlay) EngineExtension::PlaySound(Txt(dataInfo->SoundBG), soundFolder(), true, 1);
  isPlay = true;
  SetLock(false);
  if (isTutorial) {
    // Watches for a touch alongside Tutorial, which does not poll during its own timed waits.
    StartRoutine(CheckTutorialInput());
    while (isTutorial) co_await Tutorial();
  }
  // The first deal's loop ends when NextPlay clears isPlay, so the second Intro has to start a new
  // one.
  StartRoutine(Indicator());
}

Engine::Routine CardMemoryManager::PlayNextPlaySound() {
  Flag flag;
  EngineExtension::PlayOneShotSound(dataInfo->GuidanceAudio[1], soundFolder(), 0, flag.Set());
  CommonDataCollectionManager::AudioPlayed(dataInfo->GuidanceSentence[1]);
  co_await flag.Wait();
}

Engine::Routine CardMemoryManager::CheckTutorialInput() {
  while (isTutorial) {
    if (PointerDown()) {
      isTutorial = false;
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

// One round: wait indicatorTime for a touch, then point at two cards. With the defaults that is 5
// seconds and then 6.5. A touch during the pointing lets the round finish and prevents another.
Engine::Routine CardMemoryManager::Tutorial() {
  for (float waited = 0; waited < indicatorTime; waited += Engine::Time::deltaTime()) {
    if (PointerDown()) {
      isTutorial = false;
      co_return;
    }
    co_await Engine::NextFrame();
  }
  SetLock(true);
  int n = static_cast<int>(cardMemoryCardItems.size());
  // The second card is drawn until it differs from the first; the n > 1 test keeps a single card
  // from looping for ever.
  int a = Engine::Random::Range(0, n), b = a;
  while (n > 1 && b == a) b = Engine::Random::Range(0, n);
  Engine::Ref<CardMemoryCardItem> first = cardMemoryCardItems[static_cast<size_t>(a)];
  Engine::Ref<CardMemoryCardItem> second = cardMemoryCardItems[static_cast<size_t>(b)];
  if (first) ShowHand(first->transform());
  co_await Engine::WaitForSeconds(1.5f);
  HideHand();
  co_await Engine::WaitForSeconds(1.5f);
  if (second) ShowHand(second->transform());
  co_await Engine::WaitForSeconds(1.5f);
  HideHand();
  co_await Engine::WaitForSeconds(2.0f);
  SetLock(false);
}

// Counts idle time only while the table is unlocked. A finished turn sets the count back to zero,
// so the hint comes after more than indicatorTime without one.
Engine::Routine CardMemoryManager::Indicator() {
  while (isPlay) {
    if (!isLock_) {
      currentIndicatorTime += Engine::Time::deltaTime();
      if (currentIndicatorTime > indicatorTime) {
        co_await ShowIndicator();
        currentIndicatorTime = 0;
      }
    }
    co_await Engine::NextFrame();
  }
}

// Pulses the cards still face down, and returns at once if there are none, since the wait below
// reads down[0].
Engine::Routine CardMemoryManager::ShowIndicator() {
  std::vector<CardMemoryCardItem*> down;
  for (auto& c : cardMemoryCardItems)
    if (c && !c->IsFront()) down.push_back(c.Get());
  if (down.empty()) co_return;
  PlayGuidSound();
  for (auto* c : down) c->ShowIndicator();
  // Twice the duration, for the way up and the way back.
  co_await Engine::WaitForSeconds(2 * down[0]->indicatorScaleDuration);
}

// isNextPlay and isPlay are set before Intro runs: the first selects its second-deal branch, the
// second keeps its turns from counting as choices.
Engine::Routine CardMemoryManager::NextPlay() {
  isNextPlay = true;
  isPlay = false;
  for (auto& c : cardMemoryCardItems) c->isClear = false;
  UpdateKeyword();
  UpdateCardItem(dataInfo->CardMemorySets);
  co_await Intro();
}

// Clearing isPlay also ends the Indicator loop, so no hint plays over the ending. The back button
// goes before the outro begins.
Engine::Routine CardMemoryManager::Finished() {
  isPlay = false;
  finished_ = true;
  PlayCompelteSound();
  if (finishedEffect) finishedEffect->SetActive(true);
  co_await Engine::WaitForSeconds(finishedDealyTime);
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

// The hand becomes a child of the card and has its local transform reset, which puts it on the
// card's centre. It is switched on first because HideHand leaves it inactive.
void CardMemoryManager::ShowHand(Engine::Transform* target) {
  if (!handObject || !target) return;
  auto* hand = handObject->gameObject();
  hand->SetActive(true);
  handObject->SetInteger("type", 0);
  handObject->SetTrigger("fadein");
  hand->transform()->SetParent(target, false);
  hand->transform()->SetLocalPosition(Engine::Vector3::zero());
  hand->transform()->SetLocalRotation(Engine::Quaternion::identity());
  hand->transform()->SetLocalScale(Engine::Vector3::one());
}

void CardMemoryManager::HideHand() {
  if (!handObject) return;
  handObject->SetTrigger("fadeout");
  Engine::Ref<Engine::Animator> hand = handObject;
  // Hidden before the next card's hand shows, which falls due at the same moment.
  EngineExtension::WaitForSeconds(this, 1.4f, [hand] {
    if (hand) hand->gameObject()->SetActive(false);
  });
}

void CardMemoryManager::PlayFlipSound() {
  EngineExtension::PlayOneShotSound(dataInfo->SoundEffect[1], soundFolder(), 0);
}
void CardMemoryManager::PlaySuffleSound() {
  EngineExtension::PlayOneShotSound(dataInfo->SoundEffect[0], soundFolder(), 0);
}
void CardMemoryManager::PlayCompelteSound() {
  EngineExtension::PlayOneShotSound(dataInfo->SoundEffect[2], soundFolder(), 0);
}

// The spoken hint is limited to guidVoiceCount times for the whole game, as NextPlay does not
// refill it. The cards go on pulsing after that.
void CardMemoryManager::PlayGuidSound() {
  if (guidVoiceCount <= 0) return;
  --guidVoiceCount;
  EngineExtension::PlayOneShotSound(dataInfo->GuidanceAudio[0], soundFolder(), 0);
  CommonDataCollectionManager::AudioPlayed(dataInfo->GuidanceSentence[0]);
}

}  // namespace CardMemory
