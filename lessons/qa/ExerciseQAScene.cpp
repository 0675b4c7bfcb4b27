/*
 * Builds the testers' list in code and registers it under its scene name. The columns are worked
 * out first, by sorting the dispatch table's types by name and looking up the ids of their open
 * pages; the builder then lays out a selector button and a scrolling view for each column. All of
 * it is put together under an inactive canvas, and switching that on at the end lets the screen
 * collect what was built.
 */
#include "lessons/qa/ExerciseQAScene.h"

#include <algorithm>
#include <set>

#include "engine/popups/PopupSceneKit.h"
#include "lessons/launch/ExerciseDispatch.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

namespace Lessons {

namespace ExerciseQAScene {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The column of an exercise type by the family its name begins with.
size_t ColumnOf(std::string_view typeName) {
  // The prefix is tested without an underscore, so rhyme2_ and zentri2_ types join their families
  // here.
  if (StartsWith(typeName, "rhyme")) return 0;
  if (StartsWith(typeName, "zentri")) return 1;
  return 2;
}

// The content ids of the open lesson pages of a type, ascending.
std::vector<int> OpenContentIds(const std::string& typeName) {
  // The set sorts the ids and merges pages that share one. Index 0 is left out, as a column drops
  // zeros from its explicit list anyway.
  std::set<int> ids;
  if (auto pages = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *pages)
      if (page.ContentOpen == 1 && page.ActivityIdentifier.value_or("") == typeName && page.ContentIndex != 0)
        ids.insert(page.ContentIndex);
  return {ids.begin(), ids.end()};
}

void AddGroup(Column& column, ExerciseType type, SceneLevel scene) {
  std::string name(Engine::EnumName(type));
  auto ids = OpenContentIds(name);
  // No group without ids: with an empty list the column would fall back to the range 0 to 0.
  if (ids.empty()) return;
  column.items.push_back({name, std::string(Engine::EnumName(scene)), 0, 0, std::move(ids)});
}

std::shared_ptr<Engine::TemplateAsset> ItemTemplate() {
  // ApplyData fills type, id and bg through these references and passes over one that is null, so
  // an unassigned label would stay blank without an error.
  return std::make_shared<Engine::TemplateAsset>("ExerciseQAItem", [](Engine::Transform* parent) {
    auto* button = PopupSceneKit::MakeButton("Item", parent, {0, 0}, {220, 120});
    auto* item = button->gameObject()->AddComponent<ExerciseQAScrollItem>();
    item->bg = button->gameObject()->GetComponent<Engine::Image>();
    item->type = PopupSceneKit::MakeText("Type", button->transform(), {0, 15}, {210, 80}, 20);
    item->id = PopupSceneKit::MakeText("Id", button->transform(), {0, -40}, {210, 30}, 20);
    return button->gameObject();
  });
}

// A column: a view that scrolls its content up and down, the content (its first child) hanging
// from the view's top edge as a grid of entries. Clamped: a position beyond the entries, such as
// the first visit's, settles on the nearest end at once.
Engine::RectTransform* MakeColumn(const std::string& name, Engine::Transform* parent) {
  using namespace PopupSceneKit;
  auto* view = MakeRect(name, parent, {0, 0}, {1920, 900});
  view->gameObject()->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* content = MakeRect("Content", view, {0, 0}, {0, 0});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  // Stretched across the view's width with the pivot at the top, so that extra rows extend
  // downwards.
  content->SetPivot({0.5f, 1});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {220, 120};
  grid->spacing = {12, 12};
  grid->padding.top = 12;
  grid->padding.bottom = 12;
  grid->childAlignment = Engine::TextAnchor::UpperCenter;
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Six cells and five gaps take 6 x 220 + 5 x 12 = 1380 of the view's 1920 units.
  grid->constraintCount = 6;
  // Makes the content as tall as its rows. The scroll range comes from that height; at the initial
  // 0 there would be nothing to scroll.
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
      Engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  return view;
}

}  // namespace

std::vector<Column> DefaultColumns() {
  std::vector<Column> columns{{"Rhyme", {}}, {"Zentri", {}}, {"Talk Sound Read", {}}, {"Song Book", {}}};
  for (const auto& row : ExerciseDispatch::All()) {
    std::string name(Engine::EnumName(row.type));
    AddGroup(columns[ColumnOf(name)], row.type, row.scene);
  }
  // Songs and books are added by hand with their own scenes, since ColumnOf never returns 3.
  AddGroup(columns[3], ExerciseType::song, SceneLevel::Exercise_Song);
  AddGroup(columns[3], ExerciseType::book, SceneLevel::Exercise_Book);
  return columns;
}

void BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  if (!Engine::EventSystem::current()) {
    auto* system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::StandaloneInputModule>();
  }
  auto* canvas = MakeCanvas("ExerciseQA", 0);
  // The screen reads its columns and selector when it wakes: build them first.
  canvas->gameObject()->SetActive(false);
  auto* qa = canvas->gameObject()->AddComponent<ExerciseQA>();
  qa->colors = {Engine::Color(1.0f, 0.85f, 0.6f, 1), Engine::Color(0.7f, 0.9f, 1.0f, 1),
                Engine::Color(0.8f, 1.0f, 0.75f, 1)};
  qa->selectColor = Engine::Color(1.0f, 0.8f, 0.2f, 1);
  qa->unselectColor = Engine::Color(0.6f, 0.6f, 0.6f, 1);
  qa->itemPrefab = ItemTemplate();
  auto columns = DefaultColumns();

  auto* selector = MakeRect("Selector", canvas, {0, 470}, {1920, 100});
  // The extra level is needed: the screen looks for the selector images among the children of
  // selectRoot's first child.
  auto* buttons = MakeRect("Buttons", selector, {0, 0}, {1920, 100});
  qa->selectRoot = selector;
  qa->root = MakeRect("Columns", canvas, {0, -60}, {1920, 900});
  Engine::Ref<ExerciseQA> self(qa);
  for (size_t i = 0; i < columns.size(); ++i) {
    // Centres at -600, -280, 40 and 360: buttons 300 wide with gaps of 20.
    float x = -600.0f + 320.0f * static_cast<float>(i);
    auto* select = MakeButton("Select" + std::to_string(i), buttons, {x, 0}, {300, 90}, columns[i].title);
    int column = static_cast<int>(i);
    select->onClick.AddListener([self, column] {
      if (self) self->OnClickButton(column);
    });
    // The order of creation matters: button i passes i to OnClickButton, which shows the column at
    // that place.
    auto* holder = MakeColumn("Column" + std::to_string(i), qa->root.Get());
    // Moves the groups out, so columns[i].items must not be read after this; the title was used
    // above.
    holder->gameObject()->AddComponent<ExerciseQAScroll>()->items = std::move(columns[i].items);
  }
  auto* back = MakeButton("BackButton", canvas, {-860, 470}, {160, 90}, "Back");
  back->onClick.AddListener([self] {
    if (self) self->OnClickBack();
  });
  auto* etc = MakeButton("EtcButton", canvas, {860, 470}, {160, 90}, "Etc");
  etc->onClick.AddListener([self] {
    if (self) self->OnClickButtonEtc();
  });
  canvas->gameObject()->SetActive(true);
}

void Register() {
  Engine::SceneManager::RegisterScene(Engine::EnumName(SceneLevel::Exercise_QA), BuildScene);
}

}  // namespace ExerciseQAScene

}  // namespace Lessons
