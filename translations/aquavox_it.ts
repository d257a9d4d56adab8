<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Spazio libero su disco:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Protocolli di rete:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Processore:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>Informazioni su Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Pagine «Informazioni»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Postazione di punteggio del nuoto artistico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
</context>
<context>
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>Rifiutato: non è un voto da 0 a 10, reinserirlo</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>Modifica &amp;figure...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Gara</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Apri gara...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Nuova gara...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Modifica gara...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Copia gara...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Elimina gara...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Comunicazioni...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>Configurazione del &amp;cronometro...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Visualizzazione...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Resoconti</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>&amp;Visualizza resoconti...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Guida dell&apos;operatore</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>Informazioni su &amp;Sorv...</translation>
    </message>
    <message>
        <source>Event Order</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CSorvDlgDisplay</name>
    <message>
        <source>First Last</source>
        <translation>Nome Cognome</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>Cognome, Nome</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>Cognome, Iniziale.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abbreviazione</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>Opzioni di uscita del tabellone:</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>Nome dell&apos;atleta:</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nome della società:</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>Impossibile salvare le impostazioni!</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>Modifica penalità:</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>Penalità — %1, %2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Tecnica:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Squadra:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Tutte le categorie</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Categoria assoluta</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Categoria:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>Ciclo acceso\spento</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>Mostra cifre</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>Mostra indirizzo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>Le funzioni di prova del tabellone non sono gestite da questa postazione</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>Giudice %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>Modifica punteggio - Punteggio tecnico</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>Modifica punteggio - Punteggio artistico</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>Punteggio tecnico — %1, %2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>Punteggio artistico — %1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Punteggio %1</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>«%1» rifiutato: non è una penalità da 0 a 10, reinserirla</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Choose settings:</source>
        <translation>Scegli le impostazioni:</translation>
    </message>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Attenzione: le impostazioni di Aquavox e della console sono diverse, scegliere quali usare:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>Usa le impostazioni della console</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>Usa le impostazioni della postazione</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Timer</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ERRORE: impossibile salvare le impostazioni!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>Numerico (cifre fisse)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Numero di righe:</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>Modalità ora del giorno:</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>Tabellone multisport:</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>Mostra l&apos;atleta in testa:</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>Registro su stampante</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>Configurazione delle porte del cronometro</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>Porta del gestore della manifestazione:</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>Porta RTD:</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>Porta del tabellone:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Errore nella configurazione del cronometro</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>Non è stato possibile salvare le penalità: %1</translation>
    </message>
</context>
<context>
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>scartato: %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in entrata</translation>
    </message>
    <message>
        <source>out</source>
        <translation>in uscita</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significato</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Guida dell&apos;operatore</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossibile ripristinare un backup con la valutazione aperta! Terminare la valutazione o scegliere Back to Next</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Uscire davvero da Aquavox?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>testo della trama o del suo significato</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>In pausa: 1 nuova trama trattenuta</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>In pausa: %n nuova trama trattenuta</numerusform>
            <numerusform>In pausa: %n nuove trame trattenute</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>, 1 più vecchia solo nel registro</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>, %n più vecchia solo nel registro</numerusform>
            <numerusform>, %n più vecchie solo nel registro</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>Il registro delle trame %1 non può essere letto.</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 riga illeggibile</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n riga illeggibile</numerusform>
            <numerusform>%n righe illeggibili</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 riga troppo lunga</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n riga troppo lunga</numerusform>
            <numerusform>%n righe troppo lunghe</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>Escluso dal registro: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>L&apos;ultima riga è ancora in scrittura e non viene mostrata.</translation>
    </message>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>Mostra &amp;heartbeat</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostra registro</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>Carica righe precedenti</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Registro:</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Velocità (baud):</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bit di dati:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parità:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bit di stop:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Controllo di flusso:</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Punteggio totale</translation>
    </message>
</context>
<context>
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>Perché il valore viene corretto (obbligatorio)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>Obbligatorio: la classifica è ufficiale</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>Serve un motivo: %1. La correzione li rende di nuovo non ufficiali.</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>Una correzione richiede un motivo: scrivere nella casella Motivo perché il valore cambia.</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Rimanenti</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Pen. squadra</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Pen. tempo</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Pen. tecn.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Tempo squadra</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tecn.</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Rendi attuale</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Scartato dalla media troncata</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>Non è stato possibile cambiare l&apos;iscrizione attuale: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>Serve un atleta attuale!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>Non è stato possibile rendere attuale l&apos;iscrizione successiva: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>La gara è finita!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>ERRORE: serve un atleta attivo! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>L&apos;iscrizione in valutazione non è più nell&apos;ordine di partenza; non è stato salvato nulla. Scegliere Back to Next.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Non è stato possibile salvare il punteggio: %1
La valutazione resta aperta.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Non è stato possibile registrare Back To Next: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossibile cambiare stato con la valutazione aperta! Terminare la valutazione o scegliere Back to Next</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERRORE: serve un atleta attuale!</translation>
    </message>
</context>
<context>
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>Esercizio tecnico</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Esercizio libero</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Mostra la postazione in:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Traduzione italiana: prima versione degli sviluppatori di Aquavox. Una revisione da parte di un madrelingua è benvenuta.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Ordine di partenza – esercizio tecnico</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Ordine di partenza – esercizio libero</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteggio</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Atleta</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impressione generale</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Merito tecnico</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impressione artistica</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artistico</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Nessuna gara aperta: Gara &gt; Nuova gara... (Ctrl+N) o Apri gara... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>Nessuna iscrizione nell&apos;ordine di partenza: Add (Ctrl+A) sotto l&apos;elenco, o clic destro sull&apos;elenco &gt; Add Swimmer</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>Impossibile leggere la riga %1 di %2</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Nessuna porta impostata: Opzioni &gt; Comunicazioni... &gt; Impostazioni</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>Impossibile aprire la porta %1: Opzioni &gt; Comunicazioni... &gt; Impostazioni</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Nessuna risposta da %1 s</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>In attesa della console su %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>La console risponde</translation>
    </message>
</context>
</TS>
