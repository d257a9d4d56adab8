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
