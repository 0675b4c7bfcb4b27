/*
 * Opens the learning-records file, brings its tables to the expected shape, fills them from seeds,
 * and gives the rest of the class its tools for writing rows, building conditions and converting
 * times. The constructor runs CheckStructure, which compares each table with its TableDef and
 * calls WriteSeeds between the steps, all in one transaction. Rows pass through InsertSql for the
 * text and RunInsert for the values, using statements cached by their text. DBCopy attaches a
 * second file and runs the same check on it without seeds before copying table by table.
 */
#include "records/database/SharedDataManager.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <charconv>

#include "engine/debug/Debug.h"
#include "records/database/SharedDataManagerSql.h"

namespace VeskData {

namespace {

// The tables in the order of the copy, each with its columns and keys; {s} is the schema.
struct TableDef {
  const char* name;
  // Must equal the number of columns in the body: the check compares it with the file, and a wrong
  // number would have the table replaced at each open.
  int columns;
  const char* body;
  // Adds WITHOUT ROWID. In such a table SQLite refuses NULL in key columns even where the column
  // does not say NOT NULL, and the seeding relies on this to leave out incomplete rows.
  bool rowless;
};

// clang-format off
const TableDef kTimeSpent{"timeSpent", 8,
    "(`appId` TEXT NOT NULL, `userId` TEXT NOT NULL, `profileId` TEXT NOT NULL, `activityId` TEXT NOT NULL, "
    "`activityType` TEXT NOT NULL, `openTimestamp` INTEGER NOT NULL, `closeTimestamp` INTEGER, `closeButton` TEXT, "
    "PRIMARY KEY (`profileId`, `openTimestamp`))", true};
const TableDef kExposureHistory{"exposureHistory", 8,
    "(`userId` TEXT NOT NULL, `profileId` TEXT NOT NULL, `activityId` TEXT, `activityType` TEXT, "
    "`keyword` TEXT NOT NULL, `timestamp` INTEGER NOT NULL, `seen` INTEGER NOT NULL, `heard` INTEGER NOT NULL, "
    "PRIMARY KEY (`profileId`, `keyword`, `timestamp`))", true};
const TableDef kRecallHistory{"recallHistory", 7,
    "(`userId` TEXT NOT NULL, `profileId` TEXT NOT NULL, `activityId` TEXT, `activityType` TEXT, "
    "`keyword` TEXT NOT NULL, `timestamp` INTEGER NOT NULL, `correct` INTEGER NOT NULL, "
    "PRIMARY KEY (`profileId`, `keyword`, `timestamp`))", true};
const TableDef kMemoryModel{"memoryModel", 7,
    "(`userId` TEXT NOT NULL, `profileId` TEXT NOT NULL, `keyword` TEXT NOT NULL, `timestamp` INTEGER NOT NULL, "
    "`streak` INTEGER NOT NULL, `correct` INTEGER NOT NULL, `reviewDelta` INTEGER NOT NULL, "
    "PRIMARY KEY (`profileId`, `keyword`))", true};
const TableDef kActivities{"activities", 6,
    "(`activityId` TEXT NOT NULL, `program` TEXT DEFAULT NULL, `subprogram` TEXT DEFAULT NULL, "
    "`activityType` TEXT DEFAULT NULL, `lessonNumber` INTEGER DEFAULT NULL, `mid` INTEGER DEFAULT NULL, "
    "PRIMARY KEY (`activityId`))", true};
const TableDef kActivityWords{"activityWords", 6,
    "(`activityId` TEXT NOT NULL, `keyword` TEXT NOT NULL, `observedSeen` INTEGER DEFAULT 0, "
    "`observedHeard` INTEGER DEFAULT 0, `observedRecall` INTEGER DEFAULT 0, `authoritative` INTEGER DEFAULT 0, "
    "PRIMARY KEY (`activityId`, `keyword`))", true};
const TableDef kProgramOrder{"programOrder", 2,
    "(`program` TEXT NOT NULL PRIMARY KEY, `cardinal` TEXT DEFAULT NULL)", true};
const TableDef kSubprogramOrder{"subprogramOrder", 2,
    "(`subprogram` TEXT NOT NULL PRIMARY KEY, `cardinal` TEXT DEFAULT NULL)", true};
const TableDef kActivityTypeOrder{"activityTypeOrder", 2,
    "(`activityType` TEXT NOT NULL PRIMARY KEY, `cardinal` TEXT DEFAULT NULL)", true};
const TableDef kProgramWords{"programWords", 3,
    "(`program` TEXT NOT NULL, `subprogram` TEXT NOT NULL, `keyword` TEXT NOT NULL, "
    "PRIMARY KEY (`program`, `subprogram`, `keyword`))", true};
// Keeps its row ids, because the id is assigned by SQLite on insert and handed back to the caller.
const TableDef kSchedule{"schedule", 6,
    "(`id` INTEGER PRIMARY KEY, `profileId` TEXT NOT NULL, `keyword` TEXT NOT NULL, `type` INTEGER NOT NULL, "
    "`timestamp` INTEGER NOT NULL, `reviewDelta` INTEGER DEFAULT NULL, UNIQUE (`profileId`, `keyword`, `type`))",
    false};
const TableDef kScheduleGraph{"scheduleGraph", 2,
    "(`id` INTEGER NOT NULL, `dependsOn` INTEGER NOT NULL, PRIMARY KEY (`id`, `dependsOn`))", true};
const TableDef kAdaptiveLearningHistory{"adaptiveLearningHistory", 5,
    "(`id` INTEGER PRIMARY KEY, `profileId` TEXT NOT NULL, `activityId` TEXT NOT NULL, `source` INTEGER NOT NULL, "
    "`timestamp` INTEGER NOT NULL)", false};
const TableDef kAdaptiveLearningWordHistory{"adaptiveLearningWordHistory", 3,
    "(`id` INTEGER NOT NULL, `keyword` TEXT NOT NULL, `type` INTEGER NOT NULL)", false};
const TableDef kIpa{"ipa", 3,
    "(`keyword` TEXT NOT NULL, `region` TEXT DEFAULT NULL, `ipa` TEXT NOT NULL, "
    "PRIMARY KEY (`keyword`, `region`, `ipa`))", true};
const TableDef kPhonemes{"phonemes", 1, "(`phoneme` TEXT NOT NULL PRIMARY KEY)", true};
const TableDef kTracingCategories{"tracingCategories", 7,
    "(`activityId` TEXT NOT NULL, `program` TEXT DEFAULT NULL, `subprogram` TEXT DEFAULT NULL, "
    "`activityType` TEXT DEFAULT NULL, `lessonNumber` INTEGER DEFAULT NULL, `mid` INTEGER DEFAULT NULL, "
    "`prewritingCategory` TEXT DEFAULT NULL, PRIMARY KEY (`activityType`, `mid`))", true};
const TableDef kTracingSegment{"tracingSegment", 13,
    "(`profileId` TEXT NOT NULL, `activityType` TEXT NOT NULL, `mid` TEXT NOT NULL, `type` INTEGER NOT NULL, "
    "`timestamp` INTEGER NOT NULL, `index` INTEGER NOT NULL, `pointCount` INTEGER NOT NULL, "
    "`startPointX` INTEGER NOT NULL, `startPointY` INTEGER NOT NULL, `line` TEXT NOT NULL, "
    "`outcome` INTEGER NOT NULL, `distance` INTEGER NOT NULL, `duration` INTEGER NOT NULL, "
    "PRIMARY KEY (`profileId`, `activityType`, `mid`, `timestamp`))", false};

// A new table belongs here as well as in CheckStructure: without the first it is not copied, and
// without the second the copy has no table to write into.
const TableDef* const kCopyOrder[] = {
    &kTimeSpent, &kExposureHistory, &kRecallHistory, &kMemoryModel, &kActivityWords, &kActivities,
    &kProgramWords, &kSchedule, &kScheduleGraph, &kProgramOrder, &kSubprogramOrder, &kActivityTypeOrder,
    &kAdaptiveLearningHistory, &kAdaptiveLearningWordHistory, &kIpa, &kPhonemes, &kTracingCategories,
    &kTracingSegment};

// Lookups the logging and the queries make by keyword; indexes add no columns, so the check is
// unaffected by them.
const char* const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS {s}.`activityWords_keyword` ON `activityWords` "
    "(`keyword`, `authoritative`, `observedSeen`, `observedHeard`, `observedRecall`)",
    "CREATE INDEX IF NOT EXISTS {s}.`programWords_keyword` ON `programWords` (`keyword`)",
    "CREATE INDEX IF NOT EXISTS {s}.`exposureHistory_activity` ON `exposureHistory` "
    "(`profileId`, `activityId`, `timestamp`)",
    "CREATE INDEX IF NOT EXISTS {s}.`exposureHistory_time` ON `exposureHistory` (`profileId`, `timestamp`, `keyword`)",
    "CREATE INDEX IF NOT EXISTS {s}.`timeSpent_close` ON `timeSpent` (`profileId`, `closeTimestamp`)",
    "CREATE INDEX IF NOT EXISTS {s}.`timeSpent_activity` ON `timeSpent` (`profileId`, `activityId`, `closeTimestamp`)",
};
// clang-format on

std::string Quote(std::string_view name) { return "`" + std::string(name) + "`"; }

std::string Qualified(const std::string& schema, std::string_view table) {
  return Quote(schema) + "." + Quote(table);
}

std::string ReplaceSchema(std::string text, const std::string& schema) {
  // The quoted schema takes the place of the mark, so "{s}.`x`" becomes "`main`.`x`" for the
  // schema main.
  for (auto at = text.find("{s}"); at != std::string::npos; at = text.find("{s}", at))
    text.replace(at, 3, Quote(schema));
  return text;
}

// Accepts a number only if it fills the whole text: "12" gives 12, while "12a", empty text and a
// value beyond 64 bits give none.
std::optional<int64_t> ParseInt64(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const char* first = text.data();
  // The plus sign is skipped by hand because from_chars does not accept one.
  if (*first == '+') ++first;
  auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Gives one part more than there are separators, so the result has at least one part and callers
// may read the first without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cell past the end of a short row reads as absent. The static cell is there so that the
// returned reference stays valid.
const Cell& CellAt(const Row& row, std::size_t index) {
  static const Cell none;
  return index < row.size() ? row[index] : none;
}

}  // namespace

SqlValue Sql(const std::optional<std::string>& text) {
  if (!text) return std::monostate{};
  return *text;
}

SqlValue Sql(std::optional<int64_t> number) {
  if (!number) return std::monostate{};
  return *number;
}

void Bind(SQLite::Statement& stmt, const std::string& name, const SqlValue& value) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // A bind without a value binds NULL in SQLiteCpp.
        if constexpr (std::is_same_v<V, std::monostate>)
          stmt.bind(name);
        else
          stmt.bind(name, v);
      },
      value);
}

