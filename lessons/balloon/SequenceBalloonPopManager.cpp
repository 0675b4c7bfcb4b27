#include "lessons/balloon/SequenceBalloonPopManager.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "lessons/balloon/ScreenShotData.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "masterdata/tables/AppTables.h"
#include "platform/anim/Material.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ScreenPoint.h"

namespace {
Engine::PerWorld<FunRows> funRows;

std::string Constant(const char* key) {
  auto row = Orvane::MasterTableConstantValue::GetInfo(key);
  return row ? row->ConstantText.value_or("") : std::string();
}

std::vector<std::string> SplitList(const std::string& text) {
  if (text.empty()) return {};
  return Engine::Strings::Split(text, ";");
}

const std::string* At(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                             : nullptr;
}
}  // namespace

FunRows& FunRows::Current() { return *funRows; }

// ---- balloon ---------------------------------------------------------------------------------

void SequenceBalloon::Awake() { manager = Engine::FindObjectOfType<SequenceBalloonPopManager>(); }

void SequenceBalloon::Init(int index) {
  NumberIndex = index;
  ResetSpeed();
}

void SequenceBalloon::ResetSpeed() { speed = Engine::Random::Range(minSpeed, maxSpeed); }

bool SequenceBalloon::Pressable() const {
  auto* collider = GetComponent<Engine::Collider>();
  return collider && collider->enabled();
}

void SequenceBalloon::StartMove() {
  SetEnabled(true);
  if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(true);
  if (auto* renderer = GetComponentInChildren<Engine::Renderer>(true)) renderer->SetEnabled(true);
}

void SequenceBalloon::StopMove() {
  if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
  if (auto* renderer = GetComponentInChildren<Engine::Renderer>(true)) renderer->SetEnabled(false);
}

void SequenceBalloon::OnPointerDown(Engine::PointerEventData&) {
  if (manager && Pressable()) manager->OnClickBalloon(this);
}

void SequenceBalloon::Update() {
  if (transform()->localPosition().z < topZPos) {
    if (manager && manager->isFinish()) return Engine::Destroy(gameObject());
    if (manager) manager->BalloonReachedTop(this);
    return;
  }
  auto p = transform()->localPosition();
  p.z -= speed * Engine::Time::deltaTime();
  transform()->SetLocalPosition(p);
}

// ---- manager ---------------------------------------------------------------------------------

void SequenceBalloonPopManager::Awake() {
  isFinish_ = false;
  std::string upper = Constant("lesson_outro_upper");
  std::string upperSound = Constant("lesson_outro_upper_audio");
  std::string lower = Constant("lesson_outro_lower");
  if (background) {
    // Without a picture of the lesson's last screen the balloons fly over a day sky.
    auto shot = ScreenShotData::ScreenShotTextrue();
    background->SetTexture(shot ? shot
                                : EngineCore::UI::Theme::DaySceneSprite({0.6f, 0.8f, 1, 1})->texture());
  }
  auto rows = funRows->source ? funRows->source() : std::nullopt;
  if (!rows || rows->empty()) {
    Debug::LogError("not found MasterTableCommonAdditionalFun.");
    return;
  }
  funInfoList_ = *rows;
  balloonType_ = Engine::Random::Range(0, static_cast<int>(funInfoList_.size()));
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  std::string content = f.activityId;
  std::string app = Engine::Strings::ToLower(*CommonGlobalStateData::appIdentificationMid);
  for (auto at = content.find("{0}"); at != std::string::npos; at = content.find("{0}", at + app.size()))
    content.replace(at, 3, app);
  ExerciseLaunch::SetCurrent(ExerciseOfPage(content, ExerciseType::common_additional_fun, f.mid, f.version));
  LearningEvents::UnitOpen();
  if (!f.correctAnswerAudio.empty())
    correctSfx_ = ::Resources::Load<Engine::AudioClip>("Sounds_common/" + f.correctAnswerAudio.front());
  int kinds = static_cast<int>(balloonsPerKind.size());
  int count = balloonType_ < kinds ? balloonsPerKind[static_cast<std::size_t>(balloonType_)] : 10;
  balloonIndex_.clear();
  for (int i = 0; i < count; ++i) balloonIndex_.push_back(i);
  for (int i = count - 1; i > 0; --i)
    std::swap(balloonIndex_[i], balloonIndex_[Engine::Random::Range(0, i + 1)]);
  SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, SplitList(upper), SplitList(lower),
                               "Sounds_common", "Sounds_common", SplitList(upperSound), nullptr);
  ready_ = true;
}

void SequenceBalloonPopManager::Start() {
  if (ready_) StartRoutine(Game());
}

void SequenceBalloonPopManager::OnDestroy() {
  for (auto& balloon : balloons_)
    if (balloon) Engine::Tweens::Kill(balloon->transform());
  SoundManager::AllStop();
}

