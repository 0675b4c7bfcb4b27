#pragma once
// What the parts of the learning-records database share: the reusable statement handle, the
// binding of values and the builder of optional filter conditions.
#include <SQLiteCpp/Statement.h>
#include <map>
#include <string>
#include <vector>

#include "records/database/SharedDataManager.h"

namespace VeskData {

void Bind(SQLite::Statement& stmt, const std::string& name, const SqlValue& value);
void BindAt(SQLite::Statement& stmt, int index, const SqlValue& value);

// A cached statement in use: reset and unbound when the handle goes, so the next user starts clean.
class SharedDataManager::Cached {
 public:
  explicit Cached(SQLite::Statement& stmt) : stmt_(&stmt) {}
  Cached(Cached&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Cached(const Cached&) = delete;
  Cached& operator=(const Cached&) = delete;
  ~Cached() {
    if (!stmt_) return;
    try {
      stmt_->reset();
    } catch (...) {
      // reset reports the error of the last step again; the statement is still reset.
    }
    stmt_->clearBindings();
  }
  SQLite::Statement* operator->() { return stmt_; }
  SQLite::Statement& operator*() { return *stmt_; }
  void Bind(const std::string& name, const SqlValue& value) { VeskData::Bind(*stmt_, name, value); }
  void Bind(const std::map<std::string, SqlValue>& values) {
    for (const auto& [name, value] : values) VeskData::Bind(*stmt_, name, value);
  }

 private:
  SQLite::Statement* stmt_;
};

// The writes of one operation in one transaction, so the operation costs one sync of the file.
// Whatever was written is committed also when a later step throws, as statements in autocommit
// would have left it. Inside a transaction of the caller it does nothing.
class WriteBatch {
 public:
  explicit WriteBatch(SQLite::Database& db);
  ~WriteBatch();
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

 private:
  SQLite::Database& db_;
  bool began_ = false;
};

// Whether a key names a child: the records answer only for one.
inline bool OneChild(const OptText& profileId) { return profileId && !profileId->empty(); }

// Conditions joined with AND, one per filter that is given, with their parameters.
class Where {
 public:
  // `column` = :name when the value is given.
  Where& Equal(const std::string& column, const std::string& name, const OptText& value);
  Where& Equal(const std::string& column, const std::string& name, std::optional<int64_t> value);
  // `column` = :profileId for one child; without a child (or with an empty id) no row passes.
  Where& Child(const std::string& column, const OptText& profileId);
  // `column` >= :name, `column` <= :name.
  Where& AtLeast(const std::string& column, const std::string& name, std::optional<int64_t> value);
  Where& AtMost(const std::string& column, const std::string& name, std::optional<int64_t> value);
  Where& Add(const std::string& condition);
  // A parameter that a condition of Add uses.
  Where& Param(const std::string& name, SqlValue value) {
    params_[name] = std::move(value);
    return *this;
  }
  // " WHERE a AND b" (or `joiner` in place of " WHERE "); empty without conditions.
  std::string Sql(const char* joiner = " WHERE ") const;
  const std::map<std::string, SqlValue>& Params() const { return params_; }
  // Adds the parameters of another builder (for statements with several filtered parts).
  void Merge(const Where& other);

 private:
  std::vector<std::string> conditions_;
  std::map<std::string, SqlValue> params_;
};

// The current time as the queries compare it: whole seconds, in milliseconds.
int64_t NowWholeSecondsMs();
// The current UTC time in milliseconds.
int64_t NowMs();

}  // namespace VeskData
