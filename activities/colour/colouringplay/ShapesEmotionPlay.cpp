/*
 * Runs the play from loading its content row to the call that starts the outro. Awake hides what
 * is not needed yet and reads the row; Start creates the shapes, gives the stickers their drop
 * callback and begins the tutorial or a prompt. OnDrop puts faces on the shapes and picks the next
 * prompt, the arrows slide between the shapes, and done moves both to the second canvas, where
 * taps reach OnClickShape. current_ holds the one routine that later steps may replace, while
 * slides, the view change and keyword effects run beside it.
 */
#include "activities/colour/colouringplay/ShapesEmotionPlay.h"

#include <memory>
#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Zentri {

using Colouring::ColoringItem;
using Colouring::EmotionDragHandler;
using Engine::GameObject;

namespace {

constexpr int kEffectChannel = 0;
constexpr int kMusicChannel = 1;
constexpr float kRightShapeX = 330;

// A missing optional column becomes an empty string, so the checks and callers test only for
// empty.
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }

// An unset reference is skipped, so a scene that lacks an object still runs.
void Show(const Engine::Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the component's whole game object on or off, not merely the component.
template <class C>
void Show(const Engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Changes only the alpha and keeps the colour, so an image can be made invisible before TweenFade
// brings it in.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  auto c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

}  // namespace

// ---- set-up ----

bool ShapesColoringPlayManager::Require(bool holds, std::string_view check) {
  if (holds) return true;
  // One entry here is enough to make refused() true, which stops Start before it creates the
  // shapes.
  failedChecks_.emplace_back(check);
  Debug::LogError(Engine::Format("ShapesColoringPlay : check failed \"{0}\", key {1}", check, exerciseID_));
  return false;
}

// Copies the row into dataInfo_ and runs the checks on it. The later indexing of ShapesText,
// ShapesSound and ShapesSize relies on the sizes checked here.
void ShapesColoringPlayManager::ReadRow() {
  // Set before any check, because Require prints the key with each failure.
  exerciseID_ = GlobalStateData::exerciseInfo->exerciseID;
  auto r = Orvane::MasterTableZentriShapesColoring::GetInfo(exerciseID_);
  if (!r) {
    // A missing row counts as a failed check and leaves dataInfo_ empty, so a play that is not
    // refused has a row.
    Require(false, "row exists");
    return;
  }
  ShapesColoringPlayRow row;
  row.ShapesText = r->ShapesText;
  row.ShapesSound = r->ShapesSound;
  row.ShapesSize = r->ShapesSize;
  row.SoundSfx = Txt(r->SoundSfx);
  row.SoundBG = Txt(r->SoundBG);
  row.IntroSentence = Txt(r->IntroSentence);
  row.IntroSentenceAudio = Txt(r->IntroSentenceAudio);
  row.OutroSentence = r->OutroSentence;
  row.OutroSentenceAudio = r->OutroSentenceAudio;
  // The checks are collected first and then passed on one by one, so the log shows each failed
  // column and not just the first.
  Activities::RowChecks need;
  need(row.ShapesText.size() >= 2 && !row.ShapesText[0].empty() && !row.ShapesText[1].empty(),
       "a word for each shape");
  need(row.ShapesSound.size() >= 2 && !row.ShapesSound[0].empty() && !row.ShapesSound[1].empty(),
       "a sound for each shape");
  need(row.ShapesSize.size() >= 4, "a ray area size for each shape");
  need.FrameColumns(row.IntroSentence, row.IntroSentenceAudio, row.OutroSentence, row.OutroSentenceAudio);
  for (const auto& check : need.failed()) Require(false, check);
  // The row is kept even when a check failed. A filled dataInfo_ therefore does not mean the row
  // is usable; refused() decides that.
  dataInfo_ = std::move(row);
}

void ShapesColoringPlayManager::Awake() {
  // The first manager keeps the slot; OnDestroy clears it only for the manager that holds it.
  if (!*instance_) *instance_ = this;
  Show(autofade, false);
  Show(doneButton, false);
  Show(doneKeywordButton, false);
  Show(particle, false);
  // canvas[0] is the emotion view and canvas[1] the keyword view; ToKeywordView swaps them later.
  Show(canvas[0], true);
  Show(canvas[1], false);
  if (tutorialHand) {
    // Tutorial fades the hand in from this zero alpha.
    SetAlpha(tutorialHand.Get(), 0);
    tutorialHand->gameObject()->SetActive(false);
  }
  if (backButton) {
    // The listener holds a Ref and tests it, so a click that arrives after the manager is gone
    // does nothing.
    Engine::Ref<ShapesColoringPlayManager> self = this;
    backButton->onClick.AddListener([self] {
      if (self) self->OnClickBack();
    });
  }
  // Read in Awake, so that Start already knows whether the play is refused.
  ReadRow();
  if (dataInfo_ && dataInfo_->SoundBG.empty()) Debug::LogError("###### dataInfo.SoundBG is null #####");
}

void ShapesColoringPlayManager::Start() {
  if (!dataInfo_) Debug::LogError(Engine::Format("not found MasterInfoZentriCounting id : {0}", exerciseID_));
  // Covers both a missing row and a row with bad columns. Everything below may dereference
  // dataInfo_ because of this return.
  if (refused()) {
    // No play: only the back button acts.
    for (auto& emotion : emotions)
      if (emotion) emotion->isDragging = false;
    return;
  }
  const auto& r = *dataInfo_;
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::zarn, r.IntroSentence, r.OutroSentence,
                               kSoundFolder, "Sounds_common", r.IntroSentenceAudio, r.OutroSentenceAudio, {});
  if (!r.SoundBG.empty()) EngineExtension::PlaySound(r.SoundBG, kSoundFolder, true, kMusicChannel);
  // Closing stores 1 under this key, so the hand is shown while the value is still 0 or absent.
  isTutorial = Engine::Preferences::GetInt(*GlobalStateData::vaz_lesson_mid, 0) == 0;
  // The right arrow first appears after a drop on the left shape, the left arrow after a slide to
  // the right.
  Show(r_Button, false);
  Show(l_Button, false);
  CreateShapes();
  Engine::Ref<ShapesColoringPlayManager> self = this;
  // Drops are tested against canvas[0], where the shapes are. SetImage also locks each sticker, so
  // AllowDragging has to come later: at once without a tutorial, or at the end of Tutorial.
  for (auto& emotion : emotions)
    if (emotion)
      emotion->SetImage(canvas[0].Get(),
                        [self](const auto& results, EmotionDragHandler& handler, GameObject* dragged) {
                          if (self) self->OnDrop(results, handler, dragged);
                        });
  if (isTutorial) {
    SwitchRoutine(Tutorial());
  } else {
    AllowDragging();
    SwitchRoutine(EmotionPrompt());
  }
}

