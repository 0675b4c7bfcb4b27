/*
 * Runs the rounds of the block coding game: it builds the map, character and strip, then executes
 * the blocks in the slots one by one. GameInitialize sets up a round and GameReady unlocks it; the
 * play button leads to BlockPlay, and from there PlayBlock, a walk or pick-up, and NextBlockPlay
 * repeat until OnSuccess or OnFailed. The shared isPlay flag marks a running program, and
 * callbacks that come back after a wait test it before going on. routine_ holds the main flow and
 * delay_ a single pending action. Failure restarts the same map, success moves to the next.
 */
#include "activities/stem/coding/CodingManager.h"

#include <cstdio>

#include "activities/common/SceneKit.h"
#include "activities/stem/coding_map/FennixModel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/TextAsset.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using Lessons::SequenceManager;

namespace Coding {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector3;

namespace {

const char* const kBlockPicture = "StemCodingCommon/Image/coding_block_{0}";
// The strip's slots: one every kSlotPitch units, kSlotSize wide.
constexpr float kSlotPitch = 130;
constexpr float kSlotSize = 112;
// Beyond this many slots the strip scrolls, and the arrows follow the play controls.
constexpr size_t kSlotsWithoutArrows = 7;

// Words for the log: none becomes "blank", obtain becomes "get", and the other directions keep
// their enum names.
std::string Answer(fennixDirection d) {
  switch (d) {
    case fennixDirection::none:
      return "blank";
    case fennixDirection::obtain:
      return "get";
    default:
      return Engine::EnumName(d);
  }
}

}  // namespace

// These parts are required. The arrows, scroll view, tutorial hands and prompt effect are not
// listed, because the code that uses them tests for null.
bool CodingManager::HasSceneAreas() const {
  return mapArea && modelArea && rendererArea && stripViewport && startButton && cancelButton && timer;
}

// Require stands before "&& ok" so that it is still called, and the second problem still reported,
// when the first has already made ok false.
bool CodingManager::CheckMap(const BlockMap& map, const std::string& path) {
  bool ok = true;
  if (!::Resources::Load<Engine::TemplateAsset>(Engine::Format(kFennixModelPath, map.fennixColor)))
    ok = Require(false, "map " + path + ": line 2: no character model " + map.fennixColor) && ok;
  // Every palette name needs a block of the scene to show it.
  if (map.strBlockList.size() > blockImage.size())
    ok = Require(false, "map " + path + ": line 4: more blocks than the palette holds") && ok;
  return ok;
}

void CodingManager::Start() {
  if (refused()) return;
  if (timer) timer->Initialize(3599);
  onStartImg = EngineExtension::LoadSprite("StemCodingCommon/Image/coding_btn_start");
  offStartImg = EngineExtension::LoadSprite("StemCodingCommon/Image/coding_btn_disablestart");
  stopImg = EngineExtension::LoadSprite("StemCodingCommon/Image/coding_btn_stop");
  // Read once here. OnIntroEnd clears it when it starts the tutorial.
  isTutorial = !IsClear();
  Engine::Ref<CodingManager> self = this;
  startButton->onClick.AddListener([self] {
    if (self) self->OnClickPlayButton();
  });
  cancelButton->onClick.AddListener([self] {
    if (self) self->EmptyBlockClear();
  });
  if (stripScroll) ensureVisible_ = stripScroll->gameObject()->AddComponent<ScrollRectEnsureVisible>();
  if (leftArrow)
    leftArrow->OnPress = [self](bool pressed, bool byDrag) {
      if (self) self->OnClickLeft(pressed, byDrag);
    };
  if (rightArrow)
    rightArrow->OnPress = [self](bool pressed, bool byDrag) {
      if (self) self->OnClickRight(pressed, byDrag);
    };
  GameInitialize();
  const auto& r = *masterDataInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.CloseSentence,
                r.IntroSentenceAudio.value_or(""), r.CloseSentenceAudio, [self] {
                  if (self) self->OnIntroEnd();
                });
}

// Without a tutorial the timer starts now; otherwise Tutorial starts it after the hands have
// finished, so the demonstration is not counted in the player's time.
void CodingManager::OnIntroEnd() {
  if (!isTutorial) {
    RunRoutine(GameReady());
    if (timer) timer->StartTimer();
    return;
  }
  isTutorial = false;
  RunRoutine(Tutorial());
}

