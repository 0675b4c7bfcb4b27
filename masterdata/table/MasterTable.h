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
//   MasterInfoVazReward         the record: one member per column under the record's name, listed
//                               for reflection
//   MasterTableVazReward        the table: the static dictionary mstTableVazReward, Load, GetInfo, GetDic
//
// Kinds, with the raw row's and the record's member types:
//   Int       int32_t                     int32_t
//   Int64     int64_t                     int64_t
//   Double    double                      double
//   Text      std::optional<std::string>  std::optional<std::string> (NULL: none; else the text)
//   PlainText std::optional<std::string>  std::string                 (NULL: empty)
//   TextList  std::optional<std::string>  std::vector<std::string>   (split at every ';')
//   IntList   std::optional<std::string>  std::vector<int32_t>       (split, each a decimal int32)
// The key member is plain: std::string, int32_t or int64_t. Texts start empty, numbers 0, lists empty.
//
// ORVANE_MASTER_TABLE_OF(Record, Name, sql_name, columns...) declares a table whose record type
// already exists below this library (the engine helpers read it); its text members may also be a
// plain std::string, which reads NULL as an empty text.
//
// Load reads "SELECT * FROM <sql_name>" into a new dictionary, in the order the rows come back,
// matching result columns to the declared columns by exact name (others are ignored, missing ones
// keep their defaults and are named in one warning per load), and replaces the table's dictionary
// only when every row has been read. It fails (MasterTableException, naming the table, the row and
// the column) when the query fails, a key is NULL or repeated, an int32 value does not fit, or an
// IntList item is not a number; the table then keeps what it held before.
//
// ORVANE_CONTENT_TABLE(Name, sql_name, columns...) declares a table as ORVANE_MASTER_TABLE does,
// under the activity content rules (table::TableRules::Content): a failed Load still publishes the
// rows read before the failing one (an empty table when the query failed), and the message names
// the failing row's key; a column the result lacks is not warned about. ORVANE_ZENTRI_TABLE adds that a NULL
// list cell fails the row. A batch publishes nothing of a failed read, whatever the rules.
//
// GetDic and GetInfo hand out the dictionary and its records read-only; what they hand out stays
// valid after a later load replaces the dictionary. Main thread only.
//
// Where a table's load is compiled: a declaration only declares it. The one file that defines
// ORVANE_MASTER_TABLE_DEFINITIONS before its first include compiles the loads of the tables
// declared in it, and no other file may: each family of tables (one header) has its file,
//
//   // TalkTables.cpp
//   #define ORVANE_MASTER_TABLE_DEFINITIONS
//   #include "masterdata/tables/TalkTables.h"
//
// so that no file compiles the loads of every table (each costs the compiler far more than its
// declaration), and a file that reads every table, as the start-up load does, stays small.
// A missing file shows as an undefined MasterTableX::Read when linking.
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Macros.h"
#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"

