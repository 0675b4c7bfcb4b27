/*
 * Runs a talk game in which the child first has Fennix wipe each dirty window to reveal its word,
 * then taps the window whose word is spoken. DemoFDManager's Awake checks the row, loads its
 * pictures and sounds and fills the windows; Start leads into GameFlow, a routine that takes the
 * sections in turn. A tap goes from window to host to ClickWindow, which starts a short routine,
 * and that routine reports back through shared flags and touchCount, on which GameFlow waits.
 * isPlaying shuts out further taps while one is handled, and isAffordance holds back the idle hint
 * that Update would otherwise start.
 */
#include "activities/talk_keyword/talk_demo/DemoFDManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/common/Shuffles.h"
#include "activities/common/VolumePrompt.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/talk/TalkContentRules.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace TalkDemo {

// A window.

void DemoFDWindow::Awake() {
  // Finds a child image by part of its name, inactive ones included. The window's own image is
  // passed over, as its name could contain the same word.
  auto first = [this](const char* part) -> Engine::Image* {
    for (auto* image : gameObject()->GetComponentsInChildren<Engine::Image>(true))
      if (image->gameObject() != gameObject() && image->gameObject()->name().find(part) != std::string::npos)
        return image;
    return nullptr;
  };
  keywordImage = first("main");
  dirty = first("dirty");
  clean = first("clean");
  frameIn = first("frame");
  door = first("door");
  // Order matters here: WindowAffordance takes the first line for a dirty window and the second
  // for a clean one.
  affordanceLines.clear();
  for (auto* image : gameObject()->GetComponentsInChildren<Engine::Image>(true))
    if (image->gameObject()->name().find("aff") != std::string::npos) affordanceLines.emplace_back(image);
  if (!keywordText) keywordText = gameObject()->GetComponentInChildren<Engine::Text>(true);
  myCollider_ = gameObject()->GetComponent<Engine::Image>();
  if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
    // The listener holds a Ref and tests it, so a click that arrives after the window is gone does
    // nothing.
    Engine::Ref<DemoFDWindow> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
  // Windows start untouchable with the word hidden; ResetSetting opens them to taps once the
  // guidance has been spoken.
  SetTouch(false);
  if (keywordText) keywordText->gameObject()->SetActive(false);
  if (door) door->gameObject()->SetActive(false);
  for (auto& line : affordanceLines) line->gameObject()->SetActive(false);
}

void DemoFDWindow::SetTouch(bool on) {
  if (myCollider_) myCollider_->raycastTarget = on;
}

// Gives the window its keyword. Index is the keyword's place in the master row, not the window's
// place on the board, and answers are compared by it. The images filled here are found in Awake,
// so that has to run first.
void DemoFDWindow::WindowInit(int index, std::shared_ptr<Engine::Sprite> picture, std::string word) {
  index_ = index;
  // A picture that did not load leaves the pane empty rather than a white box.
  if (keywordImage) {
    keywordImage->gameObject()->SetActive(picture != nullptr);
    keywordImage->SetSprite(std::move(picture));
  }
  if (keywordText) {
    keywordText->SetText(word);
    keywordText->SetFontSize(46);
  }
  // The word is moved last, after the label has been given its text.
  keyword = std::move(word);
  isClean_ = false;
}

// Besides hiding the dirt, this changes what the next tap means: ClickWindow replays the word of a
// clean window instead of wiping it again.
void DemoFDWindow::Clean() {
  if (dirty) dirty->gameObject()->SetActive(false);
  isClean_ = true;
}

// Opens the window: the closed frame and the shine go, the curtains and the word appear.
// CleanWindow calls it once Fennix has risen out of the way.
void DemoFDWindow::ShowKeyword() {
  if (frameIn) frameIn->gameObject()->SetActive(false);
  if (clean) clean->gameObject()->SetActive(false);
  if (door) door->gameObject()->SetActive(true);
  if (keywordText) keywordText->gameObject()->SetActive(true);
}