void CodingManager::OnDestroy() {
  Engine::Tweens::KillInScene(gameObject()->scene());
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

// Only one main routine runs at a time: starting one stops the one before. This is how the endless
// Affordance loop ends, for example when the play button starts RunAfter.
void CodingManager::RunRoutine(Engine::Routine routine) {
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(std::move(routine));
}

// A slot of its own beside routine_, so RunRoutine does not cancel a waiting action. A new delay
// replaces the old one: the half second wait of PlayStop drops the one second wait of a pick-up
// that found nothing.
void CodingManager::StartDelayAction(float seconds, std::function<void()> action) {
  if (delay_) StopRoutine(delay_);
  delay_ = StartRoutine(AfterSeconds(seconds, std::move(action)));
}

// ---- Round set-up

void CodingManager::GameInitialize() {
  ClearAreas();
  // With this reference dropped, an OnLoad that arrives late from the previous round's model fails
  // the identity test in CreateFennix and makes no picture.
  fennixModel = nullptr;
  fennixController = nullptr;
  for (auto& block : blockImage)
    if (block) block->gameObject()->SetActive(false);
  map.strBlockList.clear();
  emptyBlockList.clear();
  if (startButton)
    if (auto* image = startButton->GetComponent<Engine::Image>()) image->SetSprite(offStartImg);
  itemMaxCount = itemEatCount = 0;
  *isPlay = false;
  // SetStartButtonState returns early when the state is unchanged. Setting On first makes the
  // change to Off go through, so the button is also made non-interactable.
  startBtnState = StartBtnState::On;
  SetStartButtonState(StartBtnState::Off);
  SetPlayState(false);
  if (affordanceEffect) affordanceEffect->SetActive(false);
  emptyPlayIndex = 0;
  MapDataParser();
  ReplaceStrip();
}

void CodingManager::MapDataParser() {
  // Past the last map nothing is drawn and no character is created; itemMaxCount keeps the 0 set
  // by GameInitialize.
  if (gamePlayCount >= static_cast<int>(maps_.size())) return;
  map = maps_[gamePlayCount];
  itemMaxCount = map.itemMaxCount;
  fennixInitIdx = fennixCurrentIdx = map.start;
  direction = fennixDirection::down;
  DrawMap();
  CreateFennix();
}

void CodingManager::DrawMap() {
  tileMapList.clear();
  const auto& g = map.mapData;
  std::string obstacleSound = sounds_.size() > 7 ? sounds_[7] : std::string();
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      int v = g.At(x, y);
      // A negative cell gets no tile, so TileAt returns null for it.
      if (v < 0) continue;
      auto* tile = MakeTile(BlockTemplateNumber(v), mapArea.Get());
      if (!tile) continue;
      auto at = map.placement.MapPoation(x, y);
      tile->transform()->SetLocalPosition({at.x, at.y, 0});
      tile->transform()->SetLocalScale({map.placement.perScale, map.placement.perScale, 1});
      tile->soundFolder = kSoundFolder;
      // The tile keeps the raw cell value v, not the template number; the cell coordinates stored
      // with it are what TileAt searches by.
      tile->SetMapItem(v, x, y, map.placement.perScale, obstacleSound);
      tileMapList.emplace_back(tile);
    }
}

// Only the model is made here, placed away from the map. The picture that walks over the map waits
// for the loader's OnLoad, because its controller is bound to the loaded model.
void CodingManager::CreateFennix() {
  auto model = ::Resources::Load<Engine::TemplateAsset>(Engine::Format(kFennixModelPath, map.fennixColor));
  if (!model) return;
  auto* object = model->Instantiate(modelArea.Get());
  object->transform()->SetLocalPosition({1000, 1000, 200});
  object->transform()->SetLocalScale({2, 2, 1});
  fennixModel = object;
  Engine::Ref<CodingManager> self = this;
  Engine::Ref<GameObject> loaded = object;
  if (auto* loader = FennixLoaderOf(object))
    loader->OnLoad.push_back([self, loaded] {
      if (self && loaded && self->fennixModel.Get() == loaded.Get()) self->CreateFennixPicture();
    });
}

void CodingManager::CreateFennixPicture() {
  auto picture = ::Resources::Load<Engine::TemplateAsset>(kCodingFennixRendererPath);
  if (!picture || !fennixModel) return;
  float tile = map.placement.tileSize;
  auto* object = picture->Instantiate(rendererArea.Get());
  object->SetName("fennix_" + map.fennixColor);
  auto* rect = object->GetComponent<Engine::RectTransform>();
  auto at = map.placement.CharacterPosition(fennixInitIdx.x, fennixInitIdx.y);
  // For a tile of 100 the side is 70, and the scale of 1.3 below brings it to 91, a little less
  // than the tile.
  rect->SetSizeDelta({0.7f * tile, 0.7f * tile});
  rect->SetLocalPosition({at.x, at.y, 0});
  rect->SetLocalScale({1.3f, 1.3f, 1});
  if (auto* image = object->GetComponent<Engine::RawImage>())
    image->SetTexture(
        ::Resources::Load<Engine::RenderTexture>(Engine::Format(kFennixTexturePath, map.fennixColor)));
  auto* controller = object->AddComponent<CodingFennixController>();
  controller->soundFolder = kSoundFolder;
  Engine::Ref<CodingManager> self = this;
  controller->SetCharacterInfo(fennixModel.Get(), tile, sounds_);
  controller->Initialize();
  // The way back from the character: each finished walk, blocked ones included, arrives in
  // FennixPlayEnd.
  controller->OnActionEnd = [self] {
    if (self) self->FennixPlayEnd();
  };
  fennixController = controller;
}

