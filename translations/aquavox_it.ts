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
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Aggiungi/inserisci iscrizione</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Bonus squadra</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Società:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Numero di sorteggio:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Bonus squadra:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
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
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>Nome della società:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Sigla:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Aggiungi società</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Elimina società</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nome della società</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Sigla</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteggio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Modifica punteggi delle figure</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Sorteggia ordine di partenza...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>&amp;Aggiungi iscrizione</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>&amp;Inserisci iscrizione</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>&amp;Rimuovi iscrizione</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>&amp;Torna a Successivo</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>Rendi a&amp;ttuale</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Modifica &amp;punteggio</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>Punteggio &amp;tecnico</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>Punteggio &amp;artistico</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Penalità</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figure</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>&amp;Bonus squadra</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Modifica &amp;categoria</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>Modifica &amp;sorteggio</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>Modifica &amp;nomi</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Cronologia...</translation>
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
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Società:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo di gara:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Elimina atleta</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Nuovo atleta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gara</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Procedura guidata gara</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Nome della gara:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo di gara:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Tecnico:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libero:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Impostazioni della gara</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Inserire il punteggio delle figure:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Nome della gara</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Apri gara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifica gara</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Copia gara</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Elimina gara</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Stampa il resoconto</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Visualizza resoconti</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Scegli un resoconto</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>Salva &amp;PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Stamp&amp;a...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Apri cartella</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Resoconto:</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>Cartella dei resoconti (&amp;F):</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Lingua dei resoconti:</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>La cartella dei resoconti deve essere un percorso completo che inizia con &quot;/&quot;: &quot;%1&quot; non lo è.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Resoconto stampato</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 resoconti stampati</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Scritto: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 resoconti scritti, ciascuno nella cartella della sua gara in %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Cartella dei resoconti</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Classifica figure</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Classifica esercizio tecnico (per sorteggio)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Classifica esercizio tecnico (per posizione)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Classifica esercizio libero (per sorteggio)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Classifica esercizio libero (per posizione)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Classifica finale</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Voti e correzioni</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Schede di punteggio</translation>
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
        <translation>Impossibile ripristinare un backup con la valutazione aperta! Terminare la valutazione o scegliere Torna a Successivo</translation>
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
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Limiti di tempo dell&apos;esercizio tecnico:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Limiti di tempo dell&apos;esercizio libero:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Tempo a bordo vasca:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Penalità a bordo vasca:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Tempo dell&apos;esercizio:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Penalità dell&apos;esercizio:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Tolleranza:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Tempo squadra:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Penalità squadra:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Giudici:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Giurie:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Impostazioni della gara</translation>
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
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Solo gare di combinato: un combinato il cui tempo di squadra resta sotto il limite della gara riceve la penalità di squadra.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Avvia il cronometro dell&apos;esercizio</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Ferma il cronometro dell&apos;esercizio</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Avvia il cronometro a bordo vasca</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Ferma il cronometro a bordo vasca</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Avvia il cronometro del tempo di squadra</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Ferma il cronometro del tempo di squadra</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Azzera i cronometri</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Esercizio tecnico</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Esercizio libero</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Tabellone: tecnico</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Tabellone: artistico</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Tabellone: totale</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Tabellone: vuoto</translation>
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
        <translation>L&apos;iscrizione in valutazione non è più nell&apos;ordine di partenza; non è stato salvato nulla. Scegliere Torna a Successivo.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Non è stato possibile salvare il punteggio: %1
La valutazione resta aperta.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Non è stato possibile registrare Torna a Successivo: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossibile cambiare stato con la valutazione aperta! Terminare la valutazione o scegliere Torna a Successivo</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERRORE: serve un atleta attuale!</translation>
    </message>
