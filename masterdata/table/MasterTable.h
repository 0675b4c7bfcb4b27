#pragma once
// The master-data table pattern. A table is declared once, as the list of its columns, inside
// namespace Orvane:
//
//   ORVANE_MASTER_TABLE(VazReward, vaz_reward,
//                       (vaz_reward_mid, VazRewardMid, Int),  // the key column comes first
//                       (version, Version, Int),
//                       (activity_id, ActivityID, Text),
//                       (keyword, Keyword, TextList))
//
// Each item is (SQL column name, record member name, kind). The declaration makes
//   master_info_vaz_reward_tmp  the raw row: one member per column, named as the column, stored form
//   MasterInfoVazReward         the record: one member per column under the record's name
//   MasterTableVazReward        the table: the static dictionary mstTableVazReward, Load, GetInfo, GetDic
//
// Kinds, with the raw row's and the record's member types:
//   Int       int32_t                     int32_t
//   Int64     int64_t                     int64_t
//   Double    double                      double
//   Text      std::optional<std::string>  std::optional<std::string> (NULL: none; else the text)
//   TextList  std::optional<std::string>  std::vector<std::string>   (split at every ';')
//   IntList   std::optional<std::string>  std::vector<int32_t>       (split, each a decimal int32)
// The key member is plain: std::string, int32_t or int64_t. Texts start empty, numbers 0, lists empty.
//
// ORVANE_MASTER_TABLE_OF(Record, Name, sql_name, columns...) declares a table whose record type
// already exists below this library (the engine helpers read it); its text members may also be a
// plain std::string, which reads NULL as an empty text.
//
// Load reads "SELECT * FROM <sql_name>" into a new dictionary, in the order the rows come back,
// matching result columns to the raw row's columns by exact name (others are ignored, missing ones
// keep their defaults), and replaces the table's dictionary only when every row has been read. It
// fails (MasterTableException) when the query fails, a key is NULL or repeated, an int32 value does
// not fit, or an IntList item is not a number; the table then keeps what it held before.
// GetDic and GetInfo hand out the dictionary and its records read-only; what they hand out stays
// valid after a later load replaces the dictionary. Main thread only.
//
// ORVANE_CONTENT_TABLE(Name, sql_name, columns...) declares a table as ORVANE_MASTER_TABLE does,
// under the content rules (table::TableRules::Content): a NULL list cell fails the load; a failed
// Load still publishes the rows read before the failing one (none when the query failed) and
// names the failing row's key. A batch publishes nothing of a failed read, whatever the rules.
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Macros.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"

namespace Orvane {

enum class ColumnKind { Int, Int64, Double, Text, TextList, IntList };

// The stored text, or an empty one when the cell was NULL: readers that need a text take it here.
const std::string& TextOrEmpty(const std::optional<std::string>& text);

// A table could not be read; the message names the table and, where known, the row and column.
class MasterTableException : public Engine::InvalidDataException {
 public:
  MasterTableException(std::string table, const std::string& reason);
  const std::string& Table() const noexcept { return table_; }
  const char* TypeName() const noexcept override { return "MasterTableException"; }

