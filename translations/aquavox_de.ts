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
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>„%1“ abgelehnt: keine Strafpunkte von 0 bis 10, bitte neu eingeben</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Choose settings:</source>
        <translation>Einstellungen wählen:</translation>
    </message>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Achtung: Die Einstellungen von Aquavox und der Konsole unterscheiden sich, wählen Sie, welche gelten:</translation>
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
        <source>Timer</source>
        <translation>Zeitmessung</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>FEHLER: Einstellungen können nicht gespeichert werden!</translation>
    </message>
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
        <translation>Eine Sicherung kann bei offener Bewertung nicht wiederhergestellt werden! Bewertung beenden oder Back to Next wählen</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Aquavox wirklich beenden?</translation>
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
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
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
