/*
 * Moves, speaks and judges the pieces of the matching game. The manager's IntroStart and GameStart
 * signals show ice creams and cones and open them to touch, while flags wait for SetDown. A drag
 * piece passes its start and drop to its owner, which compares one-character keys. On a match the
 * target slides the piece onto an anchor and tells the manager when the slide ends; otherwise the
 * piece goes home. An ice cream remembers its cone, so a flag dropped on it later finds that
 * cone's flag anchor.
 */
#include "activities/phonics/phonics_match/MatchPhonicsMatchObjects.h"

#include <utility>

#include "activities/phonics/phonics_match/MatchPhonicsGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ZentriExerciseMatch_Phonics {

namespace {

// Tap handlers ask this first, so a tap during a spoken letter or keyword is ignored instead of
// starting the voice again. A missing source counts as silent.
bool ChannelZeroPlaying() {
  auto* source = SoundManager::FindAudioSource(0);
  return source && source->isPlaying();
}

// Says a sound of the game once on channel 0 and reports its text.
void Say(const std::string& text, const std::string& sound) {
  CommonDataCollectionManager::AudioPlayed(text);
  EngineExtension::PlayOneShotSound(sound, MatchPhonicsGameManager::soundFolderName, 0);
}

// Effects go to channel 1, so a right or wrong answer sound neither cuts off a voice on channel 0
// nor makes ChannelZeroPlaying refuse a tap.
void PlayEffect(const std::string& sound) {
  EngineExtension::PlayOneShotSound(sound, MatchPhonicsGameManager::soundFolderName, 1);
}

// The drag piece on `owner`'s object: it follows `lift` units above the pointer on top of its
// siblings, and its drop at the end of the drag is on the first object under it that carries a T.
template <class T, class Owner>
Activities::DragPiece* MatchPiece(Owner* owner, float lift) {
  // A piece already on the object is reused, so one object doesn't end up with two pieces
  // answering the same drag.
  auto* piece = owner->template GetComponent<Activities::DragPiece>();
  if (!piece) piece = owner->gameObject()->template AddComponent<Activities::DragPiece>();
  piece->settings.followOffset = {0, lift, 0};
  piece->settings.returnHomeOnTap = false;
  piece->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  piece->dropTest = Activities::DropOnComponent<T>();
  // The callbacks hold a Ref and test it before use, so a call that comes when the owner is gone
  // does nothing. The tweens and signals below follow the same pattern.
  Engine::Ref<Owner> self = owner;
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->OnDrop(target);
  };
  return piece;
}

void SetButtonEnabled(Engine::Button* button, bool enabled) {
  if (button) button->SetInteractable(enabled);
}

}  // namespace

// Keys are cut by character, not by byte, and keep their case: "b_lower" and "bee" both give "b",
// while "B_upper" gives "B" and would not match them.
std::string LetterKey(const std::string& text) { return Engine::Utf8::Substring(text, 0, 1); }

// ---- ice cream ----

void MatchPhonicsMatchObject_IceCream::Awake() {
  // Place and scale are taken before any tween touches them, because GoBack returns to these
  // values.
  defaultPosition = transform()->localPosition();
  defaultScale = transform()->localScale();
  if (!iceCreamImage) iceCreamImage = GetComponent<Engine::Image>();
  if (iceCreamImage) {
    // Invisible and closed to touches until the intro fades the picture in and GameStart turns
    // raycasts on.
    iceCreamImage->SetColor({1, 1, 1, 0});
    iceCreamImage->raycastTarget = false;
  }
  iceCreamButton = GetComponent<Engine::Button>();
  drag_ = MatchPiece<MatchPhonicsMatchObject_Corn>(this, iceCreamPicking_Y_PosistionValue);
  // This must follow the creation of the piece, since SetDragOff passes the state on to drag_.
  SetDragOff(true);
}

void MatchPhonicsMatchObject_IceCream::SetDragOff(bool off) {
  isDragOff_ = off;
  if (drag_) drag_->ableTouch = !off;
}

// The game must have been handed over before Start runs; without it nothing is connected and the
// ice cream stays invisible and undraggable.
void MatchPhonicsMatchObject_IceCream::Start() {
  auto* manager = game.Get();
  if (!manager) return;
  Engine::Ref<MatchPhonicsMatchObject_IceCream> self = this;
  manager->IntroStart.Connect([self](bool first) {
    if (self) self->InTro(first);
  });
  manager->GameStart.Connect([self] {
    if (self) self->GameStart();
  });
}