 private:
  std::string table_;
};

namespace table {

template <ColumnKind K>
struct KindTypes;
template <>
struct KindTypes<ColumnKind::Int> {
  using Raw = int32_t;
  using Record = int32_t;
  using Key = int32_t;
  static Raw RawDefault() { return 0; }
  static Record RecordDefault() { return 0; }
};
template <>
struct KindTypes<ColumnKind::Int64> {
  using Raw = int64_t;
  using Record = int64_t;
  using Key = int64_t;
  static Raw RawDefault() { return 0; }
  static Record RecordDefault() { return 0; }
};
template <>
struct KindTypes<ColumnKind::Double> {
  using Raw = double;
  using Record = double;
  static Raw RawDefault() { return 0; }
  static Record RecordDefault() { return 0; }
};
template <>
struct KindTypes<ColumnKind::Text> {
  using Raw = std::optional<std::string>;
  using Record = std::optional<std::string>;
  using Key = std::string;
  static Raw RawDefault() { return std::string(); }
  static Record RecordDefault() { return std::string(); }
};
template <>
struct KindTypes<ColumnKind::TextList> {
  using Raw = std::optional<std::string>;
  using Record = std::vector<std::string>;
  static Raw RawDefault() { return std::string(); }
  static Record RecordDefault() { return {}; }
};
template <>
struct KindTypes<ColumnKind::IntList> {
  using Raw = std::optional<std::string>;
  using Record = std::vector<int32_t>;
  static Raw RawDefault() { return std::string(); }
  static Record RecordDefault() { return {}; }
};

// Cell readers: the cell with SQLite's conversion for the type. NULL reads as 0 or as no text.
void ReadCell(sqlite3_stmt* stmt, int index, int32_t& out);  // fails when the value needs more than 32 bits
void ReadCell(sqlite3_stmt* stmt, int index, int64_t& out);
void ReadCell(sqlite3_stmt* stmt, int index, double& out);
void ReadCell(sqlite3_stmt* stmt, int index, std::optional<std::string>& out);

// List rule: an empty (or NULL) text gives an empty list; otherwise every piece between ';'
// separators, untrimmed, empty pieces included.
void SplitTextList(const std::optional<std::string>& text, std::vector<std::string>& out);
// The same pieces, each a decimal int32 with optional white space around it and a leading sign;
// an empty piece or one that is not such a number fails (FormatException).
void ParseIntList(const std::optional<std::string>& text, std::vector<int32_t>& out);
// One piece of an integer list; none when it is not a decimal int32.
std::optional<int32_t> ParseListInteger(std::string_view piece);

// "SELECT * FROM <table>" on the connection, stepped row by row. The statement is finalized on
// every path; the connection stays the caller's.
class RowCursor {
 public:
  RowCursor(SQLite::Database& db, std::string_view table);
  ~RowCursor();
  RowCursor(const RowCursor&) = delete;
  RowCursor& operator=(const RowCursor&) = delete;

  int ColumnCount() const;
  std::string_view ColumnName(int index) const;
  // True while there is a row; a step that fails raises SQLite::Exception.
  bool Step();
  sqlite3_stmt* Handle() const { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// One column of a declaration: its SQL name, the raw row's member and the record's member.
template <auto RawMember, auto RecordMember, ColumnKind K>
struct Column {
  static constexpr ColumnKind kind = K;
  static constexpr auto raw = RawMember;
  static constexpr auto record = RecordMember;
  std::string_view name;
};

template <class T>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
  using Class = C;
  using Type = M;
};

// Copies one raw column into the record by the column's kind. Text into a plain std::string
// (records that exist below this library) reads NULL as empty; into the key, NULL fails.
template <class Col, class Raw, class Record>
void ConvertColumn(Raw& raw, Record& record, bool isKey, bool nullListFails) {
  auto& in = raw.*(Col::raw);
  auto& out = record.*(Col::record);
  using Out = std::remove_reference_t<decltype(out)>;
  if constexpr (Col::kind == ColumnKind::TextList || Col::kind == ColumnKind::IntList) {
    if (!in && nullListFails) throw Engine::FormatException("the list is NULL");
  }
  if constexpr (Col::kind == ColumnKind::TextList) {
    static_assert(std::is_same_v<Out, std::vector<std::string>>,
                  "a TextList column needs a text list member");
    SplitTextList(in, out);
  } else if constexpr (Col::kind == ColumnKind::IntList) {
    static_assert(std::is_same_v<Out, std::vector<int32_t>>, "an IntList column needs an int32 list member");
    ParseIntList(in, out);
  } else if constexpr (Col::kind == ColumnKind::Text && std::is_same_v<Out, std::string>) {
    if (in)
      out = *in;
    else if (isKey)
      throw Engine::FormatException("the key is NULL");
    else
      out.clear();
  } else if constexpr (Col::kind == ColumnKind::Text) {
    static_assert(std::is_same_v<Out, std::optional<std::string>>, "a Text column needs a text member");
    // The raw row is read again for the next row; a moved text leaves it empty, not absent.
    out = std::move(in);
    if (in) in->clear();
  } else {
    static_assert(std::is_same_v<Out, std::remove_cvref_t<decltype(in)>>,
                  "the record member's type does not fit the column's kind");
    out = in;
  }
}

// The one-slot state of a table: absent until a load has published a dictionary.
template <class Dictionary>
struct TableSlot {
  std::shared_ptr<const Dictionary> dic;
};

// Runs after a table's dictionary has been published (the new one, never null); tables whose
// rows the engine helpers keep a copy of specialize it.
template <class Table>
struct OnPublished {
  static void Run(const typename Table::Dictionary&) {}
};

class TableBatch;

// What a declaration asks of its load beyond the column kinds.
struct TableRules {
  // A NULL TextList or IntList cell fails the row; otherwise it reads as an empty list.
  bool nullListFails = false;
  // A failed Load publishes the rows read before the failing row.
  bool keepRowsOnFailure = false;
  // The failure message names the failing row's key when its cell has been read.
  bool namesKey = false;

