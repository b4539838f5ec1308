<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClipboardText</name>
    <message>
        <source>The clipboard does not hold pages Dravelle can read.</source>
        <translation>Le presse-papiers ne contient pas de pages lisibles par Dravelle.</translation>
    </message>
    <message>
        <source>There are no pages to paste.</source>
        <translation>Il n&apos;y a aucune page à coller.</translation>
    </message>
    <message>
        <source>These pages are for a cross of %1 x %1 dots; this animation is %2 x %2 dots.</source>
        <translation>Ces pages sont faites pour une croix de %1 x %1 points ; cette animation fait %2 x %2 points.</translation>
    </message>
    <message>
        <source>The pages cannot be pasted.</source>
        <translation>Impossible de coller les pages.</translation>
    </message>
    <message>
        <source>There are no pages to cut.</source>
        <translation>Il n&apos;y a aucune page à couper.</translation>
    </message>
    <message>
        <source>An animation keeps at least one page: copy the pages instead.</source>
        <translation>Une animation garde au moins une page : copiez plutôt les pages.</translation>
    </message>
    <message>
        <source>The pages cannot be cut.</source>
        <translation>Impossible de couper les pages.</translation>
    </message>
</context>
<context>
    <name>CrsText</name>
    <message>
        <source>The resolution must be 48 or 64, not %1.</source>
        <translation>La résolution doit être 48 ou 64, et non %1.</translation>
    </message>
    <message>
        <source>The animation has no page.</source>
        <translation>L&apos;animation n&apos;a aucune page.</translation>
    </message>
    <message>
        <source>Page %1 does not have %2 x %2 dots.</source>
        <translation>La page %1 n&apos;a pas %2 x %2 points.</translation>
    </message>
    <message>
        <source>The animation could not be encoded as a GIF.</source>
        <translation>Impossible d&apos;encoder l&apos;animation en GIF.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>Dravelle</name>
    <message>
        <source>There is no animation to save.</source>
        <translation>Il n&apos;y a aucune animation à enregistrer.</translation>
    </message>
    <message>
        <source>The words may have at most %1 characters.</source>
        <translation>Le texte peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The font size must be %1 to %2.</source>
        <translation>La taille de police doit être entre %1 et %2.</translation>
    </message>
    <message>
        <source>Unknown colour.</source>
        <translation>Couleur inconnue.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>The delay cannot be negative.</source>
        <translation>Le délai ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>There is no animation.</source>
        <translation>Il n&apos;y a aucune animation.</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L&apos;importation a été annulée.</translation>
    </message>
    <message>
        <source>There is no animation to add words to.</source>
        <translation>Il n&apos;y a aucune animation à laquelle ajouter du texte.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Select a file or folder</source>
        <translation>Choisissez un fichier ou un dossier</translation>
    </message>
    <message>
        <source>A font name may have at most %1 characters.</source>
        <translation>Un nom de police peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>video (%1)</source>
        <translation>vidéo (%1)</translation>
    </message>
    <message>
        <source>animation file(*.gif *.crs *.jpg *.bmp)</source>
        <translation>fichier d&apos;animation(*.gif *.crs *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>dravelle::editor</name>
    <message>
        <source>The picture has %1 frames: the first %2 were taken, the most pages an animation of %3 x %3 dots may have.</source>
        <translation>L&apos;image contient %1 images : les %2 premières ont été prises, le maximum de pages d&apos;une animation de %3 x %3 points.</translation>
    </message>
    <message>
        <source>These words would make %1 pages: an animation of %2 x %2 dots may have at most %3. Please use a shorter text or a smaller size.</source>
        <translation>Ce texte donnerait %1 pages : une animation de %2 x %2 points en compte au plus %3. Veuillez raccourcir le texte ou réduire la taille.</translation>
    </message>
    <message>
        <source>No frame of the file could be decoded.</source>
        <translation>Aucune image du fichier n&apos;a pu être décodée.</translation>
    </message>
    <message>
        <source>The video cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir la vidéo : %1</translation>
    </message>
    <message>
        <source>The file holds no video that can be decoded.</source>
        <translation>Le fichier ne contient aucune vidéo décodable.</translation>
    </message>
    <message>
        <source>The video cannot be decoded: %1</source>
        <translation>Impossible de décoder la vidéo : %1</translation>
    </message>
    <message>
        <source>The video would give %1 pages: the first %2 were taken, the most pages an animation of %3 x %3 dots may have. Choose a later start, an earlier end or a larger step for the rest.</source>
        <translation>La vidéo donnerait %1 pages : les %2 premières ont été prises, le maximum de pages d&apos;une animation de %3 x %3 points. Choisissez un début plus tardif, une fin plus tôt ou un pas plus grand pour le reste.</translation>
    </message>
    <message>
        <source>The video has no frames between %1 s and %2 s.</source>
        <translation>La vidéo n&apos;a aucune image entre %1 s et %2 s.</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ColourBar</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Drawing colour %1, erase colour %2</source>
        <translation>Couleur de dessin %1, couleur d&apos;effacement %2</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ColourBox</name>
    <message>
        <source>%1: Space for the drawing colour, Shift+Space for the erase colour</source>
        <translation>%1 : Espace pour la couleur de dessin, Maj+Espace pour la couleur d&apos;effacement</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ColourPair</name>
    <message>
        <source>Drawing and erase colour</source>
        <translation>Couleur de dessin et d&apos;effacement</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::DelayDlg</name>
    <message>
        <source>Change All Page&apos;s Delay</source>
        <translation>Modifier le délai de toutes les pages</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::DravelleView</name>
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
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation>Groupe actuel</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>Please to stop preview first!</source>
        <translation>Veuillez d&apos;abord arrêter l&apos;aperçu !</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::EditCommands</name>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut Pages</source>
        <translation>Couper les pages</translation>
    </message>
    <message>
        <source>Copy Pages</source>
        <translation>Copier les pages</translation>
    </message>
    <message>
        <source>Paste Pages</source>
        <translation>Coller les pages</translation>
    </message>
    <message>
        <source>Duplicate Pages</source>
        <translation>Dupliquer les pages</translation>
    </message>
    <message>
        <source>Transform Current Page</source>
        <translation>Transformer la page actuelle</translation>
    </message>
    <message>
        <source>Transform All Pages</source>
        <translation>Transformer toutes les pages</translation>
    </message>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>The clipboard holds no pages.</source>
        <translation>Le presse-papiers ne contient aucune page.</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::EffectsDlg</name>
    <message>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Battement de cœur</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
    <message>
        <source>Scroll Picture</source>
        <translation>Image défilante</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Density (%):</source>
        <translation>Densité (%) :</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Étapes :</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Tours :</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Turning</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Turning:</source>
        <translation>Rotation :</translation>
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
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction :</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>Picture file...</source>
        <translation>Fichier d&apos;image...</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Effect preview</source>
        <translation>Aperçu de l&apos;effet</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ImportDlg</name>
    <message>
        <source>Get Animation From Video File</source>
        <translation>Extraire une animation d&apos;un fichier vidéo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Frames:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Gris :</translation>
    </message>
    <message>
        <source>GetAnimations</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Entière</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Dots preview</source>
        <translation>Aperçu des points</translation>
    </message>
    <message>
        <source>The first page as GetAnimations would make it</source>
        <translation>La première page telle qu&apos;Extraire la ferait</translation>
    </message>
    <message>
        <source>Dots:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End of the video</source>
        <translation>Fin de la vidéo</translation>
    </message>
    <message>
        <source>Every Nth frame</source>
        <translation>Une image sur N</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Every Nth frame:</source>
        <translation>Une image sur N :</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>comptage...</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::MainFrame</name>
    <message>
        <source>Save Animation as</source>
        <translation>Enregistrer l&apos;animation sous</translation>
    </message>
    <message>
        <source>cross file(*.crs)</source>
        <translation>fichier de croix(*.crs)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Colour picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Big pen</source>
        <translation>Gros crayon</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Circumgyrate</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Edit Cross Animation</source>
        <translation>Édition d&apos;animation pour la croix</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Animation</source>
        <translation>Nouvelle animation</translation>
    </message>
    <message>
        <source>Open Animation</source>
        <translation>Ouvrir une animation</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Template</source>
        <translation>&amp;Modèles</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Dravelle...</source>
        <translation>À &amp;propos de Dravelle...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cross Resolution</source>
        <translation>Résolution de la croix</translation>
    </message>
    <message>
        <source>Add Words</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Change All Delay</source>
        <translation>Modifier tous les délais</translation>
    </message>
    <message>
        <source>Reverse Color</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;ét&amp;at</translation>
    </message>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>Do you want save the animation?</source>
        <translation>Voulez-vous enregistrer l&apos;animation ?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>About Dravelle</source>
        <translation>À propos de Dravelle</translation>
    </message>
    <message>
        <source>Dravelle Version 1.06</source>
        <translation>Dravelle version 1.06</translation>
    </message>
    <message>
        <source>&amp;Onion Skin</source>
        <translation>Pelure d&apos;&amp;oignon</translation>
    </message>
    <message>
        <source>Effects...</source>
        <translation>Effets...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::PageStripPanel</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Delay %1</source>
        <translation>Délai %1</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>%1, current</source>
        <translation>%1, actuelle</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, choisie</translation>
    </message>
    <message>
        <source>no page</source>
        <translation>aucune page</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::RecentMenu</name>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>The file %1 cannot be found. It is taken off the recent files.</source>
        <translation>Le fichier %1 est introuvable. Il est retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::RecoveryKeeper</name>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <translation>Impossible d&apos;écrire la copie de secours : %1</translation>
    </message>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>Dravelle was not closed normally. Do you want to restore the animation it was editing?</source>
        <translation>Dravelle n&apos;a pas été fermé normalement. Voulez-vous restaurer l&apos;animation en cours d&apos;édition ?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read: %2</source>
        <translation>Impossible de lire la copie de secours %1 : %2</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ResolutionDlg</name>
    <message>
        <source>Cross Resolution</source>
        <translation>Résolution de la croix</translation>
    </message>
    <message>
        <source>48 x 48</source>
        <translation>48 x 48</translation>
    </message>
    <message>
        <source>64 x 64</source>
        <translation>64 x 64</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::ReverseColorDlg</name>
    <message>
        <source>Reverse Color</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Page actuelle</translation>
    </message>
    <message>
        <source>All Page</source>
        <translation>Toutes les pages</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::SquareWidget</name>
    <message>
        <source>Editing square</source>
        <translation>Carré d&apos;édition</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::SymmetryBar</name>
    <message>
        <source>No Symmetry</source>
        <translation>Sans symétrie</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Both Mirrors</source>
        <translation>Deux miroirs</translation>
    </message>
    <message>
        <source>Four-Fold Turn</source>
        <translation>Rotation d&apos;ordre quatre</translation>
    </message>
    <message>
        <source>Eight-Fold</source>
        <translation>Symétrie d&apos;ordre huit</translation>
    </message>
    <message>
        <source>Symmetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>&amp;Symmetry</source>
        <translation>&amp;Symétrie</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::WaitWindow</name>
    <message>
        <source>Dravelle</source>
        <translation>Dravelle</translation>
    </message>
    <message>
        <source>Processing, please wait...</source>
        <translation>Traitement en cours, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::WordsDlg</name>
    <message>
        <source>Show Words</source>
        <translation>Afficher du texte</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>StartX</source>
        <translation>Départ X</translation>
    </message>
    <message>
        <source>StartY</source>
        <translation>Départ Y</translation>
    </message>
    <message>
        <source>Move Out</source>
        <translation>Sortie complète</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Background
Color:</source>
        <translation>Couleur
de fond :</translation>
    </message>
    <message>
        <source>StartX:</source>
        <translation>Départ X :</translation>
    </message>
    <message>
        <source>StartY:</source>
        <translation>Départ Y :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Couleur du texte :</translation>
    </message>
</context>
<context>
    <name>dravelle::ui::WordsJob</name>
    <message>
        <source>The words are still being drawn.</source>
        <translation>Le texte est encore en cours de dessin.</translation>
    </message>
    <message>
        <source>There is no animation to add words to.</source>
        <translation>Il n&apos;y a aucune animation à laquelle ajouter du texte.</translation>
    </message>
    <message>
        <source>Please wait: the words are still being drawn.</source>
        <translation>Veuillez patienter : le texte est encore en cours de dessin.</translation>
    </message>
</context>
</TS>
