#include "app/root/EngineFileDebug.h"

#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflection.h"

namespace Common {

namespace {
struct LogLine {
  std::string t, tm, l, s;
  VESK_FIELDS(LogLine, void, t, tm, l, s)
};

const char* LogTypeName(Engine::LogType type) {
  switch (type) {
    case Engine::LogType::Error:
      return "Error";
    case Engine::LogType::Assert:
      return "Assert";
    case Engine::LogType::Warning:
      return "Warning";
    case Engine::LogType::Exception:
      return "Exception";
    case Engine::LogType::Log:
      break;
  }
  return "Log";
}

std::string Stamp() { return Engine::DateTime::Now().ToString("yyyy.MM.dd.HH.mm.ss"); }
}  // namespace

void EngineFileDebug::UpdateFilePath() {
  filePath = Engine::Format("{0}/{1}/{2}/", Engine::Application::PersistentDataPath(),
                            CommonGlobalStateData::AppDataRootFolder(), "DebugLog");
  Engine::Files::CreateDirectory(filePath);
  filePathFull = filePath + "DebugLog." + Stamp() + ".json";
}

void EngineFileDebug::OnEnable() {
  UpdateFilePath();
  count = 0;
  fileWriter_.open(filePathFull, std::ios::binary | std::ios::trunc);
  fileWriter_ << "[\n" << std::flush;
  Engine::Ref<EngineFileDebug> self(this);
  sink_ = Engine::Log::AddSink([self](const Engine::LogEntry& entry) {
    if (self) self->HandleLog(entry.message, "", entry.type);
  });
}

void EngineFileDebug::HandleLog(const std::string& message, const std::string& stackTrace,
                                Engine::LogType type) {
  if (!fileWriter_.is_open()) return;
  if (count > 0) fileWriter_ << ",\n";
  fileWriter_ << Utils::Json::Serialize(LogLine{LogTypeName(type), Stamp(), message, stackTrace}, nullptr,
                                        true)
              << std::flush;
  ++count;
}

void EngineFileDebug::Close() {
  if (sink_) Engine::Log::RemoveSink(sink_);
  sink_ = 0;
  if (fileWriter_.is_open()) {
    fileWriter_ << "\n]" << std::flush;
    fileWriter_.close();
  }
  if (count < 1 && !filePathFull.empty() && Engine::Files::FileExists(filePathFull))
    Engine::Files::Delete(filePathFull);
}

void EngineFileDebug::OnDisable() { Close(); }

void UnhandledExceptionCatcher::Report(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
  }
}

}  // namespace Common
