/*
 * Runs the card pairing game as a set of coroutines around a few shared flags. Start accepts or
 * refuses the content row, and an accepted row leads through the intro to GameTask, which deals,
 * announces and waits out each round. Taps arrive from the other side: a card marks itself
 * selected and calls the manager, which collects two cards and starts SuccessTask or FailTask. The
 * two sides meet in isClear, which ends a round, in selectCardItems, which holds the open cards,
 * and in the lock, which keeps taps out while cards are dealt or judged.
 */
#include "activities/quiz_memory_sorting/card_match/Sound_CardMatch.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/CountingUI.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Sound_CardMath {

namespace {
// Returns a reference, so the fallback has to be a static string; a local one would be gone before
// the caller reads it. A present text is not copied and lives as long as the row that holds it.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
void Once(const std::string& sound, int channel, std::function<void()> done = {}) {
  EngineExtension::PlayOneShotSound(sound, Sound_CardMatchManager::soundBundleName, channel, std::move(done));
}
// True on each frame a finger or the left mouse button is down, so holding counts as activity just
// as tapping does.
bool Touching() { return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0); }
}  // namespace

// "Slot_12" gives 12. "Slot" and "Card_Slot_2" fail the test for exactly one underscore, "Slot_"
// has no digits, "Slot_3a" stops before the end and "Slot_99999999999" overflows an int, so these
// give 0. "Slot_0" gives 0 as well, so a caller can't tell slot 0 from a bad name.
int CardIndexOf(const std::string& slotName) {
  auto at = slotName.find('_');
  if (at == std::string::npos || slotName.find('_', at + 1) != std::string::npos) return 0;
  const char* first = slotName.data() + at + 1;
  const char* last = slotName.data() + slotName.size();
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // A part that is not all digits reads as 0.
  return error == std::errc() && end == last && first != last ? value : 0;
}

// ---- card ----

void Sound_CardMatchCardItem::Awake() {
  animator_ = GetComponent<Engine::Animator>();
  if (auto* button = GetComponent<Engine::Button>()) {
    // The listener holds a Ref and tests it, so a click that arrives after the card is destroyed
    // does nothing.
    Engine::Ref<Sound_CardMatchCardItem> self = this;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->OnClickButton();
    });
  }
  LoadFace();
}

void Sound_CardMatchCardItem::SetRootPath(std::string path) {
  rootPath = std::move(path);
  LoadFace();
}

// Called from both Awake and SetRootPath, so it does not matter which comes first: without a path
// it returns, and a later call loads the face. If the sprite is not found, the card keeps the face
// it already has.
void Sound_CardMatchCardItem::LoadFace() {
  if (!bgImage || rootPath.empty()) return;
  if (auto sprite = Resources::Load<Engine::Sprite>(rootPath + "/s_r01_cm_d01_btn_card"))
    bgImage->SetSprite(sprite);
}

int Sound_CardMatchCardItem::CardIndex() const {
  auto* parent = transform()->parent();
  return parent ? CardIndexOf(parent->name()) : 0;
}

// The highlight is more than decoration: Selected() reads whether selectImage is active, so this
// method also changes the selection state. A trigger such as "affondance" leaves the selection as
// it was.
void Sound_CardMatchCardItem::Trigger(const char* name) {
  if (animator_) animator_->SetTrigger(name);
  // The select state shows the highlight; wrong and idle hide it.
  if (selectImage) {
    std::string n = name;
    if (n == "select") selectImage->gameObject()->SetActive(true);
    if (n == "wrong" || n == "idle") selectImage->gameObject()->SetActive(false);
  }
}