namespace Orvane {

enum class ColumnKind { Int, Int64, Double, Text, PlainText, TextList, IntList };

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
struct KindTypes<ColumnKind::PlainText> {
  using Raw = std::optional<std::string>;
  using Record = std::string;
  static Raw RawDefault() { return std::string(); }
  static Record RecordDefault() { return {}; }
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
void SplitTextList(std::string_view text, std::vector<std::string>& out);
void SplitTextList(const std::optional<std::string>& text, std::vector<std::string>& out);
// The same pieces, each a decimal int32 with optional white space around it and a leading sign;
// an empty piece or one that is not such a number fails (FormatException).
void ParseIntList(std::string_view text, std::vector<int32_t>& out);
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

// The type of a record member, as the loader writes it.
enum class Storage : uint8_t { Int32, Int64, Double, OptionalText, Text, TextList, IntList };

template <class M>
inline constexpr bool kNotAColumnType = false;

template <class M>
consteval Storage StorageOf() {
  if constexpr (std::is_same_v<M, int32_t>)
    return Storage::Int32;
  else if constexpr (std::is_same_v<M, int64_t>)
    return Storage::Int64;
  else if constexpr (std::is_same_v<M, double>)
    return Storage::Double;
  else if constexpr (std::is_same_v<M, std::optional<std::string>>)
    return Storage::OptionalText;
  else if constexpr (std::is_same_v<M, std::string>)
    return Storage::Text;
  else if constexpr (std::is_same_v<M, std::vector<std::string>>)
    return Storage::TextList;
  else if constexpr (std::is_same_v<M, std::vector<int32_t>>)
    return Storage::IntList;
  else
    static_assert(kNotAColumnType<M>, "a record member of a master table has no column type");
}

constexpr bool Fits(ColumnKind kind, Storage storage) {
  switch (kind) {
    case ColumnKind::Int:
      return storage == Storage::Int32;
    case ColumnKind::Int64:
      return storage == Storage::Int64;
    case ColumnKind::Double:
      return storage == Storage::Double;
    case ColumnKind::Text:
      return storage == Storage::OptionalText || storage == Storage::Text;
    case ColumnKind::PlainText:
      return storage == Storage::Text;
    case ColumnKind::TextList:
      return storage == Storage::TextList;
    case ColumnKind::IntList:
      return storage == Storage::IntList;
  }
  return false;
}

// One column of a declaration as the loader reads it: its SQL name, its kind and where its
// record member lies. A table is an array of these rather than a tuple of one type per column:
// a tuple made every table an instantiation chain as long as its column list, in every file that
// included it, and the load code one template per column.
struct ColumnInfo {
  std::string_view name;
  ColumnKind kind;
  Storage storage;
  std::size_t offset;
};

template <class Member>
consteval ColumnInfo MakeColumn(std::string_view name, ColumnKind kind, std::size_t offset) {
  constexpr Storage storage = StorageOf<Member>();
  // Not a constant when evaluated: the declaration does not compile.
  if (!Fits(kind, storage)) throw "the record member's type does not fit the column's kind";
  return {name, kind, storage, offset};
}

// What a declaration asks of its load beyond the column kinds.
struct TableRules {
  // A NULL TextList or IntList cell fails the row; otherwise it reads as an empty list.
  bool nullListFails = false;
  // A failed Load publishes the rows read before the failing row (a batch never does).
  bool keepRowsOnFailure = false;
  // The failure message names the failing row's key once its cell has been read.
  bool namesKey = false;
  // A declared column that the result lacks is named in one warning per load.
  bool warnsMissingColumns = true;

  // The master tables' own rules.
  static constexpr TableRules Master() { return {}; }
  // The activity content tables: the rows before a failure stay, the failure names its row's key,
  // and a load writes no message of its own.
  static constexpr TableRules Content() { return {false, true, true, false}; }
  // The same, and a NULL list cell fails (the Zentri, STEM and nature tables).
  static constexpr TableRules Zentri() { return {true, true, true}; }
};

// Warns once that the declared columns in `missing` are not in the table's result.
void WarnMissingColumns(std::string_view table, const std::vector<std::string_view>& missing);

// Reads one table's rows into records by its column array, for MasterTable::Read. It matches the
// statement's columns to the declaration once, then fills each record in two passes, as the
// raw row and its conversion did: first every cell in result order (numbers fail here when they
// do not fit), then in declaration order the NULL key and the lists. A declared column that the
// result lacks keeps its default (named in one warning per load unless the rules say otherwise).
class TableReader {
 public:
  TableReader(std::string_view table, std::span<const ColumnInfo> columns, TableRules rules);
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  // Prepares "SELECT * FROM <table>" and matches its columns.
  void Start(SQLite::Database& db);
  // True while there is a row.
  bool Step();
  // Fills the record (the type the columns were declared for) from the current row.
  void ReadRecord(void* record);
  // Keeps the record's key for the failure message that follows (under TableRules::namesKey).
  void KeepKey(const void* record);
  // The MasterTableException for a failure while reading: the table and, where known, the row
  // and the column.
  [[noreturn]] void Raise(const std::exception& e) const;

 private:
  struct Cell;
  void ReadCells(char* record);
  void ConvertCells(char* record);

