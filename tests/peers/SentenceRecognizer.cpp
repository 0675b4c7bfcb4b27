#include "tests/peers/SentenceRecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Peers {
namespace {

// Common words that stand for whatever else is said; varied in their sounds so that speech
// other than the target finds its nearest ones.
constexpr const char* kOtherWords[] = {
    "a",      "the",    "is",     "it",    "in",    "on",     "at",     "to",    "of",    "and",   "or",
    "but",    "not",    "no",     "yes",   "he",    "she",    "we",     "they",  "you",   "me",    "my",
    "your",   "his",    "her",    "our",   "this",  "that",   "what",   "who",   "where", "when",  "how",
    "why",    "go",     "come",   "see",   "look",  "run",    "jump",   "sit",   "stand", "eat",   "drink",
    "play",   "sing",   "read",   "write", "draw",  "say",    "can",    "will",  "do",    "have",  "has",
    "get",    "put",    "take",   "give",  "make",  "want",   "need",   "up",    "down",  "out",   "off",
    "over",   "under",  "big",    "small", "hot",   "cold",   "fast",   "slow",  "good",  "bad",   "new",
    "old",    "one",    "two",    "three", "four",  "five",   "six",    "seven", "eight", "nine",  "ten",
    "dog",    "cat",    "fish",   "bird",  "cow",   "pig",    "duck",   "frog",  "bear",  "book",  "ball",
    "car",    "bus",    "boat",   "tree",  "sun",   "moon",   "star",   "rain",  "snow",  "water", "milk",
    "bread",  "cake",   "egg",    "hand",  "foot",  "head",   "nose",   "eye",   "ear",   "mouth", "house",
    "door",   "box",    "bed",    "cup",   "hat",   "shoe",   "sock",   "girl",  "boy",   "man",   "mom",
    "dad",    "friend", "school", "day",   "night", "time",   "home",   "park",  "zoo",   "blue",  "green",
    "yellow", "black",  "white",  "pink",  "brown", "orange", "purple", "happy", "sad",   "thank", "please",
    "hello",  "bye",    "here",   "there", "very",  "much",   "all",    "some",  "many",  "more",  "again",
    "now",    "then"};

int16_t ToPcm(float sample) {
  float clamped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

std::string SentenceRecognizer::DefaultModelFolder() { return LUMENO_POCKETSPHINX_MODELDIR "/en-us"; }

SentenceRecognizer::SentenceRecognizer(std::string modelFolder) : modelFolder_(std::move(modelFolder)) {
  // The first decoder proves the model loads.
  Give(Take());
}

SentenceRecognizer::~SentenceRecognizer() {
  for (auto* decoder : idle_) ps_free(decoder);
}

ps_decoder_s* SentenceRecognizer::Take() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto* decoder = idle_.back();
      idle_.pop_back();
      return decoder;
    }
  }
  std::string hmm = modelFolder_ + "/en-us", dict = modelFolder_ + "/cmudict-en-us.dict";
  cmd_ln_t* config =
      cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(), "-logfn", "/dev/null",
                  // Few, longer words rather than a string of short ones.
                  "-wip", "1e-4", nullptr);
  if (!config) throw std::runtime_error("the speech model's settings were refused (" + modelFolder_ + ")");
  ps_decoder_t* decoder = ps_init(config);
  cmd_ln_free_r(config);
  if (!decoder) throw std::runtime_error("the speech model cannot be loaded from " + modelFolder_);
  return decoder;
}

void SentenceRecognizer::Give(ps_decoder_s* decoder) {
  std::lock_guard lock(mutex_);
  idle_.push_back(decoder);
}

std::vector<std::string> SentenceRecognizer::Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    // Apostrophes only inside a word ("don't"), never at its ends.
    while (!word.empty() && word.back() == '\'') word.pop_back();
    size_t first = word.find_first_not_of('\'');
    if (first != std::string::npos) words.push_back(word.substr(first));
    word.clear();
  };
  for (unsigned char c : text) {
    if (std::isalpha(c) && c < 0x80)
      word += static_cast<char>(std::tolower(c));
    else if (c == '\'' && !word.empty())
      word += '\'';
    else
      flush();
  }
  flush();
  return words;
}

