#include "activities/nature/naturescene/SceneGameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/common/SceneKit.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace NatureScene {

namespace Kit = Activities::SceneKit;

namespace {
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
std::string At(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}
// The album strip of `count` photos, each place still to fill a dashed square
// ("scene_img_main_photoempty_{count}").
std::shared_ptr<Engine::Sprite> EmptyAlbum(int count) {
  count = std::clamp(count, 1, 20);
  return EngineCore::UI::Theme::DrawnSprite(
      Engine::Format("scene_img_main_photoempty_{0}", count), 70 * count + 10, 70,
      [count](EngineCore::UI::PixelPainter& p) {
        p.RoundedBox({0, 0, 70.0f * count + 10, 70}, 14, {0.45f, 0.3f, 0.18f, 1});
        p.RoundedBox({3, 3, 70.0f * count + 4, 64}, 12, {1, 0.96f, 0.86f, 1});
        const Engine::Color dash{0.55f, 0.45f, 0.35f, 1};
        for (int i = 0; i < count; ++i) {
          float x0 = 10.0f + 70 * i, y0 = 5;
          for (float d = 4; d < 56; d += 12) {
            p.Line({x0 + d, y0 + 1}, {x0 + d + 6, y0 + 1}, 2, dash);
            p.Line({x0 + d, y0 + 59}, {x0 + d + 6, y0 + 59}, 2, dash);
            p.Line({x0 + 1, y0 + d}, {x0 + 1, y0 + d + 6}, 2, dash);
            p.Line({x0 + 59, y0 + d}, {x0 + 59, y0 + d + 6}, 2, dash);
          }
        }
      });
}

std::string WithoutBlanks(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
             text.end());
  return text;
}
}  // namespace

void SceneActor::Update() {
  auto* m = host.Get();
  if (!m || !m->canTouch || isTouched || !actor || !Engine::Input::GetMouseButtonDown(0)) return;
  m->HideTutorialHand();
  auto p = Engine::Input::mousePosition();
  auto* hit = Engine::Physics2D::OverlapPoint({p.x, p.y});
  if (!hit || hit->gameObject() != actor.Get()) return;
  isTouched = true;
  m->TakePicture();
}

void SceneGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  assetPath = Engine::Format("Scene_{0}", exerciseID);
  if (frame) {
    frame->SetLocalScale({0, 0, 1});
    frame->gameObject()->SetActive(false);
  }
  if (photo) photo->gameObject()->SetActive(false);
  if (tutoHand) tutoHand->gameObject()->SetActive(false);
  if (bubble) bubble->gameObject()->SetActive(false);
  sceneInfo = ReadRow<Orvane::MasterTableZentri2NatureScene>();
  if (sceneInfo) {
    const Row& r = *sceneInfo;
    const std::string& act = Txt(r.KivoAct);
    Activities::RowChecks need;
    need(act == "walk" || act == "skate" || act == "car", "a travel kind");
    need(!r.ResultKeyword.empty(), "keywords");
    need(movePoints.size() == 3, "three move points");
    need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
    Accept(need);
  }
  if (refused() || !sceneInfo) {
    // A refused row: back to the previous scene.
    LessonRoot::BeforeSceneChange();
    return;
  }
  const Row& r = *sceneInfo;
  charType = Txt(r.KivoAct) == "car"     ? CharacterType::Car
             : Txt(r.KivoAct) == "skate" ? CharacterType::Skate
                                         : CharacterType::Basic;
  if (auto bg = Resources::Load<Engine::Sprite>(assetPath + "/" + Txt(r.SceneBgImg)); bg && background)
    background->SetSprite(bg);
  if (character) character->SetAnchoredPosition(movePoints[0]);
  allGameCount = static_cast<int>(r.ResultKeyword.size());
  if (collector) {
    for (int i = 0; i < allGameCount; ++i) {
      auto* slot = Kit::Image("Image_" + std::to_string(i), collector.Get(),
                              {(i - 0.5f * (allGameCount - 1)) * 70.0f, 0}, {60, 60});
      slot->raycastTarget = false;
      if (auto small = Resources::Load<Engine::Sprite>(assetPath + "/" + At(r.ResultImg, i) + "_s"))
        slot->SetSprite(small);
      else
        Debug::LogWarning("No small image");
      slot->gameObject()->SetActive(false);
    }
    collector->SetSizeDelta({70.0f * allGameCount + 10, 70});
    if (auto* strip = collector->GetComponent<Engine::Image>()) strip->SetSprite(EmptyAlbum(allGameCount));
  }
}