void DemoFDWindow::Affordance() {
  if (affordance_) StopRoutine(affordance_);
  affordance_ = StartRoutine(WindowAffordance());
}

// Blinks one line twice, half a second on and half a second off, so two seconds in all. Without a
// line the waits still run, and the flag is still cleared at the end, which lets the manager's
// idle timer start again.
Engine::Routine DemoFDWindow::WindowAffordance() {
  size_t line = isClean_ ? 1 : 0;
  Engine::GameObject* shown =
      line < affordanceLines.size() && affordanceLines[line] ? affordanceLines[line]->gameObject() : nullptr;
  for (int i = 0; i < 2; ++i) {
    if (shown) shown->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (shown) shown->SetActive(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
  if (auto* m = manager.Get()) m->isAffordance = false;
}

// Stopping the routine skips its last step, so the manager's isAffordance is left as it was and
// the caller must set it. A blink cut short may leave a line lit, hence the hiding.
void DemoFDWindow::StopAffordance() {
  if (affordance_) StopRoutine(affordance_);
  affordance_ = {};
  for (size_t i = 0; i < 2 && i < affordanceLines.size(); ++i)
    if (affordanceLines[i]) affordanceLines[i]->gameObject()->SetActive(false);
}

void DemoFDWindow::OnClick() {
  if (auto* m = manager.Get()) m->ClickWindow(this);
}

void DemoFDFennix::Awake() {
  Engine::Ref<DemoFDFennix> self = this;
  // The wipe's end arrives as a message by this name. CleanWindow waits for it, so a renamed
  // message would leave Fennix wiping for good.
  OnMessage("CheckWipeAniEnd", [self] {
    if (auto* m = self ? self->manager.Get() : nullptr) m->CheckWipeAniEnd();
  });
  animator_ = GetComponent<Engine::Animator>();
  if (auto* sponge = dynamic_cast<Engine::RectTransform*>(transform()->Find("Sponge"))) {
    sponge_ = sponge->gameObject();
    spongeAt_ = sponge->anchoredPosition();
  }
}

void DemoFDFennix::Update() {
  // Fennix keeps its place on the screen while the camera slides to the next section.
  if (auto* camera = Engine::Camera::main()) {
    float x = camera->transform()->position().x;
    // Moves Fennix by as much as the camera moved since the last frame. The first frame has
    // nothing to compare with and only records the position.
    if (cameraX_ && *cameraX_ != x) {
      Engine::Vector3 at = transform()->position();
      transform()->SetPosition({at.x + x - *cameraX_, at.y, at.z});
    }
    cameraX_ = x;
  }
  if (!animator_) return;
  std::string state = animator_->CurrentStateName();
  // The clock restarts only when the state's name changes, so the poses below are timed from the
  // moment their state began.
  if (state != state_) {
    state_ = std::move(state);
    stateTime_ = 0;
  }
  stateTime_ += Engine::Time::deltaTime();
  // 0 to 1 over the state's clip, for the one-off moves.
  float length = animator_->CurrentClipLength();
  // Rises from 0 to 1 at mid-clip and falls back to 0, so each one-off move ends where it began. A
  // clip without length counts as finished and gives no move.
  float once = std::sin(Engine::Mathf::PI * std::clamp(length > 0 ? stateTime_ / length : 1.0f, 0.0f, 1.0f));
  // Swings 2.5 times a second between -1 and 1; wiping turns that into 8 degrees of tilt and 40
  // units of sponge travel either way.
  float rock = std::sin(2 * Engine::Mathf::PI * 2.5f * stateTime_);
  float tilt = 0, stretch = 0;
  bool wiping = state_ == "Wipe";
  if (state_ == "DownStart")
    tilt = -10 * once;
  else if (state_ == "Down")
    stretch = -0.08f * once;
  else if (wiping)
    tilt = 8 * rock;
  else if (state_ == "End")
    stretch = 0.08f * once;
  transform()->SetLocalEulerAngles({0, 0, tilt});
  // What is lost in height is gained in width: half-way through Down the stretch is -0.08, giving
  // a scale of 1.08 by 0.92. Other states return to 1 by 1.
  transform()->SetLocalScale({1 - stretch, 1 + stretch, 1});
  if (sponge_) {
    if (sponge_->activeSelf() != wiping) sponge_->SetActive(wiping);
    auto* at = dynamic_cast<Engine::RectTransform*>(sponge_->transform());
    if (wiping && at) at->SetAnchoredPosition({spongeAt_.x + 40 * rock, spongeAt_.y});
  }
}

// The manager.

void DemoFDManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  if (fennix)
    if (auto* character = fennix->GetComponent<DemoFDFennix>()) character->manager = this;
  isTutorial = launch().tutorial;
  masterInfo = ReadRow<Orvane::MasterTableTalkDemo>();
  if (!masterInfo || !CheckRow()) return;
  Initialize();
  LoadKeywordImages();
  LoadKeywordTexts();
  LoadSounds();
  SetPosForResolution();
  SetWindows();
}

// Guards the fixed indexes used later: effect sounds 0 to 4, guidance 0 and 1, sections 0 and 1.
// Twelve keywords is the limit because SetWindows splits them into two sections of at most six.
bool DemoFDManager::CheckRow() {
  const auto& d = *masterInfo;
  RowChecks need;
  size_t n = d.KeywordText.size();
  need(n >= 1 && n <= 12, "one to twelve keywords");
  need(d.KeywordImage.size() == n && d.KeywordAudio.size() == n, "a picture and a sound for each keyword");
  need(d.SoundEffect.size() >= 5, "five effect sounds");
  need(d.GuidanceSentence.size() >= 2 && d.GuidanceAudio.size() >= 2, "two guidance texts and sounds");
  need(WindowsSection.size() >= 2 && fennix, "the two sections and Fennix");
  need.FrameColumns(d.IntroSentence, d.IntroSentenceAudio, d.OutroSentence, d.OutroSentenceAudio);
  return Accept(need);
}

void DemoFDManager::Initialize() {
  windows.clear();
  keywordSprites.clear();
  keywordSounds.clear();
  keywordTexts.clear();
  sectionWindowCount.assign(WindowsSection.size(), 0);
  indexList.clear();
  for (int i = 0; i < static_cast<int>(masterInfo->KeywordText.size()); ++i) indexList.push_back(i);
  // Only this list is shuffled. Sprites, sounds and texts stay in row order, so one index from it
  // finds all three.
  Activities::Shuffle(indexList);
}

void DemoFDManager::LoadKeywordImages() {
  // A picture that does not load is logged; the others load, each at its keyword's index.
  for (const auto& name : masterInfo->KeywordImage) {
    std::string path = Orvane::TalkDemoPicturePath(exerciseID, name);
    auto sprite = EngineExtension::LoadSprite(path);
    if (!sprite) Debug::LogError(Engine::Format("not loaded Resources : {0}", path));
    keywordSprites.push_back(std::move(sprite));
  }
}

void DemoFDManager::LoadKeywordTexts() { keywordTexts = masterInfo->KeywordText; }

void DemoFDManager::LoadSounds() {
  // A clip that fails to load is logged and kept as null, so the sounds stay in step with the
  // keywords.
  auto load = [](const std::string& name) {
    auto clip = EngineExtension::LoadAudipClip(name, SoundBundleName);
    if (!clip)
      Debug::LogError(
          Engine::Format("not loaded AudioClip : {0}", std::string(SoundBundleName) + "/" + name));
    return clip;
  };
  for (const auto& name : masterInfo->KeywordAudio) keywordSounds.push_back(load(name));
  bgm = load(masterInfo->Bgm);
  NarrCK = load(masterInfo->GuidanceAudio[0]);
  NarrFD = load(masterInfo->GuidanceAudio[1]);
}

// Picks the camera's size and height by screen shape, with a larger view for narrower screens: 4:3
// (1.33) gets 4.8, 16:9 (1.78) gets 3.9, and 2:1 or wider keeps 3.8.
void DemoFDManager::SetPosForResolution() {
  auto* camera = Engine::Camera::main();
  if (!camera || Engine::Screen::height() <= 0) return;
  float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  float size = 3.8f, height = -0.2f;
  if (aspect <= 1.34f) {
    size = 4.8f;
    height = 0;
  } else if (aspect < 2.0f) {
    size = 3.9f;
    height = -0.06f;
  }
  camera->orthographicSize = size;
  Engine::Vector3 at = camera->transform()->position();
  camera->transform()->SetPosition({at.x, height, at.z});
}

void DemoFDManager::SetWindows() {
  int n = static_cast<int>(masterInfo->KeywordText.size());
  // The first section takes the odd window: seven keywords give 4 and 3. Up to six stay in one
  // section, and the second keeps the 0 set in Initialize.
  if (n > 6) {
    sectionWindowCount[0] = (n + 1) / 2;
    sectionWindowCount[1] = n / 2;
  } else {
    sectionWindowCount[0] = n;
  }
  for (size_t s = 0; s < WindowsSection.size(); ++s)
    SetWindow(WindowsSection[s].Get(), sectionWindowCount[s]);
}

// Shows the layout whose name contains the count and hides its siblings. Counts run from 1 to 6,
// so one digit anywhere in the name is enough to match; a layout's name must carry no other digit
// in that range.
void DemoFDManager::SetWindow(Engine::Transform* section, int count) {
  if (!section) return;
  if (count == 0) {
    section->gameObject()->SetActive(false);
    return;
  }
  section->gameObject()->SetActive(true);
  std::string digits = std::to_string(count);
  for (int c = 0; c < section->childCount(); ++c) {
    auto* layout = section->GetChild(c);
    bool mine = layout->gameObject()->name().find(digits) != std::string::npos;
    layout->gameObject()->SetActive(mine);
    if (!mine) continue;
    for (int w = 0; w < layout->childCount(); ++w) {
      auto* window = layout->GetChild(w)->gameObject()->GetComponent<DemoFDWindow>();
      if (!window || windows.size() >= indexList.size()) continue;
      // The next unused entry of the shuffled list, counted across both sections. This keeps
      // windows[i] paired with indexList[i], which GameFlow relies on when it picks a section's
      // words.
      int k = indexList[windows.size()];
      window->manager = this;
      window->WindowInit(k, keywordSprites[static_cast<size_t>(k)], keywordTexts[static_cast<size_t>(k)]);
      windows.emplace_back(window);
    }
  }
}

void DemoFDManager::Start() {
  if (refused()) return;
  // The frame starts once the volume prompt is answered.
  Activities::CheckDeviceVolume(this, [this] {
    const auto& d = *masterInfo;
    StartSequence(SequenceManager::CharacterIndex::kivo, d.IntroSentence, d.OutroSentence,
                  d.IntroSentenceAudio, d.OutroSentenceAudio, [this] { StartRoutine(GameFlow()); });
  });
}

// A missing clip lasts 0 seconds, so the routines that wait for a sound go on without it.
float DemoFDManager::Length(const std::shared_ptr<Engine::AudioClip>& clip) {
  return clip ? clip->length() : 0;
}

void DemoFDManager::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, int channel) const {
  if (clip) EngineExtension::PlayOneShotSound(clip, channel);
}

