/*
 * Runs a game in which animals are dragged onto one of two category panels. The manager checks the
 * content row, builds one animal per name above the basket, and brings them out one at a time or
 * as adult and baby pairs. On release an animal looks for a panel under the pointer and, when the
 * category matches, tells the manager, which shows the next animals or ends the game. CheckRow has
 * to pass before the manager indexes the row's lists. The manager's appearance flag holds back
 * presses and the sign buttons until AllowPlay clears it.
 */
#include "activities/quiz_memory_sorting/sorting/SortingAnimal.h"

#include <algorithm>
#include <utility>

#include "activities/common/BackLeave.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/components/ShadowCreator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/GraphicRaycaster.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTimer;
using Lessons::ExerciseType;
using Lessons::SequenceManager;

namespace Exercise_SortingAnimal {

namespace {

// Returns a reference, either into the argument or to one static empty string, so the optional
// passed in must outlive the use of the result.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
// Keeps empty parts and does not trim: "cat,dog" gives two names, "cat," gives cat and an empty
// one, and an empty text gives one empty part. CheckRow relies on this to find unnamed animals.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(',', start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
void Once(const std::string& sound, std::function<void()> done = {}) {
  EngineExtension::PlayOneShotSound(sound, SortingAnimalGameManager::soundBundle, 0, std::move(done));
}
// Takes child 1 as the model, which MakeTarget instantiates under the animal. Changing the number
// or order of the prefab's own children changes what this finds. Null until a second child exists.
Engine::Transform* Model(Engine::Component* target) {
  auto* t = target->transform();
  return t->childCount() > 1 ? t->GetChild(1) : nullptr;
}
Engine::GameObject* ChildNamed(Engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i)->gameObject();
  return nullptr;
}

}  // namespace

std::string FieldTitle(const std::string& category) {
  if (category == "wateranimals") return "water animals";
  if (category == "farmanimals") return "farm animals";
  return category;
}

// ---- panels ----

void SortingAnimalField::Awake() {
  fieldImage_ = GetComponent<Engine::Image>();
  mastertable_ = Orvane::MasterTableZentri2Sort::GetInfo(ExerciseLaunch::Take().row());
  if (mastertable_ && mastertable_->SortCategory.size() >= 2 && mastertable_->SortBgImg.size() >= 2) {
    // One index picks the category, the picture and the plural sound. The manager builds the left
    // animals from entry 0 and the right ones from entry 1, so the enum values have to follow that
    // order.
    int side = static_cast<int>(fieldSide);
    // Keeps the raw key, because OnRelease compares it with the animal's type; the title below may
    // read differently, as with water animals.
    fieldType_ = mastertable_->SortCategory[side];
    if (fieldImage_) {
      auto path =
          Engine::Format("sorting_{0}/{1}", mastertable_->Zentri2SortMid, mastertable_->SortBgImg[side]);
      auto sprite = Resources::Load<Engine::Sprite>(path);
      if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
      fieldImage_->SetSprite(sprite);
    }
    if (titleText) titleText->SetText(FieldTitle(fieldType_));
  }
  signPanelButton_ = GetComponentInChildren<Engine::Button>();
  if (signPanelButton_) {
    Engine::Ref<SortingAnimalField> self = this;
    signPanelButton_->onClick.AddListener([self] {
      if (self) self->SignPanelClicked();
    });
    signPanelButton_->SetInteractable(false);
  }
}

void SortingAnimalField::Start() {
  auto* game = this->game.Get();
  // A refused or absent row leaves the panel silent, and PluralSound, which follows the row
  // pointer unchecked, is not reached.
  if (!game || game->refused() || !mastertable_) return;
  StartRoutine(StartSequence(4));
}

const std::string& SortingAnimalField::PluralSound() const {
  return At(mastertable_->SoundKeywordPlural, static_cast<size_t>(fieldSide));
}

