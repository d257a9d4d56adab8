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
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>Refusé : ce n&apos;est pas une note de 0 à 10, veuillez la saisir à nouveau</translation>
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
    <message>
        <source>Event Order</source>
        <translation>Ordre de passage</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Effectifs</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Clubs</translation>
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
        <translation>Prénom Nom</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>Nom, Prénom</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>Nom, Initiale.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Abréviation</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>Options de sortie de l&apos;affichage :</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>Nom de la nageuse / du nageur :</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Nom du club :</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>Impossible d&apos;enregistrer les réglages !</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>Modifier les pénalités :</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>Pénalités — %1, %2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Technique :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Équipe :</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Toutes les catégories d&apos;âge</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Catégorie d&apos;âge open</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Catégorie d&apos;âge :</translation>
    </message>
</context>
<context>
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>Cycle marche\arrêt</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>Afficher les chiffres</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>Afficher l&apos;adresse</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>Les fonctions de test du tableau d&apos;affichage ne sont pas pilotées par ce poste</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>Juge %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>Modifier la note - Note technique</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>Modifier la note - Note artistique</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>Note technique — %1, %2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>Note artistique — %1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Note %1</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>« %1 » refusé : ce n&apos;est pas une pénalité de 0 à 10, veuillez la saisir à nouveau</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Choose settings:</source>
        <translation>Choisir les réglages :</translation>
    </message>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Attention : les réglages d&apos;Aquavox et de la console diffèrent, choisissez lesquels utiliser :</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>Utiliser les réglages de la console</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>Utiliser les réglages du poste</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ERREUR : impossible d&apos;enregistrer les réglages !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>Numérique (chiffres fixes)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Nombre de lignes :</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>Mode heure du jour :</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>Affichage multisport :</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>Afficher la nageuse en tête :</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>Journal sur imprimante</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>Configuration des ports du chronomètre</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>Port du gestionnaire de compétition :</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>Port RTD :</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>Port du tableau d&apos;affichage :</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Erreur lors de la configuration du chronomètre</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>Les pénalités n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