// Makes the card show one side of a keyword. Both sides store the same item, which is what later
// lets the manager match them. The text and both pictures are hidden first because a card keeps
// its objects from the round before.
void Sound_CardMatchCardItem::UpdateItem(const Sound_CardMatchItem& item, bool isWord) {
  cardMatchItem = item;
  if (keywordText) keywordText->gameObject()->SetActive(false);
  if (keywordImage) keywordImage->gameObject()->SetActive(false);
  if (keywordFullImage) keywordFullImage->transform()->parent()->gameObject()->SetActive(false);
  if (isWord) {
    if (keywordText) {
      keywordText->gameObject()->SetActive(true);
      keywordText->SetText(item.Keyword);
    }
    CommonDataCollectionManager::TextDisplayed(item.Keyword);
  } else {
    // For exercise 10001 and image "ant" the path is "CardMatch10001/ant", so SetRootPath must
    // have run before. A path containing "_full_" fills the whole card if that image exists; other
    // pictures go into the framed one. A missing sprite is logged and the card stays without a
    // picture.
    auto path = Engine::Format("{0}/{1}", rootPath, item.KeywordImagePath);
    auto sprite = Resources::Load<Engine::Sprite>(path);
    if (!sprite) {
      Debug::LogErrorFormat("not found Sprite : {0}", path);
    } else if (path.find("_full_") != std::string::npos && keywordFullImage) {
      keywordFullImage->transform()->parent()->gameObject()->SetActive(true);
      keywordFullImage->SetSprite(sprite);
    } else if (keywordImage) {
      keywordImage->gameObject()->SetActive(true);
      keywordImage->SetSprite(sprite);
    }
  }
  isClear = false;
  // Going idle also drops the highlight, so a newly dealt card starts unselected.
  Trigger("idle");
}

void Sound_CardMatchCardItem::OnClickButton() {
  Debug::Log("OnClickButton");
  // The lock is tested before the selection, so a locked card does not even repeat its word. A
  // card that is already selected speaks again and is not reported to the manager a second time.
  if (isLock) return;
  if (Selected()) return PlayKeywordVoice();
  // The highlight goes up before the manager hears of the card, because the second card of a wrong
  // pair is unselected as a result of that call.
  Trigger("select");
  if (onClick) onClick(this);
}

void Sound_CardMatchCardItem::UnSelectCard() { Trigger("wrong"); }
void Sound_CardMatchCardItem::PlayAffodance() { Trigger("affondance"); }

void Sound_CardMatchCardItem::ShowEffect() {
  if (!successFX) return;
  successFX->gameObject()->SetActive(true);
  successFX->Play(true);
}

void Sound_CardMatchCardItem::Clear(float duration, Engine::Ease ease) {
  // Set at once, not when the shrinking ends, so the manager's IsClear() can count the card while
  // the tween is still running. The scale of zero and the inactive object stay until
  // ResetCardItems restores them.
  isClear = true;
  Engine::Ref<Sound_CardMatchCardItem> self = this;
  Engine::TweenScale(transform(), 0.0f, duration).SetEase(ease).OnComplete([self] {
    if (!self) return;
    self->Trigger("idle");
    self->gameObject()->SetActive(false);
  });
}

void Sound_CardMatchCardItem::PlayKeywordVoice(std::function<void()> onComplete) {
  EngineExtension::PlaySound(cardMatchItem.KeywordSoundPath, soundBundleName, false, 0,
                             std::move(onComplete));
  // The log receives the keyword itself and not the path of the sound that was played.
  CommonDataCollectionManager::AudioPlayed(cardMatchItem.Keyword);
}

// ---- manager ----

void Sound_CardMatchManager::Awake() {
  RegisterInstance();
  // Every press is logged, before the checks of the leave.
  if (backButton) backButton->onClick.AddListener([] { Debug::Log("OnClickBackButton"); });
  BindBack({SceneLevel::Exercise_CardMatch, false, true});
}

void Sound_CardMatchManager::Start() {
  // A refused row stops here, so neither the intro nor a round starts. GameTask is handed over as
  // a callback and not started directly, because the sequence decides when play begins.
  if (!InitializeData()) return;
  const Row& r = *cardMatchInfo;
  StartSequence(SequenceManager::CharacterIndex::tamsin, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { StartRoutine(GameTask()); });
}