void DemoFDManager::PlayEffect(int entry, int channel) const {
  EngineExtension::PlayOneShotSound(masterInfo->SoundEffect[static_cast<size_t>(entry)], SoundBundleName,
                                    channel);
}

// Cuts a section out of the flat window list. With counts 4 and 3, section 0 is windows 0 to 3 and
// section 1 is windows 4 to 6; a section past the last gives none.
std::vector<DemoFDWindow*> DemoFDManager::SectionWindows(int section) const {
  std::vector<DemoFDWindow*> out;
  size_t from = section == 0 ? 0 : static_cast<size_t>(sectionWindowCount[0]);
  size_t count = section < static_cast<int>(sectionWindowCount.size())
                     ? static_cast<size_t>(sectionWindowCount[section])
                     : 0;
  for (size_t i = from; i < from + count && i < windows.size(); ++i)
    if (windows[i]) out.push_back(windows[i].Get());
  return out;
}

void DemoFDManager::TouchAll(bool on) {
  for (auto& window : windows)
    if (window) window->SetTouch(on);
}

// Opens a phase: taps on, nothing counted yet, hints counted afresh. GameFlow calls it after the
// guidance, so the windows do not answer while that is spoken.
void DemoFDManager::ResetSetting() {
  TouchAll(true);
  touchCount = 0;
  affordanceCount.Reset();
}

