#include "sample/tools/ContentMaker.h"
#include "platform/runtime/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/assets/AudioCodec.h"
#include "platform/assets/ImageCodec.h"
#include "sample/tools/VideoMaker.h"

extern char** environ;

namespace ContentMaker {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr int kPicture = 256;
constexpr const char* kIndexName = ".recipes";
// Part of every recipe: a change to how files are made (voice, tones, drawing) changes this, so
// that the next make writes every file again.
constexpr const char* kMakerVersion = "2";
// The same for the videos alone.
constexpr const char* kVideoVersion = "v3";

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// Rows of a small CSV table (fields may be double-quoted), without comment lines and the header.
std::vector<std::vector<std::string>> ReadTable(const fs::path& path, size_t columns, bool hasHeader = true) {
  std::ifstream in(path);
  if (!in) throw MakeError("cannot read " + path.string());
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = hasHeader;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || line[0] == '#') continue;
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    if (header) {
      header = false;
      continue;
    }
    if (fields.size() < columns)
      throw MakeError(path.string() + ":" + std::to_string(number) + ": " + std::to_string(columns) +
                      " fields expected");
    rows.push_back(std::move(fields));
  }
  return rows;
}

bool IsIdentifier(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// A text that is a name ("intro_sentence_10001") rather than words.
bool LooksLikeName(const std::string& text) {
  return text.find(' ') == std::string::npos && text.find('_') != std::string::npos;
}

// The words after the clip name's first "_" ("rd_cat" -> "cat"), when they are letters only.
std::string WordsOfName(const std::string& path) {
  // The folders of a name ("zentri_voice/kivo_one") are no words.
  std::string name = path.substr(path.rfind('/') + 1);
  size_t at = name.find('_');
  if (at == std::string::npos) return {};
  std::string words = name.substr(at + 1);
  for (auto& c : words) {
    if (c == '_')
      c = ' ';
    else if (!std::isalpha(static_cast<unsigned char>(c)))
      return {};
  }
  return words;
}

std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// ---- the sample master data ----

class Database {
 public:
  explicit Database(const fs::path& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      throw MakeError("cannot open the sample master data " + path.string());
    }
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The row id (first column) and the named columns of every row of the table.
  std::vector<std::vector<std::string>> Rows(const std::string& table,
                                             const std::vector<std::string>& columns) {
    for (const auto& name : columns)
      if (!name.empty() && !IsIdentifier(name)) throw MakeError("not a column name: " + name);
    if (!IsIdentifier(table)) throw MakeError("not a table name: " + table);
    std::vector<std::string> known = Columns(table);
    if (known.empty()) throw MakeError("the sample master data has no table " + table);
    std::string sql = "SELECT \"" + known.front() + "\"";
    for (const auto& name : columns) {
      if (name.empty()) {
        sql += ", NULL";
        continue;
      }
      if (std::find(known.begin(), known.end(), name) == known.end())
        throw MakeError("the table " + table + " has no column " + name);
      sql += ", \"" + name + "\"";
    }
    sql += " FROM \"" + table + "\"";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw MakeError(std::string("cannot read ") + table + ": " + sqlite3_errmsg(db_));
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        auto* text = sqlite3_column_text(st, i);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
  }

 private:
  std::vector<std::string> Columns(const std::string& table) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    std::string sql = "PRAGMA table_info(\"" + table + "\")";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    while (sqlite3_step(st) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return out;
  }
  sqlite3* db_ = nullptr;
};

// Pairs the names of a cell with the texts of another, split alike: ";" first, then "," or "."
// where the names use it. A text missing or of another shape pairs as empty.
std::vector<std::pair<std::string, std::string>> PairUp(const std::string& names, const std::string& texts) {
  std::vector<std::pair<std::string, std::string>> out;
  if (Trim(names).empty() || Trim(names) == "null") return out;
  auto nameGroups = Split(names, ';');
  auto textGroups = Split(texts, ';');
  for (size_t g = 0; g < nameGroups.size(); ++g) {
    const std::string& group = nameGroups[g];
    std::string text = g < textGroups.size() && textGroups.size() == nameGroups.size() ? textGroups[g] : "";
    char sub = group.find(',') != std::string::npos ? ',' : group.find('.') != std::string::npos ? '.' : 0;
    if (!sub) {
      out.emplace_back(Trim(group), Trim(text));
      continue;
    }
    auto parts = Split(group, sub);
    auto textParts = Split(text, sub);
    for (size_t i = 0; i < parts.size(); ++i)
      out.emplace_back(Trim(parts[i]), textParts.size() == parts.size() ? Trim(textParts[i]) : "");
  }
  out.erase(std::remove_if(out.begin(), out.end(),
                           [](const auto& p) { return p.first.empty() || p.first == "null"; }),
            out.end());
  return out;
}

// Lower-case "folder/stem" of each committed file.
std::set<std::string> CommittedNames(const fs::path& root) {
  std::set<std::string> out;
  std::error_code ec;
  if (root.empty() || !fs::is_directory(root, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::path rel = fs::relative(it->path(), root, ec);
    rel.replace_extension();
    out.insert(Lower(rel.generic_string()));
  }
  return out;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The tone an effect's name asks for.
std::string ToneOf(const std::string& name) {
  std::string n = Lower(name);
  auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
  auto token = [&](const char* w) {
    for (const auto& t : Split(n, '_'))
      if (t == w) return true;
    return false;
  };
  if (has("correct") || has("right")) return "right";
  if (has("wrong")) return "wrong";
  if (has("bgm") || token("bg")) return "loop";
  if (has("fanfare") || has("confetti") || has("clear") || has("firework")) return "fanfare";
  return "pop";
}

// ---- sounds ----

std::vector<float> Tone(const std::string& kind) {
  std::vector<float> out;
  auto note = [&](double freq, double seconds, double volume, double decay, double sweepTo = 0) {
    size_t n = static_cast<size_t>(seconds * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kRate;
      double f = sweepTo > 0 ? freq + (sweepTo - freq) * t / seconds : freq;
      phase += 2 * std::numbers::pi * f / kRate;
      double attack = std::min(1.0, t / 0.005);
      double release = std::min(1.0, (seconds - t) / 0.01);
      double v = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
      out.push_back(static_cast<float>(volume * attack * release * std::exp(-decay * t) * v / 1.4));
    }
  };
  if (kind == "right") {
    note(659.3, 0.12, 0.5, 6);
    note(880.0, 0.25, 0.5, 5);
  } else if (kind == "wrong") {
    note(233.1, 0.18, 0.45, 3);
    note(196.0, 0.3, 0.45, 3);
  } else if (kind == "fanfare") {
    for (double f : {523.3, 659.3, 784.0}) note(f, 0.14, 0.45, 4);
    note(1046.5, 0.6, 0.5, 2.5);
  } else if (kind == "loop") {
    // Sixteen notes of a pentatonic tune at 120 beats a minute; each dies out in its own eighth,
    // so the clip loops without a click.
    for (double f : {392.0, 440.0, 523.3, 440.0, 392.0, 329.6, 293.7, 329.6, 392.0, 523.3, 587.3, 523.3,
                     440.0, 392.0, 329.6, 392.0})
      note(f, 0.25, 0.18, 6);
  } else {
    note(900.0, 0.09, 0.5, 12, 300.0);
  }
  return out;
}

// Runs espeak-ng on the text and gives its samples (mono, kRate).
std::vector<float> Speak(const fs::path& espeak, const std::string& text) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw MakeError("cannot make a pipe for espeak-ng");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::string program = espeak.string();
  std::vector<std::string> args = {program, "-v", "en-us", "-s", "140", "-z", "--stdout", "--", text};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The text goes as one argument, never through a shell.
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::vector<uint8_t> wav;
  if (spawned == 0) {
    uint8_t buffer[65536];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) wav.insert(wav.end(), buffer, buffer + n);
  }
  close(pipeFds[0]);
  if (spawned != 0) throw MakeError("cannot run " + program + ": " + std::strerror(spawned));
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw MakeError("espeak-ng failed on \"" + text + "\"");
  // Written to a pipe, the header's sizes are placeholders: the samples run to the end.
  if (wav.size() < 44 || std::memcmp(wav.data(), "RIFF", 4) != 0)
    throw MakeError("espeak-ng gave no WAV for \"" + text + "\"");
  uint16_t channels = static_cast<uint16_t>(wav[22] | (wav[23] << 8));
  uint32_t rate = wav[24] | (wav[25] << 8) | (wav[26] << 16) | (static_cast<uint32_t>(wav[27]) << 24);
  size_t data = 12;
  while (data + 8 <= wav.size() && std::memcmp(wav.data() + data, "data", 4) != 0) {
    uint32_t size = wav[data + 4] | (wav[data + 5] << 8) | (wav[data + 6] << 16) |
                    (static_cast<uint32_t>(wav[data + 7]) << 24);
    data += 8 + size;
  }
  if (channels != 1 || rate != kRate || data + 8 > wav.size())
    throw MakeError("espeak-ng gave an unexpected WAV for \"" + text + "\"");
  std::vector<float> samples;
  for (size_t i = data + 8; i + 1 < wav.size(); i += 2)
    samples.push_back(static_cast<int16_t>(wav[i] | (wav[i + 1] << 8)) / 32768.0f);
  // A short sound still lasts long enough to be heard and waited for.
  if (samples.size() < kRate / 4) samples.resize(kRate / 4, 0.0f);
  return samples;
}

// ---- pictures ----

struct Canvas {
  int w = kPicture, h = kPicture;
  std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<size_t>(kPicture * kPicture * 4), 0);

  void Blend(int x, int y, uint8_t r, uint8_t g, uint8_t b, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
    float da = p[3] / 255.0f, oa = a + da * (1 - a);
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t d) {
      return static_cast<uint8_t>(std::lround((s * a + d * da * (1 - a)) / oa));
    };
    p[0] = mix(r, p[0]);
    p[1] = mix(g, p[1]);
    p[2] = mix(b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
  }
  // A filled rounded rectangle with soft edges.
  // A filled disc with soft edges.
  void Disc(float cx, float cy, float radius, uint8_t r, uint8_t g, uint8_t b) {
    // Only the pixels the disc can touch.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius - 1))),
              x1 = std::min(w, static_cast<int>(std::ceil(cx + radius + 1))),
              y0 = std::max(0, static_cast<int>(std::floor(cy - radius - 1))),
              y1 = std::min(h, static_cast<int>(std::ceil(cy + radius + 1)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        Blend(x, y, r, g, b, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A play mark: a triangle `size` high pointing right, centred on (cx, cy); edges sampled 4x4.
  void PlayMark(float cx, float cy, float size, uint8_t r, uint8_t g, uint8_t b) {
    float length = size * 0.87f, x0 = cx - length / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) {
            float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - x0;
            float py = std::abs(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - cy);
            if (px >= 0 && px <= length && py <= size / 2 * (1 - px / length)) ++hits;
          }
        Blend(x, y, r, g, b, static_cast<float>(hits) / 16);
      }
  }
  void RoundRect(int x0, int y0, int x1, int y1, int radius, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float cx = std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(x0 + radius),
                              static_cast<float>(x1 - radius));
        float cy = std::clamp(static_cast<float>(y) + 0.5f, static_cast<float>(y0 + radius),
                              static_cast<float>(y1 - radius));
        float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
        Blend(x, y, r, g, b, std::clamp(static_cast<float>(radius) - d + 0.5f, 0.0f, 1.0f));
      }
  }
};

