<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ContentPanel</name>
    <message>
        <source>Every signal of the widgets above is written here, one line each</source>
        <translation>Chaque signal des widgets ci-dessus s’inscrit ici, une ligne par signal</translation>
    </message>
    <message>
        <source>Full log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialogues</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Signal log</source>
        <translation>Journal des signaux</translation>
    </message>
</context>
<context>
    <name>DialogsPage</name>
    <message>
        <source>Each button opens one of the toolkit's dialogs over the window; the dialog's answer is written to the event log</source>
        <translation>Chaque bouton ouvre l’une des boîtes de dialogue de la boîte à outils par-dessus la fenêtre ; la réponse s’inscrit dans le journal des événements</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>DialogSimpleMsg: a centred message with a single Ok</source>
        <translation>DialogSimpleMsg : un message centré avec un seul bouton OK</translation>
    </message>
    <message>
        <source>Question, two answers</source>
        <translation>Question, deux réponses</translation>
    </message>
    <message>
        <source>DialogAsk with two answer buttons</source>
        <translation>DialogAsk avec deux boutons de réponse</translation>
    </message>
    <message>
        <source>Question, three answers</source>
        <translation>Question, trois réponses</translation>
    </message>
    <message>
        <source>DialogAsk with three answer buttons</source>
        <translation>DialogAsk avec trois boutons de réponse</translation>
    </message>
    <message>
        <source>Name, with proposals</source>
        <translation>Nom, avec propositions</translation>
    </message>
    <message>
        <source>DialogAskStringAdvanced: an entry, proposals to pick from, OK only for a name</source>
        <translation>DialogAskStringAdvanced : une saisie, des propositions au choix, OK seulement pour un nom</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>DialogTextScroll: a heading over a scrollable text, two buttons</source>
        <translation>DialogTextScroll : un titre au-dessus d’un texte défilant, deux boutons</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>DialogLogs: log lines, one per line, and Close</source>
        <translation>DialogLogs : des lignes de journal, une par ligne, et Fermer</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>DialogModalSingleTaskIndeterminateTime: a busy indicator and Abort</source>
        <translation>DialogModalSingleTaskIndeterminateTime : un indicateur d’activité et Interrompre</translation>
    </message>
    <message>
        <source>The render is finished: three files were written.</source>
        <translation>Le rendu est terminé : trois fichiers ont été écrits.</translation>
    </message>
    <message>
        <source>Replace the existing file "final_master.mov"?</source>
        <translation>Remplacer le fichier existant « final_master.mov » ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save the changes to the project before closing?</source>
        <translation>Enregistrer les modifications du projet avant de fermer ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don't save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nom du nouveau préréglage :</translation>
    </message>
    <message>
        <source>Broadcast HD</source>
        <translation>Diffusion HD</translation>
    </message>
    <message>
        <source>Web 720p</source>
        <translation>Web 720p</translation>
    </message>
    <message>
        <source>Archive ProRes</source>
        <translation>Archive ProRes</translation>
    </message>
    <message>
        <source>Mobile vertical</source>
        <translation>Mobile vertical</translation>
    </message>
    <message>
        <source>Broadcast HD copy</source>
        <translation>Diffusion HD copie</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Ostrevane %1

- Spin boxes evaluate expressions such as 2*pi or 1920/2.
- Timecode fields read SMPTE drop-frame times.
- The file list takes files dropped from the file manager.
- Parameter groups open and close together with Ctrl.

The text view scrolls when the text is longer than the dialog.</source>
        <translation>Ostrevane %1

- Les champs numériques évaluent des expressions comme 2*pi ou 1920/2.
- Les champs de timecode lisent les temps SMPTE en drop frame.
- La liste de fichiers accepte les fichiers déposés depuis le gestionnaire de fichiers.
- Les groupes de paramètres s’ouvrent et se ferment ensemble avec Ctrl.

