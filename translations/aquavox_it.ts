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
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>Esegui &amp;backup ora</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>Impo&amp;stazioni backup...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Ripris&amp;tina da backup...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>Nessun backup eseguito: %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>Backup della manifestazione eseguito in %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>Non c&apos;è nessun backup in %1</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>Non è stato possibile eseguire un backup della manifestazione (%1). La valutazione continua; controllare la cartella dei backup in File &gt; Impostazioni backup...</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>Cartella dei backup</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Impostazioni backup</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>Cartella dei backup:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>Una copia della manifestazione viene eseguita entro 10 secondi da ogni punteggio confermato e da ogni modifica; si conservano le ultime 20 e una all&apos;ora.</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

Non c&apos;è nessun backup della manifestazione in %1.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

L&apos;ultimo backup è %1. Scegliere ora un backup da rimettere al suo posto? Il file danneggiato viene prima messo da parte. (Senza la finestra: uscire ed eseguire aquavox restore &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>Il file della manifestazione %1 è danneggiato: %2. Non vi si salvano più punteggi.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

L&apos;ultimo backup è %1. File &gt; Ripristina da backup... rimette un backup al suo posto; il file danneggiato viene prima messo da parte.</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>Valutazione interrotta: %1. </translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>La postazione non ha potuto rimettere a posto la manifestazione (%1), quindi non salva più nulla. Non chiudere la postazione: contiene ancora tutti i punteggi confermati. Liberare la cartella dei dati e scegliere File &gt; Esegui backup ora.</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>La manifestazione come la conservava questa postazione, con tutti i punteggi confermati, è di nuovo in %1.</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> Il file trovato lì è conservato come %1.</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> L&apos;ultima modifica non è stata salvata: ripeterla (premere di nuovo Conferma o ripetere il comando).</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>I file della manifestazione erano leggibili da altri utenti e ora sono solo dell&apos;utente (cartella 0700, file 0600): %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Il file della manifestazione %1 manca, ma la cartella dei backup %2 contiene copie di una manifestazione.

Rimettere al suo posto la copia integra più recente (%3)? Sì la ripristina; No avvia una nuova manifestazione vuota.</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Il file della manifestazione %1 è vuoto, ma la cartella dei backup %2 contiene copie di una manifestazione.

Rimettere al suo posto la copia integra più recente (%3)? Sì la ripristina; No avvia una nuova manifestazione vuota.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Il backup non è stato ripristinato: %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>Registro delle modifiche: non verificato (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>Non è stato possibile verificare il registro delle modifiche della manifestazione: %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>Registro delle modifiche: %1, testa %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registro delle modifiche: %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>Il registro delle modifiche della manifestazione non è integro: %1. La classifica stampata da questa manifestazione non può essere provata con esso; aquavox check dice di più.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>esercizio libero</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>esercizio tecnico</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 valore è diverso</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n valore è diverso</numerusform>
            <numerusform>%n valori sono diversi</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>I punteggi salvati non corrispondono al registro delle modifiche della manifestazione: %1, il primo in %2 (%3), %4: %5 è %6, il registro dice %7. Il file della manifestazione è stato modificato fuori dalla postazione; aquavox check elenca ogni valore.</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>nessuna (non c&apos;è il file della manifestazione)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>sconosciuto (il file non può essere letto)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>Sostituire la manifestazione con il backup del %1?
Iscrizioni valutate nel backup: %2
Iscrizioni valutate ora nella manifestazione: %3
Il file attuale della manifestazione viene prima messo da parte.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gare</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>Iscrizioni valutate</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>Il file attuale della manifestazione viene prima messo da parte; non si cancella nulla.</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>Il backup %1 è una copia di un&apos;altra manifestazione, non di quella in %2. Rimetterlo comunque al suo posto? Il file attuale della manifestazione viene prima messo da parte.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Il backup non è stato ripristinato: %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>La manifestazione è stata ripristinata da %1. Il file sostituito è conservato come %2</translation>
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