// FreeType is used by one thread at a time: each worker opens its own.
class Fonts {
 public:
  Fonts(const fs::path& emoji, const fs::path& text) {
    if (FT_Init_FreeType(&library_)) throw MakeError("cannot start FreeType");
    if (FT_New_Face(library_, emoji.c_str(), 0, &emoji_)) emoji_ = nullptr;
    if (FT_New_Face(library_, text.c_str(), 0, &text_)) text_ = nullptr;
    if (!emoji_) throw MakeError("cannot open the emoji font " + emoji.string());
    if (!text_) throw MakeError("cannot open the font " + text.string());
    // The colour font has bitmaps at fixed sizes only: take the largest.
    if (emoji_->num_fixed_sizes > 0) {
      int best = 0;
      for (int i = 1; i < emoji_->num_fixed_sizes; ++i)
        if (emoji_->available_sizes[i].height > emoji_->available_sizes[best].height) best = i;
      FT_Select_Size(emoji_, best);
    }
  }
  ~Fonts() {
    if (emoji_) FT_Done_Face(emoji_);
    if (text_) FT_Done_Face(text_);
    FT_Done_FreeType(library_);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The emoji scaled into the canvas; false when the font has no colour glyph for it.
  bool DrawEmoji(Canvas& canvas, uint32_t cp) {
    FT_UInt glyph = FT_Get_Char_Index(emoji_, cp);
    if (!glyph || FT_Load_Glyph(emoji_, glyph, FT_LOAD_COLOR)) return false;
    FT_Bitmap& bm = emoji_->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return false;
    int size = kPicture * 7 / 8;
    float scale = static_cast<float>(size) / static_cast<float>(std::max(bm.width, bm.rows));
    int dw = static_cast<int>(static_cast<float>(bm.width) * scale),
        dh = static_cast<int>(static_cast<float>(bm.rows) * scale);
    int ox = (kPicture - dw) / 2, oy = (kPicture - dh) / 2;
    auto at = [&](int x, int y, int c) {
      x = std::clamp(x, 0, static_cast<int>(bm.width) - 1);
      y = std::clamp(y, 0, static_cast<int>(bm.rows) - 1);
      return static_cast<float>(bm.buffer[y * bm.pitch + x * 4 + c]);
    };
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) {
        // Bilinear on premultiplied colour, then straight alpha.
        float sx = (static_cast<float>(x) + 0.5f) / scale - 0.5f,
              sy = (static_cast<float>(y) + 0.5f) / scale - 0.5f;
        int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
        float px[4];
        for (int c = 0; c < 4; ++c)
          px[c] = (at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx) * (1 - fy) +
                  (at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx) * fy;
        float a = px[3] / 255.0f;
        if (a <= 0) continue;
        auto straight = [&](float v) { return static_cast<uint8_t>(std::clamp(v / a, 0.0f, 255.0f)); };
        canvas.Blend(ox + x, oy + y, straight(px[2]), straight(px[1]), straight(px[0]), a);
      }
    return true;
  }

