#pragma once
// Diagnostics. EngineFileDebug ("EngineFileDebug", kept across loads; created by the root object
// only while the engine log is on) writes every engine log message of one enabling into a JSON
// array file "DebugLog.<yyyy.MM.dd.HH.mm.ss>.json" in "<persistent>/<AppDataRootFolder>/DebugLog/":
// a line "[", the messages as objects {"t","tm","l","s"} separated by ",\n", then "\n]" when
// disabled. A file that received nothing is deleted. UnhandledExceptionCatcher writes exceptions
// nothing else handled to the engine log, always.
#include <exception>
#include <fstream>
#include <string>

#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"

namespace Common {

class EngineFileDebug : public Engine::MonoBehaviour {
 public:
  static inline std::string fileName;  // not used
  std::string filePath;
  std::string filePathFull;
  int count = 0;

  void UpdateFilePath();
  void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  // Ends the file now (the process is about to end).
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::ofstream fileWriter_;
  int sink_ = 0;
};

class UnhandledExceptionCatcher {
 public:
  // Writes the exception at exception level; something that is not an exception is ignored.
  static void Report(std::exception_ptr error);
};

// The other phone platform's settings holder: nothing to hold on this one.
class iOSSetting {};

}  // namespace Common
