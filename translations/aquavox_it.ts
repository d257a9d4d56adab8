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
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>«%1» rifiutato: non è una penalità da 0 a 10, reinserirla</translation>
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
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Attenzione: le impostazioni di Aquavox e della console sono diverse, scegliere quali usare:</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>Scegli le impostazioni:</translation>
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
    <message>
        <source>Timer</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ERRORE: impossibile salvare le impostazioni!</translation>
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
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gara</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Iscrizione</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importa iscrizioni...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>Esporta la &amp;manifestazione...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>Esporta i &amp;risultati...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>Dispositivi dei &amp;giudici...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>Esporta la manifestazione</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>Documenti di manifestazione (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>La manifestazione è stata scritta in %1</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>File di risultati scritti in %2: %1</translation>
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
    <name>MonitorWindow</name>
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
</context>
<context>
    <name>PortSetupDialog</name>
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
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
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
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>Cronologia - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>Nessuna modifica registrata per %1.</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>Modifiche di %1, le più recenti per prime:</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>Modifiche di %1, le più recenti per prime</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (correzione)</translation>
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
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Voto</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>Punteggio della giuria</translation>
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
        <source>Figures score</source>
        <translation>Punteggio figure</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonus di squadra</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>Ordine di partenza</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>Numero di sorteggio</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>Risultati confermati</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>Conferma ritirata</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1, giuria %2, giudice %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>numero di righe</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>tipo di porta del tabellone</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>tipo di porta RTD</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>tipo di porta del gestore gare</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>registro su stampante</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>visualizzazione multisport</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>Non è una trama: manca SOH all&apos;inizio o STX dopo l&apos;intestazione</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>Non è una trama: la sua dimensione differisce dalla lunghezza dati dichiarata</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>Non è una trama: manca EOT alla fine</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>Non è una trama: caratteri di controllo errati</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>Non è una trama: un voto il cui giudice non è di due cifre</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>nessun voto</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>Giudice %1, codice giuria &quot;%2&quot;: %3 (ignorato: giuria inesistente)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>Giudice %1, giuria %2: %3 (giudice inesistente)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>Giudice %1, giuria %2: %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>nessun voto</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>sorteggio %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>tecnico</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libero</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (pagina %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (pagina %1, %2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>, %1 byte di dati invece di %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>; giuria %1: %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Iscrizione successiva</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>Punteggio confermato</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>Torna al successivo</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>Iscrizione da valutare</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>; penalità %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>Tabellone: pagina vuota</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>Tabellone: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>, posizione %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>Stato dei giudici: voti ricevuti dalla giuria 1: %1; giuria 2: %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>Impostazioni della console, troppo brevi da leggere (%1 caratteri)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>Impostazioni della console: numero di righe %1, visualizzazione multisport %2, tipo di porta del tabellone %3, tipo di porta RTD %4, tipo di porta del gestore gare %5, registro su stampante %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>Rifiutato dalla console</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>Rifiuto di una trama che non ha superato i controlli</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>Collegamento ripristinato</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Segnale di vita</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>Reimposta la console</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>Chiede le impostazioni della console</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>Giudici per giuria: %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>Giurie: %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (digitato alla stazione)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>Impostazione: %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>Luce rossa: la console segnala il collegamento perso</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>Messaggio %1 (non usato dalla stazione), parametro %2, %3 byte di dati</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>Ordine casuale</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>Mantenuto l&apos;ordine dell&apos;esercizio tecnico</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>Inverso della classifica tecnica</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>Tecnico, Libero</translation>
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
        <source>The import could not begin: %1</source>
        <translation>Impossibile avviare l&apos;importazione: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>Righe del file rifiutate: %1; non è stato importato nulla</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>L&apos;importazione non è riuscita e non è stato importato nulla: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Esiste già</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rifiutata</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1; non si può importare nulla.</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>Da aggiungere: iscrizioni %1, atleti %2, società %3; righe già nella manifestazione: %4; righe rifiutate: %5.</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>Non si importa nulla finché una riga è rifiutata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>&quot;%1&quot; come %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>la gara scelta per tutto il file</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>l&apos;esercizio scelto per tutto il file</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonne: %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>L&apos;ordine di partenza non può essere sorteggiato mentre il punteggio è aperto.</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>L&apos;ordine di partenza non può essere sorteggiato: un&apos;iscrizione di questo esercizio ha già un punteggio.</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>L&apos;esercizio non ha iscrizioni da sorteggiare.</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>Solo l&apos;esercizio libero può seguire l&apos;ordine o la classifica dell&apos;esercizio tecnico.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>la gara &quot;%1&quot; non è nella manifestazione</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>la categoria &quot;%1&quot; non è tra quelle della gara (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>la gara non ha una data, quindi l&apos;anno di nascita non dà alcuna categoria</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>nessuna categoria della gara (%1) corrisponde all&apos;anno di nascita %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>è indicato un bonus di squadra, ma la gara non è a squadre</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>tecnico già alla riga %1</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>tecnico già nella manifestazione</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>libero già alla riga %1</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>libero già nella manifestazione</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>la categoria &quot;%1&quot; differisce da quella dell&apos;iscrizione (&quot;%2&quot;) nell&apos;altro esercizio</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>il numero di sorteggio %1 è di %2 alla riga %3, nell&apos;esercizio tecnico</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>il numero di sorteggio %1 è di %2 nella manifestazione, nell&apos;esercizio tecnico</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>il numero di sorteggio %1 è di %2 alla riga %3, nell&apos;esercizio libero</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>il numero di sorteggio %1 è di %2 nella manifestazione, nell&apos;esercizio libero</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>già alla riga %1</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>già nella rosa della società</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>nuova società &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>la gara è vuota</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>l&apos;esercizio &quot;%1&quot; non è uno tra technical, free, both o member</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>il cognome è vuoto</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>un nome contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>un nome supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>la società contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>il nome della società supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>l&apos;abbreviazione della società &quot;%1&quot; supera i %2 caratteri</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>l&apos;anno di nascita &quot;%1&quot; non è un anno</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>il numero di sorteggio &quot;%1&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>il bonus di squadra &quot;%1&quot; non è tra 0, 0.25, 0.50, 0.75, 1</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>il punteggio delle figure &quot;%1&quot; non è un numero da 0 a 100</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(o %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>Il file è vuoto: serve una riga d&apos;intestazione che nomini le colonne</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>; le colonne note sono %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>la colonna &quot;%1&quot; non è tra le colonne note</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>la colonna &quot;%1&quot; è indicata due volte (&quot;%2&quot; e &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>manca la colonna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>manca la colonna &quot;%1&quot; (o sceglila per tutto il file)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>%1 campi dove l&apos;intestazione ne indica %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>il file è testo UTF-16; salvalo come UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>il file non è testo UTF-8; salvalo come UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un campo tra virgolette non viene mai chiuso</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>del testo segue le virgolette di chiusura</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>virgolette dentro un campo non tra virgolette</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>più di %1 colonne</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>Il file %1 è troppo grande per essere importato (%2 MB; il limite è %3 MB)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>Impossibile scrivere la manifestazione: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>Impossibile sorteggiare l&apos;ordine di partenza: %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>Impossibile sorteggiare l&apos;ordine di partenza; non è cambiato nulla. %1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - Esercizio libero</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - Esercizio tecnico</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Metodo:</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>Sorteggiato il (UTC):</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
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
        <source>Affiliation</source>
        <translation>Società</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Verbale del sorteggio</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>Sorteggia l&apos;ordine di partenza</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
        <source>Routine</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteggia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Il seme deve essere un numero intero da 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>Ordine di partenza sorteggiato con il seme %1. %2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>Ordine di partenza sorteggiato con il seme %1. Verbale del sorteggio: %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>Importa iscrizioni</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>Gara per le righe che non ne indicano una</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>Esercizio per le righe che non ne indicano uno</translation>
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
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Gara:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Esercizio:</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>Come sono state lette le colonne</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>Righe del file e cosa farà ciascuna</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>Iscrizioni (*.csv *.txt);;Tutti i file (*)</translation>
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
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>Questo dispositivo non è associato a nessun posto di giudice. Chiedere un PIN al tavolo.</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>Non è stato possibile leggere il voto.</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>Non è stato possibile leggere il posto di giudice.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>PIN errato.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Troppi PIN errati. Riprovare tra un minuto.</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>Nessuna iscrizione in valutazione; il voto non è stato registrato.</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>Quell&apos;iscrizione non è più in valutazione; il voto non è stato registrato.</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>Questo posto non giudica l&apos;esercizio in valutazione.</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>Questo posto prende i voti solo dalla sua console; il voto non è stato registrato.</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>Nessun voto inviato: un voto va da 0.0 a 10.0, in decimi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>«%1» non è un voto: un voto va da 0.0 a 10.0, in decimi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>«%1» non è un voto.</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>Giudice %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>nessuno; PIN annullato dopo %1 tentativi errati.</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>nessuno; PIN scaduto (inutilizzato per %1 minuti).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>Giudice %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>Dispositivi dei giudici</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>Dove si collegano i dispositivi dei giudici</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>Posti dei giudici</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>Voti da</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>PIN monouso del posto</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>Codice QR della pagina del giudice</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>&amp;Nuovo PIN</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>Nuovo PIN per il posto</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Revoca</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>Revoca il dispositivo del posto</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>File del certificato HTTPS</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>File della chiave HTTPS</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>Usa &amp;HTTPS</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>Servi HTTPS con questo certificato e questa chiave</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>Con entrambi i file vuoti, le pagine tornano a HTTP semplice.</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>Certificato HTTPS (PEM):</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>Chiave HTTPS (PEM):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>I dispositivi dei giudici raggiungono la stazione tramite il server dei risultati in diretta, che è spento. Attivalo prima da &quot;Opzioni&quot; &gt; &quot;Risultati in diretta...&quot;.</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>I giudici aprono %1 e si associano con il PIN del loro posto.
I voti viaggiano cifrati (HTTPS).</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>I giudici aprono %1 e si associano con il PIN del loro posto.
I voti viaggiano non cifrati sulla rete locale.</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>associato, presente</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>associato, perso</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1: %2 Premi Nuovo PIN per averne un altro.</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>Voti da, %1</translation>
    </message>
    <message>
        <source>%1: PIN %2</source>
        <translation>%1: PIN %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The meet&apos;s lock file %1 cannot be opened (%2), so the meet cannot be kept from a second station. Check the data folder&apos;s permissions.</source>
        <translation>Il file di blocco della manifestazione %1 non può essere aperto (%2), quindi la manifestazione non può essere protetta da una seconda stazione. Controlla i permessi della cartella dei dati.</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>La manifestazione in %1 è già aperta in un&apos;altra stazione Aquavox.</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 è già in esecuzione!</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>Il file di blocco della stazione %1 non può essere aperto (%2).</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>registro illeggibile</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>registro interrotto alla voce %1 (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>il registro non corrisponde ai punteggi salvati (valori: %1)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>il registro non corrisponde ai punteggi salvati (valori: %1)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>registro verificato</translation>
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
    <message>
        <source>Figures score</source>
        <translation>Punteggio figure</translation>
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
    <message>
        <source>All judges scores must be entered!</source>
        <translation>Bisogna inserire i voti di tutti i giudici!</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>Totale tecnico non valido!</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>Totale artistico non valido!</translation>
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
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>Posizione %1</translation>
    </message>
    <message>
        <source> in </source>
        <translation> nella categoria </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>Nessuna gara aperta.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>Nessuna iscrizione in corso.</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Ultimo punteggio</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prossimi</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>Nessuna iscrizione dopo questa.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrimpressione video</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>Speaker</translation>
    </message>
</context>
</TS>
