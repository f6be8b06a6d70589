<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DialogAskStringAdvanced</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogLogs</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DialogModalSingleTaskIndeterminateTime</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>DialogSimpleMsg</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExprEvaluate</name>
    <message>
        <source>Fail to evaluate at character %1</source>
        <translation>Évaluation impossible au caractère %1</translation>
    </message>
    <message>
        <source>Fail to evaluate (divide by zero ?)</source>
        <translation>Évaluation impossible (division par zéro ?)</translation>
    </message>
    <message>
        <source>Out of range value : %1 not in range %2 -&gt; %3</source>
        <extracomment>%1 is the value, %2 and %3 the limits of the range</extracomment>
        <translation>Valeur hors plage : %1 n’est pas entre %2 et %3</translation>
    </message>
</context>
<context>
    <name>SpinBoxParts</name>
    <message>
        <source>Up</source>
        <extracomment>Accessible name of the arrow that steps a spin box's value up</extracomment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Accessible name of the arrow that steps a spin box's value down</extracomment>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>ToolkitAccessible</name>
    <message>
        <source>Mute</source>
        <extracomment>Value of the volume control while muted</extracomment>
        <translation>Muet</translation>
    </message>
    <message>
        <source>%1 (%2 dB)</source>
        <extracomment>Volume value: the percentage, then the gain in decibels</extracomment>
        <translation>%1 (%2 dB)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Solo channel %1</source>
        <translation>Solo du canal %1</translation>
    </message>
    <message>
        <source>Mute channel %1</source>
        <translation>Couper le canal %1</translation>
    </message>
    <message>
        <source>Clip</source>
        <extracomment>Accessible name of the clip indicator of an audio meter</extracomment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>No clipping</source>
        <translation>Pas de saturation</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Level meter</source>
        <translation>Vumètre</translation>
    </message>
    <message>
        <source>Clipping on channel %1</source>
        <translation>Saturation sur le canal %1</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <extracomment>A channel's level; below the meter's floor the level is given as "Below &lt;floor&gt; dB"</extracomment>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Below %1 dB</source>
        <translation>Sous %1 dB</translation>
    </message>
    <message>
        <source>Loudness meter</source>
        <translation>Loudness-mètre</translation>
    </message>
    <message>
        <source>Target %1 LUFS, true peak over %2 dBTP</source>
        <extracomment>The loudness meter's target (LUFS) and whether a true peak went over its limit (dBTP)</extracomment>
        <translation>Cible %1 LUFS, crête vraie au-dessus de %2 dBTP</translation>
    </message>
    <message>
        <source>Target %1 LUFS, true peak within %2 dBTP</source>
        <translation>Cible %1 LUFS, crête vraie sous %2 dBTP</translation>
    </message>
    <message>
        <source>Momentary loudness</source>
        <translation>Loudness momentanée</translation>
    </message>
    <message>
        <source>Short-term loudness</source>
        <translation>Loudness à court terme</translation>
    </message>
    <message>
        <source>Integrated loudness</source>
        <translation>Loudness intégrée</translation>
    </message>
    <message>
        <source>Loudness range</source>
        <translation>Plage de loudness</translation>
    </message>
    <message>
        <source>True peak</source>
        <translation>Crête vraie</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>A loudness reading during silence, or before anything was measured</extracomment>
        <translation>Aucun signal</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Au-dessus de la limite</translation>
    </message>
    <message>
        <source>Within the limit</source>
        <translation>Sous la limite</translation>
    </message>
</context>
<context>
    <name>ViewBtnMuteSolo</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>ViewBtnRunPauseStopProcess</name>
    <message>
        <source>Run/Pause</source>
        <translation>Lancer/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tooltip of the button that stops the task</extracomment>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ViewChooseFolder</name>
    <message>
        <source>Choose</source>
        <extracomment>Button that opens the folder dialog</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>ViewChoosePath</name>
    <message>
        <source>Choose</source>
        <extracomment>Button that opens the file or folder dialog</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>ViewClosableParams</name>
    <message>
        <source>Reset</source>
        <extracomment>Button that puts a group's parameters back to their defaults</extracomment>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>ViewDragAndDropFilesList</name>
    <message>
        <source>Path List Context Menu</source>
        <translation>Menu contextuel de la liste de chemins</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Déposez des fichiers ici</translation>
    </message>
</context>
<context>
    <name>ViewEditableTimeSpendTotal</name>
    <message>
        <source>HH:MM:SS:FF</source>
        <extracomment>Display mode: hours, minutes, seconds and frames counted from zero</extracomment>
        <translation>HH:MM:SS:II</translation>
    </message>
    <message>
        <source>Timecode</source>
        <extracomment>Display mode: SMPTE timecode from the start offset</extracomment>
        <translation>Timecode</translation>
    </message>
    <message>
        <source>HH:MM:SS.Mill</source>
        <extracomment>Display mode: clock time, hours to milliseconds</extracomment>
        <translation>HH:MM:SS.mmm</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Display mode: a plain frame count</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Context menu Time</source>
        <translation>Menu contextuel du temps</translation>
    </message>
</context>
<context>
    <name>ViewEntryTimecode</name>
    <message>
        <source>HH;MM;SS;FF drop-frame at %1 fps</source>
        <extracomment>Tooltip of a timecode entry: the format typed, then the frame rate</extracomment>
        <translation>HH;MM;SS;II drop frame à %1 i/s</translation>
    </message>
    <message>
        <source>HH:MM:SS:FF at %1 fps</source>
        <extracomment>Tooltip of a timecode entry: the format typed, then the frame rate</extracomment>
        <translation>HH:MM:SS:II à %1 i/s</translation>
    </message>
    <message>
        <source>Not a timecode (character %1) : expected %2</source>
        <extracomment>%1 is where reading failed, %2 the expected format and rate</extracomment>
        <translation>Pas un timecode (caractère %1) : attendu %2</translation>
    </message>
</context>
<context>
    <name>ViewFileLink</name>
    <message>
        <source>&lt;multiple values&gt;</source>
        <extracomment>Shown in place of a path when several items with different paths are selected</extracomment>
        <translation>&lt;valeurs multiples&gt;</translation>
    </message>
</context>
<context>
    <name>ViewItemLabelReorganisable</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
</context>
<context>
    <name>ViewListCheckbox</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>ViewLoudnessMeter</name>
    <message>
        <source>Reset</source>
        <extracomment>Button that starts the loudness measurement again</extracomment>
        <translation>Remise à zéro</translation>
    </message>
</context>
<context>
    <name>ViewVolumeControls</name>
    <message>
        <source>Mute</source>
        <extracomment>Shown instead of the volume percentage while the sound is muted</extracomment>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Mute/Unmute sound output</source>
        <translation>Couper/rétablir le son</translation>
    </message>
</context>
</TS>
