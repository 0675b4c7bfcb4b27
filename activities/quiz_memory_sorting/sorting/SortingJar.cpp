/*
 * Runs one round of a sorting game, from checking the data row to reporting the play time. The
 * manager draws two different categories, builds the pieces, and hands itself to the sign panels
 * and containers it finds in the scene. The intro is a handshake between coroutines over
 * isFieldIntroGo: the manager raises it, the containers flash and announce themselves, and the
 * right side lowers it again. After that a drop travels from the piece to the container to the
 * manager's progress count, and the last count starts the ending. isDoSomeThingNow is shared by
 * the pieces and the manager and holds back the idle hint while it is true.
 */
#include "activities/quiz_memory_sorting/sorting/SortingJar.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTimer;
using Lessons::ExerciseType;
using Lessons::SequenceManager;

namespace Exercise_SortingJar {

namespace {

// The fallback is static because the function returns a reference, which has to stay valid after
// the call. A missing text therefore reads as an empty string.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
std::string Upper(std::string text) {
  // toupper is undefined for negative values other than EOF, so each char goes through unsigned
  // char first.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
// A failed load is logged and gives null, which the callers pass straight on to SetSprite.
std::shared_ptr<Engine::Sprite> Sprite(const std::string& path) {
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  return sprite;
}
void Once(const std::string& sound, int channel, std::function<void()> done = {}) {
  EngineExtension::PlayOneShotSound(sound, SortingJarGameManager::soundBundle, channel, std::move(done));
}

}  // namespace

// The category stays as it is for a count of 1 or less; "dog" with 3 gives "dogs".
std::string SignTitle(const std::string& category, int count) {
  if (count <= 1) return category;
  if (category == "butterfly") return "butterflies";
  return category + "s";
}

// ---- field ----

const char* SortingJarField::Name(FieldType type) {
  // The order must follow the values of FieldType, since the enum value is the index. CheckRow and
  // FieldInitialize both compare these names with the upper-cased SortObject text, so they have to
  // be upper case too.
  static const char* names[] = {"FENCE", "BOTTLE02", "BOTTLE03", "BOTTLE04", "KENNEL01", "KENNEL02"};
  return names[static_cast<int>(type)];
}

// Decides which role a scene object plays in this round. An object whose kind differs from its
// side's category switches itself off. One with children becomes the container, and a FENCE
// without children just flashes along in the intro, without speech or slots. Call it after game is
// set, because the routine started here waits on the manager's flag.
void SortingJarField::FieldInitialize(std::shared_ptr<const Orvane::MasterInfoZentri2Sort> row, int leftIndex,
                                      int rightIndex) {
  masterInfo_ = std::move(row);
  leftIndexSave_ = leftIndex;
  rightIndexSave_ = rightIndex;
  int index = side == Side::LEFT ? leftIndex : rightIndex;
  std::string kind = Upper(masterInfo_->SortObject[index]);
  if (kind != Name(fieldType)) {
    gameObject()->SetActive(false);
    return;
  }
  if (transform()->childCount() > 0) {
    isDestination_ = true;
    // Slots are stored in child order and used up from the front, so the order in the scene is the
    // order of filling. Inactive children are left out.
    destinations_.clear();
    // The slots are the container's own children: a slot's inner parts are no places of their own.
    for (int i = 0; i < transform()->childCount(); ++i)
      if (transform()->GetChild(i)->gameObject()->activeSelf())
        destinations_.emplace_back(transform()->GetChild(i));
    // This is the category and not the kind of container: Drop compares it with the name of the
    // piece.
    targetName_ = masterInfo_->SortCategory[index];
    StartRoutine(IntroState(side, index, false));
  } else if (kind == "FENCE") {
    StartRoutine(IntroState(side, index, true));
  }
}

Engine::Transform* SortingJarField::GetDestination() {
  if (destinations_.empty()) return nullptr;
  // The slot leaves the list before the manager is told, so one place is never given out twice.
  // The last piece of the round ends the game from inside this call.
  auto slot = destinations_.front();
  destinations_.erase(destinations_.begin());
  if (auto* g = game.Get()) g->GameProgressState();
  return slot.Get();
}

// Speaks the number and then the keyword, the second clip starting from the first one's callback.
// Counting lists start at one, so a count of 3 reads entry 2. CheckRow asks for ten entries, which
// covers the largest count a side can draw.
void SortingJarField::Announce(int count, int index, std::function<void()> done) {
  const auto& r = *masterInfo_;
  // The callback holds its own share of the row, so the texts remain valid even if this field is
  // gone when it runs.
  auto row = masterInfo_;
  Once(r.SoundCounting[count - 1], 1, [row, count, index, done] {
    bool one = count == 1;
    Once(one ? row->SoundKeywordSingle[index] : row->SoundKeywordPlural[index], 0);
    const std::string& text = one ? row->SoundKeywordSingleText[index] : row->SoundKeywordPluralText[index];
    CommonDataCollectionManager::AudioPlayed(
        Engine::Format("{0} {1}", row->SoundCountingText[count - 1], text));
    CommonDataCollectionManager::TextDisplayed(text);
    // This runs as soon as the keyword has been started, not when it has finished playing.
    if (done) done();
  });
}

// The left side reacts as soon as the manager raises isFieldIntroGo, the right side 2 seconds
// later, so the two announcements follow each other. The flag stays up for about 3.5 seconds in
// total.
Engine::Routine SortingJarField::IntroState(Side s, int animalSoundIndex, bool isFrontFence) {
  co_await Engine::WaitUntil([this] { return game && game.Get()->isFieldIntroGo; });
  if (s == Side::LEFT) {
    TextAlphaAffordacneEffect(GetComponent<Engine::Image>());
    if (!isFrontFence) Announce(game.Get()->leftObjectCount, animalSoundIndex);
    co_return;
  }
  co_await Engine::WaitForSeconds(2);
  TextAlphaAffordacneEffect(GetComponent<Engine::Image>());
  if (auto* g = game.Get(); g && !isFrontFence) Announce(g->rightObjectCount, animalSoundIndex);
  co_await Engine::WaitForSeconds(1.5f);
  // Lowering the flag releases the manager's own IntroState, which waits for exactly this before
  // it slides the pieces in. The right container is thus what moves the intro forward.
  if (auto* g = game.Get()) g->isFieldIntroGo = false;
}

void SortingJarField::TextAlphaAffordacneEffect(Engine::Image* image) {
  if (!image) return;
  // Two blinks of 0.3 seconds out and 0.2 seconds in, one second altogether, ending fully opaque.
  auto seq = Engine::Tweens::CreateSequence();
  seq.Append(Engine::TweenColor(image, {1, 1, 1, 0}, 0.3f));
  seq.Append(Engine::TweenColor(image, {1, 1, 1, 1}, 0.2f));
  seq.Append(Engine::TweenColor(image, {1, 1, 1, 0}, 0.3f));
  seq.Append(Engine::TweenColor(image, {1, 1, 1, 1}, 0.2f));
}

void SortingJarField::OnDestroy() { SoundManager::AllStop(); }

// ---- object ----

void SortingJarDragableObject::Awake() {
  // The drag behaviour is added in code and wired to this object's handlers. They hold a Ref to
  // the object and test it before use, so a call that arrives after the object is destroyed does
  // nothing.
  auto* piece = gameObject()->AddComponent<Activities::DragPiece>();
  piece->settings.returnHomeOnTap = false;
  piece->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  piece->dropTest = Activities::DropOnComponent<SortingJarField>();
  Engine::Ref<SortingJarDragableObject> self = this;
  // A sorted piece can't be picked up again, which keeps it in its slot and keeps it from being
  // counted a second time.
  piece->mayPress = [self](const Activities::DragPiece&) { return self && !self->isThisDone; };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->BeginDrag();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*,
                         const std::vector<Engine::RaycastResult>& hits) {
    if (self) self->Drop(hits);
  };
}

void SortingJarDragableObject::BeginDrag() {
  auto* game = this->game.Get();
  if (isThisDone || !game) return;
  // Marks the child as busy, so Update keeps resetting the hint timer for as long as the drag
  // lasts.
  game->isDoSomeThingNow = true;
  if (auto* lines = game->GetLineDataCollection()) lines->StartDataCollection();
}

// Goes through everything under the release point and takes the first container whose category
// matches. A container of the other category plays the wrong sound but doesn't end the search. A
// release over no container sends the piece back without that sound, yet it is still logged as
// incorrect.
void SortingJarDragableObject::Drop(const std::vector<Engine::RaycastResult>& hits) {
  auto* game = this->game.Get();
  if (isThisDone || !game) return;
  // Must be cleared before the hits are handled. When the last piece is placed, GameProgressState
  // sets the flag again, and clearing it afterwards would let hints run during the ending.
  game->isDoSomeThingNow = false;
  for (const auto& hit : hits) {
    auto* field = hit.gameObject ? hit.gameObject->GetComponent<SortingJarField>() : nullptr;
    // Front fences are fields too but have no slots, so they are passed over here.
    if (!field || !field->IsDestination()) continue;
    if (field->TargetName() == myName_) {
      Engine::Transform* slot = field->GetDestination();
      if (slot) {
        // Keeping the world position leaves the piece where it was released, so the tween to local
        // zero shows it gliding into the slot.
        transform()->SetParent(slot, true);
        Engine::TweenLocalMove(transform(), Engine::Vector3::zero(), 0.5f);
      }
      Once(Txt(game->mastertable->SoundGood), 0);
      isThisDone = true;
      SortingJarGameManager::DataCollectionSortingJar(game->randomInfo, myName_, true);
      return;
    }
    Once(Txt(game->mastertable->SoundWorng), 0);
  }
  // Running tweens are stopped before the parent changes, as they would otherwise compete with the
  // move home. Local zero under the home parent is the piece's resting place.
  Engine::Tweens::Kill(transform());
  if (auto* piece = GetComponent<Activities::DragPiece>()) {
    if (auto* home = piece->homeParent()) transform()->SetParent(home, true);
  }
  Engine::TweenLocalMove(transform(), Engine::Vector3::zero(), 0.5f);
  SortingJarGameManager::DataCollectionSortingJar(game->randomInfo, myName_, false);
}

// ---- sign panel ----

void SortingJarSignPanel::SignTextInitialize(const std::string& left, int leftCount, const std::string& right,
                                             int rightCount) {
  bool isLeft = side == Side::LEFT;
  // The plain category is kept apart from the displayed title, because PanelClicked looks it up in
  // SortCategory, where a plural such as "dogs" would not match "dog".
  titleTextOrigin_ = isLeft ? left : right;
  lrCcount_ = isLeft ? leftCount : rightCount;
  if (titleText) titleText->SetText(SignTitle(titleTextOrigin_, lrCcount_));
  if (countText) countText->SetText(std::to_string(lrCcount_));
  if (auto* g = game.Get(); picture && g && g->mastertable)
    picture->SetSprite(Sprite(
        Engine::Format("sorting_{0}/jar_obj_{1}01", g->mastertable->Zentri2SortMid, titleTextOrigin_)));
  signImage_ = GetComponent<Engine::Image>();
  // The texts may be set again, but the click listener is added once; a second one would make each
  // tap speak twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<SortingJarSignPanel> self = this;
    button->onClick.AddListener([self] {
      if (self) self->PanelClicked();
    });
  }
}

