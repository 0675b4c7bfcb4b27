#pragma once
// Test helpers of the learning records: the lesson pages of a small master data set, stamp values
// set field by field, and a world with the record log manager, the upload queue's sender and the
// app's event manager installed over a fresh install.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/hooks/RecordStampSource.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "tests/peers/TestInstall.h"

// Stamp values that a test sets field by field; empty until set.
struct TestStamps : RecordStampSource {
  bool offline = false;
  ::ExerciseInfo exercise{0, 0, 0, 0};
  float startExeciseTime = 0.0f;
  std::string hoplarkAppID;
  std::optional<GlobalAccountIds> account;
  std::optional<std::string> profile;

  bool IsOfflineMode() const override { return offline; }
  ::ExerciseInfo ExerciseInfo() const override { return exercise; }
  float StartExeciseTime() const override { return startExeciseTime; }
  std::string HoplarkAppID() const override { return hoplarkAppID; }
  std::optional<GlobalAccountIds> GlobalAccountInfo() const override { return account; }
  std::optional<std::string> ProfileStore() const override { return profile; }
};

// Fresh stamp values, installed for the current world.
inline TestStamps& InstallTestStamps() {
  auto stamps = std::make_shared<TestStamps>();
  RecordStampSource::Install(stamps);
  return *stamps;
}

// Loads lesson pages (id, activity identifier, content index) as the master data's page table.
inline void LoadLessonPages(const std::vector<std::string>& pageIds) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, activity_identifier TEXT, content_index "
      "INTEGER)");
  SQLite::Statement insert(db, "INSERT INTO vaz_lesson_page VALUES (?, 'book', 1)");
  for (const auto& id : pageIds) {
    insert.bind(1, id);
    insert.exec();
    insert.reset();
  }
  Orvane::MasterTableVazLessonPage::Load(db);
}

// The objects the root object makes at start-up, and the app's event manager installed.
inline void InstallRecords() {
  auto* log = Engine::GameObject::Create("LogManager");
  log->AddComponent<LogManager>();
  auto* sender = Engine::GameObject::Create("DataCollectionSender");
  sender->AddComponent<DataCollection::DataCollectionSender>();
  Engine::DontDestroyOnLoad(log);
  Engine::DontDestroyOnLoad(sender);
  CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
}
