#pragma once
// The kinds of activity a lesson page opens (a page's `ContentTypeMid`), with the numbers the
// master data stores.
#include "platform/runtime/Enum.h"

namespace Lessons {

// clang-format off
VESK_ENUM(ExerciseType, int,
    none = 0,
    song = 10, book = 11,
    zentri_paint_bucket_single = 25, zentri_paint_bucket_mix = 26, zentri_color_maze = 27,
    zentri_sorting_box = 28, zentri_color_sticker = 29, zentri_match = 30, zentri_vending = 31,
    zentri_color_sticker_quiz = 32, zentri_counting = 33, zentri_balloon_pop = 34, zentri_trace = 35,
    zentri_number_sticker = 36, zentri_number_sticker_quiz = 37, zentri_shape_spot = 38,
    zentri_shape_maze = 39, zentri_shape_sticker = 40, zentri_shape_sticker_quiz = 41,
    zentri_phonics_maze = 42, zentri_phonics_letter_catch = 43, zentri_phonics_word_scramble = 44,
    zentri_phonics_sticker_quiz = 45, zentri2_nature_remove_sticker = 46,
    zentri2_nature_scavenger_hunt = 47, zentri2_nature_spotthedifferences = 48,
    zentri2_nature_scene = 49, zentri2_construction = 50, zentri2_nature_photo_quiz = 51,
    zentri2_sort = 52, zentri2_nature_maze = 53, zentri2_stem_scene = 54, zentri2_stem_coding = 55,
    zentri2_stem_addition = 56, zentri2_stem_countandsort = 57, zentri2_stem_sticker_quiz = 58,
    zentri2_stem_addition_quiz = 59, rhyme_flashcard = 60, rhyme_play = 61, rhyme_card_memory = 62,
    common_construction = 63, rhyme_shadow_matching = 64, rhyme_coloring = 65, rhyme_tracing = 66,
    rhyme_quiztime = 67, rhyme_sticker = 68, zentri_maze = 69, talk_demo = 70,
    talk_picture_matching = 71, talk_quiz_time = 72, ombrans = 73, lumeno_stories = 74,
    zentri_colors_coloring = 77, zentri_shapes_coloring = 78, zentri_numbers_coloring = 79,
    zentri_phonics_matching = 80, zentri2_nature_sort = 81, sound_card_match = 82,
    sound_basket_catch_images = 83, sound_tap_an_fennix = 84, sound_quiz_time = 85,
    common_additional_fun = 86, common_memory_game = 87, talk_voice_recording = 88,
    talk_word_search = 89, read_tap_an_fennix = 90, read_sentence_completion = 91,
    zentri_maze_hunter = 92, zentri_tracing_words = 93, rhyme_voice_recording = 94,
    zentri_voice_recording = 95, zentri_color_match = 97, talk_writing_activity = 98,
    sound_writing_activity = 99, read_writing_activity = 100, zentri2_stem_writing = 101,
    zentri2_nature_writing = 102, read_speaking_activitiy = 103, rhyme_rhyme_detection = 104,
    talk_speaking_activity = 105, sound_speaking_activity = 106, rhyme_on_rime_detection = 107,
    rhyme_pa_pidentity = 108, rhyme_on_rime_synthesis = 109, rhyme_blending_word = 110,
    rhyme_pa_pisolation = 111, rhyme_on_rime_blending = 112, rhyme_analyzing_word = 113,
    rhyme_count_syllables = 114, rhyme2_pa_pisolation = 115, rhyme2_blending_word = 116,
    rhyme2_analyzing_word = 117, zentri_blend_syllables = 119, zentri_segment_syllables = 120,
    zentri_pa_cnv_sounds = 121)
// clang-format on

}  // namespace Lessons