// Repeats number and keyword when the sign is tapped. Taps are ignored while channel 1 is playing,
// so the two signs don't talk over each other. The count test comes first because count - 1 is
// used as an index.
void SortingJarSignPanel::PanelClicked() {
  auto* game = this->game.Get();
  if (!game || !game->mastertable || lrCcount_ < 1) return;
  if (auto* source = SoundManager::FindAudioSource(1); source && source->isPlaying()) return;
  const auto& r = *game->mastertable;
  auto at = std::find(r.SortCategory.begin(), r.SortCategory.end(), titleTextOrigin_);
  if (at == r.SortCategory.end()) return;
  int index = static_cast<int>(at - r.SortCategory.begin());
  // Closes the sign to touches until the keyword's callback opens it again, which also covers the
  // moment between the two clips.
  if (signImage_) signImage_->raycastTarget = false;
  auto row = game->mastertable;
  int count = lrCcount_;
  // The callbacks carry the image and the row instead of the panel, so they don't depend on the
  // panel still existing.
  Engine::Ref<Engine::Image> image = signImage_;
  Once(r.SoundCounting[count - 1], 1, [row, count, index, image] {
    bool one = count == 1;
    CommonDataCollectionManager::AudioPlayed(
        Engine::Format("{0} {1}", row->SoundCountingText[count - 1],
                       one ? row->SoundKeywordSingleText[index] : row->SoundKeywordPluralText[index]));
    Once(one ? row->SoundKeywordSingle[index] : row->SoundKeywordPlural[index], 1, [image] {
      if (image) image->raycastTarget = true;
    });
  });
}

