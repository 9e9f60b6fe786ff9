<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Cuffie collegate</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Cuffie non collegate</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Nascondi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Apre il sito web del produttore</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Guadagno di questa banda, da -12 a +12 dB</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>Carica la preimpostazione 1 salvata</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Carica la preimpostazione 2 salvata</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Imposta tutte le bande a 0 dB</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Immagine: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Volume del microfono %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Volume dell&apos;altoparlante %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, disattivato</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfono disattivato</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Altoparlante disattivato</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Microfono attivo</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Altoparlante attivo</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Volume del microfono</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Volume dell&apos;altoparlante</translation>
    </message>
    <message>
        <source>Speaker stage</source>
        <translation>Scena degli altoparlanti</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Premi Tab e imposta il livello di ogni altoparlante con i tasti freccia</translation>
    </message>
    <message>
        <source>Level of channel %1</source>
        <translation>Livello del canale %1</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Scegli il colore singolo</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Scegli il colore del respiro</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Apre un selettore di colore; il colore viene inviato subito</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Velocità del respiro multicolore</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Velocità del respiro a colore singolo</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>CMainControl</name>
    <message>
        <source>Access to the headset&apos;s device node %1 was denied: the udev rule that lets the logged-in user open it is not installed. Install it from the program&apos;s source folder:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

then unplug the headset and plug it in again.</source>
        <translation>L’accesso al nodo di dispositivo %1 delle cuffie è stato negato: la regola udev che consente all’utente connesso di aprirlo non è installata. Installala dalla cartella dei sorgenti del programma:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

quindi scollega le cuffie e ricollegale.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Impossibile scrivere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>Impossibile leggere %1: file inesistente.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Impossibile leggere %1: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Impossibile leggere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>Impossibile leggere %1: supera 1 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Effetti sonori</translation>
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
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Illuminazione</translation>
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
        <translation>Seleziona file di configurazione</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>File INI (*.ini)</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>KR</source>
        <translation>KR</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>Non esiste alcun profilo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>Esiste già un profilo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>Cancellazione del rumore</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfono disattivato</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Riapplica le impostazioni quando si collega la cuffia</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Salva le impostazioni correnti come…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Apri la cartella dei profili</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nome del profilo:</translation>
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
        <translation>Colore singolo</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Respirazione multicolore</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Respirazione monocolore</translation>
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
        <translation>Teatro</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>Bagno</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>All&apos;aperto</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Soggiorno</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>Nessun effetto</translation>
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
        <translation>Ripristina</translation>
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
</context>
<context>
    <name>microphoneSpeakerPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>Mic muto</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Mic attivo</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Audio muto</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Audio attivo</translation>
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
        <translation>Attiva/disattiva 7.1</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC attivo</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC disattivo</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Trascinamento</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Campionamento</translation>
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
</context>
</TS>
