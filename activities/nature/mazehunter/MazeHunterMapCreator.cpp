/*
 * Turns one table row into a playable maze: LoadData picks the row and parses its text into
 * layout_, CreateBlocks lays one image per cell, and the callback in SetMap then adds decoration,
 * keywords, icon panel, foes and character. The blocks list runs in the order of layout_.cells, so
 * one cell index serves the grid queries, the pictures and the placing of the movers. The steps
 * also share the manager, which gets the chosen row from LoadData and gives later steps their
 * names and picture folder. The route finders form a separate list that leaves the grid unchanged.
 */
#include "activities/nature/mazehunter/MazeHunterMapCreator.h"

#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "activities/nature/mazehunter/MazeHunterPlayers.h"
#include "activities/nature/mazehunter/ScowlbyPicture.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace MazeHunter {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

std::shared_ptr<Engine::Sprite> Sprite(const std::string& path) {
  return Resources::Load<Engine::Sprite>(path);
}

// A mover's body: the 2D trigger on a kinematic body, the size of its rectangle.
void AddBody(Engine::GameObject* object, float side) {
  auto* box = object->AddComponent<Engine::BoxCollider2D>();
  box->size = {side, side};
  box->isTrigger = true;
  object->AddComponent<Engine::Rigidbody2D>()->SetIsKinematic(true);
}

// A mover's three views of `picture`: the front one upright, the side ones leaning into the way
// they go (anim_l is shown on a move to the right, anim_r on a move to the left).
MoverViews Views(Engine::Transform* parent, float side, const std::shared_ptr<Engine::Sprite>& picture) {
  MoverViews views;
  auto make = [&](const char* view, float lean) {
    // A little larger than the mover's cell body, so that the picture reads on the path.
    auto* image = Kit::Image(view, parent, {}, {side * 1.3f, side * 1.3f});
    image->SetSprite(picture);
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* transform = image->transform();
    // One picture serves both sides: lean 1 tilts it by -10 degrees, lean -1 tilts it by +10 and
    // mirrors it through the x scale. Zero has to skip this, as an x scale of 0 would flatten the
    // front view.
    if (lean != 0) {
      transform->SetLocalEulerAngles({0, 0, -lean * 10});
      transform->SetLocalScale({lean, 1, 1});
    }
    return image->gameObject();
  };
  views.anim_iud = make("anim_iud", 0);
  views.anim_l = make("anim_l", 1);
  views.anim_r = make("anim_r", -1);
  views.Show(Direction::NONE);
  return views;
}
}  // namespace

void MazeHunterBlock::SetInfo(const MazeHunterBlockInfo& value) {
  // The cell data is stored before the image test, so a block without an image still knows its
  // walls.
  info = value;
  if (!image) return;
  if (auto sprite = Sprite(BlockSpriteName(info.blockType, 0))) {
    image->SetSprite(sprite);
  } else {
    Debug::LogWarning("Something wrong to set block sprite");
    // Where no cell picture is shipped: the theme's hedge for a wall, a sandy path for a way.
    Theme::SetProp(image, info.IsWay() ? Theme::Prop::Path : Theme::Prop::Hedge, Engine::Color::white());
  }
}

Engine::Vector2 MazeHunterBlock::GetPosition() const {
  return GetComponent<Engine::RectTransform>()->anchoredPosition();
}

void MazeHunterBlock::Flash(bool on) {
  if (!image) return;
  if (on) {
    // Only the first of overlapping flashes saves the colour; a second one would save the grey.
    // On, on, off, off counts 1, 2, 1, 0, and the saved colour returns at 0.
    if (flashes_++ == 0) shownColor_ = image->color();
    image->SetColor(Engine::Color::gray());
  } else if (flashes_ > 0 && --flashes_ == 0) {
    image->SetColor(shownColor_);
  }
}

void MazeHunterMapCreator::Awake() {
  // The first creator to wake keeps the slot; a later one does not replace it.
  if (!*instance_) *instance_ = this;
}

void MazeHunterMapCreator::OnDestroy() {
  // Only the registered creator empties the slot, so the end of a second one does not unregister
  // the first.
  if (instance_->Get() == this) *instance_ = nullptr;
}