// ---- manager ----

void SortingJarGameManager::Awake() {
  // The order matters: the exercise is taken before launch() is read, and CheckRow passes before
  // any column is indexed. A row that is refused leaves the method before anything is built.
  RegisterInstance();
  BindBack();
  TakeExercise();
  if (!Require(launch().exercise.exerciseType == static_cast<int>(ExerciseType::zentri2_sort), "type 52"))
    return;
  mastertable = ReadRow<Orvane::MasterTableZentri2Sort>();
  if (!mastertable || !CheckRow()) return;
  // Holds back the idle hint through intro and tutorial; StartPlay releases it.
  isDoSomeThingNow = true;
  if (!timer) timer = Engine::FindObjectOfType<ExerciseTimer>();
  if (timer) timer->Initialize(maxTimeCount);
  // Works on a copy so that the left draw can be removed before the right one. With dog, cat and
  // bee and at = 1, the left is cat and the right is drawn from dog and bee.
  auto categories = mastertable->SortCategory;
  int at = Engine::Random::Range(0, static_cast<int>(categories.size()));
  leftCategory = categories[at];
  categories.erase(categories.begin() + at);
  rightCategory = categories[Engine::Random::Range(0, static_cast<int>(categories.size()))];
  lineDataCollection_ = GetComponent<LineDataCollection>();
  // Emptied first because InitializeDragableObjects appends to it.
  randomInfo = {};
  InitializeDragableObjects(leftCategory, rightCategory);
  // Indices are looked up in the full row. The local copy has lost an entry, so its positions no
  // longer line up with SortObject and the keyword columns.
  const auto& all = mastertable->SortCategory;
  InitializeField(static_cast<int>(std::find(all.begin(), all.end(), leftCategory) - all.begin()),
                  static_cast<int>(std::find(all.begin(), all.end(), rightCategory) - all.begin()));
  EngineExtension::PlaySound(Txt(mastertable->SoundBG), soundBundle, true, 0);
}

