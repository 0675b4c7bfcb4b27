/*
 * Tests the videos from the script text up to the finished files. The script tests call Parse,
 * Time and the subtitle functions directly; the clip test runs Plan and Make over small tables
 * written into a temporary folder; the last test looks at the videos the build has made. Finished
 * files are judged by what they hold: ProbeFile and Sound run ffprobe and ffmpeg through Output,
 * ReadSrt turns subtitles back into seconds, and Rms measures loudness inside those times. The
 * programs and fonts are named by fixed paths and have to be installed there.
 */
#include "sample/tools/VideoMaker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sample/tools/ContentMaker.h"
#include "tests/peers/TempFolder.h"

extern char** environ;

namespace ContentMaker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// What the program writes to its output (no shell); empty when it fails.
std::string Output(std::vector<std::string> args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output becomes the pipe first, then both original ends are closed, so the child keeps
  // no other hold on it.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go before reading starts; while it is open, read would never
  // report the end of the output.
  close(fds[1]);
  std::string out;
  char buffer[65536];
  // Everything is read before waitpid. The other way round, a child with more output than the pipe
  // holds would block on writing while the parent waits for it.
  for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fds[0]);
  if (spawned != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  // Output from a program that then failed is dropped, so callers don't work on half a result.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

// The file's streams and length as ffprobe reads them.
struct Probe {
  std::string video, audio;
  int width = 0, height = 0;
  double frameRate = 0, seconds = 0;
  int sampleRate = 0;
};

Probe ProbeFile(const fs::path& file) {
  Probe probe;
  // With exceptions switched off, text that is not JSON gives a discarded value. The function then
  // returns an empty Probe, whose blank codec names fail the callers' checks.
  Json json = Json::parse(Output({"/usr/bin/ffprobe", "-v", "error", "-print_format", "json", "-show_format",
                                  "-show_streams", file.string()}),
                          nullptr, false);
  if (!json.is_object()) return probe;
  for (const auto& s : json["streams"]) {
    if (s["codec_type"] == "video") {
      probe.video = s["codec_name"];
      probe.width = s["width"];
      probe.height = s["height"];
      int num = 0, den = 1;
      // ffprobe writes the rate as a fraction: "30/1" becomes 30. A zero denominator gives 0 and
      // no division.
      std::sscanf(s["r_frame_rate"].get<std::string>().c_str(), "%d/%d", &num, &den);
      probe.frameRate = den ? static_cast<double>(num) / den : 0;
    } else if (s["codec_type"] == "audio") {
      probe.audio = s["codec_name"];
      probe.sampleRate = std::stoi(s["sample_rate"].get<std::string>());
    }
  }
  // ffprobe prints the duration, like the sample rate above, as a JSON string, hence the
  // conversion.
  probe.seconds = std::stod(json["format"]["duration"].get<std::string>());
  return probe;
}

// The sound track decoded to mono samples at 8000 a second.
std::vector<float> Sound(const fs::path& file) {
  std::string pcm = Output({"/usr/bin/ffmpeg", "-nostdin", "-v", "error", "-i", file.string(), "-vn", "-ac",
                            "1", "-ar", "8000", "-f", "s16le", "-"});
  // Two bytes a sample; when ffmpeg fails there are none, and Rms then reports 0.
  std::vector<float> samples(pcm.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    int16_t v;
    // memcpy, because the bytes of a string need not be aligned for a 16-bit read.
    std::memcpy(&v, pcm.data() + 2 * i, 2);
    samples[i] = v / 32768.0f;
  }
  return samples;
}

// Root mean square loudness between two times in seconds: 1.0 to 1.5 covers samples 8000 to 11999.
// The end is cut to the track, and an empty window gives 0, so a check for sound fails when there
// is none.
double Rms(const std::vector<float>& samples, double from, double to) {
  size_t a = static_cast<size_t>(std::max(0.0, from) * 8000), b = static_cast<size_t>(to * 8000);
  b = std::min(b, samples.size());
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cues of an SRT text: index, from, to (seconds) and text.
std::vector<std::pair<std::pair<double, double>, std::string>> ReadSrt(const std::string& text) {
  std::vector<std::pair<std::pair<double, double>, std::string>> cues;
  // Strict about "\r\n" and the closing blank line. A cue that strays from the format is not
  // matched, which shows up in the callers' cue counts.
  std::regex block(
      R"((\d+)\r\n(\d\d):(\d\d):(\d\d),(\d\d\d) --> (\d\d):(\d\d):(\d\d),(\d\d\d)\r\n((?:.+\r\n)+)\r\n)");
  for (std::sregex_iterator it(text.begin(), text.end(), block), end; it != end; ++it) {
    const auto& m = *it;
    // Reads four groups from i on: hours, minutes, seconds, milliseconds. Group 2 opens the start
    // time and group 6 the end; 00:01:02,500 gives 62.5.
    auto at = [&](int i) {
      return std::stoi(m[i]) * 3600.0 + std::stoi(m[i + 1]) * 60.0 + std::stoi(m[i + 2]) +
             std::stoi(m[i + 3]) / 1000.0;
    };
    std::string words = m[10];
    // The line end that closes the cue is dropped and those inside become "\n", the form Time
    // gives a cue's text.
    words = std::regex_replace(words, std::regex("\r\n$"), "");
    words = std::regex_replace(words, std::regex("\r\n"), "\n");
    cues.push_back({{at(2), at(6)}, words});
  }
  return cues;
}

TEST(VideoScriptTest, ScriptsParseAndBrokenOnesSayWhy) {
  // The stray spaces are part of the test: names and words come out trimmed, while the "|" stays
  // in the words until Said or Time replaces it.
  auto script = Video::Parse("song; cow + duck =Moo,|quack! ;barn=Farm");
  EXPECT_EQ(script.style, Video::Style::Song);
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].pictures, (std::vector<std::string>{"cow", "duck"}));
  EXPECT_EQ(script.lines[0].words, "Moo,|quack!");
  EXPECT_EQ(Video::Said(script.lines[0].words), "Moo, quack!");
  // In order: no text, an unknown style, no lines, no "=", no picture, no words.
  for (const char* broken : {"", "film;cow=Moo", "clip", "clip;cow", "clip;=Moo", "clip;cow="})
    EXPECT_THROW(Video::Parse(broken), std::invalid_argument) << broken;
}