// Each section has two phases, wiping every window and then finding the spoken words. The flow
// itself handles no taps; it sets the flags that tell ClickWindow what a tap means and waits for
// the tap routines to change them.
Engine::Routine DemoFDManager::GameFlow() {
  if (isTutorial) co_await ShowTutorial();
  if (bgm) EngineExtension::PlaySound(bgm, true, 2);
  if (auto* source = SoundManager::FindAudioSource(2)) source->SetVolume(0.8f);
  sectionIndex = 0;
  for (;;) {
    // A section past the last counts as empty, so the same test ends the game after one section or
    // two.
    int count =
        sectionIndex < static_cast<int>(sectionWindowCount.size()) ? sectionWindowCount[sectionIndex] : 0;
    if (count == 0) {
      co_await GameFinish();
      co_return;
    }
    PlayClip(NarrCK, 1);
    ReportAudio(masterInfo->GuidanceSentence[0]);
    co_await Engine::WaitForSeconds(Length(NarrCK));

    isAffordance = false;
    isPlaying = false;
    isFollowDirection = false;
    ResetSetting();
    // CleanWindow counts each window once, after its word has been heard. The second condition
    // also lets a blinking hint or a replayed word finish before the phase changes.
    Engine::WaitUntil allCleaned([this, count] { return touchCount == count && !isAffordance; });
    co_await allCleaned;
    Debug::Log(Engine::Format("End Demo : Check Keyword, {0} section.", sectionIndex + 1));
    // Keeps the idle hint from starting while the next guidance is spoken.
    isAffordance = true;
    TouchAll(false);
    co_await Engine::WaitForSeconds(1.0f);

    PlayClip(NarrFD, 1);
    ReportAudio(masterInfo->GuidanceSentence[1]);
    co_await Engine::WaitForSeconds(Length(NarrFD));
    isAffordance = false;
    isFollowDirection = true;
    ResetSetting();
    quizList.clear();
    // The same slice of indexList that filled this section's windows, so only words on view are
    // asked. It is shuffled again, so the questions do not follow the order of the windows.
    size_t from = sectionIndex == 0 ? 0 : static_cast<size_t>(sectionWindowCount[0]);
    for (size_t i = from; i < from + static_cast<size_t>(count) && i < indexList.size(); ++i)
      quizList.push_back(indexList[i]);
    Activities::Shuffle(quizList);
    while (touchCount < count) {
      co_await Engine::WaitForSeconds(1.0f);
      if (quizList.empty()) break;
      gameIndex = quizList.front();
      // RightTap leaves isPlaying set, so taps between a right answer and the next question are
      // ignored until this line.
      isPlaying = false;
      PlayClip(keywordSounds[static_cast<size_t>(gameIndex)], 0);
      ReportAudio(keywordTexts[static_cast<size_t>(gameIndex)]);
      co_await Engine::WaitForSeconds(Length(keywordSounds[static_cast<size_t>(gameIndex)]));
      isAffordance = false;
      Engine::WaitUntil answered([this] { return isCorrect; });
      co_await answered;
      // Must be lowered here, or the next question would count as answered at once.
      isCorrect = false;
      co_await Engine::WaitForSeconds(0.5f);
    }
    Engine::WaitUntil allAsked([this, count] { return touchCount >= count; });
    co_await allAsked;
    Debug::Log(Engine::Format("End Demo : Follow Direction, {0} section.", sectionIndex + 1));
    TouchAll(false);
    isAffordance = true;
    ++sectionIndex;
    co_await Engine::WaitForSeconds(1.0f);
    // Also tells StartHint which section is on view, so it has to be true again once the camera
    // has arrived.
    isNextSection = false;
    bool next = sectionIndex < static_cast<int>(sectionWindowCount.size()) &&
                sectionWindowCount[sectionIndex] > 0 && WindowsSection[sectionIndex];
    auto* camera = Engine::Camera::main();
    if (next && camera) {
      Debug::Log("Go Next Section");
      Engine::Ref<DemoFDManager> self = this;
      Engine::TweenMoveX(camera->transform(), WindowsSection[sectionIndex]->position().x, 2.0f)
          .OnComplete([self] {
            if (self) self->isNextSection = true;
          });
    } else {
      // With no further section or no camera there is no slide to wait for.
      isNextSection = true;
    }
    Engine::WaitUntil moved([this] { return isNextSection; });
    co_await moved;
  }
}

