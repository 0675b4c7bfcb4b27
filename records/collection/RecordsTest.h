#pragma once
// Test helpers of the learning records: the lesson pages of a small master data set, and a
// world with the record log manager, the upload queue's sender and the app's event manager
// installed over a fresh install.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TestWorld.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "tests/peers/TestInstall.h"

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

// The objects the root object makes at start-up, and the play state hooks of a signed-in child.
inline void InstallRecords() {
  auto* log = Engine::GameObject::Create("LogManager");
  log->AddComponent<LogManager>();
  auto* sender = Engine::GameObject::Create("DataCollectionSender");
  sender->AddComponent<DataCollection::DataCollectionSender>();
  Engine::DontDestroyOnLoad(log);
  Engine::DontDestroyOnLoad(sender);
  CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
}
