#include "activities/nature/removesticker/RemoveStickerGameManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/SceneKit.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace RemoveSticker {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using State = RemoveStickerGameManager::GameState;

namespace {
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
}  // namespace

// ---- sticker ----

void RemoveStickerSticker::SetImage(const std::shared_ptr<Engine::Texture2D>& source) {
  if (!source || !image) return;
  tex = Engine::Texture2D::Create(source->width(), source->height());
  tex->SetPixels(source->GetPixels());
  tex->Apply();
  originalImage = tex->GetPixels();
  image->SetSprite(Engine::Sprite::FromTexture(tex));
  image->rectTransform()->SetSizeDelta({static_cast<float>(tex->width()), static_cast<float>(tex->height())});
}

Engine::Vector2 RemoveStickerSticker::GetPos(Engine::Vector2 screen) const {
  Engine::Vector2 local;
  auto* rect = GetComponent<Engine::RectTransform>();
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local);
  auto size = rect->sizeDelta();
  return {local.x + size.x / 2, local.y + size.y / 2};
}

void RemoveStickerSticker::PlayAnimation(int index) {
  auto* animator = GetComponent<Engine::Animator>();
  if (!animator) return;
  if (index == 1) animator->SetTrigger("affordance");
  if (index == 0) animator->SetTrigger("wrongSize");
}

void RemoveStickerSticker::OnPointerDown(Engine::PointerEventData& e) {
  auto* m = host.Get();
  if (!m || m->state != State::wait) return;
  if (m->erazerId != -1 && !(answer && id == m->erazerId)) {
    m->timer = 0;
    if (stage) stage->PlayAffordanceId(m->erazerId);
    return;
  }
  if (!answer) {
    wrongTouch = true;
    m->LogSticker(keyword, false, 0);
    m->MoveErazer(e.position);
    m->timer = 0;
    m->PlaySound(2);
    m->ShowErazer(true, false);
    PlayAnimation(0);
    return;
  }
  if (!remove || !tex) return;
  m->state = State::remove;
  touch = true;
  m->erazerId = id;
  m->MoveErazer(e.position);
  m->PlaySoundLoop(1);
  m->ShowErazer(true, true);
  auto at = GetPos(e.position);
  PaintTexture(*tex, at, at, true, lineWidth);
  tempPos = at;
  tex->Apply();
}

void RemoveStickerSticker::OnDrag(Engine::PointerEventData& e) {
  auto* m = host.Get();
  if (!m) return;
  if (touch && tex) {
    m->MoveErazer(e.position);
    auto at = GetPos(e.position);
    PaintTexture(*tex, tempPos, at, false, lineWidth);
    if (at != tempPos) tempPos = at;
    tex->Apply();
  } else if (wrongTouch) {
    m->MoveErazer(e.position);
  }
}

void RemoveStickerSticker::OnPointerUp(Engine::PointerEventData&) {
  auto* m = host.Get();
  if (!m) return;
  if (wrongTouch) {
    m->ShowErazer(false, false);
    wrongTouch = false;
    return;
  }
  if (!touch) return;
  m->ShowErazer(false, false);
  removedImage = tex->GetPixels();
  m->StopSoundLoop();
  lastShare = CalculatePercent2(originalImage, removedImage);
  if (lastShare > 80) {
    m->erazerId = -1;
    ++m->answerCount;
    if (m->answerCount == MaxAnswerCount) {
      m->isCompleted = true;
      CommonDataCollectionManager::GoalAchieved();
    }
    m->state = State::fullgauge;
    remove = false;
    if (stage) stage->StartFullGauge();
    StartRoutine(DestroySticker());
  } else {
    m->state = State::wait;
  }
  m->LogSticker(keyword, true, static_cast<int>(lastShare));
  touch = false;
}

Engine::Routine RemoveStickerSticker::DestroySticker() {
  for (float e = 0; e < 1; e += Engine::Time::deltaTime()) {
    if (image) image->SetColor({1, 1, 1, 1 - e});
    co_await Engine::NextFrame();
  }
  if (stage) stage->RemoveSticker(this);
  Engine::Destroy(gameObject());
}

// ---- stage ----

void RemoveStickerStage::RemoveSticker(RemoveStickerSticker* sticker) {
  std::erase_if(stickers, [sticker](const auto& s) { return s.Get() == sticker; });
  if (--answerCount <= 0)
    if (auto* m = host.Get()) m->FinishStage();
}

