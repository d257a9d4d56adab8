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
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Ajouter/insérer un engagement</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Bonus d&apos;équipe</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Club :</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Catégorie d&apos;âge :</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Numéro de tirage :</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Bonus d&apos;équipe :</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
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
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>Nom du club :</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Abréviation :</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Ajouter un club</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Supprimer le club</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nom du club</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Abrév.</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Modifier les notes de figures</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Tirer l&apos;ordre de passage...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>&amp;Ajouter un engagement</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>&amp;Insérer un engagement</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>&amp;Retirer l&apos;engagement</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>Retour à Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>Rendre a&amp;ctif</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Modifier la &amp;note</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>Note &amp;technique</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>Note &amp;artistique</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Pénalités</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figures</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>&amp;Bonus d&apos;équipe</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Modifier la &amp;catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>Modifier le &amp;tirage</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>Modifier les &amp;noms</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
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
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Club :</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Type d&apos;épreuve :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Supprimer la nageuse / le nageur</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Nouvelle nageuse / nouveau nageur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Épreuve</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Assistant d&apos;épreuve</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Nom de l&apos;épreuve :</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Type d&apos;épreuve :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figures :</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Technique :</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Catégories d&apos;âge</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Paramètres de l&apos;épreuve</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Saisir la note de figures :</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Nom de l&apos;épreuve</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Ouvrir une épreuve</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l&apos;épreuve</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Copier l&apos;épreuve</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer l&apos;épreuve</translation>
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
        <translation>Impossible de restaurer une sauvegarde pendant la notation ! Terminez la notation ou choisissez Retour à Suivant</translation>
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
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Temps limites du ballet technique :</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Temps limites du ballet libre :</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Temps au bord :</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Pénalité au bord :</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Durée du ballet :</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Pénalité de durée :</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Tolérance :</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Temps équipe :</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Pénalité équipe :</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Juges :</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Jurys :</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Paramètres de l&apos;épreuve</translation>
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
        <translation>L&apos;engagement noté n&apos;est plus dans l&apos;ordre de passage ; rien n&apos;a été enregistré. Choisissez Retour à Suivant.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>La note n&apos;a pas pu être enregistrée : %1
