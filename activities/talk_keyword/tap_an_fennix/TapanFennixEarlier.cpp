/*
 * Runs a listening game: a keyword is spoken twice, signs with words rise in holes, and a tap on
 * the right one takes that keyword off the list. Awake loads and checks the exercise row and
 * builds the signs; Start leads to GameFlow, the coroutine that repeats rounds until quizListIndex
 * is empty. Update turns a click into OnTap and CheckCorrect, which starts SuccessFlow or FailFlow
 * beside GameFlow. These routines meet only through shared flags such as isHideDone and
 * isAfterDone, some of them set by messages the signs receive, and ResetQuiz has to clear them
 * between rounds.
 */
#include "activities/talk_keyword/tap_an_fennix/TapanFennixEarlier.h"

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
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

using Lessons::SequenceManager;

namespace TapanFennix {

namespace {
constexpr int kReadType = 90;

// The word drawn dark on white, `height` pixels high.
std::shared_ptr<Engine::Texture2D> WordTexture(const std::string& word) {
  std::shared_ptr<Engine::Font> font;
  try {
    font = Engine::Font::Default();
  } catch (...) {
    // With a null result SetKeyword clears the face's texture and leaves its scale as it was.
    return nullptr;
  }
  const int h = 64;
  const float size = 48;
  float pen = 8;
  std::vector<std::pair<Engine::GlyphBitmap, int>> glyphs;
  for (char c : word) {
    Engine::GlyphBitmap g;
    // The cast through unsigned char stops a byte of 128 or more from becoming a huge code where
    // char is signed. The pen advances even when no bitmap came back, which leaves a gap.
    if (font->RasterizeGlyph(static_cast<char32_t>(static_cast<unsigned char>(c)), size, g))
      glyphs.emplace_back(std::move(g), static_cast<int>(pen));
    pen += font->Advance(static_cast<char32_t>(static_cast<unsigned char>(c)), size);
  }
  // Eight pixels stay free on either side; an empty word leaves the pen at 8 and gives a blank
  // texture 16 wide.
  int w = std::max(16, static_cast<int>(pen) + 8);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h), Engine::Color32{255, 255, 255, 255});
  int baseline = 48;
  for (auto& [g, x0] : glyphs)
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx) {
        // Glyph rows count downward but texture rows count upward, hence the flip: a glyph with
        // top 30 starts at yTop 48 - 30 = 18, which is y = 64 - 1 - 18 = 45.
        int x = x0 + g.left + gx, yTop = baseline - g.top + gy, y = h - 1 - yTop;
        if (x < 0 || x >= w || y < 0 || y >= h) continue;
        // Coverage is cut at the middle, so a pixel is either full ink or background, without soft
        // edges.
        if (g.coverage[static_cast<size_t>(gy * g.width + gx)] > 127)
          pixels[static_cast<size_t>(y * w + x)] = Engine::Color32{40, 40, 90, 255};
      }
  auto texture = Engine::Texture2D::Create(w, h);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// The font size of a word in its hole: sound content, then read content with a short word, then
// read content with any other word; holes 5 and up keep theirs.
float FontSize(int hole, bool read, const std::string& word) {
  static const float kSizes[5][3] = {{1.5f, 1.2f, 0.97f},
                                     {1.6f, 1.1f, 0.97f},
                                     {1.6f, 1.1f, 0.97f},
                                     {1.7f, 1.1f, 0.98f},
                                     {1.7f, 1.1f, 0.98f}};
  // The negative result makes FontSetting leave the character size alone.
  if (hole < 0 || hole > 4) return -1;
  if (!read) return kSizes[hole][0];
  // In hole 3 of read content "frog" (4) gets 1.1 and "tiger" (5) gets 0.98; an empty word counts
  // as long.
  bool shortWord = !word.empty() && Engine::Utf8::Length(word) <= 4;
  return kSizes[hole][shortWord ? 1 : 2];
}
}  // namespace

// A sign.