// The index counts from 1, as SQLite numbers its parameters.
void BindAt(SQLite::Statement& stmt, int index, const SqlValue& value) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          stmt.bind(index);
        else
          stmt.bind(index, v);
      },
      value);
}

// An absent value adds no condition, so the filter is left out instead of being compared with
// NULL, which would match no row. Column "keyword" with name "k" gives "keyword = :k" and the
// parameter ":k".
Where& Where::Equal(const std::string& column, const std::string& name, const OptText& value) {
  if (value) {
    conditions_.push_back(column + " = :" + name);
    params_[":" + name] = *value;
  }
  return *this;
}

Where& Where::Equal(const std::string& column, const std::string& name, std::optional<int64_t> value) {
  if (value) {
    conditions_.push_back(column + " = :" + name);
    params_[":" + name] = *value;
  }
  return *this;
}

// An id that OneChild refuses gives the condition 0, which matches no row. Equal alone would drop
// an absent id and let the query read the rows of other profiles.
Where& Where::Child(const std::string& column, const OptText& profileId) {
  if (OneChild(profileId)) return Equal(column, "profileId", profileId);
  conditions_.push_back("0");
  return *this;
}

// The bound itself is included, as in AtMost. A range on one column needs two different names,
// since the second value stored under one name replaces the first.
Where& Where::AtLeast(const std::string& column, const std::string& name, std::optional<int64_t> value) {
  if (value) {
    conditions_.push_back(column + " >= :" + name);
    params_[":" + name] = *value;
  }
  return *this;
}