  // How wide the text is in one line at `px` pixels.
  int TextWidth(const std::string& text, int px) {
    FT_Set_Pixel_Sizes(text_, 0, static_cast<FT_UInt>(px));
    int width = 0;
    for (uint32_t cp : CodePoints(text))
      if (!FT_Load_Char(text_, cp, FT_LOAD_DEFAULT)) width += static_cast<int>(text_->glyph->advance.x >> 6);
    return width;
  }

  // The text in one line, as large as fits in the box, centred on it.
  void DrawText(Canvas& canvas, const std::string& text, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g,
                uint8_t b) {
    auto cps = CodePoints(text);
    int boxW = x1 - x0, boxH = y1 - y0;
    int px = boxH;
    int width = 0, ascent = 0, descent = 0;
    for (; px > 8; px -= 4) {
      FT_Set_Pixel_Sizes(text_, 0, static_cast<FT_UInt>(px));
      width = 0;
      ascent = 0;
      descent = 0;
      for (uint32_t cp : cps) {
        if (FT_Load_Char(text_, cp, FT_LOAD_DEFAULT)) continue;
        width += static_cast<int>(text_->glyph->advance.x >> 6);
        ascent = std::max(ascent, static_cast<int>(text_->glyph->metrics.horiBearingY >> 6));
        descent = std::max(
            descent,
            static_cast<int>((text_->glyph->metrics.height - text_->glyph->metrics.horiBearingY) >> 6));
      }
      if (width <= boxW && ascent + descent <= boxH) break;
    }
    int penX = x0 + (boxW - width) / 2;
    int baseline = y0 + (boxH - (ascent + descent)) / 2 + ascent;
    for (uint32_t cp : cps) {
      if (FT_Load_Char(text_, cp, FT_LOAD_RENDER)) continue;
      FT_GlyphSlot slot = text_->glyph;
      const FT_Bitmap& bm = slot->bitmap;
      for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x)
          canvas.Blend(penX + slot->bitmap_left + static_cast<int>(x),
                       baseline - slot->bitmap_top + static_cast<int>(y), r, g, b,
                       bm.buffer[y * static_cast<unsigned>(bm.pitch) + x] / 255.0f);
      penX += static_cast<int>(slot->advance.x >> 6);
    }
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face emoji_ = nullptr;
  FT_Face text_ = nullptr;
};

struct Rgb {
  uint8_t r, g, b;
};

Rgb ColourNamed(const std::string& name) {
  static const std::map<std::string, Rgb> kColours = {
      {"yellow", {255, 193, 7}},  {"blue", {30, 110, 220}},  {"green", {46, 150, 60}},
      {"purple", {142, 60, 170}}, {"orange", {245, 124, 0}}, {"red", {211, 47, 47}},
      {"pink", {194, 24, 91}},    {"brown", {121, 85, 72}},  {"white", {250, 250, 250}},
      {"black", {38, 38, 38}},    {"gray", {150, 150, 150}}, {"grey", {150, 150, 150}}};
  auto it = kColours.find(Lower(name));
  return it == kColours.end() ? Rgb{90, 110, 150} : it->second;
}

// A button face in the colour its name ends with: a wide pill with a play mark at its left, a
// wide pill with letters in its middle (both shown side by side on a lesson's card), or a plain
// rounded face.
void DrawButton(Fonts& fonts, Canvas& canvas, const std::string& recipe) {
  size_t colon = recipe.find(':');
  std::string shape = recipe.substr(0, colon);
  Rgb c = ColourNamed(colon == std::string::npos ? "" : recipe.substr(colon + 1));
  Rgb edge{static_cast<uint8_t>(c.r * 3 / 4), static_cast<uint8_t>(c.g * 3 / 4),
           static_cast<uint8_t>(c.b * 3 / 4)};
  if (shape == "play") {
    // A wide pill with the play mark in a disc at its left end: the right part is for a label.
    canvas.w = 512, canvas.h = 176;
    canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
    canvas.RoundRect(4, 4, canvas.w - 4, canvas.h - 4, 84, edge.r, edge.g, edge.b);
    canvas.RoundRect(4, 4, canvas.w - 4, canvas.h - 14, 80, c.r, c.g, c.b);
    Rgb light{static_cast<uint8_t>((c.r + 255) / 2), static_cast<uint8_t>((c.g + 255) / 2),
              static_cast<uint8_t>((c.b + 255) / 2)};
    canvas.Disc(90, 84, 62, light.r, light.g, light.b);
    canvas.PlayMark(98, 84, 70, 255, 255, 255);
    return;
  }
  if (shape == "keyword") {
    canvas.w = 512, canvas.h = 176;
    canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
    canvas.RoundRect(4, 4, canvas.w - 4, canvas.h - 4, 84, edge.r, edge.g, edge.b);
    canvas.RoundRect(4, 4, canvas.w - 4, canvas.h - 14, 80, c.r, c.g, c.b);
    // White letters, or dark ones on a light face, whichever stands out more.
    auto linear = [](uint8_t v) {
      float f = static_cast<float>(v) / 255.0f;
      return f <= 0.03928f ? f / 12.92f : std::pow((f + 0.055f) / 1.055f, 2.4f);
    };
    const float face = 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    const uint8_t ink = 1.05f / (face + 0.05f) >= (face + 0.05f) / 0.0694f ? 255 : 34;
    fonts.DrawText(canvas, "Aa", 120, 30, canvas.w - 120, canvas.h - 40, ink, ink, ink);
    return;
  }
  canvas.RoundRect(8, 8, kPicture - 8, kPicture - 8, 48, edge.r, edge.g, edge.b);
  canvas.RoundRect(8, 8, kPicture - 8, kPicture - 20, 48, c.r, c.g, c.b);
}

