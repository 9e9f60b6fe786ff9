<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Casque connecté</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Casque non connecté</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Volume du microphone %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Volume du haut-parleur %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, muet</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Haut-parleur coupé</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Microphone actif</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Haut-parleur actif</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>CMainControl</name>
    <message>
        <source>Access to the headset&apos;s device node %1 was denied: the udev rule that lets the logged-in user open it is not installed. Install it from the program&apos;s source folder:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

then unplug the headset and plug it in again.</source>
        <translation>L’accès au nœud de périphérique %1 du casque a été refusé : la règle udev qui permet à l’utilisateur connecté de l’ouvrir n’est pas installée. Installez-la depuis le dossier des sources du programme :

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

puis débranchez le casque et rebranchez-le.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Impossible d&apos;écrire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>Impossible de lire %1 : fichier introuvable.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Impossible de lire %1 : c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>Impossible de lire %1 : il dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>« %1 » n’est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>« %1 » n’est pas un nombre fini.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>la fréquence %1 Hz est hors de la plage 1 Hz à 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>le gain %1 dB dépasse ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>la largeur de bande de %1 octaves est hors de la plage 0,01 à 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>le Q %1 est hors de la plage 0,01 à 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Ligne %1, point %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>un point est une fréquence et un gain, pas « %1 ».</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>les fréquences doivent croître, mais %1 Hz suit %2 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>la courbe n’a aucun point.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>impossible de lire le filtre « %1 ».</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>le filtre requiert une fréquence (Fc) et un gain.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>le filtre requiert un Q ou une largeur de bande (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>le filtre %1 n’a pas d’équivalent dans les bandes et est ignoré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>« %1 » ne fait pas partie d’une courbe et est ignoré.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>Ce n’est pas une courbe d’égaliseur : aucune ligne GraphicEQ, aucun filtre, et ce n’est pas un préréglage EasyEffects.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>le texte JSON est endommagé (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>Ce fichier EasyEffects n’a pas d’égaliseur de sortie.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>Les canaux ont chacun leur courbe ; celle de gauche est utilisée.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Bande %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>« %1 » est absent ou n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>Le fichier dépasse 1 Mio, ce qu’aucune courbe ne fait.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>le fichier contient des données binaires, pas du texte.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>Surround 7.1</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>border-image:url(:/resources/minimize.jpg);</source>
        <translation>border-image:url(:/resources/minimize.jpg);</translation>
    </message>
    <message>
        <source>border-image:url(:/resources/close.png);</source>
        <translation>border-image:url(:/resources/close.png);</translation>
    </message>
    <message>
        <source>select configuration file</source>
        <translation>Sélectionner un fichier de configuration</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>Fichiers INI (*.ini)</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>KR</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Masquer dans la zone de notification</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Ouvre le site web du fabricant</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir la page d&apos;accueil :
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Courbes d’égaliseur (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 vaut « %2 », pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 vaut « %2 », pas l&apos;une des valeurs %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>la ligne n&apos;est ni un [groupe] ni une clé=valeur</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 vaut « %2 », pas une couleur RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>il ne contient aucun réglage du casque</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>Il n’y a pas de profil « %1 ».</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>Un profil « %1 » existe déjà.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profil doit avoir un nom.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Un nom de profil ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>Un nom de profil ne peut pas commencer par « . ».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Un nom de profil ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>Un nom de profil compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>Impossible de lire le dossier des profils %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>Il n&apos;y a pas de profil « %1 » (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>Le profil %1 est endommagé : ligne %2 : %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>Le profil %1 est endommagé : %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>Un profil sans réglages n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Impossible de supprimer %1 : %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Un profil nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>Impossible de renommer %1 : %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Scène des haut-parleurs</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Appuyez sur Tab, puis réglez le niveau de chaque haut-parleur avec les flèches</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>Réduction de bruit</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Réappliquer les réglages au branchement du casque</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Enregistrer les réglages actuels sous…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Ouvrir le dossier des profils</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
</context>
<context>
    <name>app_led</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>单颜色选择</source>
        <translation>Couleur unique</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Respiration multicolore</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Respiration unicolore</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Choisir la couleur unique</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Ouvre un sélecteur de couleur ; la couleur est envoyée aussitôt</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Vitesse de la respiration multicolore</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Vitesse de la respiration unicolore</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Choisir la couleur de respiration</translation>
    </message>
</context>
<context>
    <name>effectPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>戏院</source>
        <translation>Théâtre</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>Salle de bain</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>Aucun effet</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Effets sonores</translation>
    </message>
</context>
<context>
    <name>equlizerPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>设定1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>0 db</source>
        <translation>0 db</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>125</source>
        <translation>125</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>4000</source>
        <translation>4000</translation>
    </message>
    <message>
        <source>8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>16000(HZ)</source>
        <translation>16000(HZ)</translation>
    </message>
    <message>
        <source>均衡器</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>Charge le préréglage 1 enregistré</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Charge le préréglage 2 enregistré</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Règle toutes les bandes à 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Gain de cette bande, de -12 à +12 dB</translation>
    </message>
    <message>
        <source>64 Hz</source>
        <translation>64 Hz</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>2 kHz</source>
        <translation>2 kHz</translation>
    </message>
    <message>
        <source>4 kHz</source>
        <translation>4 kHz</translation>
    </message>
    <message>
        <source>8 kHz</source>
        <translation>8 kHz</translation>
    </message>
    <message>
        <source>16 kHz</source>
        <translation>16 kHz</translation>
    </message>
    <message>
        <source>Equalizer curve</source>
        <translation>Courbe d’égaliseur</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 est maintenant sur l’égaliseur. Les bandes suivent la courbe à %2 dB (RMS) près.</translation>
    </message>
</context>
<context>
    <name>microphoneSpeakerPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>Couper micro</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Activer micro</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Activer le son</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Volume du microphone</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Volume du haut-parleur</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>Aucun microphone par défaut trouvé</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>Aucun haut-parleur par défaut trouvé</translation>
    </message>
</context>
<context>
    <name>soundSurround</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>开启/关闭7.1环绕</source>
        <translation>Activer/désactiver 7.1</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC activé</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC désactivé</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Mode glisser</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>0 db</source>
        <translation>0 db</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>border-image:url(:/resources/plus.png);</source>
        <translation>border-image:url(:/resources/plus.png);</translation>
    </message>
    <message>
        <source>border-image:url(:/resources/minus.png);</source>
        <translation>border-image:url(:/resources/minus.png);</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>Surround 7.1</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>Niveau du canal C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Niveau du canal L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Niveau du canal LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Niveau du canal LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Niveau du canal W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Niveau du canal RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Niveau du canal RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Niveau du canal R</translation>
    </message>
</context>
</TS>