Where& Where::AtMost(const std::string& column, const std::string& name, std::optional<int64_t> value) {
  if (value) {
    conditions_.push_back(column + " <= :" + name);
    params_[":" + name] = *value;
  }
  return *this;
}

// The text goes into the SQL as it stands and is joined with AND, so a condition containing OR
// needs its own parentheses and outside values should be bound.
Where& Where::Add(const std::string& condition) {
  conditions_.push_back(condition);
  return *this;
}

// The joiner stands before the first condition only: " WHERE " with a and b gives " WHERE a AND
// b". Without conditions the result is empty, so it can be appended to a query unconditionally.
std::string Where::Sql(const char* joiner) const {
  std::string sql;
  for (std::size_t i = 0; i < conditions_.size(); ++i) sql += (i == 0 ? joiner : " AND ") + conditions_[i];
  return sql;
}

// Takes over the parameters but not the conditions, for a statement that contains the SQL of both.
// For a name used in both, the value of the other one wins.
void Where::Merge(const Where& other) {
  for (const auto& [name, value] : other.params_) params_[name] = value;
}

WriteBatch::WriteBatch(SQLite::Database& db) : db_(db) {
  // Autocommit is off while a transaction is open. A batch inside another one then starts nothing
  // and leaves the commit to the outer one.
  if (sqlite3_get_autocommit(db_.getHandle()) == 0) return;
  began_ = db_.tryExec("BEGIN") == SQLITE_OK;
}

