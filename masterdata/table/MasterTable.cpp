/*
 * Reads SQLite rows into typed records, driven by an array of column descriptions instead of code
 * per table. MasterTable::ReadRows calls Start once, then Step and ReadRecord for each row, and
 * turns a failure into a MasterTableException through Raise. ReadRecord sets defaults for missing
 * columns, copies the cells, then converts lists and checks a text key. Along the way the reader
 * notes the current row, column and key, which is all Raise has to tell where a failure happened.
 */
#include "masterdata/table/MasterTable.h"

#include <SQLiteCpp/Exception.h>
#include <algorithm>
#include <limits>
#include <new>

#include "platform/runtime/Log.h"

namespace Orvane {

// The base class is initialized before table_, so the message is built while `table` still holds
// its text; only then is it moved.
MasterTableException::MasterTableException(std::string table, const std::string& reason)
    : Engine::InvalidDataException("master table " + table + ": " + reason), table_(std::move(table)) {}

// The result refers into the optional passed in, so it must not outlive it; the shared empty
// string lasts for the whole program.
const std::string& TextOrEmpty(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

namespace table {

// SQLite's own conversion: a larger number keeps its low 32 bits.
void ReadCell(sqlite3_stmt* stmt, int index, int32_t& out) { out = sqlite3_column_int(stmt, index); }

void ReadCell(sqlite3_stmt* stmt, int index, int64_t& out) { out = sqlite3_column_int64(stmt, index); }

void ReadCell(sqlite3_stmt* stmt, int index, double& out) { out = sqlite3_column_double(stmt, index); }

void ReadCell(sqlite3_stmt* stmt, int index, std::optional<std::string>& out) {
  // The text first, then its length: asking for the length first could measure another encoding.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  if (!text) {
    // No text is a NULL cell, or a conversion that ran out of memory.
    if (sqlite3_errcode(sqlite3_db_handle(stmt)) == SQLITE_NOMEM) throw std::bad_alloc();
    // The member may hold its default empty text, so it is reset to keep NULL apart from an empty
    // cell.
    out.reset();
    return;
  }
  // The explicit length keeps a text with an embedded zero byte whole.
  auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, index));
  if (out)
    out->assign(text, size);
  else
    out.emplace(text, size);
}

void WarnMissingColumns(std::string_view table, const std::vector<std::string_view>& missing) {
  std::string names;
  for (std::string_view name : missing) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  Engine::Log::Warning("master table " + std::string(table) + " has no column " + names + "; defaults kept");
}

namespace {

// Calls `piece` with views into `text`, in order. "a;;b" gives "a", "" and "b", and "a;" gives "a"
// and "". An empty text would give one empty piece, which is why the list functions return before
// calling this.
template <class F>
void ForEachPiece(std::string_view text, F&& piece) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) {
      piece(text.substr(start));
      return;
    }
    piece(text.substr(start, end - start));
    // After a trailing ';' this equals the text's size, which substr accepts and turns into the
    // last, empty piece.
    start = end + 1;
  }
}

// One more than the separators, the same number of pieces that ForEachPiece delivers, so one
// reserve is enough.
std::size_t PieceCount(std::string_view text) {
  std::size_t n = 1;
  for (char c : text) n += c == ';';
  return n;
}

// White space as the number parser of the original data tools counts it.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void SplitTextList(std::string_view text, std::vector<std::string>& out) {
  out.clear();
  if (text.empty()) return;
  out.reserve(PieceCount(text));
  ForEachPiece(text, [&](std::string_view piece) { out.emplace_back(piece); });
}

void SplitTextList(const std::optional<std::string>& text, std::vector<std::string>& out) {
  SplitTextList(text ? std::string_view(*text) : std::string_view(), out);
}

// Trims blanks at both ends, then takes one optional sign and digits: " -12 " gives -12, while "1
// 2", "1.5" and "--1" give none.
std::optional<int32_t> ParseListInteger(std::string_view piece) {
  std::size_t begin = 0, end = piece.size();
  while (begin < end && IsBlank(piece[begin])) ++begin;
  while (end > begin && IsBlank(piece[end - 1])) --end;
  bool negative = false;
  // The increment steps past the sign in the same expression that tests it.
  if (begin < end && (piece[begin] == '+' || piece[begin] == '-')) negative = piece[begin++] == '-';
  // Nothing but blanks, or a sign without digits.
  if (begin == end) return std::nullopt;
  int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    char c = piece[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // The limit is one above the int32 maximum so that the digits of -2147483648 get through.
    // Checking after every digit keeps the value below 2147483648 * 10 + 10, far from overflowing
    // int64.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Settles the one value let through above: 2147483648 is refused, -2147483648 accepted.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// On failure `out` keeps the numbers parsed before the bad piece: "1;2;x" throws with 1 and 2 in
// it. The message quotes the whole text, not just the piece.
void ParseIntList(std::string_view text, std::vector<int32_t>& out) {
  out.clear();
  if (text.empty()) return;
  out.reserve(PieceCount(text));
  ForEachPiece(text, [&](std::string_view piece) {
    auto value = ParseListInteger(piece);
    if (!value) throw Engine::FormatException("'" + std::string(text) + "' is not a list of 32-bit integers");
    out.push_back(*value);
  });
}

void ParseIntList(const std::optional<std::string>& text, std::vector<int32_t>& out) {
  ParseIntList(text ? std::string_view(*text) : std::string_view(), out);
}

RowCursor::RowCursor(SQLite::Database& db, std::string_view table) : db_(db.getHandle()) {
  std::string sql = "SELECT * FROM " + std::string(table);
  int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the statement is released here;
    // finalizing a null one does nothing.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw SQLite::Exception(db_, rc);
  }
}

RowCursor::~RowCursor() { sqlite3_finalize(stmt_); }

int RowCursor::ColumnCount() const { return sqlite3_column_count(stmt_); }

// The view points into memory owned by the statement, so it must not be kept beyond the cursor.
std::string_view RowCursor::ColumnName(int index) const {
  const char* name = sqlite3_column_name(stmt_, index);
  return name ? std::string_view(name) : std::string_view();
}

bool RowCursor::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // A step that ends in an error must not look like the end of the table, or a partly read table
  // would pass for a complete one.
  throw SQLite::Exception(db_, rc);
}