// Rebuilds the slots for the current map and fills the palette. It runs after MapDataParser, whose
// map gives the number of slots and the palette names.
void CodingManager::ReplaceStrip() {
  ClearChildren(stripViewport.Get());
  auto* viewport = dynamic_cast<Engine::RectTransform*>(stripViewport.Get());
  // At least one pitch, so a map without slots still gets a content of some width.
  float needed = kSlotPitch * static_cast<float>(std::max(map.emptyCount, 1));
  float width = std::max(viewport ? viewport->rect().width : needed, needed);
  // The content starts at the viewport's left edge; a strip shorter than the view stands in its middle.
  auto* content = Kit::Rect("Content", stripViewport.Get(), {}, {width, 130});
  content->SetAnchorMin({0, 0.5f});
  content->SetAnchorMax({0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  // Five slots need 650; in a view of 910 they start at 130 and the first slot is centred at 195.
  // Ten slots need 1300, more than the view, so left is 0 and the first centre is at 65.
  float left = (width - needed) / 2;
  Engine::Ref<CodingManager> self = this;
  BlockDrop drop = [self](Activities::DragPiece& piece, GameObject* target,
                          std::shared_ptr<Engine::Sprite> picture) {
    if (self) self->BlockRayEnd(piece, target, std::move(picture));
  };
  // Kept because BlockRayEnd hands the same handler to a slot's picture when a block is placed
  // there.
  blockDrop_ = drop;
  auto hover = [self](Activities::DragPiece& piece) {
    if (self) self->BlockHover(piece);
  };
  // Stops at the shorter of the two lists. Blocks beyond the map's palette stay hidden, as
  // GameInitialize left them, and a block without a stored position goes to (0, 0).
  for (size_t i = 0; i < map.strBlockList.size() && i < blockImage.size(); ++i) {
    auto& block = blockImage[i];
    if (!block) continue;
    block->gameObject()->SetActive(true);
    auto home = i < blockPos.size() ? blockPos[i] : Engine::Vector2{};
    block->SetImage(EngineExtension::LoadSprite(Engine::Format(kBlockPicture, map.strBlockList[i])), home.x,
                    home.y, drop);
    if (block->piece) block->piece->onFollow = hover;
  }
  for (int i = 0; i < map.emptyCount; ++i) {
    // The "empty" in the name is needed: the dropTest of the slot pictures finds its targets by
    // it.
    auto* frame = Kit::Image("empty_" + std::to_string(i), content, {}, {kSlotSize, kSlotSize});
    frame->transform()->SetLocalPosition({left + kSlotPitch * (static_cast<float>(i) + 0.5f), 0, 0});
    frame->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Slot));
    frame->SetColor({1, 1, 1, 0.6f});
    auto* slot = frame->gameObject()->AddComponent<EmptyBlock>();
    auto* outline = Kit::Image("OutLine", frame->transform(), {}, {kSlotSize + 10, kSlotSize + 10});
    outline->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Outline));
    outline->SetColor({1, 0.85f, 0.1f, 0.8f});
    // The outline is larger than the slot and lies over it, so it must not catch the pointer in
    // place of the slot or its picture.
    outline->raycastTarget = false;
    outline->gameObject()->SetActive(false);
    slot->outLine = outline->gameObject();
    auto* item = Kit::Image("Item", frame->transform(), {}, {kSlotSize - 10, kSlotSize - 10});
    slot->item = item;
    auto* piece = item->gameObject()->AddComponent<Activities::DragPiece>();
    piece->dropTest = Activities::DropOnNameContaining("empty");
    piece->SetHome();
    piece->onFollow = hover;
    // Dragging a block out of a slot empties the slot at once.
    Engine::Ref<EmptyBlock> held = slot;
    piece->onBeginDrag = [held](Activities::DragPiece&) {
      if (!held) return;
      held->onBlock = false;
      held->direction = fennixDirection::none;
    };
    slot->piece = piece;
    slot->ClearBlock();
    emptyBlockList.emplace_back(slot);
  }
  if (stripScroll && ensureVisible_) {
    stripScroll->content = content;
    ensureVisible_->SetScrollView(stripScroll.Get());
    ensureVisible_->cell_x = kSlotSize;
    // The gap is 130 - 112 = 18, so cell and spacing together make one slot pitch.
    ensureVisible_->spacing_x = kSlotPitch - kSlotSize;
  }
  // The slots were created after the call in GameInitialize, so they are locked here; GameReady
  // unlocks them.
  SetPlayState(false);
}