  std::string_view table_;
  std::span<const ColumnInfo> columns_;
  TableRules rules_;
  std::unique_ptr<RowCursor> cursor_;
  std::vector<Cell> reads_;      // result order
  std::vector<Cell*> converts_;  // declaration order
  std::vector<const ColumnInfo*> missing_;
  const Cell* keyCell_ = nullptr;
  bool keyRead_ = false;
  std::size_t row_ = 0;
  std::string_view column_;
  std::optional<std::string> key_;
};

// The one-slot state of a table: absent until a load has published a dictionary. One type for
// every table (the dictionary's type is the table's to know), so that the per-world slots cost
// one instantiation, not one per table.
struct TableSlot {
  std::shared_ptr<const void> dic;
};

// Runs after a table's dictionary has been published (the new one, never null); tables whose
// rows the engine helpers keep a copy of specialize it.
template <class Table>
struct OnPublished {
  static void Run(const typename Table::Dictionary&) {}
};

class TableBatch;

}  // namespace table

// Base of every table class (through the declaration macros): Self supplies SqlName, Columns
// (an array of table::ColumnInfo, the key first), KeyOf and the static dictionary slot Slot().
template <class Self, class RecordT, class RawT, class KeyT>
class MasterTable {
 public:
  using Record = RecordT;
  using RawRow = RawT;
  using Key = KeyT;
  using Dictionary = Engine::OrderedMap<Key, Record>;
  using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  // Reads the whole table and, when every row has been read, makes it the table's dictionary.
  // True, or a MasterTableException; on failure the table keeps its former dictionary (or none),
  // or under TableRules::keepRowsOnFailure gets the rows read before the failing one.
  static bool Load(SQLite::Database& db) {
    std::shared_ptr<const void> partial;
    try {
      Publish(Self::Read(db, Self::Rules.keepRowsOnFailure ? &partial : nullptr));
    } catch (...) {
      if (partial) Publish(std::move(partial));
      throw;
    }
    return true;
  }
  // The record under `key`; null when the key is absent or the table was never loaded.
  static std::shared_ptr<const Record> GetInfo(KeyArg key) {
    auto dic = GetDic();
    if (!dic) return nullptr;
    const Record* record = dic->TryGet(key);
    if (!record) return nullptr;
    return std::shared_ptr<const Record>(std::move(dic), record);
  }
  // The dictionary in the order the rows came back; null when the table was never loaded.
  static std::shared_ptr<const Dictionary> GetDic() {
    return std::static_pointer_cast<const Dictionary>(Self::Slot()->dic);
  }

 protected:
  // A new dictionary of every row; the published one is not touched. When `partial` is given it
  // holds, on failure, the rows read before the failing one. The body of the table's Read, which
  // is compiled only in its family's file (see the top).
  static std::shared_ptr<const void> ReadRows(SQLite::Database& db, std::shared_ptr<const void>* partial) {
    table::TableReader reader(Self::SqlName, Self::Columns, Self::Rules);
    auto dic = std::make_shared<Dictionary>();
    if (partial) *partial = dic;
    try {
      reader.Start(db);
      while (reader.Step()) {
        Record record;
        reader.ReadRecord(&record);
        // A refused key leaves the record unmoved.
        if (!dic->emplace(Self::KeyOf(record), std::move(record)).second) {
          reader.KeepKey(&record);
          throw Engine::DuplicateKeyException(KeyText(Self::KeyOf(record)));
        }
      }
      return dic;
    } catch (const std::exception& e) {
      reader.Raise(e);
    }
  }

 private:
  friend class table::TableBatch;

