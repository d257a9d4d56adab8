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
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier : %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Voir les rapports</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Choisir un rapport</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>Enregistrer en &amp;PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Rapport :</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>&amp;Dossier des rapports :</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Langue des rapports :</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>Le dossier des rapports doit être un chemin complet commençant par « / » : « %1 » ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Rapport imprimé</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 rapports imprimés</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 rapports écrits, chacun dans le dossier de son épreuve dans %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Dossier des rapports</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Ordre de passage</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Résultats des figures imposées</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Résultats ballet technique (par tirage)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Résultats ballet technique (par classement)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Résultats ballet libre (par tirage)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Résultats ballet libre (par classement)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Résultats finaux</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notes et corrections</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Feuilles de notes</translation>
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
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Épreuves de combiné seulement : un combiné dont le temps d&apos;équipe reste sous la limite de l&apos;épreuve reçoit la pénalité d&apos;équipe.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Démarrer le chrono du ballet</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Arrêter le chrono du ballet</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Démarrer le chrono du bord</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Arrêter le chrono du bord</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Démarrer le chrono du temps d&apos;équipe</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Arrêter le chrono du temps d&apos;équipe</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Remettre les chronos à zéro</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Ballet technique</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Ballet libre</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Tableau : technique</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Tableau : artistique</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Tableau : total</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Tableau : vide</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>. Tête du registre : %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registre des modifications : %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Classement</translation>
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
        <source>Open age group</source>
        <translation>Catégorie d&apos;âge open</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>Les notes entre parenthèses ont été écartées par la moyenne tronquée.</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Ballet libre</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Ballet technique</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Jury</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Pén. tech.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Pén. temps</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Pén. équipe</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Pas encore noté</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Notes des jurys</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Pénalité technique</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Pénalité de temps</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Pénalité d&apos;équipe</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonus d&apos;équipe</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Total du ballet</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Pondéré (%1 %)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation> ; motif : %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, juge %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Correction, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Résultats des figures imposées</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Résultats ballet technique – par tirage</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Résultats ballet technique – par classement</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Résultats ballet libre – par tirage</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Résultats ballet libre – par classement</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Résultats finaux</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notes et corrections</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Feuilles de notes</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Juge-arbitre</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Secrétaire principal</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Tête du registre : %1</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>Non officiel</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Officiel — confirmé par %1</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>registre vérifié</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>registre illisible</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Note des figures imposées</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de rapport « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>impossible à créer</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>le logo manque dans le programme</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>Utiliser l&apos;ordre de passage du ballet technique ?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>Impossible de lire l&apos;épreuve « %1 » ; son rapport n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>Impossible d&apos;écrire %1 : le PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>Impossible d&apos;écrire %1 : le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>Le rapport de « %1 » n&apos;a pas pu être imprimé.</translation>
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