La notation reste ouverte.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Retour à Suivant n&apos;a pas pu être consigné : %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Impossible de changer d&apos;état pendant la notation ! Terminez la notation ou choisissez Retour à Suivant</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERREUR : il faut une nageuse ou un nageur en cours !</translation>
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
        <translation>Duo</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>ERREUR : impossible d&apos;enregistrer l&apos;épreuve !</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Note non valide, veuillez la ressaisir</translation>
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
        <source>Watermark Load FAILED</source>
        <translation>Échec du chargement du filigrane</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Échec du chargement de la bannière</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Échec du chargement de l&apos;en-tête</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>ERREUR : la somme des pourcentages n&apos;est pas 100 % !</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>ERREUR : une épreuve ne peut pas comporter que des figures !</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ERREUR : l&apos;épreuve doit avoir un nom !</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ERREUR : l&apos;épreuve doit avoir un type !</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ERREUR : une épreuve porte déjà ce nom !</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>Temps au bord non valide !</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>Pénalité au bord non valide !</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>Tolérance de durée non valide !</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>Pénalité de durée non valide !</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>Durée du ballet non valide !</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>Temps équipe non valide !</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>Pénalité équipe non valide !</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>Choisissez une épreuve à ouvrir !</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>Choisissez une épreuve à supprimer !</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>L&apos;épreuve en cours sera rouverte. Continuer ?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>Impossible d&apos;ajouter la nouvelle fiche !</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>Impossible de supprimer une épreuve ouverte !</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>ERREUR lors de la suppression de l&apos;épreuve !</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>ERREUR : les notes de figures n&apos;ont pas pu être enregistrées ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Saisissez un nom, ou appuyez sur Annuler</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>Cet engagement figure déjà dans l&apos;ordre de passage !</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>Le numéro de tirage doit être un nombre entier, ou appuyez sur Annuler</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Choisissez la catégorie d&apos;âge de l&apos;engagement : l&apos;épreuve classe par catégorie d&apos;âge.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>ERREUR : choisissez l&apos;engagement à supprimer !</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Erreur : choisissez un engagement !</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>Impossible de monter le premier engagement !</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>Impossible de descendre le dernier engagement !</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>ERREUR lors de la suppression dans l&apos;ordre de passage !</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>ERREUR : l&apos;ordre de passage n&apos;a pas pu être modifié ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>ERREUR : ce club existe déjà</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Attention : supprimer ce club supprime aussi toutes ses nageuses et tous ses nageurs. Continuer ?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>Impossible de supprimer le club UNATTACHED</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Une nouvelle nageuse ou un nouveau nageur sans affectation existe déjà : modifiez-la ou modifiez-le</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>ERREUR : cette nageuse ou ce nageur existe déjà</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>ERREUR : la modification n&apos;a pas pu être enregistrée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Saisissez le nom du juge-arbitre : les résultats sont validés en son nom.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>technique</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>les résultats du ballet %1 de « %2 » sont officiels (validés par %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>&amp;Valider les résultats...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>Aucune épreuve n&apos;a de résultats à valider.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>L&apos;épreuve ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>le ballet %1 de « %2 »</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>Le ballet %1 de « %2 » n&apos;est pas nagé dans cette épreuve : il n&apos;a pas de résultats à valider.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Un engagement de %1 est en cours de notation. Validez-le, ou choisissez Retour à Suivant, avant de valider les résultats.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>Le ballet %1 de « %2 » n&apos;a aucun engagement : il n&apos;y a pas de résultats à valider.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>1 engagement de %1 n&apos;a pas encore de note.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%1 engagements de %2 n&apos;ont pas encore de note.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>Valider les résultats tels quels ?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>Les résultats du ballet %1 de « %2 » ont été validés par %3, %4. Les valider à nouveau au nom de %5 ?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>La validation n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>Les résultats du ballet %1 de « %2 » sont officiels : validés par %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Épreuve :</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Ballet :</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Résultats actuels :</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Juge-arbitre :</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>La validation rend officiels les résultats du ballet sur chaque page, PDF et page en direct. Une correction ultérieure demande un motif et les rend de nouveau non officiels.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Valider les résultats</translation>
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
        <source>The event swims no routine.</source>
        <translation>L&apos;épreuve ne comporte aucun ballet.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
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
        <source>Technical Merit</source>
        <translation>Mérite technique</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impression artistique</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impression générale</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Pénalités</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Détails de la compétition...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>Les détails de la compétition n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Nom de la compétition :</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Lieu :</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Premier jour :</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>&amp;Dernier jour :</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Ces détails figurent en tête de chaque page de rapport, PDF et page en direct. Laissez le dernier jour sur Aucun pour une compétition d&apos;un jour.</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Détails de la compétition</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Indiquez aussi le premier jour de la compétition, ou laissez le dernier jour sur Aucun.</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>Le dernier jour précède le premier jour.</translation>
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
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>En attente du prochain engagement</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>Reçu %1 pour </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>Validé %1 pour </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Pas de réseau : la note sera renvoyée.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>En attente d&apos;envoi : %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Une note va de 0.0 à 10.0, par dixièmes.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>Aucun engagement n&apos;est en cours de notation.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Juge %1 — Jury %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Juge</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Appareil du juge</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>Code PIN affiché à la table de marque</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>Aucun engagement dans l&apos;ordre de passage : Ajouter (Ctrl+A) sous la liste, ou clic droit sur la liste &gt; Ajouter un engagement</translation>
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
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Duo</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combiné</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Ballet technique</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Ballet libre</translation>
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
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toutes les épreuves</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Tête du registre : %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figures imposées</translation>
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
        <source>Age group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Pén.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Résultats en direct</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Aucune épreuve pour l&apos;instant.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>Notation en cours</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Page %1 sur %2 :</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>Aucun classement sur cette page.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Aucun engagement pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Ballet libre : ordre de passage</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Ballet technique : ordre de passage</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>En attente du tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Pas encore noté</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Pénalités %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total général %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Dossier des pages en direct</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Résultats en direct</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Diffuser les résultats en direct sur le réseau</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Adresse réseau de diffusion</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Toutes les interfaces</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Adresse des pages en direct</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Code QR de l&apos;adresse</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Dossier où les pages sont aussi écrites</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Secondes d&apos;affichage d&apos;un résultat sur l&apos;incrustation vidéo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Écrire aussi les pages dans :</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>L&apos;incrustation vidéo affiche un résultat pendant :</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Les pages et leurs mises à jour en direct utilisent ce seul port. Tout le monde sur le réseau peut les lire ; rien ne peut être modifié par elles.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>Les résultats en direct sont désactivés.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>Les spectateurs ouvrent %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>Les résultats en direct ne sont pas diffusés : %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>Résultats en &amp;direct...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>HTTPS ne peut pas être utilisé : %1</translation>
    </message>
</context>
</TS>
