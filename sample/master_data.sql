-- The embedded default master data: every master table with a few consistent rows.
-- Two curricula (Rhyme and Zentri) of two lessons each; pages point to the song and book
-- catalogue and to the content rows of their activity tables; UI texts in the six languages.
-- Built into resources/MasterData/master_data_online.bytes by the build, together with the content
-- rows kept beside each built activity (activities/<family>/<activity>/sample.sql).

-- App identification and constants

CREATE TABLE app_identification (app_identification_mid TEXT, version INTEGER,
  identification_google TEXT, identification_apple TEXT, google_play_uri TEXT, app_store_uri TEXT,
  Categorization TEXT, app_content_id TEXT, use_app INTEGER, beta_versions TEXT, prod_versions TEXT,
  beta_versions_google TEXT, prod_versions_google TEXT, beta_versions_apple TEXT, prod_versions_apple TEXT);
INSERT INTO app_identification VALUES
  ('Lumeno', 1, 'com.lumeno.kids', 'com.lumeno.kids.ios', 'https://play.example.com/store/apps/details?id=com.lumeno.kids',
   'https://apps.example.com/app/lumeno/id100000001', 'education;kids', 'lumeno', 1, '0.2.0', '0.1.0', '0.2.0', '0.1.0', '0.2.0', '0.1.0'),
  ('Hoplark', 1, 'com.hoplark.partner', 'com.hoplark.partner.ios', 'https://play.example.com/store/apps/details?id=com.hoplark.partner',
   'https://apps.example.com/app/hoplark/id100000002', 'partner', 'hoplark', 1, '', '3.4.1', '', '3.4.1', '', '3.4.0'),
  ('Updater', 1, 'com.lumeno.updater', 'com.lumeno.updater.ios', 'https://play.example.com/store/apps/details?id=com.lumeno.updater',
   'https://apps.example.com/app/lumeno-updater/id100000003', 'tools', 'updater', 0, '', '1.0.0', '', '1.0.0', '', '1.0.0');

CREATE TABLE app_id (app_id_mid TEXT, version INTEGER, app_id TEXT, app_identification TEXT, platform TEXT, market TEXT);
INSERT INTO app_id VALUES
  ('Lumeno_android_global', 1, 'com.lumeno.kids.android', 'Lumeno', 'android', 'global'),
  ('Lumeno_ios_global', 1, 'com.lumeno.kids.ios', 'Lumeno', 'ios', 'global'),
  ('Lumeno__global', 1, 'com.lumeno.kids.desktop', 'Lumeno', '', 'global'),
  ('Launcher_android_global', 1, 'app.skyloft.launcher', 'Launcher', 'android', 'global'),
  ('Launcher_ios_global', 1, 'app.skyloft.launcher', 'Launcher', 'ios', 'global'),
  ('Launcher__global', 1, 'app.skyloft.launcher', 'Launcher', '', 'global');

CREATE TABLE app_asset (app_asset_mid TEXT, version INTEGER);
INSERT INTO app_asset VALUES ('asset_common_ui', 1), ('asset_characters', 1);

CREATE TABLE constant_value (constant_value_mid TEXT, version INTEGER, constant_text TEXT, constant_number INTEGER);
INSERT INTO constant_value VALUES
  ('vaz_capacity_minimum', 1, '', 500),
  ('vaz_capacity_maximum', 1, '', 4000),
  ('vaz_capacity_default', 1, '', 1500),
  ('vaz_capacity_move', 1, '', 500),
  ('profile_create_limited_online', 1, '5', 0),
  ('profile_create_limited_embed', 1, '3', 0),
  ('data_sync_limit', 1, '20', 0),
  ('data_collection_limit', 1, '20', 0),
  ('lesson_outro_upper', 1, 'Great job!;Well done!;You did it!', 0),
  ('lesson_outro_upper_audio', 1, 'outro_great_job;outro_well_done;outro_you_did_it', 0),
  ('lesson_outro_lower', 1, 'Pop the balloons!;Catch the stars!;Find the letters!', 0),
  ('support_faq', 1, ' https://support.example.com/lumeno/faq ', 0);

-- Curriculum backbone

CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, version INTEGER, app_name TEXT, lesson_num_id TEXT,
  color_info TEXT, lesson_name TEXT, Keyword TEXT, layout_type INTEGER, color_activity TEXT,
  content_open INTEGER, free_open INTEGER, btn_color TEXT, lesson_level INTEGER, lesson_day INTEGER,
  lesson_index INTEGER);
-- Every lesson of the sample, by level as the map's tabs list them: the sample lessons of every
-- activity first in their curricula, then the curricula's own lessons.
INSERT INTO vaz_lesson VALUES
  ('vaz_rhyme_sampler_lesson_01', 1, 'Kivo Rhyme 1', 'Lesson 01', '#FFF59D;#F57F17;#4FC3F7', 'Every Activity 1',
   'cat;sun', 1, 'yellow;blue', 1, 1, 'btn_yellow;btn_play_yellow;btn_keyword_yellow', 1, 14, 1),
  ('vaz_rhyme_sampler_lesson_02', 1, 'Kivo Rhyme 1', 'Lesson 02', '#FFF59D;#F57F17;#4FC3F7', 'Every Activity 2',
   'cat;sun', 1, 'yellow;blue', 1, 1, 'btn_yellow;btn_play_yellow;btn_keyword_yellow', 1, 15, 2),
  ('vaz_rhyme_lesson_01', 1, 'Kivo Rhyme 2', 'Lesson 01', '#FFD54F;#5D4037;#FF7043', 'Animals on the Farm',
   'cat;dog;hen', 1, 'orange;green;blue', 1, 1, 'btn_yellow;btn_play_yellow;btn_keyword_yellow', 1, 10, 1),
  ('vaz_rhyme_lesson_02', 1, 'Kivo Rhyme 2', 'Lesson 02', '#81D4FA;#01579B;#FF7043', 'Colours Everywhere',
   'red;blue;green', 2, 'blue;orange', 1, 0, 'btn_blue;btn_play_blue;btn_keyword_blue', 1, 11, 2),
  ('vaz_zentri_sampler_lesson_01', 1, 'Kivo Zentri', 'Lesson 01', '#A5D6A7;#1B5E20;#FFB300', 'Every Activity 1',
   'cat;sun', 1, 'green;blue', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 16, 1),
  ('vaz_zentri_sampler_lesson_02', 1, 'Kivo Zentri', 'Lesson 02', '#A5D6A7;#1B5E20;#FFB300', 'Every Activity 2',
   'cat;sun', 1, 'green;blue', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 17, 2),
  ('vaz_zentri_sampler_lesson_03', 1, 'Kivo Zentri', 'Lesson 03', '#A5D6A7;#1B5E20;#FFB300', 'Every Activity 3',
   'cat;sun', 1, 'green;blue', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 18, 3),
  ('vaz_zentri_sampler_lesson_04', 1, 'Kivo Zentri', 'Lesson 04', '#A5D6A7;#1B5E20;#FFB300', 'Counting Fun',
   'cat;sun', 1, 'green;blue', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 18, 4),
  ('vaz_zentri_lesson_01', 1, 'Kivo Zentri', 'Lesson 05', '#A5D6A7;#1B5E20;#FFB300', 'Count to Five',
   'one;two;three;four;five', 1, 'green;blue', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 12, 1),
  ('vaz_zentri_lesson_02', 1, 'Kivo Zentri', 'Lesson 06', '#CE93D8;#4A148C;#FFB300', 'Big and Small',
   'big;small', 2, 'purple', 1, 0, 'btn_purple;btn_play_purple;btn_keyword_purple', 2, 13, 2),
  ('vaz_stem_sampler_lesson_01', 1, 'Kivo Zentri STEM', 'Lesson 01', '#81D4FA;#01579B;#FF7043', 'Every Activity 1',
   'cat;sun', 1, 'blue;orange', 1, 1, 'btn_blue;btn_play_blue;btn_keyword_blue', 2, 19, 1),
  ('vaz_nature_sampler_lesson_01', 1, 'Kivo Zentri Nature', 'Lesson 01', '#C5E1A5;#33691E;#FFB300', 'Every Activity 1',
   'cat;sun', 1, 'green;orange', 1, 1, 'btn_green;btn_play_green;btn_keyword_green', 2, 20, 1),
  ('vaz_talk1_sampler_lesson_01', 1, 'Kivo Talk 1', 'Lesson 01', '#CE93D8;#4A148C;#FFB300', 'Every Activity 1',
   'cat;sun', 1, 'purple;blue', 1, 1, 'btn_purple;btn_play_purple;btn_keyword_purple', 3, 21, 1),
  ('vaz_sound_sampler_lesson_01', 1, 'Kivo Sound', 'Lesson 01', '#80DEEA;#006064;#FF7043', 'Every Activity 1',
   'cat;sun', 1, 'blue;green', 1, 1, 'btn_blue;btn_play_blue;btn_keyword_blue', 4, 22, 1),
  ('vaz_read_sampler_lesson_01', 1, 'Kivo Read', 'Lesson 01', '#FFCC80;#E65100;#4FC3F7', 'Every Activity 1',
   'cat;sun', 1, 'orange;blue', 1, 1, 'btn_yellow;btn_play_yellow;btn_keyword_yellow', 5, 23, 1);

CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, version INTEGER, vaz_lesson_mid TEXT,
  activity_identifier TEXT, content_type_mid INTEGER, content_index INTEGER, market_info TEXT,
  year_info INTEGER, lesson_loop TEXT, content_next TEXT, curriculum_loop TEXT, content_open INTEGER,
  app_identification_mid TEXT, content_thumb TEXT, bundle_thumb TEXT, bundle TEXT, bundle_common TEXT,
  stream_url TEXT, stream_open INTEGER, skills_associated TEXT);
INSERT INTO vaz_lesson_page VALUES
  ('vaz_rhyme_l01_p01', 1, 'vaz_rhyme_lesson_01', 'rhyme_flashcard', 60, 10001, 'global', 2024,
   'vaz_rhyme_l01_p01', 'vaz_rhyme_l01_p02', 'vaz_rhyme_l01_p01', 1, 'Lumeno', 'thumbs_rhyme/rhyme_flashcard_01', '',
   'rhyme_flashcard;rhyme_animals', 'common_ui;common_characters', '', 0, '0;3'),
  ('vaz_rhyme_l01_p02', 1, 'vaz_rhyme_lesson_01', 'rhyme_play', 61, 10001, 'global', 2024,
   'vaz_rhyme_l01_p01', 'vaz_rhyme_l01_p03', 'vaz_rhyme_l01_p02', 1, 'Lumeno', 'thumbs_rhyme/rhyme_play_01', '',
   'rhyme_play;rhyme_animals', 'common_ui', '', 0, '1'),
  ('vaz_rhyme_l01_p03', 1, 'vaz_rhyme_lesson_01', 'song', 10, 1, 'global', 2024,
   'vaz_rhyme_l01_p01', 'vaz_rhyme_l01_p04', 'vaz_rhyme_l01_p03', 1, 'Lumeno', 'thumbs_songs/song_01', '',
   '', '', 'songs/old_macdonald.mp4', 0, '2'),
  ('vaz_rhyme_l01_p04', 1, 'vaz_rhyme_lesson_01', 'rhyme_play', 61, 20001, 'global', 2024,
   'vaz_rhyme_l01_p01', '', 'vaz_rhyme_l01_p01', 0, 'Lumeno', 'thumbs_rhyme/rhyme_play_02', '',
   'rhyme_play', 'common_ui', '', 0, ''),
  ('vaz_rhyme_l02_p01', 1, 'vaz_rhyme_lesson_02', 'book', 11, 13, 'global', 2024,
   'vaz_rhyme_l02_p01', 'vaz_rhyme_l02_p02', 'vaz_rhyme_l02_p01', 1, 'Lumeno', 'thumbs_books/book13', '',
   'book13', 'book_common', '', 0, '0'),
  ('vaz_rhyme_l02_p02', 1, 'vaz_rhyme_lesson_02', 'rhyme_flashcard', 60, 10002, 'global', 2024,
   'vaz_rhyme_l02_p01', '', 'vaz_rhyme_l02_p02', 1, 'Lumeno', 'thumbs_rhyme/rhyme_flashcard_02', '',
   'rhyme_flashcard;rhyme_colours', 'common_ui', '', 0, '0;1'),
  ('vaz_zentri_l01_p01', 1, 'vaz_zentri_lesson_01', 'zentri_counting', 33, 10001, 'global', 2024,
   'vaz_zentri_l01_p01', 'vaz_zentri_l01_p02', 'vaz_zentri_l01_p01', 1, 'Lumeno', 'thumbs_zentri/zentri_counting_01', '',
   'zentri_counting;zentri_fruits', 'common_ui', '', 0, '4'),
  ('vaz_zentri_l01_p02', 1, 'vaz_zentri_lesson_01', 'zentri_trace', 35, 10002, 'global', 2024,
   'vaz_zentri_l01_p01', 'vaz_zentri_l02_p01', 'vaz_zentri_l01_p02', 1, 'Lumeno', 'thumbs_zentri/zentri_trace_01', '',
   'zentri_trace', 'common_ui;common_pen', '', 0, '5'),
  ('vaz_zentri_l02_p01', 1, 'vaz_zentri_lesson_02', 'zentri_balloon_pop', 34, 10001, 'global', 2024,
   'vaz_zentri_l02_p01', 'vaz_zentri_l02_p02', 'vaz_zentri_l02_p01', 1, 'Lumeno', 'thumbs_zentri/zentri_balloon_pop_01', '',
   'zentri_balloon_pop', 'common_ui', '', 0, '4;5'),
  ('vaz_zentri_l02_p02', 1, 'vaz_zentri_lesson_02', 'song', 10, 2, 'global', 2024,
   'vaz_zentri_l02_p01', '', 'vaz_zentri_l02_p02', 1, 'Lumeno', 'thumbs_songs/song_02', '',
   '', '', 'songs/stream/ten_little_fingers.mp4', 1, '4');

CREATE TABLE vaz_reward (vaz_reward_mid INTEGER, version INTEGER, activity_id TEXT, program_name TEXT,
  season_id INTEGER, episode_id TEXT, episode_name TEXT, stream_url TEXT, episode_image TEXT, subtitle_file TEXT);
INSERT INTO vaz_reward VALUES
  (1, 1, 'vaz_ombrans_ep01', 'Ombrans', 1, '1', 'The Lost Kite', 'rewards/ombrans/s1e1.mp4', 'rewards/ombrans/s1e1', 'ombrans_s1e1'),
  (2, 1, 'vaz_stories_ep01', 'Stories', 1, '1', 'The Sleepy Moon', 'rewards/stories/s1e1.mp4', 'rewards/stories/s1e1', 'stories_s1e1');

-- Lesson objectives, placement test and other curriculum tables

CREATE TABLE vaz_lesson_objectives (vaz_lesson_objectives_mid TEXT, version INTEGER, ko_kr TEXT, en_us TEXT,
  vi_vi TEXT, es_es TEXT, zh_cn TEXT, id_id TEXT);
INSERT INTO vaz_lesson_objectives VALUES
  ('vaz_rhyme_lesson_01', 1, '농장 동물의 이름을 말할 수 있어요.', 'I can name animals on the farm.',
   'Con có thể gọi tên các con vật ở nông trại.', 'Puedo nombrar los animales de la granja.', '我能说出农场动物的名字。',
   'Aku bisa menyebut nama hewan di peternakan.'),
  ('vaz_rhyme_lesson_02', 1, '색깔 이름을 말할 수 있어요.', 'I can name colours.', 'Con có thể gọi tên các màu sắc.',
   'Puedo nombrar los colores.', '我能说出颜色的名字。', 'Aku bisa menyebut nama warna.'),
  ('vaz_zentri_lesson_01', 1, '다섯까지 셀 수 있어요.', 'I can count to five.', 'Con có thể đếm đến năm.',
   'Puedo contar hasta cinco.', '我能数到五。', 'Aku bisa berhitung sampai lima.'),
  ('vaz_zentri_lesson_02', 1, '크고 작은 것을 구별할 수 있어요.', 'I can tell big from small.', 'Con phân biệt được to và nhỏ.',
   'Sé distinguir lo grande de lo pequeño.', '我能分辨大和小。', 'Aku bisa membedakan besar dan kecil.');

CREATE TABLE vaz_placement_test (vaz_placement_test_mid INTEGER, version INTEGER, level INTEGER, ui_type INTEGER,
  question TEXT, keyword TEXT, keyword_image TEXT, placed_level_text TEXT, effect_audio TEXT);
INSERT INTO vaz_placement_test VALUES
  (1, 1, 1, 2, 'PLACEMENT_QUESTION_FIND', 'cat;dog', 'placement/cat;placement/dog', 'PLACEMENT_LEVEL_1', 'sfx_button_pop'),
  (2, 1, 2, 2, 'PLACEMENT_QUESTION_FIND', 'apple;banana;grape', 'placement/apple;placement/banana;placement/grape', 'PLACEMENT_LEVEL_2', 'sfx_button_pop'),
  (3, 1, 2, 1, 'PLACEMENT_QUESTION_LISTEN', 'red;blue', 'placement/red;placement/blue', 'PLACEMENT_LEVEL_2', 'sfx_button_pop'),
  (4, 1, 3, 2, 'PLACEMENT_QUESTION_FIND', 'kite;moon', 'placement/kite;placement/moon', 'PLACEMENT_LEVEL_3', 'sfx_button_pop'),
  (5, 1, 1, 2, 'PLACEMENT_QUESTION_FIND', 'sun;fish;ball', 'placement/sun;placement/fish;placement/ball', 'PLACEMENT_LEVEL_1', 'sfx_button_pop'),
  (6, 1, 3, 1, 'PLACEMENT_QUESTION_LISTEN', 'car;train;boat', 'placement/car;placement/train;placement/boat', 'PLACEMENT_LEVEL_3', 'sfx_button_pop');

CREATE TABLE vaz_ombrans (vaz_ombrans_mid TEXT, version INTEGER, ombrans_episode_mid TEXT, season_id TEXT,
  episode_id TEXT, market_info TEXT, content_open INTEGER, file_name TEXT, Episode_name TEXT, stream_url TEXT,
  stream_open INTEGER, year_info INTEGER);
INSERT INTO vaz_ombrans VALUES
  ('vaz_ombrans_ep01', 1, '1', '1', '1', 'global', 1, 'ombrans_s1e1', 'The Lost Kite', 'rewards/ombrans/s1e1.mp4', 1, 2024),
  ('vaz_ombrans_ep02', 1, '2', '1', '2', 'global', 1, 'ombrans_s1e2', 'Rainy Day Boats', 'rewards/ombrans/s1e2.mp4', 1, 2024);

CREATE TABLE vaz_push_notification (vaz_push_notification_mid INTEGER, version INTEGER, type INTEGER,
  title_text_en TEXT, title_text_ko TEXT, title_text_vn TEXT);
INSERT INTO vaz_push_notification VALUES
  (10001, 1, 1, 'Time to learn with Lumeno!', '루메노와 함께 배울 시간이에요!', 'Đến giờ học cùng Lumeno rồi!');

CREATE TABLE vaz_content (vaz_content_mid INTEGER, version INTEGER, content_index INTEGER, app_name TEXT,
  app_color TEXT, activity TEXT, content_type_mid INTEGER, lesson_number TEXT, lesson_name TEXT, keyword TEXT);
INSERT INTO vaz_content VALUES
  (1, 1, 10001, 'Rhyme Time', '#FFD54F;#5D4037', 'rhyme_flashcard', 60, '01', 'Animals on the Farm', 'cat;dog;hen'),
  (2, 1, 10001, 'Zentri Numbers', '#A5D6A7;#1B5E20', 'zentri_counting', 33, '01', 'Count to Five', 'one;two;three');

-- UI texts, terms and country codes

CREATE TABLE ui_text (ui_text_mid TEXT, version INTEGER, ko_kr TEXT, en_us TEXT, vi_vi TEXT, es_es TEXT,
  zh_cn TEXT, id_id TEXT);
