<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>ヘッドセット接続済み</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>ヘッドセット未接続</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>画像：%1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>マイク音量 %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>スピーカー音量 %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1、ミュート中</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>スピーカーはミュート中</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>マイクはミュートされていません</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>スピーカーはミュートされていません</translation>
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
        <translation>ヘッドセットのデバイスノード %1 へのアクセスが拒否されました。ログイン中のユーザーがこれを開けるようにする udev ルールがインストールされていません。プログラムのソースフォルダーで次のコマンドを実行してインストールしてください:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

その後、ヘッドセットを抜いてもう一度差し込んでください。</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1 に書き込めません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>%1 を読み込めません: ファイルがありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>%1 を読み込めません: フォルダーです。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1 を読み込めません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>%1 を読み込めません: 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>「%1」は有限の数値ではありません。</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>周波数 %1 Hz が 1 Hz～24 kHz の範囲外です。</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>ゲイン %1 dB が ±30 dB を超えています。</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>帯域幅 %1 オクターブが 0.01～10 の範囲外です。</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>Q 値 %1 が 0.01～100 の範囲外です。</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>%1 行目、%2 番目の点</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>点は周波数とゲインの組です。「%1」ではありません。</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>周波数は昇順である必要がありますが、%2 Hz の後に %1 Hz があります。</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>カーブに点がありません。</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>フィルター「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>フィルターには周波数 (Fc) とゲインが必要です。</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>フィルターには Q または帯域幅 (BW Oct) が必要です。</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>%1 フィルターに対応するバンドがないため、除外されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>「%1」はカーブの一部ではないため、除外されます。</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>イコライザーのカーブではありません。GraphicEQ 行もフィルターもなく、EasyEffects のプリセットでもありません。</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>JSON テキストが壊れています（%1）。</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>この EasyEffects ファイルには出力イコライザーがありません。</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>チャンネルごとに別のカーブがあります。左チャンネルのカーブを使用します。</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>バンド %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>「%1」がないか、数値ではありません。</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>ファイルが 1 MiB を超えています。カーブではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>ファイルにはテキストではなくバイナリデータが含まれています。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>サウンド効果</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>7.1サラウンド</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>会社概要</translation>
    </message>
    <message>
        <source>led</source>
        <translation>ライティング</translation>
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
        <translation>設定ファイルを選択</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>INI ファイル (*.ini)</translation>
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
        <translation>トレイに隠す</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>メーカーのウェブサイトを開きます</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>ホームページを開くウェブブラウザーを起動できませんでした:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>イコライザーカーブ (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 が「%2」で、%3 から %4 の整数ではありません</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 が「%2」で、%3 のいずれでもありません</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>この行は [グループ] でも キー=値 でもありません</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 が「%2」で、RRGGBB の色ではありません</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>ヘッドセットの設定が何も含まれていません</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>「%1」というプロファイルはありません。</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>「%1」というプロファイルは既に存在します。</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>プロファイルには名前が必要です。</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>プロファイル名に「/」は使えません。</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>プロファイル名を「.」で始めることはできません。</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>プロファイル名に制御文字は使えません。</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>プロファイル名は %1 文字までです。</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>プロファイルフォルダー %1 を読み込めません。</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>プロファイル「%1」はありません（%2）。</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>プロファイル %1 は壊れています: %2 行目: %3。</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>プロファイル %1 は壊れています: %2。</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>設定のないプロファイルは保存されません。</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1 を削除できません: %2。</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>プロファイル「%1」は既にあります。</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>%1 の名前を変更できません: %2。</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>スピーカー配置</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Tabキーで進み、矢印キーで各スピーカーのレベルを設定します</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>ログイン時に起動</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>サラウンド</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>ノイズキャンセリング</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>マイクミュート</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>ヘッドセット接続時に設定を再適用</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>現在の設定に名前を付けて保存…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>プロファイルフォルダーを開く</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>プロファイル名:</translation>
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
        <translation>単色</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>マルチカラー呼吸</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>単色呼吸</translation>
    </message>
    <message>
        <source>led</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>単色を選ぶ</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>カラーピッカーを開きます。色はすぐに送信されます</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>マルチカラー呼吸の速度</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>単色呼吸の速度</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>呼吸の色を選ぶ</translation>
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
        <translation>シアター</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>バスルーム</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>屋外</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>リビング</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>エフェクトなし</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>サウンド効果</translation>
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
        <translation>プリセット1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>プリセット2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>リセット</translation>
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
        <translation>イコライザー</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>保存済みのプリセット1を読み込みます</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>保存済みのプリセット2を読み込みます</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>すべての帯域を0 dBにします</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>この帯域のゲイン（-12～+12 dB）</translation>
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
        <translation>イコライザーカーブ</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 をイコライザーに適用しました。バンドとカーブの差は %2 dB (RMS) 以内です。</translation>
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
        <translation>マイク</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>マイク消音</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>マイク有効</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>スピーカー消音</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>スピーカー有効</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>マイク音量</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>スピーカー音量</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>既定のマイクが見つかりません</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>既定のスピーカーが見つかりません</translation>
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
        <translation>7.1サラウンド オン/オフ</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC オン</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC オフ</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>ドラッグモード</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>サンプルレート</translation>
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
        <translation>7.1サラウンド</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>チャンネルCのレベル</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>チャンネルLのレベル</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>チャンネルLSのレベル</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>チャンネルLBのレベル</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>チャンネルWのレベル</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>チャンネルRBのレベル</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>チャンネルRSのレベル</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>チャンネルRのレベル</translation>
    </message>
</context>
</TS>