// Also runs when an exception leaves the scope, so the rows written up to then are committed. It
// uses tryExec, which returns a code, because a destructor must not throw.
WriteBatch::~WriteBatch() {
  if (!began_) return;
  if (sqlite3_get_autocommit(db_.getHandle()) != 0) return;  // rolled back by SQLite after an error
  // A refused commit leaves the transaction open, so it is rolled back here to let later writes
  // start their own.
  if (db_.tryExec("COMMIT") != SQLITE_OK) db_.tryExec("ROLLBACK");
}

int64_t NowMs() { return *SharedDataManager::ToUnixTime(Engine::DateTime::UtcNow()); }

int64_t NowWholeSecondsMs() {
  int64_t ms = NowMs();
  // Rounds down for times before 1970 too: 1234 gives 1000, and -1 has the remainder 999 and gives
  // -1000. A plain remainder would round negative times up.
  return (ms - ((ms % 1000) + 1000) % 1000);
}

// A file that cannot be opened throws, but a failed structure check does not: the object then
// exists and callers have to ask CheckSucceeded.
SharedDataManager::SharedDataManager(const std::string& path, Seeds seeds)
    : db_(path, kOpenFlags, kBusyTimeoutMs) {
  // Reports seek through a year of records: the file is read through a mapping (up to 256 MiB)
  // instead of copying each page into SQLite's own cache.
  db_.exec("PRAGMA mmap_size = 268435456");
  CheckStructure("main", &seeds);
}

SharedDataManager::~SharedDataManager() = default;

// Compiles a statement at its first use and gives the same one for equal text later. Values should
// therefore be bound and not written into the text, or each value would add an entry.
SharedDataManager::Cached SharedDataManager::Prepare(const std::string& sql) {
  auto& slot = statements_[sql];
  // If compiling throws, the slot stays empty and the next call with this text tries again.
  if (!slot) slot = std::make_unique<SQLite::Statement>(db_, sql);
  return Cached(*slot);
}

// Builds the text only, with one parameter named after each column. Table phonemes in schema main
// with an empty conflict target gives "INSERT INTO `main`.`phonemes` (`phoneme`) VALUES (:phoneme)
// ON CONFLICT DO NOTHING".
std::string SharedDataManager::InsertSql(const std::string& tableName,
                                         const std::vector<std::string>& columns,
                                         const std::optional<std::string>& schema, bool replace,
                                         const std::optional<std::vector<std::string>>& conflictTarget,
                                         const std::optional<std::string>& conflictAction) {
  std::string sql = replace ? "REPLACE" : "INSERT";
  sql += " INTO ";
  if (schema) sql += Quote(*schema) + ".";
  sql += Quote(tableName) + " (";
  std::string params;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) {
      sql += ", ";
      params += ", ";
    }
    sql += Quote(columns[i]);
    params += ":" + columns[i];
  }
  sql += ") VALUES (" + params + ")";
  // There are three cases. No target leaves a conflict as an error, an empty target covers each
  // unique key of the table, and a named one covers just the key with those columns. Refused NULL
  // cells are errors in all three.
  if (conflictTarget) {
    sql += " ON CONFLICT";
    if (!conflictTarget->empty()) {
      sql += " (";
      for (std::size_t i = 0; i < conflictTarget->size(); ++i)
        sql += (i ? ", " : "") + Quote((*conflictTarget)[i]);
      sql += ")";
    }
    sql += " DO ";
    sql += conflictAction ? "UPDATE SET " + *conflictAction : std::string("NOTHING");
  }
  return sql;
}