void ShapesColoringPlayManager::CreateShapes() {
  // Needs a row that passed its checks: the four sizes are read below without another test.
  const auto& sizes = dataInfo_->ShapesSize;
  auto make = [&](const std::shared_ptr<Engine::TemplateAsset>& made, Engine::Vector3 at,
                  int picture) -> GameObject* {
    // Without a template the shape stays null. ShapeItem and Attach both accept that and return
    // null.
    if (!made) {
      Debug::LogError("coloring item template is null.");
      return nullptr;
    }
    auto* object = made->Instantiate(ShapesColoring.Get());
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({1, 1, 1});
    if (auto* item = object->GetComponent<ColoringItem>()) {
      item->Apply(picture);
      item->ApplySize(static_cast<float>(Size));
      const auto p = static_cast<size_t>(picture) * 2;
      // The sizes lie in pairs, left shape first: picture 0 reads entries 0 and 1, picture 1 reads
      // entries 2 and 3. That is why ReadRow asks for at least four.
      item->ApplyRaySize(static_cast<float>(sizes[p]), static_cast<float>(sizes[p + 1]));
      // Without a handed outline the outline image would cover the paint.
      if (item->outline && !item->outline->sprite()) item->outline->SetEnabled(false);
    }
    return object;
  };
  shapeObjLeft = make(coloringItemLeft, {0, 0, 0}, 0);
  // The right shape waits 330 to the side of the left one in the same holder. SlideTo moves the
  // holder by -330, which puts this shape at 330 - 330 = 0, where the left one was.
  shapeObjRight = make(coloringItemRight, {kRightShapeX, 0, 0}, 1);
  // Hidden until the right arrow is clicked, so the first drop can only land on the left shape.
  Show(shapeObjRight, false);
}

