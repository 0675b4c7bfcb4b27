/*
 * Drives the sorting play with coroutines that wait on flags set by taps, animation events and
 * sound callbacks. The manager's Awake checks the content row and builds the boxes and the object
 * list; Start passes on a callback that launches PlayLoop and Indicator side by side. PlayLoop
 * alternates GetObject, which deals an object, with ThrowStep, which waits for a tap, judges it
 * and runs Success or Failure. Boxes and Rusk report animation events to the manager through their
 * host. isLock decides whether a box tap counts, isInput whether idle time does, and clearing
 * isPlay ends both loops.
 */
#include "activities/colour/sortingbox/SortingBoxGame.h"

#include <cmath>
#include <utility>

#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/frame/SequenceScore.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

using Lessons::SequenceManager;
using Lessons::SequenceScore;

namespace SortingBox {

namespace {
// The first descendant of that name, depth first.
Engine::Transform* FindDeep(Engine::Transform* parent, const std::string& name) {
  // Each child is tested before its own descendants, and the parent itself is never a match. With
  // no match the result is null, which callers must expect.
  for (int i = 0; i < parent->childCount(); ++i) {
    auto* child = parent->GetChild(i);
    if (child->gameObject()->name() == name) return child;
    if (auto* found = FindDeep(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// There is no zero-star result: a score of 0 still gives one star.
int StarsFor(int score) { return score <= 2 ? 1 : score <= 5 ? 2 : 3; }

int HolderFor(int i, int count) { return count == 2 ? i + 3 : i; }

bool IsCorrect(const std::string& boxColor, const std::string& objectColor) {
  // The test is a substring search and depends on the argument order: box "lightblue" accepts
  // object "blue", but box "blue" refuses object "lightblue". An empty object colour would match
  // every box.
  return boxColor.find(objectColor) != std::string::npos;
}

std::vector<ZentriSortObjectItem> MakeObjectItems(const std::vector<std::string>& colors,
                                                  const std::vector<std::string>& patterns) {
  std::vector<ZentriSortObjectItem> items;
  // Two colours and three patterns give six items, the first three in the first colour. A pattern
  // "ball_{0}" with "red" gives the sprite name "ball_red". The sprite stays null here; the
  // manager's Awake loads it.
  for (const auto& c : colors)
    for (const auto& p : patterns) items.push_back({c, Engine::Format(p, c), nullptr});
  return items;
}

// ---- box ----

void ZentriSortBoxItem::Awake() {
  // The falling animation's event.
  Engine::Ref<ZentriSortBoxItem> self = this;
  OnMessage("OnCallObjectMoveAnimationEvent", [self] {
    if (auto* game = self ? self->host.Get() : nullptr) game->OnCallObjectMoveAnimationEvent();
  });
}

void ZentriSortBoxItem::InitBoxItem(const std::string& color, const std::string& keyword,
                                    std::function<void(ZentriSortBoxItem*)> click) {
  colorName = color;
  keywordSoundPath = keyword;
  // The button listener is added only while no callback is stored, so setting up the box again
  // replaces the callback without making one tap count twice. The listener reads onClick at tap
  // time and so finds the newest one.
  if (!onClick && button) {
    Engine::Ref<ZentriSortBoxItem> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClickButton();
    });
  }
  onClick = std::move(click);
  static const std::vector<std::pair<std::string, Engine::Color>> tints{
      {"red", {0.9f, 0.2f, 0.2f, 1}},      {"blue", {0.2f, 0.4f, 0.9f, 1}},
      {"yellow", {0.98f, 0.85f, 0.2f, 1}}, {"green", {0.3f, 0.75f, 0.3f, 1}},
      {"orange", {1, 0.6f, 0.2f, 1}},      {"purple", {0.6f, 0.3f, 0.8f, 1}},
      {"pink", {1, 0.6f, 0.75f, 1}},       {"brown", {0.55f, 0.35f, 0.2f, 1}}};
  // The loop does not stop at a match, so the last palette name found in the colour wins:
  // "orangered" is tinted red first and ends orange. A colour with no palette name keeps the body
  // as it was.
  for (const auto& [name, tint] : tints)
    if (body && color.find(name) != std::string::npos) body->SetColor(tint);
  if (word) {
    word->SetText(color);
    // The word stays hidden until PlayText, so that it does not show the colour before a throw.
    word->gameObject()->SetActive(false);
  }
}

void ZentriSortBoxItem::OnClickButton() {
  Debug::Log("OnClickButton");
  if (onClick) onClick(this);
}

void ZentriSortBoxItem::OpenBox() {
  if (boxAnimator) boxAnimator->SetTrigger(aniKey_Open);
}

void ZentriSortBoxItem::CloseBox() {
  if (boxAnimator) boxAnimator->SetTrigger(aniKey_Close);
  if (objectImage) {
    objectImage->SetSprite(nullptr);
    objectImage->gameObject()->SetActive(false);
  }
  if (word) word->gameObject()->SetActive(false);
}

void ZentriSortBoxItem::PlayThrow(std::shared_ptr<Engine::Sprite> sprite) {
  // The box shows the thrown object on its own image; the manager hides the carried one just
  // before. The play trigger leads to the animation event that makes the manager call PlayFX and
  // PlayText on the current box.
  if (objectImage) {
    objectImage->SetSprite(std::move(sprite));
    objectImage->gameObject()->SetActive(true);
  }
  if (pointAnimator) pointAnimator->SetTrigger(aniKey_Play);
}

void ZentriSortBoxItem::PlayFX() {
  if (!fx) return;
  // The effect's object may still be inactive, so it is switched on first. Stop before Play
  // restarts an effect that is still running from an earlier throw.
  fx->gameObject()->SetActive(true);
  fx->Stop();
  fx->Play();
}

void ZentriSortBoxItem::PlayText() {
  // The built-in box has the text animator on the word's own object, so that object must be active
  // before the trigger is set.
  if (word) word->gameObject()->SetActive(true);
  if (textAnimator) textAnimator->SetTrigger(aniKey_Play);
  Activities::ActivityBase::ShowText(colorName);
}

void ZentriSortBoxItem::PlayKeywordSound(std::function<void()> callback) {
  Activities::ActivityBase::ReportAudio(colorName);
  // The callback is what ends the wait for the spoken word in Success.
  EngineExtension::PlaySound(keywordSoundPath, kSoundFolder, false, 0, std::move(callback));
}

// ---- characters ----

void ZentriSortCharacterCtrl::Play(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// The trigger is taken by value because the routine outlives the call that started it.
Engine::Routine ZentriSortCharacterCtrl::WaitPlay(std::string trigger) {
  // The flag is cleared before the trigger is set, so an event left over from an earlier clip
  // cannot end this wait at once. The clip must raise the event, or the wait does not end; without
  // an animator the routine returns immediately.
  callBackAnimationEvent = false;
  Play(trigger);
  if (!animator) co_return;
  co_await Engine::WaitUntil([this] { return callBackAnimationEvent; });
}

void ZentriSortRuskCharacterCtrl::Awake() {
  Engine::Ref<ZentriSortRuskCharacterCtrl> self = this;
  // The event takes a round trip: this handler tells the manager, whose OnCallRuskAnimationEvent
  // calls back into Rusk and sets the flag WaitPlay is waiting for. Without a host the event is
  // dropped.
  OnMessage("OnCallRuskAnimationEvent", [self] {
    if (auto* game = self ? self->host.Get() : nullptr) game->OnCallRuskAnimationEvent();
  });
}

void ZentriSortTransformMove::TargetTransform(Engine::Transform* target) {
  targetTrans = target;
  // Recording the position now makes the first Update add only movement since this call, not a
  // jump to the target. Passing null stops the following.
  if (target) beforePosition = target->position();
}

void ZentriSortTransformMove::Update() {
  if (!targetTrans) return;
  Engine::Vector3 now = targetTrans->position();
  Engine::Vector3 p = transform()->position();
  // Only the change in height is added, so the object keeps its offset: a target going from y 110
  // to 115 lifts an object at 80 to 85.
  transform()->SetPosition({p.x, p.y + (now.y - beforePosition.y), p.z});
  beforePosition = now;
}

// ---- manager ----

void ZentriSortManager::Awake() {
  RegisterInstance();
  if (rusk) rusk->host = this;
  TakeExercise();
  BindBack(BackRule{SceneLevel::Zentri_Exercise_SortingColorBox});
  isTutorial = true;
  dataInfo = ReadRow<Orvane::MasterTableZentriSortingBox>();
  // A missing or refused row leaves before any box exists. Start checks refused() before it uses
  // dataInfo.
  if (!dataInfo || !CheckRow(*dataInfo)) return;
  CreateBoxes(*dataInfo);
  objectItems = MakeObjectItems(dataInfo->ColorBallDc, dataInfo->ObjectName);
  for (auto& item : objectItems) {
    auto path = Engine::Format("SortingBox{0}/Texture/{1}", exerciseID, item.spriteName);
    item.sprite = Resources::Load<Engine::Sprite>(path);
    // A missing sprite is only logged; its item stays in the list and is still dealt.
    if (!item.sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  }
  Activities::Shuffle(objectItems);
  // The tutorial runs only in an exercise that is not yet cleared.
  isTutorial = !IsClear();
}

bool ZentriSortManager::CheckRow(const Row& r) {
  // These checks carry the fixed indexes used later without a test: effect sounds 0 to 2 for
  // pick-up, success and failure, guidance 0 and 1, holders up to 4 and object points 0 and 1.
  // Relaxing one means guarding its use.
  Activities::RowChecks need;
  size_t n = r.BoxName.size();
  need(n == 2 || n == 3, "two or three boxes");
  need(r.ColorBallDc.size() >= n && r.CorrectKeyword.size() >= n, "a colour and a colour word per box");
  need(!r.ObjectName.empty(), "object names");
  need(r.SoundEffect.size() >= 3, "three effect sounds");
  need(r.GuidanceSentence.size() >= 2 && r.GuidanceSentenceAudio.size() >= 2, "guidance and idle prompt");
  need(boxPoints.size() >= 5 && objectPoints.size() >= 2, "five box holders and two object points");
  bool templates = true;
  for (const auto& name : r.BoxName)
    templates = templates && (builtInBox || Resources::Load<Engine::TemplateAsset>(Engine::Format(
                                                "SortingBox{0}/Prefabs/{1}", exerciseID, name)));
  need(templates, "a template per box");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  return Accept(need);
}

void ZentriSortManager::CreateBoxes(const Row& r) {
  int n = static_cast<int>(r.BoxName.size());
  Engine::Ref<ZentriSortManager> self = this;
  for (int i = 0; i < n; ++i) {
    auto pref = Resources::Load<Engine::TemplateAsset>(
        Engine::Format("SortingBox{0}/Prefabs/{1}", exerciseID, r.BoxName[static_cast<size_t>(i)]));
    if (!pref) pref = builtInBox;
    auto* holder = boxPoints[static_cast<size_t>(HolderFor(i, n))].Get();
    auto* object = pref->Instantiate(holder);
    object->transform()->SetLocalPosition({});
    object->transform()->SetLocalRotation(Engine::Quaternion::identity());
    object->transform()->SetLocalScale({1, 1, 1});
    auto* box = object->GetComponent<ZentriSortBoxItem>();
    // A template without the box component is left in the scene but not added to boxes, so that
    // list can be shorter than BoxName.
    if (!box) continue;
    box->host = this;
    box->InitBoxItem(r.ColorBallDc[static_cast<size_t>(i)], r.CorrectKeyword[static_cast<size_t>(i)],
                     [self](ZentriSortBoxItem* b) {
                       if (self) self->OnClickBoxItem(b);
                     });
    boxes.emplace_back(box);
  }
}

void ZentriSortManager::Start() {
  if (refused()) return;
  if (countUI) {
    countUI->SetEndTime(gameTime);
    Engine::Ref<ZentriSortManager> self = this;
    countUI->onFinish = [self] {
      if (!self) return;
      self->countUI->onFinish = nullptr;
      self->Finish();
    };
  }
  const Row& r = *dataInfo;
  StartSequence(SequenceManager::CharacterIndex::rusk, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, [this] {
                  // PlayLoop deals and judges while Indicator watches for idleness; they share
                  // only the manager's flags.
                  StartRoutine(PlayLoop());
                  StartRoutine(Indicator());
                });
}

bool ZentriSortManager::Pressed() {
  return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

void ZentriSortManager::SayGuidance(int index, std::function<void()> onEnd) {
  Say(dataInfo->GuidanceSentence[static_cast<size_t>(index)],
      dataInfo->GuidanceSentenceAudio[static_cast<size_t>(index)], std::move(onEnd));
}

Engine::Routine ZentriSortManager::PlayLoop() {
  while (isPlay) {
    isLock = true;
    co_await GetObject();
    // Time can run out while the object is being fetched. Without this check the lock that Finish
    // has set would be opened again below.
    if (!isPlay) break;
    // The clock and the background sound start once, after the first object and its spoken
    // guidance, so that the explanation costs no play time.
    if (!isPlayTimer) {
      if (countUI) countUI->PlayTimer();
      isPlayTimer = true;
      EngineExtension::PlaySound(dataInfo->SoundBG.value_or(""), kSoundFolder, true, 1);
    }
    isLock = false;
    co_await ThrowStep();
  }
}

void ZentriSortManager::NextObject() {
  // Each object comes once per pass; after the sixth of six the list is shuffled and starts over.
  // The current item is a copy, so shuffling cannot change it. CheckRow has ensured that the list
  // is not empty.
  if (currentObjectItemIndex >= static_cast<int>(objectItems.size())) {
    currentObjectItemIndex = 0;
    Activities::Shuffle(objectItems);
  }
  currentObjectItem = objectItems[static_cast<size_t>(currentObjectItemIndex++)];
}

Engine::Routine ZentriSortManager::GetObject() {
  auto guided = std::make_shared<bool>(false);
  Engine::WaitUntil guidanceEnded([guided] { return *guided; });
  // This clip is paced by the two timed waits rather than by WaitPlay, as the scene's "get" clip
  // carries no event.
  if (rusk) rusk->Play("get");
  co_await Engine::WaitForSeconds(ruskGetSoundDuration);
  EngineExtension::PlayOneShotSound(dataInfo->SoundEffect[0], kSoundFolder, 0);
  co_await Engine::WaitForSeconds(ruskGetAniDuration);
  NextObject();
  if (objectImange) {
    objectImange->SetSprite(currentObjectItem.sprite);
    objectImange->transform()->SetPosition(objectPoints[0]->position());
    objectImange->gameObject()->SetActive(true);
    // Following is switched off during the move, or Update would shift the object while Move is
    // placing it. It resumes once the object is in the hand; if the arm is not found, the object
    // simply stays put.
    if (objectTransformMove) objectTransformMove->TargetTransform(nullptr);
    co_await EngineExtension::Move(objectImange->transform(), objectPoints[1]->position(),
                                   getObjectMoveDuration);
    if (objectTransformMove && rusk)
      objectTransformMove->TargetTransform(FindDeep(rusk->transform(), "bn_arm_R_03_up_01"));
  }
  // The timer runs from the second object on, so the guidance below is spoken, and waited for,
  // only with the first.
  if (isPlayTimer) co_return;
  co_await Engine::WaitForSeconds(0.5f);
  SayGuidance(0, [guided] { *guided = true; });
  co_await guidanceEnded;
}

Engine::Routine ZentriSortManager::ThrowStep() {
  SortingColorBoxDataCollectionData record;
  Engine::WaitUntil tapped([this] { return isThrowObject; });
  if (isTutorial) co_await Tutorial();
  isInput = true;
  co_await tapped;
  // The flag is reset for the next round, and the lock closes before judging so that a second tap
  // cannot swap currentBoxItem during the reaction.
  isThrowObject = false;
  isLock = true;
  isInput = false;
  record.isCorrect = currentBoxItem && IsCorrect(currentBoxItem->colorName, currentObjectItem.colorName);
  // Object colour first, box colour second: a red object put in the blue box is logged as red,
  // blue and not correct.
  record.answer = {currentObjectItem.colorName, currentBoxItem ? currentBoxItem->colorName : ""};
  LogRecord(record);
  if (record.isCorrect)
    co_await Success();
  else
    co_await Failure();
}

void ZentriSortManager::OnClickBoxItem(ZentriSortBoxItem* box) {
  Debug::Log(Engine::Format("OnClickBoxItem : {0}", box ? box->colorName : ""));
  // A tap is only noted here; ThrowStep wakes on the flag and judges it. Taps during fetching and
  // reactions are dropped, not queued.
  if (isLock || !box) return;
  currentBoxItem = box;
  isThrowObject = true;
}

void ZentriSortManager::OnCallRuskAnimationEvent() {
  if (rusk) rusk->CallBackAnimationEvent();
}

void ZentriSortManager::OnCallObjectMoveAnimationEvent() {
  // The event does not say which box sent it. The current box is the right one because the lock
  // stays closed throughout Success.
  if (!currentBoxItem) return;
  currentBoxItem->PlayFX();
  currentBoxItem->PlayText();
}

Engine::Routine ZentriSortManager::Success() {
  auto spoken = std::make_shared<bool>(false);
  auto counted = std::make_shared<bool>(false);
  Engine::Ref<ZentriSortBoxItem> box = currentBoxItem;
  // Named waits at the routine's top scope: captured flags outlive every suspension.
  Engine::WaitUntil wordSpoken([spoken, box] { return *spoken || !box; });
  Engine::WaitUntil countEnded([counted] { return *counted; });
  EngineExtension::PlaySound(dataInfo->SoundEffect[1], kSoundFolder, false, 0);
  if (rusk) co_await rusk->WaitPlay("throw");
  // Hidden, not only emptied: an image without a sprite is drawn as a square of its colour.
  if (objectImange) {
    objectImange->SetSprite(nullptr);
    objectImange->gameObject()->SetActive(false);
  }
  if (box) box->OpenBox();
  if (box) box->PlayThrow(currentObjectItem.sprite);
  // Leaves time for the throw to land and the word to appear before it is spoken.
  co_await Engine::WaitForSeconds(0.6f);
  if (box) box->PlayKeywordSound([spoken] { *spoken = true; });
  co_await wordSpoken;
  co_await Engine::WaitForSeconds(0.2f);
  if (box) box->CloseBox();
  // The timer counts only while it runs: a success after time is up is not counted.
  if (countUI && countUI->isPlaying)
    countUI->Counting(true, [counted] { *counted = true; });
  else
    *counted = true;
  // The friends are not waited for: their clips raise no event, so WaitPlay on them would hang.
  if (kivo) kivo->Play("succeed");
  if (orbel) orbel->Play("succeed");
  if (rusk) co_await rusk->WaitPlay("succeed");
  co_await countEnded;
}

Engine::Routine ZentriSortManager::Failure() {
  EngineExtension::PlaySound(dataInfo->SoundEffect[2], kSoundFolder, false, 0);
  // Nothing is counted and the object is not offered again: PlayLoop goes on to the next one, and
  // the carried image stays visible until it gets the new sprite.
  if (rusk) co_await rusk->WaitPlay("fail");
  isLock = false;
}

Engine::Routine ZentriSortManager::Tutorial() {
  float idle = 0;
  ZentriSortBoxItem* target = nullptr;
  while (isTutorial) {
    idle = 0;
    while (idle < indicatorTime) {
      // Any press, not just one on a box, ends the tutorial for good.
      if (Pressed()) {
        isTutorial = false;
        co_return;
      }
      co_await Engine::NextFrame();
      idle += Engine::Time::deltaTime();
    }
    // The clock stands still while the hand is shown, and resumes below only if play has not
    // ended.
    if (countUI) countUI->PauseTimer();
    SayGuidance(0);
    target = nullptr;
    for (auto& holder : boxPoints)
      for (auto& box : boxes)
        if (!target && box && box->transform()->parent() == holder.Get() &&
            IsCorrect(currentObjectItem.colorName, box->colorName))
          target = box.Get();
    if (handObject && target) {
      handObject->gameObject()->SetActive(true);
      handObject->SetInteger("type", 0);
      handObject->SetTrigger("fadein");
      handObject->transform()->SetParent(target->transform(), false);
      handObject->transform()->SetLocalPosition({});
      handObject->transform()->SetLocalRotation(Engine::Quaternion::identity());
      handObject->transform()->SetLocalScale({1, 1, 1});
    }
    co_await Engine::WaitForSeconds(1.5f);
    if (handObject) {
      handObject->SetTrigger("fadeout");
      Engine::Ref<Engine::Animator> hand = handObject;
      // The hand is hidden by a delayed call so that the loop can go on listening for a press
      // while it fades.
      EngineExtension::WaitForSeconds(this, 1.5f, [hand] {
        if (hand) hand->gameObject()->SetActive(false);
      });
    }
    if (countUI && isPlay) countUI->PlayTimer();
  }
}

Engine::Routine ZentriSortManager::Indicator() {
  float idle = 0;
  while (isPlay) {
    // Waiting a frame comes before the tutorial check; otherwise the continue would spin without
    // ever giving control back.
    co_await Engine::NextFrame();
    if (isTutorial) continue;
    idle += Engine::Time::deltaTime();
    // Idle time grows only while ThrowStep is waiting for a tap.
    if (Pressed() || !isInput) idle = 0;
    if (idle < indicatorTime) continue;
    // Prompts are counted over the whole game, not per object: with the default of 3, the fourth
    // and later idle periods only pulse the boxes.
    if (spokenPrompts < guidVoiceCount) {
      ++spokenPrompts;
      SayGuidance(1);
    }
    co_await Pulse();
    idle = 0;
  }
}

Engine::Routine ZentriSortManager::Pulse() {
  // Every holder scales down and back, twice.
  float t = 0, phase = 0, s = 1;
  float whole = 4 * boxScaleAniDuration;
  while (t < whole) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // The phase runs from 0 to 2 in each pulse: shrinking below 1, growing from 1 on. With 0.2 s
    // and a scale of 0.8, t = 0.1 gives phase 0.5 and scale 0.9, t = 0.2 gives 0.8 and t = 0.3
    // gives 0.9 again.
    phase = std::fmod(t, 2 * boxScaleAniDuration) / boxScaleAniDuration;
    s = phase < 1 ? 1 + (boxScaleAniValue - 1) * phase
                  : boxScaleAniValue + (1 - boxScaleAniValue) * (phase - 1);
    // The last frame usually overshoots: at t = 0.85 of 0.8 the formula would leave the holders at
    // 0.95.
    if (t >= whole) s = 1;
    for (auto& holder : boxPoints)
      if (holder) holder->SetLocalScale({s, s, 1});
  }
}

void ZentriSortManager::Finish() {
  isLock = true;
  // Both loops test this flag and end at their next check; the lock refuses further taps at once.
  isPlay = false;
  int score = countUI ? countUI->GetCurrCount() : 0;
  if (backButton) backButton->gameObject()->SetActive(false);
  stars = StarsFor(score);
  SequenceManager::S_Outro(SequenceScore::Score(stars, score), 1.0f);
}

}  // namespace SortingBox