// The values must come in the column order given to InsertSql, as they are bound by position.
std::optional<int64_t> SharedDataManager::RunInsert(const std::string& sql,
                                                    std::span<const SqlValue> values) {
  try {
    // Compiling stands inside the try as well, so wrong SQL is counted as a failed write and does
    // not throw.
    auto stmt = Prepare(sql);
    // The parameters stand in the order of the columns.
    for (std::size_t i = 0; i < values.size(); ++i) BindAt(*stmt, static_cast<int>(i) + 1, values[i]);
    stmt->exec();
    // A conflict that did nothing changes no row: nothing was written.
    if (db_.getChanges() == 0) return std::nullopt;
    // The number is the new id only for tables with row ids. SQLite does not record inserts into
    // the others, so for them only the presence of a result has a meaning.
    return db_.getLastInsertRowid();
  } catch (const std::exception&) {
    // A refused row is skipped; the caller learns it from the missing id, the event's logger from
    // the count.
    ++failedWrites_;
    return std::nullopt;
  }
}

std::optional<int64_t> SharedDataManager::Insert(
    const std::string& tableName, const SqlValues& values, const std::optional<std::string>& schema,
    bool replace, const std::optional<std::vector<std::string>>& conflictTarget,
    const std::optional<std::string>& conflictAction) {
  std::vector<std::string> columns;
  std::vector<SqlValue> cells;
  // Names and cells are filled in the same pass, which keeps their positions equal.
  for (const auto& [column, value] : values) {
    columns.push_back(column);
    cells.push_back(value);
  }
  return RunInsert(InsertSql(tableName, columns, schema, replace, conflictTarget, conflictAction), cells);
}

// SQLite returns no rows for a table that does not exist, so the result is 0. That differs from
// each expected count, and a missing table needs no case of its own.
int SharedDataManager::ColumnCount(const std::string& schema, const std::string& table) {
  SQLite::Statement stmt(db_, "PRAGMA " + Quote(schema) + ".table_info(" + Quote(table) + ")");
  int count = 0;
  while (stmt.executeStep()) ++count;
  return count;
}

// The index counts from 0, and one past the last column gives empty text.
std::string SharedDataManager::ColumnName(const std::string& schema, const std::string& table, int index) {
  SQLite::Statement stmt(db_, "PRAGMA " + Quote(schema) + ".table_info(" + Quote(table) + ")");
  for (int i = 0; stmt.executeStep(); ++i)
    if (i == index) return stmt.getColumn("name").getString();
  return {};
}

// Clears the name for a new table. A missing table needs nothing, an empty one is dropped, and one
// with rows is renamed to the first free name, such as recallHistory_aside_1.
void SharedDataManager::KeepAsideOrDrop(const std::string& schema, const std::string& table) {
  if (ColumnCount(schema, table) == 0) return;
  bool hasRows = false;
  {
    // The block ends this statement before the drop, because SQLite refuses to drop a table that
    // an open statement is still reading.
    SQLite::Statement rows(db_, "SELECT 1 FROM " + Qualified(schema, table) + " LIMIT 1");
    hasRows = rows.executeStep();
  }
  if (!hasRows) {
    db_.exec("DROP TABLE " + Qualified(schema, table));
    return;
  }
  // A child's history in a table of another shape is kept under a new name, never dropped.
  for (int n = 1;; ++n) {
    std::string aside = table + "_aside_" + std::to_string(n);
    SQLite::Statement exists(db_, "SELECT 1 FROM " + Quote(schema) + ".sqlite_master WHERE name = ?");
    exists.bind(1, aside);
    // An earlier check may have left an aside table with this number, so the next one is tried.
    if (exists.executeStep()) continue;
    db_.exec("ALTER TABLE " + Qualified(schema, table) + " RENAME TO " + Quote(aside));
    keptAside_.push_back(aside);
    Debug::LogErrorFormat("Learning records: table {0} had another shape and is kept as {1}", table, aside);
    return;
  }
}

