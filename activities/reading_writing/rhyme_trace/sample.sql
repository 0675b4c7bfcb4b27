-- Sample row of rhyme picture tracing: a roof of two strokes; the build gathers it into the sample
-- master data. The trace texture and pictures are committed under resources/Trace10001/.

CREATE TABLE rhyme_tracing (rhyme_tracing_mid INTEGER, version INTEGER, intro_sentence_audio TEXT, intro_sentence TEXT, arrow TEXT, resource_path TEXT, paint_color TEXT, close_sentence TEXT, close_sentence_audio TEXT, sound_bg TEXT, sound_effect TEXT, prewriting_lable TEXT);
INSERT INTO rhyme_tracing VALUES
  (10001, 1, 'rt_intro', 'Let''s trace the roof!', 'rt_fennix', 'rt_trace;rt_base;rt_bg;rt_line;rt_pulse', '#7CB342;#F26B5B', 'Well done!;Great job!', 'outro_01;outro_02', 'rt_bgm', 'rt_point_intro;rt_point;rt_character;rt_finish', 'rhyme_roof');
