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
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Bedienungsanleitung</translation>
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
</TS>
