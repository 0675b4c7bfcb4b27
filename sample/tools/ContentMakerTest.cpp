#include "sample/tools/ContentMaker.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

#include "platform/assets/AudioCodec.h"
#include "platform/assets/ImageCodec.h"
#include "tests/peers/TempFolder.h"

namespace ContentMaker {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::vector<uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small content table, its make tables and the installed tools and fonts.
class ContentMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path dir(folder.Path());
    sources.database = dir / "master.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sources.database.c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE game (game_mid INTEGER, words TEXT, word_audio TEXT, letters TEXT, letter_audio TEXT,"
        " images TEXT, intro TEXT, intro_audio TEXT, sfx TEXT);"
        "INSERT INTO game VALUES (7, 'cat;ap,ple', 'w_cat;w_ap,w_ple', 'sh;a', 'ph_sh;ph_a', "
        "'img_cat;img_zebu',"
        " 'intro_text_7', 'intro_7', 'sfx_correct;sfx_wrong;bgm_7;sfx_pop');"
        "CREATE TABLE lesson (lesson_mid TEXT, btn TEXT);"
        "INSERT INTO lesson VALUES ('l1', 'btn_blue;btn_play_blue;btn_keyword_blue;btn_keyword_yellow');";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    sources.clips = dir / "clips.csv";
    Write(sources.clips,
          "# clips\nkind,folder,table,clips,texts,fallback\n"
          "speech,Sounds_game,game,word_audio,words,\n"
          "phoneme,Sounds_game,game,letter_audio,letters,\n"
          "speech,Sounds_game,game,intro_audio,intro,\"Let's play, friends!\"\n"
          "effect,Sounds_game,game,sfx,,\n"
          "effect,Sounds,,sound_button,,\n"
          "speech,Sounds_game,,voice/kivo_seven,,\n");
    sources.pictures = dir / "pictures.csv";
    Write(sources.pictures,
          "kind,folder,table,names,texts,pattern\n"
          "keyword,Pictures_{mid},game,images,words,{0}\n"
          "upper,Letters,game,letters,,btn_{0}\n"
          "word,Words_{mid},game,images,words,w_{0}\n"
          "button,,lesson,btn,,{0}\n"
          "card,Cards_{mid},game,images,,face_{mid}\n"
          "scoop,Scoops,game,letters,,s_{0}\n"
          "keyword,Fixed,,fruit_cat;fruit_plum,cat;plum,{0}\n");
    sources.emoji = dir / "emoji.csv";
    Write(sources.emoji, "keyword,emoji\ncat,1F431\n");
    sources.graphemes = dir / "graphemes.csv";
    Write(sources.graphemes, "letters,ipa\na,æ\nsh,ʃ\n");
    sources.keywordsIpa = dir / "keywordsIPA.csv";
    Write(sources.keywordsIpa, "cat,us,kæt\ncat,uk,kat\n");
    sources.committed = dir / "committed";
    Write(sources.committed / "Sounds/sound_button.wav", "committed");
    sources.espeak = "/usr/bin/espeak-ng";
    sources.emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    sources.textFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    out = dir / "out";
  }

  const Item* Find(const std::vector<Item>& plan, const std::string& path) {
    for (const auto& item : plan)
      if (item.path == path) return &item;
    return nullptr;
  }

  Peers::TempFolder folder;
  Sources sources;
  fs::path out;
};