</context>
<context>
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>rejeté : %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>out</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Guide de l&apos;opérateur</translation>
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
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossible de restaurer une sauvegarde pendant la notation ! Terminez la notation ou choisissez Back to Next</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Voulez-vous vraiment quitter Aquavox ?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>texte de la trame ou de sa signification</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>En pause : 1 nouvelle trame retenue</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>En pause : %n nouvelle trame retenue</numerusform>
            <numerusform>En pause : %n nouvelles trames retenues</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>, 1 plus ancienne seulement dans le journal</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>, %n plus ancienne seulement dans le journal</numerusform>
            <numerusform>, %n plus anciennes seulement dans le journal</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>Le journal des trames %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 ligne illisible</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n ligne illisible</numerusform>
            <numerusform>%n lignes illisibles</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 ligne trop longue</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n ligne trop longue</numerusform>
            <numerusform>%n lignes trop longues</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>Omis du journal : %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>La dernière ligne est encore en cours d&apos;écriture et n&apos;est pas affichée.</translation>
    </message>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>Afficher les &amp;battements</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>Charger les lignes précédentes</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Journal :</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Matériel (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Logiciel (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Contrôle de flux :</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>Pourquoi la valeur est corrigée (obligatoire)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>Obligatoire : les résultats sont officiels</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>Un motif est nécessaire : %1. La correction les rend à nouveau non officiels.</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>Une correction demande un motif : indiquez dans la case Motif pourquoi la valeur change.</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Restants</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Pén. équipe</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Pén. temps</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Pén. tech.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Ballet</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Temps équipe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Rendre actif</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Écartée par la moyenne tronquée</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>L&apos;engagement en cours n&apos;a pas pu être changé : %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>Il faut une nageuse ou un nageur en cours !</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>L&apos;engagement suivant n&apos;a pas pu être rendu actif : %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>L&apos;épreuve est terminée !</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>ERREUR : il faut une nageuse ou un nageur actif ! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>L&apos;engagement noté n&apos;est plus dans l&apos;ordre de passage ; rien n&apos;a été enregistré. Choisissez Back to Next.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>La note n&apos;a pas pu être enregistrée : %1
La notation reste ouverte.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Back To Next n&apos;a pas pu être consigné : %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossible de changer d&apos;état pendant la notation ! Terminez la notation ou choisissez Back to Next</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERREUR : il faut une nageuse ou un nageur en cours !</translation>
    </message>
</context>
<context>
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>Ballet technique</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Ballet libre</translation>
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
<context>
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>&amp;Réglages de sauvegarde...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Res&amp;taurer une sauvegarde...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>Aucune sauvegarde n&apos;a été faite : %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>La compétition a été sauvegardée dans %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>Il n&apos;y a aucune sauvegarde dans %1</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>Une sauvegarde de la compétition n&apos;a pas pu être faite (%1). La notation continue ; vérifiez le dossier de sauvegarde dans Fichier &gt; Réglages de sauvegarde...</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Réglages de sauvegarde</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>Dossier de sauvegarde :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>Une copie de la compétition est faite dans les 10 secondes qui suivent chaque note validée et chaque modification ; les 20 dernières et une par heure sont conservées.</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

Il n&apos;y a aucune sauvegarde de la compétition dans %1.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

La dernière sauvegarde est %1. Choisir maintenant une sauvegarde à remettre en place ? Le fichier endommagé est d&apos;abord mis de côté. (Sans la fenêtre : quittez et lancez aquavox restore &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>Le fichier de compétition %1 est endommagé : %2. Plus aucune note n&apos;y est enregistrée.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

La dernière sauvegarde est %1. Fichier &gt; Restaurer une sauvegarde... remet une sauvegarde en place ; le fichier endommagé est d&apos;abord mis de côté.</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>Notation arrêtée : %1. </translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>Le poste n&apos;a pas pu remettre la compétition en place (%1) ; il n&apos;enregistre donc plus rien. Ne fermez pas le poste : il détient encore toutes les notes validées. Libérez le dossier de données et choisissez Fichier &gt; Sauvegarder maintenant.</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>La compétition telle que ce poste la détenait, avec toutes les notes validées, est de retour dans %1.</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> Le fichier qui s&apos;y trouvait est conservé sous %1.</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> La dernière modification n&apos;a pas été enregistrée : refaites-la (appuyez de nouveau sur Valider ou répétez la commande).</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>Les fichiers de la compétition étaient lisibles par d&apos;autres utilisateurs et n&apos;appartiennent plus qu&apos;à l&apos;utilisateur (dossier 0700, fichiers 0600) : %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Le fichier de compétition %1 est absent, mais le dossier de sauvegarde %2 contient des copies d&apos;une compétition.

Remettre en place la copie saine la plus récente (%3) ? Oui la restaure ; Non démarre une nouvelle compétition vide.</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Le fichier de compétition %1 est vide, mais le dossier de sauvegarde %2 contient des copies d&apos;une compétition.

Remettre en place la copie saine la plus récente (%3) ? Oui la restaure ; Non démarre une nouvelle compétition vide.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>La sauvegarde n&apos;a pas été restaurée : %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>Registre des modifications : non vérifié (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>Le registre des modifications de la compétition n&apos;a pas pu être vérifié : %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>Registre des modifications : %1, tête %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registre des modifications : %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>Le registre des modifications de la compétition n&apos;est pas intègre : %1. Les résultats imprimés depuis cette compétition ne peuvent pas être prouvés par lui ; aquavox check en dit plus.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>ballet libre</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>ballet technique</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 valeur diffère</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n valeur diffère</numerusform>
            <numerusform>%n valeurs diffèrent</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>Les notes enregistrées ne correspondent pas au registre des modifications de la compétition : %1, la première dans %2 (%3), %4 : %5 vaut %6, le registre indique %7. Le fichier de compétition a été modifié en dehors du poste ; aquavox check liste chaque valeur.</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>aucune (il n&apos;y a pas de fichier de compétition)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>inconnu (le fichier ne peut pas être lu)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>Remplacer la compétition par la sauvegarde du %1 ?
Engagements notés dans la sauvegarde : %2
Engagements notés dans la compétition actuelle : %3
Le fichier de compétition actuel est d&apos;abord mis de côté.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Épreuves</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>Engagements notés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>Le fichier de compétition actuel est d&apos;abord mis de côté ; rien n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>La sauvegarde %1 est une copie d&apos;une autre compétition, pas de celle de %2. La mettre en place malgré tout ? Le fichier de compétition actuel est d&apos;abord mis de côté.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>La sauvegarde n&apos;a pas été restaurée : %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>La compétition a été restaurée depuis %1. Le fichier remplacé est conservé sous %2</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impression générale</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Mérite technique</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impression artistique</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Générale</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artistique</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Aucune épreuve ouverte : Épreuve &gt; Nouvelle épreuve... (Ctrl+N) ou Ouvrir une épreuve... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>Aucun engagement dans l&apos;ordre de passage : Add (Ctrl+A) sous la liste, ou clic droit sur la liste &gt; Add Swimmer</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>La ligne %1 de %2 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Aucun port configuré : Options &gt; Communications... &gt; Configuration</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>Le port %1 ne peut pas être ouvert : Options &gt; Communications... &gt; Configuration</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Aucune réponse depuis %1 s</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>En attente de la console sur %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>La console répond</translation>
    </message>
</context>
</TS>