Engine::Routine SequenceBalloonPopManager::Game() {
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  EngineExtension::PlaySound(f.bgm, "Sounds_common", false, 3);
  spawner_ = StartRoutine(Spawner());
  co_await Engine::WaitForSeconds(PlayTime);
  StopRoutine(spawner_);
  isFinish_ = true;
  for (auto& balloon : balloons_)
    if (balloon)
      if (auto* collider = balloon->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
  if (balloonText) balloonText->SetText(balloonCount_ < 2 ? "balloon!" : "balloons!");
  if (totalText) totalText->SetText(std::to_string(balloonCount_));
  if (resultPrefab) resultPrefab->SetActive(true);
  co_await Engine::WaitForSeconds(CloseWaitTime);
  SequenceManager::S_Outro(std::nullopt, 1);
}

Engine::Routine SequenceBalloonPopManager::Spawner() {
  bool first = true;
  for (int k : balloonIndex_) {
    if (!first) co_await Engine::WaitForSeconds(Engine::Random::Range(minSpawnTime, maxSpawnTime));
    first = false;
    Engine::Transform* parent = transform();
    int points = positionParent ? positionParent->childCount() : 0;
    if (points > 0) parent = positionParent->GetChild(NextSpawnPoint());
    auto* go = Engine::GameObject::Create("Balloon", parent);
    go->AddComponent<Engine::BoxCollider>();
    auto* balloon = go->AddComponent<SequenceBalloon>();
    balloon->manager = this;
    balloon->Init(k);
    balloons_.push_back(balloon);
  }
}

int SequenceBalloonPopManager::NextSpawnPoint() {
  int n = positionParent ? positionParent->childCount() : 0;
  if (n <= 1) return 0;
  int s = Engine::Random::Range(0, n);
  int p = prevParentIndex_;
  int chosen = s;
  if (n < 4) {
    // Too few points for the neighbour rule: only the last one is avoided.
    if (s == p) chosen = (s + 1) % n;
  } else if (s == p) {
    chosen = s <= 1 ? s + 2 : s > n - 3 ? s - 2 : (Engine::Random::Range(0, 2) == 0 ? s - 2 : s + 2);
  } else if (s == p - 1 && s <= n - 3) {
    chosen = Engine::Random::Range(s + 2, n);
  } else if (s == p + 1 && s >= 2) {
    chosen = s == 2 ? 0 : Engine::Random::Range(0, s - 2);
  }
  prevParentIndex_ = chosen;
  return chosen;
}

int SequenceBalloonPopManager::GetIndexToPop(const SequenceBalloon* balloon) const {
  return balloonType_ != 0 ? balloon->NumberIndex % 26 : balloon->NumberIndex;
}

void SequenceBalloonPopManager::BalloonReachedTop(SequenceBalloon* balloon) {
  int points = positionParent ? positionParent->childCount() : 0;
  if (points > 0) balloon->transform()->SetParent(positionParent->GetChild(NextSpawnPoint()), false);
  EngineExtension::ResetTransform(balloon->transform());
  balloon->ResetSpeed();
  balloon->StartMove();
}

void SequenceBalloonPopManager::OnClickBalloon(SequenceBalloon* balloon) {
  if (!balloon || isFinish_) return;
  ++balloonCount_;
  if (auto* collider = balloon->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
  const FunRow& f = funInfoList_[static_cast<std::size_t>(balloonType_)];
  int i = GetIndexToPop(balloon);
  int j = balloonType_ != 0 ? (balloon->NumberIndex % 26) * 2 : balloon->NumberIndex;
  const std::string* keyword = At(f.keywords, j);
  if (!keyword) {
    Debug::LogErrorFormat("*** keyword index : {0}", j);
    Debug::LogErrorFormat("*** actually keyword index : {0}", i);
    Debug::LogErrorFormat("*** balloon NumberIndex : {0}", balloon->NumberIndex);
  }
  std::string answer = keyword ? *keyword : std::string();
  const std::string* voice = At(f.numberLetter, i);
  if (correctSfx_) SoundManager::PlayOneShot(correctSfx_, 1.0f, 1);
  Engine::Vector2 screen = Engine::ScreenPointOf(balloon->gameObject()).value_or(Engine::Vector2{});
  LearningEvents::LogRecord(
      "ClickerData", "{\"x\":" + std::to_string(screen.x) + ",\"y\":" + std::to_string(screen.y) +
                         ",\"answer\":\"" + answer + "\",\"count\":" + std::to_string(balloonCount_) + "}");
  Engine::Ref<SequenceBalloon> self = balloon;
  Engine::Ref<SequenceBalloonPopManager> manager = this;
  std::string sound = voice ? *voice : std::string();
  Engine::TweenPunchScale(balloon->transform(), {0.5f, 0.5f, 0.5f}, 0.1f, 10, 1)
      .OnComplete([self, manager, sound, answer] {
        if (!self || !manager) return;
        if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, "Sounds_common", 1);
        LearningEvents::AudioPlayed(answer);
        manager->popped_.push_back(answer);
        self->StopMove();
      });
}

void SequenceBalloonPopManager::RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, [](Engine::Scene) {
    auto* canvas = PopupSceneKit::MakeCanvas("BalloonCanvas", 0);
    auto* background = PopupSceneKit::MakeRect("Background", canvas, {0, 0}, {1920, 1080});
    auto* picture = background->gameObject()->AddComponent<Engine::RawImage>();
    auto* result = PopupSceneKit::MakeRect("Result", canvas, {0, 0}, {600, 300});
    auto* word = PopupSceneKit::MakeText("BalloonText", result, {0, -60}, {500, 100}, 60);
    auto* total = PopupSceneKit::MakeText("TotalText", result, {0, 60}, {500, 120}, 90);
    result->gameObject()->SetActive(false);
    auto* game = Engine::GameObject::Create("SequenceBalloonPopManager");
    game->SetActive(false);
    auto* points = Engine::GameObject::Create("Positions", game->transform())->transform();
    for (int i = 0; i < 6; ++i) {
      auto* point = Engine::GameObject::Create("Spawn" + std::to_string(i), points)->transform();
      point->SetLocalPosition({-5.0f + 2.0f * i, -4, 0});
    }
    auto* manager = game->AddComponent<SequenceBalloonPopManager>();
    manager->positionParent = points;
    manager->resultPrefab = result->gameObject();
    manager->balloonText = word;
    manager->totalText = total;
    manager->background = picture;
    game->SetActive(true);
  });
}