void TapanFennixSign::Awake() {
  collider_ = gameObject()->GetComponentInChildren<Engine::Collider>(true);
  if (!animator) animator = gameObject()->GetComponent<Engine::Animator>();
  if (goodParticle) goodParticle->Stop();
  if (wrongParticle) wrongParticle->Stop();
  // GameFlow waits on flags that these three messages lead to, so a name that no longer matches
  // the message sent leaves its WaitUntil pending.
  OnMessage("AniAppearCheck", [this] {
    if (auto* m = manager.Get()) m->AniAppearCheck();
  });
  OnMessage("AniHideCheck", [this] {
    gameObject()->SetActive(false);
    if (auto* m = manager.Get()) m->AniHideCheck();
  });
  OnMessage("AniEndCheck", [this] {
    if (auto* m = manager.Get()) m->AniEndCheck();
  });
}

void TapanFennixSign::SetHairTexture(std::shared_ptr<Engine::Texture2D> texture) {
  if (hairRenderer && hairRenderer->material()) hairRenderer->material()->SetMainTexture(std::move(texture));
}

void TapanFennixSign::SetKeyword(const std::string& word) {
  if (keyword) keyword->text = word;
  if (wordFace && wordFace->material()) {
    auto texture = WordTexture(word);
    wordFace->material()->SetMainTexture(texture);
    if (texture) {
      Engine::Vector3 s = wordFace->transform()->localScale();
      // Keeps the texture's proportions at a height of 0.9: 128 by 64 pixels gives a width of 1.8.
      // Beyond 2.6, from about 185 pixels on, the word is squeezed instead of growing wider.
      float width = 0.9f * static_cast<float>(texture->width()) / static_cast<float>(texture->height());
      wordFace->transform()->SetLocalScale({std::min(width, 2.6f), 0.9f, s.z});
    }
  }
}

void TapanFennixSign::SetTouch(bool on) {
  if (collider_) collider_->SetEnabled(on);
}

void TapanFennixSign::DiretionSetting() {
  if (!signText || holeIndex < 0 || holeIndex > 4) return;
  Engine::Vector3 s = signText->localScale();
  bool negative = holeIndex == 2 || holeIndex == 4;
  // Flips only when the current sign of x differs from the wanted one, so repeated calls are
  // harmless: x = 1 becomes -1 in hole 2, stays -1 in hole 4 and returns to 1 in hole 0.
  if (negative != (s.x < 0)) signText->SetLocalScale({-s.x, s.y, s.z});
}

void TapanFennixSign::FontSetting() {
  auto* m = manager.Get();
  if (!keyword || !m) return;
  float size = FontSize(holeIndex, m->IsRead(), keyword->text);
  if (size > 0) keyword->characterSize = size;
}

void TapanFennixSign::ParticleScaleSetting() {
  if (holeIndex < 0 || holeIndex > 4) return;
  // Hole 0 shows effects at full size, holes 1 and 2 use the middle scale, 3 and 4 the back scale.
  Engine::Vector3 scale = holeIndex == 0   ? Engine::Vector3::one()
                          : holeIndex <= 2 ? MiddleFXScale
                                           : BackFXScale;
  for (auto* effect : {goodParticle.Get(), wrongParticle.Get()})
    if (effect) effect->transform()->SetLocalScale(scale);
}

// Readies the sign for a hole and leaves it inactive until ShowingSign. The font size is worked
// out here from the old word, which is why QuizSetting calls FontSetting again after SetKeyword.
void TapanFennixSign::Init(int hole) {
  holeIndex = hole;
  DiretionSetting();
  FontSetting();
  ParticleScaleSetting();
  SetTouch(true);
  gameObject()->SetActive(false);
}

// The object has to be active before the trigger is set, since Init and the hide message both
// leave it inactive.
void TapanFennixSign::ShowingSign(bool taps) {
  gameObject()->SetActive(true);
  if (animator) animator->SetTrigger("Show");
  SetTouch(taps);
}

// Only starts the hiding; the object is switched off later, when the AniHideCheck message arrives.
void TapanFennixSign::HidingSign() {
  if (animator) animator->SetTrigger("Hide");
  SetTouch(false);
}

void TapanFennixSign::OnTap() {
  auto* m = manager.Get();
  if (!m) return;
  // Once the last keyword is found the list is empty, and a tap has nothing left to be judged
  // against.
  if (m->QuizListIndex().empty()) {
    Debug::Log("QuizListIndex count 0.");
    return;
  }
  m->CheckCorrect(this);
}

// The manager.

bool TapanFennixManager::IsRead() const { return launch().exercise.exerciseType == kReadType; }

void TapanFennixManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  // The counter is fetched before CheckRow because that check requires it.
  if (scoreObj) counter = scoreObj->GetComponent<Common::NumberCounter>();
  if (counter) counter->Initialize();
  SoundManager::AllStop();
  // On a bad row no signs or lists are built; Start then stops at refused().
  if (!ReadRow() || !CheckRow()) return;
  InitializeData();
  SetPosForResolution();
}

bool TapanFennixManager::ReadRow() {
  std::string scene = Engine::SceneManager::GetActiveScene().name();
  // The scene name picks the table, and "Sound" is tested first, so a name with both words reads
  // the sound table.
  if (scene.find("Sound") != std::string::npos) {
    auto r = Orvane::MasterTableSoundTapAnFennix::GetInfo(exerciseID);
    if (!r) {
      Debug::LogError(Engine::Format("not found MasterTableSoundTapAnFennix : [{0}]", exerciseID));
      Require(false, "row exists");
      return false;
    }
    // The values are matched by position, so their order must follow the fields of
    // TapanFennixDataInfo.
    row = {r->SoundTapAnFennixMid,
           r->Version,
           r->SoundBgm,
           r->EffectAudio,
           r->KeywordDC,
           r->SoundKeyword,
           r->IntroSentence,
           r->IntroSentenceAudio,
           r->InstructionSentence,
           r->InstructionSentenceAudio,
           r->OutroScore,
           r->OutroSentence,
           r->OutroSentenceAudio};
    return true;
  }
  if (scene.find("Read") != std::string::npos) {
    auto r = Orvane::MasterTableReadTapAnFennix::GetInfo(exerciseID);
    if (!r) {
      Debug::LogError(Engine::Format("not found MasterTableReadTapAnFennix : [{0}]", exerciseID));
      Require(false, "row exists");
      return false;
    }
    // Same positions as in the sound row; the empty braces hold the place of OutroScore so that
    // the outro sentence and audio after it land in their own fields.
    row = {r->ReadTapAnFennixMid,
           r->Version,
           r->SoundBgm,
           r->EffectAudio,
           r->KeywordDC,
           r->SoundKeyword,
           r->IntroSentence,
           r->IntroSentenceAudio,
           r->InstructionSentence,
           r->InstructionSentenceAudio,
           {},
           r->OutroSentence,
           r->OutroSentenceAudio};
    return true;
  }
  Require(false, "a sound or read scene");
  return false;
}

bool TapanFennixManager::CheckRow() {
  RowChecks need;
  // Five different keywords leave four distractors; a round of four signs uses entries 1 to 3 of
  // them.
  need(row.KeywordDC.size() >= 5, "five keywords or more");
  need(row.SoundKeyword.size() == row.KeywordDC.size(), "a sound for each keyword");
  // PlayEffect indexes entries 0 to 3 without a bounds test and relies on this check.
  need(row.EffectAudio.size() >= 4, "four effect sounds");
  // Four holes and four signs cover the largest round, and the tutorial's hole 3 too.
  need(holes.size() >= 4 && signTextures.size() <= holes.size() && signTextures.size() >= 4 && signTemplate &&
           counter,
       "the holes, a hair for each hole, the sign and the counter");
  need.FrameColumns(row.IntroSentence, row.IntroSentenceAudio, row.OutroSentence, row.OutroSentenceAudio);
  return Accept(need);
}

void TapanFennixManager::InitializeData() {
  isTutorial = launch().tutorial;
  // quizList stays in row order for good, because keywordSounds is matched to it by index; only
  // the index list and the copy for wrong words are shuffled.
  quizList = row.KeywordDC;
  wrongList = Activities::Shuffled(row.KeywordDC);
  quizListIndex.clear();
  for (int i = 0; i < static_cast<int>(quizList.size()); ++i) quizListIndex.push_back(i);
  Activities::Shuffle(quizListIndex);
  randomHole.clear();
  randomSign.clear();
  for (int h = 0; h < static_cast<int>(holes.size()); ++h) {
    randomHole.push_back(h);
    randomSign.push_back(h);
    // The effect lists may be shorter than the holes or have empty entries, so both are tested
    // here and wherever an effect is played.
    for (auto* list : {&appearParticle, &goodParticle, &wrongParticle})
      if (static_cast<size_t>(h) < list->size() && (*list)[static_cast<size_t>(h)])
        (*list)[static_cast<size_t>(h)]->Stop();
  }
  // The counter starts at the number of keywords and SuccessFlow sets it to those left: with 6
  // keywords it goes 6, 5, 4 and so on down to 0.
  counter->Set(static_cast<int>(quizList.size()), false, {});
  // A sound that does not load is logged; the others load at their keyword's index.
  auto load = [this](const std::string& name) {
    auto clip = EngineExtension::LoadAudipClip(name, soundBundleName);
    if (!clip) Debug::LogError(Engine::Format("not load Resources : {0}/{1}", soundBundleName, name));
    return clip;
  };
  bgSound = load(row.BGM);
  // A failed load is still pushed, as null, so that later sounds keep the index of their keyword.
  for (const auto& name : row.SoundKeyword) keywordSounds.push_back(load(name));
  CreateSign();
}

