/*
 * Plays the server side of a streamed speech-scoring exchange: a JSON opening, then one Ogg Vorbis
 * file per binary message, then an empty binary message that ends the audio. Serve runs one
 * connection from start to end, answering with partial results and a final one, or with the
 * misbehaviour that the chosen Answer asks for. It fills a Session of its own as it goes and at
 * the end adds it to sessions_, where Sessions waits for it. Answer, told transcript and
 * recognizer are copied when a connection starts, so changing them affects later connections only.
 */
#include "services/servers/SpeechSocketPeer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Peers {
namespace {

struct Memory {
  const std::string* data;
  size_t at = 0;
};

// Follows the contract of fread: it returns whole items, and 0 at the end of the data. `at` never
// passes the size, so the subtraction cannot wrap.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  size_t n = std::min(size * count, m->data->size() - m->at);
  std::memcpy(out, m->data->data() + m->at, n);
  m->at += n;
  return size ? n / size : 0;
}

// Decodes a whole Ogg Vorbis file into `samples` (mono); the frames it holds, or an error text.
long DecodeOgg(const std::string& bytes, int expectedRate, std::string& error, std::vector<float>& samples) {
  Memory memory{&bytes};
  // Without a seek function vorbisfile treats the data as a stream and reads it forward only.
  // Without a close function ov_clear leaves the string alone, which belongs to the caller.
  ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
  OggVorbis_File file;
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
    error = "a binary message is not an Ogg Vorbis file";
    return -1;
  }
  vorbis_info* info = ov_info(&file, -1);
  if (info->channels != 1 || info->rate != expectedRate)
    error = "a chunk has " + std::to_string(info->channels) + " channels at " + std::to_string(info->rate) +
            " Hz, not mono at " + std::to_string(expectedRate);
  long frames = 0;
  float** pcm = nullptr;
  int section = 0;
  for (;;) {
    long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == 0) break;
    // Frames decoded before the damage stay in `samples` and in the count. This text replaces an
    // earlier one about the format.
    if (n < 0) {
      error = "a chunk's audio is damaged";
      break;
    }
    if (info->channels == 1) samples.insert(samples.end(), pcm[0], pcm[0] + n);
    frames += n;
  }
  ov_clear(&file);
  return frames;
}

// Words of `heard` over the words of `target`: 1 when the same, 0 when nothing matches.
float WordScore(const std::string& target, const std::string& heard) {
  auto a = SentenceRecognizer::Words(target), b = SentenceRecognizer::Words(heard);
  if (a.empty() || b.empty()) return 0;
  // Edit distance by words, kept in a single row: row[j] is the cost of turning the target words
  // so far into the first j heard ones, and `diagonal` saves the value about to be overwritten.
  // "the cat sat" heard as "the cat" has distance 1.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  // Divided by the target's length, so that example scores 1 - 1/3, about 0.67. Extra words can
  // push the distance above that length: "cat" heard as "a cat sat" has 2 / 1, which is capped at
  // 1 and scores 0.
  return 1.0f - std::min(1.0f, static_cast<float>(row[b.size()]) / static_cast<float>(a.size()));
}

// The first `count` words, with case and punctuation kept: "The cat sat." with 2 gives "The cat".
// A count beyond the end gives them all.
std::string Words(const std::string& text, int count) {
  std::istringstream in(text);
  std::string word, out;
  for (int i = 0; i < count && in >> word; ++i) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace

SpeechSocketPeer::SpeechSocketPeer(Answer answer, int port)
    : answer_(answer),
      server_(
          std::make_unique<WebSocketPeer>([this](WebSocketPeer::Connection& c) { Serve(c); }, false, port)) {}

// The server goes first, while the mutex, the condition and the session list that Serve uses still
// exist.
SpeechSocketPeer::~SpeechSocketPeer() { server_.reset(); }

void SpeechSocketPeer::SetAnswer(Answer answer) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
}

