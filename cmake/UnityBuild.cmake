# The release build compiles each library's sources in batches of 16, one compile a batch
# (CMAKE_UNITY_BUILD in the release preset): the headers and templates they share are parsed and
# instantiated once a batch instead of once a source, about a quarter of the build's time.
#
# tools/unity/unity_alone.py picks the sources that compile alone (a file-scope name repeating
# another source's of the library; a macro set before the includes). These too compile alone: each
# names something that resolves otherwise once another source's includes came first (a namespace
# that another header opens inside its own, a using-declaration of a class's name), or follows one
# that does. Each line: the target, then the source, from the checkout's root.
set(LUMENO_UNITY_ALONE
  lumeno_accounts accounts/hooks/AppStartUp.cpp
  lumeno_accounts accounts/hooks/ContentEdition.cpp
  lumeno_accounts accounts/hooks/ProfileRenamer.cpp
  lumeno_accounts accounts/hooks/PushAuthorization.cpp
  lumeno_accounts accounts/service/LoginManager.cpp
  lumeno_activities_stem_nature_writing activities/reading_writing/stem_nature_writing/LetterPainting.cpp
  lumeno_activities_stem_nature_writing activities/reading_writing/stem_nature_writing/StemNatureWritingScene.cpp
  lumeno_appbase appbase/services/BundleStore.cpp
  lumeno_appbase appbase/services/ChildProfile.cpp
  lumeno_appbase appbase/services/WifiPopup.cpp
  lumeno_content content/offline/OfflineMainManager.cpp
  lumeno_content content/offline/OfflineMoreLessonPageManager.cpp
  lumeno_core core/serialization/ObjectMappers.cpp
  lumeno_core core/serialization/ReflectionHelper.cpp
  lumeno_dashboard dashboard/analysis/handwriting/HandwritingPortfolioFilter.cpp
  lumeno_dashboard dashboard/analysis/handwriting/HandwritingPortfolioItem.cpp
  lumeno_dashboard dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.cpp
  lumeno_dashboard dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.cpp
  lumeno_dashboard dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.cpp
  lumeno_dashboard dashboard/data/programprogress/LocalProfileProgressDataSource.cpp
  lumeno_dashboard dashboard/data/programdetail/LocalProgramProgressDetailDataSource.cpp
  lumeno_dashboard dashboard/data/speechdailymetrics/LocalSpeechScoreDailyMetricsReportDataSource.cpp
  lumeno_dashboard dashboard/data/vocabulary/LocalVocabularySizeDataSource.cpp
  lumeno_dashboard dashboard/data/weeklyreport/LocalWeeklyReportDataSource.cpp
  lumeno_dashboard dashboard/widgets/ProgramFilter.cpp
  lumeno_dashboard dashboard/widgets/TimeAndWordsReportWidget.cpp
  lumeno_dashboard dashboard/widgets/WeeklyGraphSteps.cpp
  lumeno_lessons lessons/launch/BookLauncher.cpp
  lumeno_lessons lessons/launch/DownloadQueue.cpp
  lumeno_lessons lessons/launch/LoadingScene.cpp
  lumeno_lessons lessons/map/AllRewardsPopupManager.cpp
  lumeno_lessons lessons/map/MainManager.cpp
  lumeno_lessons lessons/map/MoreLessonPageManager.cpp
  lumeno_lessons lessons/map/QSKNavi.cpp
  lumeno_lessons lessons/map/SignedUrlRefresher.cpp
  lumeno_lessons lessons/state/OfflineLessonPage.cpp
  lumeno_lessons lessons/widgets/ExerciseTutorial.cpp
  lumeno_platform_audio platform/audio/VideoPlayer.cpp
  lumeno_platform_input platform/input/Input.cpp
  lumeno_platform_ui platform/ui/DebugGui.cpp
  lumeno_records records/hooks/RecordStampSource.cpp
  lumeno_script_exec script/exec/ScriptManager.cpp
  lumeno_speech speech/recognition/EventStreamClient.cpp
  lumeno_web web/AppControl.cpp
  lumeno_web web/ContentServerPicker.cpp
  lumeno_web web/CurrentProfile.cpp
  lumeno_web web/LauncherProgress.cpp
  lumeno_web web/SessionStore.cpp
)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# lumeno_unity_build(): called once every target is defined. Libraries only: a program's few
# sources gain nothing from a batch.
function(lumeno_unity_build)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  lumeno_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(listed "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
    elseif(type STREQUAL "STATIC_LIBRARY")
      # GCC warns of a type that uses an anonymous namespace in a source included into a batch.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(folder ${target} SOURCE_DIR)
      foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        string(APPEND listed "${target} ${source}\n")
      endforeach()
    endif()
  endforeach()
  # The hand-made list joins what the script finds; a listed source that is no longer one fails here.
  set(listed_by_hand "")
  list(LENGTH LUMENO_UNITY_ALONE count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET LUMENO_UNITY_ALONE ${i} target)
    list(GET LUMENO_UNITY_ALONE ${j} source)
    string(APPEND listed_by_hand "${target} ${CMAKE_SOURCE_DIR}/${source}\n")
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/unity/sources.txt)
  set(hand_file ${CMAKE_BINARY_DIR}/unity/listed.txt)
  set(alone_file ${CMAKE_BINARY_DIR}/unity/alone.txt)
  file(WRITE ${list_file} "${listed}")
  file(WRITE ${hand_file} "${listed_by_hand}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/unity/unity_alone.py ${list_file} ${hand_file}
                          ${alone_file}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tools/unity/unity_alone.py failed")
  endif()
  file(STRINGS ${alone_file} alone)
  foreach(line ${alone})
    string(REPLACE " " ";" pair "${line}")
    list(GET pair 0 target)
    list(GET pair 1 source)
    set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