// Runs at the start with a delay of 4 and again after the last correct answer with 2.5. The right
// panel waits 1.5 seconds more, so the sounds begin at 4 and 5.5 seconds, later at 2.5 and 4, one
// side after the other.
Engine::Routine SortingAnimalField::StartSequence(float delay) {
  co_await Engine::WaitForSeconds(delay);
  if (fieldSide == FieldSide::RIGHT) co_await Engine::WaitForSeconds(1.5f);
  Once(PluralSound());
  CommonDataCollectionManager::AudioPlayed(fieldType_);
  TextAlphaAffordacneEffect();
  // Holds the sign button back while the first animals are still coming out. Without a game the
  // wait ends at once.
  co_await Engine::WaitUntil([this] { return !game || !game.Get()->IsAppearSequenceNow(); });
  if (signPanelButton_) signPanelButton_->SetInteractable(true);
}

void SortingAnimalField::TextAlphaAffordacneEffect() {
  if (!titleText) return;
  auto seq = Engine::Tweens::CreateSequence();
  seq.Append(Engine::TweenColor(titleText.Get(), {1, 1, 1, 0}, 0.3f));
  seq.Append(Engine::TweenColor(titleText.Get(), {1, 1, 1, 1}, 0.2f));
  seq.Append(Engine::TweenColor(titleText.Get(), {1, 1, 1, 0}, 0.3f));
  seq.Append(Engine::TweenColor(titleText.Get(), {1, 1, 1, 1}, 0.2f));
  std::string shown = titleText->text();
  seq.OnComplete([shown] { CommonDataCollectionManager::TextDisplayed(shown); });
}

void SortingAnimalField::SignPanelClicked() {
  if (!mastertable_ || !signPanelButton_) return;
  // Off until the sound reports its end, so repeated taps do not stack the same word.
  signPanelButton_->SetInteractable(false);
  Engine::Ref<Engine::Button> button = signPanelButton_;
  Once(PluralSound(), [button] {
    if (button) button->SetInteractable(true);
  });
  CommonDataCollectionManager::AudioPlayed(fieldType_);
}

void SortingAnimalField::OnDestroy() { SoundManager::AllStop(); }

// ---- animals ----

void SortingAnimalMainTarget::SetMyType(std::string type) {
  myType_ = std::move(type);
  // Awake looks the bubble up when none is set, so the type has to be given after Awake has run.
  if (bubble) bubble->SetActive(myType_ == "wateranimals");
}

void SortingAnimalMainTarget::Awake() {
  dragHandler_ = GetComponent<ZentriStemCommon::DragHandler>();
  // Without this raycaster OnRelease gets no hits, and each drop counts as wrong.
  if (auto* ui = Engine::GameObject::Find("UI"))
    graphicRaycaster_ = ui->GetComponent<Engine::GraphicRaycaster>();
  animationController_ = GetComponentInChildren<Engine::Animator>(true);
  if (!bubble) bubble = ChildNamed(transform(), "Bubble");
  if (dragHandler_) {
    Engine::Ref<SortingAnimalMainTarget> self = this;
    dragHandler_->onPointerDown = [self] {
      if (self) self->OnPress();
    };
    dragHandler_->onPointerUp = [self] {
      if (self) self->OnRelease();
    };
  }
}

void SortingAnimalMainTarget::Start() { StartRoutine(FindModelParts()); }