bool Sound_CardMatchManager::InitializeData() {
  TakeExercise();
  Debug::Assert(launch().exercise.exerciseType == static_cast<int>(ExerciseType::sound_card_match),
                "not sound_card_match");
  cardMatchInfo = Orvane::MasterTableSoundCardMatch::GetInfo(exerciseID);
  if (!cardMatchInfo) {
    Debug::LogErrorFormat("not found MasterInfoSoundCardMatch : [{0}]", exerciseID);
    Require(false, "row exists");
    return false;
  }
  // Has to come before the loop below, which indexes the keyword and audio lists by the length of
  // the image list.
  if (!CheckRow()) return false;
  const Row& r = *cardMatchInfo;
  for (size_t i = 0; i < r.CardMemoryImg.size(); ++i)
    sound_CardMathItems.push_back({r.CardMemoryKeyword[i], r.CardMemoryImg[i], r.CardMemoryKeywordAudio[i]});
  // Shuffled once for the whole game. UpdateCardItems then walks through the list without going
  // back, so the second round gets items the first did not use.
  CommonExtension::Shuffle(sound_CardMathItems);
  InitCardItems();
  if (countingUI) countingUI->countLimit = r.CardMemorySets / 2;
  if (LessonRoot::Present()) isTutorial = launch().tutorial;
  return true;
}

// Guards the unchecked indexing and dereferencing in the rest of the manager. With 2 rounds of 8
// cards a row needs 2 * 8 / 2 = 8 keywords. Effects 0, 1 and 2 are for taking, dealing and
// finishing, and 3 and 4 announce the rounds, hence five.
bool Sound_CardMatchManager::CheckRow() {
  const Row& r = *cardMatchInfo;
  RowChecks need;
  size_t n = r.CardMemoryImg.size();
  need(maxCardCount > 0 && maxCardCount % 2 == 0, "an even card count");
  need(n >= static_cast<size_t>(targetGamePlayCount * maxCardCount / 2), "eight keywords");
  need(r.CardMemoryKeyword.size() == n && r.CardMemoryKeywordAudio.size() == n,
       "keyword lists of equal length");
  need(r.SoundEffect.size() >= 5, "five effect sounds");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  need(cardPrefab && startCardPosition && static_cast<int>(cardPositions.size()) >= maxCardCount &&
           roundAnimators.size() >= static_cast<size_t>(targetGamePlayCount),
       "the pieces of the scene");
  return Accept(need);
}

// Builds the cards once; both rounds reuse them. The ids run from 0 to maxCardCount - 1 and stay
// unique, which OnClickCardItem needs to recognise a card taken twice.
void Sound_CardMatchManager::InitCardItems() {
  Engine::Ref<Sound_CardMatchManager> self = this;
  std::string root = Engine::Format("CardMatch{0}", exerciseID);
  for (int i = 0; i < maxCardCount; ++i) {
    auto* object = Engine::Instantiate(cardPrefab.Get(), startCardPosition.Get());
    object->SetName(cardPrefab->name());
    auto* card = object->GetComponent<Sound_CardMatchCardItem>();
    card->SetRootPath(root);
    object->SetActive(true);
    object->transform()->SetLocalPosition(Engine::Vector3::zero());
    object->transform()->SetLocalRotation(Engine::Quaternion::identity());
    object->transform()->SetLocalScale(Engine::Vector3::one());
    card->id = i;
    card->onClick = [self](Sound_CardMatchCardItem* c) {
      if (self) self->OnClickCardItem(c);
    };
    cards_.emplace_back(card);
  }
}

// The state is kept twice: each card checks its own isLock when clicked, while IndicatorTask reads
// isLock_ to stop its idle clock. Changing one without the other would let them disagree.
void Sound_CardMatchManager::SetLock(bool lock) {
  isLock_ = lock;
  for (auto& c : cards_)
    if (c) c->isLock = lock;
}