void TapanFennixManager::CreateSign() {
  for (size_t i = 0; i < signTextures.size() && i < holes.size(); ++i) {
    auto* object = signTemplate->Instantiate(holes[i].Get());
    object->SetName(Engine::Format("Fennix{0}", static_cast<int>(i) + 1));
    auto* sign = object->GetComponent<TapanFennixSign>();
    if (!sign) continue;
    // The manager has to be set before Init, because FontSetting asks it for the content type and
    // returns early without one.
    sign->manager = this;
    sign->SetHairTexture(signTextures[i]);
    sign->Init(static_cast<int>(i));
    signs.emplace_back(sign);
  }
}

void TapanFennixManager::SetPosForResolution() {
  auto* camera = Engine::Camera::main();
  if (!camera || Engine::Screen::height() <= 0) return;
  float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
  // Wider screens get a smaller view: 1024 by 768 (1.33) gives 4.8, 1920 by 1080 (1.78) gives 4.3,
  // and a ratio of exactly 2 already gives 3.8.
  camera->orthographicSize = aspect <= 1.34f ? 4.8f : aspect < 2.0f ? 4.3f : 3.8f;
}

void TapanFennixManager::Start() {
  if (refused()) return;
  // The frame starts once the volume prompt is answered.
  Activities::CheckDeviceVolume(this, [this] {
    StartSequence(SequenceManager::CharacterIndex::zarn, row.IntroSentence, row.OutroSentence,
                  row.IntroSentenceAudio, row.OutroSentenceAudio, [this] { StartRoutine(GameFlow()); });
  });
}

// Entry 0 sounds as signs rise, 1 on a wrong tap, 2 on a right one, and 3 as signs go away.
void TapanFennixManager::PlayEffect(int entry) const {
  EngineExtension::PlayOneShotSound(row.EffectAudio[static_cast<size_t>(entry)], soundBundleName, 0);
}

// Places the signs and deals the words for one round. quizListIndex must not be empty, since its
// front entry becomes the question.
void TapanFennixManager::QuizSetting(bool prevClear) {
  quizSigns.clear();
  auto place = [this](TapanFennixSign* sign, int hole) {
    // The sign keeps its local position under the new parent, so it moves along with the hole it
    // is given.
    sign->transform()->SetParent(holes[static_cast<size_t>(hole)].Get(), false);
    sign->Init(hole);
    quizSigns.emplace_back(sign);
  };
  if (isTutorial) {
    // The tutorial uses fixed holes. The first sign placed gets the right word, so the answer is
    // in hole 0, and the hand goes to handPos[0].
    const int guided[3] = {0, 1, 3};
    for (int i = 0; i < 3 && static_cast<size_t>(i) < signs.size(); ++i)
      place(signs[static_cast<size_t>(i)].Get(), guided[i]);
    if (tutoHand && !handPos.empty() && handPos[0]) {
      auto* rect = dynamic_cast<Engine::RectTransform*>(tutoHand->transform());
      auto* canvas = tutoHand->gameObject()->GetComponentInParent<Engine::Canvas>(true);
      if (rect && canvas)
        rect->SetAnchoredPosition(EngineExtension::WorldToCanvas(canvas, handPos[0]->position()));
    }
  } else {
    Activities::Shuffle(randomHole);
    Activities::Shuffle(randomSign);
    // Three signs while more than four keywords remain, four from then on: with 6 keywords, rounds
    // asked at 6 and 5 left show three.
    size_t count = quizListIndex.size() <= 4 ? 4 : 3;
    // Sign and hole numbers are shuffled separately and paired by position. Numbers run over the
    // holes, so one beyond the signs made is skipped.
    for (size_t i = 0; i < count && i < randomSign.size(); ++i)
      if (static_cast<size_t>(randomSign[i]) < signs.size())
        place(signs[static_cast<size_t>(randomSign[i])].Get(), randomHole[i]);
  }
  // Reshuffled only after a success; after a miss or a timeout the front entry stays, and the same
  // keyword is asked again.
  if (prevClear) Activities::Shuffle(quizListIndex);
  currentQuiz = quizList[static_cast<size_t>(quizListIndex.front())];
  std::vector<std::string> distractors;
  // Comparing by text also drops a second copy of the asked word, so no wrong sign can show the
  // right answer.
  for (const auto& w : wrongList)
    if (w != currentQuiz) distractors.push_back(w);
  Activities::Shuffle(distractors);
  for (size_t k = 0; k < quizSigns.size(); ++k) {
    // Entry 0 of the distractors is never used.
    quizSigns[k]->SetKeyword(k == 0 ? currentQuiz : k < distractors.size() ? distractors[k] : "");
    quizSigns[k]->FontSetting();
  }
}