// Any index other than 0 means the right shape. ToKeywordView puts the keyword copies into the
// same two references, so this works in both views.
ColoringItem* ShapesColoringPlayManager::ShapeItem(int i) const {
  const auto& shape = i == 0 ? shapeObjLeft : shapeObjRight;
  return shape ? shape->GetComponent<ColoringItem>() : nullptr;
}

void ShapesColoringPlayManager::AllowDragging() {
  for (auto& emotion : emotions)
    if (emotion) emotion->isDragging = true;
}

// ---- routines ----

void ShapesColoringPlayManager::StopCurrent() {
  // Clearing the handle afterwards keeps a later call from stopping the same routine twice.
  if (current_) StopRoutine(current_);
  current_ = {};
}

// Ends the tutorial, prompt or particle routine in progress before starting the next, so two
// prompts don't run at once. A routine that is itself current_ must not call this, since it would
// stop itself; Tutorial and Particle assign current_ directly instead.
void ShapesColoringPlayManager::SwitchRoutine(Engine::Routine routine) {
  StopCurrent();
  current_ = StartRoutine(std::move(routine));
}

// Takes 0.5 + 1 + 1.5 + 0.5 = 3.5 seconds with the hand, and only the first 0.5 without it. The
// stickers stay locked until the end in both cases.
Engine::Routine ShapesColoringPlayManager::Tutorial() {
  co_await Engine::WaitForSeconds(0.5f);
  // The hand needs both ends of its path. If one is missing the waits shrink to zero, but dragging
  // is still unlocked below.
  const bool shown = tutorialHand && tutorialPosition[0] && tutorialPosition[1];
  if (shown) {
    tutorialHand->transform()->SetPosition(tutorialPosition[0]->position());
    tutorialHand->gameObject()->SetActive(true);
    Engine::TweenFade(tutorialHand.Get(), 1, 0.5f);
  }
  // Half a second for the fade-in and half a second of rest before the hand moves.
  co_await Engine::WaitForSeconds(shown ? 1.0f : 0.0f);
  if (tutorialHand && tutorialPosition[1])
    Engine::TweenMove(tutorialHand->transform(), tutorialPosition[1]->position(), 1);
  // The move takes 1 second; the hand then rests for 0.5 before it fades.
  co_await Engine::WaitForSeconds(shown ? 1.5f : 0.0f);
  if (tutorialHand) Engine::TweenFade(tutorialHand.Get(), 0, 0.5f);
  co_await Engine::WaitForSeconds(shown ? 0.5f : 0.0f);
  if (tutorialHand) tutorialHand->gameObject()->SetActive(false);
  AllowDragging();
  // Assigned directly, because current_ is still this routine and SwitchRoutine would stop it from
  // within.
  current_ = StartRoutine(EmotionPrompt());
}

// Loops until it is stopped. The wait comes first, so each restart gives the child five quiet
// seconds before the stickers move.
Engine::Routine ShapesColoringPlayManager::EmotionPrompt() {
  while (true) {
    co_await Engine::WaitForSeconds(5);
    for (auto& emotion : emotions)
      if (emotion) emotion->SetAnimator("affordance");
  }
}