TEST(VideoScriptTest, ASongKeepsItsBeatAndAStoryPausesBetweenLines) {
  std::vector<Video::Line> lines(3, Video::Line{{"cow"}, "Moo|moo"});
  const double bar = Video::kBeat * Video::kBeatsPerBar;
  // With bars of 2 seconds, the voices plus 0.25 fill 2, 1 and 3 bars. The lines begin at bars 1,
  // 3 and 4, the last one's bars end at 7, and the closing bar makes 8.
  auto song = Video::Time(Video::Style::Song, lines, {3.1, 1.5, 4.2});
  ASSERT_EQ(song.cues.size(), 3u);
  // Each line starts on a bar, after one bar of tune; the song ends a bar after the last line's bars.
  EXPECT_DOUBLE_EQ(song.cues[0].from, bar);
  EXPECT_DOUBLE_EQ(song.cues[1].from, 3 * bar);
  EXPECT_DOUBLE_EQ(song.cues[2].from, 4 * bar);
  EXPECT_DOUBLE_EQ(song.length, 8 * bar);
  EXPECT_DOUBLE_EQ(song.cues[1].to, 3 * bar + 1.5 + 0.2);
  EXPECT_EQ(song.cues[0].text, "Moo\nmoo");
  // The first picture starts at 0, although its words wait for the lead-in bar.
  EXPECT_EQ(song.starts, (std::vector<double>{0, 3 * bar, 4 * bar}));
  auto story = Video::Time(Video::Style::Story, lines, {1, 2, 1});
  EXPECT_DOUBLE_EQ(story.cues[0].from, 0.8);
  // Lead 0.8, then 1 second of speech with the cue's extra 0.2, then the pause of 0.7: the second
  // line begins at 2.7.
  EXPECT_DOUBLE_EQ(story.cues[1].from, 0.8 + 1.2 + 0.7);
  EXPECT_DOUBLE_EQ(story.length, story.cues[2].to + 1.2);
  for (const auto& timing : {song, story})
    for (size_t i = 0; i + 1 < timing.cues.size(); ++i) EXPECT_LE(timing.cues[i].to, timing.cues[i + 1].from);
  // 1 hour, 2 minutes and 3.4567 seconds, rounded to the nearest millisecond.
  EXPECT_EQ(Video::SrtTime(3723.4567), "01:02:03,457");
  EXPECT_EQ(
      Video::Srt({{1.5, 4, "A\nB"}, {5, 6.25, "C"}}),
      "1\r\n00:00:01,500 --> 00:00:04,000\r\nA\r\nB\r\n\r\n2\r\n00:00:05,000 --> 00:00:06,250\r\nC\r\n\r\n");
}