// A card face: a light face inside a rounded rim in the colour, a soft shadow below.
// A wide landscape, two and a half times as wide as high: the sky with the sun and clouds, far
// and near hills, a river winding down to the front, trees and flowers on the meadow.
void DrawLandscape(Canvas& canvas) {
  canvas.w = 1000;
  canvas.h = 400;
  canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
  for (int y = 0; y < canvas.h; ++y) {
    const float t = std::min(1.0f, static_cast<float>(y) / 240);
    for (int x = 0; x < canvas.w; ++x)
      canvas.Blend(x, y, static_cast<uint8_t>(140 + 80 * t), static_cast<uint8_t>(200 + 40 * t), 250, 1);
  }
  canvas.Disc(850, 80, 46, 255, 214, 80);
  for (auto [x, y, r] : {std::tuple{170.f, 80.f, 30.f},
                         {210.f, 66.f, 40.f},
                         {252.f, 82.f, 30.f},
                         {560.f, 110.f, 24.f},
                         {592.f, 98.f, 32.f},
                         {626.f, 112.f, 22.f}})
    canvas.Disc(x, y, r, 255, 255, 255);
  for (float x = -40; x < 1100; x += 230) canvas.Disc(x, 360, 190, 150, 196, 168);
  for (float x : {120.f, 520.f, 930.f}) canvas.Disc(x, 520, 270, 112, 182, 92);
  canvas.RoundRect(0, 310, 1000, 400, 0, 100, 170, 80);
  // The river widens as it comes nearer.
  for (int y = 250; y < canvas.h; ++y) {
    const float near = static_cast<float>(y - 250) / 150;
    canvas.Disc(480 + 70 * std::sin(static_cast<float>(y) / 38), static_cast<float>(y), 8 + 52 * near, 92,
                172, 232);
  }
  for (auto [x, y] : {std::pair{110.f, 300.f}, {290.f, 290.f}, {720.f, 292.f}, {890.f, 306.f}}) {
    canvas.RoundRect(static_cast<int>(x) - 8, static_cast<int>(y) - 10, static_cast<int>(x) + 8,
                     static_cast<int>(y) + 44, 4, 120, 84, 56);
    canvas.Disc(x, y - 40, 44, 56, 128, 64);
    canvas.Disc(x - 20, y - 30, 30, 72, 152, 76);
    canvas.Disc(x + 14, y - 56, 22, 96, 172, 90);
  }
  const uint8_t petals[3][3] = {{244, 120, 150}, {250, 226, 96}, {246, 246, 250}};
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>((i * 263) % 1000), y = 330 + static_cast<float>((i * 37) % 64);
    if (std::abs(x - 480 - 70 * std::sin(y / 38)) < 70) continue;
    const auto* c = petals[i % 3];
    canvas.Disc(x, y, 5, c[0], c[1], c[2]);
    canvas.Disc(x, y, 2, 250, 190, 60);
  }
}

// A screen's background, twice as wide as high: a sky of one of five tints with the sun and
// clouds, over low hills along the bottom.
void DrawSky(Canvas& canvas, int tint) {
  canvas.w = 1000;
  canvas.h = 500;
  canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
  const uint8_t tops[5][3] = {
      {120, 190, 245}, {110, 200, 220}, {170, 160, 235}, {245, 170, 140}, {130, 205, 170}};
  const auto* top = tops[((tint % 5) + 5) % 5];
  for (int y = 0; y < canvas.h; ++y) {
    const float t = std::min(1.0f, static_cast<float>(y) / 400);
    for (int x = 0; x < canvas.w; ++x)
      canvas.Blend(x, y, static_cast<uint8_t>(top[0] + (250 - top[0]) * t * 0.8f),
                   static_cast<uint8_t>(top[1] + (250 - top[1]) * t * 0.8f),
                   static_cast<uint8_t>(top[2] + (252 - top[2]) * t * 0.8f), 1);
  }
  canvas.Disc(860, 90, 50, 255, 222, 100);
  for (auto [x, y, r] : {std::tuple{150.f, 110.f, 34.f},
                         {192.f, 94.f, 44.f},
                         {238.f, 112.f, 32.f},
                         {520.f, 70.f, 26.f},
                         {554.f, 58.f, 34.f},
                         {590.f, 72.f, 24.f},
                         {690.f, 230.f, 22.f},
                         {718.f, 220.f, 28.f},
                         {748.f, 232.f, 20.f},
                         {300.f, 260.f, 20.f},
                         {326.f, 252.f, 26.f},
                         {354.f, 262.f, 18.f}})
    canvas.Disc(x, y, r, 255, 255, 255);
  for (float x = -60; x < 1100; x += 260) canvas.Disc(x, 640, 230, 150, 204, 140);
  for (float x : {80.f, 470.f, 880.f}) canvas.Disc(x, 700, 260, 112, 184, 96);
}

void DrawCard(Canvas& canvas, const std::string& colour) {
  Rgb c = ColourNamed(colour);
  canvas.RoundRect(12, 18, kPicture - 12, kPicture - 4, 30, 60, 50, 70);
  canvas.RoundRect(12, 10, kPicture - 12, kPicture - 10, 30, c.r, c.g, c.b);
  canvas.RoundRect(26, 24, kPicture - 26, kPicture - 24, 18, 255, 250, 236);
}

// A scoop of ice cream with the capital letter on it in dark ink, its colour picked by the letter.
void DrawScoop(Fonts& fonts, Canvas& canvas, const std::string& letter) {
  static const Rgb kFlavours[] = {{255, 205, 220}, {255, 240, 190}, {200, 240, 210}, {215, 225, 255}};
  Rgb c = kFlavours[letter.empty() ? 0 : static_cast<unsigned char>(letter[0]) % 4];
  Rgb edge{static_cast<uint8_t>(c.r * 3 / 4), static_cast<uint8_t>(c.g * 3 / 4),
           static_cast<uint8_t>(c.b * 3 / 4)};
  // The drips along the bottom, then the round scoop over them.
  for (int i = 0; i < 5; ++i) canvas.Disc(48.0f + 40 * i, 196, 26, edge.r, edge.g, edge.b);
  canvas.Disc(128, 120, 104, edge.r, edge.g, edge.b);
  for (int i = 0; i < 5; ++i) canvas.Disc(48.0f + 40 * i, 190, 22, c.r, c.g, c.b);
  canvas.Disc(128, 116, 98, c.r, c.g, c.b);
  canvas.Disc(92, 70, 16, 255, 255, 255);
  fonts.DrawText(canvas, letter, 60, 52, kPicture - 60, 190, 40, 40, 60);
}

// A written word: one line of text on a clear picture as wide as the word needs.
constexpr int kWordHeight = 104, kWordText = 72, kWordMargin = 16;