// Also runs until stopped. Two pulses take 4 × 0.22 = 0.88 seconds, so with the wait a round lasts
// 5.88 seconds.
Engine::Routine ShapesColoringPlayManager::ArrowPrompt() {
  while (true) {
    co_await Engine::WaitForSeconds(5);
    for (int pulse = 0; pulse < 2; ++pulse) {
      if (r_Button) Engine::TweenScale(r_Button->transform(), 1.3f, 0.22f);
      co_await Engine::WaitForSeconds(0.22f);
      if (r_Button) Engine::TweenScale(r_Button->transform(), 1.0f, 0.22f);
      co_await Engine::WaitForSeconds(0.22f);
    }
  }
}

// Shows the effect for one second. When arrowPromptAfter is set, the prompt for the right arrow
// follows.
Engine::Routine ShapesColoringPlayManager::Particle(bool arrowPromptAfter) {
  Show(particle, true);
  co_await Engine::WaitForSeconds(1);
  Show(particle, false);
  // This routine ends here: the follow-up takes its place.
  current_ = arrowPromptAfter ? StartRoutine(ArrowPrompt()) : Engine::RoutineHandle{};
}

// ---- the emotion view ----

GameObject* ShapesColoringPlayManager::Attach(GameObject* shape, GameObject* dragged) {
  auto* item = shape ? shape->GetComponent<ColoringItem>() : nullptr;
  // Null tells OnDrop that no face is worn, and the done button then stays hidden.
  if (!item || !dragged) return nullptr;
  // A clone is needed because OnEndDrag destroys the dragged copy right after the drop callback.
  // As a child of the ray area, the face goes along when the shape is slid or cloned.
  auto* face = Engine::Instantiate(dragged, item->RayArea() ? item->RayArea()->transform() : nullptr);
  if (auto* emotion = face->GetComponent<Colouring::EmotionItem>()) {
    // A worn face must not be dragged off again, and its animation rests until KeywordEffect
    // enables the animator.
    emotion->isDragging = false;
    if (emotion->animator) emotion->animator->SetEnabled(false);
  }
  // Worn faces let drops and taps through to the shape's ray area.
  for (auto* graphic : face->GetComponentsInChildren<Engine::Graphic>(true)) graphic->raycastTarget = false;
  item->AddEmotion(face);
  return face;
}

void ShapesColoringPlayManager::OnDrop(const std::vector<Engine::RaycastResult>& results, EmotionDragHandler&,
                                       GameObject* dragged) {
  // A missed drop may stop the Particle routine before it hides the effect itself, so the effect
  // is hidden here first.
  Show(particle, false);
  int side = -1;
  // The first hit whose name holds a marker decides the side. Hits without one, such as a dragged
  // copy named after its sticker, are passed over; if none matches, side stays -1 and the drop is
  // a miss.
  for (const auto& hit : results) {
    if (!hit.gameObject) continue;
    const auto& name = hit.gameObject->name();
    if (name.find("RayLeft") != std::string::npos)
      side = 0;
    else if (name.find("RayRight") != std::string::npos)
      side = 1;
    if (side >= 0) break;
  }
  const auto& sfx = dataInfo_ ? dataInfo_->SoundSfx : std::string();
  if (side == 0) {
    leftFinish = true;
    // A second drop on the same shape replaces its face.
    if (emoticonLeft) Engine::Destroy(emoticonLeft.Get());
    emoticonLeft = Attach(shapeObjLeft.Get(), dragged);
    EngineExtension::PlayOneShotSound(sfx, kSoundFolder, kEffectChannel);
    Show(r_Button, true);
    // The arrow prompt follows only until the right arrow has been clicked once; after that the
    // child knows the way.
    SwitchRoutine(Particle(!moveRightLayer));
  } else if (side == 1) {
    rightFinish = true;
    if (emoticonRight) Engine::Destroy(emoticonRight.Get());
    emoticonRight = Attach(shapeObjRight.Get(), dragged);
    EngineExtension::PlayOneShotSound(sfx, kSoundFolder, kEffectChannel);
    SwitchRoutine(Particle(false));
  }
  if (side >= 0) {
    // Goes by the worn faces rather than the finish flags, because Attach can return null after a
    // flag was set.
    if (emoticonLeft && emoticonRight) Show(doneButton, true);
    return;
  }
  // After a miss the fitting prompt starts again with a fresh five seconds: the arrow while the
  // right shape is still unseen, the stickers while neither shape has had a drop. With the left
  // done and the arrow used, the current routine is left alone.
  if (leftFinish) {
    if (!moveRightLayer) SwitchRoutine(ArrowPrompt());
  } else if (!rightFinish) {
    SwitchRoutine(EmotionPrompt());
  }
}