Engine::Routine SortingAnimalMainTarget::FindModelParts() {
  // MakeTarget adds the model after this object exists, so its parts and its animator cannot be
  // counted on in Awake.
  co_await Engine::WaitUntil([this] { return transform()->childCount() > 1; });
  auto* model = Model(this);
  auto* left = ChildNamed(model, "ShadowPlane_Left");
  auto* right = ChildNamed(model, "ShadowPlane_Right");
  // The plane of the animal's side is kept as a pattern for the size and pose of the generated
  // shadow; both planes are hidden.
  shadowPlane_ = isLeft_ ? left : right;
  if (left) left->SetActive(false);
  if (right) right->SetActive(false);
  // The creature's shadow appears once its creator has started.
  auto* creator = model->GetComponent<ShadowCreator>();
  co_await Engine::WaitUntil(
      [creator = Engine::Ref<ShadowCreator>(creator)] { return !creator || creator->shadow; });
  if (creator && creator->shadow) {
    shadowCreature_ = creator->shadow;
    if (shadowPlane_) {
      auto* from = shadowPlane_->transform();
      auto* to = shadowCreature_->transform();
      to->SetLocalScale(from->localScale());
      to->SetLocalPosition(from->localPosition());
      to->SetLocalRotation(from->localRotation());
    }
    // Stays hidden until a correct drop, when ShadowAlphaMod fades it in.
    shadowCreature_->SetActive(false);
  }
  shadowStage_ = ChildNamed(model, "ShadowStage");
  animationController_ = GetComponentInChildren<Engine::Animator>(true);
}

// Stores the world position a wrong drop returns to. Call it once the animal has stopped moving,
// or it will go back to a place on its way.
void SortingAnimalMainTarget::ReadyToPaly() { startPosition_ = transform()->position(); }

// True means the press or release is to be ignored. The drag handler has to set isDragging before
// it calls onPointerDown and keep it through onPointerUp, otherwise neither handler gets past this
// check.
bool SortingAnimalMainTarget::Guarded() const {
  auto* game = this->game.Get();
  return !game || game->IsAppearSequenceNow() || !dragHandler_ || !dragHandler_->isDragging ||
         !dragHandler_->Draggable();
}

