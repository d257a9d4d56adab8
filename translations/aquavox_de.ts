<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Freier Speicherplatz:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Netzwerkprotokolle:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Prozessor:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>Über Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Seiten „Über“</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Wertungsstation für Synchronschwimmen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
</context>
<context>
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>Abgelehnt: keine Wertung von 0 bis 10, bitte neu eingeben</translation>
    </message>
</context>
<context>
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Meldung hinzufügen/einfügen</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Gruppenbonus</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Verein:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Altersklasse:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Losnummer:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Gruppenbonus:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>&amp;Figuren bearbeiten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Wettkampf</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>Wettkampf ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Neuer Wettkampf...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>Wettkampf &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>Wettkampf &amp;kopieren...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>Wettkampf &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Verbindung...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>&amp;Zeitmessung einrichten...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Anzeige...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>Berichte &amp;anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Bedienerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>Über &amp;Sorv...</translation>
    </message>
    <message>
        <source>Event Order</source>
        <translation>Startreihenfolge</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Aufgebote</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Vereine</translation>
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
        <translation>Vereinsname:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Verein hinzufügen</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Verein löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Vereinsname</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Kürzel</translation>
    </message>
</context>
<context>
    <name>CSorvDlgDisplay</name>
    <message>
        <source>First Last</source>
        <translation>Vorname Nachname</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>Nachname, Vorname</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>Nachname, Initiale.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Voller Name</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>Ausgabeoptionen der Anzeige:</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>Name der Schwimmerin / des Schwimmers:</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Vereinsname:</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>Einstellungen können nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>AK</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Pflichtwertungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>Strafpunkte bearbeiten:</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>Strafpunkte — %1, %2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Technik:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Startreihenfolge auslosen...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>Meldung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>Meldung &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>Meldung &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>&amp;Zurück zu Weiter</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>A&amp;ktivieren</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Wertung &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>&amp;Technikwertung</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>&amp;Künstlerische Wertung</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Strafpunkte</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Pflicht</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>Gruppen&amp;bonus</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Alters&amp;klasse bearbeiten</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>&amp;Losnummer bearbeiten</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>&amp;Namen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Alle Altersklassen</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Offene Altersklasse</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Altersklasse:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Verein:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Wettkampfart:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Schwimmer/in löschen</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Neue/r Schwimmer/in</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wettkampf</translation>
    </message>
