-- Sample rows of pre-writing tracing: a kite of two sticks, with two word cards (10001) and with
-- its written word instead (10002); the build gathers them into the sample master data. The trace
-- textures and pictures are committed under resources/Trace_<row>/; the build writes the word.

CREATE TABLE zentri_trace (zentri_trace_mid INTEGER, version INTEGER, zentri_trace_object_audio TEXT,
  resource_path TEXT, paint_color TEXT, additional_words TEXT, additional_words_resource_path TEXT,
  additional_words_audio TEXT, word_card_color TEXT, word_text_image TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT, sound_bg TEXT,
  sound_effect TEXT, prewriting_lable TEXT);
INSERT INTO zentri_trace VALUES
  (10001, 1, 'zt_kite', 'trace_data;trace_base;trace_picture;trace_effect', '#3C8DDC;#F26B5B', 'kite;kite;kid',
   'kite;kid', 'card_kite;card_kid', '#FFD54F;#FFFFFF', '', 'Let''s trace the lines!', 'zt_intro',
   'Well done!;Great job!', 'outro_01;outro_02', 'zt_bgm', 'zt_start;zt_stroke;zt_pencil', 'prewriting_kite'),
  (10002, 2, 'zt_kite', 'trace_data;trace_base;trace_picture;trace_effect', '#3C8DDC;#F26B5B', 'kite', '', '',
   '#FFD54F;#FFFFFF', 'word_kite', 'Let''s trace the lines!', 'zt_intro', 'Well done!;Great job!',
   'outro_01;outro_02', 'zt_bgm', 'zt_start;zt_stroke;zt_pencil', 'prewriting_kite');