TEST_F(ContentMakerTest, PlansEveryNameOfTheTablesWithItsWords) {
  auto plan = Plan(sources);
  struct Case {
    const char* path;
    Kind kind;
    const char* text;
  };
  for (const auto& c : {
           // A keyword with its IPA is spoken from it; the pieces of "ap,ple" pair one by one.
           Case{"Sounds_game/w_cat.ogg", Kind::Speech, "[[kat]]"},
           Case{"Sounds_game/w_ap.ogg", Kind::Speech, "ap"},
           Case{"Sounds_game/w_ple.ogg", Kind::Speech, "ple"},
           Case{"Sounds_game/ph_sh.ogg", Kind::Phoneme, "[[S]]"},
           Case{"Sounds_game/ph_a.ogg", Kind::Phoneme, "[[a]]"},
           // A text that is a name gives way to the fallback.
           Case{"Sounds_game/intro_7.ogg", Kind::Speech, "Let's play, friends!"},
           // Without a text a name says the words after its first "_", its folders left out.
           Case{"Sounds_game/voice/kivo_seven.ogg", Kind::Speech, "seven"},
           Case{"Sounds_game/sfx_correct.ogg", Kind::Effect, "right"},
           Case{"Sounds_game/sfx_wrong.ogg", Kind::Effect, "wrong"},
           Case{"Sounds_game/bgm_7.ogg", Kind::Effect, "loop"},
           Case{"Sounds_game/sfx_pop.ogg", Kind::Effect, "pop"},
           Case{"Pictures_7/img_cat.png", Kind::Keyword, "cat"},
           Case{"Letters/btn_sh.png", Kind::Letter, "SH"},
           Case{"Words_7/w_img_cat.png", Kind::Word, "cat"},
           Case{"btn_blue.png", Kind::Button, "plain:blue"},
           Case{"btn_play_blue.png", Kind::Button, "play:blue"},
           Case{"btn_keyword_blue.png", Kind::Button, "keyword:blue"},
           // A pattern without the name gives one picture per row, `{mid}` its row's id.
           Case{"Cards_7/face_7.png", Kind::Card, "7"},
           Case{"Scoops/s_sh.png", Kind::Scoop, "SH"},
           // With no table the row names its pictures itself.
           Case{"Fixed/fruit_cat.png", Kind::Keyword, "cat"},
           Case{"Fixed/fruit_plum.png", Kind::Keyword, "plum"},
       }) {
    const Item* item = Find(plan, c.path);
    ASSERT_TRUE(item) << c.path;
    EXPECT_EQ(item->kind, c.kind) << c.path;
    EXPECT_EQ(item->text, c.text) << c.path;
  }
  EXPECT_EQ(Find(plan, "Pictures_7/img_cat.png")->emoji, "\xF0\x9F\x90\xB1");
  // Only one keyword per cell group: "ap,ple" has no picture name of its own.
  EXPECT_EQ(Find(plan, "Pictures_7/img_zebu.png")->text, "ap,ple");
  EXPECT_TRUE(Find(plan, "Pictures_7/img_zebu.png")->emoji.empty());
  // The committed resources keep their names.
  EXPECT_FALSE(Find(plan, "Sounds/sound_button.ogg"));
}