Le texte défile quand il est plus long que la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Render log</source>
        <translation>Journal de rendu</translation>
    </message>
    <message>
        <source>Working... the task ends by itself in %1 s</source>
        <translation>En cours… la tâche se termine d’elle-même dans %1 s</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>File links of each link type (a click opens, reveals or asks for a target)</source>
        <translation>Liens de fichier de chaque type (un clic ouvre, montre dans le dossier ou demande une cible)</translation>
    </message>
    <message>
        <source>0 file name, reveals</source>
        <translation>0 nom, le montre</translation>
    </message>
    <message>
        <source>1 full path, reveals</source>
        <translation>1 chemin, le montre</translation>
    </message>
    <message>
        <source>2 folder, reveals</source>
        <translation>2 dossier, le montre</translation>
    </message>
    <message>
        <source>3 text only</source>
        <translation>3 texte seul</translation>
    </message>
    <message>
        <source>4 web address, opens</source>
        <translation>4 adresse web, l’ouvre</translation>
    </message>
    <message>
        <source>5 choose target</source>
        <translation>5 choisir la cible</translation>
    </message>
    <message>
        <source>Folder chooser and path choosers for a folder (several values) and a file</source>
        <translation>Sélecteur de dossier et sélecteurs de chemin pour un dossier (plusieurs valeurs) et un fichier</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Drop a picture or a video below</source>
        <translation>Déposez une image ou une vidéo ci-dessous</translation>
    </message>
</context>
<context>
    <name>LabelsPage</name>
    <message>
        <source>Label types 0 to 14: face, size and colour come from the type. Click or right-click a label; Ctrl, Shift and Alt travel with the click.</source>
        <translation>Types de libellé 0 à 14 : la police, la taille et la couleur viennent du type. Cliquez ou faites un clic droit sur un libellé ; Ctrl, Maj et Alt accompagnent le clic.</translation>
    </message>
    <message>
        <source>Label type %1</source>
        <translation>Libellé de type %1</translation>
    </message>
    <message>
        <source>A long text elided in the middle, and a label that fades</source>
        <translation>Un long texte abrégé au milieu, et un libellé qui s’estompe</translation>
    </message>
    <message>
        <source>Fading label</source>
        <translation>Libellé estompé</translation>
    </message>
    <message>
        <source>Text buttons: the hover colour follows the pointer; the last one is disabled</source>
        <translation>Boutons texte : la couleur de survol suit le pointeur ; le dernier est désactivé</translation>
    </message>
    <message>
        <source>Fade label</source>
        <translation>Estomper</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Picture buttons: press style 0 steps through its pictures with a cross-fade, style 1 dips briefly, style 2 dips without a change; the last one is disabled. Pictures on the right scale to fit.</source>
        <translation>Boutons image : le style 0 passe d’une image à l’autre en fondu enchaîné, le style 1 s’enfonce brièvement, le style 2 s’enfonce sans changer ; le dernier est désactivé. Les images de droite s’adaptent à leur cadre.</translation>
    </message>
    <message>
        <source>Play, pause, stop</source>
        <translation>Lecture, pause, arrêt</translation>
    </message>
    <message>
        <source>Sound on or muted</source>
        <translation>Son actif ou coupé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Muted, disabled</source>
        <translation>Son coupé, désactivé</translation>
    </message>
</context>
<context>
    <name>LayoutsForm</name>
    <message>
        <source>Output name</source>
        <translation>Nom de sortie</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Preview volume</source>
        <translation>Volume d’écoute</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>LayoutsPage</name>
    <message>
        <source>A settings form made in Qt Designer: toolkit widgets in a form layout, each at its size hint, the entry and the chooser taking the width the window gives</source>
        <translation>Un formulaire de réglages fait dans Qt Designer : les widgets de la boîte à outils dans une mise en page de formulaire, chacun à sa taille préférée, la saisie et le sélecteur prenant la largeur que donne la fenêtre</translation>
    </message>