void SceneGameManager::Start() {
  if (refused() || !sceneInfo) return;
  const Row& r = *sceneInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { NextGame(); });
}

GameState SceneGameManager::GetGameState() const {
  if (currentGameCount == 0) return isStartGame ? GameState::Doing : GameState::Start;
  return currentGameCount >= allGameCount ? GameState::Finish : GameState::Doing;
}

std::string SceneGameManager::GetCurrentKeyword() const {
  std::string word = At(sceneInfo->ResultKeyword, currentGameCount);
  if (word.empty()) Debug::LogWarning("No master data for result keyword");
  return word;
}

void SceneGameManager::NextGame() {
  switch (GetGameState()) {
    case GameState::Start:
      EngineExtension::PlaySound(Txt(sceneInfo->SoundBG), sceneSoundPath, true, 1);
      StartRoutine(Opening());
      break;
    case GameState::Doing:
      StartRoutine(Turn());
      break;
    case GameState::Finish:
      StartRoutine(Ending());
      break;
    case GameState::None:
      break;
  }
}

void SceneGameManager::PlayKivoAnimation(const std::string& trigger) {
  characterTriggers.push_back(trigger);
  if (!character) return;
  if (auto* animator = character->GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

Engine::Routine SceneGameManager::MoveCharacter(Engine::Vector2 to) {
  if (!character) co_return;
  while (true) {
    Engine::Vector2 at = character->anchoredPosition();
    Engine::Vector2 d{to.x - at.x, to.y - at.y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.02f * kUnit) break;
    float step = std::min(length, kUnit * Engine::Time::deltaTime());
    character->SetAnchoredPosition({at.x + d.x / length * step, at.y + d.y / length * step});
    co_await Engine::NextFrame();
  }
}

Engine::Routine SceneGameManager::Opening() {
  co_await Engine::WaitForSeconds(1.5f);
  PlayKivoAnimation(charType == CharacterType::Car ? "drive" : "walk");
  co_await MoveCharacter(movePoints[1]);
  PlayKivoAnimation("lookstart");
  if (bubble) bubble->gameObject()->SetActive(true);
  if (bubbleText) bubbleText->SetText(Txt(sceneInfo->StartSentence));
  Say(Txt(sceneInfo->StartSentence), Txt(sceneInfo->StartSentenceAudio));
  co_await Engine::WaitForSeconds(3);
  if (bubble) bubble->gameObject()->SetActive(false);
  PlayKivoAnimation("lookend");
  co_await Engine::WaitForSeconds(1);
  isStartGame = true;
  NextGame();
}

void SceneGameManager::SetNextActor(int turn) {
  if (currentActor) {
    Engine::Ref<Engine::GameObject> old = currentActor->gameObject();
    EngineExtension::WaitForSeconds(this, 10, [old] {
      if (old) Engine::Destroy(old.Get());
    });
  }
  std::string word = GetCurrentKeyword();
  auto* holder = Kit::Rect("Actor" + std::to_string(turn), backView.Get(),
                           {(10.0f * turn + 6) * kUnit, -0.12f * kUnit}, {10, 10});
  auto* actor = holder->gameObject()->AddComponent<SceneActor>();
  actor->host = this;
  actor->keyword = word;
  std::string name = "pf_" + WithoutBlanks(word);
  auto* object = Kit::Image(name, holder, {}, {150, 150});
  object->raycastTarget = false;
  if (auto sprite = Resources::Load<Engine::Sprite>(assetPath + "/" + name)) object->SetSprite(sprite);
  object->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {150, 150};
  Kit::Rect("photo_pos", object->transform(), {0, 40}, {1, 1});
  actor->actor = object->gameObject();
  currentActor = actor;
}

Engine::Routine SceneGameManager::Turn() {
  int turn = currentGameCount;
  SetNextActor(turn);
  float destination = -(10.0f * turn + 4.5f) * kUnit;
  while (backView && backView->anchoredPosition().x > destination + 0.02f * kUnit) {
    float x = std::max(destination,
                       backView->anchoredPosition().x - characterSpeed * kUnit * Engine::Time::deltaTime());
    backView->SetAnchoredPosition({x, backView->anchoredPosition().y});
    co_await Engine::NextFrame();
  }
  PlayKivoAnimation("idle");
  canTouch = true;
  StopRoutine(tutorial_);
  tutorial_ = StartRoutine(TutorialAfter(turn == 0 ? 1.0f : 10.0f, turn));
}

Engine::Routine SceneGameManager::TutorialAfter(float seconds, int turn) {
  co_await Engine::WaitForSeconds(seconds);
  if (turn != currentGameCount || !currentActor || currentActor->isTouched || !tutoHand) co_return;
  tutoHand->gameObject()->SetActive(true);
  tutoHand->SetPosition(currentActor->actor->transform()->position());
  EngineExtension::PlayOneShotSound(Txt(sceneInfo->SoundAllert), sceneSoundPath, 0);
}

void SceneGameManager::HideTutorialHand() {
  if (tutoHand && tutoHand->gameObject()->activeSelf()) tutoHand->gameObject()->SetActive(false);
}

void SceneGameManager::TakePicture() {
  StopRoutine(tutorial_);
  if (tutoHand) tutoHand->gameObject()->SetActive(false);
  std::string word = GetCurrentKeyword();
  LogRecord(SceneData{word});
  ShowText(word);
  StartRoutine(Photo());
}

Engine::Routine SceneGameManager::Photo() {
  PlayKivoAnimation("take");
  co_await Engine::WaitForSeconds(0.5f);
  if (photo && currentActor && currentActor->actor) {
    photo->SetPosition(currentActor->actor->transform()->position());
    photo->gameObject()->SetActive(true);
  }
  EngineExtension::PlayOneShotSound(Txt(sceneInfo->PictureSound), sceneSoundPath, 0);
  co_await Engine::WaitForSeconds(2);
  if (photo) photo->gameObject()->SetActive(false);
  if (collector && currentGameCount < collector->childCount())
    collector->GetChild(currentGameCount)->gameObject()->SetActive(true);
  if (frame) {
    const Row& r = *sceneInfo;
    frame->gameObject()->SetActive(true);
    std::string image = At(r.ResultImg, currentGameCount);
    if (image.empty()) Debug::LogWarning("No master data for result keyword image");
    if (auto sprite = Resources::Load<Engine::Sprite>(assetPath + "/" + image); sprite && framePicture)
      framePicture->SetSprite(sprite);
    std::string word = GetCurrentKeyword();
    if (frameText) frameText->SetText(word);
    frame->SetAnchoredPosition({0, 0});
    frame->SetLocalScale({0, 0, 1});
    std::string audio = At(r.ResultKeywordAudio, currentGameCount);
    if (audio.empty())
      Debug::LogWarning("No master data for result keyword audio");
    else
      Say(word, audio);
    while (true) {
      float s = frame->localScale().x;
      if (std::abs(1 - s) < 1e-5f) break;
      s += (1 - s) * std::clamp(showFrameSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
      frame->SetLocalScale({s, s, 1});
      co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(1);
    Engine::Vector2 target = character ? character->anchoredPosition() : Engine::Vector2{};
    while (true) {
      Engine::Vector2 at = frame->anchoredPosition();
      Engine::Vector2 d{target.x - at.x, target.y - at.y};
      if (std::sqrt(d.x * d.x + d.y * d.y) < 10) break;
      float k = std::clamp(showFrameSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
      frame->SetAnchoredPosition({at.x + d.x * k, at.y + d.y * k});
      float s = frame->localScale().x;
      s += (0 - s) * std::clamp((showFrameSpeed + 3) * Engine::Time::deltaTime(), 0.0f, 1.0f);
      frame->SetLocalScale({s, s, 1});
      co_await Engine::NextFrame();
    }
    frame->SetLocalScale({0, 0, 1});
    co_await Engine::WaitForSeconds(1);
  } else {
    Debug::Log("Pz add frame object");
  }
  ++currentGameCount;
  NextGame();
}

Engine::Routine SceneGameManager::Ending() {
  PlayKivoAnimation(charType == CharacterType::Car ? "drive" : "walk");
  co_await MoveCharacter(movePoints[2]);
  PlayKivoAnimation("idle");
  isCompleted = true;
  co_await Engine::WaitForSeconds(1);
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

void SceneGameManager::OnLeaving() { SoundManager::AllStop(); }

void SceneGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace NatureScene
