/*
 * Plays the review: a light passes over the pictures twice, then blinks on them one by one in
 * random order, and the child taps the lit one. Open chooses the layout for the number of words
 * and starts its reviewer. From there BlinkLight asks, Update waits for the tap, OnTapped records
 * it and shows the result, and the result's callback goes back to BlinkLight or on to the outro.
 * The reviewer's isPlaying is the gate for taps, while the frames use their own isPlaying to mark
 * that an animation has ended. Those ends arrive as messages, or are set directly where there is
 * no animator.
 */
#include "activities/talk_keyword/picture_matching/PictureMatchReview.h"

#include <algorithm>
#include <utility>

#include "activities/talk_keyword/picture_matching/PictureMatchObjects.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

// The message ends the wait that the reviewer holds on this light.
void PictureMatchMaskLight::Awake() {
  OnMessage("OnFinishAni", [this] { OnFinishAni(); });
}

void PictureMatchMaskLight::bigLightSwitch(bool active, Engine::Vector3 position,
                                           const std::string& trigger) {
  if (!light_component) return;
  if (bigLightImg) light_component->SetSprite(bigLightImg);
  SetLight(active, position, trigger);
}

void PictureMatchMaskLight::smallLightSwitch(bool active, Engine::Vector3 position,
                                             const std::string& trigger) {
  if (!light_component) return;
  if (smallLightImg) light_component->SetSprite(smallLightImg);
  SetLight(active, position, trigger);
}

// Moves the light and starts its animation. isFinish is cleared before the trigger, so a wait
// begun afterwards cannot see the end of the previous animation. Without an animator or a trigger
// it counts as finished at once, or the reviewer would wait forever.
void PictureMatchMaskLight::SetLight(bool active, Engine::Vector3 position, const std::string& trigger) {
  isFinish = false;
  gameObject()->SetActive(active);
  transform()->SetPosition(position);
  if (!active) return;
  currTrigger = trigger;
  if (PinLightAnimator && !trigger.empty())
    PinLightAnimator->SetTrigger(trigger);
  else
    isFinish = true;
}

void PictureMatchMaskLight::OnFinishAni() {
  currTrigger.clear();
  isFinish = true;
}