</context>
<context>
    <name>ListsPage</name>
    <message>
        <source>Combo boxes open the toolkit's menu: frame rate with a submenu, codec (Ctrl+click steps, Alt+click resets)</source>
        <translation>Les listes déroulantes ouvrent le menu de la boîte à outils : cadence avec un sous-menu, codec (Ctrl+clic passe au suivant, Alt+clic rétablit)</translation>
    </message>
    <message>
        <source>More rates</source>
        <translation>Autres cadences</translation>
    </message>
    <message>
        <source>Checkbox, colour swatch (Alt+click resets) and a custom menu item</source>
        <translation>Case à cocher, pastille de couleur (Alt+clic rétablit) et un élément de menu personnalisé</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Lecture en boucle</translation>
    </message>
    <message>
        <source>Broadcast HD</source>
        <translation>Diffusion HD</translation>
    </message>
    <message>
        <source>Parameter groups in a scroll container (Ctrl+click a triangle opens or closes all)</source>
        <translation>Groupes de paramètres dans une zone défilante (Ctrl+clic sur un triangle les ouvre ou les ferme tous)</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Codec: ProRes 422 HQ</source>
        <translation>Codec : ProRes 422 HQ</translation>
    </message>
    <message>
        <source>Frame rate: 25</source>
        <translation>Cadence : 25</translation>
    </message>
    <message>
        <source>Size: 1920 x 1080</source>
        <translation>Taille : 1920 x 1080</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Channels: 2</source>
        <translation>Canaux : 2</translation>
    </message>
    <message>
        <source>Sample rate: 48000 Hz</source>
        <translation>Fréquence : 48000 Hz</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Start: 10:00:00:00</source>
        <translation>Début : 10:00:00:00</translation>
    </message>
    <message>
        <source>Drop frame: no</source>
        <translation>Drop frame : non</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Folder: ~/Renders</source>
        <translation>Dossier : ~/Rendus</translation>
    </message>
    <message>
        <source>Overwrite: ask</source>
        <translation>Écraser : demander</translation>
    </message>
    <message>
        <source>Naming: clip_####</source>
        <translation>Nommage : clip_####</translation>
    </message>
    <message>
        <source>File list: drop files from the file manager; right-click for Remove and Clear All</source>
        <translation>Liste de fichiers : déposez des fichiers depuis le gestionnaire de fichiers ; clic droit pour Retirer et Tout retirer</translation>
    </message>
    <message>
        <source>A splitter holds a label list and a checkbox list: drag the line between them</source>
        <translation>Un séparateur contient une liste de libellés et une liste de cases à cocher : faites glisser la ligne entre les deux</translation>
    </message>
    <message>
        <source>29.97 drop frame</source>
        <translation>29.97 drop frame</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>LFE</source>
        <translation>LFE</translation>
    </message>
    <message>
        <source>Left surround</source>
        <translation>Surround gauche</translation>
    </message>
    <message>
        <source>Right surround</source>
        <translation>Surround droit</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Liste de fichiers</translation>
    </message>
    <message>
        <source>Frame rates</source>
        <translation>Fréquences d’images</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>© 2026 Ostrevane. All rights reserved.</source>
        <translation>© 2026 Ostrevane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>About Ostrevane</source>
        <translation>À propos d’Ostrevane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <extracomment>The application's version in the About box</extracomment>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