Engine::Routine DemoFDManager::GameFinish() {
  Debug::Log("Finish!");
  if (backButton) backButton->gameObject()->SetActive(false);
  finished_ = true;
  SequenceManager::S_Outro(std::nullopt, 1.0f);
  co_return;
}

// Shows the hand for three seconds on a random window of the first section. Clearing isTutorial at
// the end is what lets Update time its hints, so it happens even when there is no hand to show.
Engine::Routine DemoFDManager::ShowTutorial() {
  auto first = SectionWindows(0);
  if (!first.empty() && tutorialHand) {
    auto* window = first[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(first.size())))];
    auto* hand = tutorialHand->gameObject();
    // The hand shares the windows' world canvas: onto the window's place.
    hand->transform()->SetPosition(window->transform()->position());
    hand->SetActive(true);
    tutorialHand->SetInteger("type", 0);
    tutorialHand->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2.0f);
    tutorialHand->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(1.0f);
    hand->SetActive(false);
  }
  isTutorial = false;
}

// Takes one tap at a time: isPlaying is set before any routine starts, and that routine or
// GameFlow clears it. A running hint is cut off first, with its voice on channel 4, its routine
// and the blinking lines. The tap is then an answer in the second phase, a wipe on a dirty window,
// or a replay on a clean one.
void DemoFDManager::ClickWindow(DemoFDWindow* window) {
  if (isPlaying || !window) return;
  SoundManager::Stop(4);
  if (hintSound_) StopRoutine(hintSound_);
  hintSound_ = {};
  for (auto& w : windows)
    if (w) w->StopAffordance();
  isAffordance = true;
  isPlaying = true;
  Engine::Ref<DemoFDWindow> ref = window;
  if (isFollowDirection) {
    const std::string& asked = keywordTexts[static_cast<size_t>(gameIndex)];
    // Compares indexes rather than words, so two windows with the same word are still told apart.
    if (window->Index() == gameIndex) {
      ReportAudio(asked);
      DemoDataCollection(window->keyword, asked, true);
      StartRoutine(RightTap(ref));
    } else {
      ReportAudio(asked);
      DemoDataCollection(window->keyword, asked, false);
      StartRoutine(WrongTap());
    }
    return;
  }
  if (!window->IsClean()) {
    StartRoutine(CleanWindow(ref));
    return;
  }
  ReportAudio(window->keyword);
  CheckKeywordData data;
  data.randomInfo = GetWindowsInfo();
  data.interactedWord = window->keyword;
  LogRecord(data);
  StartRoutine(CleanTap(ref));
}