void SortingAnimalMainTarget::OnPress() {
  if (Guarded()) return;
  if (auto* lines = game.Get()->GetLineDataCollection()) lines->StartDataCollection();
  if (shadowPlane_) shadowPlane_->SetActive(false);
  if (shadowStage_) shadowStage_->SetActive(false);
  // The high render queue draws the animal after materials with lower ones, so it is painted over
  // them while it is dragged.
  for (auto* mesh : GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
    for (auto& material : mesh->materials())
      if (material) material->renderQueue = 4000;
}

void SortingAnimalMainTarget::OnRelease() {
  if (Guarded()) return;
  auto* game = this->game.Get();
  const auto& row = *game->mastertable;
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  std::vector<Engine::RaycastResult> hits;
  if (graphicRaycaster_) hits = graphicRaycaster_->RaycastAt({mouse.x, mouse.y});
  bool right = false;
  // Objects that are no panel are skipped, a panel of another type plays the wrong-answer sound,
  // and the first matching one ends the search. A drop beside both panels makes no sound here but
  // is still recorded as wrong.
  for (const auto& hit : hits) {
    auto* field = hit.gameObject ? hit.gameObject->GetComponent<SortingAnimalField>() : nullptr;
    if (!field) continue;
    if (field->FieldType() == myType_) {
      // May already replace the manager's main animal with the next one, so the code below works
      // on this object and not through game->mainTarget.
      game->CorrectAnswerState();
      if (destinationTransform_ && destinationParent_) {
        // The placement asset's root, read from a copy that never joins the play.
        if (auto* copy = destinationTransform_->Instantiate(nullptr)) {
          // The copy has no parent, so its world rotation and position are also its local ones and
          // can be given to the destination parent directly.
          destinationParent_->SetLocalRotation(copy->transform()->rotation());
          destinationParent_->SetLocalPosition(copy->transform()->position());
          destinationParent_->SetLocalScale(copy->transform()->localScale());
          Engine::DestroyImmediate(copy);
        }
      }
      isFieldHit_ = true;
      right = true;
      break;
    }
    Once(Txt(row.SoundWorng));
  }
  hits.clear();
  // Locks the animal right away. After a correct drop it stays locked; after a wrong one the
  // return tween unlocks it on arrival.
  dragHandler_->SetDraggable(false);
  dragHandler_->isDragging = false;
  Engine::Tweens::Kill(transform());
  if (right) {
    isAffordanceAvailable_ = false;
    // Read before the reparenting, which keeps the world pose and so may rewrite the local scale.
    // The scale tween below ends at this value.
    Engine::Vector3 landedScale = transform()->lossyScale();
    if (destinationParent_) transform()->SetParent(destinationParent_.Get(), true);
    Engine::Ref<SortingAnimalMainTarget> self = this;
    Engine::TweenLocalMove(transform(), Engine::Vector3::zero(), 1)
        .SetEase(Engine::Ease::OutQuart)
        .OnComplete([self] {
          if (!self) return;
          if (self->bubble) self->bubble->SetActive(false);
          if (self->shadowStage_) self->shadowStage_->SetActive(false);
        });
    if (shadowCreature_)
      if (auto* accessor = shadowCreature_->GetComponentInChildren<ShaderFloatAccessor>(true)) {
        accessor->Set(0);
        StartRoutine(ShadowAlphaMod(accessor));
      }
    Engine::TweenLocalRotate(transform(), Engine::Vector3::zero(), 0.8f);
    Engine::TweenScale(transform(), landedScale, 0.5f);
    Once(Txt(row.SoundGood));
    game->PlayLater(1, myNameSoundPath_, animalName_);
  } else {
    Engine::Ref<SortingAnimalMainTarget> self = this;
    // Goes back to the place stored by ReadyToPaly; the animal can be picked up again no sooner
    // than its arrival after half a second.
    Engine::TweenMove(transform(), startPosition_, 0.5f).SetEase(Engine::Ease::InQuad).OnComplete([self] {
      if (!self) return;
      if (self->shadowStage_) self->shadowStage_->SetActive(true);
      if (self->dragHandler_) self->dragHandler_->SetDraggable(true);
    });
  }
  SortingAnimalGameManager::DataCollectionSortingAnimal(game->animalNameForDC, animalName_, right);
}

Engine::Routine SortingAnimalMainTarget::ShadowAlphaMod(Engine::Ref<ShaderFloatAccessor> accessor) {
  co_await Engine::NextFrame();
  if (shadowCreature_) shadowCreature_->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  float alpha = 0;
  while (alpha < 1) {
    // Five per second, so the fade takes about 0.2 seconds: at 0.05 seconds a frame alpha goes
    // 0.25, 0.5, 0.75, 1. A long frame can push the last value above 1.
    alpha += 5 * Engine::Time::deltaTime();
    if (accessor) accessor->Set(alpha);
    co_await Engine::NextFrame();
  }
}

Engine::Routine SortingAnimalMainTarget::AffordanceState() {
  co_await Engine::NextFrame();
  // Pulses the model and leaves the animal's own transform alone, so the hint does not disturb a
  // drag or the move tweens.
  if (auto* model = Model(this)) {
    auto seq = Engine::Tweens::CreateSequence();
    seq.Append(Engine::TweenPunchScale(model, {0.04f, 0.04f, 0.04f}, 0.5f, 2, 1));
    seq.Append(Engine::TweenPunchScale(model, {0.04f, 0.04f, 0.04f}, 0.5f, 2, 1));
  }
}

void SortingAnimalMainTarget::Update() {
  auto* game = this->game.Get();
  if (!game || !game->mastertable) return;
  float dt = Engine::Time::deltaTime();
  // Six seconds without a drag give one hint, then the count starts over; holding the animal keeps
  // it at 6.
  if (isAffordanceAvailable_) {
    if (dragHandler_ && dragHandler_->isDragging)
      affordnaceTimaer_ = 6;
    else
      affordnaceTimaer_ -= dt;
    if (affordnaceTimaer_ <= 0) {
      ++affordances_;
      StartRoutine(AffordanceState());
      Once(Txt(game->mastertable->SoundAllert));
      affordnaceTimaer_ = 6;
    }
  }
  randomIdleCount_ -= dt;
  if (randomIdleCount_ <= 0) {
    if (animationController_) animationController_->SetTrigger("Idle2");
    randomIdleCount_ = static_cast<float>(Engine::Random::Range(10, 20));
  }
}

// ---- manager ----

void SortingAnimalGameManager::Awake() {
  RegisterInstance();
  // Done before the checks, so a panel can ask in its Start whether the row was refused.
  for (auto* field : Engine::FindObjectsOfType<SortingAnimalField>(true)) field->game = this;
  TakeExercise();
  if (!Require(launch().exercise.exerciseType == static_cast<int>(ExerciseType::zentri2_sort), "type 52"))
    return;
  mastertable = ReadRow<Orvane::MasterTableZentri2Sort>();
  // The steps below index the row's lists without further checks, so they depend on CheckRow
  // having accepted it.
  if (!mastertable || !CheckRow()) return;
  if (!timer) timer = Engine::FindObjectOfType<ExerciseTimer>();
  if (timer) timer->Initialize(maxTimeCount);
  if (tutorialHand) tutorialHand->gameObject()->SetActive(false);
  if (mastertable->SortCategory[0] == "adults") {
    if (basket && basket->childCount() > 0) basket->GetChild(0)->SetLocalScale(basketScaleForAdults);
    if (stage && stage->childCount() > 0) stage->GetChild(0)->SetLocalScale(stageScaleForAdults);
  }
  TargetInitialize();
  isAppearSequenceNow = true;
  lineDataCollection_ = GetComponent<LineDataCollection>();
}

bool SortingAnimalGameManager::CheckRow() {
  const Row& r = *mastertable;
  RowChecks need;
  need(r.SortCategory.size() >= 2, "two categories");
  bool lists = r.SortObject.size() >= 2 && r.SoundKeywordSingle.size() >= 2;
  need(lists, "two animal lists and their name sounds");
  if (lists) {
    for (int side = 0; side < 2; ++side) {
      auto names = SplitComma(r.SortObject[static_cast<size_t>(side)]);
      auto sounds = SplitComma(r.SoundKeywordSingle[static_cast<size_t>(side)]);
      const auto& places = side == 0 ? leftDestinations : rightDestinations;
      bool named = std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); });
      need(named, side == 0 ? "left animals named" : "right animals named");
      // Fewer animals than places is fine, since the spare ones stay empty; more would index past
      // the end in TargetInitialize.
      need(names.size() <= places.size(), side == 0 ? "a place per left animal" : "a place per right animal");
      need(sounds.size() == names.size(),
           side == 0 ? "a name sound per left animal" : "a name sound per right animal");
    }
    if (!r.SortCategory.empty() && r.SortCategory[0] == "adults")
      need(SplitComma(r.SortObject[0]).size() == SplitComma(r.SortObject[1]).size(), "babies = adults");
  }
  // Sound 0 goes with the basket's move to present animals, 1 with its way back and 2 with an
  // animal's jump.
  need(r.SoundDownUp.size() >= 3, "three basket sounds");
  need(r.SoundKeywordPlural.size() >= 2, "two category sounds");
  need(r.SortBgImg.size() >= 2, "two panel images");
  // Height 1 is where the basket goes to present animals, height 0 where it returns.
  need(basketDetinationPos.size() >= 2, "two basket heights");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  need(targetPrefab && basket, "the pieces of the scene");
  return Accept(need);
}

