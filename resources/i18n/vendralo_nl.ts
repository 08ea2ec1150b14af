<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Vul de namen van beide spelers in</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Spel starten</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>1 tegen 1 starten</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Ronde %1 van %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, kies een tweede kaart</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 heeft een paar gevonden – nog een keer!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 begint ronde %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Goed gedaan, %1! Tijd %2, %n misser</numerusform>
            <numerusform>Goed gedaan, %1! Tijd %2, %n missers</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 wint %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Gelijkspel %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Onbekende speler</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Niet genoeg afbeeldingen: voor ronde %2 zijn %1 paren nodig.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Niet genoeg afbeeldingen in je bibliotheek: er zijn er %1 nodig.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Niet genoeg afbeeldingen in het album: er zijn er %1 nodig.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Geen toegang tot je afbeeldingen</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Geef Vendralo toestemming om je map Afbeeldingen te lezen, dan speel je met je eigen afbeeldingen.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album niet gevonden</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>Het gekozen album bestaat niet meer. Kies een andere kaartenset in de voorkeuren.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>Geen afbeeldingen gevonden</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>De gekozen map met afbeeldingen bevat geen afbeeldingen.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="menu_button">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="menu_preferences">
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>Over Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>Over Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Een memoryspel met kaartparen voor één speler, of voor twee spelers die om de beurt aan één computer spelen.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Gemaakt met Qt 6 (GNU LGPL 3). De kaartafbeeldingen, geluiden, het logo en het pictogram zijn voor Vendralo gemaakt. De meeste kaartafbeeldingen tonen emoji uit het lettertype Noto Color Emoji van Google (SIL Open Font License 1.1); de letters van het logo zijn gezet in DejaVu Sans Bold (Bitstream Vera-licentie).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Kaartenset</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Vendralo-album</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Rondes en speelveld kun je wijzigen als er geen spel bezig is.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Kinderen</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>Jaren ’70</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>Jaren ’80</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Al mijn afbeeldingen</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Mijn afbeeldingen: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Je afbeeldingen gebruiken?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo wil de afbeeldingen in je map Afbeeldingen lezen om ze als kaarten uit te delen. Het leest ze alleen en verandert ze nooit. Je antwoord wordt onthouden.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Niet toestaan</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Vendralo-highscores</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Huidige instellingen: speelveld %2, %n ronde (moeilijkheid %1)</numerusform>
            <numerusform>Huidige instellingen: speelveld %2, %n rondes (moeilijkheid %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Missers / verschil</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Nog geen highscores</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>De highscores konden niet worden geëxporteerd</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Missers: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Minste missers</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Highscores wissen</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Highscores exporteren</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Spel beëindigen</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>%1 ronde spelen</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>%1 rondes spelen</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 kaarten (6 paren)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 kaarten (8 paren)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 kaarten (10 paren)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 kaarten (12 paren)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 kaarten (14 paren)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 kaarten (20 paren)</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Speelveld</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Kaart %1 van %2, dicht</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Kaart %1 van %2, open</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Kaart %1 van %2, paar gevonden</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Kaart %1 van %2, paar gevonden en weggehaald</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Gebruik: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Een memoryspel met kaartparen voor één of twee spelers.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Deze hulp en de opties die elk Qt-programma kent tonen, en stoppen.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Naam en versie van het spel tonen en stoppen.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Het hoofdvenster schermvullend openen, alleen deze keer; de opgeslagen instelling blijft zoals ze is.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Het hoofdvenster als venster openen, alleen deze keer; de opgeslagen instelling blijft zoals ze is.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Draait het spel al, dan haalt een nieuwe start het venster naar voren, en veranderen --fullscreen en --windowed niets.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Opties die elk Qt-programma kent, doorgegeven aan Qt:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: onbekende optie ‘%2’</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: onverwacht argument ‘%2’</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: de optie ‘%2’ neemt geen waarde</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: de optie ‘%2’ heeft een waarde nodig</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen en --windowed gaan niet samen</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
</context>
</TS>