</context>
<context>
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>Zyklus ein\aus</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>Ziffern zeigen</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>Adresse zeigen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>Die Testfunktionen der Anzeigetafel werden von dieser Station nicht gesteuert</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>Kampfrichter %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>Wertung bearbeiten - Technische Wertung</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>Wertung bearbeiten - Künstlerische Wertung</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>Technische Wertung — %1, %2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>Künstlerische Wertung — %1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Wertung %1</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Wettkampf-Assistent</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Wettkampfname:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Wettkampfart:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Pflicht:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Technik:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Altersklassen</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Wettkampf einrichten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Pflichtwertung eingeben:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Wettkampfname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Wettkampf öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Wettkampf bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Wettkampf kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Wettkampf löschen</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>„%1“ abgelehnt: keine Strafpunkte von 0 bis 10, bitte neu eingeben</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Berichte anzeigen</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Bericht wählen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wettkampf</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>&amp;PDF speichern</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Bericht:</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>Bericht&amp;ordner:</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>Berichts&amp;sprache:</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>Der Berichtsordner muss ein vollständiger Pfad sein, der mit „/“ beginnt: „%1“ ist keiner.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Bericht gedruckt</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 Berichte gedruckt</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 Berichte geschrieben, jeder im Ordner seines Wettkampfs in %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Berichtsordner</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Ergebnisse Pflicht</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Ergebnisse Technische Kür (nach Auslosung)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Ergebnisse Technische Kür (nach Platz)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Ergebnisse Freie Kür (nach Auslosung)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Ergebnisse Freie Kür (nach Platz)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Wertungen und Korrekturen</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Wertungsbögen</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Achtung: Die Einstellungen von Aquavox und der Konsole unterscheiden sich, wählen Sie, welche gelten:</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>Einstellungen wählen:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>Die Einstellungen der Konsole verwenden</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>Die Einstellungen der Station verwenden</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>Numerisch (feste Stellen)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Anzahl Zeilen:</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>Tageszeit-Modus:</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>Multisport-Anzeige:</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>Führende Schwimmerin zeigen:</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>Druckerprotokoll</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>Anschlüsse der Zeitmessung</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>Anschluss Veranstaltungsverwaltung:</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>RTD-Anschluss:</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>Anschluss Anzeigetafel:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitmessung</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>FEHLER: Einstellungen können nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Fehler beim Einrichten der Zeitmessung</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>Die Strafpunkte konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>verworfen: %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>out</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Bedienungsanleitung</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wettkampf</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Kür</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Einzelheiten</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>Meldungen &amp;importieren...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>&amp;Veranstaltung exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>&amp;Ergebnisse exportieren...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>&amp;Geräte der Kampfrichter...</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
</context>
<context>
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>Veranstaltung exportieren</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>Veranstaltungsdateien (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>Die Veranstaltung wurde nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>Ergebnisdateien nach %2 geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Eine Sicherung kann bei offener Bewertung nicht wiederhergestellt werden! Bewertung beenden oder Zurück zu Weiter wählen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Aquavox wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>&amp;Heartbeats zeigen</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll zeigen</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>Frühere Zeilen laden</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>Text im Rahmen oder in seiner Bedeutung</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>Angehalten: 1 neuer Rahmen zurückgehalten</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>Angehalten: %n neuer Rahmen zurückgehalten</numerusform>
            <numerusform>Angehalten: %n neue Rahmen zurückgehalten</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>, 1 älterer nur im Protokoll</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>, %n älterer nur im Protokoll</numerusform>
            <numerusform>, %n ältere nur im Protokoll</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>Das Rahmenprotokoll %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 unlesbare Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n unlesbare Zeile</numerusform>
            <numerusform>%n unlesbare Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 überlange Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n überlange Zeile</numerusform>
            <numerusform>%n überlange Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>Im Protokoll ausgelassen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>Die letzte Zeile wird noch geschrieben und nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
        <translation>&amp;Anschluss:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Datenbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parität:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stoppbits:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Flusssteuerung:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Gesamtwertung</translation>
    </message>
</context>
<context>
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>Warum der Wert korrigiert wird (Pflicht)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>Pflicht: die Ergebnisse sind offiziell</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>Ein Grund ist nötig: %1. Die Korrektur macht sie wieder inoffiziell.</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>Eine Korrektur braucht einen Grund: Geben Sie im Feld Grund an, warum der Wert geändert wird.</translation>
    </message>
</context>
<context>
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Zeitgrenzen der Technischen Kür:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Zeitgrenzen der Freien Kür:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Landzeit:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Landstrafe:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Kürzeit:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Kürstrafe:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Toleranz:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Gruppenzeit:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Gruppenstrafe:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Kampfrichter:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Kampfgerichte:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Wettkampf einrichten</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Str. Gruppe</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Str. Zeit</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Str. Technik</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Kür</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Gruppenzeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Durch das gestutzte Mittel gestrichen</translation>
    </message>
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Nur Kombinationswettkämpfe: Bleibt die Gruppenzeit einer Kombination unter dem Zeitlimit des Wettkampfs, erhält sie den Gruppenstrafabzug.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Kür-Uhr starten</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Kür-Uhr anhalten</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Land-Uhr starten</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Land-Uhr anhalten</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Gruppenzeit-Uhr starten</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Gruppenzeit-Uhr anhalten</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Uhren nullen</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Anzeigetafel: Technik</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Anzeigetafel: Künstlerisch</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Anzeigetafel: Gesamt</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Anzeigetafel: leer</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>Die aktuelle Meldung konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>Es muss eine aktuelle Schwimmerin oder einen aktuellen Schwimmer geben!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>Die nächste Meldung konnte nicht aktiviert werden: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>Der Wettkampf ist beendet!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>FEHLER: Es muss eine aktive Meldung geben! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>Die bewertete Meldung steht nicht mehr in der Startreihenfolge; nichts wurde gespeichert. Wählen Sie Zurück zu Weiter.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Die Wertung konnte nicht gespeichert werden: %1
Die Bewertung bleibt offen.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Zurück zu Weiter konnte nicht protokolliert werden: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Zustand kann bei offener Bewertung nicht gewechselt werden! Bewertung beenden oder Zurück zu Weiter wählen</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>FEHLER: Es muss eine aktuelle Meldung geben!</translation>
    </message>
</context>
<context>
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>Verlauf - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>Für %1 sind keine Änderungen aufgezeichnet.</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>Änderungen von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>Änderungen von %1, neueste zuerst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (Korrektur)</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Kür</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>Kampfgerichtswertung</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Technische Strafpunkte</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Zeitstrafpunkte</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Gruppenstrafpunkte</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Pflichtwertung</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Gruppenbonus</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>Startreihenfolge</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>Losnummer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>Ergebnisse bestätigt</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>Bestätigung zurückgezogen</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1, Kampfgericht %2, Kampfrichter %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Altersklasse</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>Zeilenanzahl</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>Anschlussart der Anzeigetafel</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>Anschlussart RTD</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>Anschlussart der Wettkampfverwaltung</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>Protokoll auf Drucker</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>Mehrsportanzeige</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>Kein Rahmen: kein SOH am Anfang oder kein STX nach dem Kopf</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>Kein Rahmen: seine Größe weicht von der angegebenen Datenlänge ab</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>Kein Rahmen: kein EOT am Ende</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>Kein Rahmen: falsche Prüfzeichen</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>Kein Rahmen: eine Wertung, deren Kampfrichter nicht zweistellig ist</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>keine Wertung</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>Kampfrichter %1, Kampfgerichtscode „%2“: %3 (ignoriert: kein solches Kampfgericht)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>Kampfrichter %1, Kampfgericht %2: %3 (kein solcher Kampfrichter)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>Kampfrichter %1, Kampfgericht %2: %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Wertungen</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>Los %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>technisch</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (Seite %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (Seite %1, %2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>, %1 Datenbytes statt %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>; Kampfgericht %1: %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Nächste Meldung</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>Wertung übernommen</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>Zurück zum Nächsten</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>Zu wertende Meldung</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>; Strafpunkte %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>Anzeigetafel: leere Seite</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>Anzeigetafel: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>, Platz %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>Kampfrichterstatus: Wertungen eingegangen von Kampfgericht 1: %1; Kampfgericht 2: %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>Konsoleneinstellungen, zu kurz zum Lesen (%1 Zeichen)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>Konsoleneinstellungen: Zeilenanzahl %1, Mehrsportanzeige %2, Anschlussart der Anzeigetafel %3, Anschlussart RTD %4, Anschlussart der Wettkampfverwaltung %5, Protokoll auf Drucker %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>Von der Konsole abgelehnt</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>Ablehnung eines Rahmens, der die Prüfungen nicht bestand</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>Verbindung wiederhergestellt</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Lebenszeichen</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>Konsole zurücksetzen</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>Fragt die Konsoleneinstellungen ab</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>Kampfrichter pro Kampfgericht: %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>Kampfgerichte: %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (an der Station eingegeben)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>Einstellung: %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>Rotes Licht: die Konsole meldet die Verbindung verloren</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>Nachricht %1 (von der Station nicht verwendet), Parameter %2, %3 Datenbytes</translation>
    </message>
</context>
<context>
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Freie Kür</translation>
    </message>
</context>
<context>
    <name>events</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Duett</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>FEHLER: Der Wettkampf kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Ungültige Wertung, bitte neu eingeben</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>Wasserzeichen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Banner konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Kopfbild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>FEHLER: Die Prozentsätze ergeben nicht 100 %!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>FEHLER: Ein Wettkampf nur aus Pflicht ist nicht möglich!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>FEHLER: Der Wettkampf braucht einen Namen!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>FEHLER: Der Wettkampf braucht eine Art!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>FEHLER: Es gibt bereits einen Wettkampf mit diesem Namen!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>Ungültige Landzeit!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>Ungültige Landstrafe!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>Ungültige Kürtoleranz!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>Ungültige Kürstrafe!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>Ungültige Kürzeit!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>Ungültige Gruppenzeit!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>Ungültige Gruppenstrafe!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>Bitte einen Wettkampf zum Öffnen auswählen!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>Bitte einen Wettkampf zum Löschen auswählen!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>Der aktuelle Wettkampf wird neu geöffnet. Fortfahren?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>Neuer Datensatz kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>Ein geöffneter Wettkampf kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>FEHLER beim Löschen des Wettkampfs!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>FEHLER: Die Pflichtwertungen konnten nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Bitte einen Nachnamen eingeben oder Abbrechen drücken</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>Diese Meldung steht bereits in der Startreihenfolge!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>Die Losnummer muss eine ganze Zahl sein, oder Abbrechen drücken</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Altersklasse der Meldung wählen: Der Wettkampf wertet nach Altersklassen.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>FEHLER: Bitte die zu löschende Meldung auswählen!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Fehler: Bitte eine Meldung auswählen!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>Die oberste Meldung kann nicht nach oben verschoben werden!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>Die unterste Meldung kann nicht nach unten verschoben werden!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>FEHLER beim Löschen aus der Startreihenfolge!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>FEHLER: Die Startreihenfolge konnte nicht geändert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>FEHLER: Der Verein existiert bereits</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Achtung: Mit diesem Verein werden auch alle seine Schwimmerinnen und Schwimmer gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>Der Verein UNATTACHED kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Es gibt bereits eine neue, nicht zugeordnete Schwimmerin bzw. einen Schwimmer; bitte diesen Eintrag ändern</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>FEHLER: Diese Schwimmerin bzw. dieser Schwimmer existiert bereits</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>FEHLER: Die Änderung konnte nicht gespeichert werden; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Namen des Schiedsrichters eingeben: Die Ergebnisse werden in seinem Namen bestätigt.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>die Ergebnisse von „%2“ (%1) sind offiziell (bestätigt von %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>&amp;Ergebnisse bestätigen...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>Es gibt keinen Wettkampf, dessen Ergebnisse bestätigt werden könnten.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>Der Wettkampf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>%1 von „%2“</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>%1 von „%2“ wird in diesem Wettkampf nicht geschwommen: Es gibt keine Ergebnisse zu bestätigen.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Eine Meldung für %1 wird gerade bewertet. Übernehmen Sie sie oder wählen Sie Zurück zu Weiter, bevor die Ergebnisse bestätigt werden.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>%1 von „%2“ hat keine Meldungen: Es gibt keine Ergebnisse zu bestätigen.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>1 Meldung für %1 hat noch keine Wertung.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%1 Meldungen für %2 haben noch keine Wertung.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>Die Ergebnisse so bestätigen?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>Die Ergebnisse von „%2“ (%1) wurden von %3 bestätigt, %4. Im Namen von %5 erneut bestätigen?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>Die Bestätigung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>Die Ergebnisse von „%2“ (%1) sind offiziell: bestätigt von %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Wettkampf:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Kür:</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Ergebnisse jetzt:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Schiedsrichter:</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>Die Bestätigung macht die Ergebnisse der Kür auf jeder Seite, jedem PDF und jeder Live-Seite offiziell. Eine spätere Korrektur braucht einen Grund und macht sie wieder inoffiziell.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Bestätigen</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Ergebnisse bestätigen</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>The event swims no routine.</source>
        <translation>Der Wettkampf hat keine Kür.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Technischer Wert</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Ausführung</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Künstlerischer Eindruck</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Gesamteindruck</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Strafpunkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Veranstaltungsdaten...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>Die Veranstaltungsdaten konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Name der Veranstaltung:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Erster Tag:</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>&amp;Letzter Tag:</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Sie stehen über jeder Berichtsseite, jedem PDF und jeder Live-Seite. Für eine eintägige Veranstaltung den letzten Tag auf Keiner lassen.</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Veranstaltungsdaten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Auch den ersten Tag der Veranstaltung angeben oder den letzten Tag auf Keiner lassen.</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>Der letzte Tag liegt vor dem ersten Tag.</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Station anzeigen in:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Deutsche Übersetzung: erste Fassung der Aquavox-Entwickler. Eine Durchsicht durch Muttersprachler ist willkommen.</translation>
    </message>
</context>
<context>
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>Reihenfolge der Technischen Kür beibehalten</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>Umgekehrte Platzierung der Technischen Kür</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>Technik, Frei</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>The import could not begin: %1</source>
        <translation>Der Import konnte nicht beginnen: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>Abgelehnte Zeilen der Datei: %1; nichts wurde importiert</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>Der Import ist fehlgeschlagen, nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1; nichts kann importiert werden.</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>Hinzuzufügen: Meldungen %1, Schwimmerinnen und Schwimmer %2, Vereine %3; Zeilen bereits in der Veranstaltung: %4; abgelehnte Zeilen: %5.</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>Solange eine Zeile abgelehnt ist, wird nichts importiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>„%1“ als %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>der für die ganze Datei gewählte Wettkampf</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>die für die ganze Datei gewählte Kür</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>Die Startreihenfolge kann nicht ausgelost werden, solange die Wertung offen ist.</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>Die Startreihenfolge kann nicht ausgelost werden: eine Meldung dieser Kür ist bereits gewertet.</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>Die Kür hat keine Meldungen zum Auslosen.</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>Nur die Freie Kür kann der Reihenfolge oder Platzierung der Technischen Kür folgen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>der Wettkampf „%1“ ist nicht in der Veranstaltung</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>die Altersklasse „%1“ gehört nicht zum Wettkampf (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>der Wettkampf hat kein Datum, daher ergibt das Geburtsjahr keine Altersklasse</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>keine Altersklasse des Wettkampfs (%1) passt zum Geburtsjahr %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>ein Gruppenbonus ist angegeben, aber der Wettkampf ist kein Gruppenwettkampf</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>Technik bereits in Zeile %1</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>Technik bereits in der Veranstaltung</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>Frei bereits in Zeile %1</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>Frei bereits in der Veranstaltung</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>die Altersklasse „%1“ weicht von der der Meldung („%2“) in ihrer anderen Kür ab</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>die Losnummer %1 gehört %2 in Zeile %3, in der Technischen Kür</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>die Losnummer %1 gehört %2 in der Veranstaltung, in der Technischen Kür</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>die Losnummer %1 gehört %2 in Zeile %3, in der Freien Kür</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>die Losnummer %1 gehört %2 in der Veranstaltung, in der Freien Kür</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>bereits in Zeile %1</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>bereits im Kader des Vereins</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>neuer Verein „%1“</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>der Wettkampf ist leer</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>die Kür „%1“ ist keine von technical, free, both oder member</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>der Nachname ist leer</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>ein Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>ein Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>der Verein enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>der Vereinsname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>die Vereinsabkürzung „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>das Geburtsjahr „%1“ ist kein Jahr</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>die Losnummer „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>der Gruppenbonus „%1“ ist nicht 0, 0.25, 0.50, 0.75 oder 1</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>die Pflichtwertung „%1“ ist keine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(oder %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>Die Datei ist leer: sie braucht eine Kopfzeile, die ihre Spalten benennt</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>; bekannte Spalten sind %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>die Spalte „%1“ ist keine bekannte Spalte</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>die Spalte „%1“ ist zweimal genannt („%2“ und „%3“)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>die Spalte „%1“ fehlt</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>die Spalte „%1“ fehlt (oder wählen Sie sie für die ganze Datei)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>%1 Felder, die Kopfzeile nennt %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>die Datei ist UTF-16-Text; speichern Sie sie als UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>die Datei ist kein UTF-8-Text; speichern Sie sie als UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>nach einem schließenden Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>Die Datei %1 ist zu groß für den Import (%2 MB; die Grenze ist %3 MB)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>Die Veranstaltung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>Die Startreihenfolge konnte nicht ausgelost werden: %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>Die Startreihenfolge konnte nicht ausgelost werden; nichts wurde geändert. %1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - Freie Kür</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - Technische Kür</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>Ausgelost am (UTC):</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Auslosungsprotokoll</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>Startreihenfolge auslosen</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Kür</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Auslosen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>Startreihenfolge mit Startwert %1 ausgelost. %2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>Startreihenfolge mit Startwert %1 ausgelost. Auslosungsprotokoll: %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>Meldungen importieren</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>Wettkampf für Zeilen ohne Wettkampf</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>Kür für Zeilen ohne Kür</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Wettkampf:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Kür:</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>Wie die Spalten gelesen wurden</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>Zeilen der Datei und was jede bewirkt</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>Meldungen (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>Warten auf die nächste Meldung</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>%1 erhalten für </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>%1 übernommen für </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Kein Netz: die Wertung wird erneut gesendet.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>Wartet auf Senden: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netz</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Eine Wertung reicht von 0.0 bis 10.0, in Zehnteln.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>Es wird keine Meldung gewertet.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Kampfrichter %1 — Kampfgericht %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Kampfrichter</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Gerät des Kampfrichters</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>Am Tisch angezeigte PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>Dieses Gerät ist keinem Kampfrichterplatz zugeordnet. Bitte am Tisch nach einer PIN fragen.</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>Die Wertung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>Der Kampfrichterplatz konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>Falsche PIN.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Zu viele falsche PINs. In einer Minute erneut versuchen.</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>Es wird keine Meldung gewertet; die Wertung wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>Diese Meldung wird nicht mehr gewertet; die Wertung wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>Dieser Platz wertet die laufende Übung nicht.</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>Dieser Platz nimmt Wertungen nur von seiner Konsole an; die Wertung wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>Keine Wertung gesendet: Eine Wertung reicht von 0.0 bis 10.0, in Zehnteln.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>„%1“ ist keine Wertung: Eine Wertung reicht von 0.0 bis 10.0, in Zehnteln.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>„%1“ ist keine Wertung.</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>Kampfrichter %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>keines; PIN nach %1 Fehlversuchen ungültig.</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>keines; PIN abgelaufen (%1 Minuten unbenutzt).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>Kampfrichter %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>Geräte der Kampfrichter</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>Wo sich die Geräte der Kampfrichter verbinden</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>Plätze der Kampfrichter</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>Noten von</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>Einmal-PIN des Platzes</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>QR-Code der Kampfrichterseite</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>&amp;Neue PIN</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>Neue PIN für den Platz</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Widerrufen</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>Gerät des Platzes widerrufen</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>HTTPS-Zertifikatsdatei</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>HTTPS-Schlüsseldatei</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>&amp;HTTPS verwenden</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>HTTPS mit diesem Zertifikat und Schlüssel anbieten</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>Sind beide Dateien leer, laufen die Seiten wieder über einfaches HTTP.</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>HTTPS-Zertifikat (PEM):</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>HTTPS-Schlüssel (PEM):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>Die Geräte der Kampfrichter erreichen die Station über den Live-Ergebnis-Server, der aus ist. Schalten Sie ihn zuerst unter „Optionen“ &gt; „Live-Ergebnisse...“ ein.</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>Die Kampfrichter öffnen %1 und koppeln sich mit der PIN ihres Platzes.
Die Noten werden verschlüsselt übertragen (HTTPS).</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>Die Kampfrichter öffnen %1 und koppeln sich mit der PIN ihres Platzes.
Die Noten werden unverschlüsselt im lokalen Netz übertragen.</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>gekoppelt, anwesend</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>gekoppelt, verloren</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1: %2 Für eine andere drücken Sie Neue PIN.</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>Noten von, %1</translation>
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
        <translation>Die Sperrdatei der Veranstaltung %1 kann nicht geöffnet werden (%2), daher kann die Veranstaltung nicht vor einer zweiten Station geschützt werden. Prüfen Sie die Rechte des Datenordners.</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>Die Veranstaltung in %1 ist bereits in einer anderen Aquavox-Station geöffnet.</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 läuft bereits!</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>Die Sperrdatei der Station %1 kann nicht geöffnet werden (%2).</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>Protokoll unlesbar</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>Protokoll bei Eintrag %1 unterbrochen (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>Protokoll stimmt nicht mit den gespeicherten Wertungen überein (Werte: %1)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>Protokoll stimmt nicht mit den gespeicherten Wertungen überein (Werte: %1)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>Protokoll geprüft</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Startreihenfolge – Technische Kür</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Startreihenfolge – Freie Kür</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Startliste</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Auslosung</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Schwimmerin</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>. Record head: %1</source>
        <translation>. Kopf des Protokolls: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Änderungsprotokoll: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Offene Altersklasse</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>Wertungen in Klammern wurden beim gestutzten Mittel gestrichen.</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Kampfgericht</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Techn. Str.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Zeit-Str.</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Gruppen-Str.</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Noch nicht gewertet</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Wertungen der Kampfgerichte</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Technische Strafpunkte</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Zeitstrafpunkte</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Gruppenstrafpunkte</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Gruppenbonus</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Kür gesamt</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Gewichtet (%1 %)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>; Grund: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, Kampfrichter %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Wertung %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Korrektur, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Ergebnisse Pflicht</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Ergebnisse Technische Kür – nach Auslosung</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Ergebnisse Technische Kür – nach Platz</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Ergebnisse Freie Kür – nach Auslosung</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Ergebnisse Freie Kür – nach Platz</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Wertungen und Korrekturen</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Wertungsbögen</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Schiedsrichter</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Chefprotokollführer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Kopf des Protokolls: %1</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>Inoffiziell</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Offiziell — bestätigt von %1</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>Protokoll geprüft</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>Protokoll unlesbar</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Pflichtwertung</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>Die Berichtsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>das Logo fehlt im Programm</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>Startreihenfolge der Technischen Kür verwenden?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>Der Wettkampf „%1“ kann nicht gelesen werden; sein Bericht wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>%1 kann nicht geschrieben werden: Das PDF konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>Der Bericht von „%1“ konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>Jetzt &amp;sichern</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>Sicherungs&amp;einstellungen...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>Es wurde keine Sicherung angelegt: %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>Die Veranstaltung wurde gesichert nach %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>In %1 gibt es keine Sicherung</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>Eine Sicherung der Veranstaltung konnte nicht angelegt werden (%1). Die Bewertung geht weiter; prüfen Sie den Sicherungsordner unter Datei &gt; Sicherungseinstellungen...</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Sicherungseinstellungen</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>Sicherungsordner:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>Innerhalb von 10 Sekunden nach jeder übernommenen Wertung und jeder Änderung wird eine Kopie der Veranstaltung angelegt; die letzten 20 und eine pro Stunde werden aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

In %1 gibt es keine Sicherung der Veranstaltung.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

Die neueste Sicherung ist %1. Jetzt eine Sicherung an ihre Stelle setzen? Die beschädigte Datei wird vorher beiseitegelegt. (Ohne Fenster: beenden und aquavox restore &quot;%1&quot; ausführen)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>Die Veranstaltungsdatei %1 ist beschädigt: %2. Es werden keine Wertungen mehr darin gespeichert.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

Die neueste Sicherung ist %1. Datei &gt; Aus Sicherung wiederherstellen... setzt eine Sicherung an ihre Stelle; die beschädigte Datei wird vorher beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>Bewertung angehalten: %1. </translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>Die Station konnte die Veranstaltung nicht zurücklegen (%1) und speichert daher nichts mehr. Schließen Sie die Station nicht: Sie hält noch jede übernommene Wertung. Geben Sie den Datenordner frei und wählen Sie Datei &gt; Jetzt sichern.</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>Die Veranstaltung, wie diese Station sie hielt, mit jeder übernommenen Wertung, liegt wieder unter %1.</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> Die dort gefundene Datei wird als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> Die letzte Änderung wurde nicht gespeichert: Wiederholen Sie sie (erneut Übernehmen drücken oder den Befehl wiederholen).</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>Die Dateien der Veranstaltung waren für andere Benutzer lesbar und gehören jetzt allein dem Benutzer (Ordner 0700, Dateien 0600): %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Die Veranstaltungsdatei %1 fehlt, aber der Sicherungsordner %2 enthält Kopien einer Veranstaltung.

Die neueste fehlerfreie Kopie (%3) an ihre Stelle setzen? Ja stellt sie wieder her; Nein beginnt eine neue, leere Veranstaltung.</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Die Veranstaltungsdatei %1 ist leer, aber der Sicherungsordner %2 enthält Kopien einer Veranstaltung.

Die neueste fehlerfreie Kopie (%3) an ihre Stelle setzen? Ja stellt sie wieder her; Nein beginnt eine neue, leere Veranstaltung.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>Änderungsprotokoll: nicht geprüft (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>Das Änderungsprotokoll der Veranstaltung konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>Änderungsprotokoll: %1, Kopf %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Änderungsprotokoll: %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>Das Änderungsprotokoll der Veranstaltung ist nicht schlüssig: %1. Aus dieser Veranstaltung gedruckte Ergebnisse lassen sich damit nicht belegen; aquavox check sagt mehr.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 Wert weicht ab</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n Wert weicht ab</numerusform>
            <numerusform>%n Werte weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>Die gespeicherten Wertungen passen nicht zum Änderungsprotokoll der Veranstaltung: %1, der erste in %2 (%3), %4: %5 ist %6, das Protokoll sagt %7. Die Veranstaltungsdatei wurde außerhalb der Station geändert; aquavox check listet jeden Wert.</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>keine (es gibt keine Veranstaltungsdatei)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>unbekannt (die Datei kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>Die Veranstaltung durch die Sicherung vom %1 ersetzen?
Bewertete Meldungen in der Sicherung: %2
Bewertete Meldungen jetzt in der Veranstaltung: %3
Die aktuelle Veranstaltungsdatei wird vorher beiseitegelegt.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wettkämpfe</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>Bewertete Meldungen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>Die aktuelle Veranstaltungsdatei wird vorher beiseitegelegt; nichts wird gelöscht.</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>Die Sicherung %1 ist eine Kopie einer anderen Veranstaltung, nicht der in %2. Trotzdem an ihre Stelle setzen? Die aktuelle Veranstaltungsdatei wird vorher beiseitegelegt.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>Die Veranstaltung wurde aus %1 wiederhergestellt. Die ersetzte Datei wird als %2 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Ausführung</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Gesamteindruck</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Technischer Wert</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Künstlerischer Eindruck</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>All judges scores must be entered!</source>
        <translation>Die Noten aller Kampfrichter müssen eingegeben werden!</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>Ungültige Technik-Summe!</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>Ungültige Künstlerische Summe!</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Kein Wettkampf geöffnet: Wettkampf &gt; Neuer Wettkampf... (Strg+N) oder Wettkampf öffnen... (Strg+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>Keine Meldungen in der Startreihenfolge: Hinzufügen (Strg+A) unter der Liste, oder Rechtsklick auf die Liste &gt; Meldung hinzufügen</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>Zeile %1 von %2 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Kein Anschluss eingerichtet: Optionen &gt; Verbindung... &gt; Einrichten</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>Anschluss %1 lässt sich nicht öffnen: Optionen &gt; Verbindung... &gt; Einrichten</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Keine Antwort seit %1 s</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>Warte auf die Konsole an %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>Konsole antwortet</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Duett</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombination</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Technische Kür</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Freie Kür</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>Inoffiziell</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Offiziell — bestätigt von %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offene Klasse</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Wettkämpfe</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Protokollkopf: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Altersklasse</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Strafp.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Live-Ergebnisse</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Noch keine Wettkämpfe.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>Wird gewertet</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Seite %1 von %2:</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>Keine Rangliste auf dieser Seite.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Noch keine Meldungen.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Freie Kür: Startliste</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Technische Kür: Startliste</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>Warten auf die Anzeigetafel</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Noch nicht gewertet</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Strafpunkte %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Gesamtwertung %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Ordner für die Live-Seiten</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Live-Ergebnisse</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Live-Ergebnisse im Netzwerk anbieten</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Netzwerkadresse zum Anbieten</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Alle Schnittstellen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Adresse der Live-Seiten</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR-Code der Adresse</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Ordner, in den die Seiten auch geschrieben werden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Sekunden, die die Videoeinblendung ein Ergebnis zeigt</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Seiten auch schreiben nach:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>Videoeinblendung zeigt ein Ergebnis für:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Die Seiten und ihre Live-Aktualisierungen nutzen nur diesen Port. Jeder im Netzwerk kann sie lesen; über sie lässt sich nichts ändern.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>Live-Ergebnisse sind aus.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>Zuschauer öffnen %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>Live-Ergebnisse werden nicht angeboten: %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>&amp;Live-Ergebnisse...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>HTTPS kann nicht verwendet werden: %1</translation>
    </message>
</context>
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in der Altersklasse </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>Kein Wettkampf ist geöffnet.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>Keine Meldung ist aktuell.</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Letzte Wertung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>Keine weitere Meldung danach.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Videoeinblendung</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>Sprecher</translation>
    </message>
</context>
</TS>