namespace Exercise_PictureMatch_Review {

// Each entry is one comma-separated line: word, sound, easel sprite path, picture path, as in
// "cat,cat_voice,easel/cat,pic/cat". A comma inside a field would shift the ones after it.
PictureMatchReviewer* PictureMatchReview::Open(const std::vector<std::string>& reviewInfosList,
                                               const std::string& lightOnSound,
                                               const std::string& lightBlinkSound,
                                               const std::string& lightClickSound) {
  std::vector<keywordData> entries;
  for (const auto& info : reviewInfosList) {
    auto parts = Engine::Strings::Split(info, ",");
    // Short lines are padded with empty strings and extra fields dropped, so the four reads below
    // stay in range.
    parts.resize(4);
    keywordData data;
    data.keyword_text = parts[0];
    data.keyword_audioPath = parts[1];
    data.keyword_easel = Resources::Load<Engine::Sprite>(parts[2]);
    data.keyword = Resources::Load<Engine::Sprite>(parts[3]);
    entries.push_back(std::move(data));
  }
  return Open(std::move(entries), lightOnSound, lightBlinkSound, lightClickSound);
}

PictureMatchReviewer* PictureMatchReview::Open(std::vector<keywordData> entries,
                                               const std::string& lightOnSound,
                                               const std::string& lightBlinkSound,
                                               const std::string& lightClickSound) {
  this->lightOnSound = lightOnSound;
  this->lightBlinkSound = lightBlinkSound;
  this->lightClickSound = lightClickSound;
  keywordDatas = std::move(entries);
  gameObject()->SetActive(true);
  PictureMatchReviewer* layouts[] = {pictureMatchReview_6.Get(), pictureMatchReview_7.Get(),
                                     pictureMatchReview_8.Get(), pictureMatchReview_9.Get()};
  size_t n = keywordDatas.size();
  // The layouts start at six words, so 6 gives index 0 and 9 gives index 3. The range test has to
  // come first, as n - 6 is unsigned and would wrap for smaller counts. Outside the range the
  // caller gets null, with this object already active.
  if (n < 6 || n > 9 || !layouts[n - 6]) return nullptr;
  layouts[n - 6]->Open(keywordDatas, lightOnSound, lightBlinkSound, lightClickSound);
  return layouts[n - 6];
}

namespace {
template <class T>
T* OfChild(Engine::Transform* t, int index) {
  return index < t->childCount() ? t->GetChild(index)->GetComponent<T>() : nullptr;
}
}  // namespace

void PictureMatchReviewFrame::Awake() {
  // Remembered because SetFrameOn moves the frame to the overlay and needs the way back.
  originParent = transform()->parent();
  // Parts not set in the scene are taken by position, child 1 the picture and child 2 the text, so
  // the order of the children matters.
  if (!main) main = OfChild<Engine::Image>(transform(), 1);
  if (!keywordText) keywordText = OfChild<Engine::Text>(transform(), 2);
  OnMessage("OnFinishAni", [this] { OnFinishAni(); });
}

void PictureMatchReviewFrame::Set(std::shared_ptr<Engine::Sprite> sprite, const std::string& keyword,
                                  const std::string& sound) {
  if (main) main->SetSprite(std::move(sprite));
  keyword_ = keyword;
  keyword_audioPath = sound;
  if (keywordText) {
    keywordText->SetText(keyword);
    // The word stays hidden while the child looks for the picture; ReviewComplete or OpenResult
    // shows it.
    keywordText->gameObject()->SetActive(false);
  }
}

void PictureMatchReviewFrame::OpenResult(std::shared_ptr<Engine::Sprite> sprite, const std::string& keyword,
                                         const std::string& sound, std::function<void()> onComplete) {
  gameObject()->SetActive(true);
  // The previous result ended with the children at scale zero and the object off; both are undone
  // before showing the next.
  for (int i = 0; i < transform()->childCount(); ++i)
    transform()->GetChild(i)->SetLocalScale(Engine::Vector3::one());
  Set(std::move(sprite), keyword, sound);
  OnComplete = std::move(onComplete);
  // Has to follow Set, which hides the text.
  if (keywordText) keywordText->gameObject()->SetActive(true);
  isPlaying = false;
  if (ResultAnimator)
    ResultAnimator->SetTrigger("Appear");
  else
    isPlaying = true;
  // ResultFlow switches this frame's object off before it calls back, so it runs on the reviewer
  // when one is given as host.
  Engine::MonoBehaviour* host = routineHost ? routineHost.Get() : this;
  host->StartRoutine(ResultFlow());
}

Engine::Routine PictureMatchReviewFrame::ResultFlow() {
  co_await Engine::WaitUntil([this] { return isPlaying; });
  PictureMatch::PlayMatchSound(keyword_audioPath);
  // The two seconds count from the start of the sound, not from its end.
  co_await Engine::WaitForSeconds(2.0f);
  for (int i = 0; i < transform()->childCount(); ++i)
    transform()->GetChild(i)->SetLocalScale(Engine::Vector3::zero());
  gameObject()->SetActive(false);
  // The callback is taken out before it is called, so it can lead to a new OpenResult that stores
  // another one without destroying the function still running.
  if (auto done = std::move(OnComplete)) done();
}

void PictureMatchReviewFrame::OnFinishAni() { isPlaying = true; }

void PictureMatchReviewFrame::ReviewComplete() {
  if (keywordText) keywordText->gameObject()->SetActive(true);
}

void PictureMatchReviewFadeFrame::Awake() {
  if (!main) main = OfChild<Engine::Image>(transform(), 1);
  if (!LightFadeAnimator) LightFadeAnimator = GetComponent<Engine::Animator>();
  OnMessage("OnFinishFadeAni", [this] { OnFinishFadeAni(); });
}

void PictureMatchReviewFadeFrame::Set(std::shared_ptr<Engine::Sprite> sprite) {
  if (main) main->SetSprite(std::move(sprite));
}

void PictureMatchReviewFadeFrame::PlayPinLight(std::function<void()> onComplete) {
  Play("OnPinLight", std::move(onComplete));
}

void PictureMatchReviewFadeFrame::PlayBlinkLight(std::function<void()> onComplete) {
  Play("OnBlinkLight", std::move(onComplete));
}

// The callback is stored before the animation starts, because without an animator the end is
// reported inside this very call and onComplete runs before Play returns.
void PictureMatchReviewFadeFrame::Play(const std::string& trigger, std::function<void()> onComplete) {
  gameObject()->SetActive(true);
  isPlaying = false;
  currentTrigger = trigger;
  OnComplete = std::move(onComplete);
  if (LightFadeAnimator)
    LightFadeAnimator->SetTrigger(trigger);
  else
    OnFinishFadeAni();
}

void PictureMatchReviewFadeFrame::OnFinishFadeAni() {
  currentTrigger.clear();
  isPlaying = true;
  // Taken into a local first, so the callback may start another light on this frame.
  if (auto done = std::move(OnComplete)) done();
}

void PictureMatchReviewer::Awake() {
  // The canvas is found by its name. Without it there is no raycaster, and Update takes no taps.
  if (auto* found = Engine::GameObject::Find("Canvas")) {
    canvas = found->GetComponent<Engine::Canvas>();
    graphicRaycaster = found->GetComponent<Engine::GraphicRaycaster>();
  }
}

// Frames, fade frames and entries belong together by index, and BlinkLight relies on the same
// pairing. Surplus entries are not shown: with seven entries and six frames the review asks six.
void PictureMatchReviewer::Open(std::vector<keywordData> datas, const std::string& lightOn,
                                const std::string& lightBlink, const std::string& lightClick) {
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i < Frames.size() && Frames[i])
      Frames[i]->Set(datas[i].keyword, datas[i].keyword_text, datas[i].keyword_audioPath);
    if (i < FadeFrames.size() && FadeFrames[i]) FadeFrames[i]->Set(datas[i].keyword);
  }
  lightOnSound = lightOn;
  lightBlinkSound = lightBlink;
  lightClickSound = lightClick;
  // Moved last, since the loop above still reads the entries.
  keywordDatas = std::move(datas);
  gameObject()->SetActive(true);
  if (maskLight) maskLight->gameObject()->SetActive(true);
  StartRoutine(ReviewAppearance());
}