// The shapes swap at once and the holder then slides the right one in. moveRightLayer stays true
// from here on, which ends the arrow prompts.
void ShapesColoringPlayManager::OnClickRightArrow() {
  moveRightLayer = true;
  // Hidden during the slide, so a second click cannot start another one.
  Show(r_Button, false);
  Show(shapeObjRight, true);
  Show(shapeObjLeft, false);
  StartRoutine(SlideTo(-kRightShapeX, true));
}

void ShapesColoringPlayManager::OnClickLeftArrow() {
  // Hidden for the same reason; SlideTo brings the right arrow back when the left shape has
  // arrived.
  Show(l_Button, false);
  Show(shapeObjLeft, true);
  Show(shapeObjRight, false);
  StartRoutine(SlideTo(0, false));
}

// Moves the holder, waits for the move to end and then shows the arrow for the way back. It is not
// kept in current_, so it may call SwitchRoutine and StopCurrent without ending itself.
Engine::Routine ShapesColoringPlayManager::SlideTo(float x, bool toRight) {
  // Locals of a routine stay at its outermost scope: they live across its waits.
  auto done = std::make_shared<bool>(!ShapesColoring);
  // With no holder, done starts out true and the wait ends at once. OnKill sets it too, so a tween
  // that is cut short cannot leave the routine waiting.
  if (ShapesColoring)
    Engine::TweenLocalMoveX(ShapesColoring.Get(), x, 0.3f)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([done] { *done = true; })
        .OnKill([done] { *done = true; });
  Engine::WaitUntil slid([done] { return *done; });
  co_await slid;
  if (toRight) {
    Show(l_Button, true);
    // The stickers are prompted only while the right shape has had no drop.
    if (!rightFinish) SwitchRoutine(EmotionPrompt());
  } else {
    Show(r_Button, true);
    // The left shape already had its drop, or the right arrow would not have been shown, so no
    // prompt is needed here.
    StopCurrent();
  }
}

void ShapesColoringPlayManager::OnClickDone() {
  Show(doneButton, false);
  // The prompt must end here, since ToKeywordView is started beside current_ and would not replace
  // it.
  StopCurrent();
  // No new drag may begin while the shapes are being copied and their originals destroyed.
  for (auto& emotion : emotions)
    if (emotion) emotion->isDragging = false;
  StartRoutine(ToKeywordView());
}

// ---- the keyword view ----

GameObject* ShapesColoringPlayManager::ToKeywordLayer(GameObject* shape, int i) {
  // A shape that was not created leaves its slot empty.
  if (!shape) return nullptr;
  // The clone brings the worn face along, as it hangs below the ray area. The caller must store
  // the returned copy, because the original is destroyed at the end.
  auto* copy = Engine::Instantiate(shape, layer[static_cast<size_t>(i)].Get());
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->transform()->SetLocalScale({1, 1, 1});
  // The shape that was out of view is inactive and so is its clone; the keyword view shows both.
  copy->SetActive(true);
  if (auto* item = copy->GetComponent<ColoringItem>(); item && item->RayArea()) {
    auto* area = item->RayArea()->gameObject();
    // The ray area that took the drops now takes the taps. A button already there is reused, so
    // the object does not get two.
    auto* button = area->GetComponent<Engine::Button>();
    if (!button) button = area->AddComponent<Engine::Button>();
    Engine::Ref<ShapesColoringPlayManager> self = this;
    button->onClick.AddListener([self, i] {
      if (self) self->OnClickShape(i);
    });
  }
  Engine::Destroy(shape);
  return copy;
}