void SortingAnimalGameManager::MakeTarget(const std::string& name, const std::string& category,
                                          Engine::Transform* place, const std::string& sound, bool left) {
  auto* object = Engine::Instantiate(targetPrefab.Get(), basket.Get());
  object->SetActive(true);
  object->transform()->SetLocalPosition({0, 100, 0});
  auto* target = object->GetComponent<SortingAnimalMainTarget>();
  target->game = this;
  target->SetAnimalName(name);
  target->SetMyType(category);
  target->SetDestinationParent(place);
  // For cat in farmanimals on the left the asset name is cat_Destination_farmanimals_Left.
  target->SetDestinationTransform(Resources::Load<Engine::TemplateAsset>(
      Engine::Format("{0}/{1}_Destination_{2}_{3}", kModelFolder, name, category, left ? "Left" : "Right")));
  target->SetMyNameSoundPath(sound);
  target->SetLeft(left);
  auto model =
      Resources::Load<Engine::TemplateAsset>(Engine::Format("{0}/{1}_{2}", kModelFolder, name, category));
  // A model that is not found is reported and then replaced by a dummy, so the animal can still be
  // shown and sorted.
  if (!model) {
    Debug::LogError(Engine::Format("There are No animal object to load Name is [{0}_{1}]", name, category));
    model = Resources::Load<Engine::TemplateAsset>(Engine::Format("{0}/catDummy", kModelFolder));
  }
  if (model)
    if (auto* made = model->Instantiate(object->transform()))
      made->AddComponent<ShadowCreator>()->SetNewMaterial(true);
  targetAnimal.emplace_back(target);
  // Stays in building order, left animals then right ones, although the targets themselves are
  // shuffled or interleaved afterwards.
  animalNameForDC.push_back(name);
}