  static constexpr TableRules Master() { return {}; }
  static constexpr TableRules Content() { return {true, true, true}; }
};

}  // namespace table

// Base of every table class (through the declaration macros): Self supplies SqlName, Columns
// (a tuple of table::Column, the key first) and the static dictionary slot Slot().
template <class Self, class RecordT, class RawT, class KeyT>
class MasterTable {
 public:
  using Record = RecordT;
  using RawRow = RawT;
  using Key = KeyT;
  using Dictionary = Engine::OrderedMap<Key, Record>;
  using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  // Reads the whole table and, when every row has been read, makes it the table's dictionary.
  // True, or a MasterTableException; on failure the table keeps its former dictionary (or none).
  static bool Load(SQLite::Database& db) {
    std::shared_ptr<Dictionary> partial;
    try {
      Publish(Read(db, &partial));
    } catch (...) {
      if (Self::Rules.keepRowsOnFailure && partial) Publish(std::move(partial));
      throw;
    }
    return true;
  }
  // The record under `key`; null when the key is absent or the table was never loaded.
  static std::shared_ptr<const Record> GetInfo(KeyArg key) {
    const auto& dic = Self::Slot()->dic;
    if (!dic) return nullptr;
    const Record* record = dic->TryGet(key);
    if (!record) return nullptr;
    return std::shared_ptr<const Record>(dic, record);
  }
  // The dictionary in the order the rows came back; null when the table was never loaded.
  static std::shared_ptr<const Dictionary> GetDic() { return Self::Slot()->dic; }

 private:
  friend class table::TableBatch;
  using Reader = void (*)(sqlite3_stmt*, int, RawRow&);
  struct Cell {
    int index;
    Reader read;
    std::string_view name;
    bool isKey = false;
  };

  template <class Col>
  static void ReadInto(sqlite3_stmt* stmt, int index, RawRow& raw) {
    table::ReadCell(stmt, index, raw.*(Col::raw));
  }

  // The reader of the declared column named `name`, exactly as written, and the declared name
  // (kept past the statement, for messages); a null reader when none is.
  static Cell FindColumn(int index, std::string_view name) {
    Cell found{index, nullptr, {}};
    std::apply(
        [&](const auto&... col) {
          (((!found.read && col.name == name)
                ? (found.read = &ReadInto<std::remove_cvref_t<decltype(col)>>, found.name = col.name, 0)
                : 0),
           ...);
        },
        Self::Columns);
    found.isKey = found.read && found.name == std::get<0>(Self::Columns).name;
    return found;
  }

  static Record ToRecord(RawRow& raw, std::string_view& column) {
    Record record;
    std::apply(
        [&](const auto&... col) {
          bool isKey = true;
          ((column = col.name,
            table::ConvertColumn<std::remove_cvref_t<decltype(col)>>(raw, record, isKey,
                                                                     Self::Rules.nullListFails),
            isKey = false),
           ...);
        },
        Self::Columns);
    return record;
  }

  static const Key& KeyOf(const Record& record) {
    return record.*(std::tuple_element_t<0, decltype(Self::Columns)>::record);
  }

