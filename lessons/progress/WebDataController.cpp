/*
 * Reads progress from the server and reports completed pages to it, writing no file of its own.
 * ClearContent copies the page being played from the global state, SendCompletion sends it, and
 * the record changes only after the server accepts. The server's answers arrive in callbacks that
 * hold a weak handle to the store's life and return before touching the store once that has
 * expired.
 */
#include "lessons/progress/WebDataController.h"

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Text.h"
#include "web/WebServerManager.h"

namespace Lessons {

void WebDataController::Load(Action onComplete) {
  // Set before the answer arrives, so IsLoad is already true while the records are still empty.
  dataInfo_ = std::make_unique<ContentDataInfo>();
  std::weak_ptr<int> life = life_;
  WebServerManager::Instance().LessonList(
      [this, life, onComplete](std::shared_ptr<GALauncherListAck> answer) {
        if (life.expired()) return;
        // Starts from a record for each lesson of the table, since UpdateDataInfo only replaces
        // existing records and ignores lessons the table lacks. With no answer, the lessons stay
        // uncleared and onComplete still runs.
        dataInfo_ = RecordsOfLessonTable();
        if (answer)
          for (const auto& lesson : answer->lessons) dataInfo_->UpdateDataInfo(LessonDataInfo(lesson));
        if (onComplete) onComplete();
      });
}

void WebDataController::ClearContent(Action onComplete) {
  lessonId_ = *GlobalStateData::vaz_lesson_mid;
  exerciseInfo_ = *GlobalStateData::exerciseInfo;
  SendCompletion(std::move(onComplete));
}

void WebDataController::SendCompletion(Action onComplete) {
  std::string pageId = exerciseInfo_.strContentID;
  std::weak_ptr<int> life = life_;
  WebServerManager::Instance().CompleteExercise(
      pageId, [this, life, pageId, onComplete](std::shared_ptr<GALauncherCompleteExerciseAck> answer) {
        if (life.expired()) return;
        // Without an answer onComplete is held back: one choice in the box sends the completion
        // again, the other restarts the application.
        if (!answer) {
          Debug::LogError("completion of " + pageId + " has no answer");
          MessageBoxPopup::ShowMessageBox(
              CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"),
              [this, onComplete] { SendCompletion(onComplete); }, [] { LessonRoot::ReStartApplication(); });
          return;
        }
        // A refused completion says so in words and the lesson goes on, but the page is not marked:
        // the server did not record it.
        if (answer->errCode != ErrCode::NONE) {
          MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(Engine::EnumName(answer->errCode)),
                                          [onComplete] {
                                            if (onComplete) onComplete();
                                          });
          return;
        }
        LessonSession::KeepTryMeLesson(Engine::Strings::ToLower(answer->trymeLessonMId));
        LessonDataInfo& record = RecordOf(lessonId_);
        record.ClearExercise(pageId);
        isCompelteContent_ = true;
        record.ClearLastExercise(pageId, DefineUtil::GetCurrUnixTimeMilliseconds());
        if (onComplete) onComplete();
      });
}

void WebDataController::OpenLesson(const std::string&, Action onComplete) {
  // Opening a lesson changes no record and sends nothing here, so the caller simply goes on.
  if (onComplete) onComplete();
}

// Adds an empty record in memory, even before a load; the server is not told.
void WebDataController::AddLessonDataInfo(const std::string& lessonId, Action onComplete) {
  if (!dataInfo_) dataInfo_ = std::make_unique<ContentDataInfo>();
  dataInfo_->AddDataInfo(LessonDataInfo(lessonId));
  if (onComplete) onComplete();
}

}  // namespace Lessons