void RemoveStickerStage::PlayAffordance() {
  for (auto& s : stickers)
    if (s) s->PlayAnimation(1);
}

void RemoveStickerStage::PlayAffordanceId(int id) {
  for (auto& s : stickers)
    if (s && s->answer && s->id == id) s->PlayAnimation(1);
}

void RemoveStickerStage::StartFullGauge() { StartRoutine(FullGauge()); }

Engine::Routine RemoveStickerStage::FullGauge() {
  if (auto* m = host.Get()) m->PlaySound(3);
  float from = gauge ? gauge->sizeDelta().y : 0, to = from + MaskHeight / 3;
  for (float e = 0; e < 1 && gauge; e += Engine::Time::deltaTime()) {
    gauge->SetSizeDelta({gauge->sizeDelta().x, from + (to - from) * e});
    co_await Engine::NextFrame();
  }
  if (gauge) gauge->SetSizeDelta({gauge->sizeDelta().x, to});
  for (auto& star : stars)
    if (star && !star->activeSelf()) {
      star->SetActive(true);
      break;
    }
  auto* m = host.Get();
  if (m) m->PlaySound(4);
  // A stage finish that began meanwhile keeps its state.
  if (m && m->state == State::fullgauge) m->state = State::wait;
}

// ---- manager ----

void RemoveStickerGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  row_ = ReadRow<Orvane::MasterTableZentri2NatureRemovestk>();
  if (!row_) return;
  LoadResource(*row_);
  if (!CheckRow(*row_)) return;
  for (int i = 0; i < 2; ++i) InitializeMap(i);
  for (size_t i = 1; i < gameStage.size(); ++i) gameStage[i]->gameObject()->SetActive(false);
  checkTutorial = GlobalStateData::IsTutorial();
}

void RemoveStickerGameManager::LoadResource(const Row& r) {
  version = r.Version;
  int key = r.Zentri2NatureRemovestkMid;
  auto texture = [&](const std::string& name, const std::string& label) {
    auto t = Resources::Load<Engine::Texture2D>(Engine::Format("removesticker_{0}/{1}", key, name));
    if (!t) Debug::LogErrorFormat("Sprite {0} is null!", label);
    return t;
  };
  for (size_t i = 0; i < r.DataResource.size(); ++i)
    bmpFile.push_back(texture(r.DataResource[i], Engine::Format("table.DataResource{0}", i)));
  for (size_t i = 0; i < r.BackgroundResourcePath.size(); ++i) {
    auto t = texture(r.BackgroundResourcePath[i], Engine::Format("table.BackgroundResourcePath{0}", i));
    bgSprite.push_back(t ? Engine::Sprite::FromTexture(t) : nullptr);
  }
  for (auto& name : r.CorrectStickerResourcePath)
    answerSprites.push_back(texture(name, "table.CorrectStickerResourcePath  " + name));
  for (auto& name : r.IncorrectStickerResourcePath)
    wrongSprites.push_back(texture(name, "table.IncorrectStickerResourcePath  " + name));
  // A sound that does not load is named in the log; an empty entry takes its place.
  auto sound = [&](const std::string& name, const std::string& label) {
    std::string path = Engine::Format("{0}/{1}", kSoundFolder, name);
    if (Resources::Load<Engine::AudioClip>(path)) return name;
    Debug::LogErrorFormat("AudioClip {0} is null!   {1}", label, path);
    return std::string();
  };
  backgroundSound = sound(Txt(r.SoundBg), "table.SoundBg");
  effSound.clear();
  for (size_t i = 0; i < r.SoundEffect.size(); ++i)
    effSound.push_back(sound(r.SoundEffect[i], Engine::Format("table.SoundEffect{0}", i)));
  correctAnswer = r.CorrectAnswerDc;
  wrongAnswer = r.WrongAnswerDc;
}