// The first form fades all ice creams in together and says nothing. The other staggers them by
// order, at 0, 0.75 and 1.5 seconds for orders 0 to 2, and speaks each letter as its picture
// appears.
void MatchPhonicsMatchObject_IceCream::InTro(bool isFirstIntro) {
  if (!iceCreamImage) return;
  if (isFirstIntro) {
    Engine::TweenFade(iceCreamImage.Get(), 1, 0.8f);
    return;
  }
  Engine::Ref<MatchPhonicsMatchObject_IceCream> self = this;
  EngineExtension::WaitForSeconds(this, 0.75f * order, [self] {
    if (!self) return;
    Engine::TweenFade(self->iceCreamImage.Get(), 1, 0.5f);
    Say(self->letter_iceCream, self->letter_Sound_Path);
  });
}

// Meant to run once per scene, as each call would add another click listener.
void MatchPhonicsMatchObject_IceCream::GameStart() {
  SetDragOff(false);
  if (iceCreamImage) iceCreamImage->raycastTarget = true;
  if (iceCreamButton) {
    Engine::Ref<MatchPhonicsMatchObject_IceCream> self = this;
    iceCreamButton->onClick.AddListener([self] {
      if (self) self->OnButtonClicked();
    });
  }
}

void MatchPhonicsMatchObject_IceCream::OnButtonClicked() {
  // The drag flag stays set until the slide home has ended, so a tap on a returning ice cream is
  // silent although its button is enabled again.
  if (isDragingNow_ || ChannelZeroPlaying()) return;
  Say(letter_iceCream, letter_Sound_Path);
}

void MatchPhonicsMatchObject_IceCream::OnBeginDrag() {
  isDragingNow_ = true;
  // Brings the scale to 1 from whatever a bounce had left it at when the finger took hold.
  Engine::TweenScale(transform(), 1.0f, 0.3f);
  // With the button disabled, letting go at the end of the drag can't also count as a click; each
  // way out of OnDrop enables it again.
  SetButtonEnabled(iceCreamButton.Get(), false);
  if (auto* manager = game.Get(); manager && manager->GetLineDataCollection())
    manager->GetLineDataCollection()->StartDataCollection();
}

// Judges the drop and records it in each case. Ice cream "b" on cone "b" records "B", "b", true;
// on cone "c" it records "B", "c", false; beside the cones the answer is empty and false.
void MatchPhonicsMatchObject_IceCream::OnDrop(Engine::GameObject* cone) {
  auto* manager = game.Get();
  auto* corn = cone ? cone->GetComponent<MatchPhonicsMatchObject_Corn>() : nullptr;
  std::string upper = Engine::Strings::ToUpper(letter_iceCream);
  int lineUp = MatchPhonicsGameManager::LineUp_MatchLetters();
  // Kept for a wrong cone too, but a later right drop overwrites it, so once placed the ice cream
  // points at the cone it sits on.
  if (corn) matchCornScript = corn;
  if (corn && corn->Letter_Corn() == letter_iceCream) {
    corn->OnMatchTriedByIceCream(gameObject());
    Engine::TweenScale(transform(), 1.0f, 0.3f);
    // A placed ice cream can't be picked up again, yet its button is enabled below so that a tap
    // still says the letter.
    SetDragOff(true);
    isDragingNow_ = false;
    SetButtonEnabled(iceCreamButton.Get(), true);
    if (manager)
      manager->PhonicMatchDataCollection(manager->GetRandomInfo(), upper, letter_iceCream, true, lineUp);
    return;
  }
  // A drop beside the cones goes back without the wrong-answer sound, since no answer was given.
  if (corn) PlayEffect("common_wrong_answer");
  GoBack();
  if (manager)
    manager->PhonicMatchDataCollection(manager->GetRandomInfo(), upper, corn ? corn->Letter_Corn() : "",
                                       false, lineUp);
}

// The move takes 0.5 seconds and the scale starts 0.25 seconds into it, ending at 0.55. Dragging
// stays allowed, so the child can try again.
void MatchPhonicsMatchObject_IceCream::GoBack() {
  Engine::TweenScale(transform(), defaultScale, 0.3f).SetDelay(0.25f);
  Engine::Ref<MatchPhonicsMatchObject_IceCream> self = this;
  Engine::TweenLocalMove(transform(), defaultPosition, 0.5f).OnComplete([self] {
    if (self) self->isDragingNow_ = false;
  });
  SetButtonEnabled(iceCreamButton.Get(), true);
}

