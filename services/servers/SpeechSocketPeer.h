#pragma once
// The streaming recognition service on 127.0.0.1 (port 0). It holds each connection to the wire
// format as strictly as the real service: a first text message with a JSON object of a string
// "targetTranscript" and an integer "sampleRate"; then binary messages, each one whole, non-empty
// Ogg Vorbis file of mono audio at that rate (decoded here to prove it); an empty binary message
// to end. Anything else is kept as a violation. How it answers is the test's choice; what it hears
// is what it is told, else what its recognizer heard in the audio, else the target itself.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/servers/SentenceRecognizer.h"
#include "services/servers/WebSocketPeer.h"

namespace Peers {

class SpeechSocketPeer {
 public:
  enum class Answer {
    // A partial result per chunk (the first words of what is heard), the final result at the end,
    // then the close handshake.
    Scores,
    // As Scores, with the final result padded past 1024 bytes and sent in 100-byte fragments.
    Fragmented,
    // An error answer after the first chunk, then as Scores.
    ErrorThenScores,
    // The close handshake right after the first message, without any result.
    CloseAtOnce,
    // The TCP connection dropped after the first chunk.
    Drop,
    // Reads everything and never answers or closes.
    Silent,
    // A text that is not JSON after the first chunk.
    NotJson,
    // After the first chunk, a frame that breaks the protocol (masked, or a text that is not
    // UTF-8); then nothing but waiting for the client to hang up.
    MaskedFrame,
    NotUtf8,
  };

  // What one connection sent.
  struct Session {
    std::string targetTranscript;
    int sampleRate = 0;
    int chunks = 0;
    // Decoded length of each chunk, in frames.
    std::vector<long> chunkFrames;
    bool ended = false;
    // The transcript and score of the final result, when one was sent.
    std::optional<std::string> finalTranscript;
    float finalScore = 0;
    std::vector<std::string> violations;
  };

  // The score of the final result (without a recognizer).
  static constexpr float kFinalScore = 0.875f;

  // On `port` when it is not 0 (PortTaken when another socket holds it), else on a free one.
  explicit SpeechSocketPeer(Answer answer = Answer::Scores, int port = 0);
  ~SpeechSocketPeer();

  std::string Url() const;
  int Port() const;
  // How connections made from now on are answered.
  void SetAnswer(Answer answer);
  // What the child is heard to say from now on: the transcript of the results (none: what the
  // recognizer hears, or the target without one).
  void SetHeard(std::optional<std::string> transcript);
  // Hears the audio of the connections made from now on (none: hears the target). Its final
  // result's score is the share of the target's words heard, by word edit distance.
  void SetRecognizer(std::shared_ptr<SentenceRecognizer> recognizer);
  // Sessions whose connection has ended, in the order they ended, once `count` have (or 30 s
  // have passed).
  std::vector<Session> Sessions(std::size_t count = 1) const;
  // Keeps only the latest `count` sessions (a long-running server's; 0: all).
  void SetKeptSessions(std::size_t count);
  // Hears each session as its connection ends (on the connection's thread).
  void SetOnSession(std::function<void(const Session&)> onSession);
  int FinishedConnections() const;
  int AcceptedConnections() const;

 private:
  void Serve(WebSocketPeer::Connection& connection);

  Answer answer_;
  std::optional<std::string> heard_;
  std::shared_ptr<SentenceRecognizer> recognizer_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Session> sessions_;
  std::size_t keptSessions_ = 0;
  std::function<void(const Session&)> onSession_;
  std::unique_ptr<WebSocketPeer> server_;
};

}  // namespace Peers