// ---- Controls

void CodingManager::SetPlayState(bool on) {
  if (emptyBlockList.size() > kSlotsWithoutArrows)
    for (auto& arrow : {leftArrow, rightArrow})
      if (arrow && arrow->button) arrow->button->SetInteractable(on);
  if (cancelButton) cancelButton->SetInteractable(on);
  for (auto& block : blockImage)
    if (block) block->SetDraggable(on);
  for (auto& slot : emptyBlockList)
    if (slot) slot->SetDraggable(on);
}

// On and Stop show their pictures even while startLocked_ is set, but the button then stays
// disabled. As an unchanged state returns at once, clearing startLocked_ alone does not enable the
// button again.
void CodingManager::SetStartButtonState(StartBtnState state) {
  if (state == startBtnState) return;
  startBtnState = state;
  if (!startButton) return;
  auto* image = startButton->GetComponent<Engine::Image>();
  if (state == StartBtnState::Off) {
    if (image) image->SetSprite(offStartImg);
    startButton->SetInteractable(false);
  } else {
    if (image) image->SetSprite(state == StartBtnState::On ? onStartImg : stopImg);
    startButton->SetInteractable(!startLocked_);
  }
}

void CodingManager::UpdateStartButton() {
  bool any = false;
  for (auto& slot : emptyBlockList) any = any || (slot && slot->onBlock);
  SetStartButtonState(any ? StartBtnState::On : StartBtnState::Off);
}

// Handles the end of a drag both for palette blocks, which have a Block, and for slot pictures,
// which are found through their parent EmptyBlock. Restarting Affordance hides the prompt and
// begins its five second wait anew; EndBlockHover releases an arrow that the drag was holding.
void CodingManager::BlockRayEnd(Activities::DragPiece& piece, GameObject* target,
                                std::shared_ptr<Engine::Sprite> picture) {
  RunRoutine(Affordance());
  EndBlockHover();
  auto* slot = target ? target->GetComponent<EmptyBlock>() : nullptr;
  auto* from = piece.GetComponentInParent<EmptyBlock>();
  auto* block = piece.GetComponent<Block>();
  // The palette spot of the dragged block, or of the block a slot's picture came from.
  Engine::Vector3 home = block ? block->HomeWorld() : from ? from->blockHome : piece.transform()->position();
  // A filled slot takes nothing: a palette block then ends its drag as refused and a slot's
  // picture flies out. A picture dropped back on its own slot is accepted, because onBeginDrag has
  // already marked that slot empty; the onBlock test further down then keeps the slot from being
  // cleared after it was filled again.
  if (slot && !slot->onBlock) {
    slot->SetItemImage(picture, blockDrop_, home);
    if (block)
      block->EndDrag(true);
    else
      piece.ReturnHome();
    EngineExtension::PlaySound(sounds_[4], kSoundFolder, false, 0);
    // A picture that left its slot shows there no more.
    if (from && !from->onBlock) from->ClearBlock();
  } else if (block) {
    block->EndDrag(false);
  } else if (from) {
    from->FlyOut();
  } else {
    piece.ReturnHome();
  }
  UpdateStartButton();
}

void CodingManager::EmptyBlockClear() {
  // While a program runs the slots must stay as they are, since the run reads them one after
  // another.
  if (startBtnState == StartBtnState::Stop) return;
  EngineExtension::PlaySound(sounds_[5], kSoundFolder, false, 0);
  SetStartButtonState(StartBtnState::Off);
  for (auto& slot : emptyBlockList)
    if (slot) slot->ClearBlock();
  if (ensureVisible_) ensureVisible_->MoveTween(0, 0.1f, {});
}

// Nothing scrolls by hand during a run, when PlayBlock itself brings the slots into view. The
// release is passed on as well as the press, and a scroll caused by a dragged block makes no click
// sound.
void CodingManager::OnClickLeft(bool pressed, bool byDrag) {
  if (*isPlay) return;
  if (!byDrag) EngineExtension::PlaySound(sounds_[6], kSoundFolder, false, 0);
  if (ensureVisible_) ensureVisible_->PressLeftButton(pressed);
}

void CodingManager::OnClickRight(bool pressed, bool byDrag) {
  if (*isPlay) return;
  if (!byDrag) EngineExtension::PlaySound(sounds_[6], kSoundFolder, false, 0);
  if (ensureVisible_) ensureVisible_->PressRightButton(pressed);
}

