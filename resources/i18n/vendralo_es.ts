<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Escribid los nombres de los dos jugadores</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Empezar partida</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>Empezar 1 contra 1</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1, te toca</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, elige una segunda carta</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>¡%1 ha encontrado una pareja y repite turno!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 empieza la ronda %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>¡Bien hecho, %1! Tiempo %2, %n fallo</numerusform>
            <numerusform>¡Bien hecho, %1! Tiempo %2, %n fallos</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 gana %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Empate %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Jugador desconocido</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>No hay suficientes imágenes: la ronda %2 necesita %1 parejas.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>No hay suficientes imágenes en tu biblioteca: se necesitan %1.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>No hay suficientes imágenes en el álbum: se necesitan %1.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Sin acceso a tus imágenes</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Permite que Vendralo lea tu carpeta Imágenes para jugar con tus propias imágenes.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>No se encuentra el álbum</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>El álbum elegido ya no existe. Elige otra baraja en las preferencias.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>No hay imágenes</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>La carpeta de imágenes elegida no contiene ninguna imagen.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="menu_button">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="menu_preferences">
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>Acerca de Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>Acerca de Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Un juego de memoria de parejas de cartas para un jugador, o para dos que se turnan en el mismo ordenador.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Hecho con Qt 6 (GNU LGPL 3). Las imágenes de las cartas, los sonidos, el logotipo y el icono se crearon para Vendralo. La mayoría de las imágenes de las cartas muestran emojis de la fuente Noto Color Emoji de Google (SIL Open Font License 1.1); las letras del logotipo son DejaVu Sans Bold (licencia Bitstream Vera).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Baraja</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Álbum Vendralo</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Las rondas y el tablero se pueden cambiar cuando no hay ninguna partida en curso.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Infantil</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>Años 70</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>Años 80</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Todas mis imágenes</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Mis imágenes: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>¿Usar tus imágenes?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo quiere leer las imágenes de tu carpeta Imágenes para repartirlas como cartas. Solo las lee y nunca las modifica. Tu respuesta se recordará.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>No permitir</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Récords de Vendralo</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Ajustes actuales: tablero %2, %n ronda (dificultad %1)</numerusform>
            <numerusform>Ajustes actuales: tablero %2, %n rondas (dificultad %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Generado el %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Fallos / diferencia</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Todavía no hay récords</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 contra 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>No se han podido exportar los récords</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Fallos: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Menos fallos</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 contra 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Borrar récords</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Exportar récords</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Terminar partida</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>Jugar %1 ronda</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>Jugar %1 rondas</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 cartas (6 parejas)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 cartas (8 parejas)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 cartas (10 parejas)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 cartas (12 parejas)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 cartas (14 parejas)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 cartas (20 parejas)</translation>
    </message>
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Tablero de juego</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Carta %1 de %2, boca abajo</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Carta %1 de %2, boca arriba</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Carta %1 de %2, pareja encontrada</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Carta %1 de %2, pareja encontrada y retirada</translation>
    </message>
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>Aún no hay resultados</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>Es su turno</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Carta %1 de %2, %3, boca arriba</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Carta %1 de %2, %3, encontrada</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Carta %1 de %2, %3, encontrada y retirada</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>aguacate</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>murciélago</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>pila</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>abeja</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>brazo robótico</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>bota</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>bolos</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>cerebro</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>mariposa</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>cámara de fotos</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>autocaravana</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>coche</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>casete</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>cerezas</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>pollito</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>cóctel</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>cubo de Rubik</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>cangrejo</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>bola de cristal</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>dinosaurio</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>bailarín de disco</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>ADN</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>perro</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>delfín</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>dónut</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>dragón</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>tambor</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>ojo</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>pez</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>flamenco</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>disquete</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>patatas fritas</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>mando</translation>
    </message>
    <message id="picture_gem">
        <source>diamond</source>
        <translation>diamante</translation>
    </message>
    <message id="picture_ghost">
        <source>ghost</source>
        <translation>fantasma</translation>
    </message>
    <message id="picture_giraffe">
        <source>giraffe</source>
        <translation>jirafa</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>globo terráqueo</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>guitarra</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>auriculares</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>hibisco</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>planta</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>helado</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>marcianito</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>zumo</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>teclado</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>mariquita</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>farol</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>portátil</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>rayo</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>león</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>imán</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>micrófono</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>bola de discoteca</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>moto</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>seta</translation>
    </message>
    <message id="picture_ninja">
        <source>ninja</source>
        <translation>ninja</translation>
    </message>
    <message id="picture_octopus">
        <source>octopus</source>
        <translation>pulpo</translation>
    </message>
    <message id="picture_owl">
        <source>owl</source>
        <translation>búho</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>busca</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>palmera</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>símbolo de la paz</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>melocotón</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>pingüino</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>cerdo</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>pastilla</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>piña</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>corazón pixelado</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>planeta</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>enchufe</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>coche de carreras</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>señal de radiactividad</translation>
    </message>
    <message id="picture_radio">
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message id="picture_ramen">
        <source>ramen</source>
        <translation>ramen</translation>
    </message>
    <message id="picture_robot">
        <source>robot</source>
        <translation>robot</translation>
    </message>
    <message id="picture_rocket">
        <source>rocket</source>
        <translation>cohete</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>patín</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>satélite</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>platillo volante</translation>
    </message>
    <message id="picture_saxophone">
        <source>saxophone</source>
        <translation>saxofón</translation>
    </message>
    <message id="picture_scorpion">
        <source>scorpion</source>
        <translation>escorpión</translation>
    </message>
    <message id="picture_skateboard">
        <source>skateboard</source>
        <translation>monopatín</translation>
    </message>
    <message id="picture_skull">
        <source>skull</source>
        <translation>calavera</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>tragaperras</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>carita sonriente</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>zapatilla</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>araña</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>calamar</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>girasol</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>gafas de sol</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>tiranosaurio</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>osito de peluche</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>teléfono</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>televisión</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>tubo de ensayo</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>tren</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>trofeo</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>tortuga</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>unicornio</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>cinta de vídeo</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>disco de vinilo</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>sandía</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>ballena</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>reloj</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>ovillo de lana</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Uso: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Un juego de memoria de parejas de cartas para uno o dos jugadores.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Muestra esta ayuda y las opciones que entiende cualquier programa Qt, y sale.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Muestra el nombre y la versión del juego y sale.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Abre la ventana principal a pantalla completa, solo esta vez; el ajuste guardado no cambia.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Abre la ventana principal en modo ventana, solo esta vez; el ajuste guardado no cambia.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Si el juego ya está abierto, volver a iniciarlo trae su ventana al frente, y --fullscreen y --windowed no cambian nada.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Opciones que entiende cualquier programa Qt, que se pasan a Qt:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: opción desconocida «%2»</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: argumento inesperado «%2»</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: la opción «%2» no admite ningún valor</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: la opción «%2» necesita un valor</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen y --windowed no se pueden usar juntas</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>¡Puesto %1 en los mejores tiempos!</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>¡Menos fallos que nadie!</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>¡Puesto %1 en menos fallos!</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>¡Nuevo resultado en el top 10!</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, mejor tiempo %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, aún sin mejor tiempo</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>récord %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>aún sin tiempo</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Quitar las parejas encontradas</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Iniciar en pantalla completa</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Solo con la baraja «Todas mis imágenes».</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Juego</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>Todas las cartas están boca abajo. Da la vuelta a dos cartas por jugada. Dos cartas con la misma imagen forman una pareja y quedan descubiertas; dos cartas distintas se vuelven a tapar al cabo de un segundo. Encuentra todas las parejas de cada ronda lo más rápido posible y con el menor número de fallos.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>Los dos modos</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Solo: juegas contra el reloj. Tu tiempo y tus fallos entran en los récords del tablero y del número de rondas jugado.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Dos jugadores: os turnáis en un mismo ordenador. Quien encuentra una pareja gana un punto y vuelve a jugar; un fallo pasa el turno. Gana quien tenga más puntos.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Moverse entre las cartas</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Espacio o Intro</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>Dar la vuelta a la carta marcada; en un campo de nombre, empezar una partida</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>Nueva partida con los nombres actuales</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Pantalla completa sí o no</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Salir de la pantalla completa; cerrar un diálogo</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Abrir el menú</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>Esta página</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Tus estadísticas</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Individual</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 contra 1 en todos los tableros</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Tablero y rondas</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n ronda</numerusform>
            <numerusform>%1, %n rondas</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Partidas jugadas: %n</numerusform>
            <numerusform>Partidas jugadas: %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Mediana de la última %n partida: %1</numerusform>
            <numerusform>Mediana de las últimas %n partidas: %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Menos fallos: %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>Todavía no hay partidas individuales en %1.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>De momento, una partida en %1: %2 con %n intento fallido. El gráfico empieza con la segunda partida.</numerusform>
            <numerusform>De momento, una partida en %1: %2 con %n intentos fallidos. El gráfico empieza con la segunda partida.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Gráfico de tus tiempos en %1: %n partida, mejor %2, %3</numerusform>
            <numerusform>Gráfico de tus tiempos en %1: %n partidas, mejor %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Gráfico de tus intentos fallidos en %1: %n partida, mínimo %2, último %3</numerusform>
            <numerusform>Gráfico de tus intentos fallidos en %1: %n partidas, mínimo %2, último %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>tendencia: %1 s más rápido en la última %n</numerusform>
            <numerusform>tendencia: %1 s más rápido en las últimas %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>tendencia: %1 s más lento en la última %n</numerusform>
            <numerusform>tendencia: %1 s más lento en las últimas %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>tendencia estable en la última %n</numerusform>
            <numerusform>tendencia estable en las últimas %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>muy pocas partidas para una tendencia</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Mejor hasta ahora</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Partida más reciente</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Fallos</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Tiempo medio por %n partida</numerusform>
            <numerusform>Tiempo medio por %n partidas</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Intentos fallidos medios por %n partida</numerusform>
            <numerusform>Intentos fallidos medios por %n partidas</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n victoria</numerusform>
            <numerusform>%n victorias</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n derrota</numerusform>
            <numerusform>%n derrotas</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n empate</numerusform>
            <numerusform>%n empates</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Últimos resultados: %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>Todavía no hay partidas 1 contra 1.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Leyendo los récords…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Ronda %1 de %2 completada</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Tiempo de la ronda %1, %n intento fallido</numerusform>
            <numerusform>Tiempo de la ronda %1, %n intentos fallidos</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1: %2 · %3: %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Haz clic o pulsa una tecla para seguir</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>Primer resultado en este tablero: %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Récord %1 — tú: %2, ¡nuevo récord!</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>Has igualado el récord: %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 más lento que el récord, %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Cambiar tablero…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
