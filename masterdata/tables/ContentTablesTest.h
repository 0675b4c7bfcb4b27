#pragma once
// Test helpers of the content tables: the list of every content table, a walk over a table list,
// and a world whose own folder holds databases built from SQL text.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "masterdata/loader/MasterData.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace ContentTablesTesting {

using namespace Orvane;

// clang-format off
using ContentTables = table::TableList<
    MasterTableCommonAdditionalFun, MasterTableCommonConstruction, MasterTableCommonMemoryGame,
    MasterTableReadSentenceCompletion, MasterTableReadSpeakingActivity, MasterTableReadTapAnFennix,
    MasterTableReadWritingActivity,
    MasterTableRhymeAnalyzingWord, MasterTableRhymeBlendingWord, MasterTableRhymeCardMemory,
    MasterTableRhymeColoring, MasterTableRhymeCountSyllables, MasterTableRhymeDrawing,
    MasterTableRhymeFlashcard, MasterTableRhymeOnRimeBlending, MasterTableRhymeOnRimeDetection,
    MasterTableRhymeOnRimeSynthesis, MasterTableRhymePaPidentity, MasterTableRhymePaPisolation,
    MasterTableRhymePlay, MasterTableRhymeQuiz, MasterTableRhymeQuiztime, MasterTableRhymeQuiztimeRenew,
    MasterTableRhymeRhymeDetection, MasterTableRhymeShadowMatching, MasterTableRhymeSticker,
    MasterTableRhymeTracing, MasterTableRhymeVoiceRecording,
    MasterTableSoundBasketCatchImage, MasterTableSoundCardMatch, MasterTableSoundQuizTime,
    MasterTableSoundSpeakActivity, MasterTableSoundTapAnFennix, MasterTableSoundWritingActivity,
    MasterTableTalkDemo, MasterTableTalkPictureMatching, MasterTableTalkQuizTime,
    MasterTableTalkSpeakingActivity, MasterTableTalkVoiceRecording, MasterTableTalkWordSearch,
    MasterTableTalkWritingActivity>;
// clang-format on

template <class... T>
std::size_t Count(table::TableList<T...>) {
  return sizeof...(T);
}

template <class... T, class F>
void ForEachTable(table::TableList<T...>, F&& f) {
  (f.template operator()<T>(), ...);
}

class ContentTablesTest : public Engine::TestWorld {
 protected:
  static std::string SamplePath() {
    return (Engine::Resources::Root() / "MasterData/master_data_online.bytes").string();
  }
  // A database of its own in a folder of this test's own (tests run side by side), built from
  // SQL text.
  SQLite::Database Fixture(const std::string& sql) {
    auto path = folder / "content_fixture.db";
    std::filesystem::remove(path);
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
    return db;
  }
  std::string LoadError(SQLite::Database& db, auto load) {
    try {
      load(db);
    } catch (const MasterTableException& e) {
      return e.what();
    }
    return "";
  }
  Peers::TempFolder folder;
};

}  // namespace ContentTablesTesting