// Checks the sizes that later code indexes without testing, so a new use of a column needs its
// condition here as well.
bool SortingJarGameManager::CheckRow() {
  const Row& r = *mastertable;
  RowChecks need;
  size_t n = r.SortCategory.size();
  need(n >= 2, "two categories");
  bool kinds = r.SortObject.size() == n;
  // Each category's kind needs a container of that kind on each side of the scene.
  auto fields = Engine::FindObjectsOfType<SortingJarField>();
  for (size_t i = 0; kinds && i < n; ++i) {
    std::string kind = Upper(r.SortObject[i]);
    // Either category may land on either side, so both sides need a container of its kind.
    // Children are required because a field without them never becomes a destination.
    for (Side s : {Side::LEFT, Side::RIGHT})
      kinds = kinds && std::any_of(fields.begin(), fields.end(), [&](SortingJarField* f) {
                return f->side == s && kind == SortingJarField::Name(f->fieldType) &&
                       f->transform()->childCount() > 0;
              });
  }
  need(kinds, "a kind and container per category");
  need(r.SortBgImg.size() >= 2, "two backgrounds");
  // The first draw in InitializeDragableObjects goes up to maxObjectCount - 1, which is 10, and
  // counts are used as 1-based positions in these lists.
  need(r.SoundCounting.size() >= 10 && r.SoundCountingText.size() >= 10, "counting words to ten");
  need(r.SoundKeywordSingle.size() >= n && r.SoundKeywordSingleText.size() >= n &&
           r.SoundKeywordPlural.size() >= n && r.SoundKeywordPluralText.size() >= n,
       "keyword sounds per category");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  // One parent is needed per piece, and the two counts together can reach maxObjectCount.
  need(dragableObject && dragObjectsParentList.size() >= static_cast<size_t>(maxObjectCount),
       "the pieces of the scene");
  return Accept(need);
}