bool RemoveStickerGameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  need(bmpFile.size() >= 2 &&
           std::all_of(bmpFile.begin(), bmpFile.begin() + 2, [](auto& t) { return t != nullptr; }),
       "a map bitmap per stage");
  need(bgSprite.size() >= 2, "a background per stage");
  need(answerSprites.size() >= 6 && wrongSprites.size() >= 6 &&
           std::all_of(answerSprites.begin(), answerSprites.end(), [](auto& t) { return t != nullptr; }) &&
           std::all_of(wrongSprites.begin(), wrongSprites.end(), [](auto& t) { return t != nullptr; }),
       "three correct and three wrong stickers per stage");
  need(correctAnswer.size() >= answerSprites.size() && wrongAnswer.size() >= wrongSprites.size(),
       "a keyword per sticker");
  bool plans = bmpFile.size() >= 2;
  for (size_t s = 0; plans && s < 2; ++s) {
    if (!bmpFile[s]) {
      plans = false;
      break;
    }
    int correct = 0;
    for (auto& place : ReadStagePlan(*bmpFile[s])) {
      plans = plans && place.id >= 0 && place.id <= 2;
      correct += place.answer;
    }
    plans = plans && correct == answerSum;
  }
  need(plans, "sticker ids 0 to 2 and three correct stickers a stage");
  need(r.SoundEffect.size() >= 5, "five effect sounds");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  return Accept(need);
}

void RemoveStickerGameManager::InitializeMap(int index) {
  auto* stageRect =
      Kit::Rect(Engine::Format("Stage{0}", index + 1), stageParent.Get(), {0, -1000.0f * index}, {900, 440});
  stageRect->SetSiblingIndex(index);
  auto* stage = stageRect->gameObject()->AddComponent<RemoveStickerStage>();
  stage->host = this;
  // A drawn landscape under the stage's picture, so that a picture narrower than the stage (a
  // keyword picture) stands in a scene rather than being stretched over it.
  auto* scenery = Kit::Image("Scenery", stageRect, {}, {900, 440});
  scenery->raycastTarget = false;
  EngineCore::UI::Theme::SetDayScene(
      scenery, index == 0 ? Engine::Color{0.55f, 0.8f, 0.5f, 1} : Engine::Color{0.75f, 0.87f, 0.97f, 1});
  stage->bgImage = Kit::Image("Background", stageRect, {}, {900, 440});
  stage->bgImage->raycastTarget = false;
  stage->bgImage->preserveAspect = true;
  if (bgSprite[index]) stage->bgImage->SetSprite(bgSprite[index]);
  stage->stickerParent = Kit::Rect("Stickers", stageRect, {}, {900, 440});
  // The gauge's groove, rounded, standing on the picture's lower right edge with the stars above
  // it: all of it on the picture.
  // A light groove with a green rim, and the three stars to win as faint outlines above it, so
  // that the empty gauge reads as a meter still to fill rather than a stray bar.
  auto* gaugeBack = Kit::Image("GaugeBack", stageRect, {430, -65}, {24, 310});
  gaugeBack->SetSprite(EngineCore::UI::Theme::RoundedSprite(Engine::Color::white()));
  gaugeBack->SetColor({1, 1, 1, 0.75f});
  auto* rim = Kit::Image("GaugeRim", gaugeBack->transform(), {}, {28, 314});
  rim->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(rim, EngineCore::UI::Theme::Prop::Outline, {0.3f, 0.55f, 0.25f, 1});
  for (int s = 0; s < 3; ++s) {
    auto* slot = Kit::Image(Engine::Format("StarSlot{0}", s), stageRect, {430, 195.0f - 40 * s}, {36, 36});
    slot->raycastTarget = false;
    slot->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Star));
    slot->SetColor({1, 1, 1, 0.6f});
  }
  stage->gauge = Kit::Rect("Gauge", gaugeBack->transform(), {0, -155}, {24, 0});
  stage->gauge->SetPivot({0.5f, 0});
  auto* fill = Kit::Image("Fill", stage->gauge.Get(), {}, {24, 0});
  fill->raycastTarget = false;
  fill->SetSprite(EngineCore::UI::Theme::RoundedSprite(Engine::Color::white()));
  fill->SetColor({0.45f, 0.8f, 0.35f, 1});
  for (int s = 0; s < 3; ++s) {
    auto* star = Kit::Image(Engine::Format("Star{0}", s), stageRect, {430, 195.0f - 40 * s}, {36, 36});
    star->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Star));
    star->SetColor({1, 0.85f, 0.2f, 1});
    star->gameObject()->SetActive(false);
    stage->stars.emplace_back(star->gameObject());
  }
  stage->answerCount = answerSum;
  gameStage.emplace_back(stage);
  for (const auto& place : ReadStagePlan(*bmpFile[index])) {
    auto* image = Kit::Image(place.answer ? "Correct" : "Wrong", stage->stickerParent.Get(), place.position);
    Kit::TriggerAnimator(image->gameObject(), "Sticker", {{"affordance", 0.6f}, {"wrongSize", 0.4f}});
    auto* sticker = image->gameObject()->AddComponent<RemoveStickerSticker>();
    sticker->image = image;
    sticker->stage = stage;
    sticker->host = this;
    sticker->answer = place.answer;
    sticker->id = place.id;
    size_t k = static_cast<size_t>(place.id + 3 * index);
    sticker->SetImage(place.answer ? answerSprites[k] : wrongSprites[k]);
    sticker->keyword = place.answer ? correctAnswer[k] : wrongAnswer[k];
    stage->stickers.emplace_back(sticker);
    if (index == 0 && place.answer) tutorialPos.push_back({place.position.x, place.position.y, 0});
  }
}