  // The failing row's key as read into the raw row, for messages.
  static std::string RawKeyText(const RawRow& raw) {
    const auto& key = raw.*(std::tuple_element_t<0, decltype(Self::Columns)>::raw);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::optional<std::string>>)
      return key ? *key : "NULL";
    else
      return std::to_string(key);
  }

  // A new dictionary of every row; the published one is not touched. When `partial` is given, it
  // holds the rows read so far if the read fails.
  static std::shared_ptr<Dictionary> Read(SQLite::Database& db,
                                          std::shared_ptr<Dictionary>* partial = nullptr) {
    std::size_t row = 0;
    std::string_view column;
    RawRow raw{};
    bool keyRead = false;
    auto dic = std::make_shared<Dictionary>();
    if (partial) *partial = dic;
    try {
      table::RowCursor cursor(db, Self::SqlName);
      std::vector<Cell> plan;
      for (int i = 0; i < cursor.ColumnCount(); ++i) {
        Cell cell = FindColumn(i, cursor.ColumnName(i));
        if (cell.read) plan.push_back(cell);
      }
      // The key first, so that a failure in any other cell of the row can name it.
      std::stable_partition(plan.begin(), plan.end(), [](const Cell& cell) { return cell.isKey; });
      while (cursor.Step()) {
        ++row;
        keyRead = false;
        for (const Cell& cell : plan) {
          column = cell.name;
          cell.read(cursor.Handle(), cell.index, raw);
          keyRead = keyRead || cell.isKey;
        }
        Record record = ToRecord(raw, column);
        column = {};
        // A refused key leaves the record unmoved.
        if (!dic->emplace(KeyOf(record), std::move(record)).second)
          throw Engine::DuplicateKeyException(KeyText(KeyOf(record)));
      }
      return dic;
    } catch (const std::exception& e) {
      std::string key = Self::Rules.namesKey && keyRead ? " (key " + RawKeyText(raw) + ")" : "";
      std::string where = row ? "row " + std::to_string(row) + key +
                                    (column.empty() ? "" : ", column " + std::string(column)) + ": "
                              : "";
      throw MasterTableException(std::string(Self::SqlName), where + e.what());
    }
  }

  static void Publish(std::shared_ptr<const Dictionary> dic) {
    Self::Slot()->dic = std::move(dic);
    table::OnPublished<Self>::Run(*Self::Slot()->dic);
  }

  static std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>)
      return key;
    else
      return std::to_string(key);
  }
};

}  // namespace Orvane

// ---- Declaration macros ------------------------------------------------------------------------------

#define ORVANE_PRIV_APPLY(m, args) m args
#define ORVANE_PRIV_CALL(m, ...) m(__VA_ARGS__)

#define ORVANE_PRIV_RAW_MEMBER(ctx, col) ORVANE_PRIV_APPLY(ORVANE_PRIV_RAW_MEMBER_I, col)
#define ORVANE_PRIV_RAW_MEMBER_I(column, member, kind)                          \
  typename ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::Raw column = \
      ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::RawDefault();

#define ORVANE_PRIV_KEY_MEMBER(col) ORVANE_PRIV_APPLY(ORVANE_PRIV_KEY_MEMBER_I, col)
#define ORVANE_PRIV_KEY_MEMBER_I(column, member, kind) \
  typename ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::Key member{};

#define ORVANE_PRIV_RECORD_MEMBER(ctx, col) ORVANE_PRIV_APPLY(ORVANE_PRIV_RECORD_MEMBER_I, col)
#define ORVANE_PRIV_RECORD_MEMBER_I(column, member, kind)                          \
  typename ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::Record member = \
      ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::RecordDefault();

#define ORVANE_PRIV_MEMBER_NAME(ctx, col) ORVANE_PRIV_APPLY(ORVANE_PRIV_MEMBER_NAME_I, col)
#define ORVANE_PRIV_MEMBER_NAME_I(column, member, kind) , member

#define ORVANE_PRIV_COLUMN(ctx, col) \
  ORVANE_PRIV_APPLY(ORVANE_PRIV_COLUMN_I, (ORVANE_PRIV_UNPAREN ctx, ORVANE_PRIV_UNPAREN col))