// Puts the mask light over the frame, with the sprite for its size. The light-on sound comes with
// the questions alone; the opening passes ask for silence.
void PictureMatchReviewer::SetFrameLight(bool active, const std::string& trigger,
                                         PictureMatchReviewFrame* frame, bool withSound) {
  if (!maskLight || !frame) return;
  if (active && withSound) PictureMatch::PlayMatchSound(lightOnSound);
  Engine::Vector3 at = frame->transform()->position();
  if (frame->frameType == FrameType::big)
    maskLight->bigLightSwitch(active, at, trigger);
  else
    maskLight->smallLightSwitch(active, at, trigger);
}

// Lifts the frame to the overlay or returns it to its own parent, keeping its place on the screen
// either way.
void PictureMatchReviewer::SetFrameOn(bool active, PictureMatchReviewFrame* frame) {
  if (!frame) return;
  Engine::Transform* to = active ? ReviewOverlayParent.Get() : frame->OriginParent();
  if (to) frame->transform()->SetParent(to, true);
}

// Shows the pictures in order, twice: six frames give twelve lights before the first question. The
// first missing frame or fade frame ends its pass.
Engine::Routine PictureMatchReviewer::ReviewAppearance() {
  isPlaying = false;
  co_await Engine::WaitForSeconds(2.0f);
  // The blink below ends by taking taps: a tap during its light would answer before it is asked.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < Frames.size(); ++i) {
      if (!Frames[i] || i >= FadeFrames.size() || !FadeFrames[i]) break;
      co_await Engine::NextFrame();
      Engine::Ref<PictureMatchReviewFrame> frame = Frames[i];
      // Held as a reference and tested again after the waits, as the object may be gone by then.
      Engine::Ref<PictureMatchReviewFadeFrame> fade = FadeFrames[i];
      SetFrameLight(true, "OnPinLight", frame.Get(), false);
      fade->PlayPinLight({});
      // Both animations must end before the light moves on. The waits follow the two starts, which
      // reset the finished marks.
      co_await Engine::WaitUntil([this] { return !maskLight || maskLight->isFinishAni(); });
      co_await Engine::WaitUntil([fade] { return !fade || fade->isPlayingAni(); });
      SetFrameLight(false, "", frame.Get(), false);
      if (fade) fade->gameObject()->SetActive(false);
    }
  co_await BlinkLight();
}