// Plays the effect, then the word, and only then reports. The last steps run without a wait
// between them, so GameFlow sees the flag and the new count together when it wakes.
Engine::Routine DemoFDManager::RightTap(Engine::Ref<DemoFDWindow> window) {
  if (doneFX && window) {
    doneFX->transform()->SetPosition(window->transform()->position());
    doneFX->Play();
  }
  auto effect = EngineExtension::LoadAudipClip(masterInfo->SoundEffect[1], SoundBundleName);
  PlayClip(effect, 1);
  co_await Engine::WaitForSeconds(Length(effect));
  auto& sound = keywordSounds[static_cast<size_t>(gameIndex)];
  PlayClip(sound, 0);
  co_await Engine::WaitForSeconds(Length(sound));
  // The front entry is the word just asked, since GameFlow takes gameIndex from there.
  if (!quizList.empty()) quizList.erase(quizList.begin());
  isCorrect = true;
  isAffordance = false;
  ++touchCount;
}

// Repeats the asked word and reopens the windows. Neither touchCount nor the quiz list changes, so
// GameFlow keeps waiting on the same question.
Engine::Routine DemoFDManager::WrongTap() {
  TouchAll(false);
  auto effect = EngineExtension::LoadAudipClip(masterInfo->SoundEffect[2], SoundBundleName);
  PlayClip(effect, 1);
  co_await Engine::WaitForSeconds(Length(effect));
  auto& sound = keywordSounds[static_cast<size_t>(gameIndex)];
  PlayClip(sound, 0);
  co_await Engine::WaitForSeconds(Length(sound));
  TouchAll(true);
  isAffordance = false;
  isPlaying = false;
}

