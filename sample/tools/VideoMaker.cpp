/*
 * Turns a script text into an MP4 and matching subtitles. Parse yields lines of pictures and
 * words; Make has each line spoken, measures the voices and hands their lengths to Time. The
 * Timing that comes back then steers the sound mix, the picture list, the length given to ffmpeg
 * and the subtitles, which is what keeps voice, picture and text together. Intermediate files live
 * in a TempFolder that is removed on return and on a throw alike. A bad script raises
 * std::invalid_argument, file and program trouble std::runtime_error.
 */
#include "sample/tools/VideoMaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "platform/assets/ImageCodec.h"

// POSIX leaves this declaration to the program. Run passes it on so that the child gets the same
// environment.
extern char** environ;

namespace ContentMaker::Video {

namespace fs = std::filesystem;

namespace {

// The mix, the WAV and the AAC track share this rate, so voices are brought to it before they are
// added sample by sample.
constexpr int kAudioRate = 44100;
constexpr int kStripHeight = 400;
// An upper limit: Strip makes the pictures smaller when a line has too many to fit at this size.
constexpr int kPictureSide = 320;

// Text of nothing but white space gives an empty string; without the npos check substr would throw
// std::out_of_range.
std::string Trim(const std::string& s) {
  auto begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string piece; std::getline(in, piece, sep);) out.push_back(piece);
  // getline yields nothing after a closing separator, so the empty last piece is added by hand:
  // "a;" gives "a" and "", while "" gives no pieces. A script ending in ";" thus has an empty last
  // line, which Parse refuses.
  if (!s.empty() && s.back() == sep) out.emplace_back();
  return out;
}

// A folder of its own, removed with this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lumeno-video-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change, and it
    // makes the folder for the owner alone.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for a video");
    path_ = pattern;
  }
  ~TempFolder() {
    // The error_code form does not throw on a failed removal, which matters in a destructor that
    // may run while another exception is under way.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Two copies would each remove the same folder, the first while the second still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteFile(const fs::path& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// 16-bit mono WAV.
void WriteWav(const fs::path& path, const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> out;
  // Bytes are pushed lowest first, as WAV wants, whatever the byte order of the machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own first 8 bytes: the 44-byte header less 8, plus
  // the data. One second at 44100 has 88200 data bytes and stores 88236.
  u32(36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format chunk is 16 bytes long: plain PCM, one channel, the rate, bytes per second, bytes
  // per sample frame, bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(bytes);
  for (float s : samples) {
    // Tune and voice are added together and can pass 1.0; the clamp turns that into a flat peak
    // where the cast to 16 bits could otherwise flip the sign.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    u16(static_cast<uint16_t>(v));
  }
  WriteFile(path, out.data(), out.size());
}

// Runs the program with these arguments (no shell); its error output goes to `log`.
void Run(const std::vector<std::string>& args, const fs::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With no input to read, the child cannot stop to wait for a terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // posix_spawn wants pointers to changeable characters and a closing null, so argv points into
  // this copy, which has to live until the call returns.
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The first argument is used as a path, with no search through PATH. The error comes back as the
  // return value and not in errno.
  int spawned = posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot run " + args[0] + ": " + std::strerror(spawned));
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal counts as failed too. The log is read here, while the caller's
  // temporary folder still exists.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    auto text = ReadFile(log);
    throw std::runtime_error(args[0] + " failed: " + Trim(std::string(text.begin(), text.end())));
  }
}

// The sky behind the pictures: a tint of its own for each style, clouds and low hills.
std::vector<uint8_t> Background(Style style) {
  // Rows follow the order of the Style values, Song, Story, Clip; a change to that enum has to be
  // matched here.
  const float tops[3][3] = {{110, 185, 245}, {60, 70, 140}, {130, 205, 235}};
  const float* top = tops[static_cast<int>(style)];
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4));
  struct Disc {
    float x, y, r;
    uint8_t c[3];
  };
  // Painted in this order, so later discs cover earlier ones: clouds, sun or moon, the far hills,
  // then the darker near hills.
  std::vector<Disc> discs;
  for (auto [x, y, r] : {std::tuple{190.f, 120.f, 44.f},
                         {245.f, 100.f, 56.f},
                         {300.f, 124.f, 40.f},
                         {860.f, 90.f, 34.f},
                         {905.f, 74.f, 44.f},
                         {950.f, 92.f, 30.f}})
    discs.push_back({x, y, r, {255, 255, 255}});
  // The sun by day; a pale moon over a story's dusk.
  if (style == Style::Story)
    discs.push_back({1120, 110, 50, {245, 242, 215}});
  else
    discs.push_back({1120, 110, 60, {255, 224, 110}});
  // Centres lie below the frame, so only the caps show: the far hills rise to y = 860 - 300 = 560,
  // the near ones to 940 - 340 = 600.
  for (float x = -80; x < 1400; x += 330) discs.push_back({x, 860, 300, {150, 204, 140}});
  for (float x : {100.f, 600.f, 1130.f}) discs.push_back({x, 940, 340, {112, 184, 96}});
  for (int y = 0; y < kHeight; ++y) {
    // The sky pales downwards and stops changing at y = 560, where the far hills begin. Halfway,
    // at y = 280, t is 0.4 and a song's red is 110 + 140 * 0.4 = 166.
    float t = std::min(1.0f, static_cast<float>(y) / 560) * 0.8f;
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
      for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(top[i] + (250 - top[i]) * t));
      p[3] = 255;
    }
  }
  // Each disc over the pixels it can touch, with a soft edge.
  for (const auto& d : discs) {
    // The box is cut to the frame because the hills reach past its edges, where the pixel index
    // would leave the buffer or land in another row.
    int x0 = std::max(0, static_cast<int>(d.x - d.r - 1)),
        x1 = std::min(kWidth, static_cast<int>(d.x + d.r + 2));
    int y0 = std::max(0, static_cast<int>(d.y - d.r - 1)),
        y1 = std::min(kHeight, static_cast<int>(d.y + d.r + 2));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Coverage of the pixel: 1 from half a pixel inside the rim, 0.5 on it, 0 from half a
        // pixel outside.
        float a = std::clamp(
            d.r - std::hypot(static_cast<float>(x) - d.x, static_cast<float>(y) - d.y) + 0.5f, 0.0f, 1.0f);
        if (a <= 0) continue;
        uint8_t* p = &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
        for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(std::lround(p[i] * (1 - a) + d.c[i] * a));
      }
  }
  return rgba;
}

