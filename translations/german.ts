<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Headset verbunden</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Headset nicht verbunden</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Mikrofonlautstärke %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Lautsprecherlautstärke %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, stummgeschaltet</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Lautsprecher stummgeschaltet</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Mikrofon nicht stummgeschaltet</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Lautsprecher nicht stummgeschaltet</translation>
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
        <translation>Der Zugriff auf den Geräteknoten %1 des Headsets wurde verweigert: Die udev-Regel, die dem angemeldeten Benutzer das Öffnen erlaubt, ist nicht installiert. Installieren Sie sie aus dem Quellordner des Programms:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

Ziehen Sie danach das Headset ab und stecken Sie es wieder ein.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1 kann nicht geschrieben werden: keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>%1 kann nicht gelesen werden: Datei nicht vorhanden.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>%1 kann nicht gelesen werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1 kann nicht gelesen werden: keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>%1 kann nicht gelesen werden: größer als 1 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>„%1“ ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>die Frequenz %1 Hz liegt außerhalb von 1 Hz bis 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>die Verstärkung %1 dB liegt jenseits von ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>die Bandbreite von %1 Oktaven liegt außerhalb von 0,01 bis 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>der Q-Wert %1 liegt außerhalb von 0,01 bis 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Zeile %1, Punkt %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>ein Punkt ist eine Frequenz und eine Verstärkung, nicht „%1“.</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>die Frequenzen müssen steigen, aber auf %2 Hz folgt %1 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>die Kurve hat keine Punkte.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>der Filter „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>der Filter braucht eine Frequenz (Fc) und eine Verstärkung.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>der Filter braucht einen Q-Wert oder eine Bandbreite (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>der Filter %1 hat in den Bändern keine Entsprechung und wird ausgelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>„%1“ gehört nicht zu einer Kurve und wird ausgelassen.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>Das ist keine Equalizer-Kurve: keine GraphicEQ-Zeile, keine Filter und kein EasyEffects-Preset.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>der JSON-Text ist fehlerhaft (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>Diese EasyEffects-Datei hat keinen Ausgabe-Equalizer.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>Die Kanäle haben eigene Kurven; die linke wird verwendet.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>„%1“ fehlt oder ist keine Zahl.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>Die Datei ist größer als 1 MiB, was keine Kurve ist.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>7.1-Surround</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Beleuchtung</translation>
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
        <translation>Konfigurationsdatei auswählen</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>INI-Dateien (*.ini)</translation>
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
        <translation>In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Startseite zu öffnen:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Equalizer-Kurven (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 ist „%2“, keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 ist „%2“, keiner der Werte %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>Die Zeile ist weder eine [Gruppe] noch Schlüssel=Wert</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 ist „%2“, keine Farbe RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>sie enthält keine Einstellungen des Headsets</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil „%1“.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>Ein Profil „%1“ gibt es bereits.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Ein Profilname darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>Ein Profilname darf nicht mit „.“ beginnen.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Ein Profilname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>Ein Profilname darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>Der Profilordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>Es gibt kein Profil „%1“ (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>Das Profil %1 ist beschädigt: Zeile %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>Das Profil %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>Ein Profil ohne Einstellungen wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1 kann nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Ein Profil namens „%1“ gibt es bereits.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>%1 kann nicht umbenannt werden: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Lautsprecherbühne</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Mit Tab weiter, dann den Pegel jedes Lautsprechers mit den Pfeiltasten einstellen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>Geräuschunterdrückung</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Einstellungen beim Einstecken des Headsets erneut anwenden</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Aktuelle Einstellungen speichern unter…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Profilordner öffnen</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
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
        <translation>Einzelfarbe</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Mehrfarbiges Atmen</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Einfarbiges Atmen</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Einzelfarbe wählen</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Öffnet eine Farbauswahl; die Farbe wird sofort gesendet</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Geschwindigkeit des mehrfarbigen Atmens</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Geschwindigkeit des einfarbigen Atmens</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Atemfarbe wählen</translation>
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
        <translation>Theater</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>Badezimmer</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>Im Freien</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Wohnzimmer</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>Kein Effekt</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Soundeffekte</translation>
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
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>Lädt die gespeicherte Voreinstellung 1</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Lädt die gespeicherte Voreinstellung 2</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Setzt alle Bänder auf 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Verstärkung dieses Bandes, von -12 bis +12 dB</translation>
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
        <translation>Equalizer-Kurve</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 ist jetzt auf dem Equalizer. Die Bänder folgen der Kurve bis auf %2 dB (RMS).</translation>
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
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>Mikro stumm</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Mikro an</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Ton stumm</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>Kein Standardmikrofon gefunden</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>Kein Standardlautsprecher gefunden</translation>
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
        <translation>7.1-Surround an/aus</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC an</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC aus</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Ziehmodus</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Abtastrate</translation>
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
        <translation>7.1-Surround</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>Pegel von Kanal C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Pegel von Kanal L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Pegel von Kanal LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Pegel von Kanal LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Pegel von Kanal W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Pegel von Kanal RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Pegel von Kanal RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Pegel von Kanal R</translation>
    </message>
</context>
</TS>
