/*
 * Listens to speech with pocketsphinx and decides whether a target sentence was said. Begin takes
 * a decoder from a pool, gives it grammars built from the target's words and starts an utterance.
 * Hear feeds that running search and keeps a copy of the samples, and Partial reads the search's
 * guess so far. Final closes the stream and hears the copy again with up to three searches: free
 * words, the exact sentence and plain speech sounds. The utterance's destructor puts the decoder
 * back, so the recognizer must outlive its utterances.
 */
#include "services/servers/SentenceRecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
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

// Clamping comes before the conversion so that loud input cannot overflow: 1.5 becomes 32767 and
// -1.0 becomes -32767. NaN and infinities become silence.
int16_t ToPcm(float sample) {
  float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
  return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

// The most of an utterance kept for hearing it whole (two minutes); the rest is not heard.
constexpr size_t kMostSamples = 120 * SentenceRecognizer::kModelRate;

// Single spaces between words matter here: Final compares this text with the decoder's own
// hypothesis.
std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// `any` stays false both when the search could not start and when it found no path; in either case
// the other fields are not to be used.
struct Hearing {
  bool any = false;
  std::string words;
  // The score of the whole path, and the frames it covers.
  int32 score = 0;
  int frames = 0;
};

// Hears `pcm` whole, in one go (so its loudness is judged over all of it), with the search `name`.
Hearing HearWhole(ps_decoder_t* decoder, const char* name, const std::vector<int16_t>& pcm) {
  Hearing h;
  // The decoder must have no utterance open at this point, or starting a new one fails.
  if (ps_set_search(decoder, name) != 0 || ps_start_utt(decoder) != 0) return h;
  ps_process_raw(decoder, pcm.data(), pcm.size(), FALSE, TRUE);
  ps_end_utt(decoder);
  const char* hyp = ps_get_hyp(decoder, &h.score);
  if (!hyp) return h;
  h.any = true;
  // The hypothesis text belongs to the decoder and is copied before its next use.
  h.words = hyp;
  h.frames = ps_get_n_frames(decoder);
  return h;
}

}  // namespace

std::string SentenceRecognizer::DefaultModelFolder() { return LUMENO_POCKETSPHINX_MODELDIR "/en-us"; }

SentenceRecognizer::SentenceRecognizer(std::string modelFolder) : modelFolder_(std::move(modelFolder)) {
  // The first decoder proves the model loads.
  Give(Take());
}

// Frees only the decoders that are idle, so every utterance must have been destroyed before this
// runs.
SentenceRecognizer::~SentenceRecognizer() {
  for (auto* decoder : idle_) ps_free(decoder);
}

// Hands over a decoder that the caller must Give back or free. The lock covers only the pool, so a
// slow model load does not hold up other threads; the pool grows as more utterances run at once.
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
  // The decoder holds its own reference to the settings, so ours is released whether or not
  // ps_init succeeded.
  cmd_ln_free_r(config);
  if (!decoder) throw std::runtime_error("the speech model cannot be loaded from " + modelFolder_);
  // Free speech sounds, what the target sentence is weighed against.
  std::string phones = modelFolder_ + "/en-us-phone.lm.bin";
  if (ps_set_allphone_file(decoder, "sounds", phones.c_str()) != 0) {
    ps_free(decoder);
    throw std::runtime_error("the speech sounds model cannot be loaded from " + phones);
  }
  return decoder;
}

void SentenceRecognizer::Give(ps_decoder_s* decoder) {
  std::lock_guard lock(mutex_);
  idle_.push_back(decoder);
}

// Splits text into lower-case words of ASCII letters and inner apostrophes; everything else ends a
// word. "Don't stop!" gives "don't" and "stop", "dogs'" gives "dogs", and a curly apostrophe
// splits "don’t" into "don" and "t".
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

