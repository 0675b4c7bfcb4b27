#pragma once
// Test helper: small master tables of the lesson flow, made from SQL in an in-memory database
// and loaded into the tables the code reads. Columns left out of an INSERT keep SQLite's NULL.
#include <SQLiteCpp/Database.h>

#include <string>

#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/CurriculumTables.h"
#include "masterdata/tables/VazTables.h"

namespace LessonTables {

inline constexpr const char* kSchema = R"(
CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, version INTEGER, app_name TEXT, lesson_num_id TEXT,
  color_info TEXT, lesson_name TEXT, Keyword TEXT, layout_type INTEGER, color_activity TEXT,
  content_open INTEGER, free_open INTEGER, btn_color TEXT, lesson_level INTEGER, lesson_day INTEGER,
  lesson_index INTEGER);
CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, version INTEGER, vaz_lesson_mid TEXT,
  activity_identifier TEXT, content_type_mid INTEGER, content_index INTEGER, market_info TEXT,
  year_info INTEGER, lesson_loop TEXT, content_next TEXT, curriculum_loop TEXT, content_open INTEGER,
  app_identification_mid TEXT, content_thumb TEXT, bundle_thumb TEXT, bundle TEXT, bundle_common TEXT,
  stream_url TEXT, stream_open INTEGER, skills_associated TEXT);
CREATE TABLE vaz_reward (vaz_reward_mid INTEGER, version INTEGER, activity_id TEXT, program_name TEXT,
  season_id INTEGER, episode_id TEXT, episode_name TEXT, stream_url TEXT, episode_image TEXT, subtitle_file TEXT);
CREATE TABLE constant_value (constant_value_mid TEXT, version INTEGER, constant_text TEXT, constant_number INTEGER);
)";

// Runs the schema and then `rows` (INSERT statements), and loads the lesson, page, reward and
// constant tables from the result.
inline void Load(const std::string& rows) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(kSchema);
  if (!rows.empty()) db.exec(rows);
  Orvane::MasterTableVazLesson::Load(db);
  Orvane::MasterTableVazLessonPage::Load(db);
  Orvane::MasterTableVazReward::Load(db);
  Orvane::MasterTableConstantValue::Load(db);
}

// One lesson row with the columns the flow reads most.
inline std::string Lesson(const std::string& id, int level = 1, int day = 0) {
  return "INSERT INTO vaz_lesson (vaz_lesson_mid, app_name, lesson_num_id, lesson_name, lesson_level, "
         "lesson_day, layout_type, color_info, btn_color) VALUES ('" +
         id + "', 'Kivo Rhyme 1', 'Lesson 1', 'Lesson " + id + "', " + std::to_string(level) + ", " +
         std::to_string(day) + ", 1, '#FFFFFF;#000000;#FF0000', 'a;b;c');\n";
}
// One page row of a lesson.
inline std::string Page(const std::string& id, const std::string& lesson, int open = 1,
                        const std::string& type = "rhyme_play", int typeValue = 61, int index = 10001) {
  return "INSERT INTO vaz_lesson_page (vaz_lesson_page_mid, version, vaz_lesson_mid, activity_identifier, "
         "content_type_mid, content_index, content_open, curriculum_loop, bundle, bundle_common, "
         "content_thumb, stream_open) VALUES ('" +
         id + "', 1, '" + lesson + "', '" + type + "', " + std::to_string(typeValue) + ", " +
         std::to_string(index) + ", " + std::to_string(open) + ", '" + id +
         "', 'rhyme_play', 'common_ui', 'thumbs/" + id + "', 0);\n";
}

}  // namespace LessonTables
