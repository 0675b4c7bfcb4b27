// Build tool: runs SQL text files, in the order given, into a new SQLite database and puts it in place.
//   lumeno_sql_to_db <input.sql>... <output database>
// The database is made beside the output under another name and renamed over it only when every
// statement ran, so a failed build never leaves a half-made file for the app to ship.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <input.sql>... <output database>\n", argv[0]);
    return 2;
  }
  std::vector<std::string> inputs;
  for (int i = 1; i + 1 < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    inputs.push_back(sql.str());
  }

  namespace fs = std::filesystem;
  fs::path output = argv[argc - 1];
  fs::path temp = output;
  temp += ".building";
  std::error_code ec;
  fs::create_directories(output.parent_path(), ec);
  fs::remove(temp, ec);

  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  char* error = nullptr;
  int failed = 0;
  for (size_t i = 0; rc == SQLITE_OK && i < inputs.size(); ++i) {
    rc = sqlite3_exec(db, inputs[i].c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) failed = static_cast<int>(i) + 1;
  }
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "%s: %s\n", failed ? argv[failed] : temp.c_str(),
                 error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    fs::remove(temp, ec);
    return 1;
  }
  if (sqlite3_close(db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot close %s\n", temp.c_str());
    return 1;
  }
  fs::rename(temp, output, ec);
  if (ec) {
    std::fprintf(stderr, "cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
