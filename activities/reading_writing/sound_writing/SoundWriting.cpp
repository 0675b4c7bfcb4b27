/*
 * Runs the activity as a round of three panels: islands to tap, a keyboard for spelling the
 * island's word and a surface for writing it by hand. The manager checks the table row against the
 * scene, wires each panel's finish callback to the next phase and passes the keyword index along
 * as the link between them. currPhase decides which panel's idle timer runs, and isInput in that
 * panel can pause it. After writing, the island panel moves up to the next island, or the final
 * jump and the outro follow.
 */
#include "activities/reading_writing/sound_writing/SoundWriting.h"

#include <algorithm>
#include <memory>

#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Easing.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace SoundWriting {

using Engine::Vector3;

namespace {

using Action = std::function<void()>;

// Once on a free channel; `onComplete` after it (at once for an empty or missing sound).
void PlayOnce(const std::string& sound, Action onComplete = {}, int channel = -1) {
  // An empty sound still reports completion, because routines such as Opening wait for that
  // callback and would never go on without it.
  if (sound.empty()) {
    if (onComplete) onComplete();
    return;
  }
  EngineExtension::PlayOneShotSound(sound, soundFileBundleName, channel < 0 ? SoundManager::FindIndex() : channel,
                                    std::move(onComplete));
}

// A routine's end as an awaitable flag set by a callback.
struct Flag {
  // Shared with the callback, which may therefore set the flag even after the routine that held it
  // is gone. Set() hands out the callback, and awaiting the Flag waits for IsDone().
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  Action Set() const {
    auto d = done;
    return [d] { *d = true; };
  }
  bool IsDone() const { return *done; }
};

bool PressedThisFrame() { return Engine::Input::GetMouseButtonDown(0); }

// Point at t between p1 and p2, with p0 and p3 shaping the bend. t = 0 gives p1 and t = 1 gives
// p2, so neighbouring segments meet without a break.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

// ---- Kivo ----

void SoundWritingKivo::Awake() {
  if (kivo_main) mainAnimator = kivo_main->GetComponent<Engine::Animator>();
  if (kivo_happy) happyAnimator = kivo_happy->GetComponent<Engine::Animator>();
}

void SoundWritingKivoEvents::Awake() {
  auto kivo = [this] { return GetComponentInParent<SoundWritingKivo>(true); };
  OnMessage("Jumping", [kivo] {
    if (auto* k = kivo()) k->Jumping();
  });
  OnMessage("KivoHiFinish", [kivo] {
    if (auto* k = kivo()) k->KivoHiFinish();
  });
  OnMessage("KivoWonderFinish", [kivo] {
    if (auto* k = kivo()) k->KivoWonderFinish();
  });
}

// The happy pose has its own figure, so one of the two is shown and the other hidden before the
// trigger is set on the visible one. The trigger's name is the enum value's name, so renaming a
// value means renaming the trigger in the animator too.
void SoundWritingKivo::SetAnimation(CharacterAni state) {
  aniState = state;
  const bool happy = state == CharacterAni::HAPPY;
  if (kivo_main) kivo_main->SetActive(!happy);
  if (kivo_happy) kivo_happy->SetActive(happy);
  auto* animator = happy ? happyAnimator.Get() : mainAnimator.Get();
  if (animator) animator->SetTrigger(std::string(Engine::EnumName(state)));
}

void SoundWritingKivo::KivoJump(std::vector<Vector3> points, float duration, std::string sound, Action onStart,
                                Action onComplete) {
  // Everything is stored first because the move doesn't start here: JUMP_START is triggered, and
  // the routine begins with these values when the "Jumping" message calls Jumping().
  currJumpPath_ = std::move(points);
  jumpDuration_ = duration;
  kivoJumpSound_ = std::move(sound);
  OnJumpStart = std::move(onStart);
  OnJumpComplete = std::move(onComplete);
  SetAnimation(CharacterAni::JUMP_START);
}

void SoundWritingKivo::Jumping() {
  true_left_false_right = !true_left_false_right;
  StartRoutine(Jump());
}

// Catmull-Rom through the points, the ends doubled, ten steps a segment.
Engine::Routine SoundWritingKivo::Jump() {
  if (shadow) shadow->SetActive(false);
  PlayOnce(kivoJumpSound_);
  if (OnJumpStart) OnJumpStart();
  // Three points make two segments, so the curve holds 1 + 2 * 10 = 21 points. Half way through
  // the time, at is 0.5 * 20 = 10, which is exactly the middle point; each segment gets the same
  // time however long it is.
  const auto& p = currJumpPath_;
  std::vector<Vector3> curve;
  if (!p.empty()) curve.push_back(p.front());
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    Vector3 p0 = i == 0 ? p[i] : p[i - 1];
    Vector3 p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    for (int s = 1; s <= 10; ++s) curve.push_back(CatmullRom(p0, p[i], p[i + 1], p3, static_cast<float>(s) / 10));
  }
  float elapsed = 0;
  int waypoint = 0;
  while (curve.size() > 1 && elapsed < jumpDuration_) {
    elapsed += Engine::Time::deltaTime();
    float t = std::min(1.0f, elapsed / std::max(0.01f, jumpDuration_));
    float at = t * static_cast<float>(curve.size() - 1);
    // Capped at the start of the last step so that i + 1 exists at t = 1: with 21 points at is 20,
    // i becomes 19 and the remaining fraction of 1 gives the last point.
    auto i = std::min(static_cast<size_t>(at), curve.size() - 2);
    transform()->SetPosition(curve[i] + (curve[i + 1] - curve[i]) * (at - static_cast<float>(i)));
    int reached = static_cast<int>(at) / 10;
    if (reached != waypoint) {
      waypoint = reached;
      Debug::Log("JumpWaypointChange : " + std::to_string(waypoint));
    }
    co_await Engine::NextFrame();
  }
  // Covers what the loop skips, such as a single point or no duration, and sets the exact end. The
  // callback comes last, when the landing pose is triggered and the shadow is back.
  if (!curve.empty()) transform()->SetPosition(curve.back());
  SetAnimation(CharacterAni::JUMP_END);
  if (shadow) shadow->SetActive(true);
  if (OnJumpComplete) OnJumpComplete();
}