Engine::Routine DemoFDManager::CleanTap(Engine::Ref<DemoFDWindow> window) {
  if (doneFX && window) {
    doneFX->transform()->SetPosition(window->transform()->position());
    doneFX->Play();
  }
  auto& sound = keywordSounds[static_cast<size_t>(window ? window->Index() : 0)];
  PlayClip(sound, 0);
  co_await Engine::WaitForSeconds(Length(sound));
  if (doneFX) doneFX->Stop();
  isAffordance = false;
  isPlaying = false;
}

// The full wipe: Fennix drops to the window, wipes until its animation reports the end, rises
// again, and the window opens with its word. Touches stay off throughout.
Engine::Routine DemoFDManager::CleanWindow(Engine::Ref<DemoFDWindow> window) {
  TouchAll(false);
  auto* body = fennix->transform();
  float home = body->position().y;
  auto* w = window->transform();
  float parentY = w->parent() ? w->parent()->position().y : 0;
  // One unit below the window, less the height of its parent: a window at 1.5 under a parent at
  // 0.5 gives 1.5 - 0.5 - 1 = 0. A window at exactly 0 uses -0.2 in place of its height less one.
  float target = w->position().y != 0 ? w->position().y - parentY - 1 : -0.2f - parentY;
  if (exerciseID > 20000) target -= 0.1f;
  body->SetPosition({w->position().x, home, body->position().z});
  PlayEffect(3, 3);
  fennix->SetTrigger("DownStart");
  // The drop takes 0.8 seconds and the two waits add up to 1.1, so Fennix has landed before the
  // wipe begins.
  Engine::TweenMoveY(body, target, 0.8f);
  co_await Engine::WaitForSeconds(0.6f);
  fennix->SetTrigger("Down");
  co_await Engine::WaitForSeconds(0.5f);
  PlayEffect(0, 3);
  fennix->SetTrigger("Wipe");
  if (washingFX && window) {
    washingFX->transform()->SetPosition(w->position());
    washingFX->Play();
  }
  Engine::WaitUntil wiped([this] { return isWipeEnd; });
  co_await wiped;
  // Lowered for the next window; left raised, it would end that wipe as soon as it began.
  isWipeEnd = false;
  // The window may have gone during the wait, so it is tested again before use.
  if (!window) co_return;
  window->Clean();
  if (doneFX) {
    doneFX->transform()->SetPosition(w->position());
    doneFX->Play();
  }
  co_await Engine::WaitForSeconds(1.0f);
  if (doneFX) doneFX->Stop();
  PlayEffect(4, 3);
  Engine::TweenMoveY(body, home, 1.0f);
  co_await Engine::WaitForSeconds(1.0f);
  fennix->SetTrigger("End");
  window->ShowKeyword();
  ShowText(window->keyword);
  auto& sound = keywordSounds[static_cast<size_t>(window->Index())];
  PlayClip(sound, 0);
  ReportAudio(window->keyword);
  CheckKeywordData data;
  data.randomInfo = GetWindowsInfo();
  data.interactedWord = window->keyword;
  LogRecord(data);
  co_await Engine::WaitForSeconds(Length(sound));
  isAffordance = false;
  isPlaying = false;
  // Counted only after the word has been heard, so the phase cannot end in the middle of the last
  // word.
  ++touchCount;
  TouchAll(true);
}

