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
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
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
</TS>
