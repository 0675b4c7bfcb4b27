// The sample's colour and shape lessons against what their pictures show: every thing a colour row
// puts under a colour is of that colour, every thing a shape row takes as right has the shape it
// asks for and no wrong one has it, by the table of what each picture shows
// (sample/content/word_facts.csv), and each picture is drawn with the emoji that table was judged by.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sample/tools/ContentMaker.h"

namespace ContentMaker {
namespace {

namespace fs = std::filesystem;
using Row = std::map<std::string, std::string>;

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (text.back() == by) parts.emplace_back();
  return parts;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

struct Fact {
  std::string emoji, colour, shape;
};

// word -> what its picture shows.
std::map<std::string, Fact> ReadFacts(const fs::path& path) {
  std::map<std::string, Fact> facts;
  std::ifstream in(path);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    auto cells = Split(line, ',');
    if (cells.size() == 4) facts[cells[0]] = {cells[1], cells[2], cells[3]};
  }
  return facts;
}

// keyword -> emoji code points, as emoji.csv spells them.
std::map<std::string, std::string> ReadEmoji(const fs::path& path) {
  std::map<std::string, std::string> codes;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto cells = Split(line, ',');
    if (cells.size() == 2) codes[cells[0]] = cells[1];
  }
  return codes;
}

// "1F319" or "1F3F3+FE0F" as UTF-8.
std::string Utf8(const std::string& codes) {
  std::string out;
  for (const auto& hex : Split(codes, '+')) {
    unsigned long c = std::stoul(hex, nullptr, 16);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<Row> ReadRows(const fs::path& database, const std::string& table) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      Row row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        row[sqlite3_column_name(statement, i)] = text ? reinterpret_cast<const char*>(text) : "";
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// A colour row: the colours of its rounds and, per round, the things of that colour
// (separated by ","), with the pictures they are drawn as (none when the scene draws them).
struct ColourRows {
  const char* table;
  const char* colours;
  const char* things;
  const char* folder;  // "{mid}" is the row's id
  const char* pictures;
};
constexpr ColourRows kColourRows[] = {
    {"zentri_color_match", "match_color", "match_keyword", "Zentri_Colors_Match{mid}", "match_truck_image_l"},
    {"zentri_color_match", "match_color", "match_keyword", "Zentri_Colors_Match{mid}", "match_truck_image_r"},
    {"zentri_vending", "color", "var_result", "VendingMachine{mid}", "result_path"},
    {"zentri_color_sticker", "color_name", "sticker_text_dc", "", ""},
    {"zentri_color_maze", "colormaze_color", "colormaze_object", "", ""},
};

// A shape row, per round: the shape asked for, the right things (which must have it) and the
// wrong ones (which must not), with their pictures.
struct ShapeRound {
  std::string shape;
  std::vector<std::pair<std::string, std::string>> right, wrong;  // word, picture path
};

// The shape a sentence asks for ("Find the round things!" -> round).
std::string ShapeAskedBy(const std::string& sentence) {
  static const char* kShapes[] = {"round", "circle", "square", "triangle",
                                  "star",  "heart",  "oval",   "diamond"};
  std::string lower = Lower(sentence);
  for (const char* shape : kShapes)
    if (lower.find(shape) != std::string::npos) return shape;
  return "";
}

class SampleLessonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path source = LUMENO_SOURCE_DIR;
    sources.database = source / "resources/MasterData/master_data_online.bytes";
    sources.clips = source / "sample/content/clips.csv";
    sources.pictures = source / "sample/content/pictures.csv";
    sources.emoji = source / "sample/content/emoji.csv";
    sources.graphemes = source / "sample/content/graphemes.csv";
    sources.keywordsIpa = source / "resources/keywordsIPA.csv";
    sources.committed = source / "resources";
    sources.espeak = "/usr/bin/espeak-ng";
    sources.emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    sources.textFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    facts = ReadFacts(source / "sample/content/word_facts.csv");
    emoji = ReadEmoji(sources.emoji);
    for (const auto& item : Plan(sources)) drawn[item.path] = item.emoji;
    ASSERT_FALSE(facts.empty());
    ASSERT_FALSE(drawn.empty());
  }

  // The word's fact, its table emoji the one emoji.csv draws it with, and its picture (when the
  // build draws one) drawn with that emoji.
  const Fact* Judged(const std::string& where, const std::string& word, const std::string& picture) {
    auto fact = facts.find(word);
    if (fact == facts.end()) {
      failures.push_back(where + ": \"" + word + "\" is not in word_facts.csv");
      return nullptr;
    }
    auto code = emoji.find(word);
    if (code == emoji.end() || code->second != fact->second.emoji)
      failures.push_back(where + ": \"" + word + "\" is drawn with " +
                         (code == emoji.end() ? std::string("no emoji") : code->second) +
                         " but word_facts.csv judged " + fact->second.emoji);
    if (!picture.empty()) {
      auto made = drawn.find(picture);
      if (made == drawn.end())
        failures.push_back(where + ": no picture " + picture + " is made");
      else if (made->second != Utf8(fact->second.emoji))
        failures.push_back(where + ": " + picture + " is not drawn as \"" + word + "\"");
    }
    return &fact->second;
  }

  static std::string Folder(const char* pattern, const Row& row, const std::string& key) {
    std::string folder = pattern;
    if (auto at = folder.find("{mid}"); at != std::string::npos) folder.replace(at, 5, row.at(key));
    return folder;
  }

  void CheckShapeRounds(const std::string& where, const std::vector<ShapeRound>& rounds) {
    for (const auto& round : rounds) {
      if (round.shape.empty()) continue;
      for (const auto& [word, picture] : round.right)
        if (const Fact* fact = Judged(where, word, picture); fact && fact->shape != round.shape)
          failures.push_back(where + ": \"" + word + "\" is taken as " + round.shape +
                             " but its picture is " + fact->shape);
      for (const auto& [word, picture] : round.wrong)
        if (const Fact* fact = Judged(where, word, picture); fact && fact->shape == round.shape)
          failures.push_back(where + ": \"" + word + "\" is refused as not " + round.shape +
                             " but its picture is " + round.shape);
    }
  }

  std::string Failures() const {
    std::string all;
    for (const auto& failure : failures) all += failure + "\n";
    return all;
  }

  Sources sources;
  std::map<std::string, Fact> facts;
  std::map<std::string, std::string> emoji, drawn;  // word -> code points; picture path -> emoji
  std::vector<std::string> failures;
};