void SortingAnimalGameManager::TargetInitialize() {
  const Row& r = *mastertable;
  auto leftNames = SplitComma(r.SortObject[0]);
  auto rightNames = SplitComma(r.SortObject[1]);
  auto leftSounds = SplitComma(r.SoundKeywordSingle[0]);
  auto rightSounds = SplitComma(r.SoundKeywordSingle[1]);
  int leftCount = static_cast<int>(leftNames.size());
  targetTatalCount = leftCount + static_cast<int>(rightNames.size());
  for (size_t i = 0; i < leftNames.size(); ++i)
    MakeTarget(leftNames[i], r.SortCategory[0], leftDestinations[i].Get(), leftSounds[i], true);
  for (size_t i = 0; i < rightNames.size(); ++i)
    MakeTarget(rightNames[i], r.SortCategory[1], rightDestinations[i].Get(), rightSounds[i], false);
  if (r.SortCategory[0] == "adults") {
    isAdultBaby = true;
    targetAnimal = InterleaveAdultsAndBabies(std::move(targetAnimal), leftCount);
  } else {
    CommonExtension::Shuffle(targetAnimal);
  }
  // A copy of the whole order, because MainTargetSetting takes animals out of targetAnimal.
  presentationOrder = targetAnimal;
  MainTargetSetting();
}

void SortingAnimalGameManager::MainTargetSetting() {
  if (targetAnimal.empty()) return;
  mainTarget = targetAnimal.front();
  targetAnimal.erase(targetAnimal.begin());
  // One animal is taken outside pair mode or when a single one is left; clearing the partner makes
  // AppearAnimal skip it.
  if (!isAdultBaby || targetAnimal.empty()) {
    mainBabyTarget = nullptr;
    if (mainTarget) mainTarget->transform()->SetLocalPosition(Engine::Vector3::zero());
    return;
  }
  mainBabyTarget = targetAnimal.front();
  targetAnimal.erase(targetAnimal.begin());
  // Decides at random who stands on which side. With -1 the main animal goes to x -0.3 and its
  // partner to 0.3, and both models have their own x offset mirrored; with 1 the sides swap and
  // nothing is mirrored.
  float sign = Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  for (auto [animal, x] :
       {std::pair{mainTarget.Get(), sign * 0.3f}, std::pair{mainBabyTarget.Get(), sign * -0.3f}}) {
    if (!animal) continue;
    animal->transform()->SetLocalPosition({x, 0, 0});
    if (auto* model = Model(animal)) {
      auto p = model->localPosition();
      model->SetLocalPosition({p.x * sign, p.y, p.z});
    }
  }
}

void SortingAnimalGameManager::Start() {
  if (refused() || !mastertable) return;
  CheckTutorial();
  const Row& r = *mastertable;
  StartSequence(SequenceManager::CharacterIndex::rusk, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { IntroSequcenceCallBack(); });
  EngineExtension::PlaySound(Txt(r.SoundBG), soundBundle, true, 0);
}

void SortingAnimalGameManager::CheckTutorial() { isFirstGame = launch().tutorial; }