#define ORVANE_PRIV_COLUMN_I(Raw, Record, column, member, kind) \
  , ::Orvane::table::Column<&Raw::column, &Record::member, ::Orvane::ColumnKind::kind> { #column }
#define ORVANE_PRIV_UNPAREN(...) __VA_ARGS__

#define ORVANE_PRIV_KEY_TYPE(col) ORVANE_PRIV_APPLY(ORVANE_PRIV_KEY_TYPE_I, col)
#define ORVANE_PRIV_KEY_TYPE_I(column, member, kind) \
  typename ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::Key

#define ORVANE_PRIV_DROP_FIRST(first, ...) __VA_ARGS__

// The raw row and the table class of a declaration whose record type is `Record`.
#define ORVANE_PRIV_RAW_AND_TABLE(Record, Name, sql_name, rules, key, ...)                               \
  struct master_info_##sql_name##_tmp {                                                                  \
    VESK_FOR_EACH(ORVANE_PRIV_RAW_MEMBER, ~, key, __VA_ARGS__)                                           \
  };                                                                                                     \
  class MasterTable##Name                                                                                \
      : public ::Orvane::MasterTable<MasterTable##Name, Record, master_info_##sql_name##_tmp,            \
                                     ORVANE_PRIV_KEY_TYPE(key)> {                                        \
   public:                                                                                               \
    static constexpr std::string_view SqlName = #sql_name;                                               \
    static constexpr ::Orvane::table::TableRules Rules = ::Orvane::table::TableRules::rules();           \
    static constexpr auto Columns = std::make_tuple(ORVANE_PRIV_CALL(                                    \
        ORVANE_PRIV_DROP_FIRST,                                                                          \
        ~VESK_FOR_EACH(ORVANE_PRIV_COLUMN, (master_info_##sql_name##_tmp, Record), key, __VA_ARGS__)));  \
                                                                                                         \
   private:                                                                                              \
    friend class ::Orvane::MasterTable<MasterTable##Name, Record, master_info_##sql_name##_tmp,          \
                                       ORVANE_PRIV_KEY_TYPE(key)>;                                       \
    /* The static dictionary, one per world; readers go through GetDic and GetInfo. */                   \
    static inline ::Engine::PerWorld<::Orvane::table::TableSlot<Dictionary>> mstTable##Name;             \
    static ::Engine::PerWorld<::Orvane::table::TableSlot<Dictionary>>& Slot() { return mstTable##Name; } \
  };

// The record, raw row and table class of one declaration under the named table::TableRules.
#define ORVANE_PRIV_TABLE_WITH_RULES(rules, Name, sql_name, key, ...)                  \
  struct MasterInfo##Name {                                                            \
    ORVANE_PRIV_KEY_MEMBER(key)                                                        \
    VESK_FOR_EACH(ORVANE_PRIV_RECORD_MEMBER, ~, __VA_ARGS__)                           \
    ORVANE_PRIV_CALL(VESK_FIELDS, MasterInfo##Name,                                    \
                     void VESK_FOR_EACH(ORVANE_PRIV_MEMBER_NAME, ~, key, __VA_ARGS__)) \
  };                                                                                   \
  ORVANE_PRIV_RAW_AND_TABLE(MasterInfo##Name, Name, sql_name, rules, key, __VA_ARGS__)

// Declares the raw row, the record and the table class of one master table (see the top).
#define ORVANE_MASTER_TABLE(Name, sql_name, key, ...) \
  ORVANE_PRIV_TABLE_WITH_RULES(Master, Name, sql_name, key, __VA_ARGS__)

// The same under the content rules (see the top).
#define ORVANE_CONTENT_TABLE(Name, sql_name, key, ...) \
  ORVANE_PRIV_TABLE_WITH_RULES(Content, Name, sql_name, key, __VA_ARGS__)

// Declares the raw row and the table class of a master table whose record type exists already.
#define ORVANE_MASTER_TABLE_OF(Record, Name, sql_name, key, ...) \
  using MasterInfo##Name = Record;                               \
  ORVANE_PRIV_RAW_AND_TABLE(Record, Name, sql_name, Master, key, __VA_ARGS__)
