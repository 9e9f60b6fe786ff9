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
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1" non è un numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1" non è un numero finito.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>la frequenza %1 Hz è fuori dall’intervallo da 1 Hz a 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>il guadagno %1 dB supera ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>la larghezza di banda di %1 ottave è fuori dall’intervallo da 0,01 a 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>il Q %1 è fuori dall’intervallo da 0,01 a 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Riga %1, punto %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>un punto è una frequenza e un guadagno, non "%1".</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>le frequenze devono crescere, ma %1 Hz segue %2 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>la curva non ha punti.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>impossibile leggere il filtro "%1".</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>il filtro richiede una frequenza (Fc) e un guadagno.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>il filtro richiede un Q o una larghezza di banda (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>il filtro %1 non ha corrispondenza nelle bande e viene tralasciato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1" non fa parte di una curva e viene tralasciato.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>Questa non è una curva di equalizzatore: non ha una riga GraphicEQ, né filtri, e non è un preset di EasyEffects.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>il testo JSON è danneggiato (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>Questo file di EasyEffects non ha un equalizzatore di uscita.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>I canali hanno curve proprie; viene usata quella sinistra.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1" manca o non è un numero.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>Il file supera 1 MiB, cosa che nessuna curva fa.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>il file contiene dati binari, non testo.</translation>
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
    <message>
        <source>Hide to tray</source>
        <translation>Nascondi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Apre il sito web del produttore</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>Impossibile avviare un browser web per aprire la pagina principale:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Curve di equalizzatore (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manca</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 è &quot;%2&quot;, non un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 è &quot;%2&quot;, non uno tra %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>la riga non è né un [gruppo] né una chiave=valore</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 è &quot;%2&quot;, non un colore RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>non contiene alcuna impostazione delle cuffie</translation>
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
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profilo ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Il nome di un profilo non può contenere &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>Il nome di un profilo non può iniziare con &quot;.&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Il nome di un profilo non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>Il nome di un profilo può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>Impossibile leggere la cartella dei profili %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>Non esiste il profilo &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>Il profilo %1 è danneggiato: riga %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>Il profilo %1 è danneggiato: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>Un profilo senza impostazioni non viene salvato.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Impossibile eliminare %1: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Esiste già un profilo chiamato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>Impossibile rinominare %1: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Scena degli altoparlanti</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Premi Tab e imposta il livello di ogni altoparlante con i tasti freccia</translation>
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
    <message>
        <source>led</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Scegli il colore singolo</translation>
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
        <source>Pick the breathing color</source>
        <translation>Scegli il colore del respiro</translation>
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
    <message>
        <source>音效</source>
        <translation>Effetti sonori</translation>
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
    <message>
        <source>均衡器</source>
        <translation>Equalizzatore</translation>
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
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Guadagno di questa banda, da -12 a +12 dB</translation>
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
        <translation>Curva di equalizzatore</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 è ora sull’equalizzatore. Le bande seguono la curva entro %2 dB (RMS).</translation>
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
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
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
        <source>No default microphone found</source>
        <translation>Nessun microfono predefinito trovato</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>Nessun altoparlante predefinito trovato</translation>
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
    <message>
        <source>7.1环绕声</source>
        <translation>Surround 7.1</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>Livello del canale C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Livello del canale L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Livello del canale LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Livello del canale LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Livello del canale W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Livello del canale RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Livello del canale RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Livello del canale R</translation>
    </message>
</context>
</TS>