// The keywords the emoji font has no picture of, drawn: a striped mat with its fringe, a fig, a
// curly wig and a puddle of mud. False for a word without a drawing.
bool DrawKeyword(Canvas& canvas, const std::string& word) {
  const float s = static_cast<float>(kPicture) / 256;
  if (word == "mat") {
    for (int i = 0; i < 9; ++i) {
      float x = (36 + 23 * i) * s;
      canvas.RoundRect(static_cast<int>(x), static_cast<int>(60 * s), static_cast<int>(x + 4 * s),
                       static_cast<int>(196 * s), 1, 200, 170, 110);
    }
    canvas.RoundRect(static_cast<int>(28 * s), static_cast<int>(74 * s), static_cast<int>(228 * s),
                     static_cast<int>(182 * s), static_cast<int>(10 * s), 190, 50, 50);
    for (int i = 0; i < 4; ++i) {
      int y = static_cast<int>((90 + 24 * i) * s);
      canvas.RoundRect(static_cast<int>(40 * s), y, static_cast<int>(216 * s), y + static_cast<int>(10 * s),
                       3, i % 2 ? 250 : 245, i % 2 ? 200 : 230, i % 2 ? 60 : 210);
    }
    return true;
  }
  if (word == "fig") {
    canvas.Disc(128 * s, 160 * s, 72 * s, 110, 50, 120);
    canvas.Disc(128 * s, 108 * s, 46 * s, 110, 50, 120);
    canvas.Disc(128 * s, 78 * s, 26 * s, 110, 50, 120);
    canvas.Disc(104 * s, 150 * s, 22 * s, 150, 80, 160);
    canvas.RoundRect(static_cast<int>(120 * s), static_cast<int>(30 * s), static_cast<int>(136 * s),
                     static_cast<int>(62 * s), static_cast<int>(6 * s), 70, 130, 50);
    canvas.Disc(156 * s, 44 * s, 18 * s, 90, 170, 70);
    return true;
  }
  if (word == "wig") {
    for (int i = 0; i < 7; ++i) {
      float a = 3.14159f * static_cast<float>(i) / 6;
      canvas.Disc((128 - 80 * std::cos(a)) * s, (140 - 80 * std::sin(a)) * s, 34 * s, 230, 170, 40);
    }
    canvas.Disc(60 * s, 190 * s, 30 * s, 230, 170, 40);
    canvas.Disc(196 * s, 190 * s, 30 * s, 230, 170, 40);
    // The face's opening left clear.
    for (int y = 0; y < canvas.h; ++y)
      for (int x = 0; x < canvas.w; ++x)
        if (std::hypot(static_cast<float>(x) + 0.5f - 128 * s, static_cast<float>(y) + 0.5f - 160 * s) <
            50 * s)
          canvas.rgba[static_cast<size_t>((y * canvas.w + x) * 4 + 3)] = 0;
    return true;
  }
  if (word == "mud") {
    canvas.Disc(96 * s, 160 * s, 60 * s, 110, 70, 40);
    canvas.Disc(160 * s, 150 * s, 66 * s, 110, 70, 40);
    canvas.Disc(128 * s, 184 * s, 52 * s, 110, 70, 40);
    canvas.Disc(110 * s, 140 * s, 18 * s, 150, 100, 60);
    canvas.Disc(168 * s, 170 * s, 12 * s, 150, 100, 60);
    return true;
  }
  return false;
}

// A thumbnail's side: the picture fits a list's row of buttons.
constexpr int kThumbnail = 96;
// A large picture's side: sharp where a scene shows a keyword picture over much of the screen.
constexpr int kLarge = 768;

// Drawn in shapes at the canvas's size, for a large picture whose emoji (a small bitmap) would
// show blurred: a snowman in his hat and scarf, a sun with its rays. False for any other emoji.
bool DrawLargeEmoji(Canvas& canvas, uint32_t cp) {
  // Laid out on 256 units, shrunk a little about the middle so a label above the picture leaves
  // it whole: P places a coordinate, L scales a length.
  const float s = static_cast<float>(canvas.w) / 256 * 0.84f;
  auto P = [&](float v) { return (v - 128) * s + static_cast<float>(canvas.w) / 2; };
  auto L = [&](float v) { return v * s; };
  auto Box = [&](float x0, float y0, float x1, float y1, float radius, uint8_t r, uint8_t g, uint8_t b) {
    canvas.RoundRect(static_cast<int>(P(x0)), static_cast<int>(P(y0)), static_cast<int>(P(x1)),
                     static_cast<int>(P(y1)), static_cast<int>(L(radius)), r, g, b);
  };
  if (cp == 0x26C4) {
    for (auto [y, r] : {std::pair{184.0f, 60.0f}, {114.0f, 45.0f}, {62.0f, 33.0f}})
      canvas.Disc(P(128), P(y), L(r + 3), 90, 110, 140);
    for (auto [y, r] : {std::pair{184.0f, 60.0f}, {114.0f, 45.0f}, {62.0f, 33.0f}})
      canvas.Disc(P(128), P(y), L(r), 250, 252, 255);
    Box(96, 86, 160, 98, 6, 210, 50, 50);
    Box(88, 30, 168, 38, 4, 40, 40, 50);
    Box(104, 4, 152, 34, 5, 40, 40, 50);
    for (float x : {116.0f, 140.0f}) canvas.Disc(P(x), P(56), L(4.5f), 40, 40, 50);
    canvas.Disc(P(128), P(68), L(6), 240, 130, 30);
    for (float y : {108.0f, 126.0f, 168.0f, 190.0f}) canvas.Disc(P(128), P(y), L(5), 40, 40, 50);
    return true;
  }
  if (cp == 0x2600 || cp == 0x1F31E) {
    // Twelve rays, each a row of discs narrowing outwards.
    for (int i = 0; i < 12; ++i) {
      float a = 6.2832f * static_cast<float>(i) / 12;
      for (float d = 76; d <= 116; d += 1)
        canvas.Disc(P(128 + d * std::cos(a)), P(128 + d * std::sin(a)), L(14 - (d - 76) * 0.25f), 250, 160,
                    30);
    }
    canvas.Disc(P(128), P(128), L(74), 245, 150, 30);
    canvas.Disc(P(128), P(128), L(68), 255, 212, 50);
    for (float x : {104.0f, 152.0f}) canvas.Disc(P(x), P(114), L(7), 90, 60, 30);
    for (int i = 0; i <= 60; ++i) {
      float a = 3.14159f * (0.2f + 0.6f * static_cast<float>(i) / 60);
      canvas.Disc(P(128 + 34 * std::cos(a)), P(136 + 28 * std::sin(a)), L(3.5f), 90, 60, 30);
    }
    return true;
  }
  return false;
}

// The canvas shrunk to `side` pixels square, each pixel the mean of those it covers (colours
// weighed by their cover).
Canvas Shrunk(const Canvas& big, int side) {
  Canvas small;
  small.w = small.h = side;
  small.rgba.assign(static_cast<size_t>(side * side * 4), 0);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int x0 = x * big.w / side, x1 = (x + 1) * big.w / side, y0 = y * big.h / side,
                y1 = (y + 1) * big.h / side;
      double sum[4] = {0, 0, 0, 0};
      for (int v = y0; v < y1; ++v)
        for (int u = x0; u < x1; ++u) {
          const uint8_t* p = &big.rgba[static_cast<size_t>((v * big.w + u) * 4)];
          const double a = p[3] / 255.0;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
          sum[3] += a;
        }
      const double n = static_cast<double>((x1 - x0) * (y1 - y0));
      uint8_t* q = &small.rgba[static_cast<size_t>((y * side + x) * 4)];
      for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(sum[3] > 0 ? std::lround(sum[c] / sum[3]) : 0);
      q[3] = static_cast<uint8_t>(std::lround(255 * sum[3] / n));
    }
  return small;
}

