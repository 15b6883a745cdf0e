// The English and Italian texts of the phrase table. Texts are
// UTF-8; "\r\n" is a line end inside a text. Leading and trailing blanks are
// part of the texts: many phrases are pieces joined with numbers and names.
// The Italian texts keep to characters that exist in Latin-1.
#include "lang/phrases.h"

#include <array>

namespace tarkhal {

namespace {

// The array's element type and length come from its initialisers, so adding an entry needs no
// count kept by hand. Numbers run in rising order but skip some values (no 29, none from 34 to 37,
// none from 86 to 88, among others). PhraseTable::build copies each entry into the slot of its
// number, so a number not listed here keeps an empty text. A number must stay below kPhraseCount
// (215), or build drops its entry. Numbers 1 to 6 and 77 to 83 must stay consecutive, because
// phrase::armyName and phrase::missionGoal reach them by adding to the first of each run.
constexpr std::array kPhraseDefs{
    PhraseDef{0, "Player", "Giocatore"},
    PhraseDef{1, "The Red Army ", "Armate rosse "},
    PhraseDef{2, "The Green Army ", "Armate verdi "},
    PhraseDef{3, "The Blue Army ", "Armate blu "},
    PhraseDef{4, "The Yellow Army ", "Armate gialle "},
    PhraseDef{5, "The Purple Army ", "Armate viola "},
    PhraseDef{6, "The Gray Army ", "Armate nere "},
    PhraseDef{7, "Human player", "Giocatore umano"},
    PhraseDef{8, "Average computer player", "Computer medio"},
    PhraseDef{9, "Smart computer player", "Computer esperto"},
    PhraseDef{10, "Players", "Giocatori"},
    PhraseDef{11, "First player", "Primo giocatore"},
    PhraseDef{12, "Random", "Casuale"},
    PhraseDef{13, "Player 1", "Giocatore 1"},
    PhraseDef{14, "Cards", "Carte"},
    PhraseDef{15, "Hidden", "Nascoste"},
    PhraseDef{16, "None", "Nessuna"},
    PhraseDef{17, "Fixed", "Fisso"},
    PhraseDef{18, "Maximum", "Massimo"},
    PhraseDef{19, "War options", "Opzioni di guerra"},
    PhraseDef{20, "Missions", "Missioni"},
    PhraseDef{21, "Limit supply lines", "Linee di rifornimento limitate"},
    PhraseDef{22, "Optimise defence dice", "Ottimizza i dadi di difesa"},
    PhraseDef{23, "Fast war", "Guerra veloce"},
    PhraseDef{24, "Fast Dice", "Dadi veloci"},
    PhraseDef{25, "Border shows player's color", "Bordo col colore del giocatore"},
    PhraseDef{26, "&Declare War", "&Dichiara guerra"},
    PhraseDef{27, "&Cancel set up",
              "&Cancella il\r\n"
              "set up"},
    PhraseDef{28, "Remote player", "Giocatore remoto"},
    PhraseDef{30, "Supply lines", "Linee di rifornimento"},
    PhraseDef{31, "&File", "&File"},
    PhraseDef{32, "&New war...", "&Nuova guerra..."},
    PhraseDef{33, "E&xit", "&Esci"},
    PhraseDef{38, "&Options", "&Opzioni"},
    PhraseDef{39, "Fast &war", "&Guerra veloce"},
    PhraseDef{40, "Fast &dice", "&Dadi veloci"},
    PhraseDef{41, "&Border shows player's color", "&Bordo col colore del giocatore"},
    PhraseDef{42, "3D displa&y", "Visualizzazione &3D"},
    PhraseDef{43, "&Auto scroll", "&Scorrimento automatico"},
    PhraseDef{46, "Mi&ssions", "Mi&ssioni"},
    PhraseDef{47, "&See mission", "&Vedi la missione"},
    PhraseDef{49, "&Help", "A&iuto"},
    PhraseDef{50, "&Contents...", "&Sommario..."},
    PhraseDef{51, "&Index...", "&Indice..."},
    PhraseDef{52, "&Tarkhal home page...", "&Home page di Tarkhal..."},
    PhraseDef{58, " Transfer", " Trasferisci"},
    PhraseDef{59, "&Attack", "&Attacca"},
    PhraseDef{60, "&Move", "&Muovi"},
    PhraseDef{61, "&Pass", "&Passa"},
    PhraseDef{62, "Exchange", "Scambia"},
    PhraseDef{63, "Cancel", "Annulla"},
    PhraseDef{64, "attacks", "attaccano"},
    PhraseDef{65, "<Click defending country>", "<Clicca il territorio da attaccare>"},
    PhraseDef{66, "has WON THE GAME!", "hanno VINTO LA PARTITA!"},
    PhraseDef{67, "By occupying and holding", "Occupando e mantenendo"},
    PhraseDef{68, "24 countries.", "24 territori."},
    PhraseDef{69, "By wiping out ", "Annientando le "},
    PhraseDef{70, "You have ", "Hai "},
    PhraseDef{71, " units to place.", " unita'."},
    PhraseDef{72, "<Click destination country>", "<Clicca il territorio di destinazione>"},
    PhraseDef{73, "moves ", "muovono "},
    PhraseDef{74, "to ", "verso "},
    PhraseDef{75, "You must wipe out all other players and conquer the world.",
              "Devi annientare tutti gli altri giocatori e conquistare il mondo."},
    PhraseDef{76, "Your mission is to wipe out ", "La tua missione è annientare le "},
    PhraseDef{77, "You must conquer Asia and South America and hold them until your next turn.",
              "Devi conquistare l'Asia e il Sud America e mantenerli fino al tuo prossimo turno."},
    PhraseDef{78, "You must conquer Asia and Africa and hold them until your next turn.",
              "Devi conquistare l'Asia e l'Africa e mantenerle fino al tuo prossimo turno."},
    PhraseDef{
        79, "You must conquer North America and Africa and hold them until your next turn.",
        "Devi conquistare il Nord America e l'Africa e mantenerli fino al tuo prossimo turno."},
    PhraseDef{
        80, "You must conquer North America and Australia and hold them until your next turn.",
        "Devi conquistare il Nord America e l'Australia e mantenerli fino al tuo prossimo turno."},
    PhraseDef{81,
              "You must conquer Europe, South America and any 3rd continent of your choice and "
              "hold them until your next turn.",
              "Devi conquistare l'Europa, il Sud America e un terzo continente a tua scelta e "
              "mantenerli fino al tuo prossimo turno."},
    PhraseDef{82,
              "You must conquer Europe, Australia and any 3rd continent of your choice and hold "
              "them until your next turn.",
              "Devi conquistare l'Europa, l'Australia e un terzo continente a tua scelta e "
              "mantenerli fino al tuo prossimo turno."},
    PhraseDef{83, "You must occupy any 24 countries and hold them until your next turn.",
              "Devi occupare 24 territori a tua scelta e mantenerli fino al tuo prossimo turno."},
    PhraseDef{
        84,
        "Your system pallet should be set to HIGH COLOR for 3D rendering.\r\n"
        "Do you wish to continue changing to the 3D display mode?",
        "La tavolozza del sistema dovrebbe essere impostata su HIGH COLOR per la grafica 3D.\r\n"
        "Vuoi passare comunque alla visualizzazione 3D?"},
    PhraseDef{85, "Warning", "Attenzione"},
    PhraseDef{89,
              "Your system color pallet is not set for HI COLOR,\r\n"
              "which means that Tarkhal can only render graphics in 2D.\r\n"
              "\r\n"
              "If you would like 3D rendering, you can change your pallet settings\r\n"
              "from the display options box in the control panel. See the help\r\n"
              "file for more details.",
              "La tavolozza dei colori del sistema non è impostata su HIGH COLOR,\r\n"
              "quindi Tarkhal può disegnare la grafica solo in 2D.\r\n"
              "\r\n"
              "Se desideri la grafica 3D, puoi cambiare le impostazioni della tavolozza\r\n"
              "dalle opzioni dello schermo nel pannello di controllo. Consulta la guida\r\n"
              "per maggiori dettagli."},
    PhraseDef{99, "Do you really want to QUIT?", "Vuoi davvero USCIRE?"},
    PhraseDef{100, "By dominating the world.", "Dominando il mondo."},
    PhraseDef{101, "with ", "con "},
    PhraseDef{102, " units.", " unità."},
    PhraseDef{103, " unit.", " unità."},
    PhraseDef{104, "<Click attacking country>", "<Clicca il territorio attaccante>"},
    PhraseDef{105, " unit to place.", " unita'."},
    PhraseDef{106, "moves to ", "muovono verso "},
    PhraseDef{107, " from", " da"},
    PhraseDef{108, "<Click source country>", "<Clicca il territorio di partenza>"},
    PhraseDef{109, "<Click attacking country(s)>", "<Clicca i territori attaccanti>"},
    PhraseDef{110, "Retreats 0 units from", "Ritirano 0 unità da"},
    PhraseDef{111, "Retreats", "Ritirano"},
    PhraseDef{112, " units from", " unità da"},
    PhraseDef{113, " unit from", " unità da"},
    PhraseDef{114, " units left.", " unità rimaste."},
    PhraseDef{115, " unit  left.", " unità rimasta."},
    PhraseDef{116, "Belongs to ", "Appartiene al continente "},
    PhraseDef{117, "which has a value of", "che ha un valore di"},
    PhraseDef{118, "Currently occupied by ", "Attualmente occupato dalle "},
    PhraseDef{119, "SPRUNG!", "BECCATO!"},
    PhraseDef{120,
              "Ah Hah! Caught spying!\r\n"
              "You must wait until it's your turn to see what your mission is!",
              "Ah ah! Sorpreso a spiare!\r\n"
              "Devi aspettare il tuo turno per scoprire qual è la tua missione!"},
    PhraseDef{121, "Stop peeking!", "Smettila di sbirciare!"},
    PhraseDef{122,
              "NO! My mission!\r\n"
              "You must wait until it's your turn to see what your mission is!",
              "NO! La mia missione!\r\n"
              "Devi aspettare il tuo turno per scoprire qual è la tua missione!"},
    PhraseDef{123, "Conspiracy", "Cospirazione"},
    PhraseDef{124,
              "This is classified information. If I tell you, I will have to kill you. Or you "
              "could wait for your turn to see what your own mission is.",
              "Questa è un'informazione top secret. Se te la dico, poi dovrò ucciderti. Oppure "
              "potresti aspettare il tuo turno e scoprire qual è la tua missione."},
    PhraseDef{125, "NO!", "NO!"},
    PhraseDef{
        126, "My mission! I finish it! You just wait until your turn and finish your own mission!",
        "La mia missione! La finisco io! Tu aspetta il tuo turno e finisci la tua, di missione!"},
    PhraseDef{127,
              "Spying is NOT tolerated in war!\r\n"
              "Your spies were all captured and executed. \r\n"
              "They died slowly in one of our many torture chambers.\r\n"
              "Let that be a warning to you human scum!\r\n"
              "Your human armies will soon be exterminated,\r\n"
              "and our Tarkhal world will be a better place\r\n"
              "for computer players to live!",
              "Lo spionaggio NON è tollerato in guerra!\r\n"
              "Le tue spie sono state tutte catturate e giustiziate. \r\n"
              "Sono morte lentamente in una delle nostre tante camere di tortura.\r\n"
              "Che ti serva da lezione, feccia umana!\r\n"
              "Le tue armate umane saranno presto sterminate\r\n"
              "e il nostro mondo di Tarkhal diventerà un posto migliore\r\n"
              "in cui far vivere i giocatori computer!"},
    PhraseDef{128, "You intolerable species", "Specie intollerabile"},
    PhraseDef{129, "'s turn.", " sono di turno."},
    PhraseDef{130, "Checking cards", "Controllo delle carte"},
    PhraseDef{131,
              "     YOU MUST\r\n"
              "  TRADE CARDS",
              "  DEVI SCAMBIARE\r\n"
              "     LE CARTE"},
    PhraseDef{132, "Trade cards in for", "Scambi le carte per"},
    PhraseDef{133, " units?", " unità?"},
    PhraseDef{134, "  Re-shuffling cards.", "  Rimescolamento delle carte."},
    PhraseDef{135, "Used vorl cards are being collected, re-shuffled and put back in the pack.",
              "Le carte vorl usate vengono raccolte, rimescolate e rimesse nel mazzo."},
    PhraseDef{136, "Don't show any more.", "Non mostrare più."},
    PhraseDef{137, "You need more players than that.", "Servono più giocatori."},
    PhraseDef{138, "There are still some countries left.",
              "Restano ancora dei territori da assegnare."},
    PhraseDef{139, "Setting up the board...", "Preparazione del tabellone..."},
    PhraseDef{142, "Available wars", "Guerre disponibili"},
    PhraseDef{143, "Delete", "Elimina"},
    PhraseDef{144, "&Open war...", "&Apri guerra..."},
    PhraseDef{145, "&Make this the default war", "&Imposta come guerra predefinita"},
    PhraseDef{146, "Description", "Descrizione"},
    PhraseDef{147, "Save war as...", "Salva guerra con nome..."},
    PhraseDef{148, "Title of war", "Titolo della guerra"},
    PhraseDef{149, "&Save", "&Salva"},
    PhraseDef{150, "Player option box for the ", "Opzioni del giocatore per le "},
    PhraseDef{151, "Number of countries this army starts with",
              "Numero di territori con cui inizia questa armata"},
    PhraseDef{152, "Increment/decrement starting countries",
              "Aumenta/diminuisci i territori iniziali"},
    PhraseDef{153, "Change the number of starting players",
              "Cambia il numero di giocatori iniziali"},
    PhraseDef{154, "How many players are going to war", "Quanti giocatori vanno in guerra"},
    PhraseDef{155, "Random selection of the first player", "Scelta casuale del primo giocatore"},
    PhraseDef{156, "Player 1 - the red army is the first player",
              "Giocatore 1 - le armate rosse iniziano per prime"},
    PhraseDef{157, "The cards option box", "Opzioni delle carte"},
    PhraseDef{158, "Other players cannot see your cards when checked",
              "Se selezionato, gli altri giocatori non possono vedere le tue carte"},
    PhraseDef{159, "Cards are not issued when checked",
              "Se selezionato, le carte non vengono distribuite"},
    PhraseDef{160, "Value of cards do not change when checked",
              "Se selezionato, il valore delle carte non cambia"},
    PhraseDef{161, "Value of cards increases whith every set turned in",
              "Il valore delle carte aumenta a ogni combinazione scambiata"},
    PhraseDef{162, "Sets the maximum card value", "Imposta il valore massimo delle carte"},
    PhraseDef{163, "The war options box", "Opzioni di guerra"},
    PhraseDef{164, "All players are issued with secret missions when checked",
              "Se selezionato, ogni giocatore riceve una missione segreta"},
    PhraseDef{165, "Limits army movements", "Limita gli spostamenti delle armate"},
    PhraseDef{166, "Look at the attack dice and decide how many defence dice to throw",
              "Guarda i dadi dell'attacco e decidi quanti dadi lanciare in difesa"},
    PhraseDef{167, "Speed of computer players", "Velocità dei giocatori computer"},
    PhraseDef{168, "Speed at which the dice are thrown", "Velocità di lancio dei dadi"},
    PhraseDef{169, "Border flashes player's color (can be annoying!)",
              "Il bordo lampeggia col colore del giocatore (può dare fastidio!)"},
    PhraseDef{170, "Start new war with these settings",
              "Inizia una nuova guerra con queste impostazioni"},
    PhraseDef{171, "Exit with the previous settings", "Esci mantenendo le impostazioni precedenti"},
    PhraseDef{172, "&Reshuffle notice", "&Avviso di rimescolamento"},
    PhraseDef{173, "Select &Language...", "Se&leziona la lingua..."},
    PhraseDef{174, "&Start turn again", "&Ricomincia il turno"},
    PhraseDef{175, "&Reset war", "&Riavvia la guerra"},
    PhraseDef{176, "Capture players’ cards when you wipe out their last unit",
              "Cattura le carte dei giocatori quando ne annienti l'ultima unità"},
    PhraseDef{177, "Increasing", "Crescente"},
    PhraseDef{178, "Capture", "Cattura"},
    PhraseDef{179, "No supply lines", "Nessuna linea di rifornimento"},
    PhraseDef{180, "No restrictions on army movements",
              "Nessun limite agli spostamenti delle armate"},
    PhraseDef{181, "Current value: ", "Valore attuale: "},
    PhraseDef{184, "A&LL", "&TUTTE"},
    PhraseDef{186, "Distribute extra starting units", "Distribuisci unità iniziali extra"},
    PhraseDef{
        187, "Extra starting units are randomly distributed over each players' territories.",
        "Le unità iniziali extra vengono distribuite a caso sui territori di ogni giocatore."},
    PhraseDef{188, "Extra units", "Unità extra"},
    PhraseDef{189, " wants to keep going", " vogliono continuare"},
    PhraseDef{190, " wants to keep the mission a secret!", " vogliono tenere segreta la missione!"},
    PhraseDef{191, "Do you really want to quit this war?",
              "Vuoi davvero abbandonare questa guerra?"},
    PhraseDef{192, "Are you sure you want to delete ", "Sei sicuro di voler eliminare "},
    PhraseDef{193, "Are you sure?", "Sei sicuro?"},
    PhraseDef{194, "Open war", "Apri guerra"},
    PhraseDef{196, "AI interupt request", "Richiesta di interruzione IA"},
    PhraseDef{197, "Version ", "Versione "},
    PhraseDef{200, "&Open", "A&pri"},
    PhraseDef{201, "&Tool box", "Barra degli s&trumenti"},
    PhraseDef{202, "New war", "Nuova guerra"},
    PhraseDef{203, "Reset war", "Riavvia la guerra"},
    PhraseDef{204, "Open", "Apri"},
    PhraseDef{205, "Save", "Salva"},
    PhraseDef{206, "Fast war (press + and - to adjust speed)",
              "Guerra veloce (premi + e - per regolare la velocità)"},
    PhraseDef{207, "Fast dice (press + and - to adjust speed)",
              "Dadi veloci (premi + e - per regolare la velocità)"},
    PhraseDef{208, "Auto scroll", "Scorrimento automatico"},
    PhraseDef{209, "Start turn again", "Ricomincia il turno"},
    PhraseDef{210, "Help", "Aiuto"},
    PhraseDef{214,
              "\r\n"
              "    > PAUSED <",
              "\r\n"
              "      > PAUSED <"},
};

} // namespace

// The span covers the whole array. Its length is the number of entries listed, which is fewer than
// kPhraseCount because numbers skip. The array has static storage, so the span stays valid for the
// whole program and callers may keep it. Callers must read each entry's index field rather than
// rely on its position in the span.
std::span<const PhraseDef> phraseDefs() {
    // The array converts to a span of const elements that refers to it, without copying any entry.
    return kPhraseDefs;
}

} // namespace tarkhal
