#pragma once
// The sample's videos: a script of lines, each with its pictures and its words, made into an MP4
// (H.264 and AAC) by the ffmpeg program, with SubRip subtitles timed as the words are spoken. A song
// keeps a steady beat: every line starts on a bar and a soft tune plays under the voice; a story or a
// clip speaks its lines one after another with short pauses.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ContentMaker::Video {

enum class Style { Song, Story, Clip };

struct Line {
  std::vector<std::string> pictures;  // keywords, each drawn as the content's picture of it
  std::string words;                  // "|" breaks a subtitle line
};

struct Script {
  Style style = Style::Clip;
  std::vector<Line> lines;
};

// "song", "story" or "clip" then the lines, all split by ";": "pic+pic=words". std::invalid_argument
// when the style is unknown, a line has no "=", no words or no picture.
Script Parse(const std::string& text);

// Where a line's words fall, in seconds from the start.
struct Cue {
  double from = 0;
  double to = 0;
  std::string text;  // the subtitle: lines joined by "\n"
};

struct Timing {
  std::vector<Cue> cues;
  std::vector<double> starts;  // where each line begins (its picture shows from there)
  double length = 0;           // the whole video
};

constexpr double kBeat = 0.5;  // a song's beat
constexpr int kBeatsPerBar = 4;

// The lines' timing from how long each takes to say.
Timing Time(Style style, const std::vector<Line>& lines, const std::vector<double>& spoken);
// The cues as SubRip text, numbered from 1, with "\r\n" line ends.
std::string Srt(const std::vector<Cue>& cues);
// "HH:MM:SS,mmm".
std::string SrtTime(double seconds);
// The words as said: the subtitle's breaks are spaces.
std::string Said(const std::string& words);

struct Tools {
  std::filesystem::path ffmpeg;
  // Mono samples at `rate` of the words said.
  std::function<std::vector<float>(const std::string& words)> speak;
  int rate = 22050;
  // The content's picture of the keyword (PNG, square).
  std::function<std::vector<uint8_t>(const std::string& keyword)> picture;
};

struct Made {
  std::vector<uint8_t> mp4;
  std::string srt;
  Timing timing;
};

// Frame size and rate of every video.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrameRate = 30;

// Runs ffmpeg in a folder of its own below the system's temporary folder (removed after). A
// failure throws std::runtime_error with ffmpeg's own words.
Made Make(const Script& script, const Tools& tools);

}  // namespace ContentMaker::Video