void SortingAnimalGameManager::IntroSequcenceCallBack() { StartRoutine(AppearAnimal(5)); }

void SortingAnimalGameManager::Present(SortingAnimalMainTarget* animal) {
  if (!animal) return;
  Engine::Vector3 at = animal->transform()->localPosition();
  // Local to the basket: z goes to -2 while x and y stay. The move starts after 0.3 seconds,
  // together with the sound below, and ends at 0.85.
  Engine::TweenLocalMove(animal->transform(), {at.x, at.y, -2}, 0.55f).SetDelay(0.3f);
  if (auto* animator = animal->GetComponentInChildren<Engine::Animator>(true)) animator->SetTrigger("jump");
  PlayLater(0.3f, At(mastertable->SoundDownUp, 2));
}

Engine::Routine SortingAnimalGameManager::AppearAnimal(float delay) {
  co_await Engine::WaitForSeconds(delay);
  const Row& r = *mastertable;
  if (basket) Engine::TweenMoveY(basket.Get(), basketDetinationPos[1], 1.2f).SetEase(Engine::Ease::InOutQuad);
  Once(At(r.SoundDownUp, 0));
  co_await Engine::WaitForSeconds(1.2f);
  Present(mainTarget.Get());
  co_await Engine::WaitForSeconds(0.25f);
  if (isAdultBaby) Present(mainBabyTarget.Get());
  // Counted from the basket's start, the main animal sets off at 1.2 seconds and lands at 2.05,
  // its partner at 2.3. This wait ends at 2.45, so both stand still when ReadyToPaly stores their
  // place.
  co_await Engine::WaitForSeconds(1);
  for (auto* animal : {mainTarget.Get(), mainBabyTarget.Get()}) {
    if (!animal) continue;
    // Taken out of the basket with the world pose kept, so the basket can go back without carrying
    // the animal along.
    animal->transform()->SetParent(nullptr, true);
    animal->ReadyToPaly();
  }
  if (basket) Engine::TweenMoveY(basket.Get(), basketDetinationPos[0], 1.2f).SetEase(Engine::Ease::InOutQuad);
  Once(At(r.SoundDownUp, 1));
  co_await Engine::WaitForSeconds(1.5f);
  // Tutorial opens play itself, so this branch leaves without calling AllowPlay.
  if (isFirstAppear && isFirstGame) {
    StartRoutine(Tutorial());
    isFirstAppear = false;
    co_return;
  }
  // The flag is passed before it is cleared; the other way round the timer and the start sound
  // would not come.
  AllowPlay(isFirstAppear);
  isFirstAppear = false;
}

void SortingAnimalGameManager::AllowPlay(bool first) {
  isAppearSequenceNow = false;
  if (first) {
    if (timer) timer->StartTimer();
    Once(Txt(mastertable->SoundStart));
  }
  for (auto* animal : {mainTarget.Get(), isAdultBaby ? mainBabyTarget.Get() : nullptr}) {
    if (!animal) continue;
    if (auto* handler = animal->Handler()) handler->SetDraggable(true);
    animal->SetAffordanceAvailable(true);
  }
}

Engine::Routine SortingAnimalGameManager::Tutorial() {
  Engine::Transform* hand = tutorialHand ? tutorialHand->transform() : nullptr;
  Engine::Vector3 start;
  if (hand) {
    tutorialHand->gameObject()->SetActive(true);
    start = hand->localPosition();
  }
  auto* leftTarget = Engine::GameObject::Find("LeftTutDestination");
  auto* rightTarget = Engine::GameObject::Find("RightTutDestination");
  co_await Engine::WaitForSeconds(0.5f);
  Engine::Ref<SortingAnimalGameManager> self = this;
  // Play opens 2.5 seconds into the tutorial, while the hand is still on its way: a trip takes 1 +
  // 0.2 + 0.5 seconds, 3.4 for two. Scheduled before the check for the hand, so the game opens
  // without one too.
  Engine::Tweens::DelayedCall(2, [self] {
    if (self) self->AllowPlay(true);
  });
  if (!hand) co_return;
  auto seq = Engine::Tweens::CreateSequence();
  for (auto* target : {leftTarget, rightTarget}) {
    if (!target) continue;
    // Uses the target's local position for the hand, so both have to share one parent space.
    seq.Append(Engine::TweenLocalMove(hand, target->transform()->localPosition(), 1)
                   .SetEase(Engine::Ease::OutQuart));
    seq.Append(Engine::TweenLocalMove(hand, start, 0.5f).SetDelay(0.2f));
  }
  Engine::Ref<Engine::Image> image = tutorialHand;
  seq.OnComplete([image] {
    if (image) image->gameObject()->SetActive(false);
  });
}