bool Sound_CardMatchManager::IsClear() const {
  return std::all_of(sound_CardMathCardItems.begin(), sound_CardMathCardItems.end(),
                     [](auto* c) { return c->isClear; });
}

// Gives cards 0 and 1 the first item as word and picture, cards 2 and 3 the next, and so on. With
// eight cards, round one uses items 0 to 3 and round two 4 to 7, since currentCardItemIndex is not
// reset.
void Sound_CardMatchManager::UpdateCardItems() {
  sound_CardMathCardItems.clear();
  for (int i = 0; i + 1 < static_cast<int>(cards_.size()); i += 2) {
    const auto& item = sound_CardMathItems[currentCardItemIndex++];
    cards_[i]->UpdateItem(item, true);
    cards_[i + 1]->UpdateItem(item, false);
  }
  for (auto& c : cards_) sound_CardMathCardItems.push_back(c.Get());
  // Only this list is shuffled; cards_ keeps its fixed order for the word and picture assignment
  // above. The place in the shuffled list becomes the slot number, and randomInfo lists the
  // keywords in that same slot order, each one twice.
  CommonExtension::Shuffle(sound_CardMathCardItems);
  dataCollectionData.randomInfo.clear();
  for (size_t i = 0; i < sound_CardMathCardItems.size(); ++i) {
    sound_CardMathCardItems[i]->posIndex = static_cast<int>(i);
    dataCollectionData.randomInfo.push_back(sound_CardMathCardItems[i]->cardMatchItem.Keyword);
  }
}

// Undoes what a round did to the cards: matched ones are inactive and scaled to zero, and all sit
// under slots. Back at the deck they can slide out again in the next deal.
void Sound_CardMatchManager::ResetCardItems() {
  for (auto& c : cards_) {
    auto* t = c->transform();
    t->SetParent(startCardPosition.Get(), false);
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale(Engine::Vector3::one());
    c->gameObject()->SetActive(true);
  }
}

Engine::Routine Sound_CardMatchManager::AssignCards() {
  SetLock(true);
  UpdateCardItems();
  for (size_t i = 0; i < sound_CardMathCardItems.size(); ++i) {
    auto* t = sound_CardMathCardItems[i]->transform();
    // Keeping the world position leaves the card visibly at the deck while it becomes a child of
    // its slot. The tween to local zero then carries it there.
    t->SetParent(cardPositions[i].Get(), true);
    Engine::TweenLocalMove(t, Engine::Vector3::zero(), cardMoveDuration).SetEase(cardMoveEase);
    Once(cardMatchInfo->SoundEffect[1], 0);
    co_await Engine::WaitForSeconds(cardMoveDelay);
  }
  SetLock(false);
}

