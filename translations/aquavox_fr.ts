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
