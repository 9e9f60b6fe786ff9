<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Headset connected</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Headset not connected</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Microphone volume %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Speaker volume %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, muted</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microphone muted</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Speaker muted</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Microphone not muted</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Speaker not muted</translation>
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
        <translation>Access to the headset&apos;s device node %1 was denied: the udev rule that lets the logged-in user open it is not installed. Install it from the program&apos;s source folder:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

then unplug the headset and plug it in again.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Cannot write %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>Cannot read %1: no such file.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Cannot read %1: it is a folder.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Cannot read %1: it is not a regular file.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>Cannot read %1: it is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Cannot read %1: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1" is not a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1" is not a finite number.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>the frequency %1 Hz is outside 1 Hz to 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>the gain %1 dB is beyond ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>the bandwidth %1 octaves is outside 0.01 to 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>the Q %1 is outside 0.01 to 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Line %1, point %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>a point is a frequency and a gain, not "%1".</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>frequencies must rise, but %1 Hz follows %2 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>the curve has no points.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>cannot read the filter "%1".</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>the filter needs a frequency (Fc) and a gain.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>the filter needs a Q or a bandwidth (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>the %1 filter has no counterpart in the bands and is left out.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1" is not part of a curve and is left out.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>the JSON text is broken (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>This EasyEffects file has no output equalizer.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>The channels have curves of their own; the left one is used.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1" is missing or not a number.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>The file is larger than 1 MiB, which no curve is.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>the file holds binary data, not text.</translation>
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
        <translation>Sound Effects</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>7.1 Surround</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Load Settings</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Lighting</translation>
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
        <translation>Select configuration file</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>INI files (*.ini)</translation>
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
        <translation>Hide to tray</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Opens the maker&apos;s web site</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>No web browser could be started to open the home page:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Equalizer curves (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 is &apos;%2&apos;, not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 is &apos;%2&apos;, not one of %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>the line is neither a [group] nor a key=value</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 is &apos;%2&apos;, not a colour RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>it holds no settings of the headset</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>There is no profile called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>A profile called &quot;%1&quot; exists already.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>A profile needs a name.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>A profile name cannot contain &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>A profile name cannot start with &quot;.&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>A profile name cannot contain control characters.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>A profile name can be at most %1 characters long.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>Cannot read the profiles folder %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>There is no profile &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>The profile %1 is damaged: line %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>The profile %1 is damaged: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>A profile without settings is not saved.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Cannot delete %1: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>A profile named &quot;%1&quot; exists already.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>Cannot rename %1: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Speaker stage</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Tab on to set each speaker&apos;s level with the arrow keys</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Start at login</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>Noise cancelling</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microphone muted</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Re-apply settings when the headset is plugged in</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Save current settings as…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Open profiles folder</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profile name:</translation>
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
        <translation>Single Color</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Multi-Color Breathing</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Single-Color Breathing</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Pick the single color</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Opens a color picker; the color is sent at once</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Multi-color breathing speed</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Single-color breathing speed</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Pick the breathing color</translation>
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
        <translation>Bathroom</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Living Room</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>No Effect</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Sound Effects</translation>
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
        <translation>Reset</translation>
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
        <translation>Loads stored preset 1</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Loads stored preset 2</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Sets every band to 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Gain of this band, from -12 to +12 dB</translation>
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
        <translation>Equalizer curve</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</translation>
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
        <translation>Mic Mute</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Mic On</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Speaker Mute</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Speaker On</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Microphone volume</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Speaker volume</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>No default microphone found</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>No default speaker found</translation>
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
        <translation>7.1 Surround On/Off</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Counterclockwise</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC ON</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC OFF</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Drag Mode</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Sample Rate</translation>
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
        <translation>7.1 Surround</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>Level of channel C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Level of channel L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Level of channel LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Level of channel LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Level of channel W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Level of channel RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Level of channel RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Level of channel R</translation>
    </message>
</context>
</TS>