Engine::Routine Sound_CardMatchManager::GameTask() {
  currentGamePlayCount = 1;
  while (currentGamePlayCount <= targetGamePlayCount) {
    // Must be reset before the wait further down, or the second round would end on the first
    // round's result.
    isClear = false;
    co_await AssignCards();
    SetLock(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (auto& round = roundAnimators[currentGamePlayCount - 1]) {
      round->gameObject()->SetActive(true);
      round->SetTrigger("play");
    }
    // The flag is shared with the callback, so it stays valid for whichever of the two lives
    // longer.
    auto done = std::make_shared<bool>(false);
    Engine::WaitUntil ended([done] { return *done; });
    // Round 1 plays effect 3 and round 2 effect 4. Cards stay locked until the announcement has
    // ended.
    Once(cardMatchInfo->SoundEffect[currentGamePlayCount + 2], 0, [done] { *done = true; });
    co_await ended;
    SetLock(false);
    // Music and the first guidance belong to the first round only. This playing does not use up
    // guideVoiceCount, so with a count of 3 the guidance can be heard up to four times.
    if (!isPlayBGM) {
      isPlayBGM = true;
      EngineExtension::PlaySound(Txt(cardMatchInfo->SoundBG), soundBundleName, true, 1);
      PlayGuidVoid();
    }
    while (isTutorial) co_await TutorialTask();
    StartRoutine(IndicatorTask());
    co_await Engine::WaitUntil([this] { return isClear; });
    // isClear stays true during this second, which lets IndicatorTask see it and end before the
    // next round clears the flag and starts another.
    co_await Engine::WaitForSeconds(1);
    ResetCardItems();
    ++currentGamePlayCount;
  }
  co_await FinishTask();
}

void Sound_CardMatchManager::OnClickCardItem(Sound_CardMatchCardItem* card) {
  // The selection is emptied only when SuccessTask or FailTask finishes, so a third card is
  // ignored until then.
  if (!card || selectCardItems.size() >= 2) return;
  if (std::any_of(selectCardItems.begin(), selectCardItems.end(),
                  [card](auto* c) { return c->id == card->id; }))
    return;
  selectCardItems.push_back(card);
  if (selectCardItems.size() == 2) CheckSuccess();
  Once(cardMatchInfo->SoundEffect[0], 0);
}

void Sound_CardMatchManager::CheckSuccess() {
  // Comparing keywords is enough to tell a word from its picture's partner, because a deal gives
  // each item to one word card and one picture card.
  bool same = selectCardItems[0]->cardMatchItem.Keyword == selectCardItems[1]->cardMatchItem.Keyword;
  SendDataCollectionData();
  StartRoutine(same ? SuccessTask() : FailTask());
}

// Must run while both cards are still selected. Slots are listed in the order they were tapped,
// and the question is the keyword of the card tapped first, also for a wrong pair.
void Sound_CardMatchManager::SendDataCollectionData() {
  dataCollectionData.cardMatched.clear();
  for (auto* c : selectCardItems) dataCollectionData.cardMatched.push_back(c->posIndex);
  dataCollectionData.isCorrect =
      selectCardItems[0]->cardMatchItem.Keyword == selectCardItems[1]->cardMatchItem.Keyword;
  dataCollectionData.question = selectCardItems[0]->cardMatchItem.Keyword;
  dataCollectionData.stepCompleted = currentGamePlayCount;
  LogRecord(dataCollectionData);
}

// Plays the steps strictly one after another: correct sound, spoken word, pause, removal, gauge.
// One flag serves all the waits, so it is set back to false before each new step. The selection is
// read after several waits and may be emptied only at the end.
Engine::Routine Sound_CardMatchManager::SuccessTask() {
  SetLock(true);
  auto done = std::make_shared<bool>(false);
  auto set = [done] { *done = true; };
  Once(Txt(cardMatchInfo->SoundCorrect), 1, set);
  for (auto* c : selectCardItems) c->ShowEffect();
  Engine::WaitUntil sounded([done] { return *done; });
  co_await sounded;
  *done = false;
  selectCardItems[0]->PlayKeywordVoice(set);
  Engine::WaitUntil spoken([done] { return *done; });
  co_await spoken;
  co_await Engine::WaitForSeconds(successDelayTime);
  for (auto* c : selectCardItems) c->Clear(cardRemoveDuration, cardRemoveEase);
  *done = false;
  // Without a gauge the flag is set directly; otherwise the wait below would never end and the
  // round would hang.
  if (countingUI) {
    countingUI->PlayGuageCount();
    countingUI->Counting(true, set);
  } else {
    set();
  }
  Engine::WaitUntil counted([done] { return *done; });
  co_await counted;
  isClear = IsClear();
  selectCardItems.clear();
  SetLock(false);
}

Engine::Routine Sound_CardMatchManager::FailTask() {
  SetLock(true);
  Once(Txt(cardMatchInfo->SoundWrong), 0);
  for (auto* c : selectCardItems) c->UnSelectCard();
  // The two cards remain in selectCardItems during this pause and keep their slots, so they can be
  // tried again afterwards.
  co_await Engine::WaitForSeconds(wrongCardDuration);
  selectCardItems.clear();
  SetLock(false);
}

Engine::Routine Sound_CardMatchManager::FinishTask() {
  Debug::Log("FinishTask");
  for (auto& fx : finishedEffects)
    if (fx) {
      fx->gameObject()->SetActive(true);
      fx->Play(true);
    }
  Once(cardMatchInfo->SoundEffect[2], 0);
  co_await Engine::WaitForSeconds(finishedDealyTime);
  finished_ = true;
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
  co_await Engine::NextFrame();
}

// One pass of the tutorial, repeated by GameTask until a touch clears isTutorial. Cards are
// unlocked while it waits, so the touch that ends the tutorial may also pick a card.
Engine::Routine Sound_CardMatchManager::TutorialTask() {
  for (float waited = 0; waited < indicatorDelayTime; waited += Engine::Time::deltaTime()) {
    if (Touching()) {
      isTutorial = false;
      co_return;
    }
    co_await Engine::NextFrame();
  }
  SetLock(true);
  // Half the card count bounds the draw because the tutorial runs in round one, where items 0 to 3
  // of eight cards are on the table. An item from the later half would match no card.
  const auto& keyword = sound_CardMathItems[Engine::Random::Range(0, maxCardCount / 2)].Keyword;
  std::vector<Sound_CardMatchCardItem*> pair;
  for (auto* c : sound_CardMathCardItems)
    if (c->cardMatchItem.Keyword == keyword) pair.push_back(c);
  Debug::Assert(pair.size() == 2, "a tutorial keyword on two cards");
  for (auto* c : pair) {
    ShowTutorialHand(c->transform()->position());
    co_await Engine::WaitForSeconds(1.5f);
    HideTutorialHand();
    co_await Engine::WaitForSeconds(1.5f);
  }
  SetLock(false);
}

// Runs beside the round and ends itself once isClear is set. A touch restarts the idle clock,
// while locked time merely pauses it. guideVoiceCount is not refilled, so its spoken reminders are
// shared by both rounds.
Engine::Routine Sound_CardMatchManager::IndicatorTask() {
  float idle = 0;
  while (!isClear) {
    if (Touching()) {
      idle = 0;
    } else if (!isLock_) {
      idle += Engine::Time::deltaTime();
      if (idle >= indicatorDelayTime) {
        idle = 0;
        for (auto* c : sound_CardMathCardItems)
          if (!c->Selected()) c->PlayAffodance();
        if (guideVoiceCount > 0) {
          PlayGuidVoid();
          --guideVoiceCount;
        }
      }
    }
    co_await Engine::NextFrame();
  }
}

void Sound_CardMatchManager::PlayGuidVoid() {
  EngineExtension::PlaySound(Txt(cardMatchInfo->GuidanceAudio), soundBundleName, false, 0);
  CommonDataCollectionManager::AudioPlayed(Txt(cardMatchInfo->GuidanceSentence));
}

void Sound_CardMatchManager::ShowTutorialHand(Engine::Vector3 position) {
  if (!handAnimator) return;
  handAnimator->gameObject()->SetActive(true);
  handAnimator->transform()->SetPosition(position);
  handAnimator->SetInteger("type", 0);
  handAnimator->SetTrigger("fadein");
}

void Sound_CardMatchManager::HideTutorialHand() {
  if (!handAnimator) return;
  handAnimator->SetTrigger("fadeout");
  Engine::Ref<Engine::Animator> hand = handAnimator;
  // The hand is switched off after 1 second, once the fade has had time to show. TutorialTask
  // waits 1.5 seconds before it goes on, so this delayed call does not hide the hand at the next
  // card.
  EngineExtension::WaitForSeconds(this, 1.0f, [hand] {
    if (hand) hand->gameObject()->SetActive(false);
  });
}

void Sound_CardMatchManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace Sound_CardMath