void SoundWritingKivo::KivoHappy(Action onComplete) {
  SetAnimation(CharacterAni::HAPPY);
  StartRoutine(HappyThen(std::move(onComplete)));
}

Engine::Routine SoundWritingKivo::HappyThen(Action onComplete) {
  co_await Engine::WaitForSeconds(2.5f);
  if (onComplete) onComplete();
}

void SoundWritingKivo::KivoTurn() {
  transform()->SetLocalScale(true_left_false_right ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

void SoundWritingKivo::HI(Action onComplete) {
  OnHiComplete = std::move(onComplete);
  SetAnimation(CharacterAni::HI);
}

void SoundWritingKivo::Wonder(Action onComplete) {
  OnWonderComplete = std::move(onComplete);
  SetAnimation(CharacterAni::WONDER);
}

void SoundWritingKivo::KivoHiFinish() {
  // Moved out before the call, so a callback that stores a new one doesn't replace the function
  // that is running.
  if (auto done = std::move(OnHiComplete)) done();
}

void SoundWritingKivo::KivoWonderFinish() {
  if (auto done = std::move(OnWonderComplete)) done();
}

// ---- islands ----

void SoundWritingWordLand::Awake() {
  if (!scaleTween) scaleTween = GetComponent<TweenAnimation::ScaleTween>();
  if (clickButton) {
    clickButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundWritingWordLand> self = this;
    clickButton->onClick.AddListener([self] {
      if (self) self->OnClickLand();
    });
    clickButton->SetInteractable(false);
  }
}

void SoundWritingWordLand::OnClickLand() {
  // Switched off before reporting, so a second tap on the same island can't start another round.
  // randIdx is the keyword's index, not the island's place.
  InteractableButton(false);
  if (OnClickAction) OnClickAction(randIdx);
}

void SoundWritingWordLand::SetLandKeyword(const std::string& keyword, const std::string& picturePath) {
  if (solve_keyword) solve_keyword->SetText(keyword);
  if (boxKeywordImg) {
    auto sprite = EngineExtension::LoadSprite(picturePath);
    if (!sprite)
      Debug::LogError("not load resources : " + picturePath);
    else {
      boxKeywordImg->SetSprite(sprite);
      boxKeywordImg->SetEnabled(true);
    }
  }
}

void SoundWritingWordLand::PlayLandAffordance(Action onComplete) {
  // Enabling the tween plays it and its end event disables it again, so the next call can restart
  // it. Old listeners are cleared first, or each call would add one more completion. Without a
  // tween the callback runs at once, as IdlePrompt waits for it to reopen input.
  if (!scaleTween) {
    if (onComplete) onComplete();
    return;
  }
  OnAffordanceComplete = std::move(onComplete);
  scaleTween->OnCompleteEvent.Clear();
  Engine::Ref<SoundWritingWordLand> self = this;
  scaleTween->OnCompleteEvent.Connect([self] {
    if (!self) return;
    self->scaleTween->SetEnabled(false);
    if (auto done = self->OnAffordanceComplete) done();
  });
  scaleTween->SetEnabled(true);
}

void SoundWritingWordLand::StopLandAffordance() {
  // Stopping half way can leave some scale behind, hence the reset to 1; the completion callback
  // isn't run from here.
  if (scaleTween) scaleTween->SetEnabled(false);
  transform()->SetLocalScale({1, 1, 1});
}

void SoundWritingWordLand::OpenBox(bool open) {
  if (openBox) openBox->SetActive(open);
  if (closeBox) closeBox->SetActive(!open);
  if (unsolve_problem) unsolve_problem->SetActive(!open);
}

void SoundWritingWordLand::InteractableButton(bool on) {
  if (clickButton) clickButton->SetInteractable(on);
}

// ---- the island panel ----

SoundWritingWordLand* SoundWritingDepth01::CurrentLand() const {
  // jumpCount is both the number of landed jumps and the index of the island whose turn it is.
  // After the last island it equals the list's size and the result is null, which callers test.
  if (jumpCount < 0 || jumpCount >= static_cast<int>(wordLands.size())) return nullptr;
  return wordLands[static_cast<size_t>(jumpCount)].Get();
}

void SoundWritingDepth01::Open(const std::string& smile, const std::string& jump, const std::string& narration,
                               const std::string& bgm, const std::vector<std::string>& keywords,
                               const std::vector<std::string>& boxPictures) {
  kivoJumpSound = jump;
  narrTap = narration;
  BGM = bgm;
  isInput = false;
  // Deals the keywords to the islands at random. With order {2, 0, 1} the first island gets
  // keyword 2 and keeps 2 in randIdx, so a tap on it reports 2. keywords and boxPictures need an
  // entry for every island.
  std::vector<int> order;
  for (size_t i = 0; i < wordLands.size(); ++i) order.push_back(static_cast<int>(i));
  Activities::Shuffle(order);
  Engine::Ref<SoundWritingDepth01> self = this;
  for (size_t i = 0; i < wordLands.size(); ++i) {
    auto* land = wordLands[i].Get();
    auto p = static_cast<size_t>(order[i]);
    land->SetLandKeyword(keywords[p], boxPictures[p]);
    land->randIdx = order[i];
    land->OnClickAction = [self](int index) {
      if (self) self->OnClickLandAction(index);
    };
    land->InteractableButton(false);
  }
  gameObject()->SetActive(true);
  if (guageCountCountingUI) guageCountCountingUI->countLimit = static_cast<int>(wordLands.size());
  // Two chains run side by side. Here the smile sound leads to the narration, and the music starts
  // on channel 0 after the narration has ended there; in the other the character greets, wonders
  // and then opens input. So a tap may be accepted while the narration is still playing.
  PlayOnce(smile, [self] {
    if (!self) return;
    auto play = [self] {
      if (self) EngineExtension::PlaySound(self->BGM, soundFileBundleName, true, 0);
    };
    if (self->narrTap.empty()) play();
    else EngineExtension::PlayOneShotSound(self->narrTap, soundFileBundleName, 0, play);
    if (auto* land = self->CurrentLand()) land->PlayLandAffordance({});
  });
  kivo->HI([self] {
    if (!self) return;
    self->isInput = false;
    self->kivo->Wonder([self] {
      if (!self) return;
      self->isInput = true;
      if (self->guageCountCountingUI) self->guageCountCountingUI->PlayGuageCount();
      if (auto* land = self->CurrentLand()) land->InteractableButton(true);
    });
  });
}

void SoundWritingDepth01::DepthUpdate() {
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    if (auto* land = CurrentLand()) {
      land->StopLandAffordance();
      land->InteractableButton(true);
    }
    return;
  }
  if (affordanceTime > kIdleSeconds) {
    affordanceTime = 0;
    IdlePrompt();
  } else {
    affordanceTime += Engine::Time::deltaTime();
  }
}

void SoundWritingDepth01::IdlePrompt() {
  // Input stays closed for the whole prompt: the wondering and then the island's pulse, whose end
  // opens it again. While isInput is false DepthUpdate counts nothing, so prompts can't overlap.
  isInput = false;
  auto* land = CurrentLand();
  if (land) land->InteractableButton(false);
  PlayOnce(narrTap, {}, 0);
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->Wonder([self] {
    if (!self) return;
    auto* current = self->CurrentLand();
    if (!current) {
      self->isInput = true;
      return;
    }
    current->PlayLandAffordance([self] {
      if (!self) return;
      if (auto* l = self->CurrentLand()) l->InteractableButton(true);
      self->isInput = true;
    });
  });
}

void SoundWritingDepth01::OnClickLandAction(int keywordIndex) {
  isInput = false;
  affordanceTime = 0;
  if (OnClickNextStage) OnClickNextStage(keywordIndex);
}

std::vector<Vector3> SoundWritingDepth01::JumpPoints(const JumpSet& set) const {
  std::vector<Vector3> points;
  for (const auto& t : {set.jumpStartPos, set.jumpHighPos, set.jumpEndPos})
    if (t) points.push_back(t->position());
  return points;
}

void SoundWritingDepth01::JumpKivo() {
  if (jumpCount >= static_cast<int>(jumpPathList.size())) return;
  isInput = false;
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->KivoJump(JumpPoints(jumpPathList[static_cast<size_t>(jumpCount)]), jumpSpeed, kivoJumpSound, {}, [self] {
    if (!self) return;
    self->isInput = true;
    // This closes the button of the island just played, so it has to come before ++jumpCount makes
    // CurrentLand() the next one. NextUpMove relies on the raised count.
    if (auto* land = self->CurrentLand()) land->InteractableButton(false);
    ++self->jumpCount;
  });
}

void SoundWritingDepth01::EndJump(Action onComplete) {
  isInput = false;
  if (jumpPathList.empty()) return;
  Engine::Ref<SoundWritingDepth01> self = this;
  kivo->KivoJump(JumpPoints(jumpPathList.back()), endJumpSpeed, kivoJumpSound, {}, [self, onComplete] {
    if (!self) return;
    if (self->endEventEffect) self->endEventEffect->SetActive(true);
    self->kivo->KivoHappy(onComplete);
  });
}

void SoundWritingDepth01::TurnKivo() {
  kivo->KivoTurn();
  isInput = true;
}

void SoundWritingDepth01::LandOpenBox(int keywordIndex) {
  // The keywords were dealt at random, so the island to open is found by its keyword index and not
  // by its place.
  for (auto& land : wordLands) {
    if (land->randIdx != keywordIndex) continue;
    land->OpenBox(true);
    if (land->solve_keyword) Activities::ActivityBase::ShowText(land->solve_keyword->text());
  }
}

void SoundWritingDepth01::Counting() {
  if (guageCountCountingUI) guageCountCountingUI->Counting(true, {});
}

void SoundWritingDepth01::NextUpMove(Action onComplete) {
  // Meant for the time after a landing, when jumpCount is already one higher: after the first jump
  // it is 1 and marker 0 applies.
  const int k = jumpCount - 1;
  if (k < 0 || k >= static_cast<int>(nextDepth01Pos.size())) return;
  isInput = false;
  // The panel's own height stands for its world height: the markers are placed for it.
  const float d = nextDepth01Pos[static_cast<size_t>(k)]->localPosition().y - transform()->localPosition().y;
  StartRoutine(GoToUpMove(0, d, std::move(onComplete)));
}

Engine::Routine SoundWritingDepth01::GoToUpMove(float delay, float targetY, Action onComplete) {
  co_await Engine::WaitForSeconds(delay);
  const Vector3 from = transform()->localPosition();
  float elapsed = 0;
  while (elapsed < 1.5f) {
    elapsed += Engine::Time::deltaTime();
    float t = Engine::Easing::Evaluate(Engine::Ease::OutExpo, std::min(1.0f, elapsed / 1.5f));
    transform()->SetLocalPosition({from.x, from.y + (targetY - from.y) * t, from.z});
    co_await Engine::NextFrame();
  }
  transform()->SetLocalPosition({from.x, targetY, from.z});
  // Input is opened before the callback because after the last island that callback starts
  // EndJump, which closes it again. Once all islands are played CurrentLand() is null and no
  // button is enabled.
  isInput = true;
  if (onComplete) onComplete();
  if (OnUpMoveComplete) OnUpMoveComplete();
  if (auto* land = CurrentLand()) land->InteractableButton(true);
}

// ---- letter slots and keys ----

void SoundWritingAlphabetSlot::SetAnimation(AlphabetAni value) {
  state = value;
  if (!anim) return;
  if (!anim->enabled()) anim->SetEnabled(true);
  // The animator's "state" number is the enum's value, so reordering AlphabetAni would change
  // which animation plays.
  anim->SetInteger("state", static_cast<int>(value));
}

void SoundWritingAlphabetSlot::SetLetterText(const std::string& text, bool shown) {
  if (!txt) return;
  txt->SetText(text);
  txt->gameObject()->SetActive(shown);
}

void SoundWritingAlphabetSlot::SetWrongSign(const std::string& letter, bool show) {
  if (!wrongSign) return;
  // The children of pos are named by letter and mark where the sign goes; a letter without a child
  // leaves the sign where it was.
  if (show && pos)
    if (auto* at = pos->Find(letter)) wrongSign->transform()->SetLocalPosition(at->localPosition());
  wrongSign->SetEnabled(show);
}

void SoundWritingKeyboardElement::Initialize(const std::string& unit, const std::string& picture,
                                             const std::string& typing, std::function<void(const std::string&)> onClick) {
  // A key is set up again for each word, so old listeners are removed, or one press would report
  // several times. The width grows by 60 for each byte of the unit after the first: "a" gives 120,
  // "sh" 180 and "igh" 240.
  phonics = unit;
  typingAudio = typing;
  OnClickEvent = std::move(onClick);
  if (label) label->SetText(unit);
  if (keyboardImage && !picture.empty()) {
    auto sprite = EngineExtension::LoadSprite(picture);
    if (!sprite)
      Debug::LogError("not load resources " + picture);
    else keyboardImage->SetSprite(sprite);
  }
  // Wider keys for longer units.
  if (auto* rect = GetComponent<Engine::RectTransform>())
    rect->SetSizeDelta({120.0f + 60.0f * static_cast<float>(std::max<size_t>(1, unit.size()) - 1), 120});
  if (keyboardButton) {
    keyboardButton->onClick.RemoveAllListeners();
    Engine::Ref<SoundWritingKeyboardElement> self = this;
    keyboardButton->onClick.AddListener([self] {
      if (self) self->OnButtonClick();
    });
  }
  gameObject()->SetActive(true);
}

void SoundWritingKeyboardElement::SetInteractable(bool on) {
  if (keyboardButton) keyboardButton->SetInteractable(on);
}

void SoundWritingKeyboardElement::Affordance() {
  if (shadowAnim) shadowAnim->SetTrigger("affordance");
  if (blockAnim) blockAnim->SetTrigger("affordance");
}

void SoundWritingKeyboardElement::OnButtonClick() {
  // Locked before reporting, so a quick second press isn't judged; the panel opens the keys again
  // after the judgement.
  SetInteractable(false);
  PlayOnce(typingAudio);
  if (OnClickEvent) OnClickEvent(phonics);
}

// ---- the keyboard panel ----

void SoundWritingDepth02::Open(bool tutorial, int land, int index, const std::string& word, const std::string& picture,
                               const std::string& sound, const std::string& units, const std::string& keyPictures,
                               const std::string& unitSounds, const std::string& typing,
                               const std::string& typingWrong, const std::string& wrong, const std::string& narration,
                               const std::string& idleNarration) {
  isInput = false;
  isTutorial = tutorial;
  currentLand = land;
  randIndex = index;
  keyword = word;
  keywordImgPath = picture;
  keywordAudioPath = sound;
  // Three parallel lists: entry i of the units, key pictures and unit sounds belong together. The
  // picture and sound lists may be shorter; a missing entry is then taken as empty.
  phonics = SplitUnits(units);
  phonicsImgArr = SplitUnits(keyPictures);
  phonicsAudioPath = SplitUnits(unitSounds);
  typingAudio = typing;
  typingWrongAudio = typingWrong;
  wrongAudio = wrong;
  narrTyping = narration;
  narrTypingAffordance = idleNarration;
  currentQuestionIdx = 0;
  affordanceTime = 0;
  gameObject()->SetActive(true);
  // The sign.
  sign_.Initialize(phonics, alphabets.size());
  signInput_ = true;
  if (keywordImg) {
    auto sprite = EngineExtension::LoadSprite(keywordImgPath);
    if (!sprite)
      Debug::LogError("not load resources : " + keywordImgPath);
    else keywordImg->SetSprite(sprite);
  }
  Engine::Ref<SoundWritingDepth02> self = this;
  auto hear = [self] {
    if (self) self->OnClickKeywordSound();
  };
  if (keywordButton) {
    keywordButton->onClick.RemoveAllListeners();
    keywordButton->onClick.AddListener(hear);
  }
  // The panel has a fixed set of slots. Those past the word's last letter are turned off; the
  // others get their answer letter, still hidden, and play the word when tapped.
  for (size_t k = 0; k < alphabets.size(); ++k) {
    auto* slot = alphabets[k].Get();
    const bool used = k < sign_.alphabets().size();
    slot->gameObject()->SetActive(used);
    slot->SetAnimation(AlphabetAni::NONE);
    slot->SetWrongSign("", false);
    if (!used) continue;
    slot->SetLetterText(sign_.alphabets()[k].answerLetter, false);
    if (slot->AlphabetButton) {
      slot->AlphabetButton->onClick.RemoveAllListeners();
      slot->AlphabetButton->onClick.AddListener(hear);
    }
  }
  ShowSlots();
  SetSignInteractable(false);
  // The keys: one per unit, in shuffled slots.
  for (auto& key : keyboardElements) key->gameObject()->SetActive(false);
  // Units are dealt to random keys among the first ones: with three units and order {2, 0, 1}, the
  // first unit goes to the third key. Keys beyond the number of units stay off, and units beyond
  // the number of keys get none.
  std::vector<size_t> order;
  for (size_t i = 0; i < phonics.size() && i < keyboardElements.size(); ++i) order.push_back(i);
  Activities::Shuffle(order);
  for (size_t i = 0; i < order.size(); ++i)
    keyboardElements[order[i]]->Initialize(phonics[i], i < phonicsImgArr.size() ? phonicsImgArr[i] : "", typingAudio,
                                           [self](const std::string& unit) {
                                             if (self) self->OnCorrectCheck(unit);
                                           });
  // Must follow Initialize, which activates the keys: SetKeysInteractable passes over inactive
  // ones. They stay locked until Opening has played the narration and the word.
  SetKeysInteractable(false);
  StartRoutine(Opening());
}

Engine::Routine SoundWritingDepth02::Opening() {
  Flag narrated, heard;
  PlayOnce(narrTyping, narrated.Set());
  co_await narrated;
  Activities::ActivityBase::ReportAudio(keyword);
  PlayOnce(keywordAudioPath, heard.Set());
  co_await heard;
  isInput = true;
  SetKeysInteractable(true);
  SetSignInteractable(true);
}

void SoundWritingDepth02::ShowSlots() {
  const auto& model = sign_.alphabets();
  for (size_t k = 0; k < model.size() && k < alphabets.size(); ++k) {
    auto* slot = alphabets[k].Get();
    slot->SetAnimation(model[k].state);
    const bool filled = !model[k].isInput;
    slot->SetLetterText(filled ? model[k].text : model[k].answerLetter, filled);
  }
}

void SoundWritingDepth02::SetKeysInteractable(bool on) {
  for (auto& key : keyboardElements)
    if (key->gameObject()->activeSelf()) key->SetInteractable(on);
}

void SoundWritingDepth02::SetSignInteractable(bool on) {
  if (keywordButton) keywordButton->SetInteractable(on);
  for (auto& slot : alphabets)
    if (slot->AlphabetButton) slot->AlphabetButton->SetInteractable(on);
}

std::vector<std::string> SoundWritingDepth02::GetKeyboardStringList() const {
  std::vector<std::string> units;
  for (const auto& key : keyboardElements)
    if (!key->phonics.empty()) units.push_back(key->phonics);
  return units;
}

void SoundWritingDepth02::OnCorrectCheck(const std::string& unit) {
  // A finished word takes no more presses, although its keys are open again while the word is read
  // out. isTouchFirst ends the tutorial's pointing hand; currentPhonics is kept for the record.
  if (sign_.IsClear()) return;
  SetKeysInteractable(false);
  isInput = false;
  isTouchFirst = true;
  currentPhonics = unit;
  StartRoutine(Judge(unit));
}

// The slots judged for the press show their letters: right ones stay, wrong ones show their sign for
// half a second with the wrong sound, then go with the typing-wrong sound, and report half a second
// later.
Engine::Routine SoundWritingDepth02::Judge(std::string unit) {
  // Slot of the current unit's first letter: the summed lengths of the units before it. For "sh",
  // "i", "p" with the index at 2 that is 2 + 1 = 3. It is worked out before JudgePhonics so that
  // it belongs to the unit being judged.
  const size_t start = [&] {
    size_t s = 0;
    for (int i = 0; i < sign_.currentPhonicsIdx(); ++i) s += phonics[static_cast<size_t>(i)].size();
    return s;
  }();
  const auto result = sign_.JudgePhonics(unit);
  bool anyWrongSign = false;
  for (size_t j = 0; j < result.reports.size(); ++j) {
    const size_t k = start + j;
    if (k >= alphabets.size() || k >= sign_.alphabets().size()) continue;
    auto* slot = alphabets[k].Get();
    const auto& report = result.reports[j];
    const auto& model = sign_.alphabets()[k];
    if (report.correct) {
      slot->SetAnimation(AlphabetAni::ANSWERED);
      slot->SetLetterText(model.text, true);
      Activities::ActivityBase::ShowText(model.text);
    } else if (!report.wrongSign.empty()) {
      anyWrongSign = true;
      slot->SetAnimation(AlphabetAni::NONE);
      slot->SetLetterText(report.wrongSign, true);
      Activities::ActivityBase::ShowText(report.wrongSign);
      slot->SetWrongSign(report.wrongSign, true);
    } else {
      slot->SetAnimation(AlphabetAni::NONE);
    }
  }
  if (anyWrongSign) {
    PlayOnce(wrongAudio);
    co_await Engine::WaitForSeconds(kWrongSignSeconds);
    for (size_t j = 0; j < result.reports.size(); ++j) {
      const size_t k = start + j;
      if (k >= alphabets.size() || result.reports[j].wrongSign.empty()) continue;
      alphabets[k]->SetLetterText(result.reports[j].wrongSign, false);
      alphabets[k]->SetWrongSign("", false);
      if (k < sign_.alphabets().size()) Activities::ActivityBase::ShowText(sign_.alphabets()[k].answerLetter);
    }
    PlayOnce(typingWrongAudio);
    co_await Engine::WaitForSeconds(kWrongReportSeconds - kWrongSignSeconds);
  } else {
    co_await Engine::NextFrame();
  }
  ShowSlots();
  if (result.unitCorrect) {
    co_await CorrectFinish();
  } else {
    SetKeysInteractable(true);
    SendRecord(false);
  }
}

Engine::Routine SoundWritingDepth02::CorrectFinish() {
  // The first unit equal to the pressed one supplies the sound, so a unit that occurs twice uses
  // its first entry.
  size_t i = 0;
  for (size_t u = 0; u < phonics.size(); ++u)
    if (phonics[u] == currentPhonics) {
      i = u;
      break;
    }
  Activities::ActivityBase::ReportAudio(i < phonics.size() ? phonics[i] : currentPhonics);
  Flag unitSound;
  PlayOnce(i < phonicsAudioPath.size() ? phonicsAudioPath[i] : "", unitSound.Set());
  // The record reads currentQuestionIdx, so it is sent before the index moves on.
  SendRecord(true);
  ++currentQuestionIdx;
  co_await unitSound;
  isInput = true;
  SetKeysInteractable(true);
  // With units still to go, the panel stays open for the next press. After the last one the word
  // is read out on channel 0, and half a second later the manager is told the keyword index.
  if (!sign_.IsClear()) co_return;
  currentQuestionIdx = 0;
  Activities::ActivityBase::ShowText(keyword);
  for (size_t k = 0; k < sign_.alphabets().size() && k < alphabets.size(); ++k)
    alphabets[k]->SetAnimation(AlphabetAni::CORRECT_COMPLETE);
  Activities::ActivityBase::ReportAudio(keyword);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  co_await Engine::WaitForSeconds(0.5f);
  isInput = false;
  if (OnNextPhaseAction) OnNextPhaseAction(randIndex);
}

void SoundWritingDepth02::SendRecord(bool correct) {
  // question is the unit asked for and answer the unit pressed; lineUp is the island's place along
  // the way, not the keyword index. A question index past the end gives an empty question.
  Data record;
  record.lineUp = currentLand;
  record.randomInfo = GetKeyboardStringList();
  record.question = static_cast<size_t>(currentQuestionIdx) < phonics.size()
                        ? phonics[static_cast<size_t>(currentQuestionIdx)]
                        : std::string{};
  record.answer = currentPhonics;
  record.isCorrect = correct;
  if (auto* m = SoundWritingManager::Instance()) m->LogRecord(record);
}

void SoundWritingDepth02::OnClickKeywordSound() {
  if (!signInput_) return;
  StartRoutine(HearKeyword());
}

Engine::Routine SoundWritingDepth02::HearKeyword() {
  // signInput_ keeps the word from being started again over itself, and isInput holds the idle
  // count until it has been heard.
  signInput_ = false;
  isInput = false;
  Activities::ActivityBase::ReportAudio(keyword);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  signInput_ = true;
  isInput = true;
}

void SoundWritingDepth02::DepthUpdate() {
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    return;
  }
  if (affordanceTime <= kIdleSeconds) {
    affordanceTime += Engine::Time::deltaTime();
    return;
  }
  affordanceTime = 0;
  // In a tutorial the hand points at a key until the first press; afterwards, and outside a
  // tutorial, all visible keys play their prompt.
  if (!isTutorial || isTouchFirst) {
    PlayOnce(narrTypingAffordance);
    for (auto& key : keyboardElements)
      if (key->gameObject()->activeSelf()) key->Affordance();
  } else {
    StartRoutine(TutorialHint());
  }
}

