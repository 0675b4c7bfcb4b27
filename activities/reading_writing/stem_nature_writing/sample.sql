-- Sample rows of stem and nature writing: three words each, a picture, a train and the letters to
-- paint; the build gathers them into the sample master data after the central file, whose
-- placeholder rows they replace.
DELETE FROM zentri2_stem_writing WHERE zentri2_stem_writing_mid = 10001;
INSERT INTO zentri2_stem_writing VALUES
  (10001, 1, 'sun;fan;map', 'sw_sun;sw_fan;sw_map', 'sw_sun_img;sw_fan_img;sw_map_img', 'sw_bgm', 'sw_correct',
   'sw_wrong', 'sw_train_in;sw_train_out;sw_picture;sw_letter;sw_pencil;sw_fanfare',
   'Tap the correct word for the picture.;Write the word with your finger.', 'sw_tap_the_word;sw_write_the_word',
   'Let''s find and write the words!', 'sw_intro', 'Well done!;Great job!', 'outro_01;outro_02');
DELETE FROM zentri2_nature_writing WHERE zentri2_nature_writing_mid = 10001;
INSERT INTO zentri2_nature_writing VALUES
  (10001, 1, 'fox;hen;ant', 'nw_fox;nw_hen;nw_ant', 'nw_fox_img;nw_hen_img;nw_ant_img', 'nw_bgm', 'nw_correct',
   'nw_wrong', 'nw_train_in;nw_train_out;nw_picture;nw_letter;nw_pencil;nw_fanfare',
   'Tap the correct word for the picture.;Write the word with your finger.', 'nw_tap_the_word;nw_write_the_word',
   'Let''s find and write the animals!', 'nw_intro', 'Well done!;Great job!', 'outro_01;outro_02');