void SpeechSocketPeer::SetHeard(std::optional<std::string> transcript) {
  std::lock_guard lock(mutex_);
  heard_ = std::move(transcript);
}

void SpeechSocketPeer::SetRecognizer(std::shared_ptr<SentenceRecognizer> recognizer) {
  std::lock_guard lock(mutex_);
  recognizer_ = std::move(recognizer);
}

void SpeechSocketPeer::SetKeptSessions(std::size_t count) {
  std::lock_guard lock(mutex_);
  keptSessions_ = count;
}

void SpeechSocketPeer::SetOnSession(std::function<void(const Session&)> onSession) {
  std::lock_guard lock(mutex_);
  onSession_ = std::move(onSession);
}

std::string SpeechSocketPeer::Url() const { return server_->Url() + "/speech/stream"; }
int SpeechSocketPeer::Port() const { return server_->Port(); }

// After 30 seconds it returns what there is, even if that is fewer than `count`. Only sessions
// still kept are counted, so with SetKeptSessions(2) a wait for 3 runs the full time.
std::vector<SpeechSocketPeer::Session> SpeechSocketPeer::Sessions(std::size_t count) const {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(30), [&] { return sessions_.size() >= count; });
  return sessions_;
}

int SpeechSocketPeer::FinishedConnections() const { return server_->FinishedConnections(); }

int SpeechSocketPeer::AcceptedConnections() const { return server_->AcceptedConnections(); }