// Reached from Fennix's animation message; it releases the wait in CleanWindow.
void DemoFDManager::CheckWipeAniEnd() {
  isWipeEnd = true;
  if (washingFX) washingFX->Stop();
}

void DemoFDManager::Update() {
  if (refused() || !introEnded()) return;
  // The timer restarts from zero whenever something is going on, so a hint needs an unbroken idle
  // stretch longer than AffordanceTime.
  if (isAffordance || isPlaying || isTutorial) {
    affordanceTimer = 0;
    return;
  }
  affordanceTimer += Engine::Time::deltaTime();
  if (affordanceTimer <= AffordanceTime) return;
  affordanceTimer = 0;
  StartHint();
}

void DemoFDManager::StartHint() {
  isAffordance = true;
  if (hintSound_) StopRoutine(hintSound_);
  hintSound_ = StartRoutine(AffordanceSoundPlay());
  auto shown = SectionWindows(isNextSection ? 1 : 0);
  // When a word is being asked, all the section's windows blink, so the hint does not give the
  // answer away. While wiping, one random dirty window blinks.
  if (isFollowDirection) {
    for (auto* w : shown) w->Affordance();
  } else {
    std::vector<DemoFDWindow*> dirty;
    for (auto* w : shown)
      if (!w->IsClean()) dirty.push_back(w);
    if (!dirty.empty())
      dirty[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(dirty.size())))]->Affordance();
  }
  affordanceCount.Next();
}

// Speaks the hint on channel 4, which ClickWindow can silence without touching the other sounds. A
// question repeats its word each time, with the guidance before it only when affordanceCount
// allows; the wiping phase has the guidance or nothing.
Engine::Routine DemoFDManager::AffordanceSoundPlay() {
  bool early = affordanceCount.Speaks();
  if (isFollowDirection) {
    if (early) {
      PlayClip(NarrFD, 4);
      ReportAudio(masterInfo->GuidanceSentence[1]);
      co_await Engine::WaitForSeconds(Length(NarrFD) + 1.2f);
    }
    if (gameIndex >= 0) {
      PlayClip(keywordSounds[static_cast<size_t>(gameIndex)], 4);
      ReportAudio(keywordTexts[static_cast<size_t>(gameIndex)]);
    }
  } else if (early) {
    PlayClip(NarrCK, 4);
    ReportAudio(masterInfo->GuidanceSentence[0]);
  }
}

// The section's words in window order, logged with each tap so that a record shows what the child
// could choose from.
std::vector<std::string> DemoFDManager::GetWindowsInfo() const {
  std::vector<std::string> out;
  for (auto* w : SectionWindows(sectionIndex == 0 ? 0 : 1)) out.push_back(w->keyword);
  return out;
}

void DemoFDManager::DemoDataCollection(const std::string& touched, const std::string& asked,
                                       bool right) const {
  FollowDirectionData data;
  data.randomInfo = GetWindowsInfo();
  data.question = asked;
  data.interactedWord = touched;
  data.isCorrect = right;
  LogRecord(data);
}

// Ends the routines first, as they wait on flags that nothing may raise any more. The lesson's
// delayed action and the sounds are stopped only while a LessonRoot is present.
void DemoFDManager::OnDisable() {
  StopAllRoutines();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void DemoFDManager::OnDestroy() {
  // Ends the moves of the camera and Fennix along with every other tween, before the base class
  // cleans up.
  Engine::Tweens::KillAll();
  ActivityManager::OnDestroy();
}

}  // namespace TalkDemo
