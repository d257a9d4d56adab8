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
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>In attesa della prossima iscrizione</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>Ricevuto %1 per </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>Confermato %1 per </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Nessuna rete: il voto sarà inviato di nuovo.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>In attesa di invio: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Un voto va da 0.0 a 10.0, in decimi.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>Nessuna iscrizione in valutazione.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Giudice %1 — Giuria %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Giudice</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Dispositivo del giudice</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>PIN mostrato al tavolo</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Voto</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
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
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinato</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Esercizio tecnico</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Esercizio libero</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>Non ufficiale</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Ufficiale — confermato da %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Assoluti</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutte le gare</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Testa del registro: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Società</translation>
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
        <source>Age group</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Pen.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Risultati in diretta</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Nessuna gara per ora.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>In valutazione</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Pagina %1 di %2:</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>Nessuna classifica in questa pagina.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Nessuna iscrizione per ora.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Esercizio libero: ordine di partenza</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Esercizio tecnico: ordine di partenza</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>In attesa del tabellone</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Non ancora valutato</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Penalità %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Totale generale %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Riconnessione…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Cartella delle pagine in diretta</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Risultati in diretta</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Pubblica i risultati in diretta sulla rete</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Indirizzo di rete su cui pubblicare</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Tutte le interfacce</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Indirizzo delle pagine in diretta</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Codice QR dell&apos;indirizzo</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Cartella in cui le pagine sono anche scritte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Scegli la cartella</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Secondi per cui la sovrimpressione video mostra un risultato</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Scrivi le pagine anche in:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>La sovrimpressione video mostra un risultato per:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Le pagine e i loro aggiornamenti in diretta usano solo questa porta. Chiunque sulla rete può leggerle; nulla può essere modificato tramite esse.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>I risultati in diretta sono disattivati.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>Gli spettatori aprono %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>I risultati in diretta non sono pubblicati: %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>Risultati in &amp;diretta...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>Impossibile usare HTTPS: %1</translation>
    </message>
</context>
</TS>