// Makes the schema match the definitions or leaves it as it was. The caller gets no exception from
// the steps inside the transaction, only checkSucceeded_ and a log entry. Without seeds the tables
// are made but not filled, which is what a copy needs.
void SharedDataManager::CheckStructure(const std::string& schema, const Seeds* seeds) {
  auto create = [&](const TableDef& def) {
    db_.exec("CREATE TABLE " + Qualified(schema, def.name) + " " + def.body +
             (def.rowless ? " WITHOUT ROWID" : ""));
  };
  auto recreateUnless = [&](const TableDef& def) {
    // Only the number of columns is compared. A change that keeps the number needs its own test,
    // as memoryModel has.
    if (ColumnCount(schema, def.name) == def.columns) return;
    KeepAsideOrDrop(schema, def.name);
    create(def);
  };
  Seeds none;
  const Seeds& seed = seeds ? *seeds : none;
  // Set back first, so that it stays false on each path that does not reach the commit. It holds
  // the outcome of the latest check, including the one made for a copy.
  checkSucceeded_ = false;
  // Stands before the try, so a transaction that could not be started is reported to the caller
  // and not rolled back.
  db_.exec("BEGIN DEFERRED TRANSACTION");
  try {
    // timeSpent of the older 7-column shape is migrated with its rows.
    if (int columns = ColumnCount(schema, "timeSpent"); columns != 8) {
      // The new table is built under another name because the old one must still exist while its
      // rows are read. With 7 columns the rows are copied and the old table dropped, with 0 there
      // is nothing to move, and with another number the old table is kept aside if it has rows.
      create({"timeSpentNew", 8, kTimeSpent.body, true});
      if (columns == 7)
        db_.exec("INSERT INTO " + Qualified(schema, "timeSpentNew") +
                 " SELECT `appId`, `userId`, `profileId`, `activityId`, `activityType`, `openTimestamp`, "
                 "`closeTimestamp`, NULL FROM " +
                 Qualified(schema, "timeSpent"));
      if (columns == 7)
        db_.exec("DROP TABLE " + Qualified(schema, "timeSpent"));
      else
        KeepAsideOrDrop(schema, "timeSpent");
      db_.exec("ALTER TABLE " + Qualified(schema, "timeSpentNew") + " RENAME TO `timeSpent`");
    }
    recreateUnless(kExposureHistory);
    recreateUnless(kRecallHistory);
    // An earlier shape has seven columns too but another name for the fifth, so the count alone
    // would accept it and statements that name "streak" would fail.
    if (ColumnCount(schema, "memoryModel") != 7 || ColumnName(schema, "memoryModel", 4) != "streak") {
      KeepAsideOrDrop(schema, "memoryModel");
      create(kMemoryModel);
    }
    recreateUnless(kActivities);
    recreateUnless(kActivityWords);
    // The number selects the case in WriteSeeds, and one without a case writes nothing. Each call
    // must come after its tables have been made.
    WriteSeeds(schema, seed, 6);
    recreateUnless(kProgramOrder);
    recreateUnless(kSubprogramOrder);
    recreateUnless(kActivityTypeOrder);
    WriteSeeds(schema, seed, 8);
    recreateUnless(kProgramWords);
    WriteSeeds(schema, seed, 9);
    if (ColumnCount(schema, "schedule") != 6) {
      KeepAsideOrDrop(schema, "schedule");
      // The old graph refers to ids of the table just moved away, which new rows could reuse. The
      // next block finds no graph and creates it.
      db_.exec("DROP TABLE IF EXISTS " + Qualified(schema, "scheduleGraph"));
      create(kSchedule);
    }
    if (ColumnCount(schema, "scheduleGraph") != 2) {
      // Without its graph no planned row can tell what it waits for.
      db_.exec("DELETE FROM " + Qualified(schema, "schedule"));
      db_.exec("DROP TABLE IF EXISTS " + Qualified(schema, "scheduleGraph"));
      create(kScheduleGraph);
    }
    recreateUnless(kAdaptiveLearningHistory);
    recreateUnless(kAdaptiveLearningWordHistory);
    // Made anew at each check, so pronunciations removed from the seed disappear. Without a seed
    // the table stays empty.
    db_.exec("DROP TABLE IF EXISTS " + Qualified(schema, "ipa"));
    create(kIpa);
    WriteSeeds(schema, seed, 13);
    recreateUnless(kPhonemes);
    WriteSeeds(schema, seed, 14);
    recreateUnless(kTracingCategories);
    WriteSeeds(schema, seed, 15);
    recreateUnless(kTracingSegment);
    // The indexes come last, when each table they name exists under its final name.
    for (const char* index : kIndexes) db_.exec(ReplaceSchema(index, schema));
    db_.exec("COMMIT TRANSACTION;");
    // Set after the commit, so a commit that fails also counts as a failed check.
    checkSucceeded_ = true;
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Learning records: the structure check of {0} failed and was rolled back: {1}",
                          schema, e.what());
    // The renames behind these names are undone by the rollback, so the list must not report them.
    keptAside_.clear();
    // Cached statements were compiled against the tables that the rollback takes away.
    statements_.clear();
    // SQLite may have ended the transaction itself after the error. A second rollback then fails,
    // and tryExec lets that pass.
    db_.tryExec("ROLLBACK TRANSACTION;");
  }
}

