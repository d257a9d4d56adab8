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
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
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
</TS>