void TapanFennixManager::ResetQuiz() {
  // The answer routine is stopped first, so that it cannot set isAfterDone again after the flags
  // are cleared below.
  if (flow_) StopRoutine(flow_);
  flow_ = {};
  for (auto& sign : quizSigns) {
    // An index of -1 turns into a huge size_t and fails the bounds test.
    size_t hole = static_cast<size_t>(sign->HoleIndex());
    if (hole < appearParticle.size() && appearParticle[hole]) appearParticle[hole]->Stop();
  }
  appearCount = 0;
  hideCount = 0;
  isAppearDone = isDisappearDone = isHideDone = isAfterDone = false;
  tapped_ = false;
  // Cleared last, because the loop above still needs the round's signs to find their holes.
  quizSigns.clear();
}

void TapanFennixManager::ShowStageSigns(bool taps) {
  PlayEffect(0);
  for (auto& sign : quizSigns) {
    sign->ShowingSign(taps);
    ShowText(sign->Keyword());
    size_t hole = static_cast<size_t>(sign->HoleIndex());
    if (hole < appearParticle.size() && appearParticle[hole]) appearParticle[hole]->Play();
  }
}

Engine::Routine TapanFennixManager::SayKeywordTwice() {
  // The position in quizList is also the position of the clip. A clip that did not load is skipped
  // without a wait, but the keyword is still reported twice.
  auto it = std::find(quizList.begin(), quizList.end(), currentQuiz);
  std::shared_ptr<Engine::AudioClip> clip;
  if (it != quizList.end() && static_cast<size_t>(it - quizList.begin()) < keywordSounds.size())
    clip = keywordSounds[static_cast<size_t>(it - quizList.begin())];
  for (int say = 0; say < 2; ++say) {
    if (clip) SoundManager::PlayOneShot(clip, keywordVolume, 1);
    ReportAudio(currentQuiz);
    co_await Engine::WaitForSeconds(clip ? clip->length() : 0);
    co_await Engine::NextFrame();
  }
}

