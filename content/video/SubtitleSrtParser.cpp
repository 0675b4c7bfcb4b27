/*
 * Turns SubRip text into an ordered list of immutable, shared blocks and follows playback through
 * that list. Load splits the text into lines and runs them through a three-state reader (index,
 * time, text), using ParseInt and ParseTimeSpan to accept or skip a line. GetForTime then keeps a
 * cursor, subtitleCouter, and the block last handed out, buffSubtitle; it is meant to be polled
 * with the current time, and FindSubtitleByTime moves the cursor after a jump.
 */
#include "content/video/SubtitleSrtParser.h"

#include <charconv>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"

namespace VeskMedia {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Accepts \n, \r\n and a lone \r as line ends. The piece after the last line end is added even
// when empty, so "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is cleared before it is filled again.
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  lines.push_back(std::move(line));
  return lines;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus sign, so a plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "3" and " 3 " pass, "3a" does not.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Digits only, at most `maxDigits`, within [0, max].
std::optional<long long> Number(std::string_view text, std::size_t maxDigits, long long max) {
  // The digit limit is checked before the loop, which also keeps the sum far below overflow.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

}  // namespace

// One shared blank block, created at the first call.
const std::shared_ptr<const SubtitleBlock>& SubtitleBlock::Blank() {
  static const auto blank = std::make_shared<const SubtitleBlock>();
  return blank;
}

std::optional<double> SubtitleSrtParser::ParseTimeSpan(std::string_view text) {
  text = Trim(text);
  long long days = 0;
  auto firstColon = text.find(':');
  if (firstColon == std::string_view::npos) return std::nullopt;
  // The dot is looked for before the first colon alone, so the dot of the seconds' fraction is not
  // taken for the one after the days. In "1.00:00" it splits off 1 day and leaves "00:00", which
  // gives 86400 s.
  auto dot = text.substr(0, firstColon).find('.');
  if (dot != std::string_view::npos) {
    auto d = Number(text.substr(0, dot), 8, 10675199);
    if (!d) return std::nullopt;
    days = *d;
    text.remove_prefix(dot + 1);
    // Removing the days has shifted the text, so the colon's position must be found again.
    firstColon = text.find(':');
  }
  auto hours = Number(text.substr(0, firstColon), 2, 23);
  if (!hours) return std::nullopt;
  text.remove_prefix(firstColon + 1);
  auto secondColon = text.find(':');
  // Without a second colon substr takes all the rest, so "00:10" is ten minutes, 600 s.
  auto minutes = Number(text.substr(0, secondColon), 2, 59);
  if (!minutes) return std::nullopt;
  double seconds = 0;
  if (secondColon != std::string_view::npos) {
    text.remove_prefix(secondColon + 1);
    auto point = text.find('.');
    auto whole = Number(text.substr(0, point), 2, 59);
    if (!whole) return std::nullopt;
    seconds = static_cast<double>(*whole);
    if (point != std::string_view::npos) {
      auto fraction = text.substr(point + 1);
      auto digits = Number(fraction, 7, 9999999);
      if (!digits) return std::nullopt;
      // The scale follows the number of digits, leading zeros included: "25" is 25 / 100 = 0.25
      // and "025" is 25 / 1000 = 0.025.
      double scale = 1;
      for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
      seconds += static_cast<double>(*digits) / scale;
    }
  }
  return static_cast<double>(days) * 86400.0 + static_cast<double>(*hours) * 3600.0 +
         static_cast<double>(*minutes) * 60.0 + seconds;
}

std::string SubtitleSrtParser::Code(eLanguage language) {
  std::string code(Engine::EnumName(language));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

std::optional<std::string> SubtitleSrtParser::FindText(const std::string& clipName, eLanguage language) {
  std::string code = language == eLanguage::NONE ? std::string() : Code(language);
  auto asset = ::Resources::Load<Engine::TextAsset>(clipName + "/" + clipName + "_" + code);
  if (!asset)
    asset =
        ::Resources::Load<Engine::TextAsset>(std::string(commonSubtitlePath) + "/" + clipName + "_" + code);
  if (!asset) return std::nullopt;
  return asset->text();
}

SubtitleSrtParser::SubtitleSrtParser(const std::string& clipName, eLanguage language) {
  Load(FindText(clipName, language));
}

SubtitleSrtParser::SubtitleSrtParser(std::optional<std::string> text) { Load(std::move(text)); }

void SubtitleSrtParser::Load(std::optional<std::string> text) {
  if (!text) {
    Debug::LogWarning("Subtitle file is null");
    // Returns before anything is changed, so blocks loaded earlier stay in place.
    return;
  }
  std::vector<Block> blocks;
  eReadState state = eReadState::Index;
  std::string accumulated;
  int index = 0;
  double from = 0, to = 0;
  auto lines = Lines(*text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    switch (state) {
      case eReadState::Index:
        // Blank lines and stray text are passed over here until a line is a whole number.
        if (auto number = ParseInt(line)) {
          index = *number;
          state = eReadState::Time;
        }
        break;
      case eReadState::Time: {
        // The pieces below are views into this copy, so it has to live until both times are
        // parsed.
        std::string times = line;
        for (char& c : times)
          if (c == ',') c = '.';
        std::vector<std::string_view> pieces;
        std::string_view rest = times;
        for (;;) {
          auto arrow = rest.find("-->");
          auto piece = rest.substr(0, arrow);
          if (!piece.empty()) pieces.push_back(piece);
          if (arrow == std::string_view::npos) break;
          rest.remove_prefix(arrow + 3);
        }
        // A line that does not hold two valid times leaves the state at Time, so the next line is
        // tried with the same index.
        if (pieces.size() != 2) break;
        auto start = ParseTimeSpan(pieces[0]);
        auto end = ParseTimeSpan(pieces[1]);
        if (!start || !end) break;
        from = *start;
        to = *end;
        state = eReadState::Text;
        break;
      }
      case eReadState::Text:
        // The break goes between text lines, so the stored text has none at its end.
        if (!accumulated.empty() && !line.empty()) accumulated += "\n";
        accumulated += line;
        // The second condition closes the last block of a text that does not end in a blank line.
        if (line.empty() || i + 1 == lines.size()) {
          blocks.push_back(
              std::make_shared<const SubtitleBlock>(SubtitleBlock{index, from, to, to - from, accumulated}));
          accumulated.clear();
          state = eReadState::Index;
        }
        break;
    }
  }
  subtitles = std::move(blocks);
  subtitleCouter = 0;
  // The cursor and the remembered block belong to the old list and must be reset with it.
  buffSubtitle = nullptr;
}

// Each block is returned once on entry; while time stays inside it the result is null. From is
// inclusive and To exclusive, so a block from 1 to 2 is entered at 1.0 and over at 2.0. A cursor
// past the last block goes back to 0 in a call that returns null.
SubtitleSrtParser::Block SubtitleSrtParser::GetForTime(double time) {
  if (!subtitles || subtitles->empty()) return nullptr;
  if (subtitleCouter >= static_cast<int>(subtitles->size())) {
    subtitleCouter = 0;
    return nullptr;
  }
  if (buffSubtitle) {
    if (buffSubtitle->From <= time && time < buffSubtitle->To) return nullptr;
    // A time before the remembered block means a seek back; a time past the end of the cursor's
    // block means a jump ahead. Both need a search instead of a single step.
    if (buffSubtitle->From > time)
      FindSubtitleByTime(time);
    else if ((*subtitles)[static_cast<std::size_t>(subtitleCouter)]->To < time)
      FindSubtitleByTime(time);
  }
  const Block& block = (*subtitles)[static_cast<std::size_t>(subtitleCouter)];
  if (block->From <= time && time < block->To) {
    buffSubtitle = block;
    ++subtitleCouter;
    return block;
  }
  // Steps past one finished block per call, so the cursor catches up over several calls.
  if (block->To < time) ++subtitleCouter;
  return nullptr;
}

// Scans from the front, so the first of overlapping blocks wins. When no block covers the time,
// the cursor stays where it was.
SubtitleSrtParser::Block SubtitleSrtParser::FindSubtitleByTime(double time) {
  if (!subtitles) return nullptr;
  for (std::size_t i = 0; i < subtitles->size(); ++i) {
    const Block& block = (*subtitles)[i];
    if (block->From <= time && time < block->To) {
      subtitleCouter = static_cast<int>(i);
      return block;
    }
  }
  return nullptr;
}

}  // namespace VeskMedia