// Works in two passes: the first finds the set number of the launched id, the second gathers the
// rows with that number, the launched one among them.
std::vector<std::shared_ptr<const MazeHunterMapCreator::Row>> MazeHunterMapCreator::SetRows(int exerciseID) {
  std::vector<std::shared_ptr<const Row>> rows;
  auto dic = Orvane::MasterTableZentriMazeHunter::GetDic();
  if (!dic) return rows;
  std::optional<int> set;
  for (const auto& [key, row] : *dic)
    if (key == exerciseID) {
      set = row.SetNumber;
      break;
    }
  if (!set) return rows;
  // Each pointer shares ownership of the whole table while pointing at one row in it, so a row
  // kept in tempMazeInfo stays valid for as long as it is held.
  for (const auto& [key, row] : *dic)
    if (row.SetNumber == *set) rows.emplace_back(dic, &row);
  return rows;
}

bool MazeHunterMapCreator::LoadData(int exerciseID) {
  auto rows = SetRows(exerciseID);
  if (rows.empty()) {
    Debug::LogWarning("No maze data pz check");
    return false;
  }
  auto* manager = game.Get();
  int chosen = Engine::Random::Range(0, static_cast<int>(rows.size()));
  tempMazeInfo = rows[chosen];
  if (manager) {
    manager->SelectedCountInLesson = chosen;
    manager->MazeInfo = tempMazeInfo;
    manager->SetRandomData();
  }
  // Text that is absent or that ReadMaze rejects becomes a layout without cells. The result is
  // still true, for it tells only whether a row was found.
  layout_ = ReadMaze(tempMazeInfo->MazeInfo.value_or("")).value_or(MazeLayout{});
  return true;
}

void MazeHunterMapCreator::SetMap(int exerciseID, std::function<void()> onFinish) {
  if (!LoadData(exerciseID)) return;
  Engine::Ref<MazeHunterMapCreator> self = this;
  // The callback runs after CreateBlocks has waited a frame, when the creator may be gone, hence
  // the reference and its test. CreateKeyword has to come before CreateKeywordPanel, because it
  // sets the assetFolderPath from which the panel builds its picture paths.
  StartRoutine(CreateBlocks([self, onFinish = std::move(onFinish)] {
    if (!self) return;
    self->LoadDecoration();
    self->CreateKeyword();
    self->CreateKeywordPanel();
    self->SpawnEnemy();
    self->SpawnPlayer();
    if (onFinish) onFinish();
  }));
}

Engine::Routine MazeHunterMapCreator::CreateBlocks(std::function<void()> onDone) {
  auto size = layout_.CellSize();
  int mapType = tempMazeInfo ? tempMazeInfo->MapType : 0;
  for (const auto& info : layout_.cells) {
    // Cells are named "row/column": index 13 in a maze 11 wide is row 1, column 2, so "1/2".
    int row = info.index / layout_.width, column = info.index % layout_.width;
    auto* image = Kit::Image(Engine::Format("{0}/{1}", row, column), mapPanel.Get(),
                             layout_.Position(info.index), size);
    image->raycastTarget = false;
    auto* block = image->gameObject()->AddComponent<MazeHunterBlock>();
    block->image = image;
    block->SetInfo(info);
    // The order of adding matters, since GetBlockByIndex uses the cell index as the place in this
    // list.
    blocks.emplace_back(block);
    // The flag marks the lower right wall of a 2 x 2 group of walls. Such a cell gets an extra
    // piece on top, provided that the map type has a picture for it.
    if (info.isBlockBottomRight)
      if (auto corner = Sprite(Engine::Format("MazeHunterCommon/UpLeft_t{0}", mapType))) {
        auto* piece = Kit::Image("UpLeft", image->transform(), {}, size);
        piece->SetSprite(corner);
        piece->raycastTarget = false;
      }
  }
  for (auto& block : blocks) block->nextWayIndexes = layout_.WayIndexes(block->info.index);
  // onDone runs no sooner than the next frame, so SetMap returns before the items, foes and
  // character exist; code that needs them has to wait for onFinish.
  Engine::NextFrame frame;
  co_await frame;
  if (onDone) onDone();
}