void CodingManager::BlockHover(Activities::DragPiece&) {
  // The pointer, not the block: the block is moved to it only after this call.
  Engine::Vector2 pointer = Engine::Input::mousePosition();
  // Both arrows are told on each call, also when the pointer is elsewhere, because BlockOver needs
  // the false to end a press.
  for (auto& arrow : {leftArrow, rightArrow}) {
    auto* rect = arrow ? dynamic_cast<Engine::RectTransform*>(arrow->transform()) : nullptr;
    if (!rect) continue;
    bool over = Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, pointer);
    auto* parent = dynamic_cast<Engine::RectTransform*>(rect->parent());
    Engine::Vector2 local;
    // Without a parent rect or a converted point there is no x to compare with the arrow's limit,
    // so the pointer counts as not over it.
    if (!parent ||
        !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, pointer, nullptr, local))
      over = false;
    arrow->BlockOver(over, local.x);
  }
}

// A drop ends the calls of BlockHover, so without this an arrow under the dropped block would stay
// pressed. The x of 0 is not read when over is false.
void CodingManager::EndBlockHover() {
  for (auto& arrow : {leftArrow, rightArrow})
    if (arrow) arrow->BlockOver(false, 0);
}

// Records the answer up to the last filled slot, with gaps inside it as "blank". Slots holding
// down, nothing, obtain, nothing give last = 2 and the words "down", "blank", "get". The list is
// built before the state is tested, so a press that stops the program is logged with it too.
void CodingManager::OnClickPlayButton() {
  blockDataList.clear();
  int last = -1;
  for (int i = 0; i < static_cast<int>(emptyBlockList.size()); ++i)
    if (emptyBlockList[i] && emptyBlockList[i]->onBlock) last = i;
  for (int i = 0; i <= last; ++i) blockDataList.push_back(Answer(emptyBlockList[i]->direction));
  EngineExtension::PlaySound(sounds_[3], kSoundFolder, false, 0);
  if (startBtnState == StartBtnState::Stop) {
    PlayStop();
    CodingDataCollection("stop_button", false);
    return;
  }
  if (startBtnState != StartBtnState::On) return;
  // The prompt's routine is about to be replaced, perhaps while its effect is showing, and
  // stopping it does not hide the effect.
  if (affordanceEffect) affordanceEffect->SetActive(false);
  SetStartButtonState(StartBtnState::Stop);
  SetPlayState(false);
  if (ensureVisible_) ensureVisible_->MoveTween(0, 0.5f, {});
  *isPlay = true;
  // The 0.7 seconds outlast the 0.5 second scroll back to the start of the strip, so the first
  // block runs when the strip has arrived.
  RunRoutine(RunAfter(0.7f));
}

Engine::Routine CodingManager::RunAfter(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  RemoveBubble();
  BlockPlay();
}

// ---- Start of play, tutorial, affordance

Engine::Routine CodingManager::Tutorial() {
  co_await Engine::WaitForSeconds(0.5f);
  if (dragHand) {
    dragHand->SetSiblingIndex(1000);
    dragHand->SetLocalPosition({tutorialStart.x, tutorialStart.y, 0});
    dragHand->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    // The move lasts one second: the first wait below covers it, and the second holds the hand at
    // its goal before it disappears.
    Engine::TweenLocalMove(dragHand.Get(), {tutorialEnd.x, tutorialEnd.y, 0}, 1);
    co_await Engine::WaitForSeconds(1);
    co_await Engine::WaitForSeconds(1);
    dragHand->gameObject()->SetActive(false);
  }
  if (tapHand) {
    tapHand->gameObject()->SetActive(true);
    tapHand->SetBool("fadein", true);
    co_await Engine::WaitForSeconds(1.7f);
    tapHand->SetBool("fadeout", true);
    co_await Engine::WaitForSeconds(1);
    tapHand->SetBool("fadeout", false);
    tapHand->gameObject()->SetActive(false);
  }
  if (timer) timer->StartTimer();
  // Awaited as part of this routine. RunRoutine would first stop routine_, which is the routine
  // making the call.
  auto ready = GameReady();
  co_await ready;
}

// Opens the round to the player, both the first time and after a stop. It does not finish by
// itself, because it ends in the Affordance loop; the next RunRoutine or StopRoutine ends it.
Engine::Routine CodingManager::GameReady() {
  if (itemMaxCount > 0) {
    EngineExtension::PlaySound(sounds_[8], kSoundFolder, false, 0);
    ShowBubble();
  }
  co_await Engine::WaitForSeconds(0.6f);
  for (auto& tile : tileMapList)
    if (tile) tile->GameStart();
  SetPlayState(true);
  // Must come before UpdateStartButton, which enables the button only when the lock is off.
  startLocked_ = false;
  UpdateStartButton();
  // Covers the case where the state was already right: SetStartButtonState then returned before it
  // could enable the button.
  if (startButton && startBtnState != StartBtnState::Off) startButton->SetInteractable(true);
  auto prompts = Affordance();
  co_await prompts;
}