void SharedDataManager::WriteSeeds(const std::string& schema, const Seeds& seeds, int step) {
  // Each seed's statement text is made once; the rows only bind their values.
  const std::vector<std::string> none;
  switch (step) {
    case 6: {
      if (!seeds.activityWords) return;
      const std::string activity = InsertSql(
          "activities", {"activityId", "program", "subprogram", "lessonNumber", "mid", "activityType"},
          schema, false, none, std::nullopt);
      // Touches only the mark for listed words and leaves the observed flags alone. A word that
      // logging wrote with seen 1 and mark 0 becomes 1 and 1. A row already marked is not written
      // again.
      const std::string word = InsertSql("activityWords", {"activityId", "keyword", "authoritative"}, schema,
                                         false, std::vector<std::string>{"activityId", "keyword"},
                                         "`authoritative` = 1 WHERE COALESCE(`authoritative`, 0) != 1");
      seeds.activityWords->ForEach([&](const Row& row) {
        if (row.size() < 2) return;
        const Cell& id = row[0];
        // An absent second cell stands for the activity itself, and a present one is a word of
        // that activity.
        if (!row[1]) {
          auto parsed = ParseActivityId(id);
          // A page id without the dotted form names its program, lesson and type in its lesson
          // page, so that what a child plays counts for its program.
          if (!parsed.program && !parsed.activityType) parsed = ActivityWordsLoader::PageActivity(id);
          RunInsert(activity, {Sql(id), Sql(parsed.program), Sql(parsed.subprogram), Sql(parsed.lessonNumber),
                               Sql(parsed.mid), Sql(parsed.activityType)});
        } else {
          RunInsert(word, {Sql(id), Sql(row[1]), int64_t{1}});
        }
      });
      return;
    }
    case 8: {
      // The first row for a key stays, whether it comes from this seed or an earlier open: with
      // "sound,1" and later "sound,9" the cardinal remains 1. To change one, the stored row has to
      // go first.
      auto order = [&](const Seed& source, const char* table, const char* key) {
        if (!source) return;
        const std::string sql = InsertSql(table, {key, "cardinal"}, schema, false, none, std::nullopt);
        source->ForEach([&](const Row& row) {
          if (row.size() < 2) return;
          RunInsert(sql, {Sql(row[0]), Sql(row[1])});
        });
      };
      order(seeds.programOrder, "programOrder", "program");
      order(seeds.subprogramOrder, "subprogramOrder", "subprogram");
      order(seeds.activityTypeOrder, "activityTypeOrder", "activityType");
      return;
    }
    case 9: {
      // Returns before the delete, so a missing seed keeps the stored words.
      if (!seeds.programWords) return;
      // The list is replaced as a whole, so words taken out of the seed do not linger.
      db_.exec("DELETE FROM " + Qualified(schema, "programWords"));
      const std::string sql = InsertSql("programWords", {"program", "subprogram", "keyword"}, schema, false,
                                        std::nullopt, std::nullopt);
      seeds.programWords->ForEach([&](const Row& row) {
        if (row.size() < 3) return;
        RunInsert(sql, {Sql(row[0]), Sql(row[1]), Sql(row[2])});
      });
      return;
    }
    case 13: {
      if (!seeds.ipa) return;
      const std::string sql =
          InsertSql("ipa", {"keyword", "region", "ipa"}, schema, false, std::nullopt, std::nullopt);
      seeds.ipa->ForEach([&](const Row& row) {
        // Three cells are enough to try the row, but an absent one is still refused by the key, as
        // in "cat,,kat".
        if (row.size() < 3) return;
        RunInsert(sql, {Sql(row[0]), Sql(row[1]), Sql(row[2])});
      });
      return;
    }
    case 14: {
      if (!seeds.phonemes) return;
      const std::string sql = InsertSql("phonemes", {"phoneme"}, schema, false, none, std::nullopt);
      seeds.phonemes->ForEach([&](const Row& row) {
        // A blank line is a row with one absent cell. It passes this test and is refused by the
        // NOT NULL column.
        if (row.empty()) return;
        RunInsert(sql, {Sql(row[0])});
      });
      return;
    }
    case 15: {
      if (!seeds.traceTypes) return;
      const std::string sql = InsertSql("tracingCategories",
                                        {"activityId", "program", "subprogram", "activityType",
                                         "lessonNumber", "mid", "prewritingCategory"},
                                        schema, false, none, std::nullopt);
      seeds.traceTypes->ForEach([&](const Row& row) {
        if (row.size() < 7) return;
        // The key is the type and the mid, both taken from the id, so an id without a fourth dash
        // piece is refused. "a.b.zentri-lesson2-zentri_trace-77" gives zentri_trace and 77.
        auto parsed = ParseActivityId(row[0]);
        RunInsert(sql, {Sql(row[0]), Sql(parsed.program), Sql(parsed.subprogram), Sql(parsed.activityType),
                        Sql(parsed.lessonNumber), Sql(parsed.mid), Sql(CellAt(row, 6))});
      });
      return;
    }
    default:
      return;
  }
}

