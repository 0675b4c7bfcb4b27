/*
 * Runs the word tracing play as a chain of routines over shared counters for the word, letter and
 * stroke. Loading checks the lesson row and shuffles the words; then each word is built, zoomed
 * onto and armed for the handle. The handle calls back after every stroke, and that callback moves
 * on to the next stroke, letter or word. A finished word is baked and moved to its plate, after
 * which either the next word is built or the review starts. Plates and finished words are kept in
 * play order, so row data is reached through the shuffled index list.
 */
#include <algorithm>

#include "activities/common/SceneKit.h"
#include "activities/common/Shuffles.h"
#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "activities/reading_writing/tracing_words/TracingWordsRules.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace TracingWords {

using Engine::Transform;
using Engine::Vector3;

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
// Letter templates sit this far apart in the word container.
constexpr float kLetterSpacing = LetterBox::width + 20;
// Three letters of a zoomed-in view, outlines and all, fit the narrowest screen beside the back
// button.
constexpr float kContainerScale = 0.22f;

// A missing effect counts as 0 seconds, so the waits built on it shrink to nothing instead of
// failing.
float Duration(const Engine::ParticleSystem* fx) { return fx ? fx->main.duration : 0; }
void PlayFx(Engine::ParticleSystem* fx) {
  if (fx) fx->Play();
}
// The image's alpha from `from` to `to` in 1 s.
Engine::Routine FadeImage(Engine::Ref<Engine::Image> image, float from, float to) {
  // The clamp makes the last step land exactly on `to`. Fading from 1 to 0, a quarter of a second
  // in gives alpha 0.75. The image is tested again on each frame because it may go while the
  // routine sleeps.
  for (float t = 0; t < 1;) {
    co_await Engine::NextFrame();
    t = std::min(1.0f, t + Engine::Time::deltaTime());
    if (image) image->SetColor({1, 1, 1, from + (to - from) * t});
  }
}
void Trigger(Transform* t, const char* name) {
  if (!t) return;
  if (auto* animator = t->GetComponent<Engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

TracingWordsManager::TracingWordsManager() : ActivityManager(SoundBundleName, "TracingWords") {}

std::shared_ptr<Engine::AudioClip> TracingWordsManager::LoadSound(const std::string& name) const {
  if (name.empty()) return nullptr;
  return ::Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", SoundBundleName, name));
}

// An index out of range or a clip that did not load is passed over in silence; LoadData leaves
// empty entries in the list, so both checks are needed.
void TracingWordsManager::PlaySfx(int index) const {
  if (index < 0 || index >= static_cast<int>(effectSounds_.size()) ||
      !effectSounds_[static_cast<size_t>(index)])
    return;
  SoundManager::PlayOneShot(effectSounds_[static_cast<size_t>(index)], 1, Sfx);
}

// Gives the word now being played, by way of the shuffled order. With randomIndex_ {2, 0, 1} and
// clearCount_ 0 it is the row's third word. Once the last word is done clearCount_ equals the
// list's size and the result is empty.
std::string TracingWordsManager::CurrentWord() const {
  if (clearCount_ < 0 || clearCount_ >= static_cast<int>(randomIndex_.size())) return {};
  return keywords_[static_cast<size_t>(randomIndex_[static_cast<size_t>(clearCount_)])];
}

// Checks the whole row before it fills any list, so a refused row leaves the word, picture and
// sound lists empty. On success the lists share the row's order, and randomIndex_ alone holds the
// order of play.
bool TracingWordsManager::LoadData() {
  auto row = ReadRow<Orvane::MasterTableZentriTracingWords>();
  if (!row) return false;
  row_ = *row;
  const auto& r = row_;
  const size_t words = r.QuestionKeyword.size();
  RowChecks need;
  need(words > 0, "a word");
  need(r.QuestionImage.size() == words, "a picture per word");
  need(r.ZentriTracingWordsObjectAudio.size() == words, "a spoken word per word");
  // PlaySfx is called with the values of SFXIndex, which run from 0 to 6, so seven entries are the
  // least that covers them.
  need(r.SoundEffect.size() >= 7, "seven sound effects");
  need(r.InstText.size() >= 2 && r.InstAudio.size() >= 2, "two instruction texts and sounds");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  // One or two words use the review stage's first child as layout, three or more its second.
  const int layout = words <= 2 ? 0 : 1;
  auto* plates = reviewStage && reviewStage->childCount() > layout ? reviewStage->GetChild(layout) : nullptr;
  need(plates && static_cast<size_t>(plates->childCount()) >= words, "a review plate per word");
  // Each letter's template, in the layout the strokes are read by.
  bool templates = true;
  // The trial letters hang under an inactive object that is destroyed right after the check, so
  // none of them stays in the scene.
  auto* scratch = Engine::GameObject::Create("LetterCheck");
  scratch->SetActive(false);
  for (const auto& word : r.QuestionKeyword) {
    const auto letters = LettersOf(word);
    // A word that yields no letters refuses the row too. The loop goes on after a failure, so
    // every bad template gets its own log line.
    templates = templates && !letters.empty();
    for (char c : letters) {
      const auto path = Engine::Format("{0}/gr_{1}", LetterFolder, std::string(1, c));
      auto asset = ::Resources::Load<Engine::TemplateAsset>(path);
      auto* letter = asset ? asset->Instantiate(scratch->transform()) : nullptr;
      // Agrees also holds for a letter with no strokes, guides or masks at all, since 0 equals 0;
      // the second test turns such a letter away.
      const bool fits = letter && ReadLetter(letter->transform()).Agrees() &&
                        !ReadLetter(letter->transform()).strokes.empty();
      if (!fits) Debug::LogError(Engine::Format("letter template {0} is missing or out of layout", path));
      templates = templates && fits;
    }
  }
  Engine::DestroyImmediate(scratch);
  need(templates, "a letter template of strokes, guides, a shadow and masks for every letter");
  // Below this point reviewStage and plates are used without a null check. That rests on the
  // review plate requirement above, which must stay in the list.
  if (!Accept(need)) return false;

  bgm_ = LoadSound(Txt(r.SoundBgm));
  if (!bgm_) Debug::LogError("Not Found SoundBgm in TracingWordsManager.");
  keywords_ = r.QuestionKeyword;
  // Entries that do not load keep their places (as empty ones), so the lists stay with the words.
  for (const auto& path : r.QuestionImage) {
    auto sprite = EngineExtension::LoadSprite(path);
    if (!sprite) Debug::LogError(Engine::Format("Not Load QuestionImage : {0}", path));
    keywordImages_.push_back(sprite);
  }
  for (const auto& name : r.ZentriTracingWordsObjectAudio) {
    auto clip = LoadSound(name);
    if (!clip) Debug::LogError(Engine::Format("Not Load ZentriTracingWordsObjectAudio : {0}", name));
    keywordSounds_.push_back(clip);
  }
  for (const auto& name : r.SoundEffect) {
    auto clip = LoadSound(name);
    if (!clip) Debug::LogError(Engine::Format("Not Load SoundEffect : {0}", name));
    effectSounds_.push_back(clip);
  }
  for (const auto& name : r.InstAudio) {
    auto clip = LoadSound(name);
    if (!clip) Debug::LogError(Engine::Format("Not Load InstAudio : {0}", name));
    instSounds_.push_back(clip);
  }
  instDC_ = r.InstText;
  for (const auto& word : keywords_) Debug::LogFormat("Current Lesson Keyword : {0}", word);
  for (const auto& path : r.QuestionImage) Debug::LogFormat("Current Lesson Keyword Image : {0}", path);
  for (const auto& name : r.ZentriTracingWordsObjectAudio)
    Debug::LogFormat("Current Lesson Keyword Sound : {0}", name);
  // Starts as 0, 1, 2 and so on, then is shuffled in place, so each word comes up exactly once.
  for (size_t i = 0; i < words; ++i) randomIndex_.push_back(static_cast<int>(i));
  Activities::Shuffle(randomIndex_);
  for (int i = 0; i < reviewStage->childCount(); ++i)
    reviewStage->GetChild(i)->gameObject()->SetActive(i == layout);
  // Plates are taken in child order and later indexed by the number of the word in play, not by
  // its place in the row.
  for (int i = 0; i < plates->childCount(); ++i) reviewPlate_.emplace_back(plates->GetChild(i));
  Engine::Ref<TracingWordsManager> self = this;
  ActionAfterScroll.push_back([self] {
    if (self) self->AfterScroll();
  });
  if (capture) capture->SetImageName(Txt(r.PrewritingLable));
  return true;
}

// Prepares the scene and loads the row last. The saved tag position is the height the tag drops to
// in BakingKeyword, so it has to be read before anything moves the tag.
void TracingWordsManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  if (keywordTag) tagPosition_ = keywordTag->localPosition();
  if (!capture) Debug::LogError(Engine::Format("Not found {0} from {1}.", "capture", "TracingWordsManager"));
  if (reviewStage) reviewStage->gameObject()->SetActive(false);
  if (fade) fade->gameObject()->SetActive(false);
  if (keywordTag) keywordTag->gameObject()->SetActive(false);
  if (writingManager) {
    Engine::Ref<TracingWordsManager> self = this;
    // The counters are read at the time of the call, so one function serves every letter and
    // stroke of every word, and strokeManager_ may be replaced for each word.
    writingManager->currentDrawParent = [self]() -> Transform* {
      return self && self->strokeManager_
                 ? self->strokeManager_->GetCurrentDrawParent(self->letterCount_, self->strokeCount_)
                 : nullptr;
    };
    writingManager->currentShadowParent = [self]() -> Transform* {
      return self && self->strokeManager_ ? self->strokeManager_->GetCurrentShadowParent(self->letterCount_)
                                          : nullptr;
    };
  }
  LoadData();
}

void TracingWordsManager::OnDisable() {
  // The glide belongs to the scroll manager. Should its callback still come after this, the
  // emptied list keeps it from arming a letter.
  ActionAfterScroll.clear();
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (Lessons::LessonRoot::Present()) {
    Lessons::LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void TracingWordsManager::OnLeaving() { Debug::Log("Click BackButton"); }

void TracingWordsManager::Start() {
  if (refused()) return;
  StartRoutine(StartFlow());
}

// Builds the first word before the intro starts, then holds the game back until the intro's
// callback sets introDone_. The wait also ends if the manager itself is gone.
Engine::Routine TracingWordsManager::StartFlow() {
  TimeReset();
  if (countingUI) {
    countingUI->countLimit = static_cast<int>(keywords_.size());
    countingUI->PlayGuageCount();
  }
  co_await SettingGame();
  Engine::Ref<TracingWordsManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(row_.IntroSentence), row_.CloseSentence,
                Txt(row_.IntroSentenceAudio), row_.CloseSentenceAudio, [self] {
                  if (self) self->introDone_ = true;
                });
  co_await Engine::WaitUntil([self] { return !self || self->introDone_; });
  if (bgm_) SoundManager::Play(bgm_, true, 1, Bgm);
  StartRoutine(GameFlow());
}

// Builds the container of the word numbered clearCount_ and fills its tag and plate pictures. It
// is awaited, so callers go on only when the strokes are loaded. letterCount_ must already be 0,
// because the stroke count read near the end is that of the current letter.
Engine::Routine TracingWordsManager::SettingGame() {
  setUp_ = false;
  auto* space = Activities::SceneKit::Rect(Engine::Format("Keyword{0}", clearCount_), tracingStage.Get());
  space->SetLocalScale({kContainerScale, kContainerScale, 1});
  // BakingKeyword and ReviewFlow fire this trigger by its name, "Play", on the same container.
  Activities::SceneKit::TriggerAnimator(space->gameObject(), "Keyword", {{"Play", 0.5f, ""}});
  keywordSpace_ = space;
  strokeManager_ = space->gameObject()->AddComponent<TracingWordsStrokeManager>();
  if (!strokeManager_) Debug::LogError("Not Found TracingWordsStrokeManager in TracingWordsManager.");
  shadowSpaces_[clearCount_] = {};
  Debug::Log("SettingKeyword");
  const int wordIndex = randomIndex_[static_cast<size_t>(clearCount_)];
  const auto letters = LettersOf(keywords_[static_cast<size_t>(wordIndex)]);
  // Centres the row of letters on the container: three letters stand at -1, 0 and +1 spacings,
  // four at -1.5, -0.5, 0.5 and 1.5.
  const float first = -(static_cast<float>(letters.size()) - 1) / 2 * kLetterSpacing;
  for (size_t i = 0; i < letters.size(); ++i) {
    auto asset = ::Resources::Load<Engine::TemplateAsset>(
        Engine::Format("{0}/gr_{1}", LetterFolder, std::string(1, letters[i])));
    auto* letter = asset ? asset->Instantiate(space) : nullptr;
    if (letter) letter->transform()->SetLocalPosition({first + kLetterSpacing * static_cast<float>(i), 0, 0});
  }
  const auto& picture = keywordImages_[static_cast<size_t>(wordIndex)];
  if (keywordTag && keywordTag->childCount() > 0)
    if (auto* image = keywordTag->GetChild(0)->GetComponent<Engine::Image>()) image->SetSprite(picture);
  // The plate's picture sits two levels down, in the first child of its first child. The plate's
  // second child is the holder that later takes the traced word.
  if (clearCount_ < static_cast<int>(reviewPlate_.size())) {
    auto* plate = reviewPlate_[static_cast<size_t>(clearCount_)].Get();
    if (plate && plate->childCount() > 0 && plate->GetChild(0)->childCount() > 0)
      if (auto* image = plate->GetChild(0)->GetChild(0)->GetComponent<Engine::Image>())
        image->SetSprite(picture);
  }
  if (arrow) {
    arrow->SetStrokeManager(strokeManager_.Get());
    arrow->ActiveBagImage(false);
  }
  co_await Engine::NextFrame();
  // The counts below are read from the stroke manager, so its points have to be loaded first.
  strokeManager_->LoadPoint(space);
  letterMax_ = strokeManager_->GetLetterMax();
  strokeMax_ = strokeManager_->GetStrokeMax(letterCount_);
  if (scrollManager) scrollManager->Initialize(strokeManager_.Get(), space);
  setUp_ = true;
}

// Opens one word: shows it, zooms in and arms its first stroke. From there NextStep drives the
// play, called by the handle.
Engine::Routine TracingWordsManager::GameFlow() {
  const auto word = CurrentWord();
  ShowText(word);
  PlaySfx(WordAppear);
  co_await Engine::WaitForSeconds(1);
  co_await ZoomIn();
  // Clears the time spent on the word's entrance and the zoom, so it does not count towards the
  // tracing durations in the records.
  TimeReset();
  SetStepNext();
  Engine::Ref<TracingWordsManager> self = this;
  // The handle outlives the single word, so its callback is set for the first word and kept for
  // the later ones.
  if (arrow && !arrow->nextStep)
    arrow->nextStep = [self] {
      if (self) self->NextStep();
    };
  // The idle timer is made only while no tutorial exists; later words find it there and just reset
  // it below.
  if (!ExerciseTutorial::Tutorial()) {
    Debug::Log("Create Tutorial.");
    Engine::Ref<TracingWordsArrow> handle = arrow;
    CreateIdleTimer(
        [handle] {
          if (handle) handle->StartTutorial();
        },
        [handle] {
          if (handle) handle->StartAffordance();
        },
        row_.InstAudio.size() > 1 ? row_.InstAudio[1] : std::string(), 0, SoundBundleName);
  }
  ExerciseTutorial::ResetTimer();
}

// Arms the handle for the stroke named by letterCount_ and strokeCount_, which must be set before
// the call. The stroke's points go in before the handle is placed.
void TracingWordsManager::SetStepNext() {
  if (!arrow || !strokeManager_) return;
  arrow->SetStroke(strokeManager_->GetPointList(letterCount_, strokeCount_));
  arrow->UpdateArrowPosition();
  arrow->ActiveBagImage(true);
  arrow->SetReady(true);
  PlaySfx(GuideLine);
  strokeManager_->ShowGuideLine(letterCount_, strokeCount_);
  if (scrollManager) {
    // Gives back the drag that NextStep takes away before a glide. SetIsScroll also sets the
    // scroll timer back to 0.
    scrollManager->SetAbleDrag(true);
    scrollManager->SetIsScroll(true);
  }
}

// Moves on to the next letter's first stroke. The letter count goes up first because the lookups
// after it use it. The caller must make sure a next letter exists, as NextStep does by comparing
// with letterMax_.
void TracingWordsManager::ArmLetter() {
  ++letterCount_;
  strokeMax_ = strokeManager_->GetStrokeMax(letterCount_);
  strokeCount_ = 0;
  SetStepNext();
}

void TracingWordsManager::AfterScroll() {
  ArmLetter();
  isScroll_ = false;
  // A new view starts its own count of finished letters towards the next glide.
  drawCount_ = 0;
}

// Called by the handle when a stroke is finished. It closes that stroke while the counters still
// point at it, then picks one of three ways: another stroke of the letter, the next letter with or
// without a glide, or the end of the word.
void TracingWordsManager::NextStep() {
  ExerciseTutorial::Pause();
  PlaySfx(StrokeDone);
  strokeManager_->HideGuideLine(letterCount_, strokeCount_);
  if (strokeFX && keywordSpace_ && letterCount_ < keywordSpace_->childCount()) {
    strokeFX->transform()->SetPosition(keywordSpace_->GetChild(letterCount_)->position());
    strokeFX->Play();
  }
  if (writingManager) {
    // The ink parents belong to the finished stroke; once cleared, new points ask for the parent
    // of the current letter and stroke.
    writingManager->CleanDrawParent();
    writingManager->CleanShadowParent();
  }
  if (strokeCount_ < strokeMax_ - 1) {
    Debug::Log("Next Stroke.");
    ++strokeCount_;
    SetStepNext();
  } else if (letterCount_ < letterMax_ - 1) {
    Debug::Log("Next Letter.");
    // Every third finished letter of a word starts a glide, unless it is the last letter: the
    // first two raise drawCount_ to 1 and 2, and the third finds it at 2. AfterScroll then sets it
    // back to 0.
    const bool glide = drawCount_ == StandardDraw - 1;
    ++drawCount_;
    if (glide && scrollManager) {
      Debug::Log("Start AutoScroll");
      if (arrow) arrow->ActiveBagImage(false);
      // The next letters glide in whole; the ones left behind go once the glide ends.
      ShowViewLetters(-1);
      isScroll_ = true;
      scrollManager->SetAbleDrag(false);
      Engine::Ref<TracingWordsManager> self = this;
      scrollManager->StartAutoScroll(
          [self] {
            if (!self) return;
            Debug::Log("End AutoScroll");
            // Done after the glide, since which letters stand wholly on the screen depends on
            // where the stage has come to rest.
            self->ShowViewLetters(self->scrollManager->CurrentCount());
            // Runs over a copy, so an action that changes or clears the list does not upset the
            // loop.
            auto actions = self->ActionAfterScroll;
            for (auto& action : actions)
              if (action) action();
          },
          true);
    } else {
      ArmLetter();
    }
  } else {
    Debug::Log("Next Word.");
    if (scrollManager) scrollManager->SetAbleDrag(false);
    letterCount_ = 0;
    strokeCount_ = 0;
    isScroll_ = false;
    // Raised before the baking starts, so from here CurrentWord already names the next word and
    // BakingKeyword must take its own word as clearCount_ - 1.
    ++clearCount_;
    drawCount_ = 0;
    StartRoutine(BakingKeyword());
  }
  ExerciseTutorial::Resume();
  ExerciseTutorial::ResetTimer();
}

// Finishes the word just traced: zooms out, bakes the ink, drops the picture tag, takes the photo,
// speaks the word and moves it to its plate. It then goes on to the next word or the review. Each
// step waits for the one before it, so the order of the waits is the order the child sees.
Engine::Routine TracingWordsManager::BakingKeyword() {
  const int number = clearCount_ - 1;
  const int wordIndex = randomIndex_[static_cast<size_t>(number)];
  const auto& word = keywords_[static_cast<size_t>(wordIndex)];
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  const float stageHeight = tracingStage ? tracingStage->rect().height : 0;
  // Adds half the stage's height only when that half is taller than the screen. With a screen of
  // 1080, a stage of 1920 starts the tag at 1080, and a stage of 2400 starts it at 1200 + 1080 =
  // 2280.
  const float h = stageHeight / 2 > screenHeight ? stageHeight / 2 : 0;
  co_await Engine::WaitForSeconds(1);
  // The pause comes after the wait because NextStep resumes the tutorial just after starting this
  // routine, which could undo an earlier pause.
  ExerciseTutorial::Pause();
  if (keywordTag) {
    keywordTag->SetLocalPosition({0, h + screenHeight, 0});
    keywordTag->gameObject()->SetActive(true);
  }
  PlaySfx(Oven);
  co_await ZoomOut();
  Debug::Log("End ZoomOutCamera");
  PlaySfx(WordDone);
  PlayFx(successLFX.Get());
  PlayFx(successRFX.Get());
  co_await Engine::WaitForSeconds(Duration(successLFX.Get()) / 2);
  for (auto& [letter, shadow] : shadowSpaces_[number])
    if (shadow && shadow->childCount() > 0) shadow->GetChild(0)->gameObject()->SetActive(true);
  // Only the outline image on each letter's root is switched off. The letter object stays active,
  // so what lies under it can still be drawn.
  if (auto* space = keywordSpace_.Get())
    for (int i = 0; i < space->childCount(); ++i)
      if (auto* image = space->GetChild(i)->GetComponent<Engine::Image>()) image->SetEnabled(false);
  if (writingManager) writingManager->BakingCookie();
  strokeManager_->ClearPoint();
  PlayFx(smokeFX.Get());
  co_await Engine::WaitForSeconds(Duration(smokeFX.Get()) / 2);
  if (keywordTag) {
    // The tag falls in one second from above the screen to its saved height; x and z keep their
    // values.
    const Vector3 from = keywordTag->localPosition();
    for (float t = 0; t < 1;) {
      co_await Engine::NextFrame();
      t = std::min(1.0f, t + Engine::Time::deltaTime());
      keywordTag->SetLocalPosition(Vector3::Lerp(from, {from.x, tagPosition_.y, from.z}, t));
    }
  }
  co_await Engine::WaitForSeconds(1);
  // Taken when the tag has landed and before the word leaves for its plate. The third argument is
  // true only outside offline mode.
  if (capture) capture->Apply({}, true, !*CommonGlobalStateData::IsOfflineMode, false);
  ShowText(word);
  ReportAudio(word);
  if (const auto& clip = keywordSounds_[static_cast<size_t>(wordIndex)])
    SoundManager::PlayOneShot(clip, 1, Word);
  Trigger(keywordTag.Get(), "Play");
  Trigger(keywordSpace_.Get(), "Play");
  co_await Engine::WaitForSeconds(1);
  if (countingUI) countingUI->Counting(true, {});
  co_await Engine::WaitForSeconds(1);
  PlayFx(smokeFX.Get());
  if (auto* space = keywordSpace_.Get()) {
    // Words are added in the order they are finished, which lets ReviewFlow match entry i with
    // randomIndex_[i].
    drawSpaces_.emplace_back(space);
    auto* plate = number < static_cast<int>(reviewPlate_.size())
                      ? reviewPlate_[static_cast<size_t>(number)].Get()
                      : nullptr;
    if (plate && plate->childCount() > 1) {
      auto* holder = plate->GetChild(1);
      space->SetParent(holder, false);
      space->SetLocalPosition({0, 0, 0});
      const float k = word.size() > 3 ? 0.55f : 0.7f;
      // The holder takes over the container's scale times k, and the container goes back to 1, so
      // the shown size is the product. At a container scale of 0.22 a word of up to three
      // characters shows at 0.154, a longer one at 0.121.
      holder->SetLocalScale(space->localScale() * k);
      space->SetLocalScale({1, 1, 1});
    }
  }
  if (keywordTag) {
    keywordTag->gameObject()->SetActive(false);
    keywordTag->SetLocalPosition({0, h + screenHeight, 0});
  }
  PlaySfx(WordDisappear);
  co_await Engine::WaitForSeconds(Duration(smokeFX.Get()) / 2);
  ExerciseTutorial::Resume();
  ExerciseTutorial::ResetTimer();
  if (writingManager) {
    writingManager->CleanPoint();
    writingManager->CleanDonePoint();
  }
  // clearCount_ already includes this word, so with three words the review starts when it reaches
  // 3.
  if (clearCount_ >= static_cast<int>(keywords_.size())) {
    Debug::Log("End Game.");
    ExerciseTutorial::StopTutorial();
    StartRoutine(ReviewFlow());
    co_return;
  }
  co_await SettingGame();
  co_await Engine::WaitForSeconds(1);
  StartRoutine(GameFlow());
}

// Shows the plates and speaks the words again in the order they were played, one second for each.
// The review stage is switched on while the fade image is fully opaque, so the change itself is
// not seen.
Engine::Routine TracingWordsManager::ReviewFlow() {
  reviewing_ = true;
  if (arrow) arrow->ActiveBagImage(false);
  if (fade) {
    fade->gameObject()->SetActive(true);
    fade->SetColor({1, 1, 1, 0});
  }
  if (countUIbg) countUIbg->SetEnabled(false);
  if (countingUI) countingUI->gameObject()->SetActive(false);
  co_await FadeImage(fade, 0, 1);
  if (reviewStage) reviewStage->gameObject()->SetActive(true);
  co_await FadeImage(fade, 1, 0);
  if (fade) fade->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds(1);
  for (size_t i = 0; i < drawSpaces_.size(); ++i) {
    const int wordIndex = randomIndex_[i];
    const auto& word = keywords_[static_cast<size_t>(wordIndex)];
    if (const auto& clip = keywordSounds_[static_cast<size_t>(wordIndex)])
      SoundManager::PlayOneShot(clip, 1, Word);
    ShowText(word);
    ReportAudio(word);
    Trigger(drawSpaces_[i].Get(), "Play");
    co_await Engine::WaitForSeconds(1);
  }
  Debug::Log("Review End.");
  co_await Engine::WaitForSeconds(0.5f);
  Engine::Ref<TracingWordsManager> self = this;
  auto outro = [self] {
    if (!self) return;
    self->finished_ = true;
    self->FinishWithOutro();
  };
  // With a capture the outro is handed over as its callback; without one it is called directly, so
  // the play can still end.
  if (capture)
    capture->Apply(outro, false, false, true);
  else
    outro();
}

// Enlarges the stage to cameraScale and, for a word of more than three characters, shifts it so
// that the second letter comes to the middle. Does nothing without a stage or letters.
Engine::Routine TracingWordsManager::ZoomIn() {
  auto* stage = tracingStage.Get();
  auto* space = keywordSpace_.Get();
  if (!stage || !space || space->childCount() == 0) co_return;
  const float s = cameraScale;
  const auto word = CurrentWord();
  const auto first = WorldOf(space->GetChild(0));
  // The letter's offset is measured before the zoom, so it is multiplied by the scale: at x -0.5
  // and scale 2.5 the stage moves to 1.25, and the letter lands at -1.25 + 1.25 = 0.
  const float tx = word.size() > 3 && space->childCount() > 1 ? -WorldOf(space->GetChild(1)).x * s : 0;
  const Vector3 targetScale{s, s, s}, target{tx, first.y, first.z};
  float elapsed = 0;
  while (!((s - stage->localScale().x) < 0.01f && (tx - WorldOf(stage).x) < 0.01f)) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    // The blend starts from the current value and its share grows with time, so the move begins
    // gently and speeds up: after one second each frame covers a tenth of what is left.
    const float t = std::clamp(elapsed / 10, 0.0f, 1.0f);
    stage->SetLocalScale(Vector3::Lerp(stage->localScale(), targetScale, t));
    SetWorld(stage, Vector3::Lerp(WorldOf(stage), target, t));
  }
  // The loop stops a little short of the goal, so the exact values are set here. ShowViewLetters
  // comes after them because it measures positions on the screen.
  stage->SetLocalScale(targetScale);
  SetWorld(stage, target);
  ShowViewLetters(0);
}

void TracingWordsManager::ShowViewLetters(int view) {
  auto* space = keywordSpace_.Get();
  if (!space) return;
  const int letters = space->childCount();
  const auto centres = ViewLetters(letters);
  // A view shows the letter it is centred on and one each side, and any other letter whose box
  // stands wholly on the screen; a short word shows whole.
  const int centre =
      view >= 0 && view < static_cast<int>(centres.size()) ? centres[static_cast<size_t>(view)] : -1;
  const float width = static_cast<float>(Engine::Screen::width());
  auto wholly = [&](Transform* letter) {
    const Vector3 at = WorldOf(letter);
    // Half the letter box in world units, at the scale the letter has on the screen with all its
    // parents' scales counted in.
    const float half = (LetterBox::width / 2) * letter->lossyScale().x / kWorldUnit;
    const float left = WorldToScreen(at - Vector3{half, 0, 0}).x,
                right = WorldToScreen(at + Vector3{half, 0, 0}).x;
    return left >= 0 && right <= width;
  };
  for (int i = 0; i < letters; ++i) {
    auto* letter = space->GetChild(i);
    // With centre 4, letters 3, 4 and 5 are on whatever their position. Letters switched off keep
    // their child index, so a later call can bring them back.
    letter->gameObject()->SetActive(centre < 0 || (i >= centre - 1 && i <= centre + 1) || wholly(letter));
  }
}

Engine::Routine TracingWordsManager::ZoomOut() {
  auto* stage = tracingStage.Get();
  if (arrow) arrow->ActiveBagImage(false);
  // All letters are switched on before the stage shrinks, and even when there is no stage, so the
  // baking that follows works on the whole word.
  ShowViewLetters(-1);
  if (!stage) co_return;
  const Vector3 one{1, 1, 1}, zero{0, 0, 0};
  float elapsed = 0;
  // Uses the same growing blend as ZoomIn, but on the local position, and the exact rest values
  // are set after the loop.
  while (!((stage->localScale().x - 1) < 0.01f && (0 - stage->localPosition().x) < 1)) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / 10, 0.0f, 1.0f);
    stage->SetLocalScale(Vector3::Lerp(stage->localScale(), one, t));
    stage->SetLocalPosition(Vector3::Lerp(stage->localPosition(), zero, t));
  }
  stage->SetLocalScale(one);
  stage->SetLocalPosition(zero);
}