TEST_F(ContentMakerTest, MakesPlayableClipsAndPicturesAndKeepsWhatIsUnchanged) {
  auto plan = Plan(sources);
  auto first = Make(sources, plan, out, 4);
  EXPECT_EQ(first.written, static_cast<int>(plan.size()));
  for (const char* clip : {"Sounds_game/w_cat.ogg", "Sounds_game/ph_sh.ogg", "Sounds_game/bgm_7.ogg"}) {
    auto bytes = Read(out / clip);
    auto decoded = Engine::AudioCodec::DecodeOgg(bytes, clip);
    ASSERT_TRUE(decoded) << clip;
    EXPECT_GE(decoded->length(), 0.2f) << clip;
    // Heard, not silence.
    std::vector<float> samples(static_cast<size_t>(decoded->samples() * decoded->channels()));
    ASSERT_TRUE(decoded->GetData(samples, 0));
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << clip;
  }
  auto cat = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_cat.png"));
  ASSERT_EQ(cat.info.width, 256);
  // The emoji is in colour; the card of a word without one is drawn, not left empty.
  bool coloured = false;
  for (size_t i = 0; i + 3 < cat.rgba.size(); i += 4)
    coloured |= cat.rgba[i + 3] > 200 && (std::abs(cat.rgba[i] - cat.rgba[i + 2]) > 60);
  EXPECT_TRUE(coloured);
  auto card = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_zebu.png"));
  EXPECT_GT(card.rgba[(128 * 256 + 128) * 4 + 3], 0);
  // A card face is light inside a darker rim, opaque over its middle.
  auto face = Engine::ImageCodec::Decode(Read(out / "Cards_7/face_7.png"));
  ASSERT_EQ(face.info.width, 256);
  auto at = [&face](int x, int y) { return &face.rgba[static_cast<size_t>((y * 256 + x) * 4)]; };
  EXPECT_EQ(at(128, 128)[3], 255);
  EXPECT_GT(at(128, 128)[0] + at(128, 128)[1] + at(128, 128)[2], 600);
  EXPECT_LT(at(128, 16)[0] + at(128, 16)[1] + at(128, 16)[2], 450);
  EXPECT_EQ(at(2, 128)[3], 0);
  // A scoop is opaque and light where the letter does not ink it, and the letter is dark on it.
  auto scoop = Engine::ImageCodec::Decode(Read(out / "Scoops/s_sh.png"));
  ASSERT_EQ(scoop.info.width, 256);
  int light = 0, dark = 0;
  for (size_t i = 0; i + 3 < scoop.rgba.size(); i += 4) {
    if (scoop.rgba[i + 3] < 255) continue;
    int sum = scoop.rgba[i] + scoop.rgba[i + 1] + scoop.rgba[i + 2];
    light += sum > 600;
    dark += sum < 250;
  }
  EXPECT_GT(light, 20000);
  EXPECT_GT(dark, 1000);
  // A written word is one line as wide as it needs, inked in its middle row.
  auto inked = [](const Engine::DecodedImage& picture) {
    int n = 0;
    const int row = picture.info.height / 2;
    for (int x = 0; x < picture.info.width; ++x)
      n += picture.rgba[((row * picture.info.width) + x) * 4 + 3] > 128;
    return n;
  };
  auto shortWord = Engine::ImageCodec::Decode(Read(out / "Words_7/w_img_cat.png"));
  auto longWord = Engine::ImageCodec::Decode(Read(out / "Words_7/w_img_zebu.png"));
  EXPECT_EQ(shortWord.info.height, 104);
  EXPECT_EQ(longWord.info.height, 104);
  EXPECT_GT(shortWord.info.width, shortWord.info.height);
  EXPECT_GT(longWord.info.width, shortWord.info.width + 50);
  EXPECT_GT(inked(shortWord), 20);
  EXPECT_GT(inked(longWord), 20);
  // The words button of a lesson's card is a pill of the play button's shape, white letters in
  // its middle (dark ones on a light face), so that the two stand side by side undistorted.
  auto play = Engine::ImageCodec::Decode(Read(out / "btn_play_blue.png"));
  auto words = Engine::ImageCodec::Decode(Read(out / "btn_keyword_blue.png"));
  EXPECT_EQ(words.info.width, play.info.width);
  EXPECT_EQ(words.info.height, play.info.height);
  EXPECT_GT(words.info.width, 2 * words.info.height);
  int white = 0;
  for (int x = words.info.width / 3; x < 2 * words.info.width / 3; ++x) {
    const uint8_t* p = &words.rgba[static_cast<size_t>((words.info.height / 2 * words.info.width + x) * 4)];
    white += p[0] > 240 && p[1] > 240 && p[2] > 240;
  }
  EXPECT_GT(white, 10);
  auto yellow = Engine::ImageCodec::Decode(Read(out / "btn_keyword_yellow.png"));
  int darkInk = 0;
  for (int x = yellow.info.width / 3; x < 2 * yellow.info.width / 3; ++x) {
    const uint8_t* p =
        &yellow.rgba[static_cast<size_t>((yellow.info.height / 2 * yellow.info.width + x) * 4)];
    darkInk += p[0] < 60 && p[1] < 60 && p[2] < 60;
  }
  EXPECT_GT(darkInk, 10) << "the letters on a yellow face are not dark";

  // Unchanged: all kept. One word changed: that one clip made again; a name gone: its file goes.
  auto again = Make(sources, plan, out, 4);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.kept, static_cast<int>(plan.size()));
  auto changed = plan;
  for (auto& item : changed)
    if (item.path == "Sounds_game/w_ap.ogg") item.text = "up";
  changed.erase(std::remove_if(changed.begin(), changed.end(),
                               [](const Item& i) { return i.path == "Sounds_game/sfx_pop.ogg"; }),
                changed.end());
  auto third = Make(sources, changed, out, 2);
  EXPECT_EQ(third.written, 1);
  EXPECT_EQ(third.removed, 1);
  EXPECT_FALSE(fs::exists(out / "Sounds_game/sfx_pop.ogg"));
}

