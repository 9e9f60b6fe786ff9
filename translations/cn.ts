<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>耳机已连接</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>耳机未连接</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>图片：%1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>麦克风音量 %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>扬声器音量 %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1，已静音</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>扬声器已静音</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>麦克风未静音</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>扬声器未静音</translation>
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
        <translation>访问耳机设备节点 %1 被拒绝：允许当前登录用户打开它的 udev 规则尚未安装。请在程序的源代码文件夹中执行以下命令安装：

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

然后拔下耳机并重新插入。</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>无法写入 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>无法读取 %1：文件不存在。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>无法读取 %1：它是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>无法读取 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>无法读取 %1：文件大于 1 MiB。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>“%1”不是有限数。</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>频率 %1 Hz 超出 1 Hz 至 24 kHz 的范围。</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>增益 %1 dB 超出 ±30 dB。</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>带宽 %1 倍频程超出 0.01 至 10 的范围。</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>Q 值 %1 超出 0.01 至 100 的范围。</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>第 %1 行，第 %2 个点</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>一个点应为频率和增益，而不是“%1”。</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>频率必须递增，但 %1 Hz 出现在 %2 Hz 之后。</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>曲线没有任何点。</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>无法读取滤波器“%1”。</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>滤波器需要频率 (Fc) 和增益。</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>滤波器需要 Q 值或带宽 (BW Oct)。</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>%1 滤波器在频段中没有对应项，已忽略。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>“%1”不属于曲线，已忽略。</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>这不是均衡器曲线：没有 GraphicEQ 行，没有滤波器，也不是 EasyEffects 预设。</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>JSON 文本已损坏（%1）。</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>此 EasyEffects 文件没有输出均衡器。</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>各声道有各自的曲线；使用左声道的曲线。</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>频段 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>“%1”缺失或不是数字。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>文件大于 1 MiB，不可能是曲线。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>文件包含二进制数据，而不是文本。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>音量调整</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>7.1环绕声</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>选择配置</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>led</source>
        <translation>灯光</translation>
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
        <translation>选择配置文件</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>INI 文件 (*.ini)</translation>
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
        <translation>隐藏到托盘</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>打开制造商网站</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>无法启动网页浏览器来打开主页：
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>均衡器曲线 (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 为“%2”，不是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 为“%2”，不是 %3 之一</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>该行既不是 [组] 也不是 键=值</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 为“%2”，不是 RRGGBB 颜色</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>其中没有任何耳机设置</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>没有名为“%1”的配置文件。</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>名为“%1”的配置文件已存在。</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>配置文件需要一个名称。</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>配置文件名称不能包含“/”。</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>配置文件名称不能以“.”开头。</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>配置文件名称不能包含控制字符。</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>配置文件名称最多 %1 个字符。</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>无法读取配置文件文件夹 %1。</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>没有名为“%1”的配置文件（%2）。</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>配置文件 %1 已损坏：第 %2 行：%3。</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>配置文件 %1 已损坏：%2。</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>没有设置的配置文件不会被保存。</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>无法删除 %1：%2。</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>名为“%1”的配置文件已存在。</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>无法重命名 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>扬声器布局</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>按 Tab 键进入后，用方向键设置每个扬声器的电平</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>登录时启动</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>音效环境</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>环绕声</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>插入耳机时重新应用设置</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>将当前设置另存为…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>打开配置文件文件夹</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>配置文件名称：</translation>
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
        <translation>单颜色选择</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>多色呼吸模式</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>单色呼吸模式</translation>
    </message>
    <message>
        <source>led</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>选择单色</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>打开颜色选择器，所选颜色会立即发送</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>多色呼吸速度</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>单色呼吸速度</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>选择呼吸颜色</translation>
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
        <translation>戏院</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>浴室</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>户外</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>客厅</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>无音效</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>音效</translation>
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
        <translation>设定1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>设定2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>重置</translation>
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
        <translation>均衡器</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>载入已保存的设定1</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>载入已保存的设定2</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>将所有频段设为 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>该频段的增益，范围为 -12 至 +12 dB</translation>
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
        <translation>均衡器曲线</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 已应用到均衡器。各频段与曲线的偏差在 %2 dB (RMS) 以内。</translation>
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
        <translation>麦克风</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>麦克风启用</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>扬声器静音</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>扬声器启用</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>音量调整</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>未找到默认麦克风</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>未找到默认扬声器</translation>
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
        <translation>开启/关闭7.1环绕</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>逆时针环绕</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>顺时针环绕</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC 开启</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC 关闭</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>拖拽模式</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>采样率设置</translation>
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
        <translation>7.1环绕声</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>声道 C 的电平</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>声道 L 的电平</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>声道 LS 的电平</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>声道 LB 的电平</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>声道 W 的电平</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>声道 RB 的电平</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>声道 RS 的电平</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>声道 R 的电平</translation>
    </message>
</context>
</TS>