void SpeechSocketPeer::Serve(WebSocketPeer::Connection& c) {
  Session s;
  Answer answer;
  {
    std::lock_guard lock(mutex_);
    answer = answer_;
  }
  auto keep = [&] {
    std::function<void(const Session&)> onSession;
    {
      std::lock_guard lock(mutex_);
      sessions_.push_back(s);
      // The oldest go first: with 2 to keep, sessions 1, 2, 3 become 2, 3. A keptSessions_ of 0
      // keeps them all.
      if (keptSessions_ > 0 && sessions_.size() > keptSessions_)
        sessions_.erase(sessions_.begin(), sessions_.end() - static_cast<std::ptrdiff_t>(keptSessions_));
      onSession = onSession_;
    }
    changed_.notify_all();
    // Called without the lock, so the listener may use this peer's setters.
    if (onSession) onSession(s);
  };
  // This copy keeps the recognizer alive when SetRecognizer replaces it during the connection. The
  // utterance refers to its recognizer, so it is declared later and thus destroyed earlier.
  std::shared_ptr<SentenceRecognizer> recognizer;
  std::optional<std::string> told;
  {
    std::lock_guard lock(mutex_);
    recognizer = recognizer_;
    told = heard_;
  }
  // What was said is what it is told, else what the recognizer heard, else the target.
  std::unique_ptr<SentenceRecognizer::Utterance> utterance;
  auto Heard = [&](const Session& session) {
    if (told) return *told;
    if (utterance) return utterance->Final();
    return session.targetTranscript;
  };
  // Calls Heard only when there is no utterance to ask, because Final would end the utterance in
  // mid-stream. A known text grows by one word with each chunk instead.
  auto HeardSoFar = [&](const Session& session) {
    if (!told && utterance) return utterance->Partial();
    return Words(Heard(session), session.chunks);
  };
  try {
    auto first = c.Read();
    if (first.closed) {
      s.violations.push_back("closed before the first message");
      return keep();
    }
    auto opening = nlohmann::json::parse(first.data, nullptr, false);
    if (!first.text) s.violations.push_back("the first message is not text");
    // Types are checked before the members are read, so a bad opening is recorded rather than
    // thrown. The session still goes on, without an utterance.
    if (opening.is_discarded() || !opening.is_object() || !opening.contains("targetTranscript") ||
        !opening["targetTranscript"].is_string() || !opening.contains("sampleRate") ||
        !opening["sampleRate"].is_number_integer()) {
      s.violations.push_back("the first message is not {targetTranscript, sampleRate}: " + first.data);
    } else {
      s.targetTranscript = opening["targetTranscript"];
      s.sampleRate = opening["sampleRate"];
      if (recognizer && !told) {
        try {
          utterance = recognizer->Begin(s.targetTranscript);
        } catch (const std::exception& e) {
          // Without an utterance the target itself then counts as what was heard.
          s.violations.push_back(std::string("the recognizer could not listen: ") + e.what());
        }
      }
    }
    if (answer == Answer::CloseAtOnce) {
      // Recorded before the close, so that sessions are listed in the order the client made them.
      keep();
      c.Close(1000, "");
      return;
    }
    bool erred = false;
    for (;;) {
      auto m = c.Read();
      if (m.closed) {
        s.violations.push_back("the client closed the socket");
        return keep();
      }
      if (m.text) {
        s.violations.push_back("a text message after the first: " + m.data);
        continue;
      }
      if (m.data.empty()) {
        s.ended = true;
        break;
      }
      if (s.ended) s.violations.push_back("audio after the end of the audio");
      std::string error;
      std::vector<float> samples;
      // A chunk that is not Ogg Vorbis is recorded with -1 frames and still counts as a chunk.
      long frames = DecodeOgg(m.data, s.sampleRate, error, samples);
      if (!error.empty()) s.violations.push_back(error);
      if (utterance) utterance->Hear(samples, s.sampleRate);
      s.chunkFrames.push_back(frames);
      ++s.chunks;
      if (answer == Answer::Drop) {
        c.Drop();
        return keep();
      }
      if (answer == Answer::NotJson && s.chunks == 1) c.Write("this is not json", true);
      // RFC 6455 has servers send unmasked frames and valid UTF-8 text, so these two go out raw.
      // No result follows them.
      if (answer == Answer::MaskedFrame || answer == Answer::NotUtf8) {
        c.WriteRaw(answer == Answer::MaskedFrame ? std::string("\x81\x82\x01\x02\x03\x04\x69\x6b", 8)
                                                 : std::string("\x81\x02\xc3\x28", 4));
        c.ReadRawToEnd();
        return keep();
      }
      // The error is sent once, at the first chunk; the partial results go on after it, starting
      // with that same chunk.
      if (answer == Answer::ErrorThenScores && !erred) {
        erred = true;
        c.Write(R"({"errorType": "ThrottlingException", "errorMessage": "Rate exceeded"})", true);
      }
      if (answer == Answer::Scores || answer == Answer::Fragmented || answer == Answer::ErrorThenScores) {
        nlohmann::json partial{{"score", 0.5}, {"isPartial", true}, {"transcript", HeardSoFar(s)}};
        c.Write(partial.dump(), true);
      }
    }
    // The client has ended its audio by now and gets no final result; the session is kept only
    // once the connection closes.
    if (answer == Answer::Silent) {
      // Waits for the client to give up.
      for (;;)
        if (c.Read().closed) break;
      return keep();
    }
    std::string heard = Heard(s);
    // Only a recognizer's transcript is scored by its words. A told transcript gets kFinalScore
    // however far it is from the target.
    float score = utterance ? WordScore(s.targetTranscript, heard) : kFinalScore;
    nlohmann::json final{{"score", score}, {"isPartial", false}, {"transcript", heard}};
    // Set before writing, so a client that drops the connection during the write still leaves the
    // result in its session.
    s.finalTranscript = heard;
    s.finalScore = score;
    if (answer == Answer::Fragmented) {
      final["padding"] = std::string(1500, 'x');
      c.WriteFragmented(final.dump(), true, 100);
    } else {
      c.Write(final.dump(), true);
    }
    c.Close(1000, "");
  } catch (const std::exception&) {
    // The client dropped the connection.
  }
  // Reached after a normal close and after an exception alike; in the second case the session
  // holds what was gathered up to then.
  keep();
}

}  // namespace Peers