TEST_F(SampleLessonsTest, EveryThingAColourRowTeachesIsDrawnInThatColour) {
  int checked = 0;
  for (const auto& colourRow : kColourRows) {
    const std::string key = std::string(colourRow.table) + "_mid";
    auto rows = ReadRows(sources.database, colourRow.table);
    EXPECT_FALSE(rows.empty()) << colourRow.table;
    for (const auto& row : rows) {
      const std::string where = std::string(colourRow.table) + " " + row.at(key);
      auto colours = Split(row.at(colourRow.colours), ';');
      auto things = Split(row.at(colourRow.things), ';');
      auto pictures =
          *colourRow.pictures ? Split(row.at(colourRow.pictures), ';') : std::vector<std::string>{};
      EXPECT_EQ(colours.size(), things.size()) << where;
      for (size_t i = 0; i < std::min(colours.size(), things.size()); ++i) {
        auto words = Split(things[i], ',');
        auto names = i < pictures.size() ? Split(pictures[i], ',') : std::vector<std::string>{};
        for (size_t j = 0; j < words.size(); ++j) {
          std::string picture;
          if (j < names.size()) picture = Folder(colourRow.folder, row, key) + "/" + names[j] + ".png";
          ++checked;
          if (const Fact* fact = Judged(where, words[j], picture); fact && fact->colour != Lower(colours[i]))
            failures.push_back(where + ": \"" + words[j] + "\" is taught as " + Lower(colours[i]) +
                               " but its picture is " + fact->colour);
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(failures.empty()) << Failures();
}

TEST_F(SampleLessonsTest, EveryThingAShapeRowTakesHasItsShapeAndNoRefusedOneHasIt) {
  // The nature maze: one sentence asks for a shape; the right and the wrong finds.
  auto maze = ReadRows(sources.database, "zentri2_nature_maze");
  EXPECT_FALSE(maze.empty());
  for (const auto& row : maze) {
    ShapeRound round{ShapeAskedBy(row.at("maze_walk_sentence")), {}, {}};
    EXPECT_FALSE(round.shape.empty()) << row.at("maze_walk_sentence");
    const std::string folder = Folder("Nature_maze_{mid}", row, "zentri2_nature_maze_mid");
    auto pairUp = [&](const std::string& words, const std::string& pictures, auto& into) {
      auto w = Split(words, ';'), p = Split(pictures, ';');
      for (size_t i = 0; i < w.size(); ++i)
        into.emplace_back(w[i], i < p.size() ? folder + "/" + p[i] + ".png" : "");
    };
    pairUp(row.at("correct_keyword"), row.at("correct_answer_img"), round.right);
    pairUp(row.at("incorrect_keyword"), row.at("wrong_answer_img"), round.wrong);
    CheckShapeRounds("zentri2_nature_maze " + row.at("zentri2_nature_maze_mid"), {round});
  }
  // The maze's walks: each round's sentence and its find.
  for (const auto& row : ReadRows(sources.database, "zentri_maze")) {
    auto sentences = Split(row.at("maze_walk_sentence"), ';');
    auto finds = Split(row.at("correct_keyword"), ';');
    std::vector<ShapeRound> rounds;
    for (size_t i = 0; i < std::min(sentences.size(), finds.size()); ++i)
      rounds.push_back({ShapeAskedBy(sentences[i]), {{finds[i], ""}}, {}});
    CheckShapeRounds("zentri_maze " + row.at("zentri_maze_mid"), rounds);
  }
  // The shape quiz: each round's shape, its sticker and the two wrong stickers.
  for (const auto& row : ReadRows(sources.database, "zentri_quiz")) {
    auto shapes = Split(row.at("keyword_text"), ';');
    if (shapes.empty() || ShapeAskedBy(shapes[0]).empty()) continue;  // a phonics quiz
    auto right = Split(row.at("keyword_image"), ';');
    auto wrong = Split(row.at("incorrect_image"), ';'), wrong2 = Split(row.at("incorrect_image2"), ';');
    std::vector<ShapeRound> rounds;
    for (size_t i = 0; i < shapes.size(); ++i) {
      ShapeRound round{shapes[i], {}, {}};
      auto picture = [](const std::string& name) { return "StickerShapes_res/" + name + ".png"; };
      if (i < right.size()) round.right.emplace_back(right[i], picture(right[i]));
      if (i < wrong.size()) round.wrong.emplace_back(wrong[i], picture(wrong[i]));
      if (i < wrong2.size()) round.wrong.emplace_back(wrong2[i], picture(wrong2[i]));
      rounds.push_back(round);
    }
    CheckShapeRounds("zentri_quiz " + row.at("zentri_quiz_mid"), rounds);
  }
  EXPECT_TRUE(failures.empty()) << Failures();
}

// The table itself: a moon taught as round or blue, the fault it guards against, is caught.
TEST_F(SampleLessonsTest, AMoonTaughtAsBlueOrRoundIsCaught) {
  ASSERT_TRUE(facts.count("moon"));
  EXPECT_EQ(facts["moon"].colour, "yellow");
  ShapeRound round{"round", {{"moon", ""}}, {}};
  CheckShapeRounds("a round moon", {round});
  EXPECT_EQ(failures.size(), 1u) << Failures();
}

}  // namespace
}  // namespace ContentMaker