void SortingJarGameManager::InitializeDragableObjects(const std::string& left, const std::string& right) {
  // Range leaves out its upper bound for integers, so the first count is 1 to 10. With 4 drawn,
  // upper is 7 and the other side gets 1 to 6; with 10 drawn, upper is 1 and the other side gets
  // 1, making 11 in total. Each side has at least one piece.
  leftObjectCount = Engine::Random::Range(1, maxObjectCount);
  int upper = maxObjectCount - leftObjectCount;
  rightObjectCount = upper <= 1 ? 1 : Engine::Random::Range(1, upper);
  // The second count is limited by the first, so a coin toss decides which side gets which.
  if (Engine::Random::Range(0, 2) == 1) std::swap(leftObjectCount, rightObjectCount);
  currentGameMaxObjectCount = leftObjectCount + rightObjectCount;
  auto make = [this](const std::string& category, int count) {
    // Splits a category between its two pictures, rounding down: of 5 pieces, 2 use variant 2 and
    // 3 use variant 1. A single piece uses variant 1.
    int half = static_cast<int>(count * 0.5f);
    for (int i = 0; i < count; ++i) {
      auto* object = Engine::Instantiate(dragableObject.Get(), dragableObject->transform()->parent());
      object->SetActive(true);
      int variant = i < half ? 2 : 1;
      auto path =
          Engine::Format("sorting_{0}/jar_obj_{1}0{2}", mastertable->Zentri2SortMid, category, variant);
      if (auto* image = object->GetComponent<Engine::Image>()) image->SetSprite(Sprite(path));
      // The first child of a piece is its glow, the same child AffordanceState lights up later.
      if (object->transform()->childCount() > 0)
        if (auto* glow = object->transform()->GetChild(0)->GetComponent<Engine::Image>())
          glow->SetSprite(Sprite(path + "_affordance"));
      auto* item = object->GetComponent<SortingJarDragableObject>();
      item->game = this;
      item->SetName(category);
      instanceList.emplace_back(item);
    }
    randomInfo.animal.push_back(category);
    randomInfo.count.push_back(std::to_string(count));
  };
  // Left goes first, so entry 0 of randomInfo describes the left side and entry 1 the right.
  make(left, leftObjectCount);
  make(right, rightObjectCount);
  // instanceList is still grouped by category; shuffling the parents is what mixes the pieces on
  // screen.
  CommonExtension::Shuffle(dragObjectsParentList);
  for (int k = 0; k < currentGameMaxObjectCount; ++k) {
    auto* slot = dragObjectsParentList[k].Get();
    auto* t = instanceList[k]->transform();
    t->SetParent(slot, false);
    // Subtracting the slot's own x puts all pieces on one starting column: a slot at 100 gives
    // -950, which is -850 again when measured beside the slot, as long as slots are not scaled or
    // rotated. IntroState later moves each piece to local zero.
    t->SetLocalPosition({-850 - slot->localPosition().x, 0, 0});
    t->SetLocalScale(Engine::Vector3::one());
    // Home is recorded once the piece sits under its slot, since Drop asks for homeParent to send
    // it back.
    if (auto* piece = instanceList[k]->GetComponent<Activities::DragPiece>()) piece->SetHome();
  }
  for (auto* panel : Engine::FindObjectsOfType<SortingJarSignPanel>()) {
    // The manager is handed over first because SignTextInitialize reads the row through it to find
    // the picture.
    panel->game = this;
    panel->SignTextInitialize(left, leftObjectCount, right, rightObjectCount);
  }
}