// A line's pictures side by side on a clear strip as wide as the video.
std::vector<uint8_t> Strip(const Line& line, const Tools& tools) {
  // All zero means fully clear, so the sky shows wherever no picture is drawn.
  std::vector<uint8_t> strip(static_cast<size_t>(kWidth * kStripHeight * 4), 0);
  int count = static_cast<int>(line.pictures.size());
  int gap = 60;
  // Leaves a gap on both sides of each picture. Three pictures could be 346 wide and are held to
  // 320; four get (1280 - 300) / 4 = 245. The max guards the division when there are none.
  int side = std::min(kPictureSide, (kWidth - gap * (count + 1)) / std::max(1, count));
  // Centres the row: two pictures of 320 start at x = 290 and 670 and end at 990, with 290 left
  // over on the right as well.
  int x = (kWidth - count * side - (count - 1) * gap) / 2;
  int y = (kStripHeight - side) / 2;
  for (const auto& keyword : line.pictures) {
    auto png = tools.picture(keyword);
    auto image = Engine::ImageCodec::Decode(png);
    int w = image.info.width, h = image.info.height;
    // The sampler below indexes by width and height alone, so the pixel data has to match them
    // exactly.
    if (w <= 0 || h <= 0 || image.rgba.size() != static_cast<size_t>(w * h * 4))
      throw std::runtime_error("no picture of \"" + keyword + "\"");
    // Bilinear, on colours weighed by their alpha.
    auto at = [&](int px, int py, int c) {
      // Neighbours beyond the border repeat the edge pixel.
      px = std::clamp(px, 0, w - 1);
      py = std::clamp(py, 0, h - 1);
      const uint8_t* p = &image.rgba[static_cast<size_t>((py * w + px) * 4)];
      // Weighing by alpha keeps the unseen colour of clear pixels from tinting the picture's soft
      // edges.
      return c == 3 ? static_cast<float>(p[3]) : static_cast<float>(p[c]) * p[3] / 255.0f;
    };
    for (int row = 0; row < side; ++row)
      for (int col = 0; col < side; ++col) {
        // Maps pixel centres to pixel centres. Shrinking 640 to 320, column 0 lands at 0.5 * 2 -
        // 0.5 = 0.5, an even blend of source columns 0 and 1.
        float sx = (static_cast<float>(col) + 0.5f) * static_cast<float>(w) / static_cast<float>(side) - 0.5f;
        float sy = (static_cast<float>(row) + 0.5f) * static_cast<float>(h) / static_cast<float>(side) - 0.5f;
        // floor and not a plain cast, since an enlarged picture starts below zero: from 160 to
        // 320, column 0 gives -0.25, so x0 is -1 and fx 0.75.
        int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
        float v[4];
        for (int c = 0; c < 4; ++c)
          v[c] = (at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx) * (1 - fy) +
                 (at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx) * fy;
        uint8_t* out = &strip[static_cast<size_t>(((y + row) * kWidth + x + col) * 4)];
        // PNG stores colours not weighed by alpha, so the weight is divided out again; a fully
        // clear pixel has nothing to divide by and stays black.
        float a = v[3] / 255.0f;
        for (int c = 0; c < 3; ++c)
          out[c] = a > 0 ? static_cast<uint8_t>(std::clamp(v[c] / a, 0.0f, 255.0f)) : 0;
        out[3] = static_cast<uint8_t>(std::clamp(v[3], 0.0f, 255.0f));
      }
    x += side + gap;
  }
  return strip;
}