// Fades the cover in, swaps the canvases behind it, fills the keyword view and fades the cover
// out. With fadeTime at 0.5 the two fades take about a second.
Engine::Routine ShapesColoringPlayManager::ToKeywordView() {
  if (autofade) {
    SetAlpha(autofade.Get(), 0);
    autofade->gameObject()->SetActive(true);
    Engine::TweenFade(autofade.Get(), 1, fadeTime);
  }
  // Waits even without a fader, and the swap happens only when the cover is opaque.
  co_await Engine::WaitForSeconds(fadeTime);
  Show(canvas[0], false);
  Show(canvas[1], true);
  co_await Engine::NextFrame();
  // Storing the copies keeps ShapeItem pointing at live shapes once the originals are gone.
  shapeObjLeft = ToKeywordLayer(shapeObjLeft.Get(), 0);
  shapeObjRight = ToKeywordLayer(shapeObjRight.Get(), 1);
  const auto& words = dataInfo_->ShapesText;
  for (int i = 0; i < 2; ++i) {
    auto& image = i == 0 ? keywordLeft : keywordRight;
    if (!image) continue;
    // The word is part of the picture's path: key 7 with the word star gives
    // Shapes_Coloring7/img_star.
    const auto path =
        Engine::Format("Shapes_Coloring{0}/img_{1}", exerciseID_, words[static_cast<size_t>(i)]);
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    if (!sprite) Debug::LogErrorFormat("not load Resources : {0}", path);
    image->SetSprite(sprite);
    // The native size comes from the sprite, so it is taken only when one was loaded.
    if (sprite) image->SetNativeSize();
    // The pictures start invisible; KeywordEffect and Closing fade them in.
    SetAlpha(image.Get(), 0);
  }
  if (autofade) Engine::TweenFade(autofade.Get(), 0, fadeTime);
  co_await Engine::WaitForSeconds(fadeTime);
  Show(autofade, false);
  // Only now, with the cover gone, is the first shape prompted.
  ShapePrompt();
}

// Prompts the first shape not tapped yet: the left one at the start, the right one once the left
// was tapped, none after both. If the right one is tapped first, the left one is prompted next.
void ShapesColoringPlayManager::ShapePrompt() {
  const int next = !keywordPlaying[0] ? 0 : !keywordPlaying[1] ? 1 : -1;
  if (next < 0) return;
  if (auto* item = ShapeItem(next)) item->AffordanceStart(true);
}

void ShapesColoringPlayManager::OnClickShape(int i) {
  // A tap is ignored while another keyword is on show, and during the closing, which leaves
  // isKeywordPlaying set.
  if (isKeywordPlaying || i < 0 || i > 1 || !dataInfo_) return;
  // Despite its name this entry means that the shape has been tapped. It is not reset afterwards,
  // so ShapePrompt and KeywordEffect can tell which shapes are done.
  keywordPlaying[static_cast<size_t>(i)] = true;
  // Both prompts are switched off first; ShapePrompt below turns on the one still due.
  for (int s = 0; s < 2; ++s)
    if (auto* item = ShapeItem(s)) item->AffordanceStart(false);
  const auto& word = dataInfo_->ShapesText[static_cast<size_t>(i)];
  CommonDataCollectionManager::AudioPlayed(word);
  CommonDataCollectionManager::TextDisplayed(word);
  ColoringShapeData record;
  record.interacted = word;
  // isInReview turns true only when an effect ends with both shapes tapped, so the first tap on
  // each shape is recorded as false and later repeats as true.
  record.inReview = isInReview;
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(record));
  EngineExtension::PlayOneShotSound(dataInfo_->ShapesSound[static_cast<size_t>(i)], kSoundFolder,
                                    kEffectChannel);
  StartRoutine(KeywordEffect(i));
  ShapePrompt();
}