std::string SentenceRecognizer::Grammar(const std::vector<std::string>& words) {
  std::set<std::string> own(words.begin(), words.end());
  std::ostringstream g;
  g << "#JSGF V1.0;\ngrammar heard;\n";
  if (words.empty()) {
    g << "public <heard> = <other> *;\n";
  } else {
    // The whole sentence is the likeliest path; its words in any order next; other words last.
    g << "public <heard> = /1000/ <sentence> | /1/ <said> *;\n<sentence> =";
    for (const auto& w : words) g << ' ' << w;
    g << ";\n<said> = /2/ <own> | /1/ <other>;\n<own> = ";
    bool first = true;
    for (const auto& w : own) {
      g << (first ? "" : " | ") << w;
      first = false;
    }
    g << ";\n";
  }
  g << "<other> = ";
  bool first = true;
  for (const char* w : kOtherWords) {
    if (own.count(w)) continue;
    g << (first ? "" : " | ") << w;
    first = false;
  }
  g << ";\n";
  return g.str();
}

std::unique_ptr<SentenceRecognizer::Utterance> SentenceRecognizer::Begin(
    const std::string& targetTranscript) {
  ps_decoder_s* decoder = Take();
  std::vector<std::string> words;
  for (auto& w : Words(targetTranscript)) {
    // Words the dictionary does not know cannot be listened for.
    if (char* phones = ps_lookup_word(decoder, w.c_str())) {
      ckd_free(phones);
      words.push_back(std::move(w));
    }
  }
  std::string grammar = Grammar(words);
  if (ps_set_jsgf_string(decoder, "heard", grammar.c_str()) != 0 || ps_set_search(decoder, "heard") != 0 ||
      ps_start_utt(decoder) != 0) {
    ps_free(decoder);
    throw std::runtime_error("the speech grammar was refused");
  }
  return std::unique_ptr<Utterance>(new Utterance(*this, decoder, std::move(words)));
}

SentenceRecognizer::Utterance::Utterance(SentenceRecognizer& owner, ps_decoder_s* decoder,
                                         std::vector<std::string> words)
    : owner_(owner), decoder_(decoder), words_(std::move(words)) {}

SentenceRecognizer::Utterance::~Utterance() {
  Final();
  owner_.Give(decoder_);
}

void SentenceRecognizer::Utterance::Hear(std::span<const float> samples, int rate) {
  if (ended_ || samples.empty() || rate <= 0) return;
  std::vector<int16_t> pcm;
  if (rate == kModelRate) {
    pcm.reserve(samples.size());
    for (float s : samples) pcm.push_back(ToPcm(s));
  } else {
    // Linear interpolation onto the model's rate, continuing across chunks.
    double step = static_cast<double>(rate) / kModelRate;
    for (; resampleAt_ < static_cast<double>(samples.size()); resampleAt_ += step) {
      size_t i = static_cast<size_t>(resampleAt_);
      double t = resampleAt_ - static_cast<double>(i);
      float next = i + 1 < samples.size() ? samples[i + 1] : samples[i];
      pcm.push_back(ToPcm(static_cast<float>(samples[i] * (1 - t) + next * t)));
    }
    resampleAt_ -= static_cast<double>(samples.size());
  }
  ps_process_raw(decoder_, pcm.data(), pcm.size(), FALSE, FALSE);
}

std::string SentenceRecognizer::Utterance::Partial() {
  if (ended_) return final_;
  int32 score = 0;
  const char* hyp = ps_get_hyp(decoder_, &score);
  return hyp ? hyp : "";
}

std::string SentenceRecognizer::Utterance::Final() {
  if (ended_) return final_;
  ended_ = true;
  ps_end_utt(decoder_);
  int32 score = 0;
  const char* hyp = ps_get_hyp(decoder_, &score);
  final_ = hyp ? hyp : "";
  return final_;
}

}  // namespace Peers

#if defined(__SANITIZE_ADDRESS__)
// sphinxbase keeps parts of every grammar it parses until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsphinxbase.so\n"; }
#endif