// Mono samples at kAudioRate from the speaker's rate (linear).
std::vector<float> Resampled(const std::vector<float>& in, int rate) {
  if (rate == kAudioRate || in.empty()) return in;
  // 22050 samples at 22050 a second become 44100, so the duration is kept.
  size_t n = static_cast<size_t>(static_cast<double>(in.size()) * kAudioRate / rate);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    // Position in the input: from 22050, output sample 1 falls at 0.5, the mean of inputs 0 and 1.
    // The last sample stands in for a neighbour past the end.
    double at = static_cast<double>(i) * rate / kAudioRate;
    size_t i0 = static_cast<size_t>(at);
    size_t i1 = std::min(i0 + 1, in.size() - 1);
    double f = at - static_cast<double>(i0);
    out[i] = static_cast<float>(in[std::min(i0, in.size() - 1)] * (1 - f) + in[i1] * f);
  }
  return out;
}

// A soft tune on every beat: a low note on the bar, a higher one on the others.
void AddTune(std::vector<float>& mix, double length) {
  // Old MacDonald's first bars, over and over (G G G D E E D).
  const double notes[] = {392.0, 392.0, 392.0, 293.7, 329.6, 329.6, 293.7, 293.7};
  // Only whole beats get a note; a remainder shorter than a beat stays without a new one.
  int beats = static_cast<int>(length / kBeat);
  for (int b = 0; b < beats; ++b) {
    double f = notes[b % 8];
    size_t start = static_cast<size_t>(b * kBeat * kAudioRate);
    // Shorter than the 0.5 second beat, so one note ends before the next begins.
    size_t n = static_cast<size_t>(0.4 * kAudioRate);
    // The first beat of a bar is marked by loudness; pitch comes from the table, whose eight notes
    // span two bars.
    float level = b % kBeatsPerBar == 0 ? 0.12f : 0.08f;
    for (size_t i = 0; i < n && start + i < mix.size(); ++i) {
      double t = static_cast<double>(i) / kAudioRate;
      // A 5 ms rise avoids a click at the start of the note, then the sound dies away like a
      // plucked string.
      double env = std::exp(-t * 7) * std::min(1.0, t * 200);
      mix[start + i] += static_cast<float>(
          level * env *
          (std::sin(2 * std::numbers::pi * f * t) + 0.3 * std::sin(2 * std::numbers::pi * f * 0.5 * t)));
    }
  }
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", s);
  return text;
}

}  // namespace

Script Parse(const std::string& text) {
  auto parts = Split(text, ';');
  if (parts.empty()) throw std::invalid_argument("an empty video script");
  Script script;
  std::string style = Trim(parts[0]);
  if (style == "song")
    script.style = Style::Song;
  else if (style == "story")
    script.style = Style::Story;
  else if (style == "clip")
    script.style = Style::Clip;
  else
    throw std::invalid_argument("not a video style: \"" + style + "\" (song, story or clip)");
  for (size_t i = 1; i < parts.size(); ++i) {
    // Split at the first "=", so a later one stays in the words. A ";" cannot appear in the words,
    // as it has already ended the line.
    auto eq = parts[i].find('=');
    if (eq == std::string::npos) throw std::invalid_argument("a video line without \"=\": " + parts[i]);
    Line line;
    // Empty names are passed over: "cow++duck" gives two pictures.
    for (const auto& p : Split(parts[i].substr(0, eq), '+'))
      if (!Trim(p).empty()) line.pictures.push_back(Trim(p));
    line.words = Trim(parts[i].substr(eq + 1));
    if (line.pictures.empty() || line.words.empty())
      throw std::invalid_argument("a video line needs pictures and words: " + parts[i]);
    script.lines.push_back(std::move(line));
  }
  if (script.lines.empty()) throw std::invalid_argument("a video script without lines");
  return script;
}