void SortingAnimalGameManager::CorrectAnswerState() {
  // The count before this answer tells where a pair stands: the first of two has before = 0 and
  // waits for its partner, the second has before = 1 and brings the next pair. Outside pair mode
  // each correct answer brings the next animal.
  int before = correctCount++;
  if (correctCount >= targetTatalCount) {
    if (timer) timer->StopTimer();
    StartRoutine(EndGame());
    for (auto* field : Engine::FindObjectsOfType<SortingAnimalField>())
      field->StartRoutine(field->StartSequence(2.5f));
    return;
  }
  if (!isAdultBaby || before % 2 == 1) {
    MainTargetSetting();
    StartRoutine(AppearAnimal(2));
  }
}

Engine::Routine SortingAnimalGameManager::EndGame() {
  CommonDataCollectionManager::GoalAchieved();
  // Leaves time for the panels to speak once more, at 2.5 and 4 seconds.
  co_await Engine::WaitForSeconds(4.5f);
  if (backButton) backButton->gameObject()->SetActive(false);
  int seconds = timer ? timer->CurrentTime() : 0;
  ended_ = true;
  // 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, shown as 01:15.
  SequenceManager::S_Outro(
      SequenceManager::Texts{Engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60)}, 1.0f);
}

void SortingAnimalGameManager::PlayLater(float delay, std::string sound, std::string reported) {
  auto play = [sound = std::move(sound), reported = std::move(reported)] {
    Once(sound);
    if (!reported.empty()) CommonDataCollectionManager::AudioPlayed(reported);
  };
  if (auto* app = AppNavigator::Instance()) {
    app->StartDelayAction(delay, std::move(play));
    return;
  }
  // There is one slot here: a new request replaces one that has not played yet.
  if (later_) StopRoutine(later_);
  later_ = StartRoutine(Later(delay, std::move(play)));
}

Engine::Routine SortingAnimalGameManager::Later(float delay, std::function<void()> action) {
  co_await Engine::WaitForSeconds(delay);
  // Cleared before the action runs, so an action that calls PlayLater does not stop the routine it
  // is running in.
  later_ = {};
  action();
}

void SortingAnimalGameManager::WatchMeIfYouWant() {
  auto* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::Vector3 eye = camera->transform()->position();
  for (auto* list : {&leftDestinations, &rightDestinations})
    for (auto& place : *list)
      if (place) place->LookAt(eye);
}

void SortingAnimalGameManager::DataCollectionSortingAnimal(const std::vector<std::string>& questionInfo,
                                                           const std::string& word, bool correct) {
  // Being static, it finds the game through the instance and records nothing when there is none.
  auto* game = Instance();
  if (!game) return;
  DataCollection_SortingAnimal data;
  data.questionInfo = questionInfo;
  data.interactedWord = word;
  if (auto* lines = game->GetLineDataCollection()) data.line = lines->GetLineData();
  data.isCorrect = correct;
  game->LogRecord(data);
}

void SortingAnimalGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace Exercise_SortingAnimal

void SortingAnimalBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<SortingAnimalBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnBackButtonClicked();
    });
  }
}

void SortingAnimalBackButton::OnBackButtonClicked() {
  Activities::LeaveByBackButton(GetComponent<Engine::Button>());
}