// Called by the flag that matched. It needs the cone remembered in OnDrop, because the flag is
// hung on the cone and not on this ice cream; without cone or anchor it returns and no match is
// reported.
void MatchPhonicsMatchObject_IceCream::OnMatchTriedByFlag(Engine::GameObject* matched) {
  auto* flag = matched ? matched->GetComponent<MatchPhonicsMatchObject_Flag>() : nullptr;
  if (!flag || !matchCornScript || !matchCornScript->FlagParent()) return;
  Engine::Ref<MatchPhonicsMatchObject_Flag> held = flag;
  // Keeping the world position leaves the flag where it was dropped, so the tween to local zero
  // slides it from there onto the anchor.
  flag->transform()->SetParent(matchCornScript->FlagParent(), true);
  Engine::TweenLocalMove(flag->transform(), Engine::Vector3::zero(), 0.5f).OnComplete([held] {
    if (!held) return;
    if (held->Particle()) held->Particle()->SetActive(true);
    PlayEffect("common_correct_answer_01");
    if (auto* manager = held->game.Get()) manager->OnMatchTried();
  });
}

// ---- cone ----

void MatchPhonicsMatchObject_Corn::Awake() {
  if (letterImage) letterImage->SetColor({1, 1, 1, 0});
  if (auto* image = GetComponent<Engine::Image>()) image->SetColor({1, 1, 1, 0});
  // The letter picture is tinted with the button's own pressed colour, so cone and letter darken
  // together; without a button it stays white.
  if (auto* button = GetComponent<Engine::Button>()) buttonPressedColor = button->colors.pressedColor;
}

void MatchPhonicsMatchObject_Corn::Start() {
  auto* manager = game.Get();
  if (!manager) return;
  Engine::Ref<MatchPhonicsMatchObject_Corn> self = this;
  manager->IntroStart.Connect([self](bool first) {
    if (self) self->InTro(first);
  });
  manager->GameStart.Connect([self] {
    if (self) self->GameStart();
  });
}

// In the staged form the cones rise one by one after 2.5, 2.85 and 3.2 seconds, when the last ice
// cream, due at 1.5 seconds, has faded in.
void MatchPhonicsMatchObject_Corn::InTro(bool isFirstIntro) {
  auto* image = GetComponent<Engine::Image>();
  if (isFirstIntro) {
    if (letterImage) Engine::TweenFade(letterImage.Get(), 1, 0.5f);
    if (image) Engine::TweenFade(image, 1, 0.5f);
    return;
  }
  if (letterImage) letterImage->SetColor(Engine::Color::white());
  if (image) image->SetColor(Engine::Color::white());
  Engine::Vector3 place = transform()->localPosition();
  // Lowers the cone by 350 and then raises it to local y 0, not to the height it had before, so a
  // cone has to rest at y 0 in its slot.
  transform()->SetLocalPosition({place.x, place.y - 350, place.z});
  Engine::Ref<MatchPhonicsMatchObject_Corn> self = this;
  Engine::TweenLocalMoveY(transform(), 0, 1.0f)
      .SetEase(Engine::Ease::OutBack)
      .SetDelay(2.5f + 0.35f * order)
      .OnStart([self] {
        // Sound names count from 1 while order counts from 0, so the cone of order 0 plays number
        // 1. It plays on the tween's start, after the delay.
        if (self) PlayEffect(Engine::Format("phonics_matching_audio_eff_cone_{0}", self->order + 1));
      });
}

void MatchPhonicsMatchObject_Corn::GameStart() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<MatchPhonicsMatchObject_Corn> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnButtonClicked();
    });
  }
}

void MatchPhonicsMatchObject_Corn::OnButtonClicked() {
  if (ChannelZeroPlaying()) return;
  Say(letter_Corn, letter_Sound_Path);
}

void MatchPhonicsMatchObject_Corn::OnPointerDown(Engine::PointerEventData&) {
  if (letterImage) Engine::TweenColor(letterImage.Get(), buttonPressedColor, 0.1f);
}

void MatchPhonicsMatchObject_Corn::OnPointerUp(Engine::PointerEventData&) {
  if (letterImage) Engine::TweenColor(letterImage.Get(), Engine::Color::white(), 0.1f);
}

