#pragma once
// Makes the pictures and voices of the sample content: reads which clip and picture names the
// sample master data uses (through the committed tables of sample/content/), and writes each one
// into a folder tree that the built-in resources search after the committed one: keyword pictures
// from the colour emoji font (else the word on a card), letters and written words drawn as text,
// speech from espeak-ng encoded as Ogg Vorbis, effects as generated tones, the videos of songs,
// stories and clips from those pictures and voices (through ffmpeg) with their subtitles. A name a
// committed resource already has is left to it. Work runs on several threads; an output whose
// recipe is unchanged is kept.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ContentMaker {

// What the make reads and where it writes.
struct Sources {
  std::filesystem::path database;     // the built sample master data (SQLite)
  std::filesystem::path clips;        // clips.csv
  std::filesystem::path pictures;     // pictures.csv
  std::filesystem::path emoji;        // emoji.csv
  std::filesystem::path graphemes;    // graphemes.csv: letters -> IPA
  std::filesystem::path keywordsIpa;  // keyword,accent,IPA
  std::filesystem::path committed;    // the committed resources (their names win)
  std::filesystem::path espeak;       // the espeak-ng program
  std::filesystem::path emojiFont;    // NotoColorEmoji.ttf
  std::filesystem::path textFont;     // a bold sans font for cards and letters
  std::filesystem::path videos;       // videos.csv (none: no videos)
  std::filesystem::path ffmpeg;       // the ffmpeg program (for the videos)
};

enum class Kind {
  Speech,
  Phoneme,
  Effect,
  Keyword,
  Letter,
  Button,
  Word,
  Card,
  Scoop,
  Landscape,
  Sky,
  Video,
  Key
};

// One file to make: its path below the output folder (with extension) and what goes in it.
struct Item {
  std::string path;
  Kind kind = Kind::Speech;
  // Speech: the words; phoneme: espeak-ng phoneme codes; effect: the tone's name; keyword and
  // letter: the text (and `emoji`, code points as UTF-8, when the keyword has one); word: the text
  // written in one line on a picture as wide as it needs; button: its
  // shape ("play", "keyword" or "plain") and colour name, as "play:yellow"; card: the colour name
  // of its rim (a light card face for a picture or a word); landscape: nothing (a wide meadow under
  // the sky, a board for stickers); sky: the digit the name ends with picks the sky's tint (a wide
  // sky with clouds over low hills, a screen's background); video: its script (VideoMaker.h), with
  // `emoji` the emoji of its pictures ("keyword=emoji" joined by ";"); key: the text as a keyboard
  // key's face, 100 pixels high and wider for more letters (shown at twice its pixels).
  std::string text;
  std::string emoji;
  // A keyword picture's side in pixels when it is made smaller than the usual (a list's thumbnail).
  int side = 0;
  // A keyword picture drawn as its outline and inner lines on white (a picture still to colour).
  bool outline = false;
  // A video's further copies (paths with extension) and its subtitles (SRT), when it has them.
  std::vector<std::string> copies{};
  std::string subtitles{};
  // Every path the item writes.
  std::vector<std::string> Paths() const;
  // All that decides the file's bytes: an unchanged recipe keeps the file.
  std::string Recipe() const;
};

// A missing tool, font or input file, or a table that names something the data lacks.
class MakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every file to make, in path order, without the names the committed resources already have.
std::vector<Item> Plan(const Sources& sources);

struct Made {
  int written = 0;  // new or changed files
  int kept = 0;     // files whose recipe was unchanged
  int removed = 0;  // files of an earlier make that the plan no longer has
};

// Writes the plan into `out` with `threads` workers; removes what an earlier make left there
// that the plan no longer has (the folder belongs to the make alone).
Made Make(const Sources& sources, const std::vector<Item>& plan, const std::filesystem::path& out,
          int threads);

// Espeak-ng phoneme codes for IPA text ("kæt" -> "k'at"); empty when a symbol has no code.
std::string EspeakPhonemes(const std::string& ipa);

}  // namespace ContentMaker
