#pragma once
// Hears English speech offline with pocketsphinx and its US English model, listening for the
// sentence it is told to expect: the grammar holds that sentence whole, its words in any order
// and number, and a set of common words that stand for anything else said (so a wrong sentence
// is heard as other words, not forced onto the target), or nothing at all for silence.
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

   private:
    friend class SentenceRecognizer;
    Utterance(SentenceRecognizer& owner, ps_decoder_s* decoder, std::vector<std::string> words);
    SentenceRecognizer& owner_;
    ps_decoder_s* decoder_;
    std::vector<std::string> words_;
    bool ended_ = false;
    std::string final_;
    double resampleAt_ = 0;
  };

  // Starts hearing an utterance of `targetTranscript`. Thread-safe: each utterance has its own
  // decoder.
  std::unique_ptr<Utterance> Begin(const std::string& targetTranscript);

  // The words of a text as the grammar takes them: lower case, letters and inner apostrophes
  // only; everything else separates words.
  static std::vector<std::string> Words(const std::string& text);
  // The JSGF grammar for a sentence of `words` (already as Words gives them).
  static std::string Grammar(const std::vector<std::string>& words);

 private:
  ps_decoder_s* Take();
  void Give(ps_decoder_s* decoder);

  std::string modelFolder_;
  std::mutex mutex_;
  std::vector<ps_decoder_s*> idle_;
};

}  // namespace Peers