void MazeHunterMapCreator::LoadDecoration() {
  auto* manager = game.Get();
  // The picture goes by the row's place in its set, counted from 1: place 2 loads map_deco03.
  // Without a manager the first picture is used.
  int number = (manager ? manager->SelectedCountInLesson : 0) + 1;
  auto sprite = Sprite(Engine::Format("MazeHunterCommon/map_deco0{0}", number));
  if (!sprite) {
    Debug::LogWarning("No decoration object in assets pz check");
    return;
  }
  auto* deco = Kit::Image(Engine::Format("map_deco0{0}", number), decoParent.Get(), {},
                          {MazeLayout::kAreaWidth, MazeLayout::kAreaHeight});
  deco->SetSprite(sprite);
  deco->raycastTarget = false;
}

void MazeHunterMapCreator::CreateKeyword() {
  auto* manager = game.Get();
  if (!manager || !tempMazeInfo) return;
  // Set here for CreateKeywordPanel as well, which puts the same folder before its grey and
  // coloured pictures.
  manager->assetFolderPath = Engine::Format("MazeHunter_{0}", manager->exerciseID);
  const auto& coords = tempMazeInfo->KeywordCoord;
  // KeywordCoord is a flat list of x, y pairs: keyword i reads entries 2i and 2i + 1, so four
  // keywords need eight numbers and four picture names.
  for (int i = 0; i < fixedKeywordCount; ++i) {
    const auto& name = manager->mazeInfoKeyword.KeywordImg[i];
    auto* image =
        Kit::Image("Keyword" + std::to_string(i), decoParent.Get(), {}, {baseKeywordSize, baseKeywordSize});
    image->raycastTarget = false;
    Kit::TriggerAnimator(image->gameObject(), "MazeHunterKeyword", {{"affordance", 0.6f}});
    auto* keyword = image->gameObject()->AddComponent<MazeHunterKeyword>();
    // The links to the game and the maze are set before the first call on the item, so those calls
    // can already use them.
    keyword->game = game;
    keyword->maze = this;
    keyword->image = image;
    keyword->SetKeywordImage(manager->assetFolderPath, name);
    keyword->SetPositionByIndex(
        GetIndexByCoordinate(static_cast<float>(coords[2 * i]), static_cast<float>(coords[2 * i + 1])));
    // The item's trigger is smaller than its picture, so the character meets it on its cell.
    auto* box = image->gameObject()->AddComponent<Engine::BoxCollider2D>();
    // With the default sizes the trigger is 35 wide, against 128 for the picture and 56 for a
    // mover's body.
    box->size = {basePlayerSize * 0.5f, basePlayerSize * 0.5f};
    box->isTrigger = true;
    manager->AddKeyword(keyword);
  }
}

void MazeHunterMapCreator::CreateKeywordPanel() {
  auto* manager = game.Get();
  if (!manager || !iconParent) {
    Debug::LogWarning("No keyword Icons object in assets pz check");
    return;
  }
  const auto& set = manager->mazeInfoKeyword;
  auto* panelRect = Kit::Rect(Engine::Format("icons_{0}", manager->SelectedSetNumber + 1), iconParent.Get(),
                              {}, {600, 120});
  auto* panel = panelRect->gameObject()->AddComponent<MazeHunterKeywordPanel>();
  panel->game = game;
  for (int i = 0; i < fixedKeywordCount; ++i) {
    // Four icons stand 150 apart around the panel's middle, at x = -225, -75, 75 and 225. The
    // start value fits a count of four; another fixedKeywordCount would put the row off centre.
    auto* icon = Kit::Image("icon" + std::to_string(i), panelRect, {-225.0f + 150.0f * i, 0}, {110, 110});
    // The icon's own image is almost clear but still takes the taps, since both pictures on it
    // have their raycast target switched off.
    icon->SetColor({1, 1, 1, 0.01f});
    // The grey picture is added before the coloured one and so is child 0, whose position
    // GetPositionByIndex returns.
    auto* gray = Kit::Image("gray", icon->transform(), {}, {100, 100});
    gray->SetSprite(Sprite(manager->assetFolderPath + "/" + set.KeywordImgGray[i]));
    gray->raycastTarget = false;
    auto* color = Kit::Image("color", icon->transform(), {}, {100, 100});
    color->SetSprite(Sprite(manager->assetFolderPath + "/" + set.KeywordImg[i]));
    color->raycastTarget = false;
    // The names go in the order of the icons, because Start pairs child i with colorNames[i]; the
    // list must be complete before Start runs.
    panel->colorNames.push_back(set.KeywordImg[i]);
  }
  manager->KeywordPanel = panel;
}

