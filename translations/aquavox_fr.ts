<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Système d&apos;exploitation :</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espace disque libre :</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Protocoles réseau :</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Processeur :</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>À propos d&apos;Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Pages « À propos »</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Station de notation de natation artistique</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>Modifier les &amp;figures...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Épreuve</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Ouvrir une épreuve...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Nouvelle épreuve...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Modifier l&apos;épreuve...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Copier l&apos;épreuve...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Supprimer l&apos;épreuve...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Communications...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Moniteur</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>Configuration du &amp;chronomètre...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Affichage...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>&amp;Voir les rapports...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Guide de l&apos;opérateur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>À propos de &amp;Sorv...</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Afficher la station en :</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Traduction française : première version par les développeurs d&apos;Aquavox. Relecture par un locuteur natif bienvenue.</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Ordre de passage – programme technique</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Ordre de passage – programme libre</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Liste de départ</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nageuse</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
</context>
</TS>