Engine::Routine TapanFennixManager::GameFlow() {
  co_await Engine::WaitForSeconds(0.5f);
  ReportAudio(row.InstructionSentence);
  {
    // The flag is shared with the callback, which keeps it alive even if this routine is stopped
    // before the sound ends.
    auto done = std::make_shared<bool>(false);
    EngineExtension::PlayOneShotSound(row.InstructionSentenceAudio, soundBundleName, 0,
                                      [done] { *done = true; });
    Engine::WaitUntil ended([done] { return *done; });
    co_await ended;
  }
  if (isTutorial) {
    Debug::Log("Tutorial Start");
    QuizSetting(false);
    co_await SayKeywordTwice();
    // Shown with touch off: the guided round only demonstrates, so nothing is judged, logged or
    // taken off the list.
    ShowStageSigns(false);
    Engine::WaitUntil shown([this] { return isAppearDone; });
    co_await shown;
    if (tutoHand) {
      tutoHand->gameObject()->SetActive(true);
      tutoHand->SetInteger("type", 0);
      tutoHand->SetTrigger("fadein");
    }
    co_await Engine::WaitForSeconds(2.0f);
    if (tutoHand) tutoHand->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(0.7f);
    if (tutoHand) tutoHand->gameObject()->SetActive(false);
    // Each hidden sign sends its own message; the last of them raises isHideDone.
    for (auto& sign : quizSigns) sign->HidingSign();
    Engine::WaitUntil hidden([this] { return isHideDone; });
    co_await hidden;
    // From here on QuizSetting takes its random branch.
    isTutorial = false;
    isHideDone = false;
    Debug::Log("Tutorial Finish.");
  }
  ResetQuiz();
  co_await Engine::WaitForSeconds(1.0f);
  if (bgSound) EngineExtension::PlaySound(bgSound, true, 99);
  if (auto* source = SoundManager::FindAudioSource(99)) source->SetVolume(0.3f);
  // Starting as if a round had been won makes the first QuizSetting shuffle the keywords.
  isPrevClear = true;
  stageCount = 1;
  while (!quizListIndex.empty()) {
    QuizSetting(isPrevClear);
    Debug::Log(Engine::Format("*** Stage {0}, Keyword : {1} ***", stageCount, currentQuiz));
    co_await SayKeywordTwice();
    ShowStageSigns(true);
    Engine::WaitUntil shown([this] { return isAppearDone; });
    co_await shown;
    // This also turns colliders back on after a tap made while the signs were rising; tapped_
    // keeps a second tap from counting.
    for (auto& sign : quizSigns) sign->SetTouch(true);
    // The full time runs even after a tap; the answer is looked at only when it is over.
    co_await Engine::WaitForSeconds(quizSpeed);
    if (tapped_) {
      // The tapped sign gets no Hide trigger, so with three signs hideCount stops at 2 and the
      // flag has to be set by hand.
      isHideDone = true;
    } else {
      // On a timeout no answer routine runs and no End trigger is sent, so the two flags they
      // would raise are set here, while isHideDone still comes from the signs.
      PlayEffect(3);
      for (auto& sign : quizSigns) sign->HidingSign();
      isAfterDone = true;
      isDisappearDone = true;
      isPrevClear = false;
    }
    Engine::WaitUntil hidden([this] { return isHideDone; });
    co_await hidden;
    // After a tap, isAfterDone comes from the answer routine and isDisappearDone from the End
    // message, in either order.
    Engine::WaitUntil after([this] { return isAfterDone && isDisappearDone; });
    co_await after;
    ResetQuiz();
    co_await Engine::WaitForSeconds(1.0f);
  }
  if (backButton) backButton->gameObject()->SetActive(false);
  finished_ = true;
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

// Accepts one tap a round: tapped_ stays set until ResetQuiz.
void TapanFennixManager::CheckCorrect(TapanFennixSign* sign) {
  if (!sign || tapped_) return;
  sign->SetTouch(false);
  for (auto& s : quizSigns) s->SetTouch(false);
  tapped_ = true;
  // Taken before stageCount goes up, so the record carries the number of the stage just answered.
  int number = stageCount;
  Engine::Ref<TapanFennixSign> ref = sign;
  if (sign->Keyword() == currentQuiz) {
    ++stageCount;
    // Recorded before the routine starts, while currentQuiz and the signs' parents still describe
    // the round.
    TapanFennixDataCollection(number, sign->Keyword(), true);
    flow_ = StartRoutine(SuccessFlow(ref));
  } else {
    TapanFennixDataCollection(number, sign->Keyword(), false);
    flow_ = StartRoutine(FailFlow(ref));
  }
}

void TapanFennixManager::HideOthers(TapanFennixSign* except) {
  for (auto& s : quizSigns)
    if (s.Get() != except) s->HidingSign();
}

Engine::Routine TapanFennixManager::SuccessFlow(Engine::Ref<TapanFennixSign> sign) {
  // Kept in a local because the sign may be gone after a wait; for the same reason the reference
  // is tested again after each one.
  size_t hole = static_cast<size_t>(sign->HoleIndex());
  PlayEffect(2);
  if (sign->GoodParticle()) sign->GoodParticle()->Play();
  if (hole < goodParticle.size() && goodParticle[hole]) goodParticle[hole]->Play();
  isPrevClear = true;
  // The front entry is the keyword just found. Removing it is what finally ends GameFlow's loop.
  if (!quizListIndex.empty()) quizListIndex.erase(quizListIndex.begin());
  int score = static_cast<int>(quizListIndex.size());
  if (sign->animator) sign->animator->SetTrigger("Good");
  HideOthers(sign.Get());
  if (auto* body = sign->Sign()) {
    Engine::Ref<Engine::Transform> t = body;
    // Half a second up to 1.5 and half a second back to 1.0 fill the one-second wait below, so the
    // counter changes once the sign has settled. The transform is tested because it may be gone by
    // then.
    Engine::TweenScale(body, 1.5f, 0.5f).OnComplete([t] {
      if (t) Engine::TweenScale(t.Get(), 1.0f, 0.5f);
    });
  }
  co_await Engine::WaitForSeconds(1.0f);
  co_await Engine::NextFrame();
  counter->Set(score, true, {});
  co_await Engine::WaitForSeconds(1.0f);
  if (sign && sign->animator) sign->animator->SetTrigger("End");
  PlayEffect(3);
  if (sign && sign->GoodParticle()) sign->GoodParticle()->Stop();
  if (hole < goodParticle.size() && goodParticle[hole]) goodParticle[hole]->Stop();
  // Set as the last step, since GameFlow may call ResetQuiz, which stops this routine, as soon as
  // it sees the flag.
  isAfterDone = true;
}

Engine::Routine TapanFennixManager::FailFlow(Engine::Ref<TapanFennixSign> sign) {
  size_t hole = static_cast<size_t>(sign->HoleIndex());
  PlayEffect(1);
  // The keyword stays at the front of quizListIndex, so the next round asks it again under the
  // same stage number.
  isPrevClear = false;
  if (sign->animator) sign->animator->SetTrigger("Wrong");
  if (sign->WrongParticle()) sign->WrongParticle()->Play();
  if (hole < wrongParticle.size() && wrongParticle[hole]) wrongParticle[hole]->Play();
  HideOthers(sign.Get());
  co_await Engine::WaitForSeconds(1.5f);
  if (sign && sign->animator) sign->animator->SetTrigger("End");
  PlayEffect(3);
  if (sign && sign->WrongParticle()) sign->WrongParticle()->Stop();
  if (hole < wrongParticle.size() && wrongParticle[hole]) wrongParticle[hole]->Stop();
  isAfterDone = true;
}

void TapanFennixManager::AniAppearCheck() {
  // With three signs the third message raises the flag; the count is cleared by ResetQuiz.
  if (++appearCount >= static_cast<int>(quizSigns.size())) isAppearDone = true;
}

void TapanFennixManager::AniHideCheck() {
  if (++hideCount >= static_cast<int>(quizSigns.size())) isHideDone = true;
}

void TapanFennixManager::AniEndCheck() {
  // Switches off the whole round, including a sign whose hiding has not finished.
  for (auto& s : quizSigns) s->gameObject()->SetActive(false);
  isDisappearDone = true;
}

// Gives one entry for each logging hole, in their order, found by the sign's parent: five holes
// with three signs give two entries of "null". It has to run before ResetQuiz empties quizSigns.
std::vector<std::string> TapanFennixManager::GetCurrentHoleKeyword() const {
  std::vector<std::string> out;
  for (const auto& hole : DatacollectionHoles) {
    std::string word = "null";
    for (const auto& s : quizSigns)
      if (s && hole && s->transform()->parent() == hole.Get()) word = s->Keyword();
    out.push_back(word);
  }
  return out;
}

void TapanFennixManager::TapanFennixDataCollection(int number, const std::string& selected,
                                                   bool correct) const {
  TapanFennixData data;
  data.randomInfo = GetCurrentHoleKeyword();
  data.lineUp = number;
  data.answer = selected;
  data.question = currentQuiz;
  data.isCorrect = correct;
  LogRecord(data);
}

void TapanFennixManager::Update() {
  // Taps reach a sign through its collider.
  if (!Engine::Input::GetMouseButtonDown(0)) return;
  auto* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit) ||
      !hit.collider)
    return;
  // Awake may find the collider on a child object, so the sign is looked for upward from what was
  // hit.
  if (auto* sign = hit.collider->gameObject()->GetComponentInParent<TapanFennixSign>()) sign->OnTap();
}

void TapanFennixManager::OnDestroy() {
  // Tweens and routines are ended before the base class cleans up, so neither goes on working with
  // this scene's objects.
  Engine::Tweens::KillAll();
  SoundManager::AllStop();
  StopAllRoutines();
  ActivityManager::OnDestroy();
}

}  // namespace TapanFennix
