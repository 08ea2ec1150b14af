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
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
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
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>Ancora nessun risultato</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>È il suo turno</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Carta %1 di %2, %3, scoperta</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Carta %1 di %2, %3, trovata</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Carta %1 di %2, %3, trovata e rimossa</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>mela</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>avocado</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>pipistrello</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>batteria</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>ape</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>braccio robotico</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>stivale</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>bowling</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>cervello</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>farfalla</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>macchina fotografica</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>camper</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>macchina</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>cassetta</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>gatto</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>ciliegie</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>pulcino</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>cocktail</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>cubo di Rubik</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>granchio</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>sfera di cristallo</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>dinosauro</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>ballerino disco</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>DNA</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>cane</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>delfino</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>ciambella</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>drago</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>tamburo</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>elefante</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>occhio</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>pesce</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>fenicottero</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>floppy disk</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>patatine fritte</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>controller</translation>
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
        <translation>giraffa</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>mappamondo</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>chitarra</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>cuffie</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>ibisco</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>pianta</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>gelato</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>alieno</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>succo di frutta</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>tastiera</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>coccinella</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>lanterna</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>portatile</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>fulmine</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>leone</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>calamita</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>microfono</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>palla da discoteca</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>moto</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>fungo</translation>
    </message>
    <message id="picture_ninja">
        <source>ninja</source>
        <translation>ninja</translation>
    </message>
    <message id="picture_octopus">
        <source>octopus</source>
        <translation>polpo</translation>
    </message>
    <message id="picture_owl">
        <source>owl</source>
        <translation>gufo</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>cercapersone</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>palma</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>simbolo della pace</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>pesca</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>pinguino</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>maiale</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>pillola</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>cuore pixelato</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>pianeta</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>spina</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>macchina da corsa</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>simbolo radioattivo</translation>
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
        <translation>razzo</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>pattino a rotelle</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>disco volante</translation>
    </message>
    <message id="picture_saxophone">
        <source>saxophone</source>
        <translation>sassofono</translation>
    </message>
    <message id="picture_scorpion">
        <source>scorpion</source>
        <translation>scorpione</translation>
    </message>
    <message id="picture_skateboard">
        <source>skateboard</source>
        <translation>skateboard</translation>
    </message>
    <message id="picture_skull">
        <source>skull</source>
        <translation>teschio</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>slot machine</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>faccina sorridente</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>lumaca</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>scarpa da ginnastica</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>ragno</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>calamaro</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>girasole</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>occhiali da sole</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>T-rex</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>orsacchiotto</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>telefono</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>televisore</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>provetta</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>treno</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>coppa</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>tartaruga</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>unicorno</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>videocassetta</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>disco in vinile</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>balena</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>orologio</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>gomitolo</translation>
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
        <translation>Apre la finestra principale in modalità finestra, solo per questo avvio; l’impostazione salvata non cambia.</translation>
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
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>Nuovo miglior tempo!</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>%1° posto nei tempi migliori!</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>Meno tentativi falliti di tutti!</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>%1° posto per meno tentativi falliti!</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>Nuovo risultato nella top 10!</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Singolo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Carte</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, miglior tempo %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, ancora nessun miglior tempo</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>record %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>nessun tempo</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Rimuovi le coppie trovate</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Avvia a schermo intero</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Solo con il mazzo «Tutte le mie immagini».</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Gioco</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>Tutte le carte sono coperte. Gira due carte per mossa. Due carte con la stessa immagine formano una coppia e restano scoperte; due carte diverse si rigirano dopo un secondo. Trova tutte le coppie di ogni round il più in fretta possibile e con il minor numero di tentativi falliti.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>Le due modalità</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Singolo: giochi contro il tempo. Il tuo tempo e i tuoi tentativi falliti entrano nelle classifiche della griglia e del numero di round giocati.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Due giocatori: giocate a turno sullo stesso computer. Chi trova una coppia segna un punto e gioca di nuovo; un errore passa il turno. Vince chi ha più punti.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Spostarsi tra le carte</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Spazio o Invio</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>Girare la carta selezionata; in un campo del nome, avviare una partita</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>Nuova partita con i nomi attuali</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Schermo intero sì o no</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Uscire dallo schermo intero; chiudere una finestra di dialogo</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Aprire il menu</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>Questa pagina</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Le tue statistiche</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Statistiche…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Singolo</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 contro 1 su tutte le griglie</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Griglia e round</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n round</numerusform>
            <numerusform>%1, %n round</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Partite giocate: %n</numerusform>
            <numerusform>Partite giocate: %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Tempo migliore: %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Mediana dell'ultima %n partita: %1</numerusform>
            <numerusform>Mediana delle ultime %n partite: %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Meno tentativi falliti: %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>Ancora nessuna partita singola su %1.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>Finora una partita su %1: %2 con %n tentativo fallito. Il grafico inizia con la seconda partita.</numerusform>
            <numerusform>Finora una partita su %1: %2 con %n tentativi falliti. Il grafico inizia con la seconda partita.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Grafico dei tuoi tempi su %1: %n partita, migliore %2, %3</numerusform>
            <numerusform>Grafico dei tuoi tempi su %1: %n partite, migliore %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Grafico dei tuoi tentativi falliti su %1: %n partita, minimo %2, ultimo %3</numerusform>
            <numerusform>Grafico dei tuoi tentativi falliti su %1: %n partite, minimo %2, ultimo %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>tendenza: %1 s più veloce nell'ultima %n</numerusform>
            <numerusform>tendenza: %1 s più veloce nelle ultime %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>tendenza: %1 s più lento nell'ultima %n</numerusform>
            <numerusform>tendenza: %1 s più lento nelle ultime %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>tendenza stabile nell'ultima %n</numerusform>
            <numerusform>tendenza stabile nelle ultime %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>troppo poche partite per una tendenza</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Migliore finora</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Partita più recente</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Tentativi falliti</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Tempo medio ogni %n partita</numerusform>
            <numerusform>Tempo medio ogni %n partite</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Tentativi falliti medi ogni %n partita</numerusform>
            <numerusform>Tentativi falliti medi ogni %n partite</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 contro %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n vittoria</numerusform>
            <numerusform>%n vittorie</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n sconfitta</numerusform>
            <numerusform>%n sconfitte</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n pareggio</numerusform>
            <numerusform>%n pareggi</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Ultimi risultati: %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>Ancora nessuna partita 1 contro 1.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Lettura della classifica…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Turno %1 di %2 completato</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Tempo del turno %1, %n tentativo fallito</numerusform>
            <numerusform>Tempo del turno %1, %n tentativi falliti</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1: %2 · %3: %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Fai clic o premi un tasto per continuare</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>Primo risultato su questa griglia: %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Record %1 — tu: %2, nuovo record!</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>Hai eguagliato il record: %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 più lento del record, %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Gioca ancora</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Cambia griglia…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
