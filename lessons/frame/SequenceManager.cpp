/*
 * Runs the frame around an activity: a character introduces the game, and after it an outro
 * praises the child and leads on. SetSequence stores texts, sounds and the game's callback in a
 * per-world setup record and creates the frame, whose Start reads that record. The intro ends by
 * calling the callback and hiding the frame; S_Outro wakes it again. The outro routines share the
 * timer, the chosen text index and the button lock, and finish by going back, offering a reward,
 * showing buttons or closing the page. Moves between pages go through LessonRoot, while
 * LearningEvents records what was shown and how the visit ended.
 */
#include "lessons/frame/SequenceManager.h"

#include <algorithm>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/ThemeCharacters.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace Lessons {

namespace {

// What the set-up call leaves for the frame object's start.
struct SequenceSetup {
  Engine::Ref<SequenceManager> instance;
  SequenceManager::CharacterIndex charIdx = SequenceManager::CharacterIndex::kivo;
  std::string i_Text;
  // Having a value here is what makes the frame a FunExercise, and it also turns off the count
  // check in SetSequence.
  std::optional<SequenceManager::Texts> o_TitleText;
  std::string i_SoundPath;
  std::string introBundleSoundPath = "Sounds";
  std::string outroBundleSoundPath = "Sounds";
  std::string defaultBundleSoundPath = "Sounds";
  SequenceManager::Texts o_Texts;
  SequenceManager::Texts o_Sound;
  SequenceManager::Action callback;
  // Survives the frame's destruction, unlike the texts and the callback, so a reloaded scene knows
  // that the intro has already been played.
  bool showStart = true;
};
Engine::PerWorld<SequenceSetup> setup;

// Start and end of the character's slide; the resting place is x = 0.
constexpr float kOffscreenX = -1300;

// Turns the two characters backslash and "n", as they stand in content texts, into a real line
// break.
std::string WithLineBreaks(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  return text;
}

// "{0}", "{1}", ... of `text` replaced by the arguments in order.
std::string FillPlaceholders(std::string text, const SequenceManager::Texts& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted text, so an argument that contains its own mark, such
    // as "{0}" for argument 0, does not loop forever.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

// Returns null for an index outside the list. The pointer leads into the list itself and is valid
// only while that list is unchanged.
const std::string* At(const SequenceManager::Texts& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

void Scale(Engine::Transform* t, float value) {
  if (t) t->SetLocalScale({value, value, value});
}

// Show sets the scale to 0 and grows it to 1 (OutBack); hide the other way (InBack).
void SetTween(Engine::Transform* target, bool show, float seconds, std::function<void()> onComplete = {}) {
  // A missing target still completes, so whatever waits for the callback goes on.
  if (!target) {
    if (onComplete) onComplete();
    return;
  }
  Scale(target, show ? 0.0f : 1.0f);
  auto tween = Engine::TweenScale(target, show ? 1.0f : 0.0f, seconds);
  tween.SetEase(show ? Engine::Ease::OutBack : Engine::Ease::InBack);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

// Set by a completion callback; routines poll it.
struct DoneFlag {
  bool done = false;
  bool IsDone() const { return done; }
};

Engine::Routine PlayAndWait(std::string path, std::string folder, int channel) {
  // PlayOneShotSound never calls back with neither folder nor path.
  if (path.empty() && folder.empty()) co_return;
  // The flag is shared with the sound's callback, so it stays valid whichever of the two, routine
  // or callback, ends last.
  auto flag = std::make_shared<DoneFlag>();
  EngineExtension::PlayOneShotSound(path, folder, channel, [flag] { flag->done = true; });
  co_await flag.get();
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

void SequenceManager::SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                                  std::string introBundle, std::string outroBundle, std::string introSound,
                                  Texts outroSounds, Action callback) {
  // Texts and sounds are chosen by one index, so two texts with one sound are refused before
  // anything is stored or created. With titles set, the sounds belong to the titles instead and
  // the lengths may differ.
  if (outroTexts.size() != outroSounds.size() && !setup->o_TitleText) {
    Debug::LogErrorFormat("outroText, outroSound count not match!   {0}   {1}", outroTexts.size(),
                          outroSounds.size());
    return;
  }
  auto asset = ::Resources::Load<Engine::TemplateAsset>(kTemplatePath);
  if (!asset) {
    Debug::LogError("not load resource : " + std::string(kTemplatePath));
    return;
  }
  auto& s = *setup;
  s.charIdx = character;
  s.i_Text = std::move(introText);
  s.o_Texts = std::move(outroTexts);
  s.i_SoundPath = std::move(introSound);
  s.o_Sound = std::move(outroSounds);
  s.callback = std::move(callback);
  s.introBundleSoundPath = std::move(introBundle);
  s.outroBundleSoundPath = std::move(outroBundle);
  // The frame is created after the record is filled, because its start reads the character, texts
  // and sounds from there.
  Engine::GameObject* frame = asset->Instantiate(nullptr);
  frame->SetName("Sequence");
  frame->transform()->SetLocalPosition({0, 0, 0});
}

void SequenceManager::SetSequence(CharacterIndex character, Texts titles, Texts outroTexts,
                                  std::string introBundle, std::string outroBundle, Texts titleSounds,
                                  Action callback) {
  // The titles must be stored before the call below, which checks for them when it compares the
  // counts.
  setup->o_TitleText = std::move(titles);
  // The empty intro text and sound mean that Start plays no intro. The title sounds take the place
  // of the outro sounds.
  SetSequence(character, std::string(), std::move(outroTexts), std::move(introBundle), std::move(outroBundle),
              std::string(), std::move(titleSounds), std::move(callback));
}

void SequenceManager::SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                                  std::string introSound, Texts outroSounds, Action callback) {
  Debug::LogError("##### SetSequence : " + introSound);
  // One default folder serves both the intro and the outro sounds.
  std::string folder = setup->defaultBundleSoundPath;
  SetSequence(character, std::move(introText), std::move(outroTexts), folder, folder, std::move(introSound),
              std::move(outroSounds), std::move(callback));
}

void SequenceManager::SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                                  std::string introBundle, std::string introSound, Texts outroSounds,
                                  Action callback) {
  SetSequence(character, std::move(introText), std::move(outroTexts), std::move(introBundle),
              setup->defaultBundleSoundPath, std::move(introSound), std::move(outroSounds),
              std::move(callback));
}

void SequenceManager::SetShowStart(bool show) { setup->showStart = show; }
bool SequenceManager::ShowStart() { return setup->showStart; }
SequenceManager* SequenceManager::Instance() { return setup->instance.Get(); }

// ---- lifecycle -------------------------------------------------------------------------------

void SequenceManager::Awake() {
  setup->instance = this;
  if (ending_particle) ending_particle->SetActive(false);
  canvasGroup_ = GetComponent<Engine::CanvasGroup>();
}

void SequenceManager::Start() {
  const auto& s = *setup;
  if (CommonGlobalStateData::appIdentificationMid.Get() == "Launcher") sequenceType = SequenceType::VAZ;
  // Tested after the launcher check, so titles win and the type becomes FunExercise even in the
  // launcher.
  if (s.o_TitleText) sequenceType = SequenceType::FunExercise;
  index_ = static_cast<int>(s.charIdx);
  if (index_ < static_cast<int>(characterResInfos.size())) {
    for (int pose = 0; pose < 2; ++pose) {
      const std::string& path = characterResInfos[static_cast<std::size_t>(index_)].path[pose];
      auto& sprite = character_[static_cast<std::size_t>(pose)];
      sprite = ::Resources::Load<Engine::Sprite>(path);
      // Without a picture of its own the character is the theme's drawing of it.
      if (!sprite) sprite = EngineCore::UI::Theme::CharacterPicture(path);
    }
  }
  if (scorePopup) {
    scorePopup->HideAll();
    scorePopup->gameObject()->SetActive(false);
  }
  if (sequenceType == SequenceType::FunExercise && backgroundImage)
    backgroundImage->gameObject()->SetActive(false);
  // An intro needs both a text and a sound. If either is empty the routine does not start, and the
  // callback, which the intro calls, is not called from here.
  if (!s.i_Text.empty() && !s.i_SoundPath.empty() && sequenceType != SequenceType::FunExercise)
    StartRoutine(Intro());
}

void SequenceManager::OnDestroy() {
  // Running tweens are stopped first, so that none goes on moving a transform of the destroyed
  // frame.
  for (Engine::Transform* t : Buttons()) Engine::Tweens::Kill(t);
  if (charImage) Engine::Tweens::Kill(charImage->transform());
  if (bubbleImage) Engine::Tweens::Kill(bubbleImage->transform());
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
  auto& s = *setup;
  // Titles, texts, sounds and callback belong to this activity and are dropped. showStart is left
  // alone on purpose of the restart path, which relies on it being false.
  s.o_TitleText.reset();
  s.o_Texts.clear();
  s.o_Sound.clear();
  s.callback = nullptr;
  // A later scene must not reach a destroyed frame.
  if (s.instance.Get() == this) s.instance = nullptr;
}

// ---- small parts -----------------------------------------------------------------------------

void SequenceManager::SetOutroRand(int index) {
  // The first index wins: one set by the score popup or an earlier outro is not overwritten by a
  // later random choice.
  if (isSetOutroRand_) return;
  outroRand_ = index;
  isSetOutroRand_ = true;
}

void SequenceManager::SetBubbleText(const std::string& text) {
  if (speechBubbleText) speechBubbleText->SetText(text);
}

// Fades the whole frame and its dark background together. Ratio 1 gives the background an alpha of
// 100/255, about 0.39, and ratio 0 makes both invisible.
void SequenceManager::FadeRule(float ratio) {
  if (canvasGroup_) canvasGroup_->alpha = ratio;
  if (backgroundImage) backgroundImage->SetColor({0, 0, 0, ratio * 100.0f / 255.0f});
}

void SequenceManager::SetCharacterX(float x) {
  if (charImage) charImage->transform()->SetLocalPosition({x, 0, 0});
}

// Buttons that are not assigned are left out, so callers can use the pointers without a check.
std::vector<Engine::Transform*> SequenceManager::Buttons() const {
  std::vector<Engine::Transform*> list;
  for (const auto& b : {backButton, restartButton, nextButton})
    if (b) list.push_back(b->transform());
  return list;
}

// ---- intro -----------------------------------------------------------------------------------

Engine::Routine SequenceManager::Intro() {
  auto& s = *setup;
  if (charImage) {
    charImage->SetSprite(character_[0]);
    if (index_ < static_cast<int>(characterResInfos.size()))
      charImage->rectTransform()->SetSizeDelta(characterResInfos[static_cast<std::size_t>(index_)].size[0]);
  }
  SetBubbleText(WithLineBreaks(s.i_Text));
  if (speechBubbleTextTitle) speechBubbleTextTitle->gameObject()->SetActive(false);
  if (speechBubbleTextUnder) speechBubbleTextUnder->gameObject()->SetActive(false);
  if (scorePopup) scorePopup->gameObject()->SetActive(false);
  timer_ = 0;
  if (!s.showStart) {
    // A restarted or repeated activity starts its game at once.
    if (auto callback = s.callback) callback();
    gameObject()->SetActive(false);
    co_return;
  }
  gameObject()->SetActive(true);
  // From here on, a frame created by a reload skips the intro until showStart is set again, as the
  // home button does.
  s.showStart = false;
  while (true) {
    timer_ += Engine::Time::deltaTime();
    ratio_ = timer_ * 2;
    // The slide takes half a second: after 0.25 s the ratio is 0.5 and x is -1300 + 650 = -650.
    // The clamp makes the last step land exactly on 0.
    SetCharacterX(kOffscreenX - kOffscreenX * std::clamp(ratio_, 0.0f, 1.0f));
    if (ratio_ > 1) break;
    co_await Engine::NextFrame();
  }
  // The timer does not advance during the waits below, so the fade after the voice starts from
  // zero.
  timer_ = 0;
  if (bubbleImage) SetTween(bubbleImage->transform(), true, 0.5f);
  co_await Engine::WaitForSeconds(0.5f);
  if (!s.i_SoundPath.empty()) {
    LearningEvents::TextDisplayed(s.i_Text);
    LearningEvents::AudioPlayed(s.i_Text);
    co_await PlayAndWait(s.i_SoundPath, s.introBundleSoundPath, 0);
  }
  while (true) {
    timer_ += Engine::Time::deltaTime();
    // The ratio falls from 1 to below 0 in half a second, and the loop ends after the first value
    // below 0 has been applied.
    ratio_ = 1 - timer_ * 2;
    FadeRule(ratio_);
    if (ratio_ < 0) break;
    co_await Engine::NextFrame();
  }
  // The game starts once the frame has faded out. The frame object is then just deactivated, since
  // S_Outro needs it again.
  if (auto callback = s.callback) callback();
  SetBubbleText({});
  gameObject()->SetActive(false);
}

// ---- outro -----------------------------------------------------------------------------------

void SequenceManager::S_Outro(std::optional<Texts> args, float delay) {
  SequenceManager* frame = Instance();
  if (!frame) return Debug::LogError("S_Outro without a frame in this scene");
  // The intro leaves the frame inactive, so it is switched on before its routine is started.
  frame->gameObject()->SetActive(true);
  frame->StartRoutine(frame->Outro(std::move(args), delay));
}

void SequenceManager::S_Outro(const SequenceScore::Result& score, float delay) {
  SequenceManager* frame = Instance();
  if (!frame) return Debug::LogError("S_Outro without a frame in this scene");
  frame->gameObject()->SetActive(true);
  if (frame->backgroundImage) frame->backgroundImage->gameObject()->SetActive(false);
  // Without a score popup the outro still runs, with the index it has, so the page can come to its
  // end.
  if (!frame->scorePopup) {
    Debug::LogError("##### scorePopup is null #####");
    frame->StartRoutine(frame->ScoredOutro(delay));
    return;
  }
  Engine::Ref<SequenceManager> self = frame;
  // The popup picks the text and reports its index later; the weak reference covers a frame
  // destroyed in the meantime. The index is set before the routine starts because the closing
  // voice and the recorded text use it.
  frame->scorePopup->SetScorePopup(score, setup->o_Texts, [self, delay](int index) {
    if (!self) return;
    self->SetOutroRand(index);
    self->StartRoutine(self->ScoredOutro(delay));
  });
}

void SequenceManager::PrepareOutro() {
  if (backgroundImage) backgroundImage->gameObject()->SetActive(true);
  SoundManager::AllStop();
  if (ending_particle) ending_particle->SetActive(true);
}

Engine::Routine SequenceManager::Outro(std::optional<Texts> args, float delay) {
  auto& s = *setup;
  if (backgroundImage) backgroundImage->gameObject()->SetActive(false);
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  PrepareOutro();
  // With titles, the index chooses a title and its sound; otherwise it chooses an outro text and
  // its sound. An empty list gives 0, which At answers with null.
  int n = static_cast<int>(s.o_TitleText ? s.o_TitleText->size() : s.o_Texts.size());
  SetOutroRand(n > 0 ? Engine::Random::Range(0, n) : 0);
  if (args) {
    const std::string* text = At(s.o_Texts, outroRand_);
    // Placeholders are filled first: "{0} of {1}" with "3" and "5" becomes "3 of 5". A written
    // line break inside an argument is therefore converted too.
    SetBubbleText(text ? WithLineBreaks(FillPlaceholders(*text, *args)) : std::string());
  } else if (s.o_TitleText) {
    if (speechBubbleText) speechBubbleText->gameObject()->SetActive(false);
    if (speechBubbleTextTitle) {
      speechBubbleTextTitle->gameObject()->SetActive(true);
      const std::string* title = At(*s.o_TitleText, outroRand_);
      speechBubbleTextTitle->SetText(title ? *title : std::string());
    }
    int under = static_cast<int>(s.o_Texts.size());
    // The line under the title is drawn separately, as its list may have another length. The index
    // is kept so that the recorded text matches the one shown.
    outroSecondRand_ = under > 0 ? Engine::Random::Range(0, under) : 0;
    if (speechBubbleTextUnder) {
      speechBubbleTextUnder->gameObject()->SetActive(true);
      const std::string* text = At(s.o_Texts, outroSecondRand_);
      speechBubbleTextUnder->SetText(text ? *text : std::string());
    }
  } else {
    const std::string* text = At(s.o_Texts, outroRand_);
    SetBubbleText(text ? WithLineBreaks(*text) : std::string());
  }
  if (charImage) {
    charImage->SetColor(Engine::Color::white());
    charImage->SetSprite(character_[1]);
    if (index_ < static_cast<int>(characterResInfos.size()))
      charImage->rectTransform()->SetSizeDelta(characterResInfos[static_cast<std::size_t>(index_)].size[1]);
  }
  // The intro leaves the character at its resting place and the bubble at full size, so both go
  // back to their starting state before the animation.
  SetCharacterX(kOffscreenX);
  if (bubbleImage) Scale(bubbleImage->transform(), 0);
  if (backgroundImage) backgroundImage->SetColor({0, 0, 0, 0});
  for (Engine::Transform* b : Buttons()) {
    if (auto* image = b->GetComponent<Engine::Image>()) image->SetColor(Engine::Color::white());
    Scale(b, 0);
  }
  ableButton_ = false;
  timer_ = 0;
  EngineExtension::PlayOneShotSound("common_learn_end_fanfare", s.outroBundleSoundPath, 1);
  co_await OutroAnimation(true);
}

// The outro after a score: the popup shows the result, so the character stays offscreen and the
// bubble stays at scale 0.
Engine::Routine SequenceManager::ScoredOutro(float delay) {
  if (delay > 0) co_await Engine::WaitForSeconds(delay);
  PrepareOutro();
  SetCharacterX(kOffscreenX);
  if (bubbleImage) Scale(bubbleImage->transform(), 0);
  for (Engine::Transform* b : Buttons()) {
    if (auto* image = b->GetComponent<Engine::Image>()) image->SetColor(Engine::Color::white());
    Scale(b, 0);
  }
  ableButton_ = false;
  timer_ = 0;
  EngineExtension::PlayOneShotSound("common_learn_end_fanfare", setup->outroBundleSoundPath, 1);
  co_await OutroAnimation(false);
}

Engine::Routine SequenceManager::OutroAnimation(bool withCharacter) {
  auto& s = *setup;
  while (true) {
    timer_ += Engine::Time::deltaTime();
    ratio_ = timer_ * 2;
    if (withCharacter) SetCharacterX(kOffscreenX - kOffscreenX * std::clamp(ratio_, 0.0f, 1.0f));
    if (backgroundImage) backgroundImage->SetColor({0, 0, 0, ratio_ * 100.0f / 255.0f});
    // The intro's fade left the group's alpha at or below 0; without this the reactivated frame
    // would stay invisible.
    if (canvasGroup_) canvasGroup_->alpha = ratio_;
    if (ratio_ > 1) break;
    co_await Engine::NextFrame();
  }
  timer_ = 0;
  if (withCharacter && bubbleImage) SetTween(bubbleImage->transform(), true, 0.5f);
  co_await Engine::WaitForSeconds(0.5f);
  // The lock opens here, but the buttons still have scale 0 until ShowButtons grows them.
  ableButton_ = true;
  co_await Engine::WaitForSeconds(2.5f);

  // The closing voice; a list shorter than the chosen index plays nothing.
  const std::string* voice = At(s.o_Sound, outroRand_);
  std::string shown, spoken;
  if (s.o_TitleText) {
    const std::string* title = At(*s.o_TitleText, outroRand_);
    const std::string* under = At(s.o_Texts, outroSecondRand_);
    // The record of what was shown joins title and under line, for example "Great! Well done",
    // while the spoken text is the title alone, because the sound belongs to the title.
    shown = Engine::Format("{0} {1}", title ? *title : "", under ? *under : "");
    spoken = title ? *title : "";
  } else if (const std::string* text = At(s.o_Texts, outroRand_)) {
    shown = spoken = *text;
  }
  LearningEvents::TextDisplayed(shown);
  LearningEvents::AudioPlayed(spoken);
  if (voice) co_await PlayAndWait(*voice, s.outroBundleSoundPath, 0);

  const bool root = LessonRoot::Present();
  // The cases below are tested in order: a page played once goes straight back, a FunExercise
  // offers a reward or closes, the last activity closes by itself, and any other page gets its
  // buttons.
  if (*GlobalStateData::isExercisePlayOnce) {
    // The page was played to its end and is left without a button: it is recorded as cleared
    // first, then the previous scene comes back.
    LearningEvents::CloseOpenVisit(ButtonType::done);
    if (!root) {
      LessonRoot::BeforeSceneChange();
      co_return;
    }
    LessonRoot::ClearExercise([] { LessonRoot::BeforeSceneChange(); });
    co_return;
  }
  if (sequenceType == SequenceType::FunExercise && root) {
    // The reward popup needs an access token; without one the FunExercise goes straight to the
    // closing steps.
    if (!CommonGlobalStateData::accessToken().empty()) {
      if (scorePopup) scorePopup->gameObject()->SetActive(false);
      ShowRewardPopup();
      co_return;
    }
    co_await ClosingSteps();
    co_return;
  }
  if (root && LessonRoot::CheckLastActivity()) {
    co_await ClosingSteps();
    co_return;
  }
  co_await ShowButtons();
  // With a root this returns at once, since the page is not the last one, and the buttons wait for
  // a press. Without a root the bubble and the character still leave the screen.
  co_await ClosingSteps();
}

Engine::Routine SequenceManager::ShowButtons() {
  ableButton_ = true;
  for (Engine::Transform* b : Buttons()) {
    // Shown and then tweened from scale 0 to 1, so the wait below matches the length of the tween.
    b->gameObject()->SetActive(true);
    SetTween(b, true, 0.5f);
  }
  co_await Engine::WaitForSeconds(0.5f);
}

Engine::Routine SequenceManager::ClosingSteps() {
  const bool root = LessonRoot::Present();
  if (root && !LessonRoot::CheckLastActivity()) co_return;
  co_await Engine::WaitForSeconds(2.5f);
  // Read before HideAll, so that hiding the popup cannot influence the answer.
  bool scored = scorePopup && scorePopup->IsSetScorePopup();
  if (scorePopup) scorePopup->HideAll();
  co_await Engine::EndOfFrame();
  // After a score there is no character on screen to move out, so the visit is closed and the
  // lesson cleared right away.
  if (scored) {
    LearningEvents::CloseOpenVisit(ButtonType::done);
    LessonRoot::LessonClearExercise();
    co_return;
  }
  if (bubbleImage) SetTween(bubbleImage->transform(), false, 0.5f);
  timer_ = 0;
  while (true) {
    timer_ += Engine::Time::deltaTime();
    ratio_ = timer_ * 2;
    // The slide of the intro in reverse: x goes from 0 to -1300 in half a second, passing -650 at
    // 0.25 s.
    SetCharacterX(kOffscreenX * std::clamp(ratio_, 0.0f, 1.0f));
    if (ratio_ > 1) break;
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (root) {
    LearningEvents::CloseOpenVisit(ButtonType::done);
    LessonRoot::LessonClearExercise();
  }
}

// ---- buttons ---------------------------------------------------------------------------------

void SequenceManager::OnEndGameButton() {
  if (!ableButton_) return;
  // Locks the buttons so that a second press does not record or leave the page twice.
  ableButton_ = false;
  // Leaving for home makes the next activity play its intro again.
  setup->showStart = true;
  // Home after the outro: the page was played to its end.
  LearningEvents::CloseOpenVisit(ButtonType::done);
  // Without a data controller, and for a FunExercise, the clearing step is skipped and the page is
  // left directly.
  if (!LessonRoot::DataController() || sequenceType == SequenceType::FunExercise) return DoneExercise(true);
  Engine::Ref<SequenceManager> self = this;
  LessonRoot::ClearExercise([self] {
    if (self) self->DoneExercise(true);
  });
}

void SequenceManager::OnNextGameButton() {
  LearningEvents::UnitClose(ButtonType::done);
  Engine::Ref<SequenceManager> self = this;
  // The choice of the next page waits until the popup reports that it is done; if the frame is
  // gone by then, nothing follows.
  LessonRoot::ShowDailySystemPopup([self] {
    if (!self) return;
    if (self->sequenceType == SequenceType::FunExercise) return self->DoneExercise(false);
    // An adaptive activity moves on without ClearExercise, and the frame animates its parts away
    // meanwhile.
    if (LessonRoot::IsAdaptiveActivity()) {
      LessonRoot::GotoAdaptiveActivity();
      return self->GotoAdaptive();
    }
    LessonRoot::ClearExercise([] { LessonRoot::GoToNextActivity(); });
  });
}

// showStart is not touched here, so after a played intro the reloaded scene begins its game at
// once.
void SequenceManager::OnRestartGameButton() {
  if (!ableButton_) return;
  ableButton_ = false;
  LearningEvents::UnitClose(ButtonType::restart);
  if (!LessonRoot::Present()) {
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().name());
    return;
  }
  if (sequenceType == SequenceType::FunExercise) return LessonRoot::RepeatExercise();
  Engine::Ref<SequenceManager> self = this;
  // The exercise is cleared first; the fade and the reload follow from its callback, provided that
  // the frame still exists.
  LessonRoot::ClearExercise([self] {
    if (self) self->StartRoutine(self->RestartFade());
  });
}

void SequenceManager::DoneExercise(bool isBack) {
  // A finished curriculum takes precedence over both ways out; isBack is passed on so that the
  // root knows the direction.
  if (*GlobalStateData::isCurriculumClear) {
    LearningEvents::CloseOpenVisit(ButtonType::done);
    return LessonRoot::ClearCurriculum(isBack);
  }
  if (isBack)
    LessonRoot::BeforeSceneChange();
  else
    LessonRoot::GoToNextActivity();
}

void SequenceManager::GotoAdaptive() {
  if (charImage) Engine::TweenLocalMoveX(charImage->transform(), -1500, 1.0f);
  for (Engine::Transform* b : Buttons()) SetTween(b, false, 0.1f);
  if (bubbleImage) SetTween(bubbleImage->transform(), false, 0.1f);
}

// Yes closes the unit and goes back to the previous scene. No goes back too if the page is played
// once, and otherwise shows the buttons so that the child can choose.
void SequenceManager::ShowRewardPopup() {
  Engine::Ref<SequenceManager> self = this;
  LessonRoot::ShowRewardPopup([self](bool yes) {
    if (yes) {
      LearningEvents::UnitClose(ButtonType::done);
      return LessonRoot::BeforeSceneChange();
    }
    if (*GlobalStateData::isExercisePlayOnce) return LessonRoot::BeforeSceneChange();
    if (self) self->StartRoutine(self->ShowButtons());
  });
}

Engine::Routine SequenceManager::RestartFade() {
  timer_ = 0;
  while (true) {
    timer_ += Engine::Time::deltaTime();
    ratio_ = 1 - 2 * timer_;
    FadeRule(ratio_);
    if (ratio_ < 0) break;
    co_await Engine::NextFrame();
  }
  // The reload comes after the fade has ended. The restart button has already closed the old unit,
  // so the clock starts anew and a new unit is opened for the repeated run.
  LessonRoot::ReloadCurrentScene();
  LessonSession::StartExerciseClock();
  LearningEvents::UnitOpen();
}

}  // namespace Lessons