Engine::Routine SoundWritingDepth02::TutorialHint() {
  isInput = false;
  PlayOnce(narrTypingAffordance);
  std::vector<SoundWritingKeyboardElement*> keys;
  for (auto& key : keyboardElements)
    if (key->gameObject()->activeSelf()) keys.push_back(key.Get());
  if (tutorialHand && !keys.empty()) {
    auto* key = keys[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
    tutorialHand->Move(key->transform()->position(), 0);
    tutorialHand->SetCursor(Common::eCursorType::Touch, 2, {});
  }
  co_await Engine::WaitForSeconds(2);
  isInput = true;
}

void SoundWritingDepth02::Close() { gameObject()->SetActive(false); }

// ---- the writing panel ----

void SoundWritingDepth03::Open(bool tutorial, int index, const std::string& word, const std::string& picture,
                               const std::string& sound, const std::string& narration, const std::string& pencil,
                               const std::string& trash) {
  landIndex = index;
  isInput = false;
  isTutorial = tutorial;
  keyword = word;
  keywordAudioPath = sound;
  narrFreeWritingAudio = narration;
  pencileffectAudio = pencil;
  trasheffectAudio = trash;
  affordanceTime = 0;
  gameObject()->SetActive(true);
  if (keywordImg) {
    auto sprite = EngineExtension::LoadSprite(picture);
    if (!sprite)
      Debug::LogError("not load resources : " + picture);
    else keywordImg->SetSprite(sprite);
  }
  Engine::Ref<SoundWritingDepth03> self = this;
  if (keywordButton) {
    keywordButton->onClick.RemoveAllListeners();
    keywordButton->onClick.AddListener([self] {
      if (self) self->StartRoutine(self->HearKeyword());
    });
  }
  // Confirming sends back landIndex, the keyword index given to Open, by which the manager finds
  // the island whose box to open.
  freeWriting->confirmAction = [self] {
    if (!self) return;
    self->isInput = false;
    if (self->OnNextPhaseAction) self->OnNextPhaseAction(self->landIndex);
  };
  freeWriting->drawingAction = [self](bool drawing) {
    if (self) self->OnDrawing(drawing);
  };
  freeWriting->removeAction = [self] {
    if (self) PlayOnce(self->trasheffectAudio);
  };
  freeWriting->Show({keyword, keywordAudioPath, soundFileBundleName});
  freeWriting->SetUseDrawing(false);
  StartRoutine(Opening());
}

Engine::Routine SoundWritingDepth03::Opening() {
  Flag narrated;
  PlayOnce(narrFreeWritingAudio, narrated.Set());
  co_await narrated;
  isInput = true;
  if (freeWriting) freeWriting->SetUseDrawing(true);
}

Engine::Routine SoundWritingDepth03::HearKeyword() {
  if (keywordButton) keywordButton->SetInteractable(false);
  Flag said;
  PlayOnce(keywordAudioPath, said.Set(), 0);
  co_await said;
  if (keywordButton) keywordButton->SetInteractable(true);
}

void SoundWritingDepth03::OnDrawing(bool drawing) {
  if (drawing) {
    if (pencileffectAudio.empty()) return;
    // The pencil sound runs as long as the stroke, so its channel is remembered to be stopped at
    // the end; -1 means none is running. Without a pencil sound the index stays -1 and the end of
    // a stroke does nothing.
    drawingAudioIdx = SoundManager::FindIndex();
    EngineExtension::PlaySound(pencileffectAudio, soundFileBundleName, true, drawingAudioIdx);
  } else if (drawingAudioIdx >= 0) {
    SoundManager::Stop(drawingAudioIdx);
    drawingAudioIdx = -1;
  }
}

void SoundWritingDepth03::DepthUpdate() {
  if (!isInput) return;
  if (PressedThisFrame()) {
    affordanceTime = 0;
    return;
  }
  if (affordanceTime > kIdleSeconds) {
    affordanceTime = 0;
    StartRoutine(IdlePrompt());
  } else {
    affordanceTime += Engine::Time::deltaTime();
  }
}

Engine::Routine SoundWritingDepth03::IdlePrompt() {
  // Drawing is switched off together with input while the hand shows the way, and both come back
  // after 2 s.
  isInput = false;
  PlayOnce(narrFreeWritingAudio);
  if (freeWriting) freeWriting->SetUseDrawing(false);
  if (tutorialHand && tutorialPos) {
    tutorialHand->Move(tutorialPos->position(), 0);
    tutorialHand->SetCursor(Common::eCursorType::Other, 2, {});
  }
  co_await Engine::WaitForSeconds(2);
  isInput = true;
  if (freeWriting) freeWriting->SetUseDrawing(true);
}

void SoundWritingDepth03::Close() {
  // A panel closed in mid-stroke may get no end of stroke, so the pencil sound is stopped here
  // too.
  if (drawingAudioIdx >= 0) SoundManager::Stop(drawingAudioIdx);
  drawingAudioIdx = -1;
  if (freeWriting) freeWriting->Hide();
  gameObject()->SetActive(false);
}

// ---- the manager ----

SoundWritingManager::SoundWritingManager() : ActivityManager(soundFileBundleName, "SoundWriting") {}

SceneCapacity SoundWritingManager::Capacity() const {
  // What the scene can hold, counted from its panels, for the row check in Initialize. A missing
  // panel leaves its counts at their defaults.
  SceneCapacity scene;
  if (soundWritingDepth01) {
    scene.islands = soundWritingDepth01->wordLands.size();
    scene.jumpSets = soundWritingDepth01->jumpPathList.size();
    scene.heightMarkers = soundWritingDepth01->nextDepth01Pos.size();
  }
  if (soundWritingDepth02) {
    scene.letterSlots = soundWritingDepth02->alphabets.size();
    scene.keys = soundWritingDepth02->keyboardElements.size();
  }
  return scene;
}

void SoundWritingManager::Awake() {
  RegisterInstance();
  // TakeExercise comes before Initialize, which reads the row and builds the data for that
  // exercise. The result isn't looked at here: Start asks refused().
  TakeExercise();
  BindBack();
  isTutorial = !IsClear();
  Initialize();
}

bool SoundWritingManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableSoundWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  // The panels are checked along with the row, and data_ is built only after Accept agrees, so the
  // phase methods can use the panels without testing them.
  need(static_cast<bool>(soundWritingDepth01 && soundWritingDepth02 && soundWritingDepth03 &&
                         soundWritingDepth01->kivo && soundWritingDepth03->freeWriting),
       "the scene's panels and character");
  CheckSoundWritingRow(need, *row, Capacity());
  if (!Accept(need)) return false;
  data_ = MakeSoundWritingData(*row, exerciseID);
  return true;
}