void SortingJarGameManager::InitializeField(int leftIndex, int rightIndex) {
  const auto& bg = mastertable->SortBgImg;
  // The field's own sky and ground when the bundle has them; else the scene's drawn ones stay.
  auto field = [](Engine::Image* image, const std::string& name) {
    if (!image) return;
    if (auto sprite = Resources::Load<Engine::Sprite>("Exercise_SortingJar_Background/jar_bg_" + name))
      image->SetSprite(std::move(sprite));
  };
  field(backGroundImage.Get(), bg[0]);
  field(backGroundBottomImage.Get(), bg[1]);
  for (auto* field : Engine::FindObjectsOfType<SortingJarField>()) {
    field->game = this;
    field->FieldInitialize(mastertable, leftIndex, rightIndex);
  }
}

void SortingJarGameManager::Start() {
  if (refused() || !mastertable) return;
  // Chooses whether IntroState goes through the hand demonstration or straight to play.
  isFirstGame = launch().tutorial;
  const Row& r = *mastertable;
  StartSequence(SequenceManager::CharacterIndex::rusk, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { StartRoutine(IntroState()); });
}

// Raises the flag for the fields, waits until the right side lowers it, then slides the pieces in.
// The wait of one second equals the length of the slide, so play doesn't begin while pieces are
// still moving.
Engine::Routine SortingJarGameManager::IntroState() {
  co_await Engine::WaitForSeconds(1);
  isFieldIntroGo = true;
  co_await Engine::WaitUntil([this] { return !isFieldIntroGo; });
  for (auto& item : instanceList)
    if (item)
      Engine::TweenLocalMove(item->transform(), Engine::Vector3::zero(), 1).SetEase(Engine::Ease::OutQuad);
  co_await Engine::WaitForSeconds(1);
  if (isFirstGame)
    StartRoutine(Tutorial());
  else
    StartPlay();
}

// Moves the hand to each target and back, then starts play. Both ways out call StartPlay, without
// which the timer never starts and the touch blocker stays up. A target that isn't found is
// skipped.
Engine::Routine SortingJarGameManager::Tutorial() {
  if (!tutorialHand) {
    StartPlay();
    co_return;
  }
  auto* hand = tutorialHand->transform();
  tutorialHand->gameObject()->SetActive(true);
  Engine::Vector3 start = hand->localPosition();
  auto* leftTarget = Engine::GameObject::Find("LeftTutDestination");
  auto* rightTarget = Engine::GameObject::Find("RightTutDestination");
  co_await Engine::WaitForSeconds(0.5f);
  for (auto* target : {leftTarget, rightTarget}) {
    if (!target) continue;
    Engine::TweenLocalMove(hand, target->transform()->localPosition(), 1.3f).SetEase(Engine::Ease::OutQuart);
    // 1.3 seconds for the movement and 0.2 seconds of rest on the target.
    co_await Engine::WaitForSeconds(1.3f + 0.2f);
    Engine::TweenLocalMove(hand, start, 0.5f);
    co_await Engine::WaitForSeconds(0.5f);
  }
  tutorialHand->gameObject()->SetActive(false);
  StartPlay();
}

void SortingJarGameManager::StartPlay() {
  if (timer) timer->StartTimer();
  if (blockTouchPanel) blockTouchPanel->SetActive(false);
  isDoSomeThingNow = false;
  Once(Txt(mastertable->SoundStart), 0);
}

void SortingJarGameManager::Update() {
  if (isDoSomeThingNow || !mastertable) {
    // Any activity refills the countdown, so a hint needs six full seconds without a drag.
    affordnaceTimaer = 6;
    return;
  }
  affordnaceTimaer -= Engine::Time::deltaTime();
  if (affordnaceTimaer > 0) return;
  ++affordances_;
  StartRoutine(AffordanceState());
  Once(Txt(mastertable->SoundAllert), 0);
  affordnaceTimaer = 6;
}