void MazeHunterMapCreator::SpawnEnemy() {
  auto* manager = game.Get();
  if (!manager || !tempMazeInfo) return;
  const auto& coords = tempMazeInfo->GrumbleCoord;
  auto picture = ScowlbyPicture();
  // The bound leaves out an unpaired last number: five values place two foes, Enemy0 and Enemy1.
  for (size_t i = 0; i + 1 < coords.size(); i += 2) {
    auto* rect =
        Kit::Rect("Enemy" + std::to_string(i / 2), movingPanel.Get(), {}, {basePlayerSize, basePlayerSize});
    AddBody(rect->gameObject(), basePlayerSize * 0.8f);
    auto* enemy = rect->gameObject()->AddComponent<MazeHunterEnemy>();
    enemy->game = game;
    enemy->maze = this;
    // All foes share the one picture loaded before the loop; at size 70 each view is 91 wide,
    // while the body that collides is 56.
    enemy->views = Views(rect, basePlayerSize, picture);
    enemy->SetSize(basePlayerSize);
    enemy->SetPositionByIndex(
        GetIndexByCoordinate(static_cast<float>(coords[i]), static_cast<float>(coords[i + 1])));
    manager->AddEnemy(enemy);
  }
}

void MazeHunterMapCreator::SpawnPlayer() {
  auto* manager = game.Get();
  // Fewer than two numbers place no character. Unlike the foes, the character is placed even
  // without a manager, which is then simply not told of it.
  if (!tempMazeInfo || tempMazeInfo->FennixCoord.size() < 2) return;
  auto* rect = Kit::Rect("Player", movingPanel.Get(), {}, {basePlayerSize, basePlayerSize});
  AddBody(rect->gameObject(), basePlayerSize * 0.8f);
  auto* p = rect->gameObject()->AddComponent<MazeHunterPlayer>();
  p->game = game;
  p->maze = this;
  p->views = Views(rect, basePlayerSize, Theme::CharacterSprite("fennix"));
  p->collisionEffect = Kit::Effect("CollisionEffect", rect);
  p->SetSize(basePlayerSize);
  p->SetPositionByIndex(GetIndexByCoordinate(static_cast<float>(tempMazeInfo->FennixCoord[0]),
                                             static_cast<float>(tempMazeInfo->FennixCoord[1])));
  player = p;
  if (manager) manager->SetPlayer(p);
}

bool MazeHunterMapCreator::AbleBlockIndex(int index) const {
  if (layout_.Contains(index)) return true;
  Debug::LogWarningFormat("Index is wrong - > {0}", index);
  return false;
}

MazeHunterBlock* MazeHunterMapCreator::GetBlockByIndex(int index) const {
  // The test is against the blocks built so far, not the layout: between LoadData and CreateBlocks
  // the layout has cells while this list is still empty.
  if (index < 0 || index >= static_cast<int>(blocks.size())) {
    Debug::LogWarning("Block index is wrong");
    return nullptr;
  }
  return blocks[index].Get();
}

int MazeHunterMapCreator::GetNextIndexByDirection(int index, Direction direction) const {
  if (direction == Direction::NONE) Debug::LogWarning("Wrong direction");
  // The result is not held to the grid: RIGHT from cell 10 in a maze 11 wide gives 11, the first
  // cell of the next row. IsWayNextPosition tells whether the step is open. NONE gives -1, which
  // Position turns into the zero vector.
  return layout_.NextIndex(index, direction);
}