// A thumbnail is the keyword's own picture, made small enough for a list of buttons.
TEST_F(ContentMakerTest, AThumbnailIsTheKeywordsPictureMadeSmall) {
  Write(sources.pictures,
        "kind,folder,table,names,texts,pattern\n"
        "keyword,Pictures_{mid},game,images,words,{0}\n"
        "thumbnail,Pictures_{mid},game,images,words,{0}_thumb\n");
  auto plan = Plan(sources);
  Make(sources, plan, out, 2);
  auto big = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_cat.png"));
  auto small = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_cat_thumb.png"));
  ASSERT_EQ(big.info.width, 256);
  ASSERT_EQ(small.info.width, 96);
  ASSERT_EQ(small.info.height, 96);
  // The same picture: opaque where the big one is, in its colours.
  auto mean = [](const Engine::DecodedImage& picture) {
    double cover = 0, red = 0;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
      cover += picture.rgba[i + 3];
      red += picture.rgba[i] * picture.rgba[i + 3];
    }
    const double pixels = static_cast<double>(picture.rgba.size() / 4);
    return std::pair{cover / pixels / 255, cover > 0 ? red / cover : 0};
  };
  auto [bigCover, bigRed] = mean(big);
  auto [smallCover, smallRed] = mean(small);
  EXPECT_GT(smallCover, 0.1);
  EXPECT_NEAR(smallCover, bigCover, 0.03);
  EXPECT_NEAR(smallRed, bigRed, 8);
}

// A large picture is drawn at its own size: the snowman and the sun in shapes with one soft pixel
// at their edges, not a small emoji bitmap blurred by scaling; a word with no such drawing keeps
// its usual picture.
TEST_F(ContentMakerTest, ALargeSnowmanOrSunIsDrawnSharpAtItsSize) {
  Write(sources.pictures,
        "kind,folder,table,names,texts,pattern\n"
        "large,Big,,winter;summer;cat,,{0}\n"
        "keyword,Small,,winter,,{0}\n");
  Write(sources.emoji, "keyword,emoji\ncat,1F431\nwinter,26C4\nsummer,1F31E\n");
  auto plan = Plan(sources);
  Make(sources, plan, out, 2);
  // The share of its covered pixels that lie on a soft edge.
  auto soft = [](const Engine::DecodedImage& picture) {
    double edge = 0, covered = 0;
    for (size_t i = 3; i < picture.rgba.size(); i += 4) {
      if (picture.rgba[i] > 16) ++covered;
      if (picture.rgba[i] > 16 && picture.rgba[i] < 240) ++edge;
    }
    return covered > 0 ? edge / covered : 1.0;
  };
  auto small = Engine::ImageCodec::Decode(Read(out / "Small/winter.png"));
  ASSERT_EQ(small.info.width, 256);
  for (const char* name : {"winter", "summer"}) {
    auto big = Engine::ImageCodec::Decode(Read(out / "Big" / (std::string(name) + ".png")));
    ASSERT_EQ(big.info.width, 768) << name;
    ASSERT_EQ(big.info.height, 768) << name;
    double share = soft(big);
    EXPECT_LT(share, 0.02) << name;
    // Most of the picture is drawn.
    size_t covered = 0;
    for (size_t i = 3; i < big.rgba.size(); i += 4) covered += big.rgba[i] > 16;
    EXPECT_GT(static_cast<double>(covered) / (768.0 * 768.0), 0.15) << name;
  }
  auto cat = Engine::ImageCodec::Decode(Read(out / "Big/cat.png"));
  EXPECT_EQ(cat.info.width, 256);
}

TEST_F(ContentMakerTest, TextIsSpokenAsTextNeverAsOptions) {
  Item item{"Sounds/dash.ogg", Kind::Speech, "--version -w /tmp/x", ""};
  Make(sources, {item}, out, 1);
  auto decoded = Engine::AudioCodec::DecodeOgg(Read(out / "Sounds/dash.ogg"), "dash");
  ASSERT_TRUE(decoded);
  EXPECT_GT(decoded->length(), 0.5f);
}