void SoundWritingManager::Start() {
  if (refused()) return;
  Engine::Ref<SoundWritingManager> self = this;
  // Closes the circle: a tapped island opens the keyboard, a spelled word opens the writing panel,
  // and a confirmed drawing leads back to the islands. Each callback carries the keyword index.
  soundWritingDepth01->OnClickNextStage = [self](int i) {
    if (self) self->OnCompleteNextPhase02(i);
  };
  soundWritingDepth02->OnNextPhaseAction = [self](int i) {
    if (self) self->OnCompleteNextPhase03(i);
  };
  soundWritingDepth03->OnNextPhaseAction = [self](int i) {
    if (self) self->OnCompleteNextPhase01(i);
  };
  const auto& row = *Orvane::MasterTableSoundWritingActivity::GetInfo(exerciseID);
  StartSequence(SequenceManager::CharacterIndex::rusk, row.IntroSentence, row.OutroSentence, row.IntroSentenceAudio,
                row.OutroSentenceAudio, [self] {
                  if (self) self->OnGamePlayOpening();
                });
}

void SoundWritingManager::Update() {
  // One panel at a time counts idle time; while the character jumps, the panel moves up or the
  // ending runs, none does.
  switch (currPhase) {
    case SoundWritingPhase::PHASE1: soundWritingDepth01->DepthUpdate(); break;
    case SoundWritingPhase::PHASE2: soundWritingDepth02->DepthUpdate(); break;
    case SoundWritingPhase::PHASE3: soundWritingDepth03->DepthUpdate(); break;
    default: break;
  }
}