// One matched column of the statement: where its cell goes, and for the second pass the text of
// a list cell (SQLite's, valid until the next step) or whether a plain key was NULL.
struct TableReader::Cell {
  int index;
  // Position in the declaration, where 0 is the key; `index` is the position in the result.
  std::size_t declared;
  const ColumnInfo* column;
  const char* text = nullptr;
  std::size_t size = 0;
};

namespace {

// T must be the member type that column.storage stands for, since nothing is checked here; the
// switches on Storage keep the two together.
template <class T>
T& MemberAt(char* record, const ColumnInfo& column) {
  return *reinterpret_cast<T*>(record + column.offset);
}

// A NULL cell or a failed conversion gives no text; the difference matters only when SQLite ran
// out of memory.
const char* CellText(sqlite3_stmt* stmt, int index, std::size_t& size) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  if (!text) {
    if (sqlite3_errcode(sqlite3_db_handle(stmt)) == SQLITE_NOMEM) throw std::bad_alloc();
    size = 0;
    return nullptr;
  }
  // The text first, then its length: asking for the length first could measure another encoding.
  size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, index));
  return text;
}

// What a missing column holds: the raw row's default, converted.
void SetDefault(char* record, const ColumnInfo& column) {
  switch (column.storage) {
    case Storage::Int32:
      MemberAt<int32_t>(record, column) = 0;
      break;
    case Storage::Int64:
      MemberAt<int64_t>(record, column) = 0;
      break;
    case Storage::Double:
      MemberAt<double>(record, column) = 0;
      break;
    case Storage::OptionalText:
      // A missing column gives an empty text, unlike a NULL cell, which gives none.
      MemberAt<std::optional<std::string>>(record, column).emplace();
      break;
    case Storage::Text:
      MemberAt<std::string>(record, column).clear();
      break;
    case Storage::TextList:
      MemberAt<std::vector<std::string>>(record, column).clear();
      break;
    case Storage::IntList:
      MemberAt<std::vector<int32_t>>(record, column).clear();
      break;
  }
}

}  // namespace

// The name and the columns are held as views, so they must outlive the reader; ReadRows passes the
// table's static constants.
TableReader::TableReader(std::string_view table, std::span<const ColumnInfo> columns, TableRules rules)
    : table_(table), columns_(columns), rules_(rules) {}

// Defined here because destroying the vector of Cell needs the complete type, which the header
// only declares.
TableReader::~TableReader() = default;

// To be called once per reader: the lists it fills are appended to and never cleared.
void TableReader::Start(SQLite::Database& db) {
  cursor_ = std::make_unique<RowCursor>(db, table_);
  std::vector<bool> found(columns_.size());
  for (int i = 0; i < cursor_->ColumnCount(); ++i) {
    std::string_view name = cursor_->ColumnName(i);
    for (std::size_t d = 0; d < columns_.size(); ++d)
      if (!found[d] && columns_[d].name == name) {
        // A second result column of the same name finds this mark set and is ignored.
        found[d] = true;
        reads_.push_back({i, d, &columns_[d]});
        break;
      }
  }
  std::vector<std::string_view> missing;
  for (std::size_t d = 0; d < columns_.size(); ++d)
    if (!found[d]) {
      missing_.push_back(&columns_[d]);
      missing.push_back(columns_[d].name);
    }
  if (!missing.empty() && rules_.warnsMissingColumns) WarnMissingColumns(table_, missing);
  // The key first, so that a failure in any other cell of the row can name it.
  if (rules_.namesKey)
    std::stable_partition(reads_.begin(), reads_.end(), [](const Cell& cell) { return cell.declared == 0; });
  // Pointers into reads_ from here on: it no longer grows.
  for (Cell& cell : reads_) {
    // Stays null when the result lacks the key column; keyRead_ is then never set.
    if (cell.declared == 0) keyCell_ = &cell;
    Storage storage = cell.column->storage;
    bool plainKey = cell.declared == 0 && storage == Storage::Text;
    if (plainKey || storage == Storage::TextList || storage == Storage::IntList) converts_.push_back(&cell);
  }
  // The list was gathered in read order. Sorting by declaration makes the first reported
  // conversion failure independent of the column order in the database.
  std::sort(converts_.begin(), converts_.end(),
            [](const Cell* a, const Cell* b) { return a->declared < b->declared; });
}