// Holds isKeywordPlaying for 3 + 0.5 seconds, during which further taps are dropped.
Engine::Routine ShapesColoringPlayManager::KeywordEffect(int i) {
  isKeywordPlaying = true;
  auto* item = ShapeItem(i);
  // Kept as a Ref because the object may be destroyed during the waits; each use after them tests
  // it again.
  Engine::Ref<Engine::Animator> face = item ? item->FindEmotionAnimator() : nullptr;
  Engine::Ref<Engine::Image> keyword = i == 0 ? keywordLeft : keywordRight;
  if (face) {
    // Attach switched the animator off, so it has to be enabled before it can take the trigger.
    face->SetEnabled(true);
    face->SetTrigger("emoAni");
  }
  if (keyword) Engine::TweenFade(keyword.Get(), 1, 0.5f);
  co_await Engine::WaitForSeconds(3);
  if (face) face->SetEnabled(false);
  if (keyword) Engine::TweenFade(keyword.Get(), 0, 0.5f);
  co_await Engine::WaitForSeconds(0.5f);
  isKeywordPlaying = false;
  // Tested after the flag is cleared, so the done button appears when the second keyword has
  // faded, not at the tap. Repeats pass here too and change nothing.
  if (keywordPlaying[0] && keywordPlaying[1]) {
    Show(doneKeywordButton, true);
    isInReview = true;
  }
}

void ShapesColoringPlayManager::OnClickKeywordDone() {
  // The closing runs once.
  if (closing_) return;
  // Set before anything else, so a second click returns early and the outro is not started twice.
  closing_ = true;
  // Also ends a KeywordEffect still running from a repeat tap, which would otherwise fade its
  // picture out during the closing.
  StopAllRoutines();
  current_ = {};
  for (int s = 0; s < 2; ++s)
    if (auto* item = ShapeItem(s)) item->AffordanceStart(false);
  SwitchRoutine(Closing());
}

Engine::Routine ShapesColoringPlayManager::Closing() {
  // Not cleared again, so taps on the shapes have no effect from here on.
  isKeywordPlaying = true;
  if (keywordLeft) Engine::TweenFade(keywordLeft.Get(), 1, 0.5f);
  if (keywordRight) Engine::TweenFade(keywordRight.Get(), 1, 0.5f);
  // Lets the 0.5 second fades finish, so both keywords are fully visible when the picture is
  // taken.
  co_await Engine::WaitForSeconds(1);
  // Stored before the capture, so the next start skips the tutorial even if the capture does not
  // call back.
  Engine::Preferences::SetInt(*GlobalStateData::vaz_lesson_mid, 1);
  Engine::Ref<ShapesColoringPlayManager> self = this;
  // The capture may call this after the manager is gone, hence the Ref. Without a capture view it
  // is called directly, so the outro starts either way.
  auto finished = [self] {
    if (!self) return;
    Debug::Log("capture finished.");
    self->isComplete = true;
    SequenceManager::S_Outro(std::nullopt, 1);
  };
  if (capture)
    capture->Apply(finished, /*save=*/true, /*upload=*/false, /*captureAni=*/true);
  else
    finished();
}

// ---- back and teardown ----

void ShapesColoringPlayManager::OnClickBack() {
  // Works once: the flag is cleared below, so a second tap does not close the unit again. With no
  // LessonRoot present the tap is ignored and the button stays usable.
  if (!isBackButton || !LessonRoot::Present()) return;
  isBackButton = false;
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  LessonRoot::BeforeSceneChange();
}

void ShapesColoringPlayManager::OnDestroy() {
  SoundManager::AllStop();
  // The routines use this object's members, so they end before it goes.
  StopAllRoutines();
  // Only the tweens of this scene's objects: the lesson frame's and kept objects' run on.
  if (gameObject()) Engine::Tweens::KillInScene(gameObject()->scene());
  // Another manager may hold the slot, and its entry must stay.
  if (instance_->Get() == this) *instance_ = nullptr;
  ColoringPlay::OnDestroy();
}

}  // namespace Zentri
