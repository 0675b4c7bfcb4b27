#pragma once
// Hears English speech offline with pocketsphinx and its US English model, listening for the
// sentence it is told to expect. At the end of an utterance the whole of it is heard at once: the
// target sentence is heard when its words fit the audio clearly better than free speech sounds do
// (per frame of speech); otherwise what was said is heard as the target's words in any order and
// number and a set of common words standing for anything else, or nothing at all for silence.
// While the utterance runs, partial results come from that second grammar.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s;

namespace Peers {

class SentenceRecognizer {
 public:
  // The rate the model hears at; other rates are resampled to it.
  static constexpr int kModelRate = 16000;
  // How much better (log score per frame of speech) the target sentence must fit than free
  // speech sounds to be heard as said.
  static constexpr float kTargetMargin = 12.0f;

  // std::runtime_error when the model cannot be loaded from `modelFolder` (its en-us folder and
  // dictionary).
  explicit SentenceRecognizer(std::string modelFolder = DefaultModelFolder());
  ~SentenceRecognizer();
  SentenceRecognizer(const SentenceRecognizer&) = delete;
  SentenceRecognizer& operator=(const SentenceRecognizer&) = delete;

  static std::string DefaultModelFolder();

  // One utterance, heard as it comes.
  class Utterance {
   public:
    ~Utterance();
    Utterance(const Utterance&) = delete;
    Utterance& operator=(const Utterance&) = delete;
    // Mono samples in -1..1 at `rate` Hz.
    void Hear(std::span<const float> samples, int rate);
    // The words heard so far, lower case, separated by one space; empty for none.
    std::string Partial();
    // Ends the utterance: the words heard in all.
    std::string Final();
    // The target's words the grammar listens for (those the dictionary knows).
    const std::vector<std::string>& TargetWords() const { return words_; }
    // After Final: by how much the target sentence fitted better than free speech sounds, per
    // frame of its words; NaN when it did not fit at all (or nothing was heard).
    float TargetMargin() const { return margin_; }

   private:
    friend class SentenceRecognizer;
    Utterance(SentenceRecognizer& owner, ps_decoder_s* decoder, std::vector<std::string> words);
    SentenceRecognizer& owner_;
    ps_decoder_s* decoder_;
    std::vector<std::string> words_;
    bool ended_ = false;
    std::string final_;
    double resampleAt_ = 0;
    // All that was heard, at the model's rate.
    std::vector<int16_t> pcm_;
    float margin_;
  };

  // Starts hearing an utterance of `targetTranscript`. Thread-safe: each utterance has its own
  // decoder.
  std::unique_ptr<Utterance> Begin(const std::string& targetTranscript);

  // The words of a text as the grammar takes them: lower case, letters and inner apostrophes
  // only; everything else separates words.
  static std::vector<std::string> Words(const std::string& text);
  // The JSGF grammar of what else may be said instead of a sentence of `words` (already as Words
  // gives them): its words and the common words, in any order and number.
  static std::string Grammar(const std::vector<std::string>& words);
  // The JSGF grammar of exactly the sentence of `words`.
  static std::string SentenceGrammar(const std::vector<std::string>& words);

 private:
  ps_decoder_s* Take();
  void Give(ps_decoder_s* decoder);

  std::string modelFolder_;
  std::mutex mutex_;
  std::vector<ps_decoder_s*> idle_;
};

}  // namespace Peers