// A small make: one clip with a copy and its subtitles, kept while its script stays.
TEST(VideoMakeTest, AClipIsAPlayableMp4WithItsCopyAndSubtitlesAndIsKeptUntilItsScriptChanges) {
  Peers::TempFolder folder;
  fs::path dir(folder.Path());
  Sources sources;
  sources.database = dir / "master.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(sources.database.c_str(), &db), SQLITE_OK);
  sqlite3_close(db);
  auto write = [](const fs::path& path, const std::string& text) { std::ofstream(path) << text; };
  sources.clips = dir / "clips.csv";
  // Only the headings are written here and in the pictures table, so the plan's single item comes
  // from videos.csv.
  write(sources.clips, "kind,folder,table,clips,texts,fallback\n");
  sources.pictures = dir / "pictures.csv";
  write(sources.pictures, "kind,folder,table,names,texts,pattern\n");
  sources.emoji = dir / "emoji.csv";
  write(sources.emoji, "keyword,emoji\ncat,1F431\n");
  sources.graphemes = dir / "graphemes.csv";
  write(sources.graphemes, "letters,ipa\n");
  sources.committed = dir / "committed";
  fs::create_directories(sources.committed);
  sources.espeak = "/usr/bin/espeak-ng";
  sources.emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  sources.textFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  sources.ffmpeg = "/usr/bin/ffmpeg";
  sources.videos = dir / "videos.csv";
  write(sources.videos,
        "paths,subtitles,script\nclips/cat;Streaming/a/cat,Subtitles/cat_us,\"clip;cat+zebu=The cat.\"\n");
  fs::path out = dir / "out";

  auto plan = Plan(sources);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].kind, Kind::Video);
  // One row stands for three files: the two paths, split at ";", get .mp4 and the subtitle gets
  // _us's name with .srt added.
  EXPECT_EQ(plan[0].Paths(),
            (std::vector<std::string>{"clips/cat.mp4", "Streaming/a/cat.mp4", "Subtitles/cat_us.srt"}));
  EXPECT_NE(plan[0].emoji.find("cat="), std::string::npos);
  auto made = Make(sources, plan, out, 2);
  // Counts the item and not its files: three files are written, yet the number is 1.
  EXPECT_EQ(made.written, 1);
  Probe probe = ProbeFile(out / "clips/cat.mp4");
  EXPECT_EQ(probe.video, "h264");
  EXPECT_EQ(probe.audio, "aac");
  EXPECT_EQ(probe.width, Video::kWidth);
  EXPECT_EQ(probe.height, Video::kHeight);
  EXPECT_DOUBLE_EQ(probe.frameRate, Video::kFrameRate);
  // The second path holds the same bytes as the first.
  EXPECT_EQ(ReadText(out / "Streaming/a/cat.mp4"), ReadText(out / "clips/cat.mp4"));
  auto cues = ReadSrt(ReadText(out / "Subtitles/cat_us.srt"));
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].second, "The cat.");
  // The words are heard within their subtitle and not in the quiet lead before it.
  auto sound = Sound(out / "clips/cat.mp4");
  EXPECT_GT(Rms(sound, cues[0].first.first, cues[0].first.second), 0.02);
  // A clip has no tune, so its 1 second lead should be silent. The window stops 0.1 short of the
  // cue because lossy sound coding can spread a little ahead of the first word.
  EXPECT_LT(Rms(sound, 0, cues[0].first.first - 0.1), 0.002);
  // A clip ends 1.2 seconds after its last cue. The tolerance takes in the rounding to whole video
  // and audio frames.
  EXPECT_NEAR(probe.seconds, cues[0].first.second + 1.2, 0.1);

  // The same plan over the same folder: the finished item is kept and nothing is made again.
  EXPECT_EQ(Make(sources, plan, out, 2).kept, 1);
  // The paths stay the same and only the script differs, so the new make has to be caused by the
  // script.
  write(sources.videos,
        "paths,subtitles,script\nclips/cat;Streaming/a/cat,Subtitles/cat_us,\"clip;cat=A cat.\"\n");
  auto changed = Plan(sources);
  EXPECT_EQ(Make(sources, changed, out, 2).written, 1);
  EXPECT_EQ(ReadSrt(ReadText(out / "Subtitles/cat_us.srt"))[0].second, "A cat.");
  // A script that cannot be read names the table and the row.
  write(sources.videos, "paths,subtitles,script\nclips/dog,,\"clip;dog\"\n");
  // Caught by hand so that the message can be looked at. The error has to come from Plan, before
  // any video is made.
  try {
    Plan(sources);
    ADD_FAILURE() << "a broken script is planned";
  } catch (const MakeError& e) {
    EXPECT_NE(std::string(e.what()).find("clips/dog"), std::string::npos) << e.what();
  }
}

// Puts the values of all selected columns into one list, row by row, leaving out nulls and empty
// texts. A query that cannot be prepared gives an empty list.
std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK) return out;
  while (sqlite3_step(rows) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(rows); ++c)
      if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, c)); text && *text)
        out.push_back(text);
  // Statements have to be finalized before the caller's sqlite3_close, which refuses to close a
  // connection that still has one.
  sqlite3_finalize(rows);
  return out;
}

