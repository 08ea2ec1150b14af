<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Inserite i nomi dei due giocatori</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Inizia partita</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>Inizia 1 contro 1</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Round %1 di %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>Tocca a %1</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, scegli una seconda carta</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 ha trovato una coppia – gioca ancora!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 inizia il round %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Ben fatto, %1! Tempo %2, %n tentativo fallito</numerusform>
            <numerusform>Ben fatto, %1! Tempo %2, %n tentativi falliti</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 vince %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Pareggio %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Giocatore sconosciuto</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Immagini insufficienti: per il round %2 servono %1 coppie.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Immagini insufficienti nella tua libreria: ne servono %1.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Immagini insufficienti nell’album: ne servono %1.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Nessun accesso alle tue immagini</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Consenti a Vendralo di leggere la cartella Immagini per giocare con le tue immagini.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album non trovato</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>L’album scelto non esiste più. Scegli un altro mazzo nelle preferenze.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>Nessuna immagine trovata</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>La cartella di immagini scelta non contiene immagini.</translation>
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
        <translation>Preferenze…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>Informazioni su Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>Informazioni su Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Un gioco di memoria a coppie di carte per un giocatore, o per due giocatori che si alternano allo stesso computer.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Realizzato con Qt 6 (GNU LGPL 3). Le immagini delle carte, i suoni, il logo e l’icona sono stati creati per Vendralo. La maggior parte delle immagini delle carte mostra emoji del font Noto Color Emoji di Google (SIL Open Font License 1.1); la scritta del logo è in DejaVu Sans Bold (licenza Bitstream Vera).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Round</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Mazzo di carte</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Album Vendralo</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Round e griglia si possono cambiare quando non c’è una partita in corso.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Bambini</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>Anni ’70</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>Anni ’80</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Tutte le mie immagini</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Le mie immagini: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Usare le tue immagini?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo vorrebbe leggere le immagini della tua cartella Immagini per distribuirle come carte. Le legge soltanto e non le modifica mai. La tua risposta verrà ricordata.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Non consentire</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Classifica di Vendralo</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Impostazioni attuali: griglia %2, %n round (difficoltà %1)</numerusform>
            <numerusform>Impostazioni attuali: griglia %2, %n round (difficoltà %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Generata il %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Tentativi falliti / scarto</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Round</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Classifica ancora vuota</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Singolo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 contro 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>Impossibile esportare la classifica</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Tentativi falliti: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Meno tentativi falliti</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 contro 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Azzera classifica</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Esporta classifica</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Termina partita</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>Gioca %1 round</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>Gioca %1 round</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 carte (6 coppie)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 carte (8 coppie)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 carte (10 coppie)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 carte (12 coppie)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 carte (14 coppie)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 carte (20 coppie)</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Griglia di gioco</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Carta %1 di %2, coperta</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Carta %1 di %2, scoperta</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Carta %1 di %2, coppia trovata</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Carta %1 di %2, coppia trovata e rimossa</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Uso: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Un gioco di memoria a coppie di carte per uno o due giocatori.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Mostra questo aiuto e le opzioni comuni a tutti i programmi Qt, ed esce.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Mostra il nome e la versione del gioco ed esce.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Apre la finestra principale a schermo intero, solo per questo avvio; l’impostazione salvata non cambia.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Apre la finestra principale in una finestra, solo per questo avvio; l’impostazione salvata non cambia.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Se il gioco è già aperto, avviarlo di nuovo porta la sua finestra in primo piano, e --fullscreen e --windowed non cambiano nulla.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Opzioni comuni a tutti i programmi Qt, passate a Qt:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: opzione sconosciuta «%2»</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: argomento inatteso «%2»</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: l’opzione «%2» non accetta valori</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: l’opzione «%2» richiede un valore</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen e --windowed non si possono usare insieme</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
</context>
</TS>