// Asks for one picture not asked before. listIndex holds the earlier picks, and the test against
// count guarantees that a free index is left, or the draw below would never end. With six frames
// and 0, 2 and 5 used, it draws until it gets 1, 3 or 4.
Engine::Routine PictureMatchReviewer::BlinkLight() {
  isPlaying = false;
  int count = static_cast<int>(std::min(Frames.size(), keywordDatas.size()));
  if (count == 0 || static_cast<int>(listIndex.size()) >= count) co_return;
  int pick;
  do pick = Engine::Random::Range(0, count);
  while (std::find(listIndex.begin(), listIndex.end(), pick) != listIndex.end());
  listIndex.push_back(pick);
  currentFrame = Frames[pick];
  Engine::Ref<PictureMatchReviewFadeFrame> fade =
      pick < static_cast<int>(FadeFrames.size()) ? FadeFrames[pick] : nullptr;
  PictureMatch::PlayMatchSound(lightBlinkSound);
  co_await Engine::NextFrame();
  SetFrameLight(true, "OnBlinkLight", currentFrame.Get(), true);
  if (fade) fade->PlayBlinkLight({});
  co_await Engine::WaitUntil([this] { return !maskLight || maskLight->isFinishAni(); });
  co_await Engine::WaitUntil([fade] { return !fade || fade->isPlayingAni(); });
  // The frame is lifted once its light has ended, and taps open last of all, so an early tap on
  // the right picture does not count.
  SetFrameOn(true, currentFrame.Get());
  if (fade) fade->gameObject()->SetActive(false);
  isPlaying = true;
}

void PictureMatchReviewer::Update() {
  bool newTouch = Engine::Input::GetMouseButtonDown(0);
  clickInput = newTouch || Engine::Input::GetMouseButton(0);
  if (!isPlaying || confirmKeyword.size() >= std::min(Frames.size(), keywordDatas.size())) return;
  // A new press is needed; a finger already resting on the screen when the taps open does not
  // answer.
  if (!newTouch || !graphicRaycaster) return;
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  raycastResults = graphicRaycaster->RaycastAt({pointer.x, pointer.y});
  for (auto& hit : raycastResults) {
    // Other graphics under the finger are passed over. The first hit with this name part decides,
    // and if it is not the picture asked for, the tap is ignored without a sound or a record.
    if (!hit.gameObject || hit.gameObject->name().find("Frame_") == std::string::npos) continue;
    auto* frame = hit.gameObject->GetComponent<PictureMatchReviewFrame>();
    if (frame && currentFrame && frame->keywordString() == currentFrame->keywordString() &&
        std::find(confirmKeyword.begin(), confirmKeyword.end(), frame->keywordString()) ==
            confirmKeyword.end())
      OnTapped(frame);
    return;
  }
}

void PictureMatchReviewer::OnTapped(PictureMatchReviewFrame* frame) {
  // Closes the taps first, so a second press while the result shows cannot record the word again;
  // BlinkLight opens them for the next question.
  isPlaying = false;
  PictureMatch::PlayMatchSound(lightClickSound);
  frame->ReviewComplete();
  confirmKeyword.push_back(frame->keywordString());
  DataCollection_PictureMatchReview record;
  record.interactedWord = frame->keywordString();
  DataCollectionCommonActivityReq req;
  req.specificField = Engine::JsonUtility::ToJson(record);
  req.eventName = "action_response";
  ActivityDataCollectionManager::LogRecord(req);
  // Light off and frame back in its place before the dark backing and the result come up.
  SetFrameLight(false, "", currentFrame.Get(), false);
  SetFrameOn(false, currentFrame.Get());
  if (BigReviewBlack) BigReviewBlack->SetActive(true);
  if (!ResultFrame) return;
  // Must be set before OpenResult, which picks the routine's host at once.
  ResultFrame->routineHost = this;
  Engine::Ref<PictureMatchReviewer> self = this;
  ResultFrame->OpenResult(frame->keywordSprite(), frame->keywordString(), frame->keywordAudioPath(), [self] {
    if (!self) return;
    if (self->BigReviewBlack) self->BigReviewBlack->SetActive(false);
    // The word just tapped is already counted: with six pictures the sixth tap makes 6 >= 6 and
    // leads to the outro, the fifth to another question.
    if (self->confirmKeyword.size() >= std::min(self->Frames.size(), self->keywordDatas.size()))
      self->StartRoutine(self->OuttroStart());
    else
      self->StartRoutine(self->BlinkLight());
  });
}

// Gathers the frames under one parent without moving them on the screen and leaves them in view
// for 1.5 s. finished_ is set before the outro is called, so code reached from that call already
// sees the review as done.
Engine::Routine PictureMatchReviewer::OuttroStart() {
  isPlaying = false;
  for (auto& frame : Frames)
    if (frame && MaskOnFrameParent) frame->transform()->SetParent(MaskOnFrameParent.Get(), true);
  co_await Engine::WaitForSeconds(1.5f);
  finished_ = true;
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

}  // namespace Exercise_PictureMatch_Review