void SoundWritingManager::OnLeaving() { SoundManager::AllStop(); }

void SoundWritingManager::OnGamePlayOpening() {
  currPhase = SoundWritingPhase::PHASE1;
  soundWritingDepth01->Open(data_.KivoSmileEffect(), data_.KivoJumpEffect(), data_.NarrationTapLand(), data_.bgm,
                            data_.keywordValue, data_.keywordBoxImg);
}

void SoundWritingManager::OnCompleteNextPhase02(int keywordIndex) {
  currPhase = SoundWritingPhase::Jumping;
  // The jump and the 3 s wait start together; the keyboard opens when the time is up, not when the
  // landing is reported. NextUpMove later counts on the jump having landed.
  soundWritingDepth01->JumpKivo();
  StartRoutine(OpenKeyboardLater(keywordIndex));
}

Engine::Routine SoundWritingManager::OpenKeyboardLater(int keywordIndex) {
  co_await Engine::WaitForSeconds(3);
  currPhase = SoundWritingPhase::PHASE2;
  // keywordIndex picks the same entry from all the word lists, while currentLand is the island's
  // place and goes to the record.
  auto i = static_cast<size_t>(keywordIndex);
  soundWritingDepth02->Open(isTutorial, currentLand, keywordIndex, data_.keywordValue[i], data_.keywordImg[i],
                            data_.keywordAudios[i], data_.keywordChars[i], data_.keywordCharsImg[i],
                            data_.keywordCharsAudios[i], data_.TypingEffect(), data_.WrongTypingEffect(),
                            data_.wrongSound, data_.NarrationTyping(), data_.NarrationTypingAffordance());
}