// The build's own videos: every address the sample master data streams a song, an episode or a
// read-speaking clip from is a small, valid video; the downloaded song and the read-speaking clips are
// where the app finds them, and every song and episode has its subtitles.
TEST(SampleVideosTest, EveryVideoTheMasterDataNamesIsMadeSmallAndValidWithItsSubtitles) {
  fs::path made = LUMENO_GENERATED_RESOURCES_DIR;
  sqlite3* db = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2((fs::path(LUMENO_SOURCE_DIR) / "resources/MasterData/master_data_online.bytes").c_str(),
                      &db, SQLITE_OPEN_READONLY, nullptr),
      SQLITE_OK);
  std::vector<std::string> addresses;
  for (const char* sql : {"SELECT stream_url FROM vaz_lesson_page WHERE activity_identifier = 'song'",
                          "SELECT stream_url FROM vaz_reward", "SELECT stream_url FROM vaz_ombrans",
                          "SELECT video_id_1, video_id_2, video_id_3 FROM read_speaking_activity"}) {
    // The last query has three columns, which Column flattens, so each video id counts as an
    // address of its own.
    auto more = Column(db, sql);
    addresses.insert(addresses.end(), more.begin(), more.end());
  }
  auto subtitles = Column(db, "SELECT subtitle_file FROM vaz_reward");
  auto songs = Column(db, "SELECT file_name FROM songs");
  sqlite3_close(db);
  // An exact count, and an ASSERT: if a query came back empty, the loop below would check fewer
  // videos and still pass.
  ASSERT_EQ(addresses.size(), 9u);
  for (const auto& address : addresses) {
    SCOPED_TRACE(address);
    fs::path file = made / "Streaming" / address;
    ASSERT_TRUE(fs::exists(file));
    Probe probe = ProbeFile(file);
    EXPECT_EQ(probe.video, "h264");
    EXPECT_EQ(probe.audio, "aac");
    EXPECT_LE(probe.height, 720);
    EXPECT_GT(probe.seconds, 2.0);
    // Together with the rate limit below this bounds the size as well: a 10 second video has to
    // stay under 500,000 bytes.
    EXPECT_LE(probe.seconds, 30.0);
    // A modest rate: under 400 kbit/s, picture and sound.
    EXPECT_LT(static_cast<double>(fs::file_size(file)) * 8 / probe.seconds, 400000.0);
  }
  for (const char* clip : {"read_speaking/cat_milk", "read_speaking/dog_run", "read_speaking/bird_sing"})
    EXPECT_EQ(ReadText(made / (std::string(clip) + ".mp4")),
              ReadText(made / "Streaming" / (std::string(clip) + ".mp4")))
        << clip;
  EXPECT_TRUE(fs::exists(made / "old_macdonald/old_macdonald.mp4"));
  // Each song has a folder of its own name, with its subtitles inside.
  for (const auto& song : songs) EXPECT_TRUE(fs::exists(made / song / (song + "_us.srt"))) << song;
  for (const auto& file : subtitles) EXPECT_TRUE(fs::exists(made / "Subtitles" / (file + "_us.srt"))) << file;

  // The song's subtitles follow its words: each line is heard within its cue, louder than the tune alone
  // in the bar before the first.
  fs::path song = made / "old_macdonald/old_macdonald.mp4";
  auto cues = ReadSrt(ReadText(made / "old_macdonald/old_macdonald_us.srt"));
  ASSERT_EQ(cues.size(), 6u);
  // The line break shows that a "|" in the script reached the subtitle file as a second line.
  EXPECT_EQ(cues[0].second, "Old MacDonald had a farm,\nE-I-E-I-O!");
  auto sound = Sound(song);
  // Before the first cue only the tune plays, so this window gives the level that the voice is
  // compared with.
  double tune = Rms(sound, 0, cues[0].first.first);
  EXPECT_GT(tune, 0.001) << "the tune plays before the first words";
  for (const auto& [times, words] : cues) {
    // A cue also has the tune under it; asking for twice the tune's level shows that a voice was
    // added there.
    EXPECT_GT(Rms(sound, times.first, times.second), 2 * tune) << words;
    // A bar is 2 seconds, so a cue at 6.000 leaves 0 and one at 6.500 would leave 0.5. Whole
    // seconds are exact in a double, so the comparison needs no tolerance.
    EXPECT_DOUBLE_EQ(std::fmod(times.first, Video::kBeat * Video::kBeatsPerBar), 0) << words;
  }
  EXPECT_LT(cues.back().first.second, ProbeFile(song).seconds);
}

}  // namespace
}  // namespace ContentMaker
