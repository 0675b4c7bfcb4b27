#include "masterdata/table/MasterTable.h"

#include <SQLiteCpp/Exception.h>
#include <limits>
#include <new>

namespace Orvane {

MasterTableException::MasterTableException(std::string table, const std::string& reason)
    : Engine::InvalidDataException("master table " + table + ": " + reason), table_(std::move(table)) {}

const std::string& TextOrEmpty(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

namespace table {

void ReadCell(sqlite3_stmt* stmt, int index, int32_t& out) {
  int64_t value = sqlite3_column_int64(stmt, index);
  // sqlite3_column_int would keep the low 32 bits of a larger number: a wrong value, not an error.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    throw Engine::OverflowException(std::to_string(value) + " does not fit in a 32-bit integer");
  out = static_cast<int32_t>(value);
}

void ReadCell(sqlite3_stmt* stmt, int index, int64_t& out) { out = sqlite3_column_int64(stmt, index); }

void ReadCell(sqlite3_stmt* stmt, int index, double& out) { out = sqlite3_column_double(stmt, index); }

void ReadCell(sqlite3_stmt* stmt, int index, std::optional<std::string>& out) {
  // The text first, then its length: asking for the length first could measure another encoding.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  if (!text) {
    // No text is a NULL cell, or a conversion that ran out of memory.
    if (sqlite3_errcode(sqlite3_db_handle(stmt)) == SQLITE_NOMEM) throw std::bad_alloc();
    out.reset();
    return;
  }
  auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, index));
  if (out)
    out->assign(text, size);
  else
    out.emplace(text, size);
}

namespace {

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
    start = end + 1;
  }
}

std::size_t PieceCount(std::string_view text) {
  std::size_t n = 1;
  for (char c : text) n += c == ';';
  return n;
}

// White space as the number parser of the original data tools counts it.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void SplitTextList(const std::optional<std::string>& text, std::vector<std::string>& out) {
  out.clear();
  if (!text || text->empty()) return;
  out.reserve(PieceCount(*text));
  ForEachPiece(*text, [&](std::string_view piece) { out.emplace_back(piece); });
}

std::optional<int32_t> ParseListInteger(std::string_view piece) {
  std::size_t begin = 0, end = piece.size();
  while (begin < end && IsBlank(piece[begin])) ++begin;
  while (end > begin && IsBlank(piece[end - 1])) --end;
  bool negative = false;
  if (begin < end && (piece[begin] == '+' || piece[begin] == '-')) negative = piece[begin++] == '-';
  if (begin == end) return std::nullopt;
  int64_t value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    char c = piece[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

void ParseIntList(const std::optional<std::string>& text, std::vector<int32_t>& out) {
  out.clear();
  if (!text || text->empty()) return;
  out.reserve(PieceCount(*text));
  ForEachPiece(*text, [&](std::string_view piece) {
    auto value = ParseListInteger(piece);
    if (!value) throw Engine::FormatException("'" + *text + "' is not a list of 32-bit integers");
    out.push_back(*value);
  });
}

RowCursor::RowCursor(SQLite::Database& db, std::string_view table) : db_(db.getHandle()) {
  std::string sql = "SELECT * FROM " + std::string(table);
  int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw SQLite::Exception(db_, rc);
  }
}

RowCursor::~RowCursor() { sqlite3_finalize(stmt_); }

int RowCursor::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string_view RowCursor::ColumnName(int index) const {
  const char* name = sqlite3_column_name(stmt_, index);
  return name ? std::string_view(name) : std::string_view();
}

bool RowCursor::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw SQLite::Exception(db_, rc);
}

}  // namespace table

}  // namespace Orvane