std::string Said(const std::string& words) {
  std::string out = words;
  std::replace(out.begin(), out.end(), '|', ' ');
  return out;
}

Timing Time(Style style, const std::vector<Line>& lines, const std::vector<double>& spoken) {
  Timing timing;
  const double bar = kBeat * kBeatsPerBar;
  // Lead-in before the first words, pause between lines, time after the last.
  double lead = style == Style::Song ? bar : style == Style::Story ? 0.8 : 1.0;
  double pause = style == Style::Story ? 0.7 : 0.4;
  double tail = style == Style::Song ? bar : 1.2;
  double at = lead;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A line without a measured length counts as silent.
    double said = i < spoken.size() ? spoken[i] : 0;
    // The first picture shows from the very start, covering the lead-in before its words.
    double start = i == 0 ? 0 : at;
    Cue cue;
    cue.from = at;
    cue.to = at + said + 0.2;
    std::string text = lines[i].words;
    std::replace(text.begin(), text.end(), '|', '\n');
    cue.text = text;
    // A song moves on by whole bars: 3.1 seconds of speech make ceil(3.35 / 2) = 2 bars, so a line
    // begun at 2 is followed at 6. The 0.25 allowed is more than the 0.2 a cue lingers. A story
    // line of 1 second begun at 0.8 has its cue end at 2.0 and the next begin at 2.7.
    double next = style == Style::Song ? at + std::ceil((said + 0.25) / bar) * bar : cue.to + pause;
    timing.cues.push_back(std::move(cue));
    timing.starts.push_back(start);
    // After the last line this is where another would have begun. A song adds its closing bar to
    // it; the other styles count from the last cue's end instead.
    at = next;
  }
  // A song ends on a bar.
  timing.length =
      style == Style::Song ? at + tail : (timing.cues.empty() ? lead : timing.cues.back().to) + tail;
  // A cue ends before the next begins.
  for (size_t i = 0; i + 1 < timing.cues.size(); ++i)
    timing.cues[i].to = std::min(timing.cues[i].to, timing.cues[i + 1].from);
  return timing;
}