Engine::Vector2 MazeHunterMapCreator::GetPositionByIndex(int index) const { return layout_.Position(index); }

Engine::Vector2 MazeHunterMapCreator::GetNextPositionByDirection(int index, Direction direction) const {
  return layout_.Position(GetNextIndexByDirection(index, direction));
}

int MazeHunterMapCreator::GetIndexByCoordinate(float x, float y) const {
  // x is the column and y the row, both from 0: at width 11, (3, 2) gives 3 + 22 = 25. Each is cut
  // to a whole number before the multiplication, as a fraction of a row would otherwise shift the
  // column.
  return static_cast<int>(x) + layout_.width * static_cast<int>(y);
}

// ---- route search ----

void MazeHunterMapCreator::FindWay(int destinationIndex) {
  RemoveAllFinder();
  // Recorded even if it lies outside the maze; GetGapToDestination then answers zero.
  destinationIndex_ = destinationIndex;
  if (!AbleBlockIndex(destinationIndex)) return;
  std::vector<NearBlockInfo> start;
  if (player) start.push_back({player->PositionIndex(), Direction::NONE});
  AddFinder(std::move(start));
}

std::shared_ptr<WayFinder> MazeHunterMapCreator::AddFinder(std::vector<NearBlockInfo> cells) {
  // An absent list is not the same as an empty one: RemoveFinder may empty the list and the ids go
  // on rising, while RemoveAllFinder drops it and the next id is 0.
  if (!finders_) {
    finders_.emplace();
    nextFinderId_ = 0;
  }
  auto finder = std::make_shared<WayFinder>(nextFinderId_++, std::move(cells));
  finders_->push_back(finder);
  return finder;
}

std::vector<std::shared_ptr<WayFinder>> MazeHunterMapCreator::Finders() const {
  // The copied list shares ownership of the finders, so one that is removed during a walk over the
  // copy stays alive until the copy is gone.
  return finders_ ? *finders_ : std::vector<std::shared_ptr<WayFinder>>{};
}

void MazeHunterMapCreator::RemoveFinder(int id) {
  if (!finders_) return;
  std::erase_if(*finders_, [id](const auto& finder) { return finder->wayId == id; });
}

void MazeHunterMapCreator::RemoveFinderExceptIndex(int id) {
  if (!finders_) return;
  // An id that no finder has empties the list, whereas in RemoveFinder it changes nothing.
  std::erase_if(*finders_, [id](const auto& finder) { return finder->wayId != id; });
}

Engine::Vector3 MazeHunterMapCreator::GetGapToDestination(int index) const {
  // Contains is asked first so that an index off the map, such as the initial destination of -1,
  // gives zero without the warning of GetBlockByIndex.
  auto* cell = layout_.Contains(index) ? GetBlockByIndex(index) : nullptr;
  auto* destination = layout_.Contains(destinationIndex_) ? GetBlockByIndex(destinationIndex_) : nullptr;
  if (!cell || !destination) return {};
  return cell->transform()->position() - destination->transform()->position();
}

void MazeHunterMapCreator::ShowWay(const std::vector<NearBlockInfo>& ways) {
  // The indexes are copied out because the routine runs on for a second after this call, when the
  // caller's list may no longer exist.
  std::vector<int> indexes;
  for (const auto& cell : ways) indexes.push_back(cell.index);
  StartRoutine(FlashWay(std::move(indexes)));
}

Engine::Routine MazeHunterMapCreator::FlashWay(std::vector<int> indexes) {
  // Remembers each Flash(true) so that it gets exactly one Flash(false), even for a cell that
  // occurs twice in the path; an unmatched call would upset the block's count.
  std::vector<Engine::Ref<MazeHunterBlock>> flashed;
  for (int index : indexes)
    if (auto* block = GetBlockByIndex(index)) {
      block->Flash(true);
      flashed.emplace_back(block);
    }
  co_await Engine::WaitForSeconds(1);
  // A block may have been destroyed during the wait, so each reference is tested again.
  for (auto& block : flashed)
    if (block) block->Flash(false);
}

}  // namespace MazeHunter