// Lights the pieces that still wait in their home slots. The path is slot, piece, glow; a sorted
// piece has moved under a container, so its old slot is empty and gets no hint.
Engine::Routine SortingJarGameManager::AffordanceState() {
  std::vector<Engine::Ref<Engine::Image>> glows;
  for (auto& slot : dragObjectsParentList)
    if (slot && slot->childCount() > 0 && slot->GetChild(0)->childCount() > 0) {
      auto* glow = slot->GetChild(0)->GetChild(0);
      glow->gameObject()->SetActive(true);
      if (auto* image = glow->GetComponent<Engine::Image>()) glows.emplace_back(image);
    }
  auto paint = [&glows](float alpha) {
    for (auto& g : glows)
      if (g) g->SetColor({1, 1, 1, alpha});
  };
  // The flag chooses between a soft fade when true and a plain on and off blink when false.
  if (!ThisIsTestForAffordanceOfAlpha) {
    for (int i = 0; i < 2; ++i) {
      for (auto& g : glows)
        if (g) g->gameObject()->SetActive(true);
      co_await Engine::WaitForSeconds(0.3f);
      for (auto& g : glows)
        if (g) g->gameObject()->SetActive(false);
      if (i == 0) co_await Engine::WaitForSeconds(0.2f);
    }
    co_return;
  }
  float alpha = 0;
  for (int round = 0; round < 2; ++round) {
    // Alpha rises by 5 per second and falls by 7, about 0.2 and 0.14 seconds per round. At 0.02
    // seconds a frame that is steps of 0.1 up and 0.14 down. The last step ends at or below zero,
    // so the glow is invisible although its object stays active.
    do {
      alpha += 5 * Engine::Time::deltaTime();
      paint(alpha);
      co_await Engine::NextFrame();
    } while (alpha < 1);
    co_await Engine::WaitForSeconds(0.2f);
    while (alpha > 0) {
      alpha -= 7 * Engine::Time::deltaTime();
      paint(alpha);
      co_await Engine::NextFrame();
    }
    if (round == 0) co_await Engine::WaitForSeconds(0.1f);
  }
}

// Called by GetDestination for each slot it hands out. With counts of 3 and 4, the first six calls
// return early and the seventh stops the timer and ends the round.
void SortingJarGameManager::GameProgressState() {
  if (++progressCount < currentGameMaxObjectCount) return;
  if (timer) timer->StopTimer();
  isDoSomeThingNow = true;
  StartRoutine(GameEndState());
}

Engine::Routine SortingJarGameManager::GameEndState() {
  CommonDataCollectionManager::GoalAchieved();
  // Leaves time for the last piece's half-second glide and the praise sound before the outro.
  co_await Engine::WaitForSeconds(1.5f);
  if (backButton) backButton->gameObject()->SetActive(false);
  int seconds = timer ? timer->CurrentTime() : 0;
  ended_ = true;
  // Seconds become minutes and seconds with two digits each: 125 gives 02:05, and the default
  // maxTimeCount of 3599 gives 59:59. Without a timer the text is 00:00.
  SequenceManager::S_Outro(
      SequenceManager::Texts{Engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60)}, 1.0f);
}

// Static, so it finds the game through Instance() and logs nothing when there is none. The drag
// path is added if the manager has a line collector; otherwise the record's line stays empty.
void SortingJarGameManager::DataCollectionSortingJar(const DataCollection_RandomInfo& info,
                                                     const std::string& word, bool correct) {
  auto* game = Instance();
  if (!game) return;
  DataCollection_SortingJar data;
  data.randomInfo = info;
  data.interactedWord = word;
  if (auto* lines = game->GetLineDataCollection()) data.line = lines->GetLineData();
  data.isCorrect = correct;
  game->LogRecord(data);
}

void SortingJarGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace Exercise_SortingJar
