#pragma once
// The content rows of the activity tables, as the exercise launcher reads them: a row's master-
// data `Version` and, for tables that name their scene, the scene's name. The content-table layer
// registers one lookup per table name at start-up (again after a world reset):
//
//   ContentRowLookup::Use<Orvane::MasterTableRhymePlay>("MasterTableRhymePlay");
//   ContentRowLookup::Use<Orvane::MasterTableZentriCounting>("MasterTableZentriCounting",
//                                                            &Orvane::MasterInfoZentriCounting::CountScene);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Lessons {

struct ContentRow {
  int version = 0;
  std::string scene;
};

class ContentRowLookup {
 public:
  using Lookup = std::function<std::optional<ContentRow>(int key)>;

  static void Register(std::string_view table, Lookup lookup);
  // The row of `key` in `table`; none when the table has no lookup or no such row.
  static std::optional<ContentRow> Find(std::string_view table, int key);

  // A table with GetInfo(int) whose records have `Version`; `sceneColumn` names the scene.
  template <class Table, class Column = std::nullptr_t>
  static void Use(std::string_view table, Column sceneColumn = nullptr) {
    Register(table, [sceneColumn](int key) -> std::optional<ContentRow> {
      auto row = Table::GetInfo(key);
      if (!row) return std::nullopt;
      ContentRow found{row->Version, {}};
      if constexpr (!std::is_same_v<Column, std::nullptr_t>)
        found.scene = Text((*row).*sceneColumn);
      else
        (void)sceneColumn;
      return found;
    });
  }

 private:
  static std::string Text(const std::string& s) { return s; }
  static std::string Text(const std::optional<std::string>& s) { return s.value_or(""); }
};

}  // namespace Lessons