// Can be repeated on the same target: a row whose key is already there is replaced. A failure
// reaches the caller after the file has been detached.
void SharedDataManager::DBCopy(const std::string& path) {
  // The file name travels as a bound value, so no text of it can become SQL.
  {
    // An attach that throws does so before the try, when there is nothing to detach. The block
    // ends the statement before the copying starts.
    SQLite::Statement attach(db_, "ATTACH DATABASE ? AS `COPY`");
    attach.bind(1, path);
    attach.exec();
  }
  try {
    CheckStructure("COPY", nullptr);
    // Rows are copied by position, so both files must have their columns in the same order, which
    // the check just made sets up for new tables.
    for (const TableDef* def : kCopyOrder)
      db_.exec("REPLACE INTO " + Qualified("COPY", def->name) + " SELECT * FROM " +
               Qualified("main", def->name));
  } catch (...) {
    // Statements are ended first, because SQLite does not detach a file that a running one still
    // uses.
    statements_.clear();
    // A detach that fails must not replace the error being passed on, hence tryExec.
    db_.tryExec("DETACH DATABASE `COPY`");
    throw;
  }
  // Cached statements hold the schema list; they are made again after the detach.
  statements_.clear();
  db_.exec("DETACH DATABASE `COPY`");
}

// Reads the third dotted part and splits it at the dashes.
// "activity.launcher.sound-lesson1-book-10001.korea.2020" gives subprogram and program "sound",
// lesson 1, type "book" and mid 10001. Each part is filled on its own, so a short id gives the
// parts it has.
ParsedActivityId SharedDataManager::ParseActivityId(const std::optional<std::string>& activityId) {
  ParsedActivityId result;
  if (!activityId) return result;
  auto parts = Split(*activityId, '.');
  if (parts.size() < 3) return result;
  auto pieces = Split(parts[2], '-');
  std::string_view first = pieces[0];
  result.subprogram = std::string(first);
  // The program is the first run of letters: "talk1" gives "talk", "zentri2_stem" gives "zentri",
  // and "2020" gives none.
  auto letters = std::find_if(first.begin(), first.end(), IsAsciiLetter);
  if (letters != first.end()) {
    auto end = std::find_if_not(letters, first.end(), IsAsciiLetter);
    result.program = std::string(letters, end);
  }
  if (pieces.size() >= 2) {
    std::string_view piece = pieces[1];
    for (auto at = piece.find("lesson"); at != std::string_view::npos; at = piece.find("lesson", at + 1)) {
      auto digits = piece.substr(at + 6);
      std::size_t n = 0;
      while (n < digits.size() && IsDigit(digits[n])) ++n;
      // The word without digits after it is passed over and the search goes on, so "lessonX" alone
      // gives no number but "lessonXlesson4" gives 4.
      if (n == 0) continue;
      result.lessonNumber = ParseInt64(digits.substr(0, n));
      break;
    }
  }
  if (pieces.size() >= 3) result.activityType = std::string(pieces[2]);
  // A mid such as "12a" is absent, not 12, and further pieces are ignored.
  if (pieces.size() >= 4) result.mid = ParseInt64(pieces[3]);
  return result;
}

std::optional<int64_t> SharedDataManager::ToUnixTime(std::optional<Engine::DateTime> value) {
  if (!value) return std::nullopt;
  Engine::DateTime utc = value->Kind() == Engine::DateTimeKind::Utc ? *value : value->ToUniversalTime();
  // Truncated toward zero, as a whole-millisecond count of the span.
  return (utc.Ticks() - Engine::DateTime::UnixEpoch().Ticks()) / Engine::TimeSpan::TicksPerMillisecond;
}

// The kind is passed on to the result and shifts nothing: the same milliseconds give the same
// ticks for each kind.
std::optional<Engine::DateTime> SharedDataManager::FromUnixTime(std::optional<int64_t> milliseconds,
                                                                Engine::DateTimeKind kind) {
  if (!milliseconds) return std::nullopt;
  return Engine::DateTime(
      Engine::DateTime::UnixEpoch().Ticks() + *milliseconds * Engine::TimeSpan::TicksPerMillisecond, kind);
}

}  // namespace VeskData