// Repeats a cycle of 7.5 seconds, 5 hidden and 2.5 shown, and starts hidden, so each restart gives
// the player the full wait again.
Engine::Routine CodingManager::Affordance() {
  for (;;) {
    if (affordanceEffect) affordanceEffect->SetActive(false);
    co_await Engine::WaitForSeconds(5);
    if (affordanceEffect) affordanceEffect->SetActive(true);
    co_await Engine::WaitForSeconds(2.5f);
  }
}

// Shows how many items of which kind the map asks for. Callers test itemMaxCount first, since with
// 0 the bubble would be empty. An earlier bubble is removed, so there is one at most.
void CodingManager::ShowBubble() {
  RemoveBubble();
  if (!fennixController) return;
  auto* picture = dynamic_cast<Engine::RectTransform*>(fennixController->transform());
  // Half the picture's width beside the character, the bubble growing away from it: to the right
  // in the first column, else to the left; downwards in the first row, else upwards.
  bool down = fennixCurrentIdx.y == 0, right = fennixCurrentIdx.x == 0;
  float half = picture ? picture->sizeDelta().x * picture->localScale().x / 2 : 0;
  auto at = fennixController->transform()->localPosition();
  auto* bubble = Kit::Image("popup", rendererArea.Get(), {}, {60.0f + 50 * itemMaxCount, 90});
  // The pivot is the corner next to the character: in the first row and first column it is (0, 1),
  // the top left, so the bubble extends right and down from there.
  bubble->rectTransform()->SetPivot({right ? 0.0f : 1.0f, down ? 1.0f : 0.0f});
  bubble->rectTransform()->SetAnchoredPosition({at.x + (right ? half : -half), at.y});
  EngineCore::UI::Theme::SetProp(bubble, EngineCore::UI::Theme::Prop::Card, {1, 0.85f, 0.3f, 1});
  bubble->raycastTarget = false;
  auto* grid = Kit::Rect("Grid", bubble->transform(), {}, {50.0f * itemMaxCount, 60});
  for (int i = 0; i < itemMaxCount; ++i) {
    auto* item = MakeDecoration(map.itemKind, grid);
    if (!item) break;
    // Centres the row on the grid: three items stand at -50, 0 and 50, in a bubble 60 + 150 = 210
    // wide.
    item->transform()->SetLocalPosition({-25.0f * (itemMaxCount - 1) + 50.0f * i, 0, 0});
    item->transform()->SetLocalScale({0.4f, 0.4f, 1});
    item->SetName(Engine::Format("Coding_popup_{0}", map.itemKind));
    item->SetActive(true);
  }
  bubble->transform()->SetLocalScale(Vector3::zero());
  Engine::TweenScale(bubble->transform(), 1.0f, 0.5f);
  fennixItemPopup = bubble->gameObject();
}

void CodingManager::RemoveBubble() {
  if (fennixItemPopup) Engine::Destroy(fennixItemPopup.Get());
  fennixItemPopup = nullptr;
}

// ---- Running the program

EmptyBlock* CodingManager::Slot(int i) const {
  return i >= 0 && i < static_cast<int>(emptyBlockList.size()) ? emptyBlockList[i].Get() : nullptr;
}

TileMapItem* CodingManager::TileAt(Cell c) const {
  for (auto& tile : tileMapList)
    if (tile && tile->tileX == c.x && tile->tileY == c.y) return tile.Get();
  return nullptr;
}

// Starts the program at emptyPlayIndex, which set-up and PlayStop leave at 0. A missing slot is
// treated like an empty one and leads to failure.
void CodingManager::BlockPlay() {
  auto* slot = Slot(emptyPlayIndex);
  if (!slot || !slot->onBlock) {
    CodingDataCollection("blank", false);
    PlayEmptyBlock();
    return;
  }
  PlayBlock(slot);
}

// Walking onto END is handled in FennixPlayEnd, so running out of slots here means that the goal
// was not reached. The first empty slot also ends the program, even if later slots are filled.
void CodingManager::NextBlockPlay() {
  if (!*isPlay) return;
  ++emptyPlayIndex;
  if (emptyPlayIndex >= static_cast<int>(emptyBlockList.size())) {
    CodingDataCollection("stopped_in_middle", false);
    OnFailed();
    return;
  }
  auto* slot = Slot(emptyPlayIndex);
  if (!slot->onBlock) {
    CodingDataCollection("blank", false);
    PlayEmptyBlock();
    return;
  }
  PlayBlock(slot);
}