TEST_F(ContentMakerTest, AMissingToolOrFontNamesThePackage) {
  struct Case {
    fs::path Sources::*field;
    const char* package;
  };
  for (auto c : {Case{&Sources::espeak, "espeak-ng"}, Case{&Sources::emojiFont, "fonts-noto-color-emoji"}}) {
    Sources broken = sources;
    broken.*c.field = fs::path(folder.Path()) / "nowhere";
    try {
      Plan(broken);
      ADD_FAILURE() << c.package;
    } catch (const MakeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.package), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentMakerTest, TablesNamingWhatTheDataLacksOrPathsOutOfTheFolderFail) {
  for (const char* line :
       {"speech,Sounds,game,no_such_column,,\n", "speech,Sounds,no_table,a,,\n",
        "speech,Sounds,game,\"a\"\"; DROP\",,\n", "effect,Sounds,,../../escape,,\n", "effect,/tmp,,x,,\n"}) {
    Write(sources.clips, std::string("kind,folder,table,clips,texts,fallback\n") + line);
    EXPECT_THROW(Plan(sources), MakeError) << line;
  }
}

TEST(EspeakPhonemesTest, IpaToEspeakCodes) {
  struct Case {
    const char* ipa;
    const char* codes;
  };
  for (auto c : {Case{"kæt", "kat"}, Case{"ˈæpəl", "'ap@l"}, Case{"dɔɡ", "dO:g"}, Case{"ˈsɝkəl", "'s3:k@l"},
                 Case{"tʃɪp", "tSIp"}, Case{"k☃t", ""}})
    EXPECT_EQ(EspeakPhonemes(c.ipa), c.codes) << c.ipa;
}

// Every sound the committed phoneme and keyword tables use can be spoken.
TEST(EspeakPhonemesTest, TheCommittedTablesHaveCodesForEverySound) {
  fs::path resources = fs::path(LUMENO_SOURCE_DIR) / "resources";
  std::ifstream phonemes(resources / "phonemes.csv");
  std::string line;
  int checked = 0;
  while (std::getline(phonemes, line))
    if (!line.empty()) {
      EXPECT_FALSE(EspeakPhonemes(line).empty()) << line;
      ++checked;
    }
  std::ifstream keywords(resources / "keywordsIPA.csv");
  while (std::getline(keywords, line)) {
    auto ipa = line.substr(line.rfind(',') + 1);
    EXPECT_FALSE(EspeakPhonemes(ipa).empty()) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// An outline is the keyword's own picture still to colour: its shape, in dark lines on white.
TEST_F(ContentMakerTest, AnOutlineIsTheKeywordsShapeInLinesOnWhite) {
  Write(sources.pictures,
        "kind,folder,table,names,texts,pattern\n"
        "keyword,Pictures_{mid},game,images,words,{0}1\n"
        "outline,Pictures_{mid},game,images,words,{0}2\n");
  auto plan = Plan(sources);
  Make(sources, plan, out, 2);
  auto full = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_cat1.png"));
  auto plain = Engine::ImageCodec::Decode(Read(out / "Pictures_7/img_cat2.png"));
  ASSERT_EQ(plain.info.width, full.info.width);
  ASSERT_EQ(plain.rgba.size(), full.rgba.size());
  int inside = 0, coloured = 0, dark = 0, white = 0, strayed = 0;
  for (size_t i = 0; i + 3 < plain.rgba.size(); i += 4) {
    const uint8_t* p = &plain.rgba[i];
    const uint8_t* f = &full.rgba[i];
    if (p[3] == 0) continue;
    ++inside;
    if (f[3] < 64) ++strayed;
    const int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
    if (spread > 40) ++coloured;
    if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++dark;
    if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
  }
  ASSERT_GT(inside, 1000);
  EXPECT_EQ(coloured, 0) << "the outline keeps the picture's colours";
  EXPECT_LT(strayed, inside / 50) << "the outline is drawn outside the picture's shape";
  EXPECT_GT(dark, inside / 20) << "no outline drawn";
  EXPECT_GT(white, inside / 2) << "the picture is not left white to colour";
}

// A landscape and a sky are wide drawn pictures, opaque from edge to edge (a board, a screen's
// background, with no empty sides) and not of one colour; the digit a sky's name ends with tints it.
TEST_F(ContentMakerTest, LandscapesAndSkiesAreWidePicturesWithNoEmptyParts) {
  Write(sources.pictures,
        "kind,folder,table,names,texts,pattern\n"
        "landscape,Boards,,meadow,,{0}\n"
        "sky,Skies,,sky1;sky2,,{0}\n");
  auto plan = Plan(sources);
  Make(sources, plan, out, 1);
  struct Case {
    const char* file;
    float aspect;
  };
  std::vector<uint8_t> firstSky;
  for (auto [file, aspect] :
       {Case{"Boards/meadow.png", 2.5f}, Case{"Skies/sky1.png", 2}, Case{"Skies/sky2.png", 2}}) {
    auto picture = Engine::ImageCodec::Decode(Read(out / file));
    ASSERT_GT(picture.info.height, 0) << file;
    EXPECT_NEAR(static_cast<float>(picture.info.width) / static_cast<float>(picture.info.height), aspect,
                0.05f)
        << file;
    size_t clear = 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
      if (picture.rgba[i + 3] < 250) ++clear;
      colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
    }
    EXPECT_EQ(clear, 0u) << file << " has see-through parts";
    EXPECT_GT(colours.size(), 50u) << file << " is one plain colour";
    if (std::string(file) == "Skies/sky1.png") firstSky = picture.rgba;
    if (std::string(file) == "Skies/sky2.png") {
      EXPECT_NE(picture.rgba, firstSky) << "the two skies share a tint";
    }
  }
}

// The sample's own tables: the shape quiz's stickers are all pictures (none a word on a card),
// and sound speaking's trailing blocks are drawn blocks.
TEST(SampleContentTest, TheShapeStickersArePicturesAndTheTrailingBlocksAreDrawn) {
  fs::path source = LUMENO_SOURCE_DIR;
  Sources sources;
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
  auto plan = Plan(sources);
  int stickers = 0;
  for (const auto& item : plan) {
    if (item.path.rfind("StickerShapes_res/", 0) != 0) continue;
    ++stickers;
    EXPECT_EQ(item.kind, Kind::Keyword) << item.path;
    EXPECT_FALSE(item.emoji.empty()) << item.path << " is a word on a card";
  }
  EXPECT_GT(stickers, 0);
  // The sticker board's list thumbnails fit its row of buttons, 100 high.
  int thumbnails = 0;
  for (const auto& item : plan)
    if (item.path.rfind("Sticker10001/", 0) == 0 && item.path.find("_thumb") != std::string::npos) {
      ++thumbnails;
      EXPECT_TRUE(item.side > 0 && item.side <= 100) << item.path << " is " << item.side;
    }
  EXPECT_EQ(thumbnails, 3);
  // The sticker board's picture is as wide as its frame: a landscape, not a square picture.
  const Item* board = nullptr;
  for (const auto& item : plan)
    if (item.path == "Sticker10001/sticker_board.png") board = &item;
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->kind, Kind::Landscape);
  // The tracing pictures' backgrounds are drawn skies, not plain colours.
  for (int i = 1; i <= 5; ++i) {
    const std::string path = "Trace_common/g_bg_trace_bg0" + std::to_string(i) + ".png";
    const Item* sky = nullptr;
    for (const auto& item : plan)
      if (item.path == path) sky = &item;
    ASSERT_NE(sky, nullptr) << path;
    EXPECT_EQ(sky->kind, Kind::Sky) << path;
  }
  for (const char* block : {"blue", "purple"}) {
    std::string path = std::string("s_speaking_activity_common/s_sa_d01_img_block_") + block + ".png";
    const Item* item = nullptr;
    for (const auto& i : plan)
      if (i.path == path) item = &i;
    ASSERT_NE(item, nullptr) << path;
    EXPECT_EQ(item->kind, Kind::Button) << path;
    EXPECT_EQ(item->text, std::string("plain:") + block);
  }
}

}  // namespace
}  // namespace ContentMaker
