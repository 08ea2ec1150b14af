<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Gebt die Namen beider Spieler ein</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Spiel starten</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>1 gegen 1 starten</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, wähle eine zweite Karte</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 hat ein Paar gefunden – weiter!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 beginnt Runde %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Gut gemacht, %1! Zeit %2, %n Fehlversuch</numerusform>
            <numerusform>Gut gemacht, %1! Zeit %2, %n Fehlversuche</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 gewinnt %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Unentschieden %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Unbekannter Spieler</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Nicht genug Bilder: Für Runde %2 werden %1 Paare gebraucht.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Nicht genug Bilder in deiner Mediathek: %1 werden gebraucht.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Nicht genug Bilder im Album: %1 werden gebraucht.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Kein Zugriff auf deine Bilder</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Erlaube Vendralo, deinen Bilder-Ordner zu lesen, um mit eigenen Bildern zu spielen.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album nicht gefunden</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>Das gewählte Album gibt es nicht mehr. Wähle in den Einstellungen ein anderes Kartendeck.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>Keine Bilder gefunden</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>Der gewählte Bilder-Ordner enthält keine Bilder.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="menu_button">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="menu_preferences">
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>Über Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>Über Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Ein Memory-Spiel mit Kartenpaaren für eine Person oder für zwei, die sich an einem Computer abwechseln.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Erstellt mit Qt 6 (GNU LGPL 3). Kartenbilder, Klänge, Logo und Symbol wurden für Vendralo gestaltet. Die meisten Kartenbilder zeigen Emoji der Schrift Noto Color Emoji von Google (SIL Open Font License 1.1); die Schrift des Logos ist DejaVu Sans Bold (Bitstream-Vera-Lizenz).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Kartendeck</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Vendralo-Album</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Runden und Spielfeld lassen sich ändern, wenn kein Spiel läuft.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Kinder</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>70er</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>80er</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Alle meine Bilder</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Meine Bilder: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Deine Bilder verwenden?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo möchte die Bilder in deinem Ordner „Bilder“ lesen, um sie als Karten auszuteilen. Es liest sie nur und verändert sie nie. Deine Antwort wird gespeichert.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Vendralo-Bestenliste</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Aktuelle Einstellungen: Kartenlayout %2, %n Runde (Schwierigkeit %1)</numerusform>
            <numerusform>Aktuelle Einstellungen: Kartenlayout %2, %n Runden (Schwierigkeit %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Fehlversuche / Differenz</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Noch keine Bestenliste</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 gegen 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>Die Bestenliste konnte nicht exportiert werden</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Fehlversuche: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Beste Zeiten</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Wenigste Fehlversuche</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 gegen 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Bestenliste zurücksetzen</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Bestenliste exportieren</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>%1 Runde spielen</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>%1 Runden spielen</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 Karten (6 Paare)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 Karten (8 Paare)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 Karten (10 Paare)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 Karten (12 Paare)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 Karten (14 Paare)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 Karten (20 Paare)</translation>
    </message>
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Spielfeld</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Karte %1 von %2, verdeckt</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Karte %1 von %2, aufgedeckt</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Karte %1 von %2, Paar gefunden</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Karte %1 von %2, Paar gefunden und entfernt</translation>
    </message>
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>Noch keine Ergebnisse</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>Ist am Zug</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Karte %1 von %2, %3, aufgedeckt</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Karte %1 von %2, %3, gefunden</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Karte %1 von %2, %3, gefunden und entfernt</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>Avocado</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>Luftballon</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>Banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>Fledermaus</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>Batterie</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>Biene</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>Roboterarm</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>Stiefel</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>Bowling</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>Gehirn</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>Kaktus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>Fotoapparat</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>Campingbus</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>Kassette</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>Katze</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>Küken</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>Zauberwürfel</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>Krabbe</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>Kristallkugel</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>Dinosaurier</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>Discotänzer</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>DNA</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>Hund</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>Donut</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>Drache</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>Trommel</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>Elefant</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>Auge</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>Fisch</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>Diskette</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>Pommes</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>Frosch</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>Controller</translation>
    </message>
    <message id="picture_gem">
        <source>diamond</source>
        <translation>Diamant</translation>
    </message>
    <message id="picture_ghost">
        <source>ghost</source>
        <translation>Gespenst</translation>
    </message>
    <message id="picture_giraffe">
        <source>giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>Globus</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>Hibiskus</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>Zimmerpflanze</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>Eis</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>Außerirdischer</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>Joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>Saftpäckchen</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>Marienkäfer</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>Laterne</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>Laptop</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>Blitz</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>Löwe</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>Magnet</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>Discokugel</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>Motorrad</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message id="picture_ninja">
        <source>ninja</source>
        <translation>Ninja</translation>
    </message>
    <message id="picture_octopus">
        <source>octopus</source>
        <translation>Krake</translation>
    </message>
    <message id="picture_owl">
        <source>owl</source>
        <translation>Eule</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>Pager</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>Palme</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>Panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>Peace-Zeichen</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>Schwein</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>Tablette</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>Pixelherz</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>Pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>Planet</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>Stecker</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>Rennauto</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>Strahlenwarnzeichen</translation>
    </message>
    <message id="picture_radio">
        <source>radio</source>
        <translation>Radio</translation>
    </message>
    <message id="picture_ramen">
        <source>ramen</source>
        <translation>Ramen</translation>
    </message>
    <message id="picture_robot">
        <source>robot</source>
        <translation>Roboter</translation>
    </message>
    <message id="picture_rocket">
        <source>rocket</source>
        <translation>Rakete</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>Rollschuh</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>fliegende Untertasse</translation>
    </message>
    <message id="picture_saxophone">
        <source>saxophone</source>
        <translation>Saxofon</translation>
    </message>
    <message id="picture_scorpion">
        <source>scorpion</source>
        <translation>Skorpion</translation>
    </message>
    <message id="picture_skateboard">
        <source>skateboard</source>
        <translation>Skateboard</translation>
    </message>
    <message id="picture_skull">
        <source>skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>Spielautomat</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>Smiley</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>Schnecke</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>Turnschuh</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>Spinne</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>Tintenfisch</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>Sonnenblume</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>Sonnenbrille</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>T-Rex</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>Teddybär</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>Telefon</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>Fernseher</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>Reagenzglas</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>Zug</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>Pokal</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>Videokassette</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>Schallplatte</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>Wal</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>Armbanduhr</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>Wollknäuel</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Aufruf: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Ein Memory-Spiel mit Kartenpaaren für eine Person oder zwei.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Diese Hilfe und die Optionen, die jedes Qt-Programm versteht, zeigen und beenden.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Name und Version des Spiels zeigen und beenden.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Das Hauptfenster im Vollbild öffnen, nur für diesen Start; die gespeicherte Einstellung bleibt, wie sie ist.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Das Hauptfenster als Fenster öffnen, nur für diesen Start; die gespeicherte Einstellung bleibt, wie sie ist.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Läuft das Spiel schon, holt ein weiterer Start sein Fenster nach vorne; --fullscreen und --windowed ändern dann nichts.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Optionen, die jedes Qt-Programm versteht, an Qt weitergereicht:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: unerwartetes Argument „%2“</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: die Option „%2“ nimmt keinen Wert</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: die Option „%2“ braucht einen Wert</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen und --windowed schließen einander aus</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>„%1 --help“ zeigt mehr.</translation>
    </message>
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>Platz %1 bei den besten Zeiten!</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>Wenigste Fehlversuche!</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>Platz %1 bei den wenigsten Fehlversuchen!</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>Neues Top-10-Ergebnis!</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, Bestzeit %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, noch keine Bestzeit</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>Bestzeit %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>noch keine Zeit</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Gefundene Paare entfernen</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Im Vollbild starten</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Nur mit dem Kartendeck „Alle meine Bilder“.</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Spielen</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>Alle Karten liegen verdeckt. Pro Zug deckst du zwei Karten auf. Zwei Karten mit demselben Bild sind ein Paar und bleiben offen; zwei verschiedene Karten drehen sich nach einer Sekunde wieder um. Finde alle Paare jeder Runde so schnell wie möglich und mit möglichst wenigen Fehlversuchen.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>Die zwei Spielarten</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Solo: Du spielst gegen die Uhr. Deine Zeit und deine Fehlversuche kommen in die Bestenlisten des Spielfelds und der gespielten Rundenzahl.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Zwei Spieler: Ihr spielt abwechselnd an einem Computer. Wer ein Paar findet, bekommt einen Punkt und ist noch einmal dran; ein Fehlgriff gibt den Zug weiter. Wer mehr Punkte hat, gewinnt.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Zwischen den Karten wechseln</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Leertaste oder Eingabe</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>Die markierte Karte aufdecken; im Namensfeld ein Spiel starten</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>Neues Spiel mit den aktuellen Namen</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Vollbild verlassen; einen Dialog schließen</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Das Menü öffnen</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>Diese Seite</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Deine Statistik</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 gegen 1 auf allen Spielfeldern</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Spielfeld und Runden</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n Runde</numerusform>
            <numerusform>%1, %n Runden</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Gespielte Spiele: %n</numerusform>
            <numerusform>Gespielte Spiele: %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Median des letzten %n Spiels: %1</numerusform>
            <numerusform>Median der letzten %n Spiele: %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Wenigste Fehlversuche: %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>Noch keine Solospiele auf %1.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>Bisher ein Spiel auf %1: %2 mit %n Fehlversuch. Das Diagramm beginnt mit dem zweiten Spiel.</numerusform>
            <numerusform>Bisher ein Spiel auf %1: %2 mit %n Fehlversuchen. Das Diagramm beginnt mit dem zweiten Spiel.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Diagramm deiner Zeiten auf %1: %n Spiel, beste %2, %3</numerusform>
            <numerusform>Diagramm deiner Zeiten auf %1: %n Spiele, beste %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Diagramm deiner Fehlversuche auf %1: %n Spiel, wenigste %2, zuletzt %3</numerusform>
            <numerusform>Diagramm deiner Fehlversuche auf %1: %n Spiele, wenigste %2, zuletzt %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>Tendenz: %1 s schneller in den letzten %n</numerusform>
            <numerusform>Tendenz: %1 s schneller in den letzten %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>Tendenz: %1 s langsamer in den letzten %n</numerusform>
            <numerusform>Tendenz: %1 s langsamer in den letzten %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>Tendenz gleichbleibend in den letzten %n</numerusform>
            <numerusform>Tendenz gleichbleibend in den letzten %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>zu wenige Spiele für eine Tendenz</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Bisher beste</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Neuestes Spiel</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Fehlversuche</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Mittlere Zeit je %n Spiel</numerusform>
            <numerusform>Mittlere Zeit je %n Spiele</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Mittlere Fehlversuche je %n Spiel</numerusform>
            <numerusform>Mittlere Fehlversuche je %n Spiele</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n Sieg</numerusform>
            <numerusform>%n Siege</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n Niederlage</numerusform>
            <numerusform>%n Niederlagen</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n Unentschieden</numerusform>
            <numerusform>%n Unentschieden</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Letzte Ergebnisse: %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>Noch keine Spiele 1 gegen 1.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Bestenliste wird gelesen…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Runde %1 von %2 geschafft</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Rundenzeit %1, %n Fehlversuch</numerusform>
            <numerusform>Rundenzeit %1, %n Fehlversuche</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1: %2 · %3: %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Klicken oder eine Taste drücken, um weiterzuspielen</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>Erstes Ergebnis auf diesem Spielfeld: %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Bestzeit %1 — du: %2, neue Bestzeit!</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>Bestzeit eingestellt: %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 langsamer als die Bestzeit %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Noch einmal spielen</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Spielfeld ändern…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