</context>
<context>
    <name>MediaPage</name>
    <message>
        <source>Task: run, pause, stop; New task queues another</source>
        <translation>Tâche : lancer, mettre en pause, arrêter ; Nouvelle tâche en ajoute une à la file</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Timecode entry: type 1:2:3:4, 90:00 or 1;2;3;4 and press Return</source>
        <translation>Saisie de timecode : tapez 1:2:3:4, 90:00 ou 1;2;3;4 puis Entrée</translation>
    </message>
    <message>
        <source>Volume (Ctrl+click on the percentage resets) and clip indicator</source>
        <translation>Volume (Ctrl+clic sur le pourcentage le rétablit) et témoin de saturation</translation>
    </message>
    <message>
        <source>Channels: mute and solo (the last channel is disabled)</source>
        <translation>Canaux : muet et solo (le dernier canal est désactivé)</translation>
    </message>
    <message>
        <source>Position at 25 fps, timecode from 01:00:00:00. Ctrl-click or right-click to change the display; click the current time to type a time, or +10 / -1:00 to move by an offset; drag it sideways to scrub (Shift: frame by frame, Ctrl: by seconds)</source>
        <translation>Position à 25 i/s, timecode à partir de 01:00:00:00. Ctrl+clic ou clic droit pour changer l’affichage ; cliquez sur le temps courant pour taper un temps, ou +10 / -1:00 pour vous décaler ; faites-le glisser latéralement pour le parcourir (Maj : image par image, Ctrl : par secondes)</translation>
    </message>
    <message>
        <source>Level meter: a tone sweeping in level with a clipping burst every 5 s; click a red clip light to clear it, Alt-click clears both</source>
        <translation>Vumètre : un son dont le niveau varie, avec une salve saturée toutes les 5 s ; cliquez sur un témoin rouge pour l’éteindre, Alt+clic les éteint tous les deux</translation>
    </message>
    <message>
        <source>EBU R 128: -23 LUFS</source>
        <translation>UER R 128 : -23 LUFS</translation>
    </message>
    <message>
        <source>ATSC A/85: -24 LKFS</source>
        <translation>ATSC A/85 : -24 LKFS</translation>
    </message>
    <message>
        <source>Streaming: -16 LUFS</source>
        <translation>Streaming : -16 LUFS</translation>
    </message>
    <message>
        <source>Loudness meter: the same tone, measured to EBU R 128 against the target chosen; the light shows true peaks over -1 dBTP, Reset starts the measurement again</source>
        <translation>Loudness-mètre : le même son, mesuré selon la R 128 de l’UER par rapport à la cible choisie ; le témoin signale les crêtes vraies au-dessus de -1 dBTP, Remise à zéro recommence la mesure</translation>
    </message>
    <message>
        <source>Timecode</source>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>Task progress</source>
        <translation>Avancement de la tâche</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>ValueEntryPage</name>
    <message>
        <source>Text entry (Return or a click elsewhere ends the edit)</source>
        <translation>Saisie de texte (Entrée ou un clic ailleurs termine la saisie)</translation>
    </message>
    <message>
        <source>Type here</source>
        <translation>Tapez ici</translation>
    </message>
    <message>
        <source>Spin boxes: float 0 to 10, integer -10 to 100 (Alt+click resets; drag sideways to scrub, Shift fine, Ctrl coarse)</source>
        <translation>Champs numériques : décimal de 0 à 10, entier de -10 à 100 (Alt+clic rétablit ; glisser latéralement fait varier la valeur, Maj finement, Ctrl à grands pas)</translation>
    </message>
    <message>
        <source>Evaluating spin boxes: float 0 to 10, integer -1000 to 1000 (type 2*pi, 7/2, 1+...; drag to scrub, Escape puts the value back)</source>
        <translation>Champs numériques à expressions : décimal de 0 à 10, entier de -1000 à 1000 (tapez 2*pi, 7/2, 1+… ; glissez pour faire varier, Échap rétablit la valeur)</translation>
    </message>
    <message>
        <source>Sliders: integer 0 to 100, float -1 to 1 (Ctrl+click resets; arrows, Page Up/Down, Home/End and the wheel step; Shift drags and steps finely)</source>
        <translation>Curseurs : entier de 0 à 100, décimal de -1 à 1 (Ctrl+clic rétablit ; flèches, Page préc./suiv., Début/Fin et la molette font un pas ; avec Maj, glisser et les pas sont plus fins)</translation>
    </message>
    <message>
        <source>Text entry</source>
        <translation>Saisie de texte</translation>
    </message>
    <message>
        <source>Float spin box</source>
        <translation>Champ numérique décimal</translation>
    </message>
    <message>
        <source>Integer spin box</source>
        <translation>Champ numérique entier</translation>
    </message>
    <message>
        <source>Evaluating float spin box</source>
        <translation>Champ numérique décimal à expressions</translation>
    </message>
    <message>
        <source>Evaluating integer spin box</source>
        <translation>Champ numérique entier à expressions</translation>
    </message>
    <message>
        <source>Integer slider</source>
        <translation>Curseur entier</translation>
    </message>
    <message>
        <source>Float slider</source>
        <translation>Curseur décimal</translation>
    </message>
</context>
</TS>