// Lets any run of words be heard, with the target's words as a group weighted two to one over the
// common ones. The set drops repeats, and a target word is left out of <other> so that it is
// listed only once: for "the cat", <own> is "cat | the" and <other> has neither. Without target
// words there is no <own> rule, as it would be empty.
std::string SentenceRecognizer::Grammar(const std::vector<std::string>& words) {
  std::set<std::string> own(words.begin(), words.end());
  std::ostringstream g;
  g << "#JSGF V1.0;\ngrammar said;\n";
  if (own.empty()) {
    g << "public <said> = <other> *;\n";
  } else {
    g << "public <said> = <word> *;\n<word> = /2/ <own> | /1/ <other>;\n<own> = ";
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

// Accepts the words in exactly this order and nothing else. `words` must not be empty, or the rule
// would have no body; Begin checks that before calling.
std::string SentenceRecognizer::SentenceGrammar(const std::vector<std::string>& words) {
  return "#JSGF V1.0;\ngrammar sentence;\npublic <sentence> = " + Joined(words) + ";\n";
}

std::unique_ptr<SentenceRecognizer::Utterance> SentenceRecognizer::Begin(
    const std::string& targetTranscript) {
  ps_decoder_s* decoder = Take();
  std::vector<std::string> words;
  for (auto& w : Words(targetTranscript)) {
    // Words the dictionary does not know cannot be listened for.
    if (char* phones = ps_lookup_word(decoder, w.c_str())) {
      ckd_free(phones);
      // An unknown word is dropped from the target itself, so Final compares with, and can return,
      // the sentence without it.
      words.push_back(std::move(w));
    }
  }
  std::string said = Grammar(words);
  bool refused = ps_set_jsgf_string(decoder, "said", said.c_str()) != 0;
  // With no known words, a "sentence" search from the decoder's earlier use may remain; Final
  // returns before using it when `words_` is empty.
  if (!words.empty())
    refused = refused || ps_set_jsgf_string(decoder, "sentence", SentenceGrammar(words).c_str()) != 0;
  if (refused || ps_set_search(decoder, "said") != 0 || ps_start_utt(decoder) != 0) {
    // This decoder is freed, not returned to the pool, since its searches may be only partly set.
    ps_free(decoder);
    throw std::runtime_error("the speech grammar was refused");
  }
  return std::unique_ptr<Utterance>(new Utterance(*this, decoder, std::move(words)));
}

// Takes over a decoder whose utterance is already started. The margin stays NaN until Final has
// measured one, which tells "not measured" from a low score.
SentenceRecognizer::Utterance::Utterance(SentenceRecognizer& owner, ps_decoder_s* decoder,
                                         std::vector<std::string> words)
    : owner_(owner),
      decoder_(decoder),
      words_(std::move(words)),
      margin_(std::numeric_limits<float>::quiet_NaN()) {}

SentenceRecognizer::Utterance::~Utterance() {
  // When Final was never called the utterance is still open, and the next Begin could not start
  // one on this decoder.
  if (!ended_) ps_end_utt(decoder_);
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
    // `resampleAt_` is a position in input samples, counted from the start of this chunk. The last
    // sample has no neighbour yet, so it stands in for its own successor.
    for (; resampleAt_ < static_cast<double>(samples.size()); resampleAt_ += step) {
      size_t i = static_cast<size_t>(resampleAt_);
      double t = resampleAt_ - static_cast<double>(i);
      float next = i + 1 < samples.size() ? samples[i + 1] : samples[i];
      pcm.push_back(ToPcm(static_cast<float>(samples[i] * (1 - t) + next * t)));
    }
    // Carries the overshoot into the next chunk. With a step of 3 and 10 samples, positions 0, 3,
    // 6 and 9 are read, 12 ends the loop, and the next chunk starts at 2.
    resampleAt_ -= static_cast<double>(samples.size());
  }
  ps_process_raw(decoder_, pcm.data(), pcm.size(), FALSE, FALSE);
  // Only the copy for Final is limited; the running search above still gets every sample.
  size_t room = kMostSamples - std::min(kMostSamples, pcm_.size());
  pcm_.insert(pcm_.end(), pcm.begin(), pcm.begin() + static_cast<std::ptrdiff_t>(std::min(room, pcm.size())));
}

std::string SentenceRecognizer::Utterance::Partial() {
  if (ended_) return final_;
  int32 score = 0;
  const char* hyp = ps_get_hyp(decoder_, &score);
  return hyp ? hyp : "";
}

std::string SentenceRecognizer::Utterance::Final() {
  if (ended_) return final_;
  // Set first, so that later calls return the same text and the destructor does not end the
  // utterance twice.
  ended_ = true;
  ps_end_utt(decoder_);
  if (pcm_.empty()) return final_;
  // The free-word result is the answer unless the checks below replace it. A three-word target is
  // still tried when four words were heard, but not when five were.
  final_ = HearWhole(decoder_, "said", pcm_).words;
  // The sentence is heard when it fits clearly better than free speech sounds do, and not much
  // more was said than it holds (a short target fits inside a longer sentence).
  if (words_.empty() || Words(final_).size() > words_.size() + 1) return final_;
  Hearing sentence = HearWhole(decoder_, "sentence", pcm_);
  if (!sentence.any || sentence.words != Joined(words_)) return final_;
  Hearing sounds = HearWhole(decoder_, "sounds", pcm_);
  if (!sounds.any || sounds.frames <= 0) return final_;
  // Dividing by the frames makes long and short utterances comparable. Scores are logarithmic,
  // higher being better: -5200 for the sentence against -5000 for the sounds over 100 frames gives
  // -2.
  margin_ = static_cast<float>(sentence.score - sounds.score) / static_cast<float>(sounds.frames);
  if (margin_ >= kTargetMargin) final_ = sentence.words;
  return final_;
}

}  // namespace Peers

#if defined(__SANITIZE_ADDRESS__)
// sphinxbase keeps parts of every grammar it parses until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsphinxbase.so\n"; }
#endif
