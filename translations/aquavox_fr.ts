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
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>« %1 » refusé : ce n&apos;est pas une pénalité de 0 à 10, veuillez la saisir à nouveau</translation>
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
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Attention : les réglages d&apos;Aquavox et de la console diffèrent, choisissez lesquels utiliser :</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>Choisir les réglages :</translation>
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
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ERREUR : impossible d&apos;enregistrer les réglages !</translation>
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
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Ballet</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Importer des engagements...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>Exporter la &amp;compétition...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>Exporter les &amp;résultats...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>Appareils des &amp;juges...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>Exporter la compétition</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>Documents de compétition (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>La compétition a été écrite dans %1</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>Fichiers de résultats écrits dans %2 : %1</translation>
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
    <name>MonitorWindow</name>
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
</context>
<context>
    <name>PortSetupDialog</name>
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
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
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
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>Historique - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>Aucune modification enregistrée pour %1.</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>Modifications de %1, les plus récentes en premier :</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>Modifications de %1, les plus récentes en premier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (correction)</translation>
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
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Ballet</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>Note du jury</translation>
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
        <source>Figures score</source>
        <translation>Note des figures imposées</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonus d&apos;équipe</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>Ordre de passage</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>Numéro de tirage</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>Résultats confirmés</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>Confirmation retirée</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1, jury %2, juge %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Catégorie d&apos;âge</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>nombre de lignes</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>type de port du tableau d&apos;affichage</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>type de port RTD</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>type de port du gestionnaire de compétition</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>journal sur imprimante</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>affichage multisport</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>Pas une trame : pas de SOH au début ou pas de STX après l&apos;en-tête</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>Pas une trame : sa taille diffère de la longueur de données annoncée</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>Pas une trame : pas de EOT à la fin</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>Pas une trame : caractères de contrôle erronés</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>Pas une trame : une note dont le juge n&apos;est pas sur deux chiffres</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>pas de note</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>Juge %1, code de jury « %2 » : %3 (ignoré : ce jury n&apos;existe pas)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>Juge %1, jury %2 : %3 (ce juge n&apos;existe pas)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>Juge %1, jury %2 : %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>aucune note</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>tirage %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>technique</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (page %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (page %1, %2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>, %1 octets de données au lieu de %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation> ; jury %1 : %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Engagement suivant</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>Note validée</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>Retour au suivant</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>Engagement à noter</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation> ; pénalités %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>Tableau d&apos;affichage : page vide</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>Tableau d&apos;affichage : %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>, place %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>État des juges : notes reçues du jury 1 : %1 ; jury 2 : %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>Réglages de la console, trop courts pour être lus (%1 caractères)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>Réglages de la console : nombre de lignes %1, affichage multisport %2, type de port du tableau d&apos;affichage %3, type de port RTD %4, type de port du gestionnaire de compétition %5, journal sur imprimante %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Acquitté</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>Refusé par la console</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>Refus d&apos;une trame qui a échoué aux contrôles</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>Liaison rétablie</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Signal de vie</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>Réinitialiser la console</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>Demande les réglages de la console</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>Juges par jury : %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>Jurys : %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (saisie à la station)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>Réglage : %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>Voyant rouge : la console signale la liaison perdue</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>Message %1 (que la station n&apos;utilise pas), paramètre %2, %3 octets de données</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>Ordre du ballet technique conservé</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>Inverse du classement technique</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>Technique, Libre</translation>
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
        <source>The import could not begin: %1</source>
        <translation>L&apos;importation n&apos;a pas pu commencer : %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>Lignes du fichier refusées : %1 ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>L&apos;importation a échoué et rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Existe déjà</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1 ; rien ne peut être importé.</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>À ajouter : engagements %1, nageuses et nageurs %2, clubs %3 ; lignes déjà dans la compétition : %4 ; lignes refusées : %5.</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>Rien n&apos;est importé tant qu&apos;une ligne est refusée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>« %1 » comme %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>l&apos;épreuve choisie pour tout le fichier</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>le ballet choisi pour tout le fichier</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Colonnes : %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>L&apos;ordre de passage ne peut pas être tiré au sort pendant la notation.</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>L&apos;ordre de passage ne peut pas être tiré au sort : un engagement de ce ballet est déjà noté.</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>Le ballet n&apos;a aucun engagement à tirer au sort.</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>Seul le ballet libre peut suivre l&apos;ordre ou le classement du ballet technique.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>l&apos;épreuve « %1 » n&apos;est pas dans la compétition</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>la catégorie d&apos;âge « %1 » n&apos;est pas une de celles de l&apos;épreuve (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>l&apos;épreuve n&apos;a pas de date, l&apos;année de naissance ne donne donc aucune catégorie d&apos;âge</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>aucune catégorie d&apos;âge de l&apos;épreuve (%1) ne convient à l&apos;année de naissance %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>un bonus d&apos;équipe est donné, mais l&apos;épreuve n&apos;est pas une épreuve par équipe</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>technique déjà à la ligne %1</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>technique déjà dans la compétition</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>libre déjà à la ligne %1</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>libre déjà dans la compétition</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>la catégorie d&apos;âge « %1 » diffère de celle de l&apos;engagement (« %2 ») dans son autre ballet</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>le numéro de tirage %1 est celui de %2 à la ligne %3, dans le ballet technique</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>le numéro de tirage %1 est celui de %2 dans la compétition, dans le ballet technique</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>le numéro de tirage %1 est celui de %2 à la ligne %3, dans le ballet libre</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>le numéro de tirage %1 est celui de %2 dans la compétition, dans le ballet libre</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>déjà à la ligne %1</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>déjà dans l&apos;effectif du club</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>nouveau club « %1 »</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>l&apos;épreuve est vide</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>le ballet « %1 » n&apos;est pas l&apos;un de technical, free, both ou member</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>un nom contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>un nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>le club contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>le nom du club dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>l&apos;abréviation du club « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>l&apos;année de naissance « %1 » n&apos;est pas une année</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>le numéro de tirage « %1 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>le bonus d&apos;équipe « %1 » n&apos;est pas l&apos;un de 0, 0.25, 0.50, 0.75, 1</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>la note des figures imposées « %1 » n&apos;est pas un nombre de 0 à 100</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(ou %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>Le fichier est vide : il lui faut une ligne d&apos;en-tête nommant ses colonnes</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation> ; les colonnes connues sont %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>la colonne « %1 » n&apos;est pas une colonne connue</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>la colonne « %1 » est nommée deux fois (« %2 » et « %3 »)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>la colonne « %1 » manque</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>la colonne « %1 » manque (ou choisissez-la pour tout le fichier)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>%1 champs alors que l&apos;en-tête en nomme %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>le fichier est du texte UTF-16 ; enregistrez-le en UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>le fichier n&apos;est pas du texte UTF-8 ; enregistrez-le en UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>un champ entre guillemets n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>un guillemet dans un champ qui n&apos;est pas entre guillemets</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>plus de %1 colonnes</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>Le fichier %1 est trop gros pour être importé (%2 Mo ; la limite est de %3 Mo)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>La compétition n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>L&apos;ordre de passage n&apos;a pas pu être tiré au sort : %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>L&apos;ordre de passage n&apos;a pas pu être tiré au sort ; rien n&apos;a été modifié. %1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - Ballet libre</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - Ballet technique</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>Tiré au sort le (UTC) :</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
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
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Procès-verbal du tirage</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>Tirer au sort l&apos;ordre de passage</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
        <source>Routine</source>
        <translation>Ballet</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirer au sort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La graine doit être un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>Ordre de passage tiré au sort avec la graine %1. %2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>Ordre de passage tiré au sort avec la graine %1. Procès-verbal du tirage : %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>Importer des engagements</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>Épreuve des lignes qui n&apos;en nomment aucune</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>Ballet des lignes qui n&apos;en nomment aucun</translation>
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
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>É&amp;preuve :</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Ballet :</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>Comment les colonnes ont été lues</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>Lignes du fichier et ce que chacune fera</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>Engagements (*.csv *.txt);;Tous les fichiers (*)</translation>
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
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>Cet appareil n&apos;est associé à aucun siège de juge. Demandez un code PIN à la table de marque.</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>La note n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>Le siège de juge n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>Code PIN erroné.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Trop de codes PIN erronés. Réessayez dans une minute.</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>Aucun engagement n&apos;est en cours de notation ; la note n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>Cet engagement n&apos;est plus en cours de notation ; la note n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>Ce siège ne juge pas le ballet en cours de notation.</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>Ce siège ne prend les notes que de sa console ; la note n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>Aucune note envoyée : une note va de 0.0 à 10.0, par dixièmes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>« %1 » n&apos;est pas une note : une note va de 0.0 à 10.0, par dixièmes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>« %1 » n&apos;est pas une note.</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>Juge %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>aucun ; PIN annulé après %1 essais erronés.</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>aucun ; PIN expiré (inutilisé pendant %1 minutes).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>Juge %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>Appareils des juges</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>Où se connectent les appareils des juges</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>Places des juges</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>Notes venant de</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>PIN à usage unique de la place</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>Code QR de la page du juge</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>&amp;Nouveau PIN</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>Nouveau PIN pour la place</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Révoquer</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>Révoquer l&apos;appareil de la place</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>Fichier du certificat HTTPS</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>Fichier de la clé HTTPS</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>Utiliser &amp;HTTPS</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>Servir en HTTPS avec ce certificat et cette clé</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>Si les deux fichiers sont vides, les pages repassent en HTTP simple.</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>Certificat HTTPS (PEM) :</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>Clé HTTPS (PEM) :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>Les appareils des juges joignent la station par le serveur des résultats en direct, qui est arrêté. Activez-le d&apos;abord dans « Options » &gt; « Résultats en direct... ».</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>Les juges ouvrent %1 et se jumellent avec le PIN de leur place.
Les notes circulent chiffrées (HTTPS).</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>Les juges ouvrent %1 et se jumellent avec le PIN de leur place.
Les notes circulent en clair sur le réseau local.</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>jumelé, présent</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>jumelé, perdu</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1 : %2 Appuyez sur Nouveau PIN pour en obtenir un autre.</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>Notes venant de, %1</translation>
    </message>
    <message>
        <source>%1: PIN %2</source>
        <translation>%1 : PIN %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The meet&apos;s lock file %1 cannot be opened (%2), so the meet cannot be kept from a second station. Check the data folder&apos;s permissions.</source>
        <translation>Le fichier de verrou de la compétition %1 ne peut pas être ouvert (%2) : la compétition ne peut pas être protégée d&apos;une seconde station. Vérifiez les droits du dossier de données.</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>La compétition de %1 est déjà ouverte dans une autre station Aquavox.</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 est déjà lancé !</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>Le fichier de verrou de la station %1 ne peut pas être ouvert (%2).</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>registre illisible</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>registre rompu à l&apos;enregistrement %1 (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>le registre ne correspond pas aux notes enregistrées (valeurs : %1)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>le registre ne correspond pas aux notes enregistrées (valeurs : %1)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>registre vérifié</translation>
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
    <message>
        <source>All judges scores must be entered!</source>
        <translation>Les notes de tous les juges doivent être saisies !</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>Total technique non valable !</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>Total artistique non valable !</translation>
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
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source> in </source>
        <translation> dans la catégorie </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>Aucune épreuve n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>Aucun engagement en cours.</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Dernière note</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>Aucun engagement après celui-ci.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Incrustation vidéo</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>Speaker</translation>
    </message>
</context>
</TS>