INSERT INTO ui_text VALUES
  ('DNS_FAILURE', 1, '네트워크에 연결할 수 없어요.', 'Cannot connect to the network.', 'Không thể kết nối mạng.',
   'No se puede conectar a la red.', '无法连接网络。', 'Tidak dapat terhubung ke jaringan.'),
  ('DNS_FAILURE_RECONNECT', 1, '네트워크에 연결할 수 없어요.\n다시 시도해 주세요.', 'Cannot connect to the network.\nPlease try again.',
   'Không thể kết nối mạng.\nVui lòng thử lại.', 'No se puede conectar a la red.\nInténtalo de nuevo.',
   '无法连接网络。\n请重试。', 'Tidak dapat terhubung ke jaringan.\nSilakan coba lagi.'),
  ('COMMON_POPUP_NETWORK_REGION_ISSUE', 1, '이 지역에서는 서비스를 이용할 수 없어요.', 'The service is not available in this region.',
   'Dịch vụ không khả dụng ở khu vực này.', 'El servicio no está disponible en esta región.', '该地区无法使用此服务。',
   'Layanan tidak tersedia di wilayah ini.'),
  ('POPUP_FILE_DOESNOT_EXIST', 1, '학습 데이터를 불러올 수 없어요.', 'The learning data could not be loaded.',
   'Không thể tải dữ liệu học tập.', 'No se pudieron cargar los datos de aprendizaje.', '无法加载学习数据。',
   'Data belajar tidak dapat dimuat.'),
  ('STORAGE_CAPACITY', 1, '저장 공간이 부족해요.', 'There is not enough storage space.', 'Không đủ dung lượng lưu trữ.',
   'No hay suficiente espacio de almacenamiento.', '存储空间不足。', 'Ruang penyimpanan tidak cukup.'),
  ('COMMON_TITLE_LESSON_PAGE', 1, '레슨', 'Lesson', 'Bài học', 'Lección', '课程', 'Pelajaran'),
  ('COMMON_LEVEL_1', 1, '레벨 1', 'Level 1', 'Cấp độ 1', 'Nivel 1', '第1级', 'Level 1'),
  ('COMMON_LEVEL_2', 1, '레벨 2', 'Level 2', 'Cấp độ 2', 'Nivel 2', '第2级', 'Level 2'),
  ('PLACEMENT_QUESTION_FIND', 1, '{0}, 그림을 찾아볼까요?', '{0}, can you find the picture?', '{0}, con tìm được bức tranh không?',
   '{0}, ¿puedes encontrar el dibujo?', '{0}，你能找到这幅图吗？', '{0}, bisakah kamu menemukan gambarnya?'),
  ('PLACEMENT_QUESTION_LISTEN', 1, '{0}, 잘 듣고 골라 보세요.', '{0}, listen and choose.', '{0}, hãy nghe và chọn.',
   '{0}, escucha y elige.', '{0}，请听一听再选择。', '{0}, dengarkan lalu pilih.'),
  ('COMMON_PLACEMENT_QUIT', 1, '레벨 테스트를 그만할까요?', 'Do you want to stop the level test?', 'Con có muốn dừng bài kiểm tra trình độ không?',
   '¿Quieres dejar la prueba de nivel?', '要停止水平测试吗？', 'Mau berhenti dari tes level?'),
  ('COMMON_PLACEMENT_RESULT', 1, '{0}의 레벨이에요', 'This is {0}''s level', 'Đây là trình độ của {0}', 'Este es el nivel de {0}',
   '这是{0}的水平', 'Ini level {0}'),
  ('COMMON_PLACEMENT_NEXT_EMPTY', 1, '레벨을 골라 주세요.', 'Please choose a level.', 'Vui lòng chọn một trình độ.',
   'Elige un nivel.', '请选择一个水平。', 'Silakan pilih level.'),
  ('COMMON_PLACEMENT_SELECT_SKIP', 1, '레벨 테스트를 건너뛰고 초급으로 시작할까요?', 'Skip the level test and start as a beginner?',
   'Bỏ qua bài kiểm tra và bắt đầu ở trình độ sơ cấp?', '¿Saltar la prueba y empezar como principiante?', '跳过水平测试，从初级开始吗？',
   'Lewati tes level dan mulai sebagai pemula?'),
  ('COMMON_PLACEMENT_COMPLETE', 1, '레벨 {0}(으)로 시작해요!', 'You start at level {0}!', 'Con bắt đầu ở cấp độ {0}!',
   '¡Empiezas en el nivel {0}!', '你从第{0}级开始！', 'Kamu mulai di level {0}!'),
  ('PLACEMENT_LEVEL_1', 1, '처음 영어를 배우는 단계예요.', 'Just starting out with English.', 'Mới bắt đầu học tiếng Anh.',
   'Empezando con el inglés.', '刚开始学英语。', 'Baru mulai belajar bahasa Inggris.'),
  ('PLACEMENT_LEVEL_2', 1, '쉬운 단어를 알고 있어요.', 'Knows some easy words.', 'Đã biết một số từ dễ.', 'Conoce algunas palabras fáciles.',
   '认识一些简单的单词。', 'Sudah tahu beberapa kata mudah.'),
  ('PLACEMENT_LEVEL_3', 1, '많은 단어를 알고 있어요.', 'Knows many words.', 'Đã biết nhiều từ.', 'Conoce muchas palabras.', '认识很多单词。',
   'Sudah tahu banyak kata.'),
  ('INTEREST_ANIMALS', 1, '동물', 'Animals', 'Động vật', 'Animales', '动物', 'Hewan'),
  ('INTEREST_MUSIC', 1, '음악', 'Music', 'Âm nhạc', 'Música', '音乐', 'Musik'),
  ('INTEREST_SPACE', 1, '우주', 'Space', 'Vũ trụ', 'El espacio', '太空', 'Luar angkasa'),
  ('TERMS_TITLE', 1, '약관', 'Terms', 'Điều khoản', 'Condiciones', '条款', 'Ketentuan'),
  ('TERMS_OF_USE', 1, '이용약관', 'Terms of Use', 'Điều khoản sử dụng', 'Condiciones de uso', '使用条款', 'Ketentuan Penggunaan'),
  ('PRIVACY_POLICY', 1, '개인정보 처리방침', 'Privacy Policy', 'Chính sách bảo mật', 'Política de privacidad', '隐私政策',
   'Kebijakan Privasi'),
  ('DATA_COLLECTION', 1, '학습 데이터 수집 안내', 'Learning Data Notice', 'Thông báo thu thập dữ liệu học tập',
   'Aviso sobre datos de aprendizaje', '学习数据收集说明', 'Pemberitahuan Data Belajar'),
  ('ACCOUNT_GUEST', 1, '게스트', 'Guest', 'Khách', 'Invitado', '访客', 'Tamu'),
  ('ACCOUNT_TITLE', 1, '계정', 'Account', 'Tài khoản', 'Cuenta', '账户', 'Akun'),
  ('BOY_TITLE', 1, '남자', 'Boy', 'Bé trai', 'Niño', '男孩', 'Laki-laki'),
  ('CANT_DELETE_PROFILE', 1, '프로필을 삭제할 수 없어요.', 'This profile cannot be deleted.', 'Không thể xóa hồ sơ này.', 'No se puede eliminar este perfil.', '无法删除此档案。', 'Profil ini tidak dapat dihapus.'),
  ('COMMON_ADVANCED', 1, '고급', 'Advanced', 'Nâng cao', 'Avanzado', '高级', 'Mahir'),
  ('COMMON_BASIC_LEVEL', 1, '기초', 'Basic', 'Cơ bản', 'Básico', '基础', 'Dasar'),
  ('COMMON_BEGINNER', 1, '초급', 'Beginner', 'Sơ cấp', 'Principiante', '初级', 'Pemula'),
  ('COMMON_BUTTON_GET_STARTED', 1, '시작하기', 'Get started', 'Bắt đầu', 'Empezar', '开始', 'Mulai'),
  ('COMMON_BUTTON_SEE_REWARD', 1, '보상 보기', 'See reward', 'Xem phần thưởng', 'Ver premio', '查看奖励', 'Lihat hadiah'),
  ('COMMON_DOWNLOADING', 1, '내려받는 중', 'Downloading', 'Đang tải xuống', 'Descargando', '正在下载', 'Mengunduh'),
  ('COMMON_FREE_REWARD', 1, '무료 보상', 'Free reward', 'Phần thưởng miễn phí', 'Premio gratis', '免费奖励', 'Hadiah gratis'),
  ('COMMON_INTERMEDIATE', 1, '중급', 'Intermediate', 'Trung cấp', 'Intermedio', '中级', 'Menengah'),
  ('COMMON_LOADING', 1, '불러오는 중', 'Loading', 'Đang tải', 'Cargando', '正在加载', 'Memuat'),
  ('COMMON_NEVER', 1, '전혀 없음', 'Never', 'Không bao giờ', 'Nunca', '从不', 'Tidak pernah'),
  ('COMMON_OFTEN', 1, '자주', 'Often', 'Thường xuyên', 'A menudo', '经常', 'Sering'),
  ('COMMON_POPUP_FAIL_VERIFY_LINK', 1, '인증 링크를 확인하지 못했어요.', 'The verification link could not be confirmed.', 'Không thể xác nhận liên kết xác minh.', 'No se pudo confirmar el enlace de verificación.', '无法确认验证链接。', 'Tautan verifikasi tidak dapat dikonfirmasi.'),
  ('COMMON_POPUP_INVALID_EMAIL_FORMAT', 1, '이메일 형식이 올바르지 않아요.', 'The email address is not valid.', 'Địa chỉ email không hợp lệ.', 'La dirección de correo no es válida.', '电子邮件地址无效。', 'Alamat email tidak valid.'),
  ('COMMON_POPUP_INVALID_MOBILE_NUMBER_FORMAT', 1, '휴대폰 번호 형식이 올바르지 않아요.', 'The mobile number is not valid.', 'Số điện thoại không hợp lệ.', 'El número de móvil no es válido.', '手机号码无效。', 'Nomor ponsel tidak valid.'),
  ('COMMON_POPUP_MESSAGE_TITLE', 1, '알림', 'Notice', 'Thông báo', 'Aviso', '提示', 'Pemberitahuan'),
  ('COMMON_POPUP_REGION_CONFIRM', 1, '이 지역으로 할까요?', 'Use this region?', 'Dùng khu vực này?', '¿Usar esta región?', '使用此地区吗？', 'Gunakan wilayah ini?'),
  ('COMMON_POPUP_REPORTS_COMING_SOON', 1, '보고서는 곧 나와요.', 'Reports are coming soon.', 'Báo cáo sẽ sớm có.', 'Los informes llegarán pronto.', '报告即将推出。', 'Laporan segera hadir.'),
  ('COMMON_POPUP_RESENT_VERIFY_CODE', 1, '인증 코드를 다시 보냈어요.', 'The verification code was sent again.', 'Mã xác minh đã được gửi lại.', 'El código de verificación se envió de nuevo.', '验证码已重新发送。', 'Kode verifikasi telah dikirim ulang.'),
  ('COMMON_POPUP_REWARD', 1, '보상을 받았어요!', 'You got a reward!', 'Con nhận được phần thưởng!', '¡Has ganado un premio!', '你获得了奖励！', 'Kamu mendapat hadiah!'),
  ('COMMON_POPUP_SIGN_UP_COMPLETE', 1, '가입이 완료되었어요.', 'Sign-up is complete.', 'Đăng ký hoàn tất.', 'El registro se ha completado.', '注册完成。', 'Pendaftaran selesai.'),
  ('COMMON_POPUP_STREAMING_CELLULAR', 1, '모바일 데이터로 재생할까요?', 'Play over mobile data?', 'Phát bằng dữ liệu di động?', '¿Reproducir con datos móviles?', '使用移动数据播放吗？', 'Putar dengan data seluler?'),
  ('COMMON_POPUP_SUCCESSED_SIGN_OUT', 1, '로그아웃했어요.', 'You are signed out.', 'Bạn đã đăng xuất.', 'Has cerrado la sesión.', '你已退出登录。', 'Kamu sudah keluar.'),
  ('COMMON_POPUP_VOLUME_REQUEST', 1, '소리를 켜 주세요.', 'Please turn the sound up.', 'Hãy bật âm thanh lên nhé.', 'Sube el volumen, por favor.', '请打开声音。', 'Tolong nyalakan suaranya.'),
  ('COMMON_RESET_PASSWORD_INFO_EMAIL', 1, '가입한 이메일로 인증 코드를 보내요.', 'We send a code to the email you signed up with.', 'Mã xác minh được gửi tới email bạn đã đăng ký.', 'Enviamos un código al correo con el que te registraste.', '验证码会发送到你注册时使用的电子邮件。', 'Kode dikirim ke email yang kamu daftarkan.'),
  ('COMMON_RESET_PASSWORD_INFO_MOBILE', 1, '가입한 휴대폰 번호로 인증 코드를 보내요.', 'We send a code to the mobile number you signed up with.', 'Mã xác minh được gửi tới số điện thoại bạn đã đăng ký.', 'Enviamos un código al móvil con el que te registraste.', '验证码会发送到你注册时使用的手机号码。', 'Kode dikirim ke nomor ponsel yang kamu daftarkan.'),
  ('COMMON_REVIEW', 1, '복습', 'Review', 'Ôn tập', 'Repaso', '复习', 'Ulangi'),
  ('COMMON_REWARD_NONE', 1, '아직 받은 보상이 없어요.', 'No rewards yet.', 'Chưa có phần thưởng nào.', 'Todavía no hay premios.', '还没有奖励。', 'Belum ada hadiah.'),
  ('COMMON_SIGN_UP_WITH_CODE_INFO', 1, '받은 인증 코드를 입력하세요.', 'Enter the verification code we sent you.', 'Nhập mã xác minh đã gửi cho bạn.', 'Escribe el código de verificación que te enviamos.', '请输入我们发送给你的验证码。', 'Masukkan kode verifikasi yang kami kirim.'),
  ('COMMON_SIGN_UP_WITH_LINK_INFO', 1, '이메일의 링크를 열어 인증한 뒤 OK를 눌러 주세요.', 'Open the link in the email to verify your address, then tap OK.', 'Mở liên kết trong email để xác minh địa chỉ, rồi nhấn OK.', 'Abre el enlace del correo para verificar tu dirección y luego toca OK.', '打开邮件中的链接验证地址，然后点击 OK。', 'Buka tautan di email untuk verifikasi alamat, lalu ketuk OK.'),
  ('COMMON_SOMETIMES', 1, '가끔', 'Sometimes', 'Thỉnh thoảng', 'A veces', '有时', 'Kadang-kadang'),
  ('COMMON_SSO_LOGIN_CANCEL', 1, '로그인을 취소했어요.', 'Sign-in was cancelled.', 'Đã hủy đăng nhập.', 'Se canceló el inicio de sesión.', '已取消登录。', 'Masuk dibatalkan.'),
  ('COMMON_SSO_LOGIN_FAILED', 1, '로그인하지 못했어요.', 'Sign-in failed.', 'Đăng nhập thất bại.', 'No se pudo iniciar sesión.', '登录失败。', 'Gagal masuk.'),
  ('COMMON_START', 1, '시작', 'Start', 'Bắt đầu', 'Empezar', '开始', 'Mulai'),
  ('COMMON_SUCCESS_RESET_PASSWORD', 1, '비밀번호를 바꿨어요. 새 비밀번호로 로그인하세요.', 'Your password is changed. Sign in with the new one.', 'Đã đổi mật khẩu. Hãy đăng nhập bằng mật khẩu mới.', 'Tu contraseña se ha cambiado. Inicia sesión con la nueva.', '密码已更改。请用新密码登录。', 'Kata sandi sudah diganti. Masuk dengan kata sandi baru.'),
  ('COMMON_SUCCESS_SENT_VERIFY_CODE_EMAIL', 1, '이메일로 인증 코드를 보냈어요.', 'A verification code was sent to your email.', 'Mã xác minh đã được gửi tới email.', 'Se envió un código de verificación a tu correo.', '验证码已发送到你的邮箱。', 'Kode verifikasi telah dikirim ke email.'),
  ('COMMON_SUCCESS_SENT_VERIFY_CODE_MOBILE', 1, '휴대폰으로 인증 코드를 보냈어요.', 'A verification code was sent to your phone.', 'Mã xác minh đã được gửi tới điện thoại.', 'Se envió un código de verificación a tu móvil.', '验证码已发送到你的手机。', 'Kode verifikasi telah dikirim ke ponsel.'),
  ('COMMON_TITLE_LESSON_LIST', 1, '레슨 목록', 'Lesson list', 'Danh sách bài học', 'Lista de lecciones', '课程列表', 'Daftar pelajaran'),
  ('COMMON_VERIFY_CODE_TITLE', 1, '인증 코드', 'Verification code', 'Mã xác minh', 'Código de verificación', '验证码', 'Kode verifikasi'),
  ('COMMON_VERIFY_LINK_TITLE', 1, '이메일 인증', 'Email verification', 'Xác minh email', 'Verificación del correo', '邮箱验证', 'Verifikasi email'),
  ('EMAIL_INVALID', 1, '이메일 주소를 확인하세요.', 'Please check the email address.', 'Vui lòng kiểm tra địa chỉ email.', 'Revisa la dirección de correo.', '请检查电子邮件地址。', 'Periksa alamat email.'),
  ('EMBED_KR_NO_PROFILE', 1, '프로필이 없어요. 먼저 프로필을 만들어 주세요.', 'There is no profile. Please make one first.', 'Chưa có hồ sơ. Hãy tạo hồ sơ trước.', 'No hay ningún perfil. Crea uno primero.', '还没有档案，请先创建一个。', 'Belum ada profil. Buat profil dulu.'),
  ('GENDER_UNSELECTED_TITLE', 1, '선택 안 함', 'Not chosen', 'Chưa chọn', 'Sin elegir', '未选择', 'Belum dipilih'),
  ('GIRL_TITLE', 1, '여자', 'Girl', 'Bé gái', 'Niña', '女孩', 'Perempuan'),
  ('KIDSAPP_DASHBOARD_DAY', 1, '일', 'd', 'ngày', 'd', '天', 'hari'),
  ('KIDSAPP_DASHBOARD_DETAIL', 1, '자세히', 'Details', 'Chi tiết', 'Detalles', '详情', 'Detail'),
  ('KIDSAPP_DASHBOARD_FAVORITE', 1, '좋아하는 것', 'Favourites', 'Yêu thích', 'Favoritos', '最爱', 'Favorit'),
  ('KIDSAPP_DASHBOARD_HOUR', 1, '시간', 'h', 'giờ', 'h', '小时', 'jam'),
  ('KIDSAPP_DASHBOARD_LASTWEEK', 1, '지난주', 'Last week', 'Tuần trước', 'La semana pasada', '上周', 'Minggu lalu'),
  ('KIDSAPP_DASHBOARD_MIN', 1, '분', 'min', 'phút', 'min', '分钟', 'mnt'),
  ('KIDSAPP_DASHBOARD_NO_BOOK', 1, '아직 읽은 책이 없어요.', 'No books read yet.', 'Chưa đọc cuốn sách nào.', 'Todavía no hay libros leídos.', '还没有读过书。', 'Belum ada buku yang dibaca.'),
  ('KIDSAPP_DASHBOARD_NO_SONG', 1, '아직 들은 노래가 없어요.', 'No songs played yet.', 'Chưa nghe bài hát nào.', 'Todavía no hay canciones escuchadas.', '还没有听过歌。', 'Belum ada lagu yang diputar.'),
  ('KIDSAPP_DASHBOARD_ONLINE_REQUIRED', 1, '인터넷에 연결해야 해요.', 'This needs an internet connection.', 'Cần kết nối internet.', 'Se necesita conexión a internet.', '需要连接互联网。', 'Perlu koneksi internet.'),
  ('KIDSAPP_DASHBOARD_THISWEEK', 1, '이번 주', 'This week', 'Tuần này', 'Esta semana', '本周', 'Minggu ini'),
  ('KIDSAPP_DASHBOARD_TIMESPENT', 1, '학습 시간', 'Time spent', 'Thời gian học', 'Tiempo de uso', '学习时长', 'Waktu belajar'),
  ('KIDSAPP_DASHBOARD_UPDATE_TIME', 1, '업데이트 시간', 'Updated', 'Cập nhật lúc', 'Actualizado', '更新时间', 'Diperbarui'),
  ('KIDSAPP_DASHBOARD_WEEKLYREPORT', 1, '주간 보고서', 'Weekly report', 'Báo cáo tuần', 'Informe semanal', '每周报告', 'Laporan mingguan'),
  ('NEW_VERSION', 1, '새 버전이 있어요. 업데이트해 주세요.', 'A new version is available. Please update.', 'Đã có phiên bản mới. Vui lòng cập nhật.', 'Hay una versión nueva. Actualiza la aplicación.', '有新版本，请更新。', 'Versi baru tersedia. Silakan perbarui.'),
  ('NOUSEWIFI', 1, 'Wi-Fi에 연결되어 있지 않아요.', 'You are not on Wi-Fi.', 'Bạn chưa kết nối Wi-Fi.', 'No estás conectado a una red Wi-Fi.', '未连接 Wi-Fi。', 'Kamu tidak terhubung ke Wi-Fi.'),
  ('POPUP_ASK_EXIT', 1, '앱을 끝낼까요?', 'Do you want to leave the app?', 'Con muốn thoát ứng dụng?', '¿Quieres salir de la aplicación?', '要退出应用吗？', 'Mau keluar dari aplikasi?'),
  ('POPUP_CONTENTS_LOCKED', 1, '아직 열리지 않았어요.', 'This is still locked.', 'Phần này vẫn đang khóa.', 'Esto todavía está bloqueado.', '这里还没有解锁。', 'Ini masih terkunci.'),
  ('POPUP_DOWNLOAD_ALL_CANCEL', 1, '내려받기를 멈출까요?', 'Stop the download?', 'Dừng tải xuống?', '¿Detener la descarga?', '停止下载吗？', 'Hentikan unduhan?'),
  ('POPUP_DOWNLOAD_ALL_SUCCESS', 1, '모두 내려받았어요.', 'Everything is downloaded.', 'Đã tải xuống tất cả.', 'Se ha descargado todo.', '已全部下载。', 'Semua sudah diunduh.'),
  ('POPUP_FAILED_PREVIOUS_PASSWORD', 1, '이전 비밀번호가 맞지 않아요.', 'The previous password is not right.', 'Mật khẩu cũ không đúng.', 'La contraseña anterior no es correcta.', '原密码不正确。', 'Kata sandi sebelumnya salah.'),
  ('POPUP_NOT_CAPITALLETTER_PASSWORD', 1, '비밀번호에 대문자를 넣어 주세요.', 'The password needs a capital letter.', 'Mật khẩu cần có chữ hoa.', 'La contraseña necesita una mayúscula.', '密码需要包含大写字母。', 'Kata sandi perlu huruf kapital.'),
  ('POPUP_NOT_MATCH_PASSWORD', 1, '비밀번호가 일치하지 않아요.', 'The passwords do not match.', 'Mật khẩu không khớp.', 'Las contraseñas no coinciden.', '两次密码不一致。', 'Kata sandi tidak cocok.'),
  ('POPUP_NOT_NUMBER_PASSWORD', 1, '비밀번호에 숫자를 넣어 주세요.', 'The password needs a number.', 'Mật khẩu cần có chữ số.', 'La contraseña necesita un número.', '密码需要包含数字。', 'Kata sandi perlu angka.'),
  ('POPUP_NOT_SMALLLETTER_PASSWORD', 1, '비밀번호에 소문자를 넣어 주세요.', 'The password needs a small letter.', 'Mật khẩu cần có chữ thường.', 'La contraseña necesita una minúscula.', '密码需要包含小写字母。', 'Kata sandi perlu huruf kecil.'),
  ('POPUP_NOT_SPECIALCHARACTER_PASSWORD', 1, '비밀번호에 특수 문자를 넣어 주세요.', 'The password needs a special character.', 'Mật khẩu cần có ký tự đặc biệt.', 'La contraseña necesita un carácter especial.', '密码需要包含特殊字符。', 'Kata sandi perlu karakter khusus.'),
  ('POPUP_OFFLINE_STREAMING_CONTENT', 1, '오프라인에서는 볼 수 없어요.', 'This cannot be played offline.', 'Không thể phát khi ngoại tuyến.', 'No se puede reproducir sin conexión.', '离线时无法播放。', 'Tidak dapat diputar saat offline.'),
  ('POPUP_SUCCESSED_VERIFY', 1, '인증되었어요.', 'Verified.', 'Đã xác minh.', 'Verificado.', '验证成功。', 'Terverifikasi.'),
  ('POPUP_SYNC_CHECK_PROFILE_ID', 1, '프로필을 확인해 주세요.', 'Please check the profiles.', 'Vui lòng kiểm tra hồ sơ.', 'Revisa los perfiles.', '请检查档案。', 'Periksa profilnya.'),
  ('POPUP_SYNC_CONFIRM', 1, '프로필 {0}개를 {1} ({2}, {3})에 합칠까요?', 'Merge {0} profiles into {1} ({2}, {3})?', 'Gộp {0} hồ sơ vào {1} ({2}, {3})?', '¿Unir {0} perfiles en {1} ({2}, {3})?', '将 {0} 个档案合并到 {1}（{2}，{3}）吗？', 'Gabungkan {0} profil ke {1} ({2}, {3})?'),
  ('POPUP_SYNC_DELETE_PROFILE', 1, '{0} ({1}, {2}) 프로필을 지울까요?', 'Delete the profile {0} ({1}, {2})?', 'Xóa hồ sơ {0} ({1}, {2})?', '¿Eliminar el perfil {0} ({1}, {2})?', '删除档案 {0}（{1}，{2}）吗？', 'Hapus profil {0} ({1}, {2})?'),
  ('POPUP_SYNC_KEEP_PROFILE', 1, '{0} ({1}, {2}) 프로필을 남길까요?', 'Keep the profile {0} ({1}, {2})?', 'Giữ hồ sơ {0} ({1}, {2})?', '¿Conservar el perfil {0} ({1}, {2})?', '保留档案 {0}（{1}，{2}）吗？', 'Simpan profil {0} ({1}, {2})?'),
  ('POPUP_SYNC_SUCCESSED_DELETE', 1, '{0} ({1}, {2}) 프로필을 지웠어요.', 'The profile {0} ({1}, {2}) is deleted.', 'Đã xóa hồ sơ {0} ({1}, {2}).', 'Se eliminó el perfil {0} ({1}, {2}).', '已删除档案 {0}（{1}，{2}）。', 'Profil {0} ({1}, {2}) dihapus.'),
  ('POPUP_SYNC_SUCCESSED_KEPT', 1, '{0} ({1}, {2}) 프로필을 남겼어요.', 'The profile {0} ({1}, {2}) is kept.', 'Đã giữ hồ sơ {0} ({1}, {2}).', 'Se conservó el perfil {0} ({1}, {2}).', '已保留档案 {0}（{1}，{2}）。', 'Profil {0} ({1}, {2}) disimpan.'),
  ('POPUP_TOOSHORT_PASSWORD', 1, '비밀번호가 너무 짧아요.', 'The password is too short.', 'Mật khẩu quá ngắn.', 'La contraseña es demasiado corta.', '密码太短。', 'Kata sandi terlalu pendek.'),
  ('POPUP_TRY_LOGOUT', 1, '로그아웃할까요?', 'Sign out?', 'Đăng xuất?', '¿Cerrar la sesión?', '要退出登录吗？', 'Keluar dari akun?'),
  ('POPUP_UNFORESEEN_LAUNCHER', 1, '문제가 생겼어요. 앱을 다시 시작해 주세요.', 'Something went wrong. Please start the app again.', 'Đã xảy ra lỗi. Vui lòng mở lại ứng dụng.', 'Algo salió mal. Vuelve a abrir la aplicación.', '出了点问题，请重新启动应用。', 'Terjadi masalah. Buka lagi aplikasinya.'),
  ('POP_UP_CHANGE_ACCOUNT', 1, '계정이 바뀌었어요. 다시 시작할게요.', 'The account has changed. The app will start again.', 'Tài khoản đã thay đổi. Ứng dụng sẽ khởi động lại.', 'La cuenta ha cambiado. La aplicación se reiniciará.', '账户已更改，应用将重新启动。', 'Akun telah berubah. Aplikasi akan dimulai ulang.'),
  ('POP_UP_DOWNLOAD_CONTENT', 1, '{0}MB를 내려받을까요?', 'Download {0} MB of content?', 'Tải xuống {0} MB nội dung?', '¿Descargar {0} MB de contenido?', '要下载 {0} MB 的内容吗？', 'Unduh konten sebesar {0} MB?'),
  ('RESET_PASSWORD', 1, '비밀번호 재설정', 'Reset password', 'Đặt lại mật khẩu', 'Restablecer contraseña', '重置密码', 'Atur ulang kata sandi'),
  ('SUCCESS_AGAIN_SENT_VERIFYCODE', 1, '인증 코드를 다시 보냈어요.', 'The verification code was sent again.', 'Mã xác minh đã được gửi lại.', 'El código de verificación se envió de nuevo.', '验证码已重新发送。', 'Kode verifikasi telah dikirim ulang.'),
  ('SYNC_SUCCESSED_DELETE_TITLE', 1, '삭제됨', 'Deleted', 'Đã xóa', 'Eliminado', '已删除', 'Dihapus'),
  ('SYNC_SUCCESSED_KEEP_TITLE', 1, '보관됨', 'Kept', 'Đã giữ', 'Conservado', '已保留', 'Disimpan'),
  ('SYNC_SUCCESSED_MERGE_TITLE', 1, '합쳐짐', 'Merged', 'Đã gộp', 'Unido', '已合并', 'Digabung'),
  ('SYNC_SUCCESSED_UPDATE_TITLE', 1, '업데이트됨', 'Updated', 'Đã cập nhật', 'Actualizado', '已更新', 'Diperbarui'),
  ('TVPS_EXPIRED_REFRESH_TOKEN', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk berakhir. Silakan masuk lagi.'),
  ('USEWIFI_YESNO', 1, 'Wi-Fi가 아니에요. 계속할까요?', 'You are not on Wi-Fi. Go on?', 'Bạn chưa dùng Wi-Fi. Tiếp tục?', 'No estás en Wi-Fi. ¿Continuar?', '当前未使用 Wi-Fi，要继续吗？', 'Kamu tidak memakai Wi-Fi. Lanjutkan?'),
  ('BUTTON_CHANGE_EMAIL', 1, '이메일 바꾸기', 'Change email', 'Đổi email', 'Cambiar correo', '更改邮箱', 'Ubah email'),
  ('BUTTON_CHANGE_PASSWORD', 1, '비밀번호 바꾸기', 'Change password', 'Đổi mật khẩu', 'Cambiar contraseña', '更改密码', 'Ubah kata sandi'),
  ('COMMON_ACCOUNT_TITLE', 1, '로그인', 'Sign in', 'Đăng nhập', 'Iniciar sesión', '登录', 'Masuk'),
  ('COMMON_CREATE_ACCOUNT_TITLE', 1, '계정 만들기', 'Create an account', 'Tạo tài khoản', 'Crear una cuenta', '创建账户', 'Buat akun'),
  ('COMMON_LEVEL_3', 1, '레벨 3', 'Level 3', 'Cấp độ 3', 'Nivel 3', '第3级', 'Level 3'),
  ('COMMON_LEVEL_4', 1, '레벨 4', 'Level 4', 'Cấp độ 4', 'Nivel 4', '第4级', 'Level 4'),
  ('COMMON_LEVEL_5', 1, '레벨 5', 'Level 5', 'Cấp độ 5', 'Nivel 5', '第5级', 'Level 5'),
  ('TVPS_UNAUTHORIZED', 1, '다시 로그인해 주세요.', 'Please sign in again.', 'Vui lòng đăng nhập lại.', 'Inicia sesión de nuevo.', '请重新登录。', 'Silakan masuk lagi.'),
  ('DASHBOARD_PROGRAM_RHYME', 1, '라임', 'Rhyme', 'Vần điệu', 'Rimas', '韵律', 'Rima'),
  ('DASHBOARD_PROGRAM_SOUND', 1, '사운드', 'Sound', 'Âm thanh', 'Sonidos', '发音', 'Bunyi'),
  ('DASHBOARD_PROGRAM_ZENTRI', 1, '젠트리', 'Zentri', 'Zentri', 'Zentri', 'Zentri', 'Zentri'),
  ('DASHBOARD_SUBPROGRAM_RHYME1', 1, '라임 1', 'Rhyme 1', 'Vần điệu 1', 'Rimas 1', '韵律 1', 'Rima 1'),
  ('DASHBOARD_SUBPROGRAM_RHYME2', 1, '라임 2', 'Rhyme 2', 'Vần điệu 2', 'Rimas 2', '韵律 2', 'Rima 2'),
  ('DASHBOARD_SUBPROGRAM_SOUND1', 1, '사운드 1', 'Sound 1', 'Âm thanh 1', 'Sonidos 1', '发音 1', 'Bunyi 1'),
  ('DASHBOARD_SUBPROGRAM_ZENTRI1', 1, '젠트리 1', 'Zentri 1', 'Zentri 1', 'Zentri 1', 'Zentri 1', 'Zentri 1'),
  ('DASHBOARD_MILESTONE_FIRST_WORDS', 1, '첫 단어', 'First words', 'Những từ đầu tiên', 'Primeras palabras', '第一批单词', 'Kata pertama'),
  ('DATE_FORMAT', 1, 'yyyy.MM.dd', 'yyyy-MM-dd', 'dd/MM/yyyy', 'dd/MM/yyyy', 'yyyy/MM/dd', 'dd/MM/yyyy'),
  ('reading', 1, '읽기', 'Reading', 'Đọc', 'Lectura', '阅读', 'Membaca'),
  ('phonics', 1, '파닉스', 'Phonics', 'Ngữ âm', 'Fonética', '自然拼读', 'Fonik'),
  ('stem', 1, '과학과 수학', 'STEM', 'STEM', 'CTIM', '科学与数学', 'STEM'),
  ('DASHBOARD_HANDWRITING_LETTERS', 1, '글자', 'Letters', 'Chữ cái', 'Letras', '字母', 'Huruf'),
  ('DASHBOARD_HANDWRITING_UPPER_CASE', 1, '대문자', 'Upper case', 'Chữ hoa', 'Mayúsculas', '大写字母', 'Huruf besar'),
  ('DASHBOARD_HANDWRITING_LOWER_CASE', 1, '소문자', 'Lower case', 'Chữ thường', 'Minúsculas', '小写字母', 'Huruf kecil'),
  ('DASHBOARD_NAV_HOME', 1, '홈', 'Home', 'Trang chủ', 'Inicio', '主页', 'Beranda'),
  ('DASHBOARD_NAV_OVERALL_PROGRESS', 1, '전체 진도', 'Overall progress', 'Tiến độ chung', 'Progreso general', '总体进度', 'Kemajuan keseluruhan'),
  ('DASHBOARD_NAV_VOCABULARY_SIZE', 1, '어휘 수', 'Vocabulary size', 'Vốn từ vựng', 'Vocabulario', '词汇量', 'Jumlah kosakata'),
  ('DASHBOARD_NAV_SPEECH_ANALYSIS', 1, '말하기 분석', 'Speech analysis', 'Phân tích phát âm', 'Análisis del habla', '口语分析', 'Analisis berbicara'),
  ('DASHBOARD_NAV_PHONEME_ANALYSIS', 1, '음소 분석', 'Phoneme analysis', 'Phân tích âm vị', 'Análisis de fonemas', '音素分析', 'Analisis fonem'),
  ('DASHBOARD_NAV_READING_ANALYSIS', 1, '읽기 분석', 'Reading analysis', 'Phân tích đọc', 'Análisis de lectura', '阅读分析', 'Analisis membaca'),
  ('DASHBOARD_NAV_HANDWRITING_ANALYSIS', 1, '쓰기 분석', 'Handwriting analysis', 'Phân tích chữ viết', 'Análisis de escritura', '书写分析', 'Analisis tulisan tangan'),
  ('DASHBOARD_NAV_HANDWRITING_GALLERY', 1, '쓰기 갤러리', 'Handwriting gallery', 'Bộ sưu tập chữ viết', 'Galería de escritura', '书写作品集', 'Galeri tulisan tangan'),
  ('DASHBOARD_NAV_WRITING_PORTFOLIO', 1, '쓰기 포트폴리오', 'Writing portfolio', 'Hồ sơ bài viết', 'Portafolio de escritura', '写作档案', 'Portofolio tulisan'),
  ('DASHBOARD_NAV_PHOTO_CAPTURE', 1, '사진 찍기', 'Take a photo', 'Chụp ảnh', 'Tomar una foto', '拍照', 'Ambil foto'),
  ('DASHBOARD_NAV_ACHIEVEMENT', 1, '성취', 'Achievements', 'Thành tích', 'Logros', '成就', 'Pencapaian'),
  ('DASHBOARD_NAV_SCHEDULE', 1, '학습 일정', 'Schedule', 'Lịch học', 'Horario', '学习计划', 'Jadwal'),
  ('COMMON_POPUP_UNKNOWN_TRY_AGAIN', 1, '문제가 생겼어요.\n다시 시도해 주세요.', 'Something went wrong.\nPlease try again.', 'Đã xảy ra lỗi.\nVui lòng thử lại.', 'Algo salió mal.\nInténtalo de nuevo.', '出了点问题。\n请重试。', 'Terjadi kesalahan.\nSilakan coba lagi.'),
  ('ERROR_UNKNOWN_TITLE', 1, '오류', 'Error', 'Lỗi', 'Error', '错误', 'Kesalahan'),
  ('ERROR_UNKNOWN_MESSAGE', 1, '알 수 없는 오류가 생겼어요.', 'An unknown error occurred.', 'Đã xảy ra lỗi không xác định.', 'Se produjo un error desconocido.', '发生未知错误。', 'Terjadi kesalahan yang tidak diketahui.'),
  ('ERROR_CAMERA_PERMISSION_TITLE', 1, '카메라 권한', 'Camera permission', 'Quyền máy ảnh', 'Permiso de cámara', '相机权限', 'Izin kamera'),
  ('ERROR_CAMERA_PERMISSION_MESSAGE_ANDROID', 1, '설정 > 앱 > 권한에서 카메라를 허용해 주세요.', 'Allow the camera in Settings > Apps > Permissions.', 'Hãy cho phép máy ảnh trong Cài đặt > Ứng dụng > Quyền.', 'Permite la cámara en Ajustes > Aplicaciones > Permisos.', '请在 设置 > 应用 > 权限 中允许使用相机。', 'Izinkan kamera di Setelan > Aplikasi > Izin.'),
  ('ERROR_CAMERA_PERMISSION_MESSAGE_IOS', 1, '설정 > 개인정보 보호 > 카메라에서 허용해 주세요.', 'Allow the camera in Settings > Privacy > Camera.', 'Hãy cho phép trong Cài đặt > Quyền riêng tư > Máy ảnh.', 'Permítelo en Ajustes > Privacidad > Cámara.', '请在 设置 > 隐私 > 相机 中允许。', 'Izinkan di Pengaturan > Privasi > Kamera.'),
  ('ERROR_CAMERA_PERMISSION_MESSAGE_GENERIC', 1, '카메라를 사용하려면 권한이 필요해요.', 'The camera needs your permission.', 'Cần cấp quyền để dùng máy ảnh.', 'La cámara necesita tu permiso.', '使用相机需要您的许可。', 'Kamera memerlukan izin Anda.'),
  ('ERROR_ALBUM_PERMISSION_TITLE', 1, '사진첩 권한', 'Photo album permission', 'Quyền thư viện ảnh', 'Permiso del álbum', '相册权限', 'Izin album foto'),
  ('ERROR_ALBUM_PERMISSION_MESSAGE', 1, '사진을 저장하려면 사진첩 권한이 필요해요.', 'Saving photos needs access to the photo album.', 'Cần quyền thư viện ảnh để lưu ảnh.', 'Para guardar fotos se necesita acceso al álbum.', '保存照片需要相册权限。', 'Menyimpan foto memerlukan akses album foto.'),
  ('ERROR_STORAGE_PERMISSION_TITLE', 1, '저장소 권한', 'Storage permission', 'Quyền bộ nhớ', 'Permiso de almacenamiento', '存储权限', 'Izin penyimpanan'),
  ('ERROR_STORAGE_PERMISSION_MESSAGE', 1, '파일을 저장하려면 저장소 권한이 필요해요.', 'Saving files needs storage access.', 'Cần quyền bộ nhớ để lưu tệp.', 'Para guardar archivos se necesita acceso al almacenamiento.', '保存文件需要存储权限。', 'Menyimpan file memerlukan akses penyimpanan.'),
  ('ERROR_STORAGE_SPACE_TITLE', 1, '저장 공간 부족', 'Not enough space', 'Không đủ dung lượng', 'Espacio insuficiente', '空间不足', 'Ruang tidak cukup'),
  ('ERROR_STORAGE_SPACE_MESSAGE', 1, '저장 공간을 확보한 뒤 다시 시도해 주세요.', 'Free some space and try again.', 'Hãy giải phóng dung lượng rồi thử lại.', 'Libera espacio e inténtalo de nuevo.', '请释放一些空间后重试。', 'Kosongkan ruang lalu coba lagi.'),
  ('ERROR_NOT_SUPPORTED_TITLE', 1, '지원되지 않음', 'Not supported', 'Không được hỗ trợ', 'No compatible', '不支持', 'Tidak didukung'),
  ('ERROR_NOT_SUPPORTED_MESSAGE', 1, '이 기기에서는 지원되지 않는 기능이에요.', 'This feature is not supported on this device.', 'Tính năng này không được hỗ trợ trên thiết bị này.', 'Esta función no es compatible con este dispositivo.', '此设备不支持该功能。', 'Fitur ini tidak didukung di perangkat ini.'),
  ('THIS_WEEK', 1, '이번 주', 'This week', 'Tuần này', 'Esta semana', '本周', 'Minggu ini'),
  ('TOTAL', 1, '전체', 'Total', 'Tổng cộng', 'Total', '总计', 'Total'),
  ('WRITING_ANALYSIS_SORT_NEW', 1, '최신순', 'Newest', 'Mới nhất', 'Más recientes', '最新', 'Terbaru'),
  ('DAILY_REPORT_CARD_TXT_02', 1, '활동', 'Activities', 'Hoạt động', 'Actividades', '活动', 'Aktivitas'),
  ('DAILY_REPORT_CARD_TXT_03', 1, '단어', 'Words', 'Từ vựng', 'Palabras', '单词', 'Kata'),
  ('DAILY_REPORT_CARD_TXT_04', 1, '말한 문장', 'Sentences spoken', 'Câu đã nói', 'Frases dichas', '说过的句子', 'Kalimat diucapkan'),
  ('DAILY_REPORT_CARD_TXT_05', 1, '노래', 'Songs', 'Bài hát', 'Canciones', '歌曲', 'Lagu'),
  ('DAILY_REPORT_CARD_TXT_06', 1, '책', 'Books', 'Sách', 'Libros', '书', 'Buku');

-- The dashboard's report texts, date patterns, week days, units and filter prompts.
INSERT INTO ui_text VALUES
  ('ALL', 1, '전체', 'All', 'Tất cả', 'Todo', '全部', 'Semua'),
  ('1_MONTH', 1, '1개월', '1 month', '1 tháng', '1 mes', '1个月', '1 bulan'),
  ('X_MONTHS', 1, '{0}개월', '{0} months', '{0} tháng', '{0} meses', '{0}个月', '{0} bulan'),
  ('1_YEAR', 1, '1년', '1 year', '1 năm', '1 año', '1年', '1 tahun'),
  ('DAY_MON', 1, '월', 'Mon', 'T2', 'Lun', '一', 'Sen'),
  ('DAY_TUE', 1, '화', 'Tue', 'T3', 'Mar', '二', 'Sel'),
  ('DAY_WED', 1, '수', 'Wed', 'T4', 'Mié', '三', 'Rab'),
  ('DAY_THU', 1, '목', 'Thu', 'T5', 'Jue', '四', 'Kam'),
  ('DAY_FRI', 1, '금', 'Fri', 'T6', 'Vie', '五', 'Jum'),
  ('DAY_SAT', 1, '토', 'Sat', 'T7', 'Sáb', '六', 'Sab'),
  ('DAY_SUN', 1, '일', 'Sun', 'CN', 'Dom', '日', 'Min'),
  ('DATE_FORMAT_1', 1, '{0}.{1:00}.{2:00}', '{0}-{1:00}-{2:00}', '{2:00}/{1:00}/{0}', '{2:00}/{1:00}/{0}', '{0}/{1:00}/{2:00}', '{2:00}/{1:00}/{0}'),
  ('WORD', 1, '단어', 'word', 'từ', 'palabra', '个单词', 'kata'),
  ('WORDS', 1, '단어', 'words', 'từ', 'palabras', '个单词', 'kata'),
  ('LEVEL_ALL', 1, '모든 단계', 'All levels', 'Tất cả cấp độ', 'Todos los niveles', '全部级别', 'Semua level'),
  ('LEVEL_X', 1, '{0}단계', 'Level {0}', 'Cấp độ {0}', 'Nivel {0}', '第{0}级', 'Level {0}'),
  ('LESSON_X', 1, '{0}과', 'Lesson {0}', 'Bài {0}', 'Lección {0}', '第{0}课', 'Pelajaran {0}'),
  ('CURRENT_PROGRESS_FORMAT', 1, '지금 {0}단계를 배우고 있어요', 'Now learning level {0}', 'Đang học cấp độ {0}', 'Ahora aprende el nivel {0}', '正在学习第{0}级', 'Sedang belajar level {0}'),
  ('DAILY_REPORT_TIMESTUDY', 1, '공부한 시간', 'Study time', 'Thời gian học', 'Tiempo de estudio', '学习时间', 'Waktu belajar'),
  ('DAILY_REPORT_CARD_TXT_07', 1, '{0}(이)가 {1}단계 {2}과를 공부했어요.', '{0} studied level {1}, lesson {2}.', '{0} đã học cấp độ {1}, bài {2}.', '{0} estudió el nivel {1}, lección {2}.', '{0}学习了第{1}级第{2}课。', '{0} belajar level {1}, pelajaran {2}.'),
  ('DAILY_REPORT_CARD_TXT_08', 1, '{0}(이)가 활동 {1}개를 끝냈어요.', '{0} finished {1} activities.', '{0} đã hoàn thành {1} hoạt động.', '{0} terminó {1} actividades.', '{0}完成了{1}个活动。', '{0} menyelesaikan {1} aktivitas.'),
  ('DAILY_REPORT_CARD_TXT_09', 1, '{0}(이)가 단어 {1}개를 배웠어요.', '{0} learned {1} words.', '{0} đã học {1} từ.', '{0} aprendió {1} palabras.', '{0}学会了{1}个单词。', '{0} mempelajari {1} kata.'),
  ('DAILY_REPORT_CARD_TXT_10', 1, '{0}(이)가 문장 {1}개를 말했어요.', '{0} spoke {1} sentences.', '{0} đã nói {1} câu.', '{0} dijo {1} frases.', '{0}说了{1}个句子。', '{0} mengucapkan {1} kalimat.'),
  ('DAILY_REPORT_CARD_TXT_11', 1, '{0}(이)가 노래 {1}곡을 배웠어요.', '{0} learned {1} songs.', '{0} đã học {1} bài hát.', '{0} aprendió {1} canciones.', '{0}学了{1}首歌。', '{0} mempelajari {1} lagu.'),
  ('DAILY_REPORT_CARD_TXT_12', 1, '{0}(이)가 책 {1}권을 읽었어요.', '{0} read {1} books.', '{0} đã đọc {1} cuốn sách.', '{0} leyó {1} libros.', '{0}读了{1}本书。', '{0} membaca {1} buku.'),
  ('WEEKLY_REPORT_CARD_TXT_01', 1, '{0}(이)는 지금 {1}단계를 배우고 있어요.', '{0} is learning level {1}.', '{0} đang học cấp độ {1}.', '{0} está aprendiendo el nivel {1}.', '{0}正在学习第{1}级。', '{0} sedang belajar level {1}.'),
  ('WEEKLY_REPORT_CARD_TXT_02', 1, '부모님이 고른 활동 {0}개로 {1}(이)가 단어 {2}개를 다시 배웠어요.', 'With {0} activities you chose, {1} went over {2} words again.', 'Với {0} hoạt động bạn chọn, {1} đã ôn lại {2} từ.', 'Con {0} actividades que elegiste, {1} repasó {2} palabras.', '通过您选的{0}个活动，{1}复习了{2}个单词。', 'Dengan {0} aktivitas pilihan Anda, {1} mengulang {2} kata.'),
  ('WEEKLY_REPORT_CARD_TXT_03', 1, '{0}(이)가 단어 {1}개를 풀고 {2}개를 맞혔어요.', '{0} was tested on {1} words and got {2} right.', '{0} đã làm bài với {1} từ và đúng {2} từ.', '{0} respondió sobre {1} palabras y acertó {2}.', '{0}测试了{1}个单词，答对{2}个。', '{0} diuji {1} kata dan benar {2}.'),
  ('WEEKLY_REPORT_CARD_TXT_04', 1, '{0}(이)가 추천 활동 {1}개로 단어 {2}개를 복습했어요.', '{0} reviewed {2} words in {1} suggested activities.', '{0} đã ôn {2} từ qua {1} hoạt động gợi ý.', '{0} repasó {2} palabras en {1} actividades sugeridas.', '{0}通过{1}个推荐活动复习了{2}个单词。', '{0} mengulang {2} kata dalam {1} aktivitas saran.'),
  ('WEEKLY_REPORT_CARD_TXT_05', 1, '다음 주에 {0}(이)는 단어 {1}개를 풀고 {2}개를 복습할 거예요.', 'Next week {0} will be tested on {1} words and review {2}.', 'Tuần sau {0} sẽ làm bài với {1} từ và ôn {2} từ.', 'La próxima semana {0} responderá sobre {1} palabras y repasará {2}.', '下周{0}将测试{1}个单词，复习{2}个。', 'Minggu depan {0} akan diuji {1} kata dan mengulang {2}.'),
  ('WEEKLY_FORMAT_PART_1', 1, '이번 주에 {0}(이)는 활동 {1}개에서 단어 {2}개를 만났어요.', 'This week {0} met {2} words in {1} activities.', 'Tuần này {0} đã gặp {2} từ trong {1} hoạt động.', 'Esta semana {0} vio {2} palabras en {1} actividades.', '本周{0}在{1}个活动中接触了{2}个单词。', 'Minggu ini {0} bertemu {2} kata dalam {1} aktivitas.'),
  ('WEEKLY_FORMAT_PART_2', 1, '부모님이 고른 활동 {0}개로 {1}(이)가 단어 {2}개를 다시 배웠어요.', 'With {0} activities you chose, {1} went over {2} words again.', 'Với {0} hoạt động bạn chọn, {1} đã ôn lại {2} từ.', 'Con {0} actividades que elegiste, {1} repasó {2} palabras.', '通过您选的{0}个活动，{1}复习了{2}个单词。', 'Dengan {0} aktivitas pilihan Anda, {1} mengulang {2} kata.'),
  ('WEEKLY_FORMAT_PART_3', 1, '{0}(이)가 단어 {1}개를 풀고 {2}개를 맞혔어요.', '{0} was tested on {1} words and got {2} right.', '{0} đã làm bài với {1} từ và đúng {2} từ.', '{0} respondió sobre {1} palabras y acertó {2}.', '{0}测试了{1}个单词，答对{2}个。', '{0} diuji {1} kata dan benar {2}.'),
  ('WEEKLY_FORMAT_PART_4', 1, '{0}(이)가 추천 활동 {1}개로 단어 {2}개를 복습했어요.', '{0} reviewed {2} words in {1} suggested activities.', '{0} đã ôn {2} từ qua {1} hoạt động gợi ý.', '{0} repasó {2} palabras en {1} actividades sugeridas.', '{0}通过{1}个推荐活动复习了{2}个单词。', '{0} mengulang {2} kata dalam {1} aktivitas saran.'),
  ('WEEKLY_FORMAT_PART_5', 1, '다음 주에 {0}(이)는 단어 {1}개를 풀고 {2}개를 복습할 거예요.', 'Next week {0} will be tested on {1} words and review {2}.', 'Tuần sau {0} sẽ làm bài với {1} từ và ôn {2} từ.', 'La próxima semana {0} responderá sobre {1} palabras y repasará {2}.', '下周{0}将测试{1}个单词，复习{2}个。', 'Minggu depan {0} akan diuji {1} kata dan mengulang {2}.'),
  ('WEEKLY_FORMAT_PART_6', 1, '{0}(이)의 공부를 응원해 주세요!', 'Keep cheering {0} on!', 'Hãy tiếp tục cổ vũ {0} nhé!', '¡Sigue animando a {0}!', '请继续为{0}加油！', 'Terus semangati {0}!'),
  ('PROFICIENCY_PROFICIENT', 1, '잘 알아요', 'Proficient', 'Thành thạo', 'Dominadas', '已掌握', 'Mahir'),
  ('PROFICIENCY_PRACTICED', 1, '연습했어요', 'Practiced', 'Đã luyện', 'Practicadas', '练习过', 'Sudah berlatih'),
  ('PROFICIENCY_EXPOSED', 1, '만나 봤어요', 'Exposed', 'Đã gặp', 'Vistas', '接触过', 'Sudah dilihat'),
  ('PROFICIENCY_NEW', 1, '새 단어', 'New', 'Mới', 'Nuevas', '新单词', 'Baru'),
  ('READ_ANALYSIS_PROGRESS_LONG', 1, '잘 알아요', 'Proficient', 'Thành thạo', 'Dominadas', '已掌握', 'Mahir'),
  ('READ_ANALYSIS_PROGRESS_SHORT', 1, '연습했어요', 'Practiced', 'Đã luyện', 'Practicadas', '练习过', 'Sudah berlatih'),
  ('READ_ANALYSIS_PROGRESS_NEW', 1, '만나 봤어요', 'Exposed', 'Đã gặp', 'Vistas', '接触过', 'Sudah dilihat'),
  ('KEYWORD_GROUP_WORD_COUNT', 1, '단어 {0}개', '{0} words', '{0} từ', '{0} palabras', '{0}个单词', '{0} kata'),
  ('SPEECH_ANALYSIS_MENU_LEVEL', 1, '프로그램 선택', 'Choose a program', 'Chọn chương trình', 'Elige un programa', '选择课程', 'Pilih program'),
  ('SPEECH_ANALYSIS_MENU_SUBPROGRAM', 1, '단계 선택', 'Choose a part', 'Chọn phần', 'Elige una parte', '选择部分', 'Pilih bagian'),
  ('SPEECH_ANALYSIS_MENU_LESSON', 1, '레슨 선택', 'Choose a lesson', 'Chọn bài', 'Elige una lección', '选择课', 'Pilih pelajaran');

-- The navigation bar's menu, its pages, the mode choice and the other apps' popups.
INSERT INTO ui_text VALUES
  ('LEARN_MORE_TITLE', 1, '부모님을 위한 학습 요약', 'The learning summary for parents', 'Tóm tắt học tập cho phụ huynh', 'El resumen de aprendizaje para padres', '给家长的学习总结', 'Ringkasan belajar untuk orang tua'),
  ('LEARN_MORE_REPORTS', 1, '아이가 한 활동을 매일, 매주 보고서로 보여 줘요.', 'Daily and weekly reports of what your child played.', 'Báo cáo hằng ngày và hằng tuần về những gì con đã chơi.', 'Informes diarios y semanales de lo que jugó tu hijo.', '每天和每周报告孩子玩了什么。', 'Laporan harian dan mingguan tentang yang dimainkan anak.'),
  ('LEARN_MORE_SCORES', 1, '학습 시간, 배운 단어, 말하기 점수를 볼 수 있어요.', 'Time spent, words learned and speaking scores.', 'Thời gian học, từ đã học và điểm nói.', 'Tiempo dedicado, palabras aprendidas y puntuaciones al hablar.', '学习时间、学过的单词和口语分数。', 'Waktu belajar, kata yang dipelajari, dan nilai berbicara.'),
  ('LEARN_MORE_SIGN_IN', 1, '부모님 계정으로 로그인하면 켜져요.', 'Sign in with a parent''s account to turn it on.', 'Đăng nhập bằng tài khoản phụ huynh để bật.', 'Inicia sesión con la cuenta de un padre para activarlo.', '用家长账号登录即可开启。', 'Masuk dengan akun orang tua untuk menyalakannya.'),
  ('LEARN_MORE_OK', 1, '알겠어요', 'Got it', 'Đã hiểu', 'Entendido', '知道了', 'Mengerti'),
  ('NAVI_MENU_LEARNING_SUMMARY', 1, '학습 요약', 'Learning summary', 'Tóm tắt học tập', 'Resumen de aprendizaje', '学习总结', 'Ringkasan belajar'),
  ('NAVI_MENU_OUR_CURRICULUM', 1, '커리큘럼 소개', 'Our curriculum', 'Chương trình học', 'Nuestro plan de estudios', '我们的课程', 'Kurikulum kami'),
  ('NAVI_MENU_LEARNING_GUIDE', 1, '학습 가이드', 'Learning guide', 'Hướng dẫn học', 'Guía de aprendizaje', '学习指南', 'Panduan belajar'),
  ('NAVI_MENU_MORE_APPS', 1, '다른 앱', 'More apps', 'Ứng dụng khác', 'Más aplicaciones', '更多应用', 'Aplikasi lain'),
  ('LESSON_PAGE_KEYWORDS', 1, '단어', 'Words', 'Từ vựng', 'Palabras', '单词', 'Kata'),
  ('MAP_GO_TO_TOP', 1, '맨 위로', 'Top', 'Lên đầu', 'Arriba', '顶部', 'Atas'),
  ('REWARDS_INFO_TITLE', 1, '보상 받는 방법', 'How rewards work', 'Cách nhận phần thưởng', 'Cómo se ganan los premios', '如何获得奖励', 'Cara mendapat hadiah'),
  ('REWARDS_INFO_TEXT', 1, '레슨을 하나 마칠 때마다 새 에피소드가 열려요. 열린 에피소드를 누르면 바로 볼 수 있어요.', 'Each lesson you finish opens a new episode. Tap an open episode to watch it.', 'Mỗi bài học con hoàn thành sẽ mở một tập mới. Chạm vào tập đã mở để xem.', 'Cada lección que terminas abre un episodio nuevo. Toca un episodio abierto para verlo.', '每完成一节课就会打开一集新内容。点一下已打开的一集就能观看。', 'Setiap pelajaran yang selesai membuka satu episode baru. Ketuk episode yang terbuka untuk menontonnya.'),
  ('OFFLINE_MODE_TITLE', 1, '오프라인 레슨', 'Offline lessons', 'Bài học ngoại tuyến', 'Lecciones sin conexión', '离线课程', 'Pelajaran offline'),
  ('OFFLINE_GO_ONLINE', 1, '온라인으로', 'Go online', 'Trực tuyến', 'Conectarse', '联网', 'Online'),
  ('OFFLINE_GO_ONLINE_UNREACHABLE', 1, '지금은 서버에 연결할 수 없어서 오프라인으로 계속해요. 잠시 후에 다시 해 주세요.', 'The app cannot reach its servers right now, so it stays offline. Please try again later.', 'Hiện không thể kết nối máy chủ nên ứng dụng vẫn ngoại tuyến. Vui lòng thử lại sau.', 'Ahora no se puede conectar con los servidores, así que la aplicación sigue sin conexión. Inténtalo más tarde.', '现在无法连接服务器，应用将保持离线。请稍后再试。', 'Aplikasi tidak dapat terhubung ke server sekarang, jadi tetap offline. Silakan coba lagi nanti.'),
  ('OFFLINE_DOWNLOAD_REQUIRED', 1, '설정에서 내려받으면 오프라인에서 할 수 있어요.', 'Download this in the settings to play it offline.', 'Tải xuống trong phần cài đặt để học ngoại tuyến.', 'Descárgalo en los ajustes para jugar sin conexión.', '在设置中下载后即可离线学习。', 'Unduh di pengaturan untuk bermain offline.'),
  ('MODE_SELECT_PLAY', 1, '놀이', 'Play', 'Chơi', 'Jugar', '玩耍', 'Bermain'),
  ('MODE_SELECT_LEARN', 1, '학습', 'Learn', 'Học', 'Aprender', '学习', 'Belajar'),
  ('MODE_SELECT_INFO', 1, '놀이: 마을을 돌아다니며 게임을 골라요.\n학습: 레슨을 차례대로 배워요.', 'Play: walk around the town and pick a game.\nLearn: go through the lessons one by one.', 'Chơi: dạo quanh thị trấn và chọn trò chơi.\nHọc: học từng bài một.', 'Jugar: pasea por el pueblo y elige un juego.\nAprender: sigue las lecciones una a una.', '玩耍：在小镇里走走，选一个游戏。\n学习：一课一课地学习。', 'Bermain: jelajahi kota dan pilih permainan.\nBelajar: ikuti pelajaran satu per satu.'),
  ('OUR_CURRICULUM_TITLE', 1, '커리큘럼 소개', 'Our curriculum', 'Chương trình học của chúng tôi', 'Nuestro plan de estudios', '我们的课程', 'Kurikulum kami'),
  ('OUR_CURRICULUM_LESSONS', 1, '레슨 {0}개', '{0} lessons', '{0} bài học', '{0} lecciones', '{0} 节课', '{0} pelajaran'),
  ('LEARNING_GUIDE_TITLE', 1, '학습 가이드', 'Learning guide', 'Hướng dẫn học', 'Guía de aprendizaje', '学习指南', 'Panduan belajar'),
  ('LEARNING_GUIDE_STEP_1', 1, '레슨 카드를 골라 시작 버튼을 눌러요.', 'Pick a lesson card and press its start button.', 'Chọn một thẻ bài học và nhấn nút bắt đầu.', 'Elige una tarjeta de lección y pulsa su botón de inicio.', '选一张课程卡片，按下开始按钮。', 'Pilih kartu pelajaran lalu tekan tombol mulai.'),
  ('LEARNING_GUIDE_STEP_2', 1, '레슨 페이지의 그림을 눌러 활동을 해요.', 'Press a picture on the lesson page to play its activity.', 'Nhấn vào một hình trên trang bài học để chơi hoạt động.', 'Pulsa un dibujo de la página de la lección para jugar su actividad.', '按课程页上的图片开始活动。', 'Tekan gambar di halaman pelajaran untuk memainkan aktivitasnya.'),
  ('LEARNING_GUIDE_STEP_3', 1, '활동을 마치면 별을 받고 다음 활동으로 넘어가요.', 'Finish an activity to earn a star and go on to the next one.', 'Hoàn thành hoạt động để nhận sao và chuyển sang hoạt động tiếp theo.', 'Termina una actividad para ganar una estrella y pasar a la siguiente.', '完成活动就能得到星星，再进入下一个活动。', 'Selesaikan aktivitas untuk mendapat bintang lalu lanjut ke berikutnya.'),
  ('LEARNING_GUIDE_STEP_4', 1, '학습 요약에서 아이의 학습 기록을 볼 수 있어요.', 'Parents can follow the learning in the learning summary.', 'Phụ huynh có thể theo dõi việc học trong phần tóm tắt học tập.', 'Los padres pueden seguir el aprendizaje en el resumen de aprendizaje.', '家长可以在学习总结中查看学习情况。', 'Orang tua dapat mengikuti belajar anak di ringkasan belajar.'),
  ('RHYME_LAUNCHER_TITLE', 1, '키보 라임', 'Kivo Rhyme', 'Kivo Rhyme', 'Kivo Rhyme', 'Kivo 韵律', 'Kivo Rhyme'),
  ('RHYME_LAUNCHER_DETAIL', 1, '노래와 라임으로 소리를 익혀요.', 'Learn the sounds of English with rhymes and songs.', 'Học âm tiếng Anh qua vần và bài hát.', 'Aprende los sonidos del inglés con rimas y canciones.', '通过韵律和歌曲学习英语发音。', 'Belajar bunyi bahasa Inggris lewat rima dan lagu.'),
  ('ZENTRI_LAUNCHER_TITLE', 1, '키보 젠트리', 'Kivo Zentri', 'Kivo Zentri', 'Kivo Zentri', 'Kivo Zentri', 'Kivo Zentri'),
  ('ZENTRI_LAUNCHER_DETAIL', 1, '숫자, 색깔, 모양을 놀이로 배워요.', 'Play with numbers, colours and shapes.', 'Chơi với số, màu sắc và hình dạng.', 'Juega con números, colores y formas.', '和数字、颜色、形状一起玩。', 'Bermain dengan angka, warna, dan bentuk.'),
  ('BOOKS_LAUNCHER_TITLE', 1, '키보 북스', 'Kivo Books', 'Kivo Books', 'Kivo Books', 'Kivo 图书', 'Kivo Books'),
  ('BOOKS_LAUNCHER_DETAIL', 1, '그림책을 함께 읽어요.', 'Read picture books together.', 'Cùng đọc sách tranh.', 'Lee libros ilustrados en compañía.', '一起读绘本。', 'Membaca buku bergambar bersama.'),
  ('SONGS_LAUNCHER_TITLE', 1, '키보 송스', 'Kivo Songs', 'Kivo Songs', 'Kivo Songs', 'Kivo 儿歌', 'Kivo Songs'),
  ('SONGS_LAUNCHER_DETAIL', 1, '노래를 따라 부르며 영어를 배워요.', 'Sing along and learn English.', 'Hát theo và học tiếng Anh.', 'Canta y aprende inglés.', '跟着唱歌学英语。', 'Bernyanyi bersama dan belajar bahasa Inggris.');

-- The profile forms' and birth pickers' texts.
INSERT INTO ui_text VALUES
  ('POPUP_SUCCESSED_CREATE_PROFILE', 1, '이 프로필을 만들까요?', 'Create this profile?', 'Tạo hồ sơ này?', '¿Crear este perfil?', '要创建这个档案吗？', 'Buat profil ini?'),
  ('COMMON_ENTER_BDAY', 1, '{0}의 생일을 알려 주세요', 'When is {0}''s birthday?', 'Sinh nhật của {0} là ngày nào?', '¿Cuándo es el cumpleaños de {0}?', '{0}的生日是哪天？', 'Kapan ulang tahun {0}?'),
  ('PLEASE_ENTER_YOUR_BORN', 1, '태어난 날을 골라 주세요.', 'Please choose the birth date.', 'Hãy chọn ngày sinh.', 'Elige la fecha de nacimiento.', '请选择出生日期。', 'Pilih tanggal lahir.'),
  ('POPUP_DUPLICATED_NAME', 1, '같은 이름의 프로필이 있어요.', 'A profile with this name already exists.', 'Đã có hồ sơ trùng tên.', 'Ya existe un perfil con este nombre.', '已有同名档案。', 'Profil dengan nama ini sudah ada.'),
  ('CHOOSE_AVATAR', 1, '캐릭터를 골라 주세요.', 'Please choose a character.', 'Hãy chọn một nhân vật.', 'Elige un personaje.', '请选择一个角色。', 'Pilih satu karakter.'),
  ('COMMON_POPUP_PROFILE_ENG_NUM_ONLY', 1, '이름에는 영어와 숫자만 쓸 수 있어요.', 'Names can use English letters and numbers only.', 'Tên chỉ dùng chữ cái tiếng Anh và số.', 'El nombre solo admite letras inglesas y números.', '名字只能使用英文字母和数字。', 'Nama hanya boleh huruf Inggris dan angka.');

-- The profile hubs' and settings pages' texts.
INSERT INTO ui_text VALUES
  ('NAME_EMPTY', 1, '이름을 입력해 주세요.', 'Please enter a name.', 'Hãy nhập tên.', 'Escribe un nombre.', '请输入名字。', 'Masukkan nama.'),
  ('CHECK_SPECIAL_CHAR_PROFILE', 1, '글자와 숫자만 쓸 수 있어요.', 'Only letters and numbers can be used.', 'Chỉ dùng chữ và số.', 'Solo se pueden usar letras y números.', '只能使用字母和数字。', 'Hanya huruf dan angka yang bisa dipakai.'),
  ('CHECK_DUPLICATED_PROFILE', 1, '같은 이름의 프로필이 있어요.', 'A profile with this name already exists.', 'Đã có hồ sơ trùng tên.', 'Ya existe un perfil con este nombre.', '已有同名档案。', 'Profil dengan nama ini sudah ada.'),
  ('CHECK_AVAILABLE_PROFILE', 1, '쓸 수 있는 이름이에요.', 'This name can be used.', 'Có thể dùng tên này.', 'Este nombre se puede usar.', '此名字可以使用。', 'Nama ini bisa dipakai.'),
  ('CELLULAR_DATA_CONTENT', 1, '모바일 데이터로 내려받으면 요금이 나올 수 있어요. 켤까요?', 'Downloading over mobile data may cost money. Turn it on?', 'Tải qua dữ liệu di động có thể tốn phí. Bật?', 'Descargar con datos móviles puede tener costo. ¿Activar?', '使用移动数据下载可能产生费用。要开启吗？', 'Mengunduh lewat data seluler bisa berbiaya. Nyalakan?'),
  ('POPUP_NO_PROFILE_NOT_LOGIN', 1, '로그인한 뒤 프로필을 볼 수 있어요.', 'Sign in to see the profiles.', 'Hãy đăng nhập để xem hồ sơ.', 'Inicia sesión para ver los perfiles.', '登录后可查看档案。', 'Masuk untuk melihat profil.'),
  ('SIGN_IN', 1, '로그인', 'Sign in', 'Đăng nhập', 'Iniciar sesión', '登录', 'Masuk'),
  ('COMMON_SELECT_INTEREST', 1, '{0}, 무엇을 좋아하나요?', '{0}, what do you like?', '{0} thích gì?', '{0}, ¿qué te gusta?', '{0}，你喜欢什么？', '{0}, kamu suka apa?'),
  ('COMMON_POPUP_CANCEL_PROFILE', 1, '프로필 만들기를 그만할까요?', 'Stop making the profile?', 'Dừng tạo hồ sơ?', '¿Dejar de crear el perfil?', '要停止创建档案吗？', 'Berhenti membuat profil?'),
  ('GO_TO_FIRST_ACCESS_GUIDE', 1, '시작 안내 보기', 'Go to the first-steps guide', 'Xem hướng dẫn bắt đầu', 'Ir a la guía de inicio', '查看入门指南', 'Ke panduan awal'),
  ('POPUP_NOT_CREATE_PROFILE', 1, '프로필을 더 만들 수 없어요.', 'No more profiles can be made.', 'Không thể tạo thêm hồ sơ.', 'No se pueden crear más perfiles.', '无法再创建档案。', 'Tidak bisa membuat profil lagi.'),
  ('EMBED_KR_NO_NETWORK', 1, '인터넷에 연결한 뒤 다시 시도해 주세요.', 'Connect to the internet and try again.', 'Hãy kết nối internet rồi thử lại.', 'Conéctate a internet e inténtalo de nuevo.', '请连接网络后重试。', 'Sambungkan ke internet lalu coba lagi.'),
  ('DO_YOU_WANT_PROFILE_DELETE', 1, '프로필을 삭제할까요?', 'Delete this profile?', 'Xóa hồ sơ này?', '¿Eliminar este perfil?', '要删除此档案吗？', 'Hapus profil ini?'),
  ('EMBED_KR_DELETE_PROFILE', 1, '삭제한 프로필의 학습 기록은 되돌릴 수 없어요. 삭제할까요?', 'The learning records of a deleted profile cannot be brought back. Delete it?', 'Không thể khôi phục dữ liệu học của hồ sơ đã xóa. Xóa?', 'Los registros de un perfil eliminado no se pueden recuperar. ¿Eliminarlo?', '删除的档案的学习记录无法恢复。要删除吗？', 'Catatan belajar profil yang dihapus tidak bisa dikembalikan. Hapus?'),
  ('PROFILE_DELETE_ITEM_FAILED', 1, '프로필을 삭제하지 못했어요.', 'The profile could not be deleted.', 'Không thể xóa hồ sơ.', 'No se pudo eliminar el perfil.', '无法删除档案。', 'Profil tidak dapat dihapus.'),
  ('DO_YOU_WANT_TO_EDIT', 1, '바꾼 내용을 저장할까요?', 'Save the changes?', 'Lưu các thay đổi?', '¿Guardar los cambios?', '要保存更改吗？', 'Simpan perubahan?'),
  ('PROFILE_UPDATE_ITEM_FAILED', 1, '프로필을 불러오지 못했어요.', 'The profiles could not be loaded.', 'Không thể tải hồ sơ.', 'No se pudieron cargar los perfiles.', '无法加载档案。', 'Profil tidak dapat dimuat.'),
  ('COMMON_SCREENTIME_LIMIT_INFO', 1, '하루에 앱을 쓸 수 있는 시간이에요.', 'How long the app may be used each day.', 'Thời gian dùng ứng dụng mỗi ngày.', 'Cuánto tiempo se puede usar la app cada día.', '每天可以使用应用的时间。', 'Berapa lama aplikasi boleh dipakai setiap hari.'),
  ('COMMON_LEARNING_GOAL_INFO', 1, '하루 학습 목표 시간이에요.', 'The learning time to aim for each day.', 'Thời gian học mục tiêu mỗi ngày.', 'El tiempo de aprendizaje diario a alcanzar.', '每天的学习目标时间。', 'Target waktu belajar setiap hari.'),
  ('COMMON_REVIEWTIME_FREQ_INFO', 1, '복습을 얼마나 자주 할지 정해요.', 'How often reviews come up.', 'Tần suất ôn tập.', 'Con qué frecuencia aparecen los repasos.', '复习出现的频率。', 'Seberapa sering ulasan muncul.'),
  ('COMMON_REVIEWTIME_PREF_INFO', 1, '복습할 영역을 골라요.', 'Which skills the reviews practise.', 'Các kỹ năng được ôn tập.', 'Qué habilidades practican los repasos.', '复习练习哪些技能。', 'Keterampilan yang dilatih ulasan.'),
  ('COMMON_POPUP_APPLY_CHANGES', 1, '바꾼 설정을 적용할까요?', 'Apply the changes?', 'Áp dụng các thay đổi?', '¿Aplicar los cambios?', '要应用更改吗？', 'Terapkan perubahan?'),
  ('POPUP_GENERAL_ASK_CLEAR_CONTENTS', 1, '내려받은 콘텐츠를 모두 지울까요?', 'Delete all downloaded content?', 'Xóa toàn bộ nội dung đã tải?', '¿Borrar todo el contenido descargado?', '要删除所有已下载的内容吗？', 'Hapus semua konten yang diunduh?'),
  ('POPUP_CLEAR_ALL_CONTENTS', 1, '모두 지웠어요. 앱을 다시 시작해요.', 'All downloads are deleted. The app starts again.', 'Đã xóa tất cả. Ứng dụng sẽ khởi động lại.', 'Se borró todo. La app se reiniciará.', '已全部删除。应用将重新启动。', 'Semua dihapus. Aplikasi dimulai ulang.'),
  ('POPUP_NOTHING_CLEAR_CONTENTS', 1, '지울 콘텐츠가 없어요.', 'There is nothing to delete.', 'Không có gì để xóa.', 'No hay nada que borrar.', '没有可删除的内容。', 'Tidak ada yang bisa dihapus.'),
  ('POPUP_OMBRANS_ASK_CLEAR_CONTENTS', 1, '고른 콘텐츠를 지울까요?', 'Delete the chosen downloads?', 'Xóa các nội dung đã chọn?', '¿Borrar las descargas elegidas?', '要删除所选的下载内容吗？', 'Hapus unduhan yang dipilih?'),
  ('POPUP_CLEAR_CONTENTS_FAILED', 1, '지우지 못했어요: {0}', 'These could not be deleted: {0}', 'Không thể xóa: {0}', 'No se pudo borrar: {0}', '无法删除：{0}', 'Tidak dapat dihapus: {0}'),
  ('TURNON_WIFI', 1, '{0}에 연결됨', 'Connected to {0}', 'Đã kết nối {0}', 'Conectado a {0}', '已连接到 {0}', 'Terhubung ke {0}'),
  ('TURNOFF_WIFI', 1, '와이파이에 연결할 수 없어요.', 'Cannot join this Wi-Fi network.', 'Không thể kết nối Wi-Fi này.', 'No se puede conectar a esta red Wi-Fi.', '无法连接此 Wi-Fi。', 'Tidak dapat terhubung ke Wi-Fi ini.'),
  ('WIFI_FAILURE_RECONNECT', 1, '와이파이가 켜지지 않았어요. 다시 시도해 주세요.', 'Wi-Fi did not turn on. Please try again.', 'Wi-Fi chưa bật. Hãy thử lại.', 'El Wi-Fi no se activó. Inténtalo de nuevo.', 'Wi-Fi 未开启，请重试。', 'Wi-Fi tidak menyala. Coba lagi.'),
  ('USER_PASSWD_INVALID', 1, '비밀번호를 확인해 주세요.', 'Please check the password.', 'Hãy kiểm tra mật khẩu.', 'Revisa la contraseña.', '请检查密码。', 'Periksa kata sandi.'),
  ('GENERAL_TERMS_CONTENTS', 1, '이 앱은 어린이의 영어 학습을 위한 앱입니다. 보호자의 동의 아래 사용해 주세요.', 'This app helps children learn English. Please use it with a parent''s consent.', 'Ứng dụng này giúp trẻ học tiếng Anh. Hãy sử dụng khi có sự đồng ý của cha mẹ.', 'Esta app ayuda a los niños a aprender inglés. Úsala con el permiso de un adulto.', '本应用帮助儿童学习英语。请在家长同意下使用。', 'Aplikasi ini membantu anak belajar bahasa Inggris. Gunakan dengan izin orang tua.'),
  ('SYNC_RESULT_SIMILAR', 1, '확인이 필요한 프로필이 {0}개 있어요.', '{0} profiles need your check.', 'Có {0} hồ sơ cần bạn kiểm tra.', 'Hay {0} perfiles que revisar.', '有{0}个档案需要确认。', 'Ada {0} profil yang perlu diperiksa.'),
  ('POPUP_TURNOFF_KIDSMODE_INFO2', 1, '키즈 모드를 끌까요?', 'Turn off kids mode?', 'Tắt chế độ trẻ em?', '¿Desactivar el modo niños?', '关闭儿童模式吗？', 'Matikan mode anak?'),
  ('COMMON_POPUP_LUMENO_UPDATER', 1, '업데이트 앱을 열까요?', 'Open the updater app?', 'Mở ứng dụng cập nhật?', '¿Abrir la app de actualización?', '打开更新应用吗？', 'Buka aplikasi pembaru?'),
  ('CHOOSE_VIDEO_QUALITY', 1, '동영상 화질이 바뀌었어요.', 'The video quality has changed.', 'Chất lượng video đã thay đổi.', 'La calidad del vídeo ha cambiado.', '视频画质已更改。', 'Kualitas video telah berubah.'),
  ('QUIT', 1, '런처 앱으로 갈까요?', 'Go to the launcher app?', 'Chuyển sang ứng dụng khởi chạy?', '¿Ir a la app principal?', '前往启动器应用吗？', 'Pergi ke aplikasi peluncur?'),
  ('KIDSAPP_DASHBOARD_LOGIN_REQUIRED', 1, '로그인이 필요해요.', 'Please sign in first.', 'Vui lòng đăng nhập trước.', 'Inicia sesión primero.', '请先登录。', 'Silakan masuk dulu.');

-- The message of every result code an answer can carry, shown in its box.
INSERT INTO ui_text VALUES
  ('UNKNOWN', 1, '문제가 생겼어요. 다시 시도해 주세요.', 'Something went wrong. Please try again.', 'Đã xảy ra lỗi. Vui lòng thử lại.', 'Algo salió mal. Inténtalo de nuevo.', '出现问题，请重试。', 'Terjadi kesalahan. Coba lagi.'),
  ('SYS_MSG_TYPE_INVALID', 1, '서버가 요청을 읽지 못했어요. 앱을 업데이트하거나 다시 시도해 주세요.', 'The server could not read the app''s request. Please update the app or try again.', 'Máy chủ không đọc được yêu cầu của ứng dụng. Hãy cập nhật ứng dụng hoặc thử lại.', 'El servidor no pudo leer la solicitud de la app. Actualiza la app o inténtalo de nuevo.', '服务器无法读取应用的请求。请更新应用或重试。', 'Server tidak dapat membaca permintaan aplikasi. Perbarui aplikasi atau coba lagi.'),
  ('SYS_VERSION_UPGRADE_REQUIRED', 1, '새 버전이 필요해요. 앱을 업데이트해 주세요.', 'A new version of the app is needed. Please update the app.', 'Cần phiên bản mới. Vui lòng cập nhật ứng dụng.', 'Se necesita una versión nueva. Actualiza la app.', '需要新版本，请更新应用。', 'Diperlukan versi baru. Perbarui aplikasi.'),
  ('SYS_SESSION_REQUIRED', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk telah berakhir. Silakan masuk lagi.'),
  ('SYS_PARAM_REQUIRED', 1, '서버가 요청을 읽지 못했어요. 앱을 업데이트하거나 다시 시도해 주세요.', 'The server could not read the app''s request. Please update the app or try again.', 'Máy chủ không đọc được yêu cầu của ứng dụng. Hãy cập nhật ứng dụng hoặc thử lại.', 'El servidor no pudo leer la solicitud de la app. Actualiza la app o inténtalo de nuevo.', '服务器无法读取应用的请求。请更新应用或重试。', 'Server tidak dapat membaca permintaan aplikasi. Perbarui aplikasi atau coba lagi.'),
  ('SYS_MASTER_DATA_TABLE_NOT_FOUND', 1, '서버에서 앱 데이터를 찾지 못했어요. 잠시 후 다시 시도해 주세요.', 'The app''s data could not be found on the server. Please try again later.', 'Không tìm thấy dữ liệu ứng dụng trên máy chủ. Vui lòng thử lại sau.', 'No se encontraron los datos de la app en el servidor. Inténtalo más tarde.', '服务器上找不到应用数据，请稍后再试。', 'Data aplikasi tidak ditemukan di server. Coba lagi nanti.'),
  ('SYS_MASTER_DATA_INFO_NOT_FOUND', 1, '서버에서 앱 데이터를 찾지 못했어요. 잠시 후 다시 시도해 주세요.', 'The app''s data could not be found on the server. Please try again later.', 'Không tìm thấy dữ liệu ứng dụng trên máy chủ. Vui lòng thử lại sau.', 'No se encontraron los datos de la app en el servidor. Inténtalo más tarde.', '服务器上找不到应用数据，请稍后再试。', 'Data aplikasi tidak ditemukan di server. Coba lagi nanti.'),
  ('SYS_EMAIL_REQUIRED', 1, '이메일 주소를 입력해 주세요.', 'Please enter your email address.', 'Vui lòng nhập địa chỉ email.', 'Escribe tu dirección de correo.', '请输入电子邮件地址。', 'Masukkan alamat email.'),
  ('SYS_NOT_ALLOWED', 1, '이 계정으로는 할 수 없어요.', 'This cannot be done with this account.', 'Không thể thực hiện với tài khoản này.', 'Esto no se puede hacer con esta cuenta.', '此账户无法执行该操作。', 'Hal ini tidak dapat dilakukan dengan akun ini.'),
  ('SYS_ALREADY_EXIST', 1, '이미 있어요.', 'This already exists.', 'Mục này đã tồn tại.', 'Esto ya existe.', '已存在。', 'Ini sudah ada.'),
  ('SYS_EMAIL_ALREADY_IN_USE', 1, '이미 다른 계정이 사용하는 이메일 주소예요.', 'This email address is already used by another account.', 'Địa chỉ email này đã được tài khoản khác sử dụng.', 'Esta dirección de correo ya la usa otra cuenta.', '该电子邮件地址已被其他账户使用。', 'Alamat email ini sudah dipakai akun lain.'),
  ('SYS_SIGN_UP_REQUIRED', 1, '먼저 계정을 만들어 주세요.', 'Please create an account first.', 'Vui lòng tạo tài khoản trước.', 'Primero crea una cuenta.', '请先创建账户。', 'Buat akun terlebih dahulu.'),
  ('SYS_GOING_SIGN_UP', 1, '가입이 아직 끝나지 않았어요. 이메일 주소를 인증해 주세요.', 'Your sign-up is not finished yet. Please verify your email address.', 'Bạn chưa hoàn tất đăng ký. Vui lòng xác minh địa chỉ email.', 'Tu registro no ha terminado. Verifica tu dirección de correo.', '注册尚未完成，请验证您的电子邮件地址。', 'Pendaftaran belum selesai. Verifikasi alamat email Anda.'),
  ('SYS_VERIFICATION_CODE_INVALID', 1, '인증 코드가 올바르지 않아요.', 'The verification code is not correct.', 'Mã xác minh không đúng.', 'El código de verificación no es correcto.', '验证码不正确。', 'Kode verifikasi salah.'),
  ('SYS_CEO_VERSION_EXPIRED', 1, '새 버전이 필요해요. 앱을 업데이트해 주세요.', 'A new version of the app is needed. Please update the app.', 'Cần phiên bản mới. Vui lòng cập nhật ứng dụng.', 'Se necesita una versión nueva. Actualiza la app.', '需要新版本，请更新应用。', 'Diperlukan versi baru. Perbarui aplikasi.'),
  ('SYS_DB_CONNECT_FAILED', 1, '서버에 문제가 생겼어요. 잠시 후 다시 시도해 주세요.', 'Something went wrong on our server. Please try again later.', 'Máy chủ gặp sự cố. Vui lòng thử lại sau.', 'Algo salió mal en el servidor. Inténtalo más tarde.', '服务器出现问题，请稍后再试。', 'Terjadi masalah di server. Coba lagi nanti.'),
  ('SYS_DB_ERROR', 1, '서버에 문제가 생겼어요. 잠시 후 다시 시도해 주세요.', 'Something went wrong on our server. Please try again later.', 'Máy chủ gặp sự cố. Vui lòng thử lại sau.', 'Algo salió mal en el servidor. Inténtalo más tarde.', '服务器出现问题，请稍后再试。', 'Terjadi masalah di server. Coba lagi nanti.'),
  ('SYS_BLOCKING_USER', 1, '이 계정은 이용이 제한되었어요.', 'This account has been blocked.', 'Tài khoản này đã bị chặn.', 'Esta cuenta está bloqueada.', '该账户已被停用。', 'Akun ini telah diblokir.'),
  ('SYS_PARSE_ERROR', 1, '서버가 요청을 읽지 못했어요. 앱을 업데이트하거나 다시 시도해 주세요.', 'The server could not read the app''s request. Please update the app or try again.', 'Máy chủ không đọc được yêu cầu của ứng dụng. Hãy cập nhật ứng dụng hoặc thử lại.', 'El servidor no pudo leer la solicitud de la app. Actualiza la app o inténtalo de nuevo.', '服务器无法读取应用的请求。请更新应用或重试。', 'Server tidak dapat membaca permintaan aplikasi. Perbarui aplikasi atau coba lagi.'),
  ('SYS_EXTERNAL_CONNECT_FAILED', 1, '서버가 필요한 서비스에 연결하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The server could not reach a service it needs. Please try again later.', 'Máy chủ không kết nối được dịch vụ cần thiết. Vui lòng thử lại sau.', 'El servidor no pudo conectar con un servicio que necesita. Inténtalo más tarde.', '服务器无法连接所需的服务，请稍后再试。', 'Server tidak dapat menghubungi layanan yang diperlukan. Coba lagi nanti.'),
  ('SYS_EXTERNAL_DATA_INVALID', 1, '서버가 필요한 서비스에 연결하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The server could not reach a service it needs. Please try again later.', 'Máy chủ không kết nối được dịch vụ cần thiết. Vui lòng thử lại sau.', 'El servidor no pudo conectar con un servicio que necesita. Inténtalo más tarde.', '服务器无法连接所需的服务，请稍后再试。', 'Server tidak dapat menghubungi layanan yang diperlukan. Coba lagi nanti.'),
  ('SYS_HOPLARK_CONNECT_FAILED', 1, '서버가 필요한 서비스에 연결하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The server could not reach a service it needs. Please try again later.', 'Máy chủ không kết nối được dịch vụ cần thiết. Vui lòng thử lại sau.', 'El servidor no pudo conectar con un servicio que necesita. Inténtalo más tarde.', '服务器无法连接所需的服务，请稍后再试。', 'Server tidak dapat menghubungi layanan yang diperlukan. Coba lagi nanti.'),
  ('SYS_HOPLARK_DATA_INVALID', 1, '서버가 필요한 서비스에 연결하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The server could not reach a service it needs. Please try again later.', 'Máy chủ không kết nối được dịch vụ cần thiết. Vui lòng thử lại sau.', 'El servidor no pudo conectar con un servicio que necesita. Inténtalo más tarde.', '服务器无法连接所需的服务，请稍后再试。', 'Server tidak dapat menghubungi layanan yang diperlukan. Coba lagi nanti.'),
  ('SYS_TOKEN_INVALID', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk telah berakhir. Silakan masuk lagi.'),
  ('SYS_TOKEN_EXPIRED', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk telah berakhir. Silakan masuk lagi.'),
  ('SYS_INTERNAL_SERVER_ERROR', 1, '서버에 문제가 생겼어요. 잠시 후 다시 시도해 주세요.', 'Something went wrong on our server. Please try again later.', 'Máy chủ gặp sự cố. Vui lòng thử lại sau.', 'Algo salió mal en el servidor. Inténtalo más tarde.', '服务器出现问题，请稍后再试。', 'Terjadi masalah di server. Coba lagi nanti.'),
  ('SYS_ACCESSTOKEN_EXPIRED', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk telah berakhir. Silakan masuk lagi.'),
  ('ACCOUNT_GET_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_PUT_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_UPDATE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_NOT_FOUND', 1, '등록되지 않은 이메일 주소나 휴대폰 번호예요.', 'No account has this email address or mobile number.', 'Không có tài khoản nào dùng email hoặc số điện thoại này.', 'Ninguna cuenta tiene este correo o número de móvil.', '没有账户使用该电子邮件地址或手机号码。', 'Tidak ada akun dengan email atau nomor ponsel ini.'),
  ('ACCOUNT_OS_GET_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_OS_PUT_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_DELETE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_OS_UPDATE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_OS_DELETE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_DEVICE_GET_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_DEVICE_PUT_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_DEVICE_UPDATE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCOUNT_DEVICE_DELETE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_QUERY_ITEMS_FAILED', 1, '아이 프로필을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The child''s profile could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu hồ sơ của bé. Vui lòng thử lại sau.', 'No se pudo cargar o guardar el perfil del niño. Inténtalo más tarde.', '无法加载或保存孩子的档案，请稍后再试。', 'Profil anak tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_PUT_ITEM_FAILED', 1, '아이 프로필을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The child''s profile could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu hồ sơ của bé. Vui lòng thử lại sau.', 'No se pudo cargar o guardar el perfil del niño. Inténtalo más tarde.', '无法加载或保存孩子的档案，请稍后再试。', 'Profil anak tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_GET_ITEM_FAILED', 1, '아이 프로필을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The child''s profile could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu hồ sơ của bé. Vui lòng thử lại sau.', 'No se pudo cargar o guardar el perfil del niño. Inténtalo más tarde.', '无法加载或保存孩子的档案，请稍后再试。', 'Profil anak tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_BOOKS_NOT_FOUND', 1, '아직 이 콘텐츠를 이용할 수 없어요.', 'This content is not available yet.', 'Nội dung này chưa có.', 'Este contenido aún no está disponible.', '该内容暂不可用。', 'Konten ini belum tersedia.'),
  ('PROFILE_SONGS_NOT_FOUND', 1, '아직 이 콘텐츠를 이용할 수 없어요.', 'This content is not available yet.', 'Nội dung này chưa có.', 'Este contenido aún no está disponible.', '该内容暂不可用。', 'Konten ini belum tersedia.'),
  ('PROFILE_KIVO_RHYME_LESSON_NOT_FOUND', 1, '아직 이 콘텐츠를 이용할 수 없어요.', 'This content is not available yet.', 'Nội dung này chưa có.', 'Este contenido aún no está disponible.', '该内容暂不可用。', 'Konten ini belum tersedia.'),
  ('PROFILE_NOT_FOUND', 1, '아이 프로필을 찾지 못했어요. 다른 기기에서 삭제되었을 수 있어요.', 'This child''s profile was not found. It may have been deleted on another device.', 'Không tìm thấy hồ sơ của bé. Có thể hồ sơ đã bị xóa trên thiết bị khác.', 'No se encontró el perfil del niño. Puede que se haya borrado en otro dispositivo.', '找不到孩子的档案，可能已在其他设备上删除。', 'Profil anak tidak ditemukan. Mungkin sudah dihapus di perangkat lain.'),
  ('PROFILE_MAX_COUNT', 1, '이 계정에는 아이를 더 추가할 수 없어요.', 'No more children can be added to this account.', 'Không thể thêm bé vào tài khoản này nữa.', 'No se pueden añadir más niños a esta cuenta.', '此账户无法再添加孩子。', 'Tidak dapat menambah anak lagi ke akun ini.'),
  ('PROFILE_DATA_PUT_ITEM_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_DATA_DELETE_ITEM_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_DATA_UPDATE_ITEM_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_DATA_GET_ITEM_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_DATA_NOT_FOUND', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('PROFILE_KIVO_ZENTRI_LESSON_NOT_FOUND', 1, '아직 이 콘텐츠를 이용할 수 없어요.', 'This content is not available yet.', 'Nội dung này chưa có.', 'Este contenido aún no está disponible.', '该内容暂不可用。', 'Konten ini belum tersedia.'),
  ('PROFILE_GA_CREATE_INVALID_PARAM', 1, '아이 정보를 확인해 주세요.', 'Please check the child''s details.', 'Vui lòng kiểm tra thông tin của bé.', 'Revisa los datos del niño.', '请检查孩子的信息。', 'Periksa data anak.'),
  ('WEATHER_GET_GEO_INFO_FAILED', 1, '날씨를 불러오지 못했어요.', 'The weather could not be loaded.', 'Không thể tải thời tiết.', 'No se pudo cargar el tiempo.', '无法加载天气。', 'Cuaca tidak dapat dimuat.'),
  ('WEATHER_PARSE_GEO_INFO_FAILED', 1, '날씨를 불러오지 못했어요.', 'The weather could not be loaded.', 'Không thể tải thời tiết.', 'No se pudo cargar el tiempo.', '无法加载天气。', 'Cuaca tidak dapat dimuat.'),
  ('WEATHER_GET_ITEM_FAILED', 1, '날씨를 불러오지 못했어요.', 'The weather could not be loaded.', 'Không thể tải thời tiết.', 'No se pudo cargar el tiempo.', '无法加载天气。', 'Cuaca tidak dapat dimuat.'),
  ('WEATHER_PUT_ITEM_FAILED', 1, '날씨를 불러오지 못했어요.', 'The weather could not be loaded.', 'Không thể tải thời tiết.', 'No se pudo cargar el tiempo.', '无法加载天气。', 'Cuaca tidak dapat dimuat.'),
  ('WEATHER_UPDATE_ITEM_FAILED', 1, '날씨를 불러오지 못했어요.', 'The weather could not be loaded.', 'Không thể tải thời tiết.', 'No se pudo cargar el tiempo.', '无法加载天气。', 'Cuaca tidak dapat dimuat.'),
  ('LEGACY_KIVOTALK_QUERY_ITEMS_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('LEGACY_KIVOTALK_PUT_ITEM_FAILED', 1, '학습 기록을 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'The learning records could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu dữ liệu học tập. Vui lòng thử lại sau.', 'No se pudieron cargar o guardar los registros de aprendizaje. Inténtalo más tarde.', '无法加载或保存学习记录，请稍后再试。', 'Catatan belajar tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('LEGACY_KIVOTALK_TOO_MANY_DEVICES', 1, '이 계정을 사용하는 기기가 너무 많아요.', 'This account is used on too many devices.', 'Tài khoản này đang được dùng trên quá nhiều thiết bị.', 'Esta cuenta se usa en demasiados dispositivos.', '此账户使用的设备过多。', 'Akun ini digunakan di terlalu banyak perangkat.'),
  ('USER_GET_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('USER_PUT_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('USER_UPDATE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('USER_EMAIL_INVALID', 1, '이메일 형식이 올바르지 않아요.', 'The email address is not valid.', 'Địa chỉ email không hợp lệ.', 'La dirección de correo no es válida.', '电子邮件地址无效。', 'Alamat email tidak valid.'),
  ('USER_NOT_FOUND', 1, '등록되지 않은 이메일 주소나 휴대폰 번호예요.', 'No account has this email address or mobile number.', 'Không có tài khoản nào dùng email hoặc số điện thoại này.', 'Ninguna cuenta tiene este correo o número de móvil.', '没有账户使用该电子邮件地址或手机号码。', 'Tidak ada akun dengan email atau nomor ponsel ini.'),
  ('USER_DELETE_ITEM_FAILED', 1, '계정 정보를 불러오거나 저장하지 못했어요. 잠시 후 다시 시도해 주세요.', 'Your account could not be loaded or saved. Please try again later.', 'Không thể tải hoặc lưu tài khoản. Vui lòng thử lại sau.', 'No se pudo cargar o guardar tu cuenta. Inténtalo más tarde.', '无法加载或保存账户，请稍后再试。', 'Akun tidak dapat dimuat atau disimpan. Coba lagi nanti.'),
  ('ACCEPT_TERMS_PUT_ITEM_FAILED', 1, '약관 동의를 저장하지 못했어요. 다시 시도해 주세요.', 'Your consent to the terms could not be saved. Please try again.', 'Không thể lưu sự đồng ý điều khoản. Vui lòng thử lại.', 'No se pudo guardar tu aceptación de los términos. Inténtalo de nuevo.', '无法保存条款同意，请重试。', 'Persetujuan ketentuan tidak dapat disimpan. Coba lagi.'),
  ('ACCEPT_TERMS_DELETE_ITEM_FAILED', 1, '약관 동의를 저장하지 못했어요. 다시 시도해 주세요.', 'Your consent to the terms could not be saved. Please try again.', 'Không thể lưu sự đồng ý điều khoản. Vui lòng thử lại.', 'No se pudo guardar tu aceptación de los términos. Inténtalo de nuevo.', '无法保存条款同意，请重试。', 'Persetujuan ketentuan tidak dapat disimpan. Coba lagi.'),
  ('ACCEPT_TERMS_UPDATE_ITEM_FAILED', 1, '약관 동의를 저장하지 못했어요. 다시 시도해 주세요.', 'Your consent to the terms could not be saved. Please try again.', 'Không thể lưu sự đồng ý điều khoản. Vui lòng thử lại.', 'No se pudo guardar tu aceptación de los términos. Inténtalo de nuevo.', '无法保存条款同意，请重试。', 'Persetujuan ketentuan tidak dapat disimpan. Coba lagi.'),
  ('ACCEPT_TERMS_GET_ITEM_FAILED', 1, '약관 동의를 저장하지 못했어요. 다시 시도해 주세요.', 'Your consent to the terms could not be saved. Please try again.', 'Không thể lưu sự đồng ý điều khoản. Vui lòng thử lại.', 'No se pudo guardar tu aceptación de los términos. Inténtalo de nuevo.', '无法保存条款同意，请重试。', 'Persetujuan ketentuan tidak dapat disimpan. Coba lagi.'),
  ('ACCEPT_TERMS_ALREADY_EXIST', 1, '이미 약관에 동의했어요.', 'You have already accepted the terms.', 'Bạn đã đồng ý điều khoản rồi.', 'Ya aceptaste los términos.', '您已同意条款。', 'Anda sudah menyetujui ketentuan.'),
  ('TVPS_EXPIRED_ACCESS_TOKEN', 1, '로그인이 만료되었어요. 다시 로그인해 주세요.', 'Your sign-in has expired. Please sign in again.', 'Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.', 'Tu sesión ha caducado. Inicia sesión de nuevo.', '登录已过期，请重新登录。', 'Sesi masuk telah berakhir. Silakan masuk lagi.'),
  ('TVPS_FUNCTION_TIMEOUT', 1, '서버에 문제가 생겼어요. 잠시 후 다시 시도해 주세요.', 'Something went wrong on our server. Please try again later.', 'Máy chủ gặp sự cố. Vui lòng thử lại sau.', 'Algo salió mal en el servidor. Inténtalo más tarde.', '服务器出现问题，请稍后再试。', 'Terjadi masalah di server. Coba lagi nanti.'),
  ('TVPS_TOO_MANY_REQUESTS', 1, '시도가 너무 많아요. 잠시 후 다시 시도해 주세요.', 'Too many tries. Please wait a moment and try again.', 'Bạn đã thử quá nhiều lần. Vui lòng đợi một lát rồi thử lại.', 'Demasiados intentos. Espera un momento e inténtalo de nuevo.', '尝试次数过多，请稍等片刻再试。', 'Terlalu banyak percobaan. Tunggu sebentar lalu coba lagi.'),
  ('TVPS_ITEM_NOT_FOUND', 1, '요청한 항목을 찾지 못했어요.', 'What you asked for was not found.', 'Không tìm thấy mục bạn yêu cầu.', 'No se encontró lo que pediste.', '找不到所请求的内容。', 'Yang Anda minta tidak ditemukan.'),
  ('TVPS_REACHED_MAX_LIMIT', 1, '한도에 도달했어요.', 'The limit for this has been reached.', 'Đã đạt giới hạn.', 'Se alcanzó el límite.', '已达到上限。', 'Batas telah tercapai.'),
  ('TVPS_ITEM_ALREADY_EXISTS', 1, '이미 있어요.', 'This already exists.', 'Mục này đã tồn tại.', 'Esto ya existe.', '已存在。', 'Ini sudah ada.'),
  ('TVPS_ITEM_NOT_READY', 1, '아직 준비되지 않았어요. 잠시 후 다시 시도해 주세요.', 'This is not ready yet. Please try again in a moment.', 'Mục này chưa sẵn sàng. Vui lòng thử lại sau giây lát.', 'Aún no está listo. Inténtalo en un momento.', '尚未准备好，请稍后再试。', 'Belum siap. Coba lagi sebentar lagi.'),
  ('TVPS_INVALID_LOGIN', 1, '등록되지 않은 이메일 주소나 휴대폰 번호예요.', 'No account has this email address or mobile number.', 'Không có tài khoản nào dùng email hoặc số điện thoại này.', 'Ninguna cuenta tiene este correo o número de móvil.', '没有账户使用该电子邮件地址或手机号码。', 'Tidak ada akun dengan email atau nomor ponsel ini.'),
  ('TVPS_INVALID_PASSWORD', 1, '비밀번호가 올바르지 않아요.', 'The password is not correct.', 'Mật khẩu không đúng.', 'La contraseña no es correcta.', '密码不正确。', 'Kata sandi salah.'),
  ('TVPS_EMAIL_NOT_VERIFIED', 1, '가입이 아직 끝나지 않았어요. 이메일 주소를 인증해 주세요.', 'Your sign-up is not finished yet. Please verify your email address.', 'Bạn chưa hoàn tất đăng ký. Vui lòng xác minh địa chỉ email.', 'Tu registro no ha terminado. Verifica tu dirección de correo.', '注册尚未完成，请验证您的电子邮件地址。', 'Pendaftaran belum selesai. Verifikasi alamat email Anda.'),
  ('TVPS_ACCOUNT_BANNED', 1, '이 계정은 이용이 제한되었어요.', 'This account has been blocked.', 'Tài khoản này đã bị chặn.', 'Esta cuenta está bloqueada.', '该账户已被停用。', 'Akun ini telah diblokir.'),
  ('TVPS_DEVICE_NOT_FOUND', 1, '이 기기의 로그인이 해제되었어요. 다시 로그인해 주세요.', 'This device is no longer signed in. Please sign in again.', 'Thiết bị này không còn đăng nhập. Vui lòng đăng nhập lại.', 'Este dispositivo ya no tiene la sesión iniciada. Inicia sesión de nuevo.', '此设备已退出登录，请重新登录。', 'Perangkat ini tidak lagi masuk. Silakan masuk lagi.'),
  ('TVPS_PHONE_NUMBER_NOT_VERIFIED', 1, '가입이 아직 끝나지 않았어요. 휴대폰 번호를 인증해 주세요.', 'Your sign-up is not finished yet. Please verify your mobile number.', 'Bạn chưa hoàn tất đăng ký. Vui lòng xác minh số điện thoại.', 'Tu registro no ha terminado. Verifica tu número de móvil.', '注册尚未完成，请验证您的手机号码。', 'Pendaftaran belum selesai. Verifikasi nomor ponsel Anda.'),
  ('TVPS_INVALID_EMAIL_FORMAT', 1, '이메일 형식이 올바르지 않아요.', 'The email address is not valid.', 'Địa chỉ email không hợp lệ.', 'La dirección de correo no es válida.', '电子邮件地址无效。', 'Alamat email tidak valid.'),
  ('TVPS_INVALID_EMAIL_HOST', 1, '이 주소로는 이메일을 보낼 수 없어요. @ 뒤를 확인해 주세요.', 'Emails cannot be sent to this address. Please check the part after @.', 'Không thể gửi email đến địa chỉ này. Hãy kiểm tra phần sau @.', 'No se pueden enviar correos a esta dirección. Revisa lo que va después de @.', '无法向该地址发送邮件，请检查 @ 后面的部分。', 'Email tidak dapat dikirim ke alamat ini. Periksa bagian setelah @.'),
  ('TVPS_EMAIL_ALREADY_USED', 1, '이미 다른 계정이 사용하는 이메일 주소예요.', 'This email address is already used by another account.', 'Địa chỉ email này đã được tài khoản khác sử dụng.', 'Esta dirección de correo ya la usa otra cuenta.', '该电子邮件地址已被其他账户使用。', 'Alamat email ini sudah dipakai akun lain.'),
  ('TVPS_PASSWORD_TOO_SHORT', 1, '비밀번호는 8자 이상이어야 해요.', 'The password must have at least 8 characters.', 'Mật khẩu phải có ít nhất 8 ký tự.', 'La contraseña debe tener al menos 8 caracteres.', '密码至少需要 8 个字符。', 'Kata sandi minimal 8 karakter.'),
  ('TVPS_PASSWORD_TOO_LONG', 1, '비밀번호가 너무 길어요.', 'The password is too long.', 'Mật khẩu quá dài.', 'La contraseña es demasiado larga.', '密码太长。', 'Kata sandi terlalu panjang.'),
  ('TVPS_PASSWORD_NUMBER_MISSING', 1, '비밀번호에 숫자를 넣어 주세요.', 'The password must contain a number.', 'Mật khẩu phải có chữ số.', 'La contraseña debe tener un número.', '密码必须包含数字。', 'Kata sandi harus berisi angka.'),
  ('TVPS_PASSWORD_UPPERCASE_MISSING', 1, '비밀번호에 대문자를 넣어 주세요.', 'The password must contain a capital letter.', 'Mật khẩu phải có chữ in hoa.', 'La contraseña debe tener una mayúscula.', '密码必须包含大写字母。', 'Kata sandi harus berisi huruf kapital.'),
  ('TVPS_PASSWORD_LOWERCASE_MISSING', 1, '비밀번호에 소문자를 넣어 주세요.', 'The password must contain a small letter.', 'Mật khẩu phải có chữ thường.', 'La contraseña debe tener una minúscula.', '密码必须包含小写字母。', 'Kata sandi harus berisi huruf kecil.'),
  ('TVPS_PHONE_NUMBER_ALREADY_USED', 1, '이미 다른 계정이 사용하는 휴대폰 번호예요.', 'This mobile number is already used by another account.', 'Số điện thoại này đã được tài khoản khác sử dụng.', 'Este número de móvil ya lo usa otra cuenta.', '该手机号码已被其他账户使用。', 'Nomor ponsel ini sudah dipakai akun lain.'),
  ('TVPS_INVALID_VERIFICATION_CODE', 1, '인증 코드가 올바르지 않아요.', 'The verification code is not correct.', 'Mã xác minh không đúng.', 'El código de verificación no es correcto.', '验证码不正确。', 'Kode verifikasi salah.'),
  ('TVPS_VERIFICATION_NOT_FOUND', 1, '인증 시간이 지났어요. 새 코드나 링크를 요청해 주세요.', 'This verification has expired. Please ask for a new code or link.', 'Yêu cầu xác minh đã hết hạn. Vui lòng yêu cầu mã hoặc liên kết mới.', 'La verificación ha caducado. Pide un código o enlace nuevo.', '验证已过期，请重新获取验证码或链接。', 'Verifikasi sudah kedaluwarsa. Minta kode atau tautan baru.'),
  ('TVPS_ALREADY_VERIFIED', 1, '이미 인증된 계정이에요.', 'This account is already verified.', 'Tài khoản này đã được xác minh.', 'Esta cuenta ya está verificada.', '该账户已验证。', 'Akun ini sudah diverifikasi.'),
  ('TVPS_INPUT_TOO_SHORT', 1, '입력한 내용이 너무 짧아요.', 'What you entered is too short.', 'Nội dung nhập quá ngắn.', 'Lo que escribiste es demasiado corto.', '输入内容太短。', 'Isian terlalu pendek.'),
  ('TVPS_INPUT_TOO_LONG', 1, '입력한 내용이 너무 길어요.', 'What you entered is too long.', 'Nội dung nhập quá dài.', 'Lo que escribiste es demasiado largo.', '输入内容太长。', 'Isian terlalu panjang.'),
  ('TVPS_INPUT_INVALID_FORMAT', 1, '입력 형식이 올바르지 않아요.', 'What you entered is not in the right form.', 'Định dạng nhập không đúng.', 'Lo que escribiste no tiene el formato correcto.', '输入格式不正确。', 'Format isian tidak benar.');

CREATE TABLE ui_agreements (ui_agreements_mid INTEGER, version INTEGER, type INTEGER, language INTEGER,
  title_text TEXT, title_text_key TEXT, article TEXT, essential INTEGER);
INSERT INTO ui_agreements VALUES
  (1, 1, 0, 10, 'TERMS_TITLE', 'TERMS_OF_USE', 'Article 1. These terms govern the use of the Lumeno app.', 1),
  (2, 1, 0, 10, 'TERMS_TITLE', 'TERMS_OF_USE', 'Article 2. A parent or guardian manages the account.', 1),
  (3, 1, 1, 10, 'TERMS_TITLE', 'PRIVACY_POLICY', 'We keep only the data needed to run the lessons.', 1),
  (4, 1, 2, 10, 'TERMS_TITLE', 'DATA_COLLECTION', 'Learning events are used to suggest reviews.', 0),
  (5, 1, 0, 23, 'TERMS_TITLE', 'TERMS_OF_USE', '제1조 이 약관은 루메노 앱의 이용에 적용됩니다.', 1),
  (6, 1, 1, 23, 'TERMS_TITLE', 'PRIVACY_POLICY', '수업 진행에 필요한 정보만 보관합니다.', 1),
  (7, 1, 2, 23, 'TERMS_TITLE', 'DATA_COLLECTION', '학습 기록은 복습 추천에 사용됩니다.', 0);

CREATE TABLE ui_countrycode (ui_countrycode_mid INTEGER, version INTEGER, countryname TEXT, countrycode INTEGER);
INSERT INTO ui_countrycode VALUES
  (1, 1, 'United States', 1),
  (2, 1, 'Anguilla', 1264),
  (3, 1, 'Korea', 82),
  (4, 1, 'Vietnam', 84),
  (5, 1, 'Indonesia', 62),
  (6, 1, 'Spain', 34),
  (7, 1, 'China', 86);

-- E-mail, error and effect

CREATE TABLE email (email_mid TEXT, version INTEGER);
INSERT INTO email VALUES ('support@example.com', 1), ('privacy@example.com', 1);

CREATE TABLE error (error_mid INTEGER, version INTEGER, enum_str TEXT, explain TEXT);
INSERT INTO error VALUES
  (1001, 1, 'SYSTEM_ERROR', 'An unexpected error on the server.'),
  (1002, 1, 'VERSION_MISMATCH', 'The app must be updated.'),
  (2101, 1, 'TVPS_TOKEN_EXPIRED', 'The access token has expired.');

CREATE TABLE effect (effect_mid INTEGER, version INTEGER, id INTEGER, group_id INTEGER, current_type INTEGER,
  current_operator INTEGER, current_value INTEGER, condition_type INTEGER, condition_operator INTEGER,
  condition_value INTEGER);
INSERT INTO effect VALUES (10000000001, 1, 1, 1, 1, 0, 10, 2, 1, 5), (10000000002, 1, 2, 1, 2, 1, 20, 2, 2, 8);

-- Courses, subjects, contents and adaptive levels

CREATE TABLE content (content_mid INTEGER, version INTEGER, course_mid INTEGER, subject_mid INTEGER,
  lesson_idex INTEGER, content_type_mid INTEGER, content_idex INTEGER, content_next INTEGER, content_open INTEGER);
INSERT INTO content VALUES
  (1000000001, 1, 1, 1, 1, 10, 1, 1000000002, 1),
  (1000000002, 1, 1, 1, 2, 11, 13, 1000000003, 1),
  (1000000003, 1, 2, 2, 1, 10, 2, 0, 1);

CREATE TABLE content_type (content_type_mid INTEGER, version INTEGER, name TEXT, start_narration TEXT,
  start_narration_sound TEXT, end_narration TEXT, end_narration_sound TEXT);
INSERT INTO content_type VALUES
  (10, 1, 'song', 'Let''s sing!', 'narration_song_start', 'Great singing!', 'narration_song_end'),
  (11, 1, 'book', 'Let''s read!', 'narration_book_start', 'The end!', 'narration_book_end'),
  (60, 1, 'rhyme_flashcard', 'Look and say!', 'narration_flashcard_start', 'Well done!', 'narration_flashcard_end'),
  (33, 1, 'zentri_counting', 'Let''s count!', 'narration_counting_start', 'You counted them all!', 'narration_counting_end');

CREATE TABLE course (course_mid INTEGER, version INTEGER, name TEXT);
INSERT INTO course VALUES (1, 1, 'Rhyme'), (2, 1, 'Zentri');

CREATE TABLE subject (subject_mid INTEGER, version INTEGER, name TEXT, subject_group_mid INTEGER, total_lesson_count INTEGER);
INSERT INTO subject VALUES (1, 1, 'Rhyme Time', 1, 2), (2, 1, 'Zentri Numbers', 2, 2);

CREATE TABLE subject_group (subject_group_mid INTEGER, version INTEGER, mapping_lessontable TEXT);
INSERT INTO subject_group VALUES (1, 1, 'vaz_lesson'), (2, 1, 'vaz_lesson');

CREATE TABLE adaptive_content (adaptive_content_mid INTEGER, version INTEGER, step_level INTEGER, set_type TEXT,
  content_type_mid INTEGER, content_index INTEGER, messages_type_1 TEXT, messages_type_2 TEXT);
INSERT INTO adaptive_content VALUES
  (1, 1, 1, 'review', 60, 10001, 'ADAPTIVE_MESSAGE_REVIEW', 'ADAPTIVE_MESSAGE_GREAT'),
  (2, 1, 2, 'review', 33, 10001, 'ADAPTIVE_MESSAGE_REVIEW', 'ADAPTIVE_MESSAGE_GREAT');

CREATE TABLE adaptive_level (adaptive_level_mid TEXT, version INTEGER, learner_age INTEGER, step_level TEXT);
INSERT INTO adaptive_level VALUES ('age_4', 1, 4, '1;2;3'), ('age_5', 1, 5, '2;3;4'), ('age_3', 1, 3, '');

-- Talk series

CREATE TABLE talk_book (talk_book_mid INTEGER, version INTEGER, talk_book_title TEXT, talk_book_unlock INTEGER, talk_title_img TEXT);
INSERT INTO talk_book VALUES (1, 1, 'Hello, Friends', 1, 'talk/book1_title'), (2, 1, 'My Day', 0, 'talk/book2_title');

CREATE TABLE talk_lesson_type (talk_lesson_type_mid TEXT, version INTEGER, talk_book_mid INTEGER);
INSERT INTO talk_lesson_type VALUES ('talk_greetings', 1, 1), ('talk_routines', 1, 2);

CREATE TABLE talk_lesson (talk_lesson_mid INTEGER, version INTEGER, talk_type TEXT, talk_lesson_title TEXT);
INSERT INTO talk_lesson VALUES (1, 1, 'talk_greetings', 'Say Hello'), (2, 1, 'talk_routines', 'Good Morning');

CREATE TABLE talk_content_type (talk_content_type_mid INTEGER, version INTEGER, content_type_mid TEXT, subject_mid TEXT,
  content_image TEXT, content_title TEXT);
INSERT INTO talk_content_type VALUES (1, 1, '70', '3', 'talk/demo', 'Talk Demo'), (2, 1, '72', '3', 'talk/quiz', 'Quiz Time');

CREATE TABLE talk_content (talk_content_mid INTEGER, version INTEGER, subject_mid INTEGER, lesson_mid INTEGER,
  content_type INTEGER, content_type_mid INTEGER, content_index INTEGER, name TEXT);
INSERT INTO talk_content VALUES (3000000001, 1, 3, 1, 1, 70, 10001, 'Hello Demo'), (3000000002, 1, 3, 1, 2, 72, 10001, 'Hello Quiz');

CREATE TABLE talk_comm_content (talk_comm_content_mid TEXT, version INTEGER, type_info TEXT, talk_lesson_type_mid TEXT,
  activity_identifier TEXT, content_type_mid INTEGER, activity_index TEXT, market_info TEXT, year_info INTEGER,
  content_open INTEGER);
INSERT INTO talk_comm_content VALUES
  ('talk_comm_01', 1, 'demo', 'talk_greetings', 'talk_demo', 70, '10001', 'global', 2024, 1),
  ('talk_comm_02', 1, 'quiz', 'talk_greetings', 'talk_quiz_time', 72, '10001', 'global', 2024, 1);

CREATE TABLE talk2 (talk2_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, lock_label TEXT);
INSERT INTO talk2 VALUES (1, 1, 'talk2_hello', 'Hello Again', ''), (2, 1, 'talk2_weather', 'What''s the Weather?', 'LOCKED');

-- Sound and read series

CREATE TABLE sound_lesson_type (sound_lesson_type_mid TEXT, version INTEGER, sound_book_title TEXT);
INSERT INTO sound_lesson_type VALUES ('sound_consonants', 1, 'Letter Sounds'), ('sound_short_vowels', 1, 'Short Vowels');

CREATE TABLE sound_content (sound_content_mid INTEGER, version INTEGER, subject_mid INTEGER, content_type INTEGER,
  content_type_mid INTEGER, content_index INTEGER, name TEXT);
INSERT INTO sound_content VALUES (4000000001, 1, 4, 1, 82, 10001, 'Card Match B'), (4000000002, 1, 4, 2, 99, 10001, 'Write B');

CREATE TABLE sound_comm_content (sound_comm_content_mid TEXT, version INTEGER, type_info TEXT, sound_lesson_type_mid TEXT,
  activity_identifier TEXT, content_type_mid INTEGER, activity_index TEXT, market_info TEXT, year_info INTEGER,
  content_open INTEGER);
INSERT INTO sound_comm_content VALUES
  ('sound_comm_01', 1, 'match', 'sound_consonants', 'sound_card_match', 82, '10001', 'global', 2024, 1);

CREATE TABLE read_content (read_content_mid INTEGER, version INTEGER, subject_mid INTEGER, content_type INTEGER,
  content_type_mid INTEGER, content_index INTEGER, name TEXT);
INSERT INTO read_content VALUES (5000000001, 1, 5, 1, 100, 10001, 'Write the Word');

-- STEM order and objectives

CREATE TABLE steam_content_order (steam_content_order_mid TEXT, version INTEGER, lesson_classification TEXT,
  lesson_name TEXT, content_name TEXT, content_index INTEGER, year_info INTEGER, content_open INTEGER,
  content_next TEXT, streem_url TEXT, file_name TEXT);
INSERT INTO steam_content_order VALUES
  ('steam_order_01', 1, 'stem', 'Build a Bridge', 'Log Bridge', 10001, 2024, 1, 'steam_order_02', 'stem/bridge.m3u8', 'stem_bridge'),
  ('steam_order_02', 1, 'stem', 'Count and Sort', 'Fruit Basket', 10001, 2024, 1, '', '', 'stem_fruit');

CREATE TABLE steam_activity_objectives (steam_activity_objectives_mid TEXT, version INTEGER, science_text TEXT,
  math_text TEXT, art_text TEXT);
INSERT INTO steam_activity_objectives VALUES
  ('steam_order_01', 1, 'Logs can float.;Bridges need support.', 'Adding two numbers.', ''),
  ('steam_order_02', 1, 'Fruits grow on plants.', 'Counting to ten.;Sorting by kind.', 'Colours of fruit.');

-- Launcher and partner dashboard

CREATE TABLE launcher_dashboard (launcher_dashboard_mid INTEGER, version INTEGER, app_id TEXT, activation TEXT);
INSERT INTO launcher_dashboard VALUES
  (7, 1, 'com.lumeno.kids;com.hoplark.partner;com.lumeno.updater', '2;1;0'),
  (3, 1, 'com.lumeno.kids', '2'),
  (5, 1, 'com.hoplark.partner;com.lumeno.kids', '1;2');

CREATE TABLE launcher_level (launcher_level_mid INTEGER, version INTEGER, basic_app_title TEXT,
  basic_app_identification TEXT, basic_use_app TEXT, content_type TEXT);
INSERT INTO launcher_level VALUES
  (1, 1, 'Lumeno;Hoplark', 'Lumeno;Hoplark', '1;0', '10;11'),
  (2, 1, 'Lumeno', 'Lumeno', '1', '60; 61 ;33');

CREATE TABLE launcher_contents (launcher_contents_mid TEXT, version INTEGER, app_name TEXT, legacy INTEGER,
  legacy_app_order TEXT, legacy_app_name TEXT, legacy_description TEXT);
INSERT INTO launcher_contents VALUES
  ('launcher_main', 1, 'Lumeno;Hoplark', 0, '', '', ''),
  ('launcher_legacy', 1, 'Lumeno', 1, 'Updater;Lumeno', 'Lumeno Classic', 'The first edition of the app.');

CREATE TABLE kidsapp_dashboard (kidsapp_dashboard_mid TEXT, version INTEGER, time_spent_thisweek INTEGER,
  time_spent_lastweek INTEGER, favorite_book_id INTEGER, book_thumbnail TEXT, book_read_count INTEGER,
  favorite_song_id INTEGER, song_thumbnail TEXT, song_watched_count INTEGER);
INSERT INTO kidsapp_dashboard VALUES
  ('profile_sample', 1, 5400000, 7200000, 13, 'Dashboard_Thumbnails/dashboard_lumeno_book_13', 4, 1,
   'Dashboard_Thumbnails/dashboard_lumeno_song_1', 9);

-- Song and book catalogue

CREATE TABLE songs (songs_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, category TEXT,
  songs_content_open INTEGER, release_date TEXT, length TEXT, view_count INTEGER, customize TEXT);
INSERT INTO songs VALUES
  (1, 1, 'old_macdonald', 'Old MacDonald Had a Farm', 'nursery', 1, '2024-03-01', '02:41', 1200, ''),
  (2, 1, 'ten_little_fingers', 'Ten Little Fingers', 'counting', 1, '2024-04-15', '01:58', 860, '');

CREATE TABLE books (books_mid INTEGER, version INTEGER, file_name TEXT, name TEXT, category TEXT, difficult TEXT,
  books_content_open INTEGER);
INSERT INTO books VALUES
  (13, 1, 'book13', 'The Red Hen', 'animals', 'easy', 1),
  (501, 1, 'book501', 'The Red Hen (new edition)', 'animals', 'easy', 1),
  (502, 1, 'book502', 'The Busy Garden', 'nature', 'easy', 1);

CREATE TABLE songs_plinkbox (songs_plinkbox_mid INTEGER, version INTEGER, oid TEXT, category_id INTEGER, file_name TEXT,
  name TEXT, category TEXT, release_date TEXT, length TEXT, view_count INTEGER, customize TEXT);
INSERT INTO songs_plinkbox VALUES (1, 1, '3;5', 1, 'old_macdonald', 'Old MacDonald Had a Farm', 'nursery', '2024-03-01', '02:41', 0, '');

CREATE TABLE books_plinkbox (books_plinkbox_mid INTEGER, version INTEGER, oid TEXT, category_id INTEGER, file_name TEXT,
  name TEXT, category TEXT, difficult TEXT);
INSERT INTO books_plinkbox VALUES (13, 1, '', 2, 'book13', 'The Red Hen', 'animals', 'easy');

CREATE TABLE plinkbox_oid (plinkbox_oid_mid INTEGER, version INTEGER, oid_function TEXT);
INSERT INTO plinkbox_oid VALUES (3, 1, 'play_song'), (5, 1, 'open_book');

-- Learner interests, lessons and Zentri topics

CREATE TABLE learner_interest (learner_interest_mid INTEGER, version INTEGER, interest_list TEXT, interest_thumb TEXT);
INSERT INTO learner_interest VALUES
  (10001, 1, 'INTEREST_ANIMALS;INTEREST_MUSIC;INTEREST_SPACE', 'Interests/icon_animals;Interests/icon_music;Interests/icon_space');

CREATE TABLE lesson (lesson_mid INTEGER, version INTEGER, rhyme_type INTEGER, lesson_title TEXT, lesson_thumbnail TEXT,
  reward_sticker TEXT, reward_sticker_sound TEXT);
INSERT INTO lesson VALUES
  (1, 1, 1, 'Animals on the Farm', 'lessons/rhyme_01', 'sticker_cat;sticker_dog', 'sfx_cat;sfx_dog'),
  (2, 1, 1, 'Colours Everywhere', 'lessons/rhyme_02', '', '');

CREATE TABLE zentri_topic (zentri_topic_mid INTEGER, version INTEGER, zentritopic_name TEXT, zentritopic_sfx_path TEXT,
  zentritopic_label INTEGER);
INSERT INTO zentri_topic VALUES (1, 1, 'Numbers', 'zentri/sfx_numbers', 1), (2, 1, 'Sizes', 'zentri/sfx_sizes', 2);

CREATE TABLE zentri_lesson (zentri_lesson_mid INTEGER, version INTEGER, zentri_topic_mid INTEGER, zentrilesson_name TEXT,
  zentrilesson_lock INTEGER);
INSERT INTO zentri_lesson VALUES (1, 1, 1, 'Count to Five', 0), (2, 1, 2, 'Big and Small', 1);

-- Stories, episodes, quick clips and weather

CREATE TABLE lumeno_stories (lumeno_stories_mid INTEGER, version INTEGER, season_id TEXT, category TEXT,
  episode_index TEXT, activity_id TEXT, episode_title TEXT, episode_description TEXT, learning_points TEXT,
  episode_thumbnail TEXT, content_ids TEXT, state TEXT, pdf_url TEXT);
INSERT INTO lumeno_stories VALUES
  (1, 1, '1', 'bedtime', '1', 'vaz_stories_ep01', 'The Sleepy Moon', 'The moon cannot fall asleep.', 'day;night',
   'stories/s1e1.png', '1000000001;1000000002', 'open', 'stories/s1e1.pdf');

CREATE TABLE ombrans_episode (ombrans_episode_mid TEXT, version INTEGER, season_id TEXT, episode_id TEXT,
  episode_name TEXT, episode_description TEXT, episode_subject TEXT, episode_mainimage TEXT, content_ids TEXT,
  state TEXT, mark TEXT, pdf_url TEXT, product_id TEXT);
INSERT INTO ombrans_episode VALUES
  ('ombrans_s1e1', 1, '1', '1', 'The Lost Kite', 'A kite flies away in the wind.', 'wind', 'rewards/ombrans/s1e1.png',
   '1000000003', 'open', 'new', 'rewards/ombrans/s1e1.pdf', 'video_ombrans_s1e1');

CREATE TABLE quick_clips_contents (quick_clips_contents_mid TEXT, version INTEGER, contents_id TEXT, content_name TEXT,
  clip_image TEXT, video_url TEXT, stars INTEGER, content_type TEXT, difficulty TEXT, status TEXT, mark TEXT, reward INTEGER);
INSERT INTO quick_clips_contents VALUES
  ('clip_001', 1, 'clip_001', 'Hop Like a Frog', 'clips/frog.png', 'clips/frog.m3u8', 3, 'action', 'easy', 'open', '', 10);

CREATE TABLE quick_clips_question (quick_clips_question_mid TEXT, version INTEGER, content_id TEXT, start_time INTEGER,
  end_time INTEGER, answers TEXT, time_stamp REAL, back_time REAL, question_text TEXT, questionbox_text TEXT);
INSERT INTO quick_clips_question VALUES
  ('clip_001_q1', 1, 'clip_001', 12, 18, 'frog;dog', 12.5, 3.25, 'Who is hopping?', 'Tap the animal!');

CREATE TABLE weather (weather_mid INTEGER, version INTEGER, current_type INTEGER, current_operator INTEGER,
  current_value INTEGER, change_type INTEGER, change_operator INTEGER, change_value INTEGER, result_type INTEGER,
  result_value INTEGER);
INSERT INTO weather VALUES (20000000001, 1, 1, 0, 20, 2, 1, 5, 3, 1);

CREATE TABLE weather_change (weather_change_mid INTEGER, version INTEGER, current_weather INTEGER,
  temperature_condition_operator INTEGER, temperature_condition_value INTEGER, wind_condition_operator INTEGER,
  wind_condition_value INTEGER, change_weather INTEGER);
INSERT INTO weather_change VALUES (20000000101, 1, 1, 2, 25, 1, 3, 2);

CREATE TABLE weather_information (weather_information_mid INTEGER, version INTEGER, changed_weather INTEGER,
  weather_name TEXT, weather_text TEXT, narration_file TEXT, sprite_list_id TEXT);
INSERT INTO weather_information VALUES (20000000201, 1, 1, 'Sunny', 'It is sunny today.', 'narration_sunny', 'weather_sunny');

CREATE TABLE temperature_wind_per_wth (temperature_wind_per_wth_mid INTEGER, version INTEGER, changed_weather INTEGER,
  temperature_condition_operator INTEGER, temperature_condition_value INTEGER, change_temperature_value INTEGER,
  wind_condition_operator INTEGER, wind_condition_value INTEGER, change_wind_value INTEGER);
INSERT INTO temperature_wind_per_wth VALUES (20000000301, 1, 1, 1, 30, -2, 2, 4, 1);

-- Activity content: rhyme, read, common, sound and talk

CREATE TABLE rhyme_play (rhyme_play_mid INTEGER, version INTEGER, sound_bgm TEXT, keyword_DC TEXT, name TEXT, image_keyword TEXT, color TEXT, sound_keyword TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_play VALUES (10001, 1, 'bgm_rhyme_play', 'cat;hat;dog;frog', 'cat;hat;dog;frog', 'cat;hat;dog;frog', '#E53935;#1E88E5;#43A047;#FB8C00', 'play_cat;play_hat;play_dog;play_frog', 'Put each word on its picture!', 'intro_rhyme_play', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_flashcard (rhyme_flashcard_mid INTEGER, version INTEGER, keywordImage TEXT, keywordText TEXT, keywordAudio TEXT, effect_sound TEXT, bg_sound TEXT, guidance_sentence_text TEXT, guidance_sentence_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_flashcard VALUES (10001, 1, 'rhyme_flashcard_10001/cat;rhyme_flashcard_10001/bat;rhyme_flashcard_10001/hat;rhyme_flashcard_10001/rat;rhyme_flashcard_10001/dog;rhyme_flashcard_10001/frog;rhyme_flashcard_10001/log', 'cat;bat;hat;rat;dog;frog;log', 'fc_cat;fc_bat;fc_hat;fc_rat;fc_dog;fc_frog;fc_log', 'fc_flip;fc_drop;fc_whoosh;fc_reveal;fc_rub;fc_fanfare', 'bgm_flashcard', 'Pick a card.;Rub the card with your finger.;Tap a card to hear it again.', 'guide_pick;guide_rub;guide_review', 'Let''s look at the cards!', 'intro_flashcard', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_card_memory (rhyme_card_memory_mid INTEGER, version INTEGER, card_memory_sets INTEGER, sound_BG TEXT, card_memory_keyword TEXT, card_memory_img TEXT, sound_allert TEXT, sound_correct TEXT, sound_wrong TEXT, card_memory_keyword_audio TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_card_memory VALUES (10001, 1, 6, 'bgm_card_memory', 'cat;hat;bat;dog;log;frog', 'cat;hat;bat;dog;log;frog', 'card_memory_alert', 'card_memory_right', 'card_memory_wrong', 'card_memory_cat;card_memory_hat;card_memory_bat;card_memory_dog;card_memory_log;card_memory_frog', 'card_memory_pop;card_memory_pop;card_memory_fanfare', 'Find two cards that are the same.;Here are new cards!', 'guide_card_memory;guide_card_memory_next', 'Let''s find the pairs!', 'intro_card_memory', 'Well done!;Great job!', 'outro_card_memory_0;outro_card_memory_1');

CREATE TABLE rhyme_shadow_matching (rhyme_shadow_matching_mid INTEGER, version INTEGER, sound_bgm TEXT, keyword_DC TEXT, keyword_path_DC TEXT, sound_keyword TEXT, instruction_sentence_audio TEXT, instruction_sentence_text TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_shadow_matching VALUES (10001, 1, 'bgm_shadow_matching', 'cat;bat;dog;frog;sun;bun', 'cat,cat_done,cat_blank,cat_shadow;bat,bat_done,bat_blank,bat_shadow;dog,dog_done,dog_blank,dog_shadow;frog,frog_done,frog_blank,frog_shadow;sun,sun_done,sun_blank,sun_shadow;bun,bun_done,bun_blank,bun_shadow', 'sm_cat;sm_bat;sm_dog;sm_frog;sm_sun;sm_bun', 'narr_match_shadow', 'Find the shadow of each picture.', 'Whose shadow is it?', 'intro_shadow_matching', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_sticker (rhyme_sticker_mid INTEGER, version INTEGER, keyword TEXT, keyword_Image_thumbnail TEXT, keyword_Image TEXT, BG_Image TEXT, keywordAudio TEXT, effect_audio TEXT, zentri_bgm_10 TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_sticker VALUES (10001, 1, 'cat;dog;sun', 'cat_thumb;dog_thumb;sun_thumb', 'cat;dog;sun', 'sticker_board', 'keyword_cat;keyword_dog;keyword_sun', 'sticker_place;sticker_move;sticker_clear;sticker_back', 'zentri_bgm_10_10001', 'Make your own picture!', 'guidance_audio_10001', 'Let''s play with stickers!', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_coloring (rhyme_coloring_mid INTEGER, version INTEGER, sound_BG TEXT, intro_sentence TEXT, object_color TEXT, object_1_color_audio TEXT, object_1_color_audio_dc TEXT, object_1_inst_audio TEXT, object_1_inst_audio_dc TEXT, object_2_color_audio TEXT, object_2_color_audio_dc TEXT, object_2_inst_audio TEXT, object_2_inst_audio_dc TEXT, book_title_audio TEXT, book_title_audio_dc TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_coloring VALUES (10001, 1, 'bgm_coloring', 'Let''s colour the picture!', 'yellow;red', 'sun_color_a;sun_color_b', 'The sun is yellow;The sun is bright yellow', 'sun_instruction', 'Colour the sun', 'house_color_a;house_color_b', 'The house is red;The house is bright red', 'house_instruction', 'Colour the house', 'book_title', 'The Sunny House', 'intro_coloring', 'Well done!;Great job!', 'outro_01;outro_02');


CREATE TABLE rhyme_quiztime (rhyme_quiztime_mid INTEGER, version INTEGER, keywordImage TEXT, keywordText TEXT, keywordAudio TEXT, effect_sound TEXT, keyword_generation_limit TEXT, step1_instruction_audio TEXT, step2_instruction_audio TEXT, bg_sound TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_quiztime VALUES (10001, 1, 'keywordImage_1;keywordImage_2;keywordImage_3', 'cat;hat;bat', 'keywordAudio_1;keywordAudio_2;keywordAudio_3', 'effect_sound_1;effect_sound_2;effect_sound_3;effect_sound_4', 'cat|hat;hat|bat;bat|cat', 'step1_instruction_audio_1;step1_instruction_audio_2;step1_instruction_audio_3', 'step2_instruction_audio_1;step2_instruction_audio_2;step2_instruction_audio_3', 'bg_sound_10001', 'Let''s find the words!', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_quiztime_renew (rhyme_quiztime_renew_mid INTEGER, version INTEGER, keywordImage TEXT, keywordText TEXT, keywordAudio TEXT, effect_sound TEXT, keyword_generation_limit TEXT, step1_instruction_audio TEXT, step1_instruction_text TEXT, step2_instruction_audio TEXT, step2_instruction_text TEXT, bg_sound TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_quiztime_renew VALUES (10001, 1, 'cat;bat;pan;fan;pig', 'cat;bat;pan;fan;pig', 'quiztime_cat;quiztime_bat;quiztime_pan;quiztime_fan;quiztime_pig', 'quiztime_wrong;quiztime_pop;quiztime_pop;quiztime_right;quiztime_wrong;quiztime_pop', 'cat|bat;pan|fan', 'quiztime_step1', 'Find the block with the same picture.', 'quiztime_step2', 'Tap the word.', 'bgm_quiztime', 'Let''s find the words!', 'intro_quiztime', 'Well done!;Great job!', 'outro_quiztime_0;outro_quiztime_1');

CREATE TABLE rhyme_quiz (rhyme_quiz_mid INTEGER, version INTEGER, sound_BG TEXT, quiz_keyword TEXT, forexample_img TEXT, quiz_keyword_another TEXT, sound_allert TEXT, sound_correct TEXT, sound_correct_train TEXT, sound_wrong TEXT, card_memory_keyword_audio TEXT, sound_train TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_quiz VALUES (10001, 1, 'sound_BG_10001', 'cat;dog;sun', 'forexample_img_1;forexample_img_2;forexample_img_3', 'hat;log;bun', 'sound_allert_10001', 'sound_correct_10001', 'sound_correct_train_10001', 'sound_wrong_10001', 'card_memory_keyword_audio_1;card_memory_keyword_audio_2;card_memory_keyword_audio_3', 'sound_train_10001', 'Let''s find the words that rhyme!', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE rhyme_drawing (rhyme_drawing_mid INTEGER, version INTEGER, drawing_bg TEXT, sound_BG TEXT, apodance_sound TEXT, allclear_sound TEXT, eraser_sound TEXT, crayon_sound TEXT, crayon_audio TEXT, check_sound TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_drawing VALUES (10001, 1, 'drawing_bg_1;drawing_bg_2;drawing_bg_3', 'sound_BG_10001', 'apodance_sound_10001', 'allclear_sound_10001', 'eraser_sound_10001', 'crayon_sound_10001', 'crayon_audio_1;crayon_audio_2;crayon_audio_3', 'check_sound_10001', 'Let''s draw a picture!;Pick a crayon.;Colour the picture.', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');



CREATE TABLE read_speaking_activity (read_speaking_activity_mid INTEGER, version INTEGER, video_id_1 TEXT, video_id_2 TEXT, video_id_3 TEXT, question_text_1 TEXT, question_text_2 TEXT, question_text_3 TEXT, question_audio_1 TEXT, question_audio_2 TEXT, question_audio_3 TEXT, answer_audio_1 TEXT, answer_audio_2 TEXT, answer_audio_3 TEXT, multiple_choice_text_1 TEXT, multiple_choice_text_2 TEXT, multiple_choice_text_3 TEXT, multiple_choice_audio_1 TEXT, multiple_choice_audio_2 TEXT, multiple_choice_audio_3 TEXT, recording_audio_1 TEXT, recording_audio_2 TEXT, recording_audio_3 TEXT, instruction_audio TEXT, instruction_audio_dc TEXT, affordance_sfx TEXT, assessment_sfx TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT, outro_sentence_audio_upload TEXT);
INSERT INTO read_speaking_activity VALUES (10001, 1, 'read_speaking/cat_milk.mp4', 'read_speaking/dog_run.mp4', 'read_speaking/bird_sing.mp4', 'What does the cat like?', 'What can the dog do?', 'What does the bird do?', 'question_01', 'question_02', 'question_03', 'passage_01', 'passage_02', 'passage_03', 'The cat likes milk.;The cat likes rain.;The cat likes cars.;The cat likes snow.', 'The dog can run.;The dog can fly.;The dog can swim.;The dog can read.', 'The bird sings.;The bird sleeps.;The bird eats.;The bird cries.', 'choice_01_1;choice_01_2;choice_01_3;choice_01_4', 'choice_02_1;choice_02_2;choice_02_3;choice_02_4', 'choice_03_1;choice_03_2;choice_03_3;choice_03_4', 'passage_01', 'passage_02', 'passage_03', 'instruction_01;instruction_02;instruction_03;instruction_04;instruction_05', 'Watch the video.;Find the right answer.;Listen to the story.;Now read it aloud.;Tap the button and read.', 'sfx_affordance;sfx_correct;sfx_wrong', 'sfx_stamp;sfx_awesome;sfx_good;sfx_tryagain', 'Let''s watch and read!', 'intro_read_speaking', 'Well done!;Great job!', 'outro_01;outro_02', 'The cat likes milk.;The dog can run.;The bird sings.');


CREATE TABLE read_writing_activity (read_writing_activity_mid INTEGER, version INTEGER, keyword TEXT, keyword_audio TEXT, sound_bg TEXT, sound_correct TEXT, sound_wrong TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO read_writing_activity VALUES (10001, 1, 'keyword_1;keyword_2;keyword_3', 'keyword_audio_1;keyword_audio_2;keyword_audio_3', 'sound_bg_10001', 'sound_correct_10001', 'sound_wrong_10001', 'sound_effect_1;sound_effect_2;sound_effect_3;sound_effect_4', 'guidance_sentence_1;guidance_sentence_2;guidance_sentence_3', 'guidance_audio_1;guidance_audio_2;guidance_audio_3', 'intro_sentence_10001', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE common_additional_fun (common_additional_fun_mid INTEGER, version INTEGER, scene_name TEXT, bgm TEXT, keywords TEXT, number_letter TEXT, correct_answer_audio TEXT, activity_id TEXT);
INSERT INTO common_additional_fun VALUES (10001, 1, 'Exercise_Clicker', 'fun_bgm', '1;2;3;4;5;6;7;8;9;10', 'fun_one;fun_two;fun_three;fun_four;fun_five;fun_six;fun_seven;fun_eight;fun_nine;fun_ten', 'fun_balloon_pop', '{0}_additional_fun');

CREATE TABLE common_construction (common_construction_mid INTEGER, version INTEGER, type TEXT, keyword_Image TEXT, keyword_bg TEXT, keyword3dOBJ TEXT, keywordText TEXT, keywordAudio TEXT, effect_audio TEXT, BackgroundMusic TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO common_construction VALUES (10001, 1, 'lifecycle', 'frog_1;frog_2;frog_3;frog_4;butterfly_1;butterfly_2;butterfly_3', 'bg_frog;bg_butterfly', 'frog_model;butterfly_model', 'frog;butterfly', 'con_frog;con_butterfly', 'con_pop_separate;con_pop_pick;con_right_success;con_wrong_fail;con_clear_complete;con_pop_view;con_pop_boom', 'con_bgm_10001', 'Put the parts in their places.', 'con_guidance_10001', 'Let''s build it together!', 'con_intro_10001', 'Well done!;Great job!', 'con_outro_0;con_outro_1');

CREATE TABLE common_memory_game (common_memory_game_mid INTEGER, version INTEGER, scene TEXT, sets INTEGER, card_type INTEGER, sound_BG TEXT, keyword TEXT, full_or_not TEXT, img TEXT, keyword_audio TEXT, sound_correct TEXT, sound_wrong TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO common_memory_game VALUES (10001, 1, 'Read_MemoryGame', 10, 1, 'bgm_memory_game', 'ant;apple;bag;ball;bat;bear;bed;bell;bus;cake', '1;0;1;0;0;0;0;0;0;0', 'ant;apple;bag;ball;bat;bear;bed;bell;bus;cake', 'memory_ant;memory_apple;memory_bag;memory_ball;memory_bat;memory_bear;memory_bed;memory_bell;memory_bus;memory_cake', 'memory_right', 'memory_wrong', 'memory_pop;memory_pop;memory_pop', 'Find two windows with the same picture.', 'guide_memory_game', 'Let''s open the windows!', 'intro_memory_game', 'Well done!;Great job!', 'outro_memory_game_0;outro_memory_game_1');
INSERT INTO common_memory_game VALUES (10002, 1, 'Sound_MemoryGame', 6, 3, 'bgm_memory_game', 'cat;dog;fish;frog;hat;pig', '1;0;0;0;0;0', 'cat;dog;fish;frog;hat;pig', 'memory_cat;memory_dog;memory_fish;memory_frog;memory_hat;memory_pig', 'memory_right', 'memory_wrong', 'memory_pop;memory_pop;memory_pop', 'Find the picture and the word that match.', 'guide_sound_memory_game', 'Let''s open the windows!', 'intro_memory_game', 'Well done!;Great job!', 'outro_memory_game_0;outro_memory_game_1');

CREATE TABLE sound_card_match (sound_card_match_mid INTEGER, version INTEGER, card_memory_sets INTEGER, sound_BG TEXT, card_memory_keyword TEXT, card_memory_img TEXT, card_memory_keyword_audio TEXT, sound_correct TEXT, sound_wrong TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO sound_card_match VALUES (10001, 1, 8, 'bgm_card_match', 'cat;dog;fish;fox;hen;pig;sun;bus', 'cat;dog;fish;fox;hen;pig;sun;bus', 'card_cat;card_dog;card_fish;card_fox;card_hen;card_pig;card_sun;card_bus', 'card_right', 'card_wrong', 'card_pop;card_pop;card_fanfare;card_pop;card_pop', 'Find the word and its picture.', 'guide_card_match', 'Let''s match the words!', 'intro_card_match', 'Well done!;Great job!', 'outro_card_match_0;outro_card_match_1');

CREATE TABLE sound_quiz_time (sound_quiz_time_mid INTEGER, version INTEGER, stage_id INTEGER, keyword TEXT, quest1 TEXT, quest1_sound TEXT, pool1 TEXT, pool1_sound TEXT, staticpool1 TEXT, quest2 TEXT, quest2_sound TEXT, pool2 TEXT, pool2_sound TEXT, staticpool2 TEXT, keyword_image TEXT, keyword_sound TEXT, wrong_images TEXT, wrong_images_keyword TEXT, wrong_sound TEXT, bgm TEXT, sound_effect TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, inst_sentence_audio_1 TEXT, inst_sentence_audio_2 TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO sound_quiz_time VALUES (10001, 1, 1, 'dog', 'd;o;g', 'qt_d;qt_o;qt_g', 'b;a;m;i', 'qt_b;qt_a;qt_m;qt_i', 'null', 'null', '', '', '', 'null', 'dog', 'qt_dog', 'cat;sun;pen;hat', 'cat;sun;pen;hat', 'qt_cat;qt_sun;qt_pen;qt_hat', 'qt_bgm', 'qt_right;qt_wrong;qt_alarm_pop;qt_bar_pop;qt_count_pop', 'Listen and find the picture!', 'qt_intro', 'qt_picture', 'qt_letter', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO sound_quiz_time VALUES
  (20001, 1, 2, 'cat', 'c', 'qt_c', 'c;b;m;h', 'qt_c;qt_b;qt_m;qt_h', 'null', 't', 'qt_t', 't;g;p;n', 'qt_t;qt_g;qt_p;qt_n', 'null', 'cat', 'qt_cat', 'cat;dog;sun;pen', 'cat;dog;sun;pen', 'qt_cat;qt_dog;qt_sun;qt_pen', 'qt_bgm', 'qt_right;qt_wrong;qt_alarm_pop;qt_bar_pop;qt_count_pop', 'Listen and find the picture!', 'qt_intro', 'qt_picture', 'qt_letter', 'Well done!', 'qt_outro'),
  (20002, 1, 2, 'cat', 'a', 'qt_a', 'a;e;i;o', 'qt_a;qt_e;qt_i;qt_o', 'null', 'null', '', '', '', 'null', 'cat', 'qt_cat', 'dog;sun;pen', 'dog;sun;pen', 'qt_dog;qt_sun;qt_pen', 'qt_bgm', 'qt_right;qt_wrong;qt_alarm_pop;qt_bar_pop;qt_count_pop', 'Listen and find the picture!', 'qt_intro', 'qt_picture', 'qt_letter', 'Well done!', 'qt_outro'),
  (20003, 1, 2, 'ship', 'sh', 'qt_sh', 'sh;ch;th', 'qt_sh;qt_ch;qt_th', 'ch', 'null', '', '', '', 'null', 'ship', 'qt_ship', 'dog;sun;hat', 'dog;sun;hat', 'qt_dog;qt_sun;qt_hat', 'qt_bgm', 'qt_right;qt_wrong;qt_alarm_pop;qt_bar_pop;qt_count_pop', 'Listen and find the picture!', 'qt_intro', 'qt_picture', 'qt_letter', 'Well done!', 'qt_outro'),
  (20004, 1, 2, 'Tom', 'o', 'qt_o', 'o;a;i;e', 'qt_o;qt_a;qt_i;qt_e', 'null', 'null', '', '', '', 'null', 'boy', 'qt_Tom', 'dog;sun;hat', 'dog;sun;hat', 'qt_dog;qt_sun;qt_hat', 'qt_bgm', 'qt_right;qt_wrong;qt_alarm_pop;qt_bar_pop;qt_count_pop', 'Listen and find the picture!', 'qt_intro', 'qt_picture', 'qt_letter', 'Well done!', 'qt_outro');

CREATE TABLE sound_speak_activity (sound_speak_activity_mid INTEGER, version INTEGER, keyword_text_dc TEXT, question_audio TEXT, keyword_audio TEXT, phoneme_text TEXT, exception TEXT, phoneme_audio TEXT, block_image TEXT, connection_image TEXT, question_sentence TEXT, voicerecored_sentence TEXT, voicerecored_sentence_upload TEXT, sentence_image TEXT, sentence_audio TEXT, step_1_instruction_audio_dc TEXT, step_1_instruction_audio TEXT, step_1_affordance_audio TEXT, step_2_instruction_audio_dc TEXT, step_2_instruction_audio TEXT, step_2_affordance_audio TEXT, step_3_instruction_audio_dc TEXT, step_3_instruction_audio TEXT, step_3_affordance_audio TEXT, affordance_sfx TEXT, activity_sfx TEXT, assessment_sfx TEXT, bgm TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO sound_speak_activity VALUES (10001, 1, 'cake;ship;cat', 'sound_cake;sound_ship;sound_cat', 'say_cake;say_ship;say_cat', 'c,a,k;sh,i,p;c,a,t', '<color=#FFFF00>e</color>;null;null', 'ph_c,ph_a,ph_k;ph_sh,ph_i,ph_p;ph_c,ph_a,ph_t', 's_sa_d01_img_block_red;s_sa_d01_img_block_green;s_sa_d01_img_block_orange;s_sa_d01_img_block_pink', 's_sa_d01_img_top2_red,s_sa_d01_img_top2_green,s_sa_d01_img_top2_orange,s_sa_d01_img_top2_pink;s_sa_d01_img_top3_red,s_sa_d01_img_top3_green,s_sa_d01_img_top3_orange,s_sa_d01_img_top3_pink', 'The cat sees a ship.', 'the cat sees a ship', 'The cat sees a ship.', 'cat', 'say_sentence', 'Drag the sounds to make the word.', 'step1_instruction', 'step1_affordance', 'Listen to the word.;Tap the microphone and say the word.', 'step2_instruction_1;step2_instruction_2', 'step2_affordance', 'Listen to the sentence.;Tap the microphone and say the sentence.', 'step3_instruction_1;step3_instruction_2', 'step3_affordance', 'sfx_pop_hint', 'sfx_pop_all;sfx_pop_blanks;sfx_pop_blocks;sfx_right_drop;sfx_fanfare_word;sfx_wrong_drop;sfx_pop_scene;sfx_fanfare_complete;sfx_pop_toy', 'sfx_pop_stamp;sfx_fanfare_awesome;sfx_right_good;sfx_wrong_try', 'bgm_loop', 'Let''s build words from their sounds!', 'intro_sound_speak', 'Well done!;Great job!', 'outro_01;outro_02');


CREATE TABLE sound_writing_activity (sound_writing_activity_mid INTEGER, version INTEGER, keyword TEXT, keyword_image_1 TEXT, keyword_image_2 TEXT, keyword_audio TEXT, keyword_phonics TEXT, keyword_phonics_image TEXT, keyword_phonics_audio TEXT, sound_bg TEXT, sound_correct TEXT, sound_wrong TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO sound_writing_activity VALUES (10001, 1, 'keyword_1;keyword_2;keyword_3', 'keyword_image_1_1;keyword_image_1_2;keyword_image_1_3', 'keyword_image_2_1;keyword_image_2_2;keyword_image_2_3', 'keyword_audio_1;keyword_audio_2;keyword_audio_3', 'keyword_phonics_1;keyword_phonics_2;keyword_phonics_3', 'keyword_phonics_image_1;keyword_phonics_image_2;keyword_phonics_image_3', 'keyword_phonics_audio_1;keyword_phonics_audio_2;keyword_phonics_audio_3', 'sound_bg_10001', 'sound_correct_10001', 'sound_wrong_10001', 'sound_effect_1;sound_effect_2;sound_effect_3;sound_effect_4', 'guidance_sentence_1;guidance_sentence_2;guidance_sentence_3', 'guidance_audio_1;guidance_audio_2;guidance_audio_3', 'intro_sentence_10001', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE talk_quiz_time (talk_quiz_time_mid INTEGER, version INTEGER, quiz_sets INTEGER, pages_textcolor TEXT, DC_pages TEXT, answer_text_with_enter TEXT, pages_image TEXT, pages_narr TEXT, DC_pages_incorrect TEXT, wrong_text_with_enter TEXT, pages_incorrect_image TEXT, bgm TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO talk_quiz_time VALUES (10001, 1, 12, '#3B3B3B;#E8542F', 'apple;ball;cat;dog;fish;sun', 'apple;ball;cat;dog;gold\nfish;sun', 'apple;ball;cat;dog;fish;sun', 'quiz_apple;quiz_ball;quiz_cat;quiz_dog;quiz_fish;quiz_sun', 'ant;bee', 'ant;bee', 'ant;bee', 'bgm_quiz_time', 'quiz_wrong;quiz_right;quiz_rope;quiz_pick;quiz_sparkle;quiz_page', 'Find the right photo.', 'guide_quiz_time', 'Find the photos for the book!', 'intro_quiz_time', 'Well done!;Great job!', 'outro_quiz_time_0;outro_quiz_time_1');




CREATE TABLE talk_writing_activity (talk_writing_activity_mid INTEGER, version INTEGER, lesson INTEGER, sentence TEXT, sentence_audio TEXT, sentence_set TEXT, answer_set INTEGER, answer_audio TEXT, letter_audio TEXT, wrong_text TEXT, wrong_audio TEXT, keyboard_image TEXT, sound_bg TEXT, sound_correct TEXT, sound_wrong TEXT, sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO talk_writing_activity VALUES (10001, 1, 1, 'sentence_10001', 'sentence_audio_10001', 'sentence_set_1;sentence_set_2;sentence_set_3', 1, 'answer_audio_1;answer_audio_2;answer_audio_3', 'letter_audio_1;letter_audio_2;letter_audio_3', 'wrong_text_1;wrong_text_2;wrong_text_3', 'wrong_audio_1;wrong_audio_2;wrong_audio_3', 'keyboard_image_10001', 'sound_bg_10001', 'sound_correct_10001', 'sound_wrong_10001', 'sound_effect_1;sound_effect_2;sound_effect_3;sound_effect_4', 'guidance_sentence_1;guidance_sentence_2;guidance_sentence_3', 'guidance_audio_1;guidance_audio_2;guidance_audio_3', 'intro_sentence_10001', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');
-- Zentri, STEM and nature content tables: a few rows each, keyed by exercise id.

CREATE TABLE zentri2_nature_maze (zentri2_nature_maze_mid INTEGER, version INTEGER, maze_sound TEXT,
  maze_answer_count INTEGER, maze_bgimg TEXT, map_color TEXT, maze_walk_sentence TEXT,
  maze_walk_sentence_audio TEXT, correct_loot TEXT, correct_answer_img TEXT, wrong_answer_img TEXT,
  correct_keyword TEXT, incorrect_keyword TEXT, correct_keyword_audio TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_nature_maze VALUES
  (10003, 1, 'nm_bg_loop;nm_hint_pop;nm_right_pop;nm_wrong_pop', 1, 'map', '#E53935;#6D4C41',
   'Let''s find round items!', 'nm_walk_round', '0,1,3,5;0,2,4,5;0,1,4,5', 'ball;cookie;sun;pie', 'sock;fork',
   'ball;cookie;sun;pie', 'sock;fork', 'nm_ball;nm_cookie;nm_sun;nm_pie', 'Let''s walk through the park!',
   'nm_intro', 'Well walked!;You found them all!', 'nm_outro_0;nm_outro_1'),
  (10004, 2, 'nm_bg_loop;nm_hint_pop;nm_right_pop;nm_wrong_pop', 1, 'map', '#E53935;#6D4C41',
   'Let''s find round items!', 'nm_walk_round', '0,1,3,5;0,2,4,5;0,1,4,5', 'ball;cookie;sun;pie', 'sock;fork',
   'ball;cookie;sun;pie', 'sock;fork', 'nm_ball;nm_cookie;nm_sun;nm_pie', 'Let''s walk through the park!',
   'nm_intro', 'Well walked!;You found them all!', 'nm_outro_0;nm_outro_1');

CREATE TABLE zentri2_nature_photoquiz (zentri2_nature_photoquiz_mid INTEGER, version INTEGER, bgm TEXT,
  DC_pages TEXT, DC_pages_incorrect TEXT, DC_cover TEXT, cover_type TEXT, page_type TEXT,
  cover_textcolor TEXT, pages_textcolor TEXT, pages_image TEXT, pages_sound TEXT, pages_incorrect_image TEXT,
  cover_image TEXT, cover_sound TEXT, sound_effect TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_nature_photoquiz VALUES
  (10001, 1, 'photo_bgm', 'sun;moon', 'fan;sock', 'tent;bag;pan', '',
   'page_left;page_right;page_empty', '#333333;#E8542F', '#333333;#2F7BE8', 'sun;moon',
   'word_sun;word_moon', 'fan;sock', 'tent;bag;pan', 'word_tent',
   'photo_wrong;photo_right;photo_pop;photo_pick;photo_fanfare;photo_turn',
   'Find the photo for each word!', 'intro_photo_quiz', 'Well done!;Great job!',
   'outro_photo_0;outro_photo_1'),
  (10005, 2, 'photo_bgm', 'leaf;tree',
   'car;cup',
   'tent;bag;pan', '',
   'page_left;page_right;page_empty',
   '#333333;#E8542F',
   '#333333;#2F7BE8', 'leaf;tree',
   'word_leaf;word_tree',
   'car;cup',
   'tent;bag;pan', 'word_tent',
   'photo_wrong;photo_right;photo_pop;photo_pick;photo_fanfare;photo_turn', 'Find the photo for each word!',
   'intro_photo_quiz', 'Well done!;Great job!',
   'outro_photo_0;outro_photo_1');

CREATE TABLE zentri2_nature_removestk (zentri2_nature_removestk_mid INTEGER, version INTEGER,
  background TEXT, background_resource_path TEXT, correct_sticker_resource_path TEXT,
  incorrect_sticker_resource_path TEXT, correct_answer_dc TEXT, wrong_answer_dc TEXT, data_resource TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT,
  sound_bg TEXT, sound_effect TEXT);
INSERT INTO zentri2_nature_removestk VALUES
  (10001, 1, 'forest', 'rs_forest;rs_snow', 'leaf;pine;acorn;snow;moon;sun', 'car;cup;pen;bus;fork;sock',
   'leaf;pine;acorn;snow;moon;sun', 'car;cup;pen;bus;fork;sock', 'rs_map_1;rs_map_2',
   'Rub off the nature stickers!', 'rs_intro', 'All clean!;You found the nature stickers!',
   'rs_outro_0;rs_outro_1', 'rs_bg_loop', 'rs_hint_pop;rs_rub_pop;rs_wrong_pop;rs_gauge_pop;rs_star_fanfare'),
  (10002, 2, 'forest', 'rs_forest;rs_snow', 'leaf;pine;acorn;snow;moon;sun', 'car;cup;pen;bus;fork;sock',
   'leaf;pine;acorn;snow;moon;sun', 'car;cup;pen;bus;fork;sock', 'rs_map_1;rs_map_2',
   'Rub off the nature stickers!', 'rs_intro', 'All clean!;You found the nature stickers!',
   'rs_outro_0;rs_outro_1', 'rs_bg_loop', 'rs_hint_pop;rs_rub_pop;rs_wrong_pop;rs_gauge_pop;rs_star_fanfare');

CREATE TABLE zentri2_nature_scavenhun (zentri2_nature_scavenhun_mid INTEGER, version INTEGER,
  background TEXT, sticker_words TEXT, sticker_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  close_sentence TEXT, close_sentence_audio TEXT, sound_bg TEXT, sound_effect TEXT);
INSERT INTO zentri2_nature_scavenhun VALUES
  (10001, 1, 'forest', 'fox;ant;bear;apple', 'kivo_fox;kivo_ant;kivo_bear;kivo_apple',
   'Find the hidden things in the forest!', 'sh_intro', 'You found them all!;Great hunting!',
   'sh_outro_0;sh_outro_1', 'sh_bg_loop', 'sh_sticker_pop;sh_tap_pop'),
  (10002, 2, 'beach', 'fish;seal;sand;sun', 'kivo_fish;kivo_seal;kivo_sand;kivo_sun',
   'Find the hidden things on the beach!', 'sh_intro_beach', 'You found them all!;Great hunting!',
   'sh_outro_0;sh_outro_1', 'sh_bg_loop', 'sh_sticker_pop;sh_tap_pop');

CREATE TABLE zentri2_nature_scene (zentri2_nature_scene_mid INTEGER, version INTEGER, kivo_act TEXT,
  scene_bg_img TEXT, sound_BG TEXT, start_sentence TEXT, start_sentence_audio TEXT, picture_sound TEXT,
  sound_allert TEXT, result_keyword TEXT, result_img TEXT, result_keyword_audio TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_nature_scene VALUES
  (10001, 1, 'walk', 'ns_bg', 'ns_bg_loop', 'Let''s take photos!', 'ns_start', 'ns_camera_pop', 'ns_alert_pop',
   'fox;ant;bear', 'img_fox;img_ant;img_bear', 'w_fox;w_ant;w_bear', 'Walk with Kivo and take photos!',
   'ns_intro', 'What a walk!;Great photos!', 'ns_outro_0;ns_outro_1'),
  (10002, 2, 'walk', 'ns_bg', 'ns_bg_loop', 'Let''s take photos!', 'ns_start', 'ns_camera_pop', 'ns_alert_pop',
   'fish;seal;sun', 'img_fish;img_seal;img_sun', 'w_fish;w_seal;w_sun', 'Walk with Kivo and take photos!',
   'ns_intro', 'What a walk!;Great photos!', 'ns_outro_0;ns_outro_1');

CREATE TABLE zentri2_nature_sort (zentri2_nature_sort_mid INTEGER, version INTEGER, background_keyword TEXT,
  obj_keyword TEXT, obj_file TEXT, obj_keyword_audio TEXT, effect_audio TEXT, background_music TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_nature_sort VALUES
  (20001, 1, 'winter;summer', 'snowman,sled,mitten,scarf;sun,sand,fan,tent',
   'snowman,sled,mitten,scarf;sun,sand,fan,tent',
   'ns_snowman,ns_sled,ns_mitten,ns_scarf;ns_sun,ns_sand,ns_fan,ns_tent',
   'ns_right_pop;ns_wrong_pop;ns_boat_pop;ns_end_fanfare', 'ns_bgm',
   'Put each thing on its island!', 'ns_intro', 'Well sorted!;Everything is home!', 'sort_isle_outro_0;sort_isle_outro_1'),
  (10001, 2, 'winter;snow;ice;summer;sun;beach', 'snowman,sled,mitten,scarf;snowman,sled,mitten,scarf;snowman,sled,mitten,scarf;sun,sand,fan,tent;sun,sand,fan,tent;sun,sand,fan,tent',
   'snowman,sled,mitten,scarf;snowman,sled,mitten,scarf;snowman,sled,mitten,scarf;sun,sand,fan,tent;sun,sand,fan,tent;sun,sand,fan,tent',
   'ns_snowman,ns_sled,ns_mitten,ns_scarf;ns_snowman,ns_sled,ns_mitten,ns_scarf;ns_snowman,ns_sled,ns_mitten,ns_scarf;ns_sun,ns_sand,ns_fan,ns_tent;ns_sun,ns_sand,ns_fan,ns_tent;ns_sun,ns_sand,ns_fan,ns_tent',
   'ns_right_pop;ns_wrong_pop;ns_boat_pop;ns_end_fanfare', 'ns_bgm',
   'Put each thing on its island!', 'ns_intro', 'Well sorted!;Everything is home!', 'sort_isle_outro_0;sort_isle_outro_1');

CREATE TABLE zentri2_nature_spot (zentri2_nature_spot_mid INTEGER, version INTEGER, scene TEXT, bgm TEXT,
  playtime INTEGER, start_signal_audio TEXT, object_audio TEXT, sound_text TEXT, correct_answer_audio TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri2_nature_spot VALUES
  (10001, 1, 'Spot_Forest', 'sd_bgm', 120, 'sd_start_fanfare',
   'sd_bird;sd_leaf;sd_bee;sd_frog',
   'bird;leaf;bee;frog', 'sd_correct_pop',
   'Find the differences!', 'sd_intro', 'Well spotted!;You found them all!',
   'sd_outro_0;sd_outro_1'),
  (10002, 2, 'Spot_Season', 'sd_bgm', 120, 'sd_start_fanfare',
   'sd_sun;sd_snow;sd_kite;sd_hat',
   'sun;snow;kite;hat', 'sd_correct_pop',
   'Find the differences!', 'sd_intro', 'Well spotted!;You found them all!',
   'sd_outro_0;sd_outro_1');

CREATE TABLE zentri2_nature_writing (zentri2_nature_writing_mid INTEGER, version INTEGER, keyword TEXT,
  keyword_audio TEXT, keyword_image TEXT, sound_bg TEXT, sound_correct TEXT, sound_wrong TEXT,
  sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_nature_writing VALUES
  (10001, 1, 'leaf;tree;bird;frog',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3', 'sound_bg_10001',
   'sound_correct_10001', 'sound_wrong_10001', 'sound_effect_0;sound_effect_1;sound_effect_2;sound_effect_3',
   'Which word is it?;Pick the letters.;Now write the word.;Trace the letters with your finger.',
   'guidance_audio_0;guidance_audio_1;guidance_audio_2;guidance_audio_3', 'Let''s write nature words!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'bee;sun;rain;snow',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3', 'sound_bg_10002',
   'sound_correct_10002', 'sound_wrong_10002', 'sound_effect_0;sound_effect_1;sound_effect_2;sound_effect_3',
   'Which word is it?;Pick the letters.;Now write the word.;Trace the letters with your finger.',
   'guidance_audio_0;guidance_audio_1;guidance_audio_2;guidance_audio_3', 'Let''s write nature words!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri2_sort (zentri2_sort_mid INTEGER, version INTEGER, sort_type TEXT, sort_category TEXT,
  sort_object TEXT, sort_bg_img TEXT, sound_down_up TEXT, local_value TEXT, sound_allert TEXT, sound_BG TEXT,
  sound_worng TEXT, sound_good TEXT, sound_start TEXT, sound_counting TEXT, sound_counting_text TEXT,
  sound_keyword_single TEXT, sound_keyword_single_text TEXT, sound_keyword_plural TEXT,
  sound_keyword_plural_text TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri2_sort VALUES
  (10001, 1, 'stem_jar', 'dog;butterfly;cat', 'kennel01;bottle02;fence', 'sky;grass', '', '',
   'sort_alert', 'bgm_sort', 'sort_wrong', 'sort_right', 'sort_start',
   'count_one;count_two;count_three;count_four;count_five;count_six;count_seven;count_eight;count_nine;count_ten',
   'one;two;three;four;five;six;seven;eight;nine;ten', 'word_dog;word_butterfly;word_cat', 'dog;butterfly;cat', 'words_dogs;words_butterflies;words_cats', 'dogs;butterflies;cats',
   'Put each one where it belongs!', 'intro_sort', 'You did it in {0}!;All sorted in {0}!',
   'outro_sort_0;outro_sort_1'),
  (10002, 2, 'stem_jar', 'cat;dog;fish;hen',
   'sort_object_0_a,sort_object_0_b;sort_object_1_a,sort_object_1_b;sort_object_2_a,sort_object_2_b;sort_object_3_a,sort_object_3_b',
   'sort_bg_img_0;sort_bg_img_1;sort_bg_img_2;sort_bg_img_3',
   'sound_down_up_0;sound_down_up_1;sound_down_up_2;sound_down_up_3',
   '', 'sound_allert_10002', 'sound_bg_10002',
   'sound_worng_10002', 'sound_good_10002', 'sound_start_10002',
   'sound_counting_0;sound_counting_1;sound_counting_2;sound_counting_3',
   'one;two;three;four',
   'sound_keyword_single_0;sound_keyword_single_1;sound_keyword_single_2;sound_keyword_single_3',
   'cat;dog;fish;hen',
   'sound_keyword_plural_0;sound_keyword_plural_1;sound_keyword_plural_2;sound_keyword_plural_3',
   'cats;dogs;fish;hens',
   'Put each one where it belongs!', 'intro_sentence_audio_10002', 'You did it in {0}!;All sorted in {0}!',
   'outro_sort_0;outro_sort_1'),
  (10003, 1, 'stem_animal', 'wateranimals;farmanimals', 'fish,seal;hen,pig,dog', 'pond;barn',
   'basket_up;basket_down;animal_jump', '', 'sort_alert', 'bgm_sort', 'sort_wrong', 'sort_right', 'sort_start',
   '', '', 'name_fish,name_seal;name_hen,name_pig,name_dog', 'fish,seal;hen,pig,dog',
   'words_water_animals;words_farm_animals', 'water animals;farm animals',
   'Put each animal where it lives!', 'intro_sort_animals', 'You did it in {0}!;All sorted in {0}!',
   'outro_sort_0;outro_sort_1');

CREATE TABLE zentri2_stem_addition (zentri2_stem_addition_mid INTEGER, version INTEGER, type TEXT,
  intro_text TEXT, intro_sentence_audio TEXT, number_audio TEXT, math_audio TEXT, kivo_walk_audio1 TEXT,
  kivo_walk_audio2 TEXT, bgm TEXT, correct_answer_audio TEXT, wrong_answer_audio TEXT,
  kivo_end_laughter TEXT, random_range TEXT, close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri2_stem_addition VALUES
  (10001, 1, 'A', 'Let''s build a bridge for Kivo!', 'add_intro_10001',
   'add_one;add_two;add_three;add_four;add_five;add_six;add_seven', 'add_plus;add_equals',
   'add_walk_grass', 'add_walk_bridge', 'add_bgm_10001', 'add_correct',
   'add_wrong', 'add_clear_laugh', '4;5;5;6', 'Well done!;Great job!',
   'add_outro_0;add_outro_1'),
  (10002, 2, 'B', 'Let''s build a bridge for Kivo!', 'add_intro_10002',
   'add_one;add_two;add_three;add_four;add_five;add_six;add_seven', 'add_plus;add_equals',
   'add_walk_grass', 'add_walk_bridge', 'add_bgm_10002', 'add_correct',
   'add_wrong', 'add_clear_laugh', '5;6;7;7', 'Well done!;Great job!',
   'add_outro_0;add_outro_1');

CREATE TABLE zentri2_stem_addition_quiz (zentri2_stem_addition_quiz_mid INTEGER, version INTEGER, bgm TEXT,
  keyword_DC TEXT, type TEXT, number_answer TEXT, cupcake_color TEXT, number_sound TEXT, math_audio TEXT,
  sound_effect TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, inst_sentence TEXT,
  inst_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_stem_addition_quiz VALUES
  (20000, 1, 'quiz_bgm', 'cupcake', 'a', '3;5',
   'cake_pink;cake_blue;cake_yellow;cake_green;cake_purple;cake_orange',
   'zentri_voice/kivo_one;zentri_voice/kivo_two;zentri_voice/kivo_three;zentri_voice/kivo_four;zentri_voice/kivo_five;zentri_voice/kivo_six;zentri_voice/kivo_seven;zentri_voice/kivo_eight;zentri_voice/kivo_nine;zentri_voice/kivo_ten;zentri_voice/kivo_eleven;zentri_voice/kivo_twelve;zentri_voice/kivo_thirteen;zentri_voice/kivo_fourteen;zentri_voice/kivo_fifteen;zentri_voice/kivo_sixteen;zentri_voice/kivo_seventeen;zentri_voice/kivo_eighteen;zentri_voice/kivo_nineteen;zentri_voice/kivo_twenty',
   'quiz_plus;quiz_equals', 'quiz_wrong;quiz_move_tray;quiz_show_panel;quiz_pick_pop;quiz_drop_pop;quiz_sizeup_pop',
   'Let''s add up the cupcakes!', 'quiz_intro_20000', 'Drag the right number into the box.', 'quiz_inst_20000',
   'Well done!;Great job!', 'quiz_outro_0;quiz_outro_1'),
  (20001, 2, 'cake_bgm', 'cupcake;cake', 'A', '13;15',
   'cake_pink;cake_blue;cake_yellow;cake_green',
   'cake_one;cake_two;cake_three;cake_four;cake_five;cake_six;cake_seven;cake_eight;cake_nine;cake_ten;cake_eleven;cake_twelve;cake_thirteen;cake_fourteen;cake_fifteen',
   'cake_plus;cake_equals', 'cake_correct;cake_tray', 'Let''s count the cupcakes!',
   'cake_intro_20001', '', '', 'Well done!;Great job!', 'cake_outro_0;cake_outro_1');

CREATE TABLE zentri2_stem_coding (zentri2_stem_coding_mid INTEGER, version INTEGER, intro_sentence TEXT,
  repeat_time INTEGER, scene_name TEXT, intro_sentence_audio TEXT, sound_resource TEXT, close_sentence TEXT,
  close_sentence_audio TEXT, sound_bg TEXT);
INSERT INTO zentri2_stem_coding VALUES
  (10001, 1, 'Bring every fox to the flag!', 3, 'Exercies_Coding_StartEnd', 'coding_intro_10001',
   'coding_pop_pick;coding_pop_drop;coding_clear_cheer;coding_pop_start;coding_pop_block;coding_pop_cancel;coding_pop_arrow;coding_pop_obstacle;coding_pop_items;coding_right_item;coding_wrong_item;coding_wrong_bump;coding_wrong_fail;coding_pop_fail;coding_right_getitem;coding_wrong_no',
   'Well done!;Great job!', 'coding_outro_0;coding_outro_1', 'coding_bg_10001'),
  (10002, 2, 'Help the fox find the way to the flag!', 3, 'Exercies_Coding', 'coding_intro_10002',
   'coding_pop_pick;coding_pop_drop;coding_clear_cheer;coding_pop_start;coding_pop_block;coding_pop_cancel;coding_pop_arrow;coding_pop_obstacle;coding_pop_items;coding_right_item;coding_wrong_item;coding_wrong_bump;coding_wrong_fail;coding_pop_fail;coding_right_getitem;coding_wrong_no',
   'Well done!;Great job!', 'coding_outro_0;coding_outro_1', 'coding_bg_10002');

CREATE TABLE zentri2_stem_countsort (zentri2_stem_countsort_mid INTEGER, version INTEGER, fruit_sum INTEGER,
  cart_number INTEGER, fruit_number TEXT, keyword_audio TEXT, effect_audio TEXT, background_music TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_stem_countsort VALUES
  (10001, 1, 11, 3, '245;321;132', 'cs_one;cs_two;cs_three;cs_four;cs_five;cs_six;cs_seven;cs_eight;cs_nine;cs_ten;cs_eleven;cs_twelve',
   'cs_right_fruit;cs_wrong_fruit;cs_clear_cart;cs_pop_scan', 'cs_bgm_market;cs_bgm_checkout',
   'Let''s fill the carts with fruit!', 'cs_intro_10001', 'Well done!;Great job!',
   'cs_outro_0;cs_outro_1'),
  (10002, 2, 5, 2, '23;32', 'cs_one;cs_two;cs_three;cs_four;cs_five;cs_six;cs_seven;cs_eight;cs_nine;cs_ten;cs_eleven;cs_twelve',
   'cs_right_fruit;cs_wrong_fruit;cs_clear_cart;cs_pop_scan', 'cs_bgm_market;cs_bgm_checkout',
   'Let''s fill the carts with fruit!', 'cs_intro_10002', 'Well done!;Great job!',
   'cs_outro_0;cs_outro_1');

CREATE TABLE zentri2_stem_scene (zentri2_stem_scene_mid INTEGER, version INTEGER, bg_image TEXT, image TEXT,
  outlineimage TEXT, resultText TEXT, resultAudio TEXT, bg_audio TEXT, effect_audio TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_stem_scene VALUES
  (10001, 1, 'bg_image_10001', 'image_0;image_1;image_2;image_3',
   'outlineimage_0;outlineimage_1;outlineimage_2;outlineimage_3',
   'cat;dog;rabbit;fish',
   'resultaudio_0;resultaudio_1;resultaudio_2;resultaudio_3', 'bg_audio_10001',
   'effect_audio_0;effect_audio_1;effect_audio_2', 'Tap the pets!', 'intro_sentence_audio_10001',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'bg_image_10002', 'image_0;image_1;image_2;image_3',
   'outlineimage_0;outlineimage_1;outlineimage_2;outlineimage_3',
   'cat;dog;rabbit;fish',
   'resultaudio_0;resultaudio_1;resultaudio_2;resultaudio_3', 'bg_audio_10002',
   'effect_audio_0;effect_audio_1;effect_audio_2', 'Tap the pets!', 'intro_sentence_audio_10002',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1'),
  (20005, 1, 'pets', 'cat;dog;rabbit', 'cat;dog;rabbit', 'cat;dog;rabbit', 'ss_cat;ss_dog;ss_rabbit', 'ss_bgm',
   'ss_tap_pop;ss_appear_pop;ss_alarm_pop', 'Tap the pets!', 'ss_intro', 'Well done!', 'ss_outro');

CREATE TABLE zentri2_stem_stickerquiz (zentri2_stem_stickerquiz_mid INTEGER, version INTEGER, bg_image TEXT,
  keywords TEXT, wrong_answer TEXT, text_img TEXT, background_audio TEXT, quiz_audio TEXT,
  keyword_audio TEXT, bg_audio TEXT, effect_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_stem_stickerquiz VALUES
  (10001, 1, 'bg_image_10001', 'fish;seal;frog;duck',
   'cat,dog,pig;hen,bear,fox;ant,bat,mouse;bus,car,cake',
   'text_img_0;text_img_1;text_img_2;text_img_3', 'sq_lets_find_the_water_animals',
   'sq_where_is_the_fish;sq_where_is_the_seal;sq_where_is_the_frog;sq_where_is_the_duck',
   'sq_fish;sq_seal;sq_frog;sq_duck', 'bg_audio_10001',
   'effect_audio_0;effect_audio_1;effect_audio_2;effect_audio_3;effect_audio_4;effect_audio_5;effect_audio_6',
   'Find the water animals!', 'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'bg_image_10002', 'cow;pig;hen;horse',
   'fish,seal,frog;bear,fox,ant;bat,mouse,cat;sun,moon,star',
   'text_img_0;text_img_1;text_img_2;text_img_3', 'sq_lets_find_the_farm_animals',
   'sq_where_is_the_cow;sq_where_is_the_pig;sq_where_is_the_hen;sq_where_is_the_horse',
   'sq_cow;sq_pig;sq_hen;sq_horse', 'bg_audio_10002',
   'effect_audio_0;effect_audio_1;effect_audio_2;effect_audio_3;effect_audio_4;effect_audio_5;effect_audio_6',
   'Find the farm animals!', 'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (20004, 1, 'sea', 'fish;seal;alligator', 'cat,dog,pig;hen,bear,fox;ant,bat,mouse', '', 'sq_lets_find_the_animals',
   'sq_where_is_the_fish;sq_where_is_the_seal;sq_where_is_the_alligator', 'sq_fish;sq_seal;sq_alligator',
   'sq_bgm_sea', 'sq_pop_in;sq_pop_pick;sq_wrong;sq_right;sq_pop_puff;sq_pop_fly;sq_fanfare',
   'Find the water animals!', 'sq_intro_water_animals', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE zentri2_stem_writing (zentri2_stem_writing_mid INTEGER, version INTEGER, keyword TEXT,
  keyword_audio TEXT, keyword_image TEXT, sound_bg TEXT, sound_correct TEXT, sound_wrong TEXT,
  sound_effect TEXT, guidance_sentence TEXT, guidance_audio TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri2_stem_writing VALUES
  (10001, 1, 'sun;moon;star;rain',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3', 'sound_bg_10001',
   'sound_correct_10001', 'sound_wrong_10001',
   'sound_effect_0;sound_effect_1;sound_effect_2;sound_effect_3;sound_effect_4;sound_effect_5',
   'Find the word.;Now write the word.', 'guidance_audio_0;guidance_audio_1', 'Let''s write the words!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'cat;dog;fish;bird',
   'keyword_audio_0;keyword_audio_1;keyword_audio_2;keyword_audio_3',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3', 'sound_bg_10002',
   'sound_correct_10002', 'sound_wrong_10002',
   'sound_effect_0;sound_effect_1;sound_effect_2;sound_effect_3;sound_effect_4;sound_effect_5',
   'Find the word.;Now write the word.', 'guidance_audio_0;guidance_audio_1', 'Let''s write the words!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_balloon_pop (zentri_balloon_pop_mid INTEGER, version INTEGER, scene_name TEXT, bgm TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, start_signal_audio TEXT, total_questions INTEGER,
  keywords TEXT, dummy_keywords TEXT, pop_number_letter TEXT, number_letter TEXT, correct_answer_audio TEXT,
  wrong_answer_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri_balloon_pop VALUES
  (10001, 1, 'Zentri_Exercise_Numbers_BalloonPop', 'balloon_bgm', 'Pop the balloon with the number!',
   'balloon_intro_numbers', 'balloon_start_signal', 4, '2;3', '1;4;5',
   'balloon_find_one;balloon_find_two;balloon_find_three;balloon_find_four;balloon_find_five',
   'balloon_one;balloon_two;balloon_three;balloon_four;balloon_five', 'balloon_correct',
   'balloon_wrong;balloon_wrong_again', 'Well done!;You popped them all!', 'balloon_outro_01;balloon_outro_02'),
  (10002, 2, 'Zentri_Exercise_Phonics_BalloonPop', 'balloon_bgm', 'Pop the balloon with the letter!',
   'balloon_intro_letters', 'balloon_start_signal', 4, 'b;B', 'a;c',
   'balloon_find_letter_a;balloon_find_letter_b;balloon_find_letter_c',
   'balloon_letter_a;balloon_letter_b;balloon_letter_c', 'balloon_correct', 'balloon_wrong',
   'Well done!;You popped them all!', 'balloon_outro_01;balloon_outro_02');

CREATE TABLE zentri_color_match (zentri_color_match_mid INTEGER, version INTEGER, match_color TEXT,
  match_parking_image TEXT, match_color_audio TEXT, match_keyword TEXT, match_truck_image_l TEXT,
  match_truck_image_r TEXT, match_keyword_audio TEXT, sound_good TEXT, sound_wrong TEXT, sound_effect TEXT,
  sound_bg TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, opening_sentence TEXT,
  opening_sentence_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri_color_match VALUES
  (10001, 1, 'red;blue;yellow',
   'parking_red;parking_blue;parking_yellow',
   'color_red;color_blue;color_yellow',
   'apple,car;fish,bird;banana,sun',
   'apple_l,car_l;fish_l,bird_l;banana_l,sun_l',
   'apple_r,car_r;fish_r,bird_r;banana_r,sun_r',
   'word_apple,word_car;word_fish,word_bird;word_banana,word_sun',
   'match_right', 'match_wrong', 'truck_driving;truck_pop', 'match_bg',
   'Drag the truck to its station.;Drag the truck.;Round one.;Round two.',
   'match_to_station;match_drag_truck;match_round_one;match_round_two',
   'Drive each truck to its colour!', 'match_opening_10001', 'Great driving!;You matched the colours!',
   'match_close_0;match_close_1'),
  (10002, 2, 'red;blue;yellow;green',
   'match_parking_image_0;match_parking_image_1;match_parking_image_2;match_parking_image_3',
   'match_color_audio_0;match_color_audio_1;match_color_audio_2;match_color_audio_3',
   'apple,car;fish,bird;banana,sun;frog,leaf',
   'match_truck_image_l_0_a,match_truck_image_l_0_b;match_truck_image_l_1_a,match_truck_image_l_1_b;match_truck_image_l_2_a,match_truck_image_l_2_b;match_truck_image_l_3_a,match_truck_image_l_3_b',
   'match_truck_image_r_0_a,match_truck_image_r_0_b;match_truck_image_r_1_a,match_truck_image_r_1_b;match_truck_image_r_2_a,match_truck_image_r_2_b;match_truck_image_r_3_a,match_truck_image_r_3_b',
   'match_keyword_audio_0_a,match_keyword_audio_0_b;match_keyword_audio_1_a,match_keyword_audio_1_b;match_keyword_audio_2_a,match_keyword_audio_2_b;match_keyword_audio_3_a,match_keyword_audio_3_b',
   'sound_good_10002', 'sound_wrong_10002', 'sound_effect_0;sound_effect_1', 'sound_bg_10002',
   'Drag the truck to its station.;Drag the truck.;Round one.;Round two.',
   'intro_sentence_audio_0;intro_sentence_audio_1;intro_sentence_audio_2;intro_sentence_audio_3',
   'Drive each truck to its colour!', 'opening_sentence_audio_10002', 'Well done!;Great job!',
   'close_sentence_audio_0;close_sentence_audio_1');

CREATE TABLE zentri_color_maze (zentri_color_maze_mid INTEGER, version INTEGER, sound_BG TEXT,
  colormaze_color TEXT, colormaze_map TEXT, colormaze_mapdata TEXT, colormaze_object TEXT,
  colormaze_objectsound TEXT, colormaze_walkcolor_filename TEXT, colormaze_walkcolor_voice TEXT,
  sound_allert TEXT, color_maze_correct TEXT, color_maze_wrong TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_color_maze VALUES
  (10001, 1, 'sound_bg_10001', 'red;blue;yellow;green',
   'colormaze_map_0;colormaze_map_1;colormaze_map_2;colormaze_map_3',
   'colormaze_mapdata_0;colormaze_mapdata_1;colormaze_mapdata_2;colormaze_mapdata_3',
   'apple;fish;banana;frog',
   'colormaze_objectsound_0;colormaze_objectsound_1;colormaze_objectsound_2;colormaze_objectsound_3',
   'colormaze_walkcolor_filename_0;colormaze_walkcolor_filename_1;colormaze_walkcolor_filename_2;colormaze_walkcolor_filename_3',
   'colormaze_walkcolor_voice_0;colormaze_walkcolor_voice_1;colormaze_walkcolor_voice_2;colormaze_walkcolor_voice_3',
   'sound_allert_10001', 'color_maze_correct_10001', 'color_maze_wrong_10001', 'Walk on the right colour to the end!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'sound_bg_10002', 'red;blue;yellow;green',
   'colormaze_map_0;colormaze_map_1;colormaze_map_2;colormaze_map_3',
   'colormaze_mapdata_0;colormaze_mapdata_1;colormaze_mapdata_2;colormaze_mapdata_3',
   'apple;fish;banana;frog',
   'colormaze_objectsound_0;colormaze_objectsound_1;colormaze_objectsound_2;colormaze_objectsound_3',
   'colormaze_walkcolor_filename_0;colormaze_walkcolor_filename_1;colormaze_walkcolor_filename_2;colormaze_walkcolor_filename_3',
   'colormaze_walkcolor_voice_0;colormaze_walkcolor_voice_1;colormaze_walkcolor_voice_2;colormaze_walkcolor_voice_3',
   'sound_allert_10002', 'color_maze_correct_10002', 'color_maze_wrong_10002', 'Walk on the right colour to the end!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_color_sticker (zentri_color_sticker_mid INTEGER, version INTEGER, sound_BG TEXT,
  color_name TEXT, color_name_audio TEXT, background TEXT, canvas_sticker TEXT, ui_sticker TEXT,
  keyword_sticker_audio TEXT, sticker_text_dc TEXT, ui_crayong TEXT, crayong_sound TEXT, eraser_sound TEXT,
  throw_sticker TEXT, allclear TEXT, done TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_color_sticker VALUES
  (10001, 1, 'sound_bg_10001', 'red;blue;yellow;green',
   'color_name_audio_0;color_name_audio_1;color_name_audio_2;color_name_audio_3',
   'background_0;background_1;background_2;background_3',
   'canvas_sticker_0;canvas_sticker_1;canvas_sticker_2;canvas_sticker_3',
   'ui_sticker_0;ui_sticker_1;ui_sticker_2;ui_sticker_3',
   'keyword_sticker_audio_0;keyword_sticker_audio_1;keyword_sticker_audio_2;keyword_sticker_audio_3',
   'apple;fish;banana;frog',
   'ui_crayong_0;ui_crayong_1;ui_crayong_2;ui_crayong_3', 'crayong_sound_10001', 'eraser_sound_10001',
   'throw_sticker_10001', 'allclear_10001', 'done_10001', 'Colour the stickers!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'sound_bg_10002', 'red;blue;yellow;green',
   'color_name_audio_0;color_name_audio_1;color_name_audio_2;color_name_audio_3',
   'background_0;background_1;background_2;background_3',
   'canvas_sticker_0;canvas_sticker_1;canvas_sticker_2;canvas_sticker_3',
   'ui_sticker_0;ui_sticker_1;ui_sticker_2;ui_sticker_3',
   'keyword_sticker_audio_0;keyword_sticker_audio_1;keyword_sticker_audio_2;keyword_sticker_audio_3',
   'apple;fish;banana;frog',
   'ui_crayong_0;ui_crayong_1;ui_crayong_2;ui_crayong_3', 'crayong_sound_10002', 'eraser_sound_10002',
   'throw_sticker_10002', 'allclear_10002', 'done_10002', 'Colour the stickers!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_color_sticker_q (zentri_color_sticker_q_mid INTEGER, version INTEGER,
  color_quizstage TEXT, sound_BG TEXT, sound_start TEXT, sound_allert TEXT, sound_good TEXT,
  sound_wrong TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_color_sticker_q VALUES
  (10001, 1, 'red;blue;yellow', 'sound_bg_10001', 'sound_start_10001', 'sound_allert_10001',
   'sound_good_10001', 'sound_wrong_10001', 'Find the colour you hear!', 'intro_sentence_audio_10001',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'red;blue;yellow;green', 'sound_bg_10002', 'sound_start_10002', 'sound_allert_10002',
   'sound_good_10002', 'sound_wrong_10002', 'Find the colour you hear!', 'intro_sentence_audio_10002',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_color_sticker_q_r (zentri_color_sticker_q_r_mid INTEGER, version INTEGER,
  step_1_inst_sentence_audio TEXT, step_1_inst_sentence_text TEXT, step_1_question_audio TEXT,
  step_1_dc_text TEXT, step_1_question_text TEXT, step_1_question_image TEXT, step_1_keyword_audio TEXT,
  step_2_background_image TEXT, step_2_inst_sentence_audio TEXT, step_2_inst_text TEXT,
  step_2_question_text TEXT, step_2_question_image TEXT, step_2_question_audio TEXT, step_2_dc_text TEXT,
  step_2_answer_audio TEXT, sound_BG TEXT, sound_start TEXT, sound_allert TEXT, sound_good TEXT,
  sound_wrong TEXT, sound_effect TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_color_sticker_q_r VALUES
  (10001, 1, 'zc_inst_one', 'Tap the colour you hear', 'zc_q_red;zc_q_blue;zc_q_green',
   'Find red;Find blue;Find green', 'red;blue;green', 'btn_red;btn_blue;btn_green', 'zc_red;zc_blue;zc_green',
   '', 'zc_inst_two', 'Put each sticker in its place', 'apple;sun;fish;ball', 'apple;sun;fish;ball',
   'zc_q_apple;zc_q_sun;zc_q_fish;zc_q_ball', 'Where is the apple?;Where is the sun?;Where is the fish?;Where is the ball?',
   'zc_apple;zc_sun;zc_fish;zc_ball', 'zc_bgm', '', 'zc_alarm_pop', 'zc_good_right', 'zc_wrong',
   'zc_text_pop;zc_button_pop', 'Colours and stickers!', 'zc_intro', 'Well done!', 'zc_outro'),
  (10002, 2, 'step_1_inst_sentence_audio_10002', 'Tap the colour you hear',
   'step_1_question_audio_0;step_1_question_audio_1;step_1_question_audio_2;step_1_question_audio_3',
   'Find red;Find blue;Find green;Find yellow',
   'red;blue;green;yellow',
   'step_1_question_image_0;step_1_question_image_1;step_1_question_image_2;step_1_question_image_3',
   'step_1_keyword_audio_0;step_1_keyword_audio_1;step_1_keyword_audio_2;step_1_keyword_audio_3',
   'step_2_background_image_10002', 'step_2_inst_sentence_audio_10002', 'Put each sticker in its place',
   'apple;sun;fish;ball',
   'step_2_question_image_0;step_2_question_image_1;step_2_question_image_2;step_2_question_image_3',
   'step_2_question_audio_0;step_2_question_audio_1;step_2_question_audio_2;step_2_question_audio_3',
   'Where is the apple?;Where is the sun?;Where is the fish?;Where is the ball?',
   'step_2_answer_audio_0;step_2_answer_audio_1;step_2_answer_audio_2;step_2_answer_audio_3',
   'sound_bg_10002', 'sound_start_10002', 'sound_allert_10002', 'sound_good_10002', 'sound_wrong_10002',
   'sound_effect_0;sound_effect_1', 'Colours and stickers!', 'intro_sentence_audio_10002',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_colors_coloring (zentri_colors_coloring_mid INTEGER, version INTEGER, sticker_sound TEXT,
  sount_text TEXT, sound_sfx TEXT, sound_BG TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_colors_coloring VALUES
  (10001, 1, 'sticker_red;sticker_green;sticker_blue', 'red;green;blue',
   'coloring/sticker_put;coloring/sticker_move;coloring/sticker_trash;coloring/sticker_back',
   'zentri_bgm/zentri_bgm_05', 'Let''s colour the pictures!', 'colors_intro_10001',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'sticker_sound_0;sticker_sound_1;sticker_sound_2;sticker_sound_3',
   'red;green;blue;yellow', 'sound_sfx_0;sound_sfx_1;sound_sfx_2;sound_sfx_3',
   'sound_bg_10002', 'Let''s colour the pictures!', 'colors_intro_10002',
   'Well done!;Great job!', 'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_counting (zentri_counting_mid INTEGER, version INTEGER, count_scene TEXT, bgm TEXT,
  object_image TEXT, object_audio TEXT, startsound_audio TEXT, effects_audio TEXT, correct_answer_audio TEXT,
  wrong_answer_audio TEXT, complete_audio TEXT, complete_audio_narration TEXT, guidance_sentence TEXT,
  guidance_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, close_sentence TEXT,
  close_sentence_audio TEXT);
INSERT INTO zentri_counting VALUES
  (10001, 1, 'Zentri_Exercise_Numbers_FiveBalls', 'counting_bgm', 'ball', 'counting_word_ball',
   'counting_catch', 'counting_throw;counting_cheer;counting_bounce', 'counting_correct',
   'counting_wrong', 'counting_one;counting_two;counting_three;counting_four;counting_five',
   'one;two;three;four;five', '', '', 'Let''s shoot five balls!', 'counting_intro_balls',
   'Well done!;Great job!', 'outro_01;outro_02'),
  (10002, 2, 'Zentri_Exercise_Numbers_CowFarm', 'bgm_10002', 'cow', 'object_audio_10002',
   'startsound_audio_10002', 'effects_audio_0;effects_audio_1;effects_audio_2;effects_audio_3',
   'correct_answer_audio_0;correct_answer_audio_1;correct_answer_audio_2;correct_answer_audio_3',
   'wrong_answer_audio_10002', 'complete_audio_0;complete_audio_1;complete_audio_2;complete_audio_3',
   'one;two;three;four',
   'Tap a cow.;Drag the cow into the barn.;Count the cows.;How many cows?',
   'guidance_audio_0;guidance_audio_1;guidance_audio_2;guidance_audio_3', 'Let''s count the cows!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'close_sentence_audio_0;close_sentence_audio_1');

CREATE TABLE zentri_match (zentri_match_mid INTEGER, version INTEGER, zentri_match_left_side TEXT,
  zentri_match_right_side TEXT, zentri_match_left_audio TEXT, zentri_match_right_audio TEXT,
  sound_start TEXT, sound_allert TEXT, sound_good TEXT, sound_wrong TEXT, sound_bg TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri_match VALUES
  (10001, 1,
   'cat;dog;sun;cake',
   'hat;log;bun;snake',
   'zentri_match_left_audio_0;zentri_match_left_audio_1;zentri_match_left_audio_2;zentri_match_left_audio_3',
   'zentri_match_right_audio_0;zentri_match_right_audio_1;zentri_match_right_audio_2;zentri_match_right_audio_3',
   'sound_start_10001', 'sound_allert_10001', 'sound_good_10001', 'sound_wrong_10001', 'sound_bg_10001',
   'Match the words that rhyme!', 'intro_sentence_audio_10001', 'Well done!;Great job!',
   'close_sentence_audio_0;close_sentence_audio_1'),
  (10002, 2,
   'cat;dog;sun;cake',
   'hat;log;bun;snake',
   'zentri_match_left_audio_0;zentri_match_left_audio_1;zentri_match_left_audio_2;zentri_match_left_audio_3',
   'zentri_match_right_audio_0;zentri_match_right_audio_1;zentri_match_right_audio_2;zentri_match_right_audio_3',
   'sound_start_10002', 'sound_allert_10002', 'sound_good_10002', 'sound_wrong_10002', 'sound_bg_10002',
   'Match the words that rhyme!', 'intro_sentence_audio_10002', 'Well done!;Great job!',
   'close_sentence_audio_0;close_sentence_audio_1');

CREATE TABLE zentri_maze (zentri_maze_mid INTEGER, version INTEGER, maze_sound TEXT,
  maze_answer_count INTEGER, maze_bgimg TEXT, map_color TEXT, maze_walk_sentence TEXT,
  maze_walk_sentence_audio TEXT, correct_loot TEXT, correct_loot_img TEXT, correct_keyword TEXT,
  correct_keyword_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_maze VALUES
  (10001, 1, 'maze_sound_0;maze_sound_1;maze_sound_2;maze_sound_3', 3,
   'maze_bgimg_0;maze_bgimg_1;maze_bgimg_2;maze_bgimg_3', 'map_color_0;map_color_1;map_color_2;map_color_3',
   'Find the fruit!;Find the animals!;Find the round things!;Find the toys!',
   'maze_walk_sentence_audio_0;maze_walk_sentence_audio_1;maze_walk_sentence_audio_2;maze_walk_sentence_audio_3',
   'apple;cat;ball;car',
   'correct_loot_img_0;correct_loot_img_1;correct_loot_img_2;correct_loot_img_3',
   'apple;cat;ball;car',
   'correct_keyword_audio_0;correct_keyword_audio_1;correct_keyword_audio_2;correct_keyword_audio_3',
   'Let''s walk through the maze!', 'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'maze_sound_0;maze_sound_1;maze_sound_2;maze_sound_3', 3,
   'maze_bgimg_0;maze_bgimg_1;maze_bgimg_2;maze_bgimg_3', 'map_color_0;map_color_1;map_color_2;map_color_3',
   'Find the fruit!;Find the animals!;Find the round things!;Find the toys!',
   'maze_walk_sentence_audio_0;maze_walk_sentence_audio_1;maze_walk_sentence_audio_2;maze_walk_sentence_audio_3',
   'apple;cat;ball;car',
   'correct_loot_img_0;correct_loot_img_1;correct_loot_img_2;correct_loot_img_3',
   'apple;cat;ball;car',
   'correct_keyword_audio_0;correct_keyword_audio_1;correct_keyword_audio_2;correct_keyword_audio_3',
   'Let''s walk through the maze!', 'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_maze_hunter (zentri_maze_hunter_mid INTEGER, version INTEGER, set_number INTEGER,
  maze_keyword TEXT, map_type INTEGER, maze_info TEXT, fennix_coord TEXT, grumble_coord TEXT,
  keyword_coord TEXT, keyword_img_gray TEXT, keyword_img TEXT, keyword_img_pu TEXT, keyword_audio TEXT,
  maze_start_inst TEXT, maze_start_inst_dc TEXT, maze_tutorial TEXT, maze_tutorial_dc TEXT,
  maze_affordance TEXT, maze_affordance_dc TEXT, maze_sfx TEXT, maze_bgm TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_score TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_maze_hunter VALUES
  (10001, 1, 1, 'fox;cat;dog;hen;pig;bear;mouse;ant', 0,
   '1111111' || char(10) || '1000001' || char(10) || '1010101' || char(10) || '1000001' || char(10) || '1111111',
   '1;1', '3;1;3;3', '5;1;1;3;5;3;3;2',
   'fox_gray;cat_gray;dog_gray;hen_gray;pig_gray;bear_gray;mouse_gray;ant_gray',
   'fox;cat;dog;hen;pig;bear;mouse;ant', 'fox_pu;cat_pu;dog_pu;hen_pu;pig_pu;bear_pu;mouse_pu;ant_pu',
   'mh_fox;mh_cat;mh_dog;mh_hen;mh_pig;mh_bear;mh_mouse;mh_ant', 'mh_start_pets;mh_start_wild',
   'Find the pets!;Find the wild animals!', 'mh_tutorial', 'Swipe to move the fox.', 'mh_affordance',
   'Where are the animals?', 'mh_start_fanfare;mh_prompt_pop;mh_correct_pop;mh_sticking_pop;mh_collision_pop',
   'mh_bgm', 'Let''s hunt for animals in the maze!', 'mh_intro', '60;90', 'Great hunting!;You found them all!',
   'mh_outro_0;mh_outro_1'),
  (10002, 2, 1, 'fox;cat;dog;hen;pig;bear;mouse;ant', 0,
   '111111111' || char(10) || '100010001' || char(10) || '101000101' || char(10) || '100010001' || char(10) || '111111111',
   '1;1', '3;1;5;3', '7;1;1;3;7;3;4;2',
   'fox_gray;cat_gray;dog_gray;hen_gray;pig_gray;bear_gray;mouse_gray;ant_gray',
   'fox;cat;dog;hen;pig;bear;mouse;ant', 'fox_pu;cat_pu;dog_pu;hen_pu;pig_pu;bear_pu;mouse_pu;ant_pu',
   'mh_fox;mh_cat;mh_dog;mh_hen;mh_pig;mh_bear;mh_mouse;mh_ant', 'mh_start_pets;mh_start_wild',
   'Find the pets!;Find the wild animals!', 'mh_tutorial', 'Swipe to move the fox.', 'mh_affordance',
   'Where are the animals?', 'mh_start_fanfare;mh_prompt_pop;mh_correct_pop;mh_sticking_pop;mh_collision_pop',
   'mh_bgm', 'Let''s hunt for animals in the maze!', 'mh_intro', '60;90', 'Great hunting!;You found them all!',
   'mh_outro_0;mh_outro_1');

CREATE TABLE zentri_number_quiz (zentri_number_quiz_mid INTEGER, version INTEGER, number_quizstage TEXT,
  quiz_number INTEGER, sound_BG TEXT, sound_keyword TEXT, number_keyword TEXT, sound_allert TEXT,
  good_ico TEXT, wrong_ico TEXT, good_ico_2 TEXT, wrong_ico_2 TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_number_quiz VALUES
  (10001, 1, '', 1, 'zn_bgm', 'apple;apples;pear;pears', 'apple;apples;pear;pears', 'zn_alarm_pop',
   'apple', 'fish;ball;cat', 'pear', 'dog;sun;bag', 'How many can you count?', 'zn_intro', 'Well done!',
   'zn_outro'),
  (10002, 2, '', 3, 'zn_bgm', 'apples;apples;pears;pears', 'apples;pears', 'zn_alarm_pop',
   'apple_red;apple_green', 'fish_blue;ball_white;cat_brown', 'pear_green;pear_yellow',
   'dog_brown;sun_yellow;bag_red', 'How many can you count?', 'zn_intro', 'Well done!', 'zn_outro');

CREATE TABLE zentri_number_sticker (zentri_number_sticker_mid INTEGER, version INTEGER, number_name TEXT,
  background TEXT, canvas_sticker TEXT, ui_sticker TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_number_sticker VALUES
  (10001, 1, 'one;two;three;four',
   'background_0;background_1;background_2;background_3',
   'canvas_sticker_0;canvas_sticker_1;canvas_sticker_2;canvas_sticker_3',
   'ui_sticker_0;ui_sticker_1;ui_sticker_2;ui_sticker_3', 'Put the number stickers in their places!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'one;two;three;four',
   'background_0;background_1;background_2;background_3',
   'canvas_sticker_0;canvas_sticker_1;canvas_sticker_2;canvas_sticker_3',
   'ui_sticker_0;ui_sticker_1;ui_sticker_2;ui_sticker_3', 'Put the number stickers in their places!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_numbers_coloring (zentri_numbers_coloring_mid INTEGER, version INTEGER,
  lesson_title TEXT, numbers_sound TEXT, sound_text TEXT, sound_sfx TEXT, sound_BG TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_numbers_coloring VALUES
  (10001, 1, '2;3', 'numbers_sound_0;numbers_sound_1;numbers_sound_2;numbers_sound_3',
   'two;one two;three;one two three', 'sound_sfx_10001', 'sound_bg_10001',
   'Let''s colour the numbers!', 'numbers_intro_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, '2;3', 'numbers_sound_0;numbers_sound_1;numbers_sound_2;numbers_sound_3',
   'two;one two;three;one two three', 'sound_sfx_10002', 'sound_bg_10002',
   'Let''s colour the numbers!', 'numbers_intro_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_paint_bucket_mix (zentri_paint_bucket_mix_mid INTEGER, version INTEGER,
  zentri_paintbucket_mix_color TEXT, zentri_paintbucket_mix_object TEXT,
  zentri_paintbucket_mix_color_code TEXT, zentri_paintbucket_mix_color_pallet TEXT, color_titlecolor TEXT,
  inst_audio TEXT, question_audio TEXT, zentri_paintbucket_mix_color_audio TEXT,
  zentri_paintbucket_mix_object_audio TEXT, complete_audio TEXT, complete_audio_narration TEXT,
  sound_BG TEXT, sound_allert TEXT, sound_drop TEXT, sound_4obj TEXT, sound_hand_allert TEXT,
  sound_shake TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, close_sentence TEXT,
  close_sentence_audio TEXT);
INSERT INTO zentri_paint_bucket_mix VALUES
  (10001, 1,
   'red;yellow;orange',
   'apple;ball;car;heart',
   '#FF0000;#FFFF00;#FFA500',
   'orange;red;yellow',
   'orange', 'inst_audio_0;inst_audio_1;inst_audio_2;inst_audio_3',
   'question_audio_0;question_audio_1;question_audio_2;question_audio_3',
   'red;yellow;orange',
   'apple;ball;car;heart',
   'complete_audio_0;complete_audio_1;complete_audio_2;complete_audio_3',
   'an orange apple;an orange ball;an orange car;an orange heart',
   'sound_bg_10001', 'sound_allert_10001', 'sound_drop_10001', 'sound_4obj_10001', 'sound_hand_allert_10001',
   'sound_shake_10001', 'Tap the paints and shake the bottle!', 'intro_sentence_audio_10001',
   'Well done!;Great mixing!', 'mix_close_0;mix_close_1'),
  (10002, 2,
   'blue;yellow;green',
   'frog;leaf;tree;apple',
   '#0000FF;#FFFF00;#00A000',
   'green;blue;yellow',
   'green', 'inst_audio_0;inst_audio_1;inst_audio_2;inst_audio_3',
   'question_audio_0;question_audio_1;question_audio_2;question_audio_3',
   'blue;yellow;green',
   'frog;leaf;tree;apple',
   'complete_audio_0;complete_audio_1;complete_audio_2;complete_audio_3',
   'a green frog;a green leaf;a green tree;a green apple',
   'sound_bg_10002', 'sound_allert_10002', 'sound_drop_10002', 'sound_4obj_10002', 'sound_hand_allert_10002',
   'sound_shake_10002', 'Tap the paints and shake the bottle!', 'intro_sentence_audio_10002',
   'Well done!;Great mixing!', 'mix_close_0;mix_close_1');

CREATE TABLE zentri_paint_bucket_sgle (zentri_paint_bucket_sgle_mid INTEGER, version INTEGER,
  onecolor_titlecolor TEXT, sound_BG TEXT, onecolor_object TEXT, onecolor_pallet TEXT,
  onecolor_colorname TEXT, sound_allert TEXT, sound_4obj TEXT, sound_shake TEXT, question_audio TEXT,
  result_audio TEXT, result_new_audio TEXT, complete_audio_narration TEXT, complete_text TEXT,
  intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_paint_bucket_sgle VALUES
  (10001, 1, 'red', 'sound_bg_10001',
   'apple;ball;car;heart',
   'red;white;black;gray', '#FF0000',
   'sound_allert_10001', 'sound_4obj_10001', 'sound_shake_10001',
   'question_audio_0;question_audio_1;question_audio_2;question_audio_3',
   'apple;ball;car;heart',
   'result_new_audio_0;result_new_audio_1;result_new_audio_2;result_new_audio_3',
   'a red apple;a red ball;a red car;a red heart',
   'a red apple;a red ball;a red car;a red heart', 'Dip the pictures in the red paint!',
   'intro_sentence_audio_10001', 'Well painted!',
   'sgle_outro_0'),
  (10002, 2, 'blue', 'sound_bg_10002',
   'fish;ball;car;cup',
   'blue;white;black;gray', '#0000FF',
   'sound_allert_10002', 'sound_4obj_10002', 'sound_shake_10002',
   'question_audio_0;question_audio_1;question_audio_2;question_audio_3',
   'fish;ball;car;cup',
   'result_new_audio_0;result_new_audio_1;result_new_audio_2;result_new_audio_3',
   'a blue fish;a blue ball;a blue car;a blue cup',
   'a blue fish;a blue ball;a blue car;a blue cup', 'Dip the pictures in the blue paint!',
   'intro_sentence_audio_10002', 'Well painted!;Great job!',
   'sgle_outro_0;sgle_outro_1');

CREATE TABLE zentri_phonics_quiz (zentri_phonics_quiz_mid INTEGER, version INTEGER, SoundBG TEXT,
  keyword_DC TEXT, keyword_image TEXT, keyword_sound TEXT, keyword_text TEXT, keyword_text_blank TEXT,
  incorrect_image TEXT, incorrect_sound TEXT, SoundEffects TEXT, IntroSentence TEXT, IntroSentenceAudio TEXT,
  OutroSentence TEXT, OutroSentenceAudio TEXT);
INSERT INTO zentri_phonics_quiz VALUES
  (10001, 1, 'soundbg_10001', 'cat;map;bag;sun',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3',
   'keyword_sound_0;keyword_sound_1;keyword_sound_2;keyword_sound_3',
   'cat;map;bag;sun',
   '1;1;1;1',
   'incorrect_image_0;incorrect_image_1;incorrect_image_2;incorrect_image_3',
   'incorrect_sound_0;incorrect_sound_1;incorrect_sound_2;incorrect_sound_3',
   'soundeffects_0;soundeffects_1;soundeffects_2;soundeffects_3', 'Which letter is missing?',
   'introsentenceaudio_10001', 'Well done!;Great job!;You did it!;Super!',
   'outrosentenceaudio_0;outrosentenceaudio_1;outrosentenceaudio_2;outrosentenceaudio_3'),
  (10002, 2, 'soundbg_10002', 'cat;map;bag;sun',
   'keyword_image_0;keyword_image_1;keyword_image_2;keyword_image_3',
   'keyword_sound_0;keyword_sound_1;keyword_sound_2;keyword_sound_3',
   'cat;map;bag;sun',
   '1;1;1;1',
   'incorrect_image_0;incorrect_image_1;incorrect_image_2;incorrect_image_3',
   'incorrect_sound_0;incorrect_sound_1;incorrect_sound_2;incorrect_sound_3',
   'soundeffects_0;soundeffects_1;soundeffects_2;soundeffects_3', 'Which letter is missing?',
   'introsentenceaudio_10002', 'Well done!;Great job!;You did it!;Super!',
   'outrosentenceaudio_0;outrosentenceaudio_1;outrosentenceaudio_2;outrosentenceaudio_3');

CREATE TABLE zentri_quiz (zentri_quiz_mid INTEGER, version INTEGER, bgm TEXT, keyword_DC TEXT,
  keyword_image TEXT, keyword_sound TEXT, keyword_text TEXT, keyword_text_blank TEXT, incorrect_image TEXT,
  incorrect_sound TEXT, incorrect_image2 TEXT, incorrect_sound2 TEXT, sound_effect TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, inst_sentence TEXT, inst_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_quiz VALUES
  (10001, 1, 'zq_bgm', 'cat;map;bag', 'cat;map;bag', 'zq_cat;zq_map;zq_bag', 'cat;map;bag', '1;1;1',
   'dog;sun;pen;fox', 'zq_dog;zq_sun;zq_pen;zq_fox', '', '', 'zq_solved_right;zq_wrong;zq_alarm_pop',
   'Which letter is missing?', 'zq_intro', '', '', 'Well done!', 'zq_outro'),
  (10002, 2, 'zq_bgm', 'dog;sun;pen;fox',
   'dog;sun;pen;fox',
   'zq_dog;zq_sun;zq_pen;zq_fox',
   'dog;sun;pen;fox',
   '1;1;1;1',
   'cat;map;bag;hat',
   'zq_cat;zq_map;zq_bag;zq_hat',
   '',
   '',
   'zq_solved_right;zq_wrong;zq_alarm_pop', 'Which letter is missing?', 'zq_intro',
   '', '', 'Well done!',
   'zq_outro'),
  (10003, 1, 'zq_bgm', 'circle;star;heart;square', 'circle;star;heart;square',
   'zs_circle;zs_star;zs_heart;zs_square', 'circle;star;heart;square', '', 'moon;diamond;cross',
   'zs_moon;zs_diamond;zs_cross', 'triangle;oval;arrow', 'zs_triangle;zs_oval;zs_arrow',
   'zq_solved_right;zq_wrong;zq_alarm_pop', 'Find the shapes!', 'zs_intro', 'Drag the shape into the box.',
   'zs_inst', 'Well done!', 'zq_outro');

CREATE TABLE zentri_shape_spot (zentri_shape_spot_mid INTEGER, version INTEGER, scene TEXT, bgm TEXT,
  object_audio TEXT, correct_answer_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  close_sentence TEXT, close_sentence_audio TEXT);
INSERT INTO zentri_shape_spot VALUES
  (10001, 1, 'Zentri_Spot_Circle', 'spot_bgm', 'zentri_voice/rusk_circle', 'spot_correct',
   'Find the circles in the picture!', 'spot_intro_circle', 'Well done!;You found them all!',
   'spot_outro_01;spot_outro_02'),
  (10002, 2, 'Zentri_Spot_Circle', 'spot_bgm', 'zentri_voice/rusk_circle', 'spot_correct',
   'Find the circles in the picture!', 'spot_intro_circle', 'Well done!;You found them all!',
   'spot_outro_01;spot_outro_02');

CREATE TABLE zentri_shapes_coloring (zentri_shapes_coloring_mid INTEGER, version INTEGER, shapes_text TEXT,
  shapes_sound TEXT, shapes_size TEXT, sound_sfx TEXT, sound_BG TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_shapes_coloring VALUES
  (10001, 1, 'circle;square', 'shapes_sound_0;shapes_sound_1;shapes_sound_2;shapes_sound_3',
   '200;200;180;220', 'sound_sfx_10001', 'sound_bg_10001', 'Let''s colour the shapes!',
   'shapes_intro_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'circle;square', 'shapes_sound_0;shapes_sound_1;shapes_sound_2;shapes_sound_3',
   '200;200;180;220', 'sound_sfx_10002', 'sound_bg_10002', 'Let''s colour the shapes!',
   'shapes_intro_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');

CREATE TABLE zentri_sorting_box (zentri_sorting_box_mid INTEGER, version INTEGER, color_ball TEXT,
  color_box TEXT, color_ball_dc TEXT, image_path TEXT, sound_BG TEXT, sound_allert TEXT, sound_start TEXT,
  sound_good TEXT, correct_keyword TEXT, sound_wrong TEXT, sound_fennix_throw TEXT, ball_count INTEGER,
  playtime INTEGER, sound_effect TEXT, box_name TEXT, object_name TEXT, guidance_sentence TEXT,
  guidance_sentence_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_sorting_box VALUES
  (10001, 1, 'red;blue;yellow', 'red;blue;yellow', 'red;blue;yellow', 'sortingbox;sortingbox;sortingbox',
   'sort_bg', 'sort_alert', 'sort_start', 'sort_right', 'word_red;word_blue;word_yellow', 'sort_wrong',
   'sort_throw', 3, 60, 'sort_get;sort_right;sort_wrong', 'box_red;box_blue;box_yellow', 'ball_{0};star_{0}',
   'Tap the box of the same colour!;Which box is it?', 'sort_guidance;sort_prompt',
   'Help Rusk sort the colours!', 'sort_intro_10001', 'Great sorting!;You know your colours!',
   'sort_outro_0;sort_outro_1'),
  (10002, 2, 'red;blue;yellow;green',
   'red;blue;yellow;green',
   'red;blue;yellow;green',
   'image_path_0;image_path_1;image_path_2;image_path_3', 'sound_bg_10002', 'sound_allert_10002',
   'sound_start_10002', 'sound_good_10002',
   'word_red;word_blue;word_yellow;word_green', 'sound_wrong_10002',
   'sound_fennix_throw_10002', 3, 3, 'sound_effect_0;sound_effect_1;sound_effect_2;sound_effect_3',
   'box_red;box_blue;box_yellow;box_green', 'ball_{0};star_{0}',
   'Tap the box of the same colour!;Which box is it?',
   'sort_guidance;sort_prompt',
   'Help Rusk sort the colours!', 'intro_sentence_audio_10002', 'Great sorting!;You know your colours!',
   'sort_outro_0;sort_outro_1');


CREATE TABLE zentri_vending (zentri_vending_mid INTEGER, version INTEGER, color TEXT, image_path TEXT,
  coin_audio TEXT, image_outline TEXT, var_result TEXT, result_path TEXT, result_audio TEXT, sound_bg TEXT,
  sound_coin TEXT, sound_drop TEXT, sound_bomb TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_vending VALUES
  (10001, 1, 'Red;Blue;Yellow;Purple;Orange;Green;White;Black;Pink;Brown',
   'coin_red;coin_blue;coin_yellow;coin_purple;coin_orange;coin_green;coin_white;coin_black;coin_pink;coin_brown',
   'say_red;say_blue;say_yellow;say_purple;say_orange;say_green;say_white;say_black;say_pink;say_brown',
   'coin_red_outline;coin_blue_outline;coin_yellow_outline;coin_purple_outline;coin_orange_outline;coin_green_outline;coin_white_outline;coin_black_outline;coin_pink_outline;coin_brown_outline',
   'apple,car;fish,bird;banana,sun;grapes,eggplant;fox,tiger;pear,frog;milk,snowman;pan,hat;pig,flamingo;bear,acorn',
   'apple,car;fish,bird;banana,sun;grapes,eggplant;fox,tiger;pear,frog;milk,snowman;pan,hat;pig,flamingo;bear,acorn',
   'apple,car;fish,bird;banana,sun;grapes,eggplant;fox,tiger;pear,frog;milk,snowman;pan,hat;pig,flamingo;bear,acorn',
   'sound_bg_10001', 'sound_coin_10001', 'sound_drop_10001', 'sound_bomb_10001', 'Put a coin in the machine!',
   'intro_sentence_audio_10001', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (10002, 2, 'Red;Blue;Yellow;Purple;Orange;Green;White;Black;Pink;Brown',
   'image_path_0;image_path_1;image_path_2;image_path_3;image_path_4;image_path_5;image_path_6;image_path_7;image_path_8;image_path_9',
   'coin_audio_0;coin_audio_1;coin_audio_2;coin_audio_3;coin_audio_4;coin_audio_5;coin_audio_6;coin_audio_7;coin_audio_8;coin_audio_9',
   'image_outline_0;image_outline_1;image_outline_2;image_outline_3;image_outline_4;image_outline_5;image_outline_6;image_outline_7;image_outline_8;image_outline_9',
   'heart,car;bird,fish;sun,star;eggplant,grapes;fox,carrot;frog,leaf;snowman,milk;hat,pan;flamingo,pig;bear,acorn',
   'heart,car;bird,fish;sun,star;eggplant,grapes;fox,carrot;frog,leaf;snowman,milk;hat,pan;flamingo,pig;bear,acorn',
   'heart,car;bird,fish;sun,star;eggplant,grapes;fox,carrot;frog,leaf;snowman,milk;hat,pan;flamingo,pig;bear,acorn',
   'sound_bg_10002', 'sound_coin_10002', 'sound_drop_10002', 'sound_bomb_10002', 'Put a coin in the machine!',
   'intro_sentence_audio_10002', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');


-- Rows the curriculum pages above point to, and the sample lessons' pages, one per exercise type of the
-- activity content tables, each pointing to a content row of its table.
INSERT INTO rhyme_flashcard VALUES (10002, 1, 'rhyme_flashcard_10002/cat;rhyme_flashcard_10002/bat;rhyme_flashcard_10002/hat;rhyme_flashcard_10002/rat;rhyme_flashcard_10002/mat;rhyme_flashcard_10002/sun;rhyme_flashcard_10002/bun;rhyme_flashcard_10002/run;rhyme_flashcard_10002/fun;rhyme_flashcard_10002/moon;rhyme_flashcard_10002/spoon;rhyme_flashcard_10002/car;rhyme_flashcard_10002/star;rhyme_flashcard_10002/jar;rhyme_flashcard_10002/fox;rhyme_flashcard_10002/box;rhyme_flashcard_10002/bear;rhyme_flashcard_10002/pear;rhyme_flashcard_10002/cake;rhyme_flashcard_10002/snake', 'cat;bat;hat;rat;mat;sun;bun;run;fun;moon;spoon;car;star;jar;fox;box;bear;pear;cake;snake', 'fc_cat;fc_bat;fc_hat;fc_rat;fc_mat;fc_sun;fc_bun;fc_run;fc_fun;fc_moon;fc_spoon;fc_car;fc_star;fc_jar;fc_fox;fc_box;fc_bear;fc_pear;fc_cake;fc_snake', 'fc_flip;fc_drop;fc_whoosh;fc_reveal;fc_rub;fc_fanfare', 'bgm_flashcard', 'Pick a card.;Rub the card with your finger.;Tap a card to hear it again.', 'guide_pick;guide_rub;guide_review', 'Let''s look at the cards!', 'intro_flashcard', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO rhyme_play VALUES (20001, 1, 'bgm_image_play', 'cat;hat;bat;dog;log;frog', 'cat;hat;bat;dog;log;frog', 'cat;hat;bat;dog;log;frog', '#E53935', 'ip_cat;ip_hat;ip_bat;ip_dog;ip_log;ip_frog', 'Put each picture in its place!', 'intro_image_play', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_activities_p114', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_count_syllables', 114, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p104', 'vaz_activities_p114', 1, 'Lumeno', 'thumbs_activities/rhyme_count_syllables', '', 'rhyme_count_syllables;Sounds_rhyme_count_syllables', 'common_ui', '', 0, ''),
  ('vaz_activities_p104', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_rhyme_detection', 104, 20000, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p107', 'vaz_activities_p104', 1, 'Lumeno', 'thumbs_activities/rhyme_rhyme_detection', '', 'rhyme_rhyme_detection', 'common_ui', '', 0, ''),
  ('vaz_activities_p107', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_on_rime_detection', 107, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p108', 'vaz_activities_p107', 1, 'Lumeno', 'thumbs_activities/rhyme_on_rime_detection', '', 'rhyme_on_rime_detection', 'common_ui', '', 0, ''),
  ('vaz_activities_p108', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_pa_pidentity', 108, 10099, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p109', 'vaz_activities_p108', 1, 'Lumeno', 'thumbs_activities/rhyme_pa_pidentity', '', 'rhyme_pa_pidentity', 'common_ui', '', 0, ''),
  ('vaz_activities_p109', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_on_rime_synthesis', 109, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p110', 'vaz_activities_p109', 1, 'Lumeno', 'thumbs_activities/rhyme_on_rime_synthesis', '', 'rhyme_on_rime_synthesis', 'common_ui', '', 0, ''),
  ('vaz_activities_p110', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_blending_word', 110, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p111', 'vaz_activities_p110', 1, 'Lumeno', 'thumbs_activities/rhyme_blending_word', '', 'rhyme_blending_word', 'common_ui', '', 0, ''),
  ('vaz_activities_p111', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_pa_pisolation', 111, 10005, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p112', 'vaz_activities_p111', 1, 'Lumeno', 'thumbs_activities/rhyme_pa_pisolation', '', 'rhyme_pa_pisolation', 'common_ui', '', 0, ''),
  ('vaz_activities_p112', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_on_rime_blending', 112, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p113', 'vaz_activities_p112', 1, 'Lumeno', 'thumbs_activities/rhyme_on_rime_blending', '', 'rhyme_on_rime_blending', 'common_ui', '', 0, ''),
  ('vaz_activities_p113', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_analyzing_word', 113, 10010, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p115', 'vaz_activities_p113', 1, 'Lumeno', 'thumbs_activities/rhyme_analyzing_word', '', 'rhyme_analyzing_word', 'common_ui', '', 0, ''),
  ('vaz_activities_p115', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme2_pa_pisolation', 115, 10005, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p116', 'vaz_activities_p115', 1, 'Lumeno', 'thumbs_activities/rhyme2_pa_pisolation', '', 'rhyme2_pa_pisolation', 'common_ui', '', 0, ''),
  ('vaz_activities_p116', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme2_blending_word', 116, 10001, 'global', 2024,
   'vaz_activities_p114', 'vaz_activities_p117', 'vaz_activities_p116', 1, 'Lumeno', 'thumbs_activities/rhyme2_blending_word', '', 'rhyme2_blending_word', 'common_ui', '', 0, ''),
  ('vaz_activities_p117', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme2_analyzing_word', 117, 10010, 'global', 2024,
   'vaz_activities_p114', '', 'vaz_activities_p117', 1, 'Lumeno', 'thumbs_activities/rhyme2_analyzing_word', '', 'rhyme2_analyzing_word', 'common_ui', '', 0, ''),
  ('vaz_activities_p104_20', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_rhyme_detection', 104, 20001, 'global', 2024,
   'vaz_activities_p114', '', 'vaz_activities_p104_20', 1, 'Lumeno', 'thumbs_activities/rhyme_rhyme_detection', '', 'rhyme_rhyme_detection', 'common_ui', '', 0, ''),
  ('vaz_activities_p108_20', 1, 'vaz_rhyme_sampler_lesson_01', 'rhyme_pa_pidentity', 108, 10101, 'global', 2024,
   'vaz_activities_p114', '', 'vaz_activities_p108_20', 1, 'Lumeno', 'thumbs_activities/rhyme_pa_pidentity', '', 'rhyme_pa_pidentity', 'common_ui', '', 0, ''),
  ('vaz_activities_p060', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_flashcard', 60, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p061', 'vaz_activities_p060', 1, 'Lumeno', 'thumbs_activities/rhyme_flashcard', '', 'rhyme_flashcard', 'common_ui', '', 0, ''),
  ('vaz_activities_p060_20', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_flashcard', 60, 10002, 'global', 2024,
   'vaz_activities_p060', '', 'vaz_activities_p060_20', 1, 'Lumeno', 'thumbs_activities/rhyme_flashcard', '', 'rhyme_flashcard', 'common_ui', '', 0, ''),
  ('vaz_activities_p061', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_play', 61, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p062', 'vaz_activities_p061', 1, 'Lumeno', 'thumbs_activities/rhyme_play', '', 'rhyme_play', 'common_ui', '', 0, ''),
  ('vaz_activities_p061_20', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_play', 61, 20001, 'global', 2024,
   'vaz_activities_p060', '', 'vaz_activities_p061_20', 1, 'Lumeno', 'thumbs_activities/rhyme_play', '', 'rhyme_play', 'common_ui', '', 0, ''),
  ('vaz_activities_p062', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_card_memory', 62, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p063', 'vaz_activities_p062', 1, 'Lumeno', 'thumbs_activities/rhyme_card_memory', '', 'rhyme_card_memory', 'common_ui', '', 0, ''),
  ('vaz_activities_p063', 1, 'vaz_rhyme_sampler_lesson_02', 'common_construction', 63, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p064', 'vaz_activities_p063', 1, 'Lumeno', 'thumbs_activities/common_construction', '', 'common_construction', 'common_ui', '', 0, ''),
  ('vaz_activities_p064', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_shadow_matching', 64, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p065', 'vaz_activities_p064', 1, 'Lumeno', 'thumbs_activities/rhyme_shadow_matching', '', 'rhyme_shadow_matching', 'common_ui', '', 0, ''),
  ('vaz_activities_p065', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_coloring', 65, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p066', 'vaz_activities_p065', 1, 'Lumeno', 'thumbs_activities/rhyme_coloring', '', 'rhyme_coloring', 'common_ui', '', 0, ''),
  ('vaz_activities_p066', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_tracing', 66, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p067', 'vaz_activities_p066', 1, 'Lumeno', 'thumbs_activities/rhyme_tracing', '', 'rhyme_tracing', 'common_ui', '', 0, ''),
  ('vaz_activities_p067', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_quiztime', 67, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p068', 'vaz_activities_p067', 1, 'Lumeno', 'thumbs_activities/rhyme_quiztime', '', 'rhyme_quiztime', 'common_ui', '', 0, ''),
  ('vaz_activities_p068', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_sticker', 68, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p087', 'vaz_activities_p068', 1, 'Lumeno', 'thumbs_activities/rhyme_sticker', '', 'rhyme_sticker', 'common_ui', '', 0, ''),
  ('vaz_activities_p087', 1, 'vaz_rhyme_sampler_lesson_02', 'common_memory_game', 87, 10001, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p087b', 'vaz_activities_p087', 1, 'Lumeno', 'thumbs_activities/common_memory_game', '', 'common_memory_game', 'common_ui', '', 0, ''),
  ('vaz_activities_p087b', 1, 'vaz_rhyme_sampler_lesson_02', 'common_memory_game', 87, 10002, 'global', 2024,
   'vaz_activities_p060', 'vaz_activities_p094', 'vaz_activities_p087b', 1, 'Lumeno', 'thumbs_activities/common_memory_game', '', 'common_memory_game', 'common_ui', '', 0, ''),
  ('vaz_activities_p094', 1, 'vaz_rhyme_sampler_lesson_02', 'rhyme_voice_recording', 94, 10001, 'global', 2024,
   'vaz_activities_p060', '', 'vaz_activities_p094', 1, 'Lumeno', 'thumbs_activities/rhyme_voice_recording', '', 'rhyme_voice_recording', 'common_ui', '', 0, ''),
  ('vaz_activities_p011_502', 1, 'vaz_rhyme_sampler_lesson_02', 'book', 11, 502, 'global', 2024,
   'vaz_activities_p060', '', 'vaz_activities_p011_502', 1, 'Lumeno', 'thumbs_books/book502', '', 'book502', 'book_common', '', 0, ''),
  ('vaz_activities_p119', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_blend_syllables', 119, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p120', 'vaz_activities_p119', 1, 'Lumeno', 'thumbs_activities/zentri_blend_syllables', '', 'zentri_blend_syllables', 'common_ui', '', 0, ''),
  ('vaz_activities_p120', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_segment_syllables', 120, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p121', 'vaz_activities_p120', 1, 'Lumeno', 'thumbs_activities/zentri_segment_syllables', '', 'zentri_segment_syllables', 'common_ui', '', 0, ''),
  ('vaz_activities_p121', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_pa_cnv_sounds', 121, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p025', 'vaz_activities_p121', 1, 'Lumeno', 'thumbs_activities/zentri_pa_cnv_sounds', '', 'zentri_pa_cnv_sounds', 'common_ui', '', 0, ''),
  ('vaz_activities_p025', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_paint_bucket_single', 25, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p026', 'vaz_activities_p025', 1, 'Lumeno', 'thumbs_activities/zentri_paint_bucket_single', '', 'zentri_paint_bucket_single', 'common_ui', '', 0, ''),
  ('vaz_activities_p026', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_paint_bucket_mix', 26, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p028', 'vaz_activities_p026', 1, 'Lumeno', 'thumbs_activities/zentri_paint_bucket_mix', '', 'zentri_paint_bucket_mix', 'common_ui', '', 0, ''),
  ('vaz_activities_p028', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_sorting_box', 28, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p030', 'vaz_activities_p028', 1, 'Lumeno', 'thumbs_activities/zentri_sorting_box', '', 'zentri_sorting_box', 'common_ui', '', 0, ''),
  ('vaz_activities_p030', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_match', 30, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p031', 'vaz_activities_p030', 1, 'Lumeno', 'thumbs_activities/zentri_match', '', 'zentri_match', 'common_ui', '', 0, ''),
  ('vaz_activities_p031', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_vending', 31, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p032', 'vaz_activities_p031', 1, 'Lumeno', 'thumbs_activities/zentri_vending', '', 'zentri_vending', 'common_ui', '', 0, ''),
  ('vaz_activities_p032', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_color_sticker_quiz', 32, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p033', 'vaz_activities_p032', 1, 'Lumeno', 'thumbs_activities/zentri_color_sticker_quiz', '', 'zentri_color_sticker_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p033', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_counting', 33, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p034', 'vaz_activities_p033', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '', 'zentri_counting', 'common_ui', '', 0, ''),
  ('vaz_activities_p034', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_balloon_pop', 34, 10001, 'global', 2024,
   'vaz_activities_p119', 'vaz_activities_p035', 'vaz_activities_p034', 1, 'Lumeno', 'thumbs_activities/zentri_balloon_pop', '', 'zentri_balloon_pop', 'common_ui', '', 0, ''),
  ('vaz_activities_p035', 1, 'vaz_zentri_sampler_lesson_01', 'zentri_trace', 35, 10001, 'global', 2024,
   'vaz_activities_p119', '', 'vaz_activities_p035', 1, 'Lumeno', 'thumbs_activities/zentri_trace', '', 'zentri_trace', 'common_ui', '', 0, ''),
  ('vaz_activities_p037', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_number_sticker_quiz', 37, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p038', 'vaz_activities_p037', 1, 'Lumeno', 'thumbs_activities/zentri_number_sticker_quiz', '', 'zentri_number_sticker_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p038', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_shape_spot', 38, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p041', 'vaz_activities_p038', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_activities_p041', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_shape_sticker_quiz', 41, 10003, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p043', 'vaz_activities_p041', 1, 'Lumeno', 'thumbs_activities/zentri_shape_sticker_quiz', '', 'zentri_shape_sticker_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p043', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_phonics_letter_catch', 43, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p045', 'vaz_activities_p043', 1, 'Lumeno', 'thumbs_activities/zentri_phonics_letter_catch', '', 'zentri_phonics_letter_catch', 'common_ui', '', 0, ''),
  ('vaz_activities_p045', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_phonics_sticker_quiz', 45, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p077', 'vaz_activities_p045', 1, 'Lumeno', 'thumbs_activities/zentri_phonics_sticker_quiz', '', 'zentri_phonics_sticker_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p077', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_colors_coloring', 77, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p078', 'vaz_activities_p077', 1, 'Lumeno', 'thumbs_activities/zentri_colors_coloring', '', 'zentri_colors_coloring', 'common_ui', '', 0, ''),
  ('vaz_activities_p078', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_shapes_coloring', 78, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p079', 'vaz_activities_p078', 1, 'Lumeno', 'thumbs_activities/zentri_shapes_coloring', '', 'zentri_shapes_coloring', 'common_ui', '', 0, ''),
  ('vaz_activities_p079', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_numbers_coloring', 79, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p080', 'vaz_activities_p079', 1, 'Lumeno', 'thumbs_activities/zentri_numbers_coloring', '', 'zentri_numbers_coloring', 'common_ui', '', 0, ''),
  ('vaz_activities_p080', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_phonics_matching', 80, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p092', 'vaz_activities_p080', 1, 'Lumeno', 'thumbs_activities/zentri_phonics_matching', '', 'zentri_phonics_matching', 'common_ui', '', 0, ''),
  ('vaz_activities_p092', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_maze_hunter', 92, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p093', 'vaz_activities_p092', 1, 'Lumeno', 'thumbs_activities/zentri_maze_hunter', '', 'zentri_maze_hunter', 'common_ui', '', 0, ''),
  ('vaz_activities_p093', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_tracing_words', 93, 10001, 'global', 2024,
   'vaz_activities_p037', 'vaz_activities_p095', 'vaz_activities_p093', 1, 'Lumeno', 'thumbs_activities/zentri_tracing_words', '', 'zentri_tracing_words', 'common_ui', '', 0, ''),
  ('vaz_activities_p095', 1, 'vaz_zentri_sampler_lesson_02', 'zentri_voice_recording', 95, 19999, 'global', 2024,
   'vaz_activities_p037', '', 'vaz_activities_p095', 1, 'Lumeno', 'thumbs_activities/zentri_voice_recording', '', 'zentri_voice_recording', 'common_ui', '', 0, ''),
  ('vaz_activities_p097', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_color_match', 97, 10001, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_activities_p097', 1, 'Lumeno', 'thumbs_activities/zentri_color_match', '', 'zentri_color_match', 'common_ui', '', 0, ''),
  ('vaz_activities_p054', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_scene', 54, 20005, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p055', 'vaz_activities_p054', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_scene', '', 'zentri2_stem_scene', 'common_ui', '', 0, ''),
  ('vaz_activities_p055', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_coding', 55, 10001, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p056', 'vaz_activities_p055', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_coding', '', 'zentri2_stem_coding', 'common_ui', '', 0, ''),
  ('vaz_activities_p155', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_coding', 55, 10002, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p056', 'vaz_activities_p155', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_coding', '', 'zentri2_stem_coding', 'common_ui', '', 0, ''),
  ('vaz_activities_p056', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_addition', 56, 10001, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p057', 'vaz_activities_p056', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_addition', '', 'zentri2_stem_addition', 'common_ui', '', 0, ''),
  ('vaz_activities_p057', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_countandsort', 57, 10001, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p058', 'vaz_activities_p057', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_countandsort', '', 'zentri2_stem_countandsort', 'common_ui', '', 0, ''),
  ('vaz_activities_p058', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_sticker_quiz', 58, 20004, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p059', 'vaz_activities_p058', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_sticker_quiz', '', 'zentri2_stem_sticker_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p059', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_addition_quiz', 59, 20000, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p101', 'vaz_activities_p059', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_addition_quiz', '', 'zentri2_stem_addition_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p159', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_addition_quiz', 59, 20001, 'global', 2024,
   'vaz_activities_p054', 'vaz_activities_p101', 'vaz_activities_p159', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_addition_quiz', '', 'zentri2_stem_addition_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p101', 1, 'vaz_stem_sampler_lesson_01', 'zentri2_stem_writing', 101, 10001, 'global', 2024,
   'vaz_activities_p054', '', 'vaz_activities_p101', 1, 'Lumeno', 'thumbs_activities/zentri2_stem_writing', '', 'zentri2_stem_writing', 'common_ui', '', 0, ''),
  ('vaz_activities_p095_20', 1, 'vaz_stem_sampler_lesson_01', 'zentri_voice_recording', 95, 20000, 'global', 2024,
   'vaz_activities_p054', '', 'vaz_activities_p095_20', 1, 'Lumeno', 'thumbs_activities/zentri_voice_recording', '', 'zentri_voice_recording', 'common_ui', '', 0, ''),
  ('vaz_activities_p046', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_remove_sticker', 46, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p047', 'vaz_activities_p046', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_remove_sticker', '', 'zentri2_nature_remove_sticker', 'common_ui', '', 0, ''),
  ('vaz_activities_p047', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_scavenger_hunt', 47, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p048', 'vaz_activities_p047', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_scavenger_hunt', '', 'zentri2_nature_scavenger_hunt', 'common_ui', '', 0, ''),
  ('vaz_activities_p048', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_spotthedifferences', 48, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p049', 'vaz_activities_p048', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_spotthedifferences', '', 'zentri2_nature_spotthedifferences', 'common_ui', '', 0, ''),
  ('vaz_activities_p049', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_scene', 49, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p051', 'vaz_activities_p049', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_scene', '', 'zentri2_nature_scene', 'common_ui', '', 0, ''),
  ('vaz_activities_p051', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_photo_quiz', 51, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p052', 'vaz_activities_p051', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_photo_quiz', '', 'zentri2_nature_photo_quiz', 'common_ui', '', 0, ''),
  ('vaz_activities_p052', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_sort', 52, 10001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p052b', 'vaz_activities_p052', 1, 'Lumeno', 'thumbs_activities/zentri2_sort', '', 'zentri2_sort', 'common_ui', '', 0, ''),
  ('vaz_activities_p052b', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_sort', 52, 10003, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p053', 'vaz_activities_p052b', 1, 'Lumeno', 'thumbs_activities/zentri2_sort', '', 'zentri2_sort', 'common_ui', '', 0, ''),
  ('vaz_activities_p053', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_maze', 53, 10003, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p081', 'vaz_activities_p053', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_maze', '', 'zentri2_nature_maze', 'common_ui', '', 0, ''),
  ('vaz_activities_p081', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_sort', 81, 20001, 'global', 2024,
   'vaz_activities_p046', 'vaz_activities_p102', 'vaz_activities_p081', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_sort', '', 'zentri2_nature_sort', 'common_ui', '', 0, ''),
  ('vaz_activities_p102', 1, 'vaz_nature_sampler_lesson_01', 'zentri2_nature_writing', 102, 10001, 'global', 2024,
   'vaz_activities_p046', '', 'vaz_activities_p102', 1, 'Lumeno', 'thumbs_activities/zentri2_nature_writing', '', 'zentri2_nature_writing', 'common_ui', '', 0, ''),
  ('vaz_activities_p095_30', 1, 'vaz_nature_sampler_lesson_01', 'zentri_voice_recording', 95, 30000, 'global', 2024,
   'vaz_activities_p046', '', 'vaz_activities_p095_30', 1, 'Lumeno', 'thumbs_activities/zentri_voice_recording', '', 'zentri_voice_recording', 'common_ui', '', 0, ''),
  ('vaz_activities_p070', 1, 'vaz_talk1_sampler_lesson_01', 'talk_demo', 70, 10001, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p071', 'vaz_activities_p070', 1, 'Lumeno', 'thumbs_activities/talk_demo', '', 'talk_demo', 'common_ui', '', 0, ''),
  ('vaz_activities_p071', 1, 'vaz_talk1_sampler_lesson_01', 'talk_picture_matching', 71, 10012, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p072', 'vaz_activities_p071', 1, 'Lumeno', 'thumbs_activities/talk_picture_matching', '', 'talk_picture_matching', 'common_ui', '', 0, ''),
  ('vaz_activities_p072', 1, 'vaz_talk1_sampler_lesson_01', 'talk_quiz_time', 72, 10001, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p088', 'vaz_activities_p072', 1, 'Lumeno', 'thumbs_activities/talk_quiz_time', '', 'talk_quiz_time', 'common_ui', '', 0, ''),
  ('vaz_activities_p088', 1, 'vaz_talk1_sampler_lesson_01', 'talk_voice_recording', 88, 10001, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p089', 'vaz_activities_p088', 1, 'Lumeno', 'thumbs_activities/talk_voice_recording', '', 'talk_voice_recording', 'common_ui', '', 0, ''),
  ('vaz_activities_p089', 1, 'vaz_talk1_sampler_lesson_01', 'talk_word_search', 89, 10001, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p098', 'vaz_activities_p089', 1, 'Lumeno', 'thumbs_activities/talk_word_search', '', 'talk_word_search', 'common_ui', '', 0, ''),
  ('vaz_activities_p070_20', 1, 'vaz_talk1_sampler_lesson_01', 'talk_demo', 70, 20001, 'global', 2024,
   'vaz_activities_p070', '', 'vaz_activities_p070_20', 1, 'Lumeno', 'thumbs_activities/talk_demo', '', 'talk_demo', 'common_ui', '', 0, ''),
  ('vaz_activities_p071_20', 1, 'vaz_talk1_sampler_lesson_01', 'talk_picture_matching', 71, 20012, 'global', 2024,
   'vaz_activities_p070', '', 'vaz_activities_p071_20', 1, 'Lumeno', 'thumbs_activities/talk_picture_matching', '', 'talk_picture_matching', 'common_ui', '', 0, ''),
  ('vaz_activities_p089_20', 1, 'vaz_talk1_sampler_lesson_01', 'talk_word_search', 89, 20001, 'global', 2024,
   'vaz_activities_p070', '', 'vaz_activities_p089_20', 1, 'Lumeno', 'thumbs_activities/talk_word_search', '', 'talk_word_search', 'common_ui', '', 0, ''),
  ('vaz_activities_p098', 1, 'vaz_talk1_sampler_lesson_01', 'talk_writing_activity', 98, 10001, 'global', 2024,
   'vaz_activities_p070', 'vaz_activities_p105', 'vaz_activities_p098', 1, 'Lumeno', 'thumbs_activities/talk_writing_activity', '', 'talk_writing_activity', 'common_ui', '', 0, ''),
  ('vaz_activities_p105', 1, 'vaz_talk1_sampler_lesson_01', 'talk_speaking_activity', 105, 10001, 'global', 2024,
   'vaz_activities_p070', '', 'vaz_activities_p105', 1, 'Lumeno', 'thumbs_activities/talk_speaking_activity', '', 'talk_speaking_activity', 'common_ui', '', 0, ''),
  ('vaz_activities_p082', 1, 'vaz_sound_sampler_lesson_01', 'sound_card_match', 82, 10001, 'global', 2024,
   'vaz_activities_p082', 'vaz_activities_p083', 'vaz_activities_p082', 1, 'Lumeno', 'thumbs_activities/sound_card_match', '', 'sound_card_match', 'common_ui', '', 0, ''),
  ('vaz_activities_p083', 1, 'vaz_sound_sampler_lesson_01', 'sound_basket_catch_images', 83, 10001, 'global', 2024,
   'vaz_activities_p082', 'vaz_activities_p084', 'vaz_activities_p083', 1, 'Lumeno', 'thumbs_activities/sound_basket_catch_images', '', 'sound_basket_catch_images', 'common_ui', '', 0, ''),
  ('vaz_activities_p084', 1, 'vaz_sound_sampler_lesson_01', 'sound_tap_an_fennix', 84, 10001, 'global', 2024,
   'vaz_activities_p082', 'vaz_activities_p085', 'vaz_activities_p084', 1, 'Lumeno', 'thumbs_activities/sound_tap_an_fennix', '', 'sound_tap_an_fennix', 'common_ui', '', 0, ''),
  ('vaz_activities_p085', 1, 'vaz_sound_sampler_lesson_01', 'sound_quiz_time', 85, 20001, 'global', 2024,
   'vaz_activities_p082', 'vaz_activities_p099', 'vaz_activities_p085', 1, 'Lumeno', 'thumbs_activities/sound_quiz_time', '', 'sound_quiz_time', 'common_ui', '', 0, ''),
  ('vaz_activities_p099', 1, 'vaz_sound_sampler_lesson_01', 'sound_writing_activity', 99, 10001, 'global', 2024,
   'vaz_activities_p082', 'vaz_activities_p106', 'vaz_activities_p099', 1, 'Lumeno', 'thumbs_activities/sound_writing_activity', '', 'sound_writing_activity', 'common_ui', '', 0, ''),
  ('vaz_activities_p106', 1, 'vaz_sound_sampler_lesson_01', 'sound_speaking_activity', 106, 10001, 'global', 2024,
   'vaz_activities_p082', '', 'vaz_activities_p106', 1, 'Lumeno', 'thumbs_activities/sound_speaking_activity', '', 'sound_speaking_activity', 'common_ui', '', 0, ''),
  ('vaz_activities_p090', 1, 'vaz_read_sampler_lesson_01', 'read_tap_an_fennix', 90, 10001, 'global', 2024,
   'vaz_activities_p090', 'vaz_activities_p091', 'vaz_activities_p090', 1, 'Lumeno', 'thumbs_activities/read_tap_an_fennix', '', 'read_tap_an_fennix', 'common_ui', '', 0, ''),
  ('vaz_activities_p091', 1, 'vaz_read_sampler_lesson_01', 'read_sentence_completion', 91, 10001, 'global', 2024,
   'vaz_activities_p090', 'vaz_activities_p100', 'vaz_activities_p091', 1, 'Lumeno', 'thumbs_activities/read_sentence_completion', '', 'read_sentence_completion', 'common_ui', '', 0, ''),
  ('vaz_activities_p100', 1, 'vaz_read_sampler_lesson_01', 'read_writing_activity', 100, 10001, 'global', 2024,
   'vaz_activities_p090', 'vaz_activities_p103', 'vaz_activities_p100', 1, 'Lumeno', 'thumbs_activities/read_writing_activity', '', 'read_writing_activity', 'common_ui', '', 0, ''),
  ('vaz_activities_p103', 1, 'vaz_read_sampler_lesson_01', 'read_speaking_activitiy', 103, 10001, 'global', 2024,
   'vaz_activities_p090', '', 'vaz_activities_p103', 1, 'Lumeno', 'thumbs_activities/read_speaking_activitiy', '', 'read_speaking_activitiy;read_speaking', 'common_ui', '', 0, '');

-- The handwriting gallery's description of an item and its cellular download question.
INSERT INTO ui_text VALUES
  ('HANDWRITING_GALLERY_DESCRIPTION_TEXT', 1, '{0} 쓰기 사진', 'Handwriting photos of {0}', 'Ảnh chữ viết: {0}', 'Fotos de escritura de {0}', '{0}的书写照片', 'Foto tulisan {0}'),
  ('HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_COLORS', 1, '색깔 단어 쓰기 사진: {0}', 'Colour words written by hand: {0}', 'Từ chỉ màu viết tay: {0}', 'Palabras de colores a mano: {0}', '手写颜色单词：{0}', 'Kata warna tulisan tangan: {0}'),
  ('HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_NUMBERS', 1, '숫자 단어 쓰기 사진: {0}', 'Number words written by hand: {0}', 'Từ chỉ số viết tay: {0}', 'Palabras de números a mano: {0}', '手写数字单词：{0}', 'Kata angka tulisan tangan: {0}'),
  ('HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_SHAPES', 1, '모양 단어 쓰기 사진: {0}', 'Shape words written by hand: {0}', 'Từ chỉ hình viết tay: {0}', 'Palabras de formas a mano: {0}', '手写形状单词：{0}', 'Kata bentuk tulisan tangan: {0}'),
  ('HANDWRITING_GALLERY_DESCRIPTION_TEXT_KEYWORD_ALPHABET', 1, '알파벳 단어 쓰기 사진: {0}', 'Alphabet words written by hand: {0}', 'Từ chữ cái viết tay: {0}', 'Palabras del alfabeto a mano: {0}', '手写字母单词：{0}', 'Kata alfabet tulisan tangan: {0}'),
  ('DIALOG_HANDWRITING_CELLULAR_DATA_DOWNLOAD_MESSAGE_FORMAT', 1, '모바일 데이터로 {0}MB를 내려받을까요?', 'Download {0} MB over mobile data?', 'Tải {0} MB bằng dữ liệu di động?', '¿Descargar {0} MB con datos móviles?', '使用移动数据下载 {0} MB？', 'Unduh {0} MB dengan data seluler?'),
  ('DIALOG_HANDWRITING_CELLULAR_DATA_DOWNLOAD_CONFIRM_BUTTON', 1, '내려받기', 'Download', 'Tải xuống', 'Descargar', '下载', 'Unduh');