// The picture as a page of a colouring book: its edge and the lines between its colours dark, the
// rest of it white, the outside left clear.
Canvas Outlined(const Canvas& full) {
  Canvas out = full;
  const int w = full.w, h = full.h;
  auto alpha = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return static_cast<int>(full.rgba[static_cast<size_t>((y * w + x) * 4 + 3)]);
  };
  auto light = [&](int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const uint8_t* p = &full.rgba[static_cast<size_t>((y * w + x) * 4)];
    return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100 * p[3] / 255;
  };
  constexpr int kEdge = 3;       // the outline's width in pixels
  constexpr int kLineStep = 60;  // a change of lightness that draws an inner line
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &out.rgba[static_cast<size_t>((y * w + x) * 4)];
      if (alpha(x, y) < 128) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      bool edge = false;
      for (int dy = -kEdge; dy <= kEdge && !edge; ++dy)
        for (int dx = -kEdge; dx <= kEdge && !edge; ++dx)
          edge = dx * dx + dy * dy <= kEdge * kEdge && alpha(x + dx, y + dy) < 128;
      const int across =
          std::abs(light(x + 1, y) - light(x - 1, y)) + std::abs(light(x, y + 1) - light(x, y - 1));
      const bool line = edge || across >= kLineStep;
      q[0] = line ? 60 : 255;
      q[1] = line ? 52 : 255;
      q[2] = line ? 70 : 255;
      q[3] = 255;
    }
  return out;
}

std::vector<uint8_t> Picture(Fonts& fonts, const Item& item) {
  Canvas canvas;
  if (item.kind == Kind::Word) {
    canvas.w = fonts.TextWidth(item.text, kWordText) + 2 * kWordMargin;
    canvas.h = kWordHeight;
    canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
    fonts.DrawText(canvas, item.text, kWordMargin, kWordMargin, canvas.w - kWordMargin,
                   canvas.h - kWordMargin, 40, 70, 170);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Key) {
    // A key's face: one letter 104 pixels wide, two 135, three 155, each further one 20 more.
    const int letters = static_cast<int>(item.text.size());
    canvas.w = letters <= 1 ? 104 : letters == 2 ? 135 : 155 + 20 * (letters - 3);
    canvas.h = 100;
    canvas.rgba.assign(static_cast<size_t>(canvas.w * canvas.h * 4), 0);
    fonts.DrawText(canvas, item.text, 20, 24, canvas.w - 20, canvas.h - 20, 40, 70, 170);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Sky) {
    DrawSky(canvas, item.text.empty() ? 0 : item.text.back() - '1');
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Landscape) {
    DrawLandscape(canvas);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Card) {
    DrawCard(canvas, item.text);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Scoop) {
    DrawScoop(fonts, canvas, item.text);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Button) {
    DrawButton(fonts, canvas, item.text);
    return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
  }
  if (item.kind == Kind::Keyword) {
    auto cps = CodePoints(item.emoji);
    if (item.side > kPicture && !cps.empty()) {
      Canvas large;
      large.w = large.h = item.side;
      large.rgba.assign(static_cast<size_t>(item.side * item.side * 4), 0);
      if (DrawLargeEmoji(large, cps.front()))
        return Engine::ImageCodec::EncodePng(large.rgba, large.w, large.h, 4);
    }
    if ((cps.empty() || !fonts.DrawEmoji(canvas, cps.front())) && !DrawKeyword(canvas, Lower(item.text))) {
      // The word set large on a card.
      canvas.RoundRect(8, 40, kPicture - 8, kPicture - 40, 28, 70, 90, 160);
      canvas.RoundRect(14, 46, kPicture - 14, kPicture - 46, 22, 255, 252, 240);
      fonts.DrawText(canvas, item.text, 28, 70, kPicture - 28, kPicture - 70, 40, 40, 60);
    }
    if (item.outline) canvas = Outlined(canvas);
    if (item.side > 0 && item.side < canvas.w) canvas = Shrunk(canvas, item.side);
  } else {
    fonts.DrawText(canvas, item.text, 16, 16, kPicture - 16, kPicture - 16, 40, 70, 170);
  }
  return Engine::ImageCodec::EncodePng(canvas.rgba, canvas.w, canvas.h, 4);
}

void WriteAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw MakeError("cannot write " + temp.string());
  }
  fs::rename(temp, path);
}

std::map<std::string, std::string> ReadIndex(const fs::path& path) {
  std::map<std::string, std::string> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    size_t tab = line.find('\t');
    if (tab != std::string::npos) out[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return out;
}

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) out += (c == '\t' || c == '\n') ? ' ' : c;
  return out;
}

void Need(const fs::path& path, const std::string& what, const std::string& package) {
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec))
    throw MakeError(what + " is missing (" + path.string() + "): install the Debian package " + package +
                    " (scripts/setup.sh installs it)");
}