</context>
<context>
    <name>events</name>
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
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>ERRORE: impossibile salvare la gara!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Punteggio non valido, inserirlo di nuovo</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Esercizio tecnico</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Esercizio libero</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>Caricamento della filigrana NON RIUSCITO</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Caricamento del banner NON RIUSCITO</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Caricamento dell&apos;intestazione NON RIUSCITO</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>ERRORE: le percentuali non danno 100%!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>ERRORE: una gara non può essere di sole figure!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ERRORE: la gara deve avere un nome!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ERRORE: la gara deve avere un tipo!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ERRORE: esiste già una gara con questo nome!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>Tempo a bordo vasca non valido!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>Penalità a bordo vasca non valida!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>Tolleranza dell&apos;esercizio non valida!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>Penalità dell&apos;esercizio non valida!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>Tempo dell&apos;esercizio non valido!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>Tempo squadra non valido!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>Penalità squadra non valida!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>Selezionare una gara da aprire!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>Selezionare una gara da eliminare!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>La gara attuale verrà riaperta. Continuare?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>Impossibile aggiungere il nuovo record!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>Impossibile eliminare una gara aperta!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Confermare?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>ERRORE durante l&apos;eliminazione della gara!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>ERRORE: non è stato possibile salvare i punteggi delle figure; nulla è stato modificato.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Inserire un cognome, oppure premere Annulla</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>L&apos;atleta è già nell&apos;ordine di partenza!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>Il numero di sorteggio deve essere un numero intero, oppure premere Annulla</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Scegliere la categoria dell&apos;iscrizione: la gara classifica per categoria.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>ERRORE: selezionare l&apos;iscrizione da eliminare!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Errore: selezionare un&apos;iscrizione!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>Impossibile spostare su la prima iscrizione!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>Impossibile spostare giù l&apos;ultima iscrizione!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>ERRORE durante l&apos;eliminazione dall&apos;ordine di partenza!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>ERRORE: non è stato possibile cambiare l&apos;ordine di partenza; nulla è stato modificato.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>ERRORE: la società esiste già</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Attenzione: eliminando questa società si eliminano anche tutti i suoi atleti. Continuare?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>Impossibile eliminare la società UNATTACHED</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Esiste già un nuovo atleta non assegnato: modificare quello</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>ERRORE: l&apos;atleta esiste già</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>ERRORE: non è stato possibile salvare la modifica; nulla è stato modificato.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Digitare il nome dell&apos;arbitro: la classifica è confermata a suo nome.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>tecnico</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>la classifica dell&apos;esercizio %1 di «%2» è ufficiale (confermata da %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation>/</translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>Conferma &amp;classifica...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>Non c&apos;è nessuna gara di cui confermare la classifica.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>Impossibile leggere la gara: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>l&apos;esercizio %1 di «%2»</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>L&apos;esercizio %1 di «%2» non si nuota in questa gara: non ha classifica da confermare.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Un&apos;iscrizione di %1 è in valutazione. Confermarla, o scegliere Torna a Successivo, prima di confermare la classifica.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>L&apos;esercizio %1 di «%2» non ha iscrizioni: non c&apos;è classifica da confermare.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>1 iscrizione di %1 non ha ancora un punteggio.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%1 iscrizioni di %2 non hanno ancora un punteggio.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>Confermare la classifica così com&apos;è?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>La classifica dell&apos;esercizio %1 di «%2» è stata confermata da %3, %4. Confermarla di nuovo a nome di %5?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>Non è stato possibile salvare la conferma: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>La classifica dell&apos;esercizio %1 di «%2» è ufficiale: confermata da %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Gara:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Esercizio:</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Classifica ora:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Arbitro:</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>La conferma rende ufficiale la classifica dell&apos;esercizio su ogni pagina, PDF e pagina live. Una correzione successiva richiede un motivo e la rende di nuovo non ufficiale.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Conferma</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Conferma classifica</translation>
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
        <source>The event swims no routine.</source>
        <translation>La gara non ha esercizi.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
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
        <source>Technical Merit</source>
        <translation>Merito tecnico</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Esecuzione</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impressione artistica</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impressione generale</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Penalità</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Dettagli della manifestazione...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>Non è stato possibile salvare i dettagli della manifestazione: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Nome della manifestazione:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Sede:</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Primo giorno:</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>&amp;Ultimo giorno:</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Compaiono in testa a ogni pagina di resoconto, PDF e pagina live. Lasciare l&apos;ultimo giorno su Nessuno per una manifestazione di un giorno.</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Dettagli della manifestazione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Indicare anche il primo giorno della manifestazione, oppure lasciare l&apos;ultimo giorno su Nessuno.</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>L&apos;ultimo giorno viene prima del primo giorno.</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>. Testa del registro: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registro delle modifiche: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Generato il %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Classifica</translation>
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
        <source>Open age group</source>
        <translation>Categoria assoluta</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>I voti tra parentesi sono stati scartati dalla media troncata.</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Esercizio libero</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Esercizio tecnico</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Giuria</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Pen. tec.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Pen. tempo</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Pen. squadra</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Non ancora valutato</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Punteggi delle giurie</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Penalità tecnica</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Penalità di tempo</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Penalità di squadra</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonus di squadra</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Totale dell&apos;esercizio</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Ponderato (%1%)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>; motivo: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, giudice %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Correzione, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Classifica figure</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Classifica esercizio tecnico – per sorteggio</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Classifica esercizio tecnico – per posizione</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Classifica esercizio libero – per sorteggio</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Classifica esercizio libero – per posizione</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Classifica finale</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Voti e correzioni</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Schede di punteggio</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Arbitro</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Segretario capo</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Testa del registro: %1</translation>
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
        <source>record verified</source>
        <translation>registro verificato</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>registro illeggibile</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file del resoconto &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>non può essere creato</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>non è possibile creare la cartella</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>il logo manca nel programma</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>Usare l&apos;ordine di partenza dell&apos;esercizio tecnico?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>Impossibile leggere la gara &quot;%1&quot;; il suo resoconto non è stato scritto.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>Impossibile scrivere %1: non è stato possibile creare il PDF.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>Impossibile scrivere %1: non è possibile creare la cartella.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>Non è stato possibile stampare il resoconto di &quot;%1&quot;.</translation>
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
        <translation>Nessuna iscrizione nell&apos;ordine di partenza: Aggiungi (Ctrl+A) sotto l&apos;elenco, o clic destro sull&apos;elenco &gt; Aggiungi iscrizione</translation>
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