// Collects the ink from the last saved point to the newest: with 10 points and the last saved at
// 7, points 7, 8 and 9. SaveLastPoint stores -1 when there is no ink, hence the lower bound of 0.
std::vector<CoordinateData> TracingWordsManager::GetLine() const {
  std::vector<CoordinateData> line;
  if (!writingManager) return line;
  for (int i = std::max(0, writingManager->GetLastPoint()); i < writingManager->PointCount(); ++i) {
    auto p = writingManager->GetPointLocalPos(i);
    line.push_back(TraceRecords::Coordinate(p));
  }
  return line;
}

// Logs one tracing result with the handle's state at the time of the call. It must run before
// clearCount_ moves on, since both the word and stepCompleted, which counts from 1, come from it.
// Without a handle, index and pointCount are 0.
void TracingWordsManager::TracingWordsDataCollection(int outcome, Vector3 startLocal) {
  TracingWordsData record;
  record.interactedWord = CurrentWord();
  record.index = arrow ? arrow->Step() : 0;
  record.startPoint = TraceRecords::Coordinate(startLocal);
  record.line = GetLine();
  record.tracingOutcome = outcome;
  record.tracingDuration = stopwatch_.ElapsedMilliseconds();
  record.pointCount = arrow ? arrow->StrokeLength() + 1 : 0;
  record.stepCompleted = clearCount_ + 1;
  LogRecord(record);
}

void TracingWordsManager::TimeReset() { stopwatch_.Reset(); }

}  // namespace TracingWords