// Runs one block in stages: scroll to it, highlight it, then act when the highlight calls back.
// Each stage tests isPlay again, because the stop button may have been pressed in between.
void CodingManager::PlayBlock(EmptyBlock* slot) {
  Engine::Ref<CodingManager> self = this;
  Engine::Ref<EmptyBlock> held = slot;
  bool pickUp = slot->direction == fennixDirection::obtain;
  // A pick-up block in the first slot finds nothing: the character stands on START.
  bool first = emptyPlayIndex == 0;
  auto highlight = [self, held, pickUp, first] {
    if (!self || !held || !*self->isPlay) return;
    held->PlayStart(
        [self, held, pickUp, first](fennixDirection d) {
          if (!self || !*self->isPlay) return;
          if (pickUp && !first) {
            self->PickUp();
          } else if (pickUp) {
            // This coroutine takes its references as parameters, which are copied into its frame;
            // captures would be lost with the temporary lambda at the first wait. It is not held
            // in routine_, so only the isPlay test ends it after a stop.
            self->StartRoutine(
                [](Engine::Ref<CodingManager> m, Engine::Ref<EmptyBlock> s) -> Engine::Routine {
                  co_await Engine::WaitForSeconds(1);
                  if (!m || !*m->isPlay) co_return;
                  if (s) s->PlayStart({}, 1);
                  m->NextBlockPlay();
                }(self, held));
          } else {
            self->CheckFennixDirection(d);
          }
        },
        1.2f);
  };
  // The slot is scrolled into view first.
  auto* rect = dynamic_cast<Engine::RectTransform*>(slot->transform());
  if (ensureVisible_ && rect)
    ensureVisible_->AutoScroll(highlight, rect);
  else
    highlight();
}

// Without a target cell fennixMovePos stays at zero, which the controller plays as a blocked step,
// and the cell does not change. Otherwise fennixCurrentIdx already names the target cell while the
// character is still walking to it.
void CodingManager::CheckFennixDirection(fennixDirection d) {
  direction = d;
  fennixMovePos = {};
  if (auto to = StepTarget(map.mapData, fennixCurrentIdx.x, fennixCurrentIdx.y, d)) {
    fennixCurrentIdx = *to;
    fennixMovePos = map.placement.CharacterPosition(to->x, to->y);
  }
  if (fennixController) fennixController->FennixMovePlay(d, fennixMovePos.x, fennixMovePos.y);
}

// Decides what follows a walk, in a fixed order: the goal first, then a conveyor, then the next
// block. Reaching END closes the run even if blocks remain, and it counts as success only when
// enough wanted items were collected.
void CodingManager::FennixPlayEnd() {
  if (!*isPlay) return;
  if (auto* slot = Slot(emptyPlayIndex)) slot->PlayStart({}, 1);
  if (map.mapData.At(fennixCurrentIdx.x, fennixCurrentIdx.y) == TileType::END) {
    if (itemEatCount < itemMaxCount) {
      CodingDataCollection("no_object", false);
      OnFailed();
    } else {
      CodingDataCollection("null", true);
      OnSuccess();
    }
    return;
  }
  // Being carried is a further walk within the same block: emptyPlayIndex does not advance, and
  // the walk ends in this method again, so one conveyor can lead to another.
  if (auto carry = CarryTarget(map.mapData, fennixCurrentIdx.x, fennixCurrentIdx.y)) {
    direction = carry->direction;
    fennixCurrentIdx = carry->target;
    fennixMovePos = map.placement.CharacterPosition(carry->target.x, carry->target.y);
    if (fennixController) fennixController->FennixMovePlay(direction, fennixMovePos.x, fennixMovePos.y);
    return;
  }
  NextBlockPlay();
}

// Tries to take the item on the current cell. With nothing to take the program waits a second and
// goes on. A wrong item gets its own sound and the "no" animation without being counted, and the
// program still continues.
void CodingManager::PickUp() {
  Engine::Ref<CodingManager> self = this;
  auto next = [self] {
    if (!self || !*self->isPlay) return;
    if (auto* slot = self->Slot(self->emptyPlayIndex)) slot->PlayStart({}, 1);
    self->NextBlockPlay();
  };
  int v = map.mapData.At(fennixCurrentIdx.x, fennixCurrentIdx.y);
  auto* tile = TileAt(fennixCurrentIdx);
  if (v < TileType::ITEM || !tile || !tile->isPossible) {
    StartDelayAction(1, next);
    return;
  }
  bool wanted = v == map.itemKind;
  EngineExtension::PlaySound(sounds_[wanted ? 9 : 10], kSoundFolder, false, 0);
  if (wanted) ++itemEatCount;
  auto name = wanted ? FennixAnimationName::get_item : FennixAnimationName::no;
  // Turns the character back to its starting pose before the clip, so the next step's turn is
  // reckoned from facing down.
  fennixController->Initialize();
  Engine::Ref<CodingFennixController> controller = fennixController;
  // The steps are chained: the tile's animation ends in GetItem, the character's clip ends in
  // GetItemEnd, and that runs next.
  tile->PlayItemEatAnimation([controller, next, name] {
    if (controller) controller->GetItem(next, name);
  });
}

