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
        <translation>Eine Sicherung kann bei offener Bewertung nicht wiederhergestellt werden! Bewertung beenden oder Back to Next wählen</translation>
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
        <translation>Die bewertete Meldung steht nicht mehr in der Startreihenfolge; nichts wurde gespeichert. Wählen Sie Back to Next.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Die Wertung konnte nicht gespeichert werden: %1
Die Bewertung bleibt offen.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Back To Next konnte nicht protokolliert werden: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Zustand kann bei offener Bewertung nicht gewechselt werden! Bewertung beenden oder Back to Next wählen</translation>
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
        <translation>Keine Meldungen in der Startreihenfolge: Add (Strg+A) unter der Liste, oder Rechtsklick auf die Liste &gt; Add Swimmer</translation>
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
</TS>
