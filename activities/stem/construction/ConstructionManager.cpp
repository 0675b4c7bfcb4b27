/*
 * Runs the puzzle from the table row to the outro. The row is read and checked under the loading
 * overlay, then a sequence is started whose callback draws a keyword and builds its quest. Slots
 * and parts call back through the host interface, and once the puzzle counts as finished a routine
 * swaps the quest for the finished object and shows the buttons. The row and the drawn index are
 * shared state, so the sounds, texts and object rely on the load and the draw having run first.
 */
#include "activities/stem/construction/ConstructionManager.h"

#include <algorithm>
#include <cctype>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Construction {

namespace {

// Gives the form used in picture names and template paths: "Fire Truck" becomes "fire_truck". The
// cast to unsigned char is needed because tolower is undefined for negative char values.
std::string KeywordName(std::string text) {
  for (auto& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Counts the names that contain the keyword with or without its underscores, each name once. For
// "fire_truck" the second form is "firetruck", so "fire_truck_1", "firetruck_2" and "bus_1" give
// 2. The match is case-sensitive, so pass a keyword that has gone through KeywordName.
int ConstructionManager::PartCount(const std::vector<std::string>& keywordImages,
                                   const std::string& keyword) {
  std::string joined = keyword;
  joined.erase(std::remove(joined.begin(), joined.end(), '_'), joined.end());
  int n = 0;
  for (const auto& name : keywordImages)
    if (name.find(keyword) != std::string::npos || name.find(joined) != std::string::npos) ++n;
  return n;
}

void ConstructionManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
}

bool ConstructionManager::LoadData() {
  Debug::Log("LoadData");
  // Without the table there is nothing to build: the activity leaves.
  if (!Orvane::MasterTableCommonConstruction::GetDic()) {
    OnClickBackButton();
    return false;
  }
  constructionData = ReadRow<Orvane::MasterTableCommonConstruction>();
  // The null test comes first because CheckRow dereferences the row.
  return constructionData && CheckRow();
}

// Guards what later code indexes without a test of its own: the index drawn over KeywordText is
// also used on Keyword3dOBJ, so that column must be at least as long.
bool ConstructionManager::CheckRow() {
  const auto& r = *constructionData;
  RowChecks need;
  need(!r.KeywordText.empty(), "a keyword");
  need(r.KeywordAudio.size() >= r.KeywordText.size() && r.Keyword3dOBJ.size() >= r.KeywordText.size(),
       "a sound and an object per keyword");
  // SoundEffect runs from 0 to 6 and serves directly as an index, so seven entries cover it.
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  bool parts = true;
  for (const auto& k : r.KeywordText) parts = parts && PartCount(r.KeywordImage, KeywordName(k)) >= 1;
  need(parts, "a part picture for every keyword");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void ConstructionManager::Start() {
  sensitivity = 2.4f;
  rotation = {};
  canClick = false;
  InitCameraPosition();
  ShowKeywordButton(false);
  ShowCompleteButton(false);
  // The hand's image stays off until the hand moves.
  if (handParent)
    if (auto* image = handParent->GetComponentInChildren<Engine::Image>(true)) image->SetEnabled(false);
  Engine::Ref<ConstructionManager> self = this;
  // The row is read under the loading overlay, which comes down once the frame is set up.
  LoadingPopup::Show([self] {
    if (self) self->SetUpFrame();
    LoadingPopup::Hide();
  });
}

void ConstructionManager::SetUpFrame() {
  // Without a lesson root the game counts as a tutorial, and the short circuit leaves
  // GlobalStateData unasked.
  isTutorial = !LessonRoot::Present() || GlobalStateData::IsTutorial();
  // A failed load ends the setup here, so the desk and the sequence don't work on a missing or
  // rejected row.
  if (!LoadData()) return;
  ShowDeskByType();
  const auto& r = *constructionData;
  Engine::Ref<ConstructionManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::zarn, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->InitailizeConstruction();
                });
}

void ConstructionManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void ConstructionManager::OnLeaving() { SoundManager::AllStop(); }

void ConstructionManager::InitCameraPosition() {
  auto* camera = Engine::Camera::main();
  auto* pose = camera ? camera->transform()->Find("pos0") : nullptr;
  if (!pose) return;
  // The poses are children of the camera, yet their local values are used as world ones. Local
  // values stay fixed while the camera moves, whereas the children's world positions would travel
  // with it.
  camera->transform()->SetPosition(pose->localPosition());
  camera->transform()->SetRotation(pose->localRotation());
}

void ConstructionManager::ShowDeskByType() {
  const auto& r = *constructionData;
  bool cycle = r.Type == "lifecycle";
  if (commonBg) commonBg->SetActive(!cycle);
  if (cycleBg) cycleBg->SetActive(cycle);
  if (!cycle || r.Keyword3dOBJ.empty()) return;
  // Entry 0 names the panel, whatever keyword is drawn later.
  for (auto& panel : cycleBackPanels)
    if (panel && panel->name() == r.Keyword3dOBJ[0]) {
      auto* made = panel->Instantiate();
      made->transform()->SetPositionAndRotation({0, 0, -0.007f}, Engine::Quaternion::Euler(-90, 0, -180));
      tempCycleBackPanel = made;
    }
}

// Runs as the sequence's callback, after the row has passed its checks. If the template is
// missing, errors are logged, quest isn't set and the music still starts; later uses of quest test
// it first.
void ConstructionManager::InitailizeConstruction() {
  const auto& r = *constructionData;
  currentAnswerIndex = Engine::Random::Range(0, static_cast<int>(r.KeywordText.size()));
  keyword = KeywordName(r.KeywordText[currentAnswerIndex]);
  // The part pictures' names give the count of parts to place.
  allAnswerCount += PartCount(r.KeywordImage, keyword);
  // For exercise 5 and the keyword "Fire Truck" this gives "Construction_5/Quest_fire_truck".
  std::string path = Engine::Format("Construction_{0}/Quest_{1}", exerciseID, keyword);
  if (auto asset = ::Resources::Load<Engine::TemplateAsset>(path)) {
    auto* made = asset->Instantiate();
    made->transform()->SetPositionAndRotation({0, 0.01f, 0}, Engine::Quaternion::identity());
    quest = made->GetComponent<ConstructionQuest>();
    if (quest) quest->host = this;
    // The true argument takes in inactive slots and parts, so those switched on later have their
    // host too.
    for (auto* slot : made->GetComponentsInChildren<ConstructionAnswer>(true)) slot->host = this;
    for (auto* part : made->GetComponentsInChildren<ConstructionSample>(true)) part->host = this;
    // A content fault: the game ends after the pictures' count, early or never.
    int slots = static_cast<int>(made->GetComponentsInChildren<ConstructionAnswer>(true).size());
    if (slots != allAnswerCount)
      Debug::LogError(Engine::Format("KeywordImage counts {0} parts of {1}, the puzzle has {2}",
                                     allAnswerCount, keyword, slots));
  } else {
    Debug::LogError(path);
    Debug::LogError(Engine::Format("No quest of the construction exercise {0}", exerciseID));
  }
  EngineExtension::PlaySound(r.BackgroundMusic, constructionSoundPath, true, 1);
  if (tempCycleBackPanel)
    if (auto* animator = tempCycleBackPanel->GetComponentInChildren<Engine::Animator>())
      animator->SetTrigger("move");
  ExerciseTutorial::ResetTimer();
}

void ConstructionManager::PlayEffectSound(SoundEffect effect) const {
  const auto& list = constructionData->EffectAudio;
  size_t i = static_cast<size_t>(effect);
  if (i < list.size()) EngineExtension::PlayOneShotSound(list[i], constructionSoundPath, 0);
}

void ConstructionManager::StartLine() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void ConstructionManager::PlayKeywordSound() const {
  const auto& r = *constructionData;
  size_t i = static_cast<size_t>(currentAnswerIndex);
  if (i < r.KeywordAudio.size())
    EngineExtension::PlayOneShotSound(r.KeywordAudio[i], constructionSoundPath, 0);
  if (i < r.KeywordText.size()) ReportAudio(r.KeywordText[i]);
}

// A missing collector gives an empty track, so the verdict is still recorded.
void ConstructionManager::ConstructionDataCollection(bool isCorrect) {
  ConstructionHelper::ConstructionDataCollection(isCorrect, lineDataCollection
                                                                ? lineDataCollection->GetLineData()
                                                                : std::vector<LineDataCollection::PosData>{});
}

// Counts one filled slot per call. Until IsFinishPuzzle holds nothing else happens; the call that
// meets it stops the tutorial and starts the ending.
void ConstructionManager::FinishConstruction() {
  ++answerCounter;
  if (!IsFinishPuzzle()) return;
  ExerciseTutorial::StopTutorial();
  Debug::Log("Finish game");
  if (quest) quest->SetNextTimeState();
  StartRoutine(OnFinishPuzzleGame());
}

Engine::Routine ConstructionManager::OnFinishPuzzleGame() {
  PlayEffectSound(SoundEffect::Complete);
  co_await Engine::WaitForSeconds(1);
  // Started without waiting, so the fade runs alongside the camera move; only the move is awaited.
  StartRoutine(HidePaintObject(3));
  auto away = GoNextCameraPosition(3);
  co_await away;
  co_await Engine::WaitForSeconds(1);
  if (quest) quest->gameObject()->SetActive(false);
  if (boomEffect) {
    boomEffect->Play();
    PlayEffectSound(SoundEffect::Boom);
  }
  if (tempCycleBackPanel) Engine::Destroy(tempCycleBackPanel.Get());
  tempCycleBackPanel = nullptr;
  co_await Engine::WaitForSeconds(0.2f);
  Show3DObject();
  co_await Engine::WaitForSeconds(0.3f);
  if (constructionData->Type == "lifecycle" && keyword3DObject) keyword3DObject->ShowTouchAnimation();
  co_await Engine::WaitForSeconds(0.7f);
  auto closer = GoNextCameraPosition(1);
  co_await closer;
  CommonDataCollectionManager::GoalAchieved();
  ShowKeywordButton(true);
  ShowCompleteButton(true);
  showcase_ = true;
}

// Takes the next "pos" child on each call. The index advances even when no such pose is found, and
// the routine then ends at once without a sound.
Engine::Routine ConstructionManager::GoNextCameraPosition(float speed) {
  ++nextCameraIndex;
  auto* camera = Engine::Camera::main();
  auto* pose = camera ? camera->transform()->Find(Engine::Format("pos{0}", nextCameraIndex)) : nullptr;
  if (!pose) co_return;
  PlayEffectSound(SoundEffect::ChangeView);
  Engine::Vector3 targetPosition = pose->localPosition(), targetAngles = pose->localEulerAngles();
  // The angles move as plain numbers, with no wrap-around.
  Engine::Vector3 angles = camera->transform()->eulerAngles();
  for (;;) {
    camera = Engine::Camera::main();
    if (!camera) co_return;
    auto* t = camera->transform();
    // Easing only approaches the target, so both gaps falling below 0.1 ends the move, and the
    // small rest remains.
    if ((t->position() - targetPosition).magnitude() < 0.1f && (angles - targetAngles).magnitude() < 0.1f)
      break;
    // The fraction of the remaining way covered in this frame: speed 3 and a 0.02 second frame
    // give 0.06. A 0.5 second frame would give 1.5, which is clamped to 1 so that the camera
    // doesn't pass its target.
    float k = std::clamp(speed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    t->SetPosition(t->position() + (targetPosition - t->position()) * k);
    angles = angles + (targetAngles - angles) * k;
    t->SetEulerAngles(angles);
    co_await Engine::NextFrame();
  }
}

Engine::Routine ConstructionManager::HidePaintObject(float speed) {
  if (!paintRender) {
    Debug::LogWarning("No paint renderer");
    co_return;
  }
  auto material = paintRender->material();
  float alpha = 1;
  for (;;) {
    material->SetFloat("_Alpha", alpha);
    // Tested after the write, so the material receives the final 0. The exact comparison works
    // because alpha is set to 0 once it drops below 0.001, after about 2.3 seconds at speed 3.
    if (alpha == 0) break;
    alpha += (0 - alpha) * std::clamp(speed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    // Near enough: the last step writes 0.
    if (alpha < 0.001f) alpha = 0;
    co_await Engine::NextFrame();
  }
}

void ConstructionManager::Show3DObject() {
  const auto& r = *constructionData;
  std::string path = Engine::Format("Construction_{0}/{1}", exerciseID, r.Keyword3dOBJ[currentAnswerIndex]);
  auto asset = ::Resources::Load<Engine::TemplateAsset>(path);
  if (!asset) {
    Debug::LogError(path);
    return;
  }
  // Where the template places it.
  auto* made = asset->Instantiate();
  auto* object = made->GetComponent<ConstructionObject>();
  // A template without the component gets one here, so that Update has an object to turn.
  if (!object) object = made->AddComponent<ConstructionObject>();
  keyword3DObject = object;
}

void ConstructionManager::Update() {
  // The finished object turns with the pointer held, until the complete button.
  if (!Engine::Input::GetMouseButton(0) || !keyword3DObject || isFinishAllGame) return;
  if (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).deltaPosition.x == 0) return;
  // The sign makes a positive axis value turn the object towards negative y: 0.5 at sensitivity
  // 2.4 gives -1.2.
  rotation.y = -(Engine::Input::GetAxis("Mouse X") * sensitivity);
  keyword3DObject->transform()->Rotate(rotation);
}

// Hiding doesn't touch the row, which lets Start call this before the load. Showing needs the row
// and the drawn index, plays the keyword at once and adds a listener on each call.
void ConstructionManager::ShowKeywordButton(bool on) {
  if (!keywordButton) {
    Debug::LogWarning("No keyword button object pz check");
    return;
  }
  if (on) {
    const auto& text = constructionData->KeywordText[currentAnswerIndex];
    ShowText(text);
    PlayKeywordSound();
    Engine::Ref<ConstructionManager> self = this;
    keywordButton->onClick.AddListener([self] {
      if (self) self->PlayKeywordSound();
    });
    if (keywordText) keywordText->SetText(text);
  }
  keywordButton->gameObject()->SetActive(on);
}

void ConstructionManager::ShowCompleteButton(bool on) {
  if (!completeButton) return;
  if (on) {
    Engine::Ref<ConstructionManager> self = this;
    completeButton->onClick.AddListener([self] {
      if (!self) return;
      // Further presses do nothing.
      self->completeButton->onClick.RemoveAllListeners();
      LoadingPopup::Show([self] {
        if (self) {
          // Stops Update from turning the object once the outro begins.
          self->isFinishAllGame = true;
          self->completeButton->gameObject()->SetActive(false);
          if (self->backButton) self->backButton->gameObject()->SetActive(false);
          SequenceManager::S_Outro(std::nullopt, 0);
        }
        LoadingPopup::Hide();
      });
    });
  }
  completeButton->gameObject()->SetActive(on);
}

}  // namespace Construction
