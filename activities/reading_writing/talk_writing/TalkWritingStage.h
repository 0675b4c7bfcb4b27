/*
 * Declares one bridge of the game, with the sentence's logs in its lower row, the draggable
 * choices in its upper row and the routines that build and play them. SetStage comes before
 * QuestionDirect, which relies on the answer found while the bridge is built.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "activities/reading_writing/talk_writing/TalkWritingLog.h"
#include "platform/scene/Routine.h"

// the stars.
class TalkWritingStage : public Engine::MonoBehaviour {
 public:
  float totalBridgeSize = 1088;
  // Counts the right choice too: 3 means one right and two wrong.
  int fixedExampleCount = 3;
  // How much larger a choice log is drawn than a log of the bridge.
  float exampleScale = 1.7f;
  // SetStage looks up top and bottom by name if they are unset; frontwater and star have to be
  // assigned from outside.
  Engine::Ref<Engine::Transform> top, bottom, frontwater, star;
  // Makes one log under its parent.
  std::function<TalkWritingLog*(Engine::Transform* parent)> logTemplate;
  int stageCount = 0;
  int answerIndex = 0;
  std::string answer;
  // Holds the right choice first, whatever the order on the screen.
  std::vector<Engine::Ref<TalkWritingLog>> exampleLogs;
  std::vector<Engine::Ref<TalkWritingLog>> bridgeLogs;
  Engine::Ref<TalkWritingLog> questionLog, answerLog;

  void SetStage(int stage, int answerIdx);
  Engine::Routine QuestionDirect();
  Engine::Routine BridgeTutorial();
  void StageAffordance();
  void CreateStars(int count);
  void RemoveAllExamples();
  Engine::Vector3 GetQuestionPosition() const;
  Engine::Vector3 GetAnswerPosition() const;
  static std::vector<int> GetMixedSequence(int count);

 private:
  Engine::Routine CreateBridge(std::vector<std::string> segments);
  Engine::Routine CreateExamples(std::function<void(std::vector<std::string>)> onEnd);
};