std::string SrtTime(double seconds) {
  // Rounding once, before the split into fields, lets a carry run through: 59.9996 becomes 60000
  // ms and prints 00:01:00,000. Negative times print as zero.
  long ms = std::lround(std::max(0.0, seconds) * 1000);
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%03ld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

std::string Srt(const std::vector<Cue>& cues) {
  std::string out;
  for (size_t i = 0; i < cues.size(); ++i) {
    out += std::to_string(i + 1) + "\r\n" + SrtTime(cues[i].from) + " --> " + SrtTime(cues[i].to) + "\r\n";
    for (const auto& line : Split(cues[i].text, '\n')) out += line + "\r\n";
    // The blank line is what ends a cue in SubRip.
    out += "\r\n";
  }
  return out;
}

Made Make(const Script& script, const Tools& tools) {
  // Declared first, so it is destroyed after the other locals, and also when a step below throws.
  TempFolder temp;
  const fs::path& dir = temp.path();
  Made made;

  std::vector<std::vector<float>> voices;
  std::vector<double> spoken;
  for (const auto& line : script.lines) {
    voices.push_back(Resampled(tools.speak(Said(line.words)), tools.rate));
    // Measured after resampling, so the length given to Time is that of the samples really mixed.
    spoken.push_back(static_cast<double>(voices.back().size()) / kAudioRate);
  }
  made.timing = Time(script.style, script.lines, spoken);
  const Timing& timing = made.timing;

  std::vector<float> mix(static_cast<size_t>(timing.length * kAudioRate), 0.0f);
  if (script.style == Style::Song) AddTune(mix, timing.length);
  for (size_t i = 0; i < voices.size(); ++i) {
    size_t start = static_cast<size_t>(timing.cues[i].from * kAudioRate);
    // Whatever would run past the end of the mix is dropped.
    for (size_t s = 0; s < voices[i].size() && start + s < mix.size(); ++s)
      mix[start + s] += voices[i][s] * 0.9f;
  }
  WriteWav(dir / "sound.wav", mix, kAudioRate);

  auto background = Background(script.style);
  auto png = Engine::ImageCodec::EncodePng(background, kWidth, kHeight, 4);
  WriteFile(dir / "background.png", png.data(), png.size());
  // The pictures change as each line begins; the last one is named twice, as the list format asks.
  std::string list = "ffconcat version 1.0\n";
  for (size_t i = 0; i < script.lines.size(); ++i) {
    auto strip = Strip(script.lines[i], tools);
    auto bytes = Engine::ImageCodec::EncodePng(strip, kWidth, kStripHeight, 4);
    std::string name = "line" + std::to_string(i) + ".png";
    WriteFile(dir / name, bytes.data(), bytes.size());
    // A picture stays until the next line starts, the last one to the end: starts 0, 6, 8 and a
    // length of 16 give 6, 2 and 8 seconds.
    double end = i + 1 < script.lines.size() ? timing.starts[i + 1] : timing.length;
    list += "file " + name + "\nduration " + Seconds(end - timing.starts[i]) + "\n";
    if (i + 1 == script.lines.size()) list += "file " + name + "\n";
  }
  WriteFile(dir / "pictures.txt", list.data(), list.size());

  // The pictures move: a song's bounce on the beat, a story's slow sway, a clip's gentle bob.
  std::string base = std::to_string((kHeight - kStripHeight) / 2 - 20);
  // The overlay's y grows downwards, so subtracting lifts the strip. abs(sin(PI*t/0.5)) is 0 on
  // each beat, so a song's pictures land on the beat and rise up to 40 pixels between.
  std::string motion =
      script.style == Style::Song    ? "x=(W-w)/2:y=" + base + "-40*abs(sin(PI*t/" + Seconds(kBeat) + "))"
      : script.style == Style::Story ? "x=(W-w)/2+50*sin(2*PI*t/5):y=" + base + "+10*sin(2*PI*t/2.5)"
                                     : "x=(W-w)/2:y=" + base + "-16*abs(sin(PI*t/0.8))";
  std::string rate = std::to_string(kFrameRate);
  // Input 0, a single image, is looped without end and given fresh time stamps; input 1 is the
  // picture list. eval=frame works out the motion anew for each frame, and shortest=1 ends the
  // endless background with the list.
  std::string graph = "[0:v]format=yuv420p,loop=loop=-1:size=1:start=0,setpts=N/" + rate +
                      "/TB[bg];[1:v]fps=" + rate + ",format=yuva420p[p];[bg][p]overlay=" + motion +
                      ":eval=frame:format=yuv420:shortest=1[v]";
  fs::path out = dir / "video.mp4";
  // Input 2 is the sound. The -t cuts picture and sound to the timed length, -g puts a key frame
  // at least every 2 seconds, and dropping metadata with the bitexact flags keeps varying details
  // such as encoder versions out of the file.
  Run({tools.ffmpeg.string(),
       "-nostdin",
       "-v",
       "error",
       "-y",
       "-i",
       (dir / "background.png").string(),
       "-f",
       "concat",
       "-safe",
       "0",
       "-i",
       (dir / "pictures.txt").string(),
       "-i",
       (dir / "sound.wav").string(),
       "-filter_complex",
       graph,
       "-map",
       "[v]",
       "-map",
       "2:a",
       "-c:v",
       "libx264",
       "-preset",
       "veryfast",
       "-tune",
       "animation",
       "-crf",
       "30",
       "-pix_fmt",
       "yuv420p",
       "-r",
       rate,
       "-g",
       std::to_string(kFrameRate * 2),
       "-c:a",
       "aac",
       "-b:a",
       "64k",
       "-ac",
       "1",
       "-ar",
       std::to_string(kAudioRate),
       "-t",
       Seconds(timing.length),
       "-map_metadata",
       "-1",
       "-fflags",
       "+bitexact",
       "-flags:v",
       "+bitexact",
       "-flags:a",
       "+bitexact",
       "-movflags",
       "+faststart",
       out.string()},
      dir / "ffmpeg.log");
  // Read into memory now, because the folder goes away when this function returns.
  made.mp4 = ReadFile(out);
  made.srt = Srt(timing.cues);
  return made;
}

}  // namespace ContentMaker::Video