bool TableReader::Step() {
  // Cleared before stepping, so that a failing step is not blamed on a column of the previous row.
  column_ = {};
  keyRead_ = false;
  if (!cursor_->Step()) return false;
  ++row_;
  return true;
}

void TableReader::ReadRecord(void* record) {
  auto* bytes = static_cast<char*>(record);
  try {
    for (const ColumnInfo* column : missing_) SetDefault(bytes, *column);
    ReadCells(bytes);
    ConvertCells(bytes);
  } catch (...) {
    // The key is copied now because the record belongs to the loop in ReadRows and is gone by the
    // time Raise runs.
    KeepKey(record);
    throw;
  }
  // A duplicate key is found after this returns and concerns the whole row, so no column is named
  // for it.
  column_ = {};
}

void TableReader::KeepKey(const void* record) {
  // Before its cell has been read, the key member holds only a default, which would mislead in a
  // message.
  if (!rules_.namesKey || !keyRead_) return;
  const auto* bytes = static_cast<const char*>(record);
  const ColumnInfo& key = columns_[0];
  switch (key.storage) {
    case Storage::Int32:
      key_ = std::to_string(*reinterpret_cast<const int32_t*>(bytes + key.offset));
      break;
    case Storage::Int64:
      key_ = std::to_string(*reinterpret_cast<const int64_t*>(bytes + key.offset));
      break;
    case Storage::Text:
      // A NULL key was stored as an empty text, so the cell pointer tells the two apart.
      key_ = keyCell_->text ? *reinterpret_cast<const std::string*>(bytes + key.offset) : "NULL";
      break;
    default:
      break;
  }
}

void TableReader::ReadCells(char* record) {
  sqlite3_stmt* stmt = cursor_->Handle();
  for (Cell& cell : reads_) {
    const ColumnInfo& column = *cell.column;
    // Set before the read, so that a failure names the column being read.
    column_ = column.name;
    switch (column.storage) {
      case Storage::Int32:
        ReadCell(stmt, cell.index, MemberAt<int32_t>(record, column));
        break;
      case Storage::Int64:
        ReadCell(stmt, cell.index, MemberAt<int64_t>(record, column));
        break;
      case Storage::Double:
        ReadCell(stmt, cell.index, MemberAt<double>(record, column));
        break;
      case Storage::OptionalText:
        ReadCell(stmt, cell.index, MemberAt<std::optional<std::string>>(record, column));
        break;
      case Storage::Text: {
        const char* text = CellText(stmt, cell.index, cell.size);
        cell.text = text;
        // NULL reads as empty, except in the key, which the second pass refuses.
        MemberAt<std::string>(record, column).assign(text ? text : "", cell.size);
        break;
      }
      case Storage::TextList:
      case Storage::IntList:
        // Only the pointer and size are kept; splitting waits for the second pass. Both passes run
        // before the next step, which would invalidate the pointer.
        cell.text = CellText(stmt, cell.index, cell.size);
        break;
    }
    if (&cell == keyCell_) keyRead_ = true;
  }
}

void TableReader::ConvertCells(char* record) {
  for (const Cell* cell : converts_) {
    const ColumnInfo& column = *cell->column;
    column_ = column.name;
    // A view must not be built from a null pointer; NULL becomes an empty text of size 0.
    std::string_view text(cell->text ? cell->text : "", cell->size);
    switch (column.storage) {
      case Storage::Text:
        // The only plain text put into this pass is the key, and its member was already filled by
        // the first one, so just the NULL check remains.
        if (!cell->text) throw Engine::FormatException("the key is NULL");
        break;
      case Storage::TextList:
        if (!cell->text && rules_.nullListFails) throw Engine::FormatException("the list is NULL");
        SplitTextList(text, MemberAt<std::vector<std::string>>(record, column));
        break;
      case Storage::IntList:
        if (!cell->text && rules_.nullListFails) throw Engine::FormatException("the list is NULL");
        ParseIntList(text, MemberAt<std::vector<int32_t>>(record, column));
        break;
      default:
        break;
    }
  }
}

// Builds texts such as "row 3 (key 17), column keyword: the list is NULL". Key and column are left
// out when unknown, and the whole prefix is dropped while row_ is 0, as when the query could not
// be prepared.
void TableReader::Raise(const std::exception& e) const {
  std::string key = key_ ? " (key " + *key_ + ")" : "";
  std::string where = row_ ? "row " + std::to_string(row_) + key +
                                 (column_.empty() ? "" : ", column " + std::string(column_)) + ": "
                           : "";
  throw MasterTableException(std::string(table_), where + e.what());
}

}  // namespace table

}  // namespace Orvane
