# The release build compiles each library's sources in batches of 16, one compile a batch
# (CMAKE_UNITY_BUILD in the release preset): the headers and templates they share are parsed and
# instantiated once a batch instead of once a source, a quarter of the build's time.
#
# A source compiles alone when a name of its own file scope repeats one of another source of its
# library (a helper in an anonymous namespace, a shortcut to the manager), or when it names a
# namespace that another source's includes make ambiguous: the batch would not compile. Each line:
# the target, then the source, from the checkout's root.
set(LUMENO_UNITY_ALONE
  lumeno_accounts accounts/hooks/AppStartUp.cpp
  lumeno_accounts accounts/hooks/ContentEdition.cpp
  lumeno_accounts accounts/hooks/ProfileRenamer.cpp
  lumeno_accounts accounts/hooks/PushAuthorization.cpp
  lumeno_accounts accounts/service/LoginManager.cpp
  lumeno_accounts accounts/sync/UserDataSaver.cpp
  lumeno_activities_colouringplay activities/colour/colouringplay/ShapesEmotionPlay.cpp
  lumeno_activities_consonant_short_vowel activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.cpp
  lumeno_activities_construction activities/stem/construction/ConstructionManager.cpp
  lumeno_activities_flash_cards activities/rhyme_matching/flash_cards/FlashCardsGameManager.cpp
  lumeno_activities_image_play activities/rhyme_matching/image_play/ImagePlayQuestion.cpp
  lumeno_activities_memory_windows activities/quiz_memory_sorting/memory_windows/Sound_MemoryGame.cpp
  lumeno_activities_sound_speaking activities/speaking/sound_speaking/SoundSpeakStep1.cpp
  lumeno_activities_sound_speaking activities/speaking/sound_speaking/SoundSpeakStep2.cpp
  lumeno_activities_stem_nature_writing activities/reading_writing/stem_nature_writing/LetterPainting.cpp
  lumeno_activities_stem_nature_writing activities/reading_writing/stem_nature_writing/StemNatureWriting.cpp
  lumeno_activities_stem_nature_writing activities/reading_writing/stem_nature_writing/StemNatureWritingScene.cpp
  lumeno_activities_sticker_quiz_colour activities/sticker_quizzes/colour/StickerQuizColorQuestion.cpp
  lumeno_activities_sticker_quiz_colour activities/sticker_quizzes/colour/StickerQuizColorSelect.cpp
  lumeno_activities_sticker_quiz_listening activities/sticker_quizzes/listening_quiz/QuizTimeExample.cpp
  lumeno_activities_sticker_quiz_listening activities/sticker_quizzes/listening_quiz/QuizTimeImage.cpp
  lumeno_activities_sticker_quiz_listening activities/sticker_quizzes/listening_quiz/QuizTimeLetter.cpp
  lumeno_activities_sticker_quiz_number activities/sticker_quizzes/number/StickerQuizNumberStage.cpp
  lumeno_activities_sticker_quiz_phonics activities/sticker_quizzes/phonics/StickerQuizPhonicsText.cpp
  lumeno_activities_sticker_quiz_phonics activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.cpp
  lumeno_activities_sticker_quiz_shape activities/sticker_quizzes/shape/StickerQuizShapeReQuest.cpp
  lumeno_activities_sticker_quiz_shape activities/sticker_quizzes/shape/StickerQuizShapeReStage.cpp
  lumeno_activities_sticker_quiz_shape activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.cpp
  lumeno_activities_talk_writing activities/reading_writing/talk_writing/TalkWritingCharacter.cpp
  lumeno_activities_talk_writing activities/reading_writing/talk_writing/TalkWritingKeyboard.cpp
  lumeno_activities_talk_writing activities/reading_writing/talk_writing/TalkWritingLog.cpp
  lumeno_activities_talk_writing activities/reading_writing/talk_writing/TalkWritingStage.cpp
  lumeno_app app/navigation/ModeSelector.cpp
  lumeno_appbase appbase/services/BundleStore.cpp
  lumeno_appbase appbase/services/ChildProfile.cpp
  lumeno_appbase appbase/services/WifiPopup.cpp
  lumeno_books books/games/BookGameMagicPencil.cpp
  lumeno_books books/games/BookGamePuzzle.cpp
  lumeno_books books/games/BookGamePuzzlePiece.cpp
  lumeno_books books/games/BookGameRecording.cpp
  lumeno_books books/games/BookGameStamp.cpp
  lumeno_books books/games/BookGameSticker.cpp
  lumeno_content content/offline/OfflineMainManager.cpp
  lumeno_content content/offline/OfflineMoreLessonListManager.cpp
  lumeno_content content/offline/OfflineMoreLessonPageManager.cpp
  lumeno_content content/video/VideoSetter.cpp
  lumeno_core core/serialization/ObjectMappers.cpp
  lumeno_core core/serialization/ReflectionHelper.cpp
  lumeno_core core/threading/TimedTasks.cpp
  lumeno_dashboard dashboard/analysis/handwriting/HandwritingPortfolioFilter.cpp
  lumeno_dashboard dashboard/analysis/handwriting/HandwritingPortfolioItem.cpp
  lumeno_dashboard dashboard/analysis/reading/ReadingPortfolio.cpp
  lumeno_dashboard dashboard/data/LocalDailyMetricsReportDataSource.cpp
  lumeno_dashboard dashboard/data/LocalPhonemeStatisticsDataSource.cpp
  lumeno_dashboard dashboard/data/LocalPrewritingAnalysisDataSource.cpp
  lumeno_dashboard dashboard/data/LocalProfileProgressDataSource.cpp
  lumeno_dashboard dashboard/data/LocalProgramProgressDetailDataSource.cpp
  lumeno_dashboard dashboard/data/LocalSpeechScoreDailyMetricsReportDataSource.cpp
  lumeno_dashboard dashboard/data/LocalVocabularySizeDataSource.cpp
  lumeno_dashboard dashboard/data/LocalWeeklyReportDataSource.cpp
  lumeno_dashboard dashboard/home/InboxWidget.cpp
  lumeno_dashboard dashboard/home/LearningPathProgressBar.cpp
  lumeno_dashboard dashboard/widgets/PieChart.cpp
  lumeno_dashboard dashboard/widgets/ProgramFilter.cpp
  lumeno_dashboard dashboard/widgets/TimeAndWordsReportWidget.cpp
  lumeno_dashboard dashboard/widgets/WeeklyGraphMember.cpp
  lumeno_engine_localization engine/localization/Localization.cpp
  lumeno_lessons lessons/frame/SequenceManager.cpp
  lumeno_lessons lessons/launch/BookLauncher.cpp
  lumeno_lessons lessons/launch/DownloadQueue.cpp
  lumeno_lessons lessons/launch/LoadingScene.cpp
  lumeno_lessons lessons/map/AllRewardsPopupManager.cpp
  lumeno_lessons lessons/map/MainManager.cpp
  lumeno_lessons lessons/map/MoreLessonListManager.cpp
  lumeno_lessons lessons/map/MoreLessonPageManager.cpp
  lumeno_lessons lessons/map/QSKNavi.cpp
  lumeno_lessons lessons/map/SignedUrlRefresher.cpp
  lumeno_lessons lessons/state/OfflineLessonPage.cpp
  lumeno_lessons lessons/widgets/ExerciseTutorial.cpp
  lumeno_platform_anim platform/anim/Animator.cpp
  lumeno_platform_anim platform/anim/ParticleSystem.cpp
  lumeno_platform_assets platform/assets/AssetImporter.cpp
  lumeno_platform_assets platform/assets/VideoClip.cpp
  lumeno_platform_audio platform/audio/Microphone.cpp
  lumeno_platform_audio platform/audio/VideoPlayer.cpp
  lumeno_platform_device platform/device/Preferences.cpp
  lumeno_platform_input platform/input/Input.cpp
  lumeno_platform_net platform/net/WebRequest.cpp
  lumeno_platform_runtime platform/runtime/Format.cpp
  lumeno_platform_runtime platform/runtime/Guid.cpp
  lumeno_platform_runtime platform/runtime/PerWorld.cpp
  lumeno_platform_runtime platform/runtime/Reflection.cpp
  lumeno_platform_ui platform/ui/DebugGui.cpp
  lumeno_profiles_ui profiles_ui/profiles/SelectKidsPopup.cpp
  lumeno_profiles_ui profiles_ui/profiles/VAZKidsInformation.cpp
  lumeno_profiles_ui profiles_ui/settings/WifiPages.cpp
  lumeno_records records/hooks/RecordStampSource.cpp
  lumeno_script_document script/document/ScriptReferences.cpp
  lumeno_script_document script/document/ScriptUtility.cpp
  lumeno_script_exec script/exec/ScriptManager.cpp
  lumeno_script_exec script/exec/ScriptModifications.cpp
  lumeno_script_exec script/exec/ScriptNode.cpp
  lumeno_script_exec script/exec/ScriptUnknownNodes.cpp
  lumeno_speech speech/recognition/EventStreamClient.cpp
  lumeno_web web/AppControl.cpp
  lumeno_web web/ContentServerPicker.cpp
  lumeno_web web/CurrentProfile.cpp
  lumeno_web web/LauncherProgress.cpp
  lumeno_web web/SessionStore.cpp
)

# lumeno_unity_build(): called once every target is defined. Libraries only: a program's few
# sources gain nothing from a batch.
function(lumeno_unity_build)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  lumeno_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
    elseif(type STREQUAL "STATIC_LIBRARY")
      # A source that defines what the records' or tables' headers declare (MESSAGE_RECORD_TYPES,
      # ORVANE_MASTER_TABLE_DEFINITIONS) sets a macro before its includes, which in a batch would
      # reach the next source's includes, or find its header already read without it.
      get_target_property(sources ${target} SOURCES)
      get_target_property(folder ${target} SOURCE_DIR)
      foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        if(source MATCHES "\\.cpp$")
          file(STRINGS ${source} defines REGEX "^#define (MESSAGE_RECORD_TYPES|ORVANE_MASTER_TABLE_DEFINITIONS)"
               LIMIT_COUNT 1)
          if(defines)
            set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  list(LENGTH LUMENO_UNITY_ALONE count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET LUMENO_UNITY_ALONE ${i} target)
    list(GET LUMENO_UNITY_ALONE ${j} source)
    if(TARGET ${target})
      set_property(SOURCE ${CMAKE_SOURCE_DIR}/${source} TARGET_DIRECTORY ${target}
                   PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