// Called by the ice cream that matched. The manager hears of the match when the 0.5 second slide
// is over, so its count rises later than the record written at the drop.
void MatchPhonicsMatchObject_Corn::OnMatchTriedByIceCream(Engine::GameObject* matched) {
  auto* ice = matched ? matched->GetComponent<MatchPhonicsMatchObject_IceCream>() : nullptr;
  if (!ice || !iceCreamParent) return;
  Engine::Ref<MatchPhonicsMatchObject_IceCream> held = ice;
  ice->transform()->SetParent(iceCreamParent.Get(), true);
  Engine::TweenLocalMove(ice->transform(), Engine::Vector3::zero(), 0.5f).OnComplete([held] {
    if (!held) return;
    if (held->Particle()) held->Particle()->SetActive(true);
    PlayEffect("common_correct_answer_01");
    if (auto* manager = held->game.Get()) manager->OnMatchTried();
  });
}

// ---- flag ----

void MatchPhonicsMatchObject_Flag::Awake() {
  SetDefaultPosition(transform()->localPosition());
  drag_ = MatchPiece<MatchPhonicsMatchObject_IceCream>(this, flagPicking_Y_PosistionValue);
  // This doesn't open the flag to drags yet: Refused stays true until SetDown has been called as
  // well.
  SetDragOff(false);
  flagButton = GetComponent<Engine::Button>();
  if (flagButton) {
    Engine::Ref<MatchPhonicsMatchObject_Flag> self = this;
    flagButton->onClick.AddListener([self] {
      if (self) self->OnButtonClicked();
    });
  }
}

// Expects the resting place. A place at y 0 puts the flag at y 300; passing the lifted position
// back in would raise it by another 300.
void MatchPhonicsMatchObject_Flag::SetDefaultPosition(Engine::Vector3 position) {
  defaultPosition = position;
  transform()->SetLocalPosition({position.x, position.y + 300, position.z});
}

void MatchPhonicsMatchObject_Flag::SetDragOff(bool off) {
  isDragOff_ = off;
  if (drag_) drag_->ableTouch = !Refused();
}

// Moves nothing itself. It calls SetDragOff with the unchanged value so that the piece's ableTouch
// is worked out again now that the flag counts as down.
void MatchPhonicsMatchObject_Flag::SetDown() {
  isDown_ = true;
  SetDragOff(isDragOff_);
}

void MatchPhonicsMatchObject_Flag::OnButtonClicked() {
  if (!isDown_ || isDragingNow_ || ChannelZeroPlaying()) return;
  Say(keyWord, keyWordImage_Sound_Path);
}

void MatchPhonicsMatchObject_Flag::OnBeginDrag() {
  isDragingNow_ = true;
  SetButtonEnabled(flagButton.Get(), false);
  if (auto* manager = game.Get(); manager && manager->GetLineDataCollection())
    manager->GetLineDataCollection()->StartDataCollection();
}

// Works like the ice cream's drop, with the keyword as the word recorded: flag "bee" has key "b",
// so ice cream "b" records "bee", "b", true and ice cream "a" records "bee", "a", false.
void MatchPhonicsMatchObject_Flag::OnDrop(Engine::GameObject* iceCream) {
  auto* manager = game.Get();
  auto* ice = iceCream ? iceCream->GetComponent<MatchPhonicsMatchObject_IceCream>() : nullptr;
  int lineUp = MatchPhonicsGameManager::LineUp_MatchKeywords();
  if (ice && ice->Letter_iceCream() == letter_Keyword) {
    ice->OnMatchTriedByFlag(gameObject());
    SetDragOff(true);
    isDragingNow_ = false;
    SetButtonEnabled(flagButton.Get(), true);
    if (manager)
      manager->PhonicMatchDataCollection(manager->GetRandomInfo(), keyWord, letter_Keyword, true, lineUp);
    return;
  }
  if (ice) PlayEffect("common_wrong_answer");
  GoBack();
  if (manager)
    manager->PhonicMatchDataCollection(manager->GetRandomInfo(), keyWord, ice ? ice->Letter_iceCream() : "",
                                       false, lineUp);
}

// Returns to the resting place, not the lifted one. The scale is left alone, as OnBeginDrag
// doesn't change it for flags.
void MatchPhonicsMatchObject_Flag::GoBack() {
  Engine::Ref<MatchPhonicsMatchObject_Flag> self = this;
  Engine::TweenLocalMove(transform(), defaultPosition, 0.5f).OnComplete([self] {
    if (self) self->isDragingNow_ = false;
  });
  SetButtonEnabled(flagButton.Get(), true);
}

}  // namespace ZentriExerciseMatch_Phonics