// Makes the video (its copies and subtitles written beside it) and gives the clip's bytes.
std::vector<uint8_t> MakeVideo(const Sources& sources, Fonts& fonts, const Item& item, const fs::path& out) {
  std::map<std::string, std::string> emojiOf;
  for (const auto& pair : Split(item.emoji, ';')) {
    size_t eq = pair.find('=');
    if (eq != std::string::npos) emojiOf[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  Video::Tools tools;
  tools.ffmpeg = sources.ffmpeg;
  tools.rate = kRate;
  tools.speak = [&](const std::string& words) { return Speak(sources.espeak, words); };
  tools.picture = [&](const std::string& keyword) {
    Item picture;
    picture.kind = Kind::Keyword;
    picture.text = keyword;
    picture.emoji = emojiOf[Lower(keyword)];
    return Picture(fonts, picture);
  };
  Video::Made made;
  try {
    made = Video::Make(Video::Parse(item.text), tools);
  } catch (const MakeError&) {
    throw;
  } catch (const std::exception& e) {
    throw MakeError(item.path + ": " + e.what());
  }
  for (const auto& copy : item.copies) WriteAtomically(out / copy, made.mp4);
  if (!item.subtitles.empty())
    WriteAtomically(out / item.subtitles, std::vector<uint8_t>(made.srt.begin(), made.srt.end()));
  return std::move(made.mp4);
}

}  // namespace

std::string Item::Recipe() const {
  const char* kinds[] = {"speech", "phoneme", "effect",    "keyword", "letter", "button", "word",
                         "card",   "scoop",   "landscape", "sky",     "video",  "key"};
  std::string also;
  for (const auto& copy : copies) also += "|copy " + copy;
  if (!subtitles.empty()) also += "|srt " + subtitles;
  return Escape(std::string(kMakerVersion) + (kind == Kind::Video ? kVideoVersion : "") + "|" +
                kinds[static_cast<int>(kind)] + "|" + text + "|" + emoji +
                (side ? "|" + std::to_string(side) : "") + (outline ? "|outline" : "") + also);
}

std::vector<std::string> Item::Paths() const {
  std::vector<std::string> paths{path};
  paths.insert(paths.end(), copies.begin(), copies.end());
  if (!subtitles.empty()) paths.push_back(subtitles);
  return paths;
}

std::string EspeakPhonemes(const std::string& ipa) {
  // IPA symbols (longest first) and the espeak-ng codes for them.
  static const std::vector<std::pair<std::string, std::string>> kCodes = {
      {"tʃ", "tS"}, {"dʒ", "dZ"}, {"eɪ", "eI"}, {"aɪ", "aI"}, {"oʊ", "oU"}, {"aʊ", "aU"}, {"ɔɪ", "OI"},
      {"ˈ", "'"},   {"ˌ", ","},   {"æ", "a"},   {"ɑ", "A:"},  {"ɒ", "0"},   {"ɔ", "O:"},  {"ɛ", "E"},
      {"ə", "@"},   {"ɝ", "3:"},  {"ɜ", "3:"},  {"ɚ", "3"},   {"ɪ", "I"},   {"i", "i:"},  {"ʊ", "U"},
      {"u", "u:"},  {"ʌ", "V"},   {"e", "e"},   {"o", "o"},   {"a", "a"},   {"ɡ", "g"},   {"g", "g"},
      {"ʃ", "S"},   {"ʒ", "Z"},   {"θ", "T"},   {"ð", "D"},   {"ŋ", "N"},   {"ɹ", "r"},   {"r", "r"},
      {"j", "j"},   {"w", "w"},   {"h", "h"},   {"b", "b"},   {"d", "d"},   {"f", "f"},   {"k", "k"},
      {"l", "l"},   {"m", "m"},   {"n", "n"},   {"p", "p"},   {"s", "s"},   {"t", "t"},   {"v", "v"},
      {"z", "z"},   {"ː", ":"}};
  std::string out;
  for (size_t i = 0; i < ipa.size();) {
    bool found = false;
    for (const auto& [symbol, code] : kCodes)
      if (ipa.compare(i, symbol.size(), symbol) == 0) {
        out += code;
        i += symbol.size();
        found = true;
        break;
      }
    if (!found) return {};
  }
  return out;
}

std::vector<Item> Plan(const Sources& sources) {
  Need(sources.espeak, "espeak-ng", "espeak-ng");
  Need(sources.emojiFont, "The colour emoji font", "fonts-noto-color-emoji");
  Need(sources.textFont, "The DejaVu font", "fonts-dejavu-core");
  Database db(sources.database);
  std::set<std::string> committed = CommittedNames(sources.committed);

  std::map<std::string, std::string> emoji;
  for (const auto& row : ReadTable(sources.emoji, 2)) {
    std::string utf8;
    for (const auto& hex : Split(Trim(row[1]), '+'))
      Engine::Utf8::Append(utf8, static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    emoji[Lower(Trim(row[0]))] = utf8;
  }
  std::map<std::string, std::string> graphemes;
  for (const auto& row : ReadTable(sources.graphemes, 2)) graphemes[Lower(Trim(row[0]))] = Trim(row[1]);
  std::map<std::string, std::string> keywordIpa;
  if (!sources.keywordsIpa.empty())
    for (const auto& row : ReadTable(sources.keywordsIpa, 3, false))
      if (Trim(row[1]) == "us") keywordIpa.emplace(Lower(Trim(row[0])), Trim(row[2]));

  std::map<std::string, Item> items;  // key: lower-case path without extension
  auto add = [&](const std::string& folder, const std::string& name, Item item, const char* extension) {
    std::string stem = folder.empty() ? name : folder + "/" + name;
    // Every file stays inside the output folder.
    for (const auto& segment : Split(stem, '/'))
      if (segment.empty() || segment == "." || segment == "..")
        throw MakeError("not a resource name: " + stem);
    std::string key = Lower(stem);
    if (committed.count(key) || items.count(key)) return;
    item.path = stem + extension;
    items.emplace(key, std::move(item));
  };

  // Clips.
  for (const auto& row : ReadTable(sources.clips, 6)) {
    std::string kind = Trim(row[0]), folder = Trim(row[1]), table = Trim(row[2]);
    std::string clipColumn = Trim(row[3]), textColumn = Trim(row[4]), fallback = Trim(row[5]);
    std::vector<std::pair<std::string, std::string>> pairs;
    if (table.empty()) {
      pairs = PairUp(clipColumn, textColumn);
    } else {
      for (const auto& cells : db.Rows(table, {clipColumn, textColumn})) {
        auto more = PairUp(cells[1], cells[2]);
        pairs.insert(pairs.end(), more.begin(), more.end());
      }
    }
    for (auto [name, text] : pairs) {
      Item item;
      if (kind == "effect") {
        item.kind = Kind::Effect;
        item.text = ToneOf(name);
        add(folder, name, item, ".ogg");
        continue;
      }
      if (text.empty() || LooksLikeName(text)) text = fallback.empty() ? WordsOfName(name) : fallback;
      if (text.empty()) {
        std::fprintf(stderr, "content: no words for %s/%s; add a fallback to %s\n", folder.c_str(),
                     name.c_str(), sources.clips.filename().c_str());
        continue;
      }
      if (kind == "phoneme") {
        std::string lower = Lower(text);
        auto it = graphemes.find(lower);
        std::string codes = EspeakPhonemes(it != graphemes.end() ? it->second : text);
        if (codes.empty())
          throw MakeError("no sound for the letters \"" + text + "\": add them to graphemes.csv");
        item.kind = Kind::Phoneme;
        item.text = "[[" + codes + "]]";
      } else if (kind == "speech") {
        item.kind = Kind::Speech;
        auto ipa = keywordIpa.find(Lower(text));
        std::string codes = ipa != keywordIpa.end() ? EspeakPhonemes(ipa->second) : "";
        item.text = codes.empty() ? text : "[[" + codes + "]]";
      } else {
        throw MakeError("unknown kind of clip: " + kind);
      }
      add(folder, name, item, ".ogg");
    }
  }

  // Pictures.
  for (const auto& row : ReadTable(sources.pictures, 6)) {
    std::string kind = Trim(row[0]), folder = Trim(row[1]), table = Trim(row[2]);
    std::string nameColumn = Trim(row[3]), textColumn = Trim(row[4]), pattern = Trim(row[5]);
    if (kind != "keyword" && kind != "thumbnail" && kind != "outline" && kind != "large" &&
        kind != "letter" && kind != "upper" && kind != "button" && kind != "word" && kind != "card" &&
        kind != "scoop" && kind != "landscape" && kind != "sky" && kind != "key")
      throw MakeError("unknown kind of picture: " + kind);
    if (pattern.empty()) pattern = "{0}";
    // With no table, the row's own cells hold the names and texts (pictures every row shares).
    std::vector<std::vector<std::string>> rows;
    if (table.empty())
      rows.push_back({"", nameColumn, textColumn});
    else
      rows = db.Rows(table, {nameColumn, textColumn});
    for (const auto& cells : rows) {
      std::string rowFolder = ReplaceAll(folder, "{mid}", cells[0]);
      std::string rowPattern = ReplaceAll(pattern, "{mid}", cells[0]);
      for (auto [name, text] : PairUp(cells[1], cells[2])) {
        if (text.empty()) text = name;
        Item item;
        const bool keyword = kind == "keyword" || kind == "thumbnail" || kind == "outline" || kind == "large";
        item.kind = keyword               ? Kind::Keyword
                    : kind == "button"    ? Kind::Button
                    : kind == "word"      ? Kind::Word
                    : kind == "card"      ? Kind::Card
                    : kind == "scoop"     ? Kind::Scoop
                    : kind == "landscape" ? Kind::Landscape
                    : kind == "sky"       ? Kind::Sky
                    : kind == "key"       ? Kind::Key
                                          : Kind::Letter;
        item.text = text;
        if (kind == "thumbnail") item.side = kThumbnail;
        if (kind == "large") item.side = kLarge;
        item.outline = kind == "outline";
        std::string file = ReplaceAll(rowPattern, "{0}", name);
        if (kind == "card") item.text = Lower(file.substr(file.rfind('_') + 1));
        if (kind == "button") {
          std::string lower = Lower(name);
          std::string shape = lower.find("play") != std::string::npos      ? "play"
                              : lower.find("keyword") != std::string::npos ? "keyword"
                                                                           : "plain";
          item.text = shape + ":" + lower.substr(lower.rfind('_') + 1);
        }
        if (kind == "upper" || kind == "scoop") {
          for (auto& c : item.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (item.kind == Kind::Keyword)
          if (auto it = emoji.find(Lower(text)); it != emoji.end()) item.emoji = it->second;
        add(rowFolder, file, item, ".png");
      }
    }
  }

  // Videos: the first path is where the app finds the clip; the others are copies (the addresses
  // the content server streams them at).
  if (!sources.videos.empty()) {
    Need(sources.ffmpeg, "ffmpeg", "ffmpeg");
    for (const auto& row : ReadTable(sources.videos, 3)) {
      auto paths = Split(Trim(row[0]), ';');
      Item item;
      item.kind = Kind::Video;
      item.text = Trim(row[2]);
      Video::Script script;
      try {
        script = Video::Parse(item.text);
      } catch (const std::invalid_argument& e) {
        throw MakeError(sources.videos.string() + ": " + Trim(row[0]) + ": " + e.what());
      }
      std::set<std::string> keywords;
      for (const auto& line : script.lines)
        for (const auto& keyword : line.pictures)
          if (keywords.insert(Lower(keyword)).second) {
            auto it = emoji.find(Lower(keyword));
            item.emoji += (item.emoji.empty() ? "" : ";") + Lower(keyword) + "=" +
                          (it == emoji.end() ? std::string() : it->second);
          }
      auto checked = [&](const std::string& stem, const char* extension) {
        for (const auto& segment : Split(stem, '/'))
          if (segment.empty() || segment == "." || segment == "..")
            throw MakeError("not a resource name: " + stem);
        return stem + extension;
      };
      for (size_t i = 1; i < paths.size(); ++i) item.copies.push_back(checked(Trim(paths[i]), ".mp4"));
      if (!Trim(row[1]).empty()) item.subtitles = checked(Trim(row[1]), ".srt");
      add("", Trim(paths[0]), item, ".mp4");
    }
  }

  std::vector<Item> out;
  for (auto& [key, item] : items) out.push_back(std::move(item));
  std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
  return out;
}

Made Make(const Sources& sources, const std::vector<Item>& plan, const fs::path& out, int threads) {
  fs::create_directories(out);
  auto before = ReadIndex(out / kIndexName);
  Made made;
  std::vector<const Item*> todo;
  std::error_code ec;
  for (const auto& item : plan) {
    auto it = before.find(item.path);
    bool all = true;
    for (const auto& path : item.Paths()) all = all && fs::exists(out / path, ec);
    if (it != before.end() && it->second == item.Recipe() && all)
      ++made.kept;
    else
      todo.push_back(&item);
  }

  // The videos take longest: they start first, beside the rest.
  std::stable_partition(todo.begin(), todo.end(), [](const Item* item) { return item->kind == Kind::Video; });
  std::atomic<size_t> next{0};
  std::mutex errorMutex;
  std::string error;
  auto work = [&] {
    try {
      std::unique_ptr<Fonts> fonts;
      for (size_t i; (i = next.fetch_add(1)) < todo.size();) {
        const Item& item = *todo[i];
        std::vector<uint8_t> bytes;
        if (item.kind == Kind::Keyword || item.kind == Kind::Letter || item.kind == Kind::Button ||
            item.kind == Kind::Word || item.kind == Kind::Card || item.kind == Kind::Scoop ||
            item.kind == Kind::Landscape || item.kind == Kind::Sky || item.kind == Kind::Key) {
          if (!fonts) fonts = std::make_unique<Fonts>(sources.emojiFont, sources.textFont);
          bytes = Picture(*fonts, item);
        } else if (item.kind == Kind::Video) {
          if (!fonts) fonts = std::make_unique<Fonts>(sources.emojiFont, sources.textFont);
          bytes = MakeVideo(sources, *fonts, item, out);
        } else {
          auto samples = item.kind == Kind::Effect ? Tone(item.text) : Speak(sources.espeak, item.text);
          bytes = Engine::AudioCodec::EncodeOgg(samples, 1, kRate, 0.3f);
        }
        WriteAtomically(out / item.path, bytes);
        {
          std::lock_guard lock(errorMutex);
          if (!error.empty()) return;
        }
      }
    } catch (const std::exception& e) {
      std::lock_guard lock(errorMutex);
      if (error.empty()) error = e.what();
      next = todo.size();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < std::max(1, threads); ++t) workers.emplace_back(work);
  for (auto& w : workers) w.join();
  if (!error.empty()) throw MakeError(error);
  made.written = static_cast<int>(todo.size());

  // What an earlier make left that the plan no longer has.
  std::set<std::string> wanted;
  for (const auto& item : plan)
    for (const auto& path : item.Paths()) wanted.insert(path);
  std::vector<fs::path> stale;
  for (auto it = fs::recursive_directory_iterator(out, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), out, ec).generic_string();
    if (rel != kIndexName && !wanted.count(rel)) stale.push_back(it->path());
  }
  for (const auto& path : stale) fs::remove(path, ec);
  made.removed = static_cast<int>(stale.size());

  std::ostringstream index;
  for (const auto& item : plan) index << item.path << '\t' << item.Recipe() << '\n';
  std::string text = index.str();
  WriteAtomically(out / kIndexName, std::vector<uint8_t>(text.begin(), text.end()));
  return made;
}

}  // namespace ContentMaker