  // `dic` is a Dictionary, as Read made it.
  static void Publish(std::shared_ptr<const void> dic) {
    const auto* published = static_cast<const Dictionary*>(dic.get());
    Self::Slot()->dic = std::move(dic);
    table::OnPublished<Self>::Run(*published);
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

// The loads, and the record reflection of ORVANE_MASTER_TABLE, in the file that compiles them.
#ifdef ORVANE_MASTER_TABLE_DEFINITIONS
#define ORVANE_PRIV_TABLE_DEFINITIONS(Table)                                                            \
  std::shared_ptr<const void> Table::Read(SQLite::Database& db, std::shared_ptr<const void>* partial) { \
    return ReadRows(db, partial);                                                                       \
  }
#define ORVANE_PRIV_FIELDS_DEFINITION(Self, ...)                                     \
  void Self::VeskDescribeFields([[maybe_unused]] ::Engine::RecordBuilder<Self>& b) { \
    VESK_FOR_EACH(ORVANE_PRIV_FIELD, Self, __VA_ARGS__)                              \
  }
#else
#define ORVANE_PRIV_TABLE_DEFINITIONS(Table)
#define ORVANE_PRIV_FIELDS_DEFINITION(Self, ...)
#endif

#define ORVANE_PRIV_APPLY(m, args) m args
#define ORVANE_PRIV_CALL(m, ...) m(__VA_ARGS__)
#define ORVANE_PRIV_UNPAREN(...) __VA_ARGS__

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

// The record's reflection, as VESK_FIELDS(Self, void, members...) declares it, walked with the
// shared counted walk (see platform/runtime/Macros.h) and defined where the table's load is.
#define ORVANE_PRIV_FIELDS(Self) \
  using VeskSelf = Self;         \
  using VeskBase = void;         \
  static void VeskDescribeFields(::Engine::RecordBuilder<Self>& b);
#define ORVANE_PRIV_FIELD(Self, col) ORVANE_PRIV_APPLY(ORVANE_PRIV_FIELD_I, (Self, ORVANE_PRIV_UNPAREN col))
#define ORVANE_PRIV_FIELD_I(Self, column, member, kind) b.template Field<&Self::member>(#member);

#define ORVANE_PRIV_COLUMN(Record, col) \
  ORVANE_PRIV_APPLY(ORVANE_PRIV_COLUMN_I, (Record, ORVANE_PRIV_UNPAREN col))
#define ORVANE_PRIV_COLUMN_I(Record, column, member, kind)                                   \
  ::Orvane::table::MakeColumn<decltype(Record::member)>(#column, ::Orvane::ColumnKind::kind, \
                                                        offsetof(Record, member)),

#define ORVANE_PRIV_KEY_TYPE(col) ORVANE_PRIV_APPLY(ORVANE_PRIV_KEY_TYPE_I, col)
#define ORVANE_PRIV_KEY_TYPE_I(column, member, kind) \
  typename ::Orvane::table::KindTypes<::Orvane::ColumnKind::kind>::Key
#define ORVANE_PRIV_KEY_NAME(col) ORVANE_PRIV_APPLY(ORVANE_PRIV_KEY_NAME_I, col)
#define ORVANE_PRIV_KEY_NAME_I(column, member, kind) member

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
    static constexpr ::Orvane::table::ColumnInfo Columns[] = {                                           \
        VESK_FOR_EACH(ORVANE_PRIV_COLUMN, Record, key, __VA_ARGS__)};                                    \
    static const Key& KeyOf(const Record& record) { return record.ORVANE_PRIV_KEY_NAME(key); }           \
                                                                                                         \
   private:                                                                                              \
    friend class ::Orvane::MasterTable<MasterTable##Name, Record, master_info_##sql_name##_tmp,          \
                                       ORVANE_PRIV_KEY_TYPE(key)>;                                       \
    friend class ::Orvane::table::TableBatch;                                                            \
    static std::shared_ptr<const void> Read(SQLite::Database& db, std::shared_ptr<const void>* partial); \
    /* The static dictionary, one per world; readers go through GetDic and GetInfo. */                   \
    static inline ::Engine::PerWorld<::Orvane::table::TableSlot> mstTable##Name;                         \
    static ::Engine::PerWorld<::Orvane::table::TableSlot>& Slot() { return mstTable##Name; }             \
  };                                                                                                     \
  ORVANE_PRIV_TABLE_DEFINITIONS(MasterTable##Name)

// The record, raw row and table class of one declaration under the named table::TableRules.
#define ORVANE_PRIV_TABLE_WITH_RULES(rules, Name, sql_name, key, ...) \
  struct MasterInfo##Name {                                           \
    ORVANE_PRIV_KEY_MEMBER(key)                                       \
    VESK_FOR_EACH(ORVANE_PRIV_RECORD_MEMBER, ~, __VA_ARGS__)          \
    ORVANE_PRIV_FIELDS(MasterInfo##Name)                              \
  };                                                                  \
  ORVANE_PRIV_FIELDS_DEFINITION(MasterInfo##Name, key, __VA_ARGS__)   \
  ORVANE_PRIV_RAW_AND_TABLE(MasterInfo##Name, Name, sql_name, rules, key, __VA_ARGS__)

// Declares the raw row, the record and the table class of one master table (see the top).
#define ORVANE_MASTER_TABLE(Name, sql_name, key, ...) \
  ORVANE_PRIV_TABLE_WITH_RULES(Master, Name, sql_name, key, __VA_ARGS__)

// The same under the activity content rules (table::TableRules::Content).
#define ORVANE_CONTENT_TABLE(Name, sql_name, key, ...) \
  ORVANE_PRIV_TABLE_WITH_RULES(Content, Name, sql_name, key, __VA_ARGS__)

// The same under the Zentri rules (table::TableRules::Zentri).
#define ORVANE_ZENTRI_TABLE(Name, sql_name, key, ...) \
  ORVANE_PRIV_TABLE_WITH_RULES(Zentri, Name, sql_name, key, __VA_ARGS__)

// Declares the raw row and the table class of a master table whose record type exists already.
#define ORVANE_MASTER_TABLE_OF(Record, Name, sql_name, key, ...) \
  using MasterInfo##Name = Record;                               \
  ORVANE_PRIV_RAW_AND_TABLE(Record, Name, sql_name, Master, key, __VA_ARGS__)