// The slot shows its empty animation before the failure starts; without a slot the failure starts
// at once.
void CodingManager::PlayEmptyBlock() {
  SetStartButtonState(StartBtnState::Off);
  auto* slot = Slot(emptyPlayIndex);
  Engine::Ref<CodingManager> self = this;
  auto fail = [self] {
    if (self) self->OnFailed();
  };
  if (slot)
    slot->EmptyAnimation(fail);
  else
    fail();
}

void CodingManager::OnFailed() { RunRoutine(Failure()); }

// Lasts about five seconds (0.1 + 1 + 4) and then returns to the same map through PlayStop, so
// gamePlayCount is unchanged. The start button stays locked until GameReady. The bubble and the
// marked tiles appear only when wanted items are missing.
Engine::Routine CodingManager::Failure() {
  co_await Engine::WaitForSeconds(0.1f);
  startLocked_ = true;
  if (startButton) startButton->SetInteractable(false);
  if (fennixController) fennixController->OnFailed();
  co_await Engine::WaitForSeconds(1);
  if (itemMaxCount > 0 && itemEatCount < itemMaxCount) {
    ShowBubble();
    for (auto& tile : tileMapList)
      if (tile && tile->tileType == map.itemKind) tile->Failed();
  }
  co_await Engine::WaitForSeconds(4);
  RemoveBubble();
  PlayStop();
}

void CodingManager::OnSuccess() {
  startLocked_ = true;
  if (startButton) startButton->SetInteractable(false);
  if (fennixController) fennixController->OnSuccess();
  GameCheckState();
}

// Ends a run, by the stop button or after a failure, and puts the same map back to its start.
// isPlay is cleared first, so callbacks still on their way find the program stopped.
void CodingManager::PlayStop() {
  *isPlay = false;
  RemoveBubble();
  SetStartButtonState(StartBtnState::Off);
  if (routine_) StopRoutine(routine_);
  emptyPlayIndex = itemEatCount = 0;
  for (auto& tile : tileMapList)
    if (tile) tile->Stop();
  for (auto& slot : emptyBlockList)
    if (slot) slot->Stop();
  fennixCurrentIdx = fennixInitIdx;
  if (fennixController) {
    auto at = map.placement.CharacterPosition(fennixInitIdx.x, fennixInitIdx.y);
    // Stop comes before the position is set, because it ends the walk's tween, which would
    // otherwise go on moving the character away from the start.
    fennixController->Stop();
    fennixController->transform()->SetLocalPosition({at.x, at.y, 0});
  }
  Engine::Ref<CodingManager> self = this;
  // The controls stay locked through this half second; GameReady then opens them.
  StartDelayAction(0.5f, [self] {
    if (self) self->RunRoutine(self->GameReady());
  });
}

void CodingManager::GameCheckState() {
  if (routine_) StopRoutine(routine_);
  // Counted before GameInitialize runs, as MapDataParser picks the map by this number. The
  // finished board stays for two seconds, and the new one stands for one more before GameReady.
  ++gamePlayCount;
  Engine::Ref<CodingManager> self = this;
  if (gamePlayCount < gameMaxPlayCount) {
    StartDelayAction(2, [self] {
      if (!self) return;
      self->GameInitialize();
      self->StartDelayAction(1, [self] {
        if (self) self->RunRoutine(self->GameReady());
      });
    });
    return;
  }
  // Stopped before the time is read below, so that the outro shows the time at which the last map
  // was solved.
  if (timer) timer->StopTimer();
  if (backButton) backButton->gameObject()->SetActive(false);
  int seconds = timer ? timer->CurrentTime() : 0;
  char elapsed[16];
  // Minutes and seconds with two digits each: 125 seconds become "02:05".
  std::snprintf(elapsed, sizeof elapsed, "%02d:%02d", seconds / 60, seconds % 60);
  finished_ = true;
  SequenceManager::S_Outro(std::vector<std::string>{elapsed}, 1.0f);
}

// Logs the words gathered at the last press of the play button, not the slots as they are now.
void CodingManager::CodingDataCollection(const std::string& cause, bool correct) {
  LogRecord(CodingDataInfo{blockDataList, cause, correct});
}

}  // namespace Coding