void SoundWritingManager::OnCompleteNextPhase03(int keywordIndex) {
  currPhase = SoundWritingPhase::PHASE3;
  auto i = static_cast<size_t>(keywordIndex);
  soundWritingDepth03->Open(isTutorial, keywordIndex, data_.keywordValue[i], data_.keywordImg[i],
                            data_.keywordAudios[i], data_.NarrationFreeWriting(), data_.PencilEffect(),
                            data_.TrashEffect());
}

void SoundWritingManager::OnCompleteNextPhase01(int keywordIndex) {
  currPhase = SoundWritingPhase::MoveUp;
  soundWritingDepth01->TurnKivo();
  soundWritingDepth01->LandOpenBox(keywordIndex);
  soundWritingDepth02->Close();
  soundWritingDepth03->Close();
  soundWritingDepth01->Counting();
  Engine::Ref<SoundWritingManager> self = this;
  soundWritingDepth01->NextUpMove([self] {
    if (!self) return;
    // currentLand grows only when another island follows. After the last one come the final jump,
    // the happy pose and the complete sound in turn, and the end of that sound starts the outro.
    if (self->soundWritingDepth01->IsClearLand()) {
      self->currPhase = SoundWritingPhase::ENDING;
      self->soundWritingDepth01->EndJump([self] {
        if (!self) return;
        PlayOnce(self->data_.CompleteEffect(), [self] {
          if (self) self->Finish();
        }, 0);
      });
    } else {
      self->currPhase = SoundWritingPhase::PHASE1;
      ++self->currentLand;
    }
  });
}

void SoundWritingManager::Finish() {
  currPhase = SoundWritingPhase::FINISH;
  FinishWithOutro();
}

}  // namespace SoundWriting