void RemoveStickerGameManager::Start() {
  if (refused() || !row_) return;
  const Row& r = *row_;
  if (!backgroundSound.empty())
    EngineExtension::PlaySound(backgroundSound, kSoundFolder, true, kMusicChannel);
  StartSequence(SequenceManager::CharacterIndex::zarn, Txt(r.IntroSentence), r.CloseSentence,
                Txt(r.IntroSentenceAudio), r.CloseSentenceAudio, [this] { StartTutorial(); });
}

void RemoveStickerGameManager::StartTutorial() {
  if (!checkTutorial || tutorialPos.empty()) {
    state = State::wait;
    return;
  }
  StartRoutine(Tutorial());
}

Engine::Routine RemoveStickerGameManager::Tutorial() {
  state = State::tutorial;
  if (hand) {
    hand->SetActive(true);
    auto at = tutorialPos[Engine::Random::Range(0, static_cast<int>(tutorialPos.size()))];
    hand->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({at.x, at.y});
    // The hand's motion is the "tutorial" clip of its first child.
    auto* motion = hand->transform()->childCount() > 0 ? hand->transform()->GetChild(0) : nullptr;
    if (auto* clip = motion ? motion->GetComponent<Engine::Animation>() : nullptr) clip->Play("tutorial");
  }
  co_await Engine::WaitForSeconds(2.5f);
  if (hand) hand->SetActive(false);
  state = State::wait;
}

void RemoveStickerGameManager::Update() {
  if (state != State::wait) {
    timer = 0;
    return;
  }
  timer += Engine::Time::deltaTime();
  if (timer <= 5) return;
  PlaySound(0);
  if (stage - 1 < static_cast<int>(gameStage.size())) gameStage[stage - 1]->PlayAffordance();
  timer = 0;
}

void RemoveStickerGameManager::ShowErazer(bool visible, bool effect) {
  if (erazer) erazer->SetActive(visible);
  if (erazerEffect) erazerEffect->SetActive(effect);
}

void RemoveStickerGameManager::MoveErazer(Engine::Vector2 screen) {
  if (erazer) erazer->transform()->SetPosition({screen.x, screen.y, 0});
}

void RemoveStickerGameManager::LogSticker(const std::string& word, bool outcome, int percentage) {
  LogRecord(RemoveStickerData{word, outcome, percentage, answerCount});
}

void RemoveStickerGameManager::FinishStage() { StartRoutine(StartFinishStage()); }

Engine::Routine RemoveStickerGameManager::StartFinishStage() {
  state = State::end;
  co_await Engine::WaitForSeconds(3);
  if (stage == 2) {
    FinishWithOutro();
  } else {
    co_await StageChange();
  }
}

Engine::Routine RemoveStickerGameManager::StageChange() {
  state = State::changeStage;
  auto* next = gameStage[1].Get();
  next->gameObject()->SetActive(true);
  auto* rect = next->GetComponent<Engine::RectTransform>();
  for (float e = 0; e < 1; e += Engine::Time::deltaTime()) {
    rect->SetAnchoredPosition({0, -1000 + 1000 * std::min(e, 1.0f)});
    co_await Engine::NextFrame();
  }
  stage = 2;
  if (text) text->SetText(Engine::Format("{0}/{1}", 2, gameStage.size()));
  rect->SetAnchoredPosition({0, 0});
  gameStage[0]->gameObject()->SetActive(false);
  state = State::wait;
}

void RemoveStickerGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace RemoveSticker
