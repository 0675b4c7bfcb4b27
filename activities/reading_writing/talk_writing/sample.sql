-- Sample rows of talk writing: a lesson of two sentences, each with its key word to drag into the
-- bridge and spell; the build gathers them into the sample master data after the central file,
-- whose placeholder row they replace. sample_talk_writing_keys lists every letter a key may show,
-- so that the build draws each key's picture.
DELETE FROM talk_writing_activity WHERE talk_writing_activity_mid IN (10001, 10002);
INSERT INTO talk_writing_activity VALUES
  (10001, 1, 1, 'I see a cat.', 'tw_i_see_a_cat', 'I;see;a;cat', 3, 'tw_cat', 'tw_c;tw_a;tw_t',
   'dog;sun;hat', 'tw_dog;tw_sun;tw_hat', 'tw_keys/key_', 'tw_bgm', 'tw_correct', 'tw_wrong',
   'tw_smile;tw_walk;tw_pop;tw_whoosh;tw_tap;tw_erase',
   'Drag the right log to the bridge.;Drag a log.;Spell the word.',
   'tw_drag_the_right_log;tw_drag_a_log;tw_spell_the_word;tw_press_the_letters',
   'Let''s build the bridge and spell the word!', 'tw_intro', 'Well done!;Great job!', 'outro_01;outro_02'),
  (10002, 1, 1, 'The sun is hot.', 'tw_the_sun_is_hot', 'The;sun;is hot', 1, 'tw_sun', 'tw_s;tw_u;tw_n',
   'cat;map;bed', 'tw_cat;tw_map;tw_bed', 'tw_keys/key_', 'tw_bgm', 'tw_correct', 'tw_wrong',
   'tw_smile;tw_walk;tw_pop;tw_whoosh;tw_tap;tw_erase',
   'Drag the right log to the bridge.;Drag a log.;Spell the word.',
   'tw_drag_the_right_log;tw_drag_a_log;tw_spell_the_word;tw_press_the_letters',
   'Let''s build the bridge and spell the word!', 'tw_intro', 'Well done!;Great job!', 'outro_01;outro_02');
CREATE TABLE sample_talk_writing_keys (sample_talk_writing_keys_mid INTEGER, letters TEXT);
INSERT INTO sample_talk_writing_keys VALUES (1, 'a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;w;x;y;z');
