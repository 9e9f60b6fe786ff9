<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>헤드셋 연결됨</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>헤드셋 연결 안 됨</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>그림: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>마이크 볼륨 %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>스피커 볼륨 %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, 음소거됨</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>스피커 음소거됨</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>마이크 음소거 안 됨</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>스피커 음소거 안 됨</translation>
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
        <translation>헤드셋 장치 노드 %1에 대한 접근이 거부되었습니다. 로그인한 사용자가 이 노드를 열 수 있게 하는 udev 규칙이 설치되어 있지 않습니다. 프로그램 소스 폴더에서 다음 명령으로 설치하십시오:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

그런 다음 헤드셋을 뽑았다가 다시 꽂으십시오.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1에 쓸 수 없습니다: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>%1을(를) 읽을 수 없습니다: 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>%1을(를) 읽을 수 없습니다: 폴더입니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>%1을(를) 읽을 수 없습니다: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>%1을(를) 읽을 수 없습니다: 1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1"은(는) 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1"은(는) 유한한 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>주파수 %1 Hz가 1 Hz~24 kHz 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>게인 %1 dB가 ±30 dB를 넘습니다.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>대역폭 %1옥타브가 0.01~10 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>Q 값 %1이(가) 0.01~100 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>%1행, %2번째 점</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>점은 주파수와 게인이어야 하며 "%1"이(가) 아닙니다.</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>주파수는 증가해야 하지만 %2 Hz 다음에 %1 Hz가 옵니다.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>곡선에 점이 없습니다.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>필터 "%1"을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>필터에는 주파수(Fc)와 게인이 필요합니다.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>필터에는 Q 값 또는 대역폭(BW Oct)이 필요합니다.</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>%1 필터는 대역에 대응하는 항목이 없어 제외됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1"은(는) 곡선의 일부가 아니므로 제외됩니다.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>이퀄라이저 곡선이 아닙니다. GraphicEQ 줄도, 필터도 없고 EasyEffects 프리셋도 아닙니다.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>JSON 텍스트가 손상되었습니다(%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>이 EasyEffects 파일에는 출력 이퀄라이저가 없습니다.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>채널마다 곡선이 따로 있습니다. 왼쪽 채널의 곡선을 사용합니다.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>대역 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1"이(가) 없거나 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>파일이 1 MiB보다 커서 곡선일 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>파일에 텍스트가 아닌 이진 데이터가 있습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>사운드 효과</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>7.1 서라운드</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>설정 불러오기</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>회사 소개</translation>
    </message>
    <message>
        <source>led</source>
        <translation>조명</translation>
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
        <translation>설정 파일 선택</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>INI 파일 (*.ini)</translation>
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
        <translation>트레이로 숨기기</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>제조사 웹사이트를 엽니다</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>홈페이지를 열 웹 브라우저를 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>이퀄라이저 곡선 (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 항목이 없습니다</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 값이 &apos;%2&apos;(으)로, %3에서 %4 사이의 정수가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 값이 &apos;%2&apos;(으)로, %3 중 하나가 아닙니다</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>이 줄은 [그룹]도 키=값도 아닙니다</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 값이 &apos;%2&apos;(으)로, RRGGBB 색상이 아닙니다</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>헤드셋 설정이 하나도 없습니다</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>&quot;%1&quot; 프로필이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>프로필에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>프로필 이름에는 &quot;/&quot;를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>프로필 이름은 &quot;.&quot;(으)로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>프로필 이름에는 제어 문자를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>프로필 이름은 최대 %1자입니다.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>프로필 폴더 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>&quot;%1&quot; 프로필이 없습니다(%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>프로필 %1이(가) 손상되었습니다: %2번째 줄: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>프로필 %1이(가) 손상되었습니다: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>설정이 없는 프로필은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1을(를) 삭제할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>&quot;%1&quot; 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>%1의 이름을 바꿀 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>스피커 배치</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Tab 키로 이동한 뒤 화살표 키로 각 스피커의 레벨을 설정합니다</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>로그인 시 시작</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>서라운드</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>노이즈 캔슬링</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>헤드셋을 연결하면 설정 다시 적용</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>현재 설정을 다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>프로필 폴더 열기</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>프로필 이름:</translation>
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
        <translation>단색</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>멀티 컬러 브리딩</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>단색 브리딩</translation>
    </message>
    <message>
        <source>led</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>단색 선택</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>색상 선택기를 엽니다. 색상은 즉시 전송됩니다</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>멀티컬러 호흡 속도</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>단색 호흡 속도</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>호흡 색상 선택</translation>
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
        <translation>극장</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>욕실</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>야외</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>거실</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>효과 없음</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>사운드 효과</translation>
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
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>초기화</translation>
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
        <translation>이퀄라이저</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>저장된 프리셋 1을 불러옵니다</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>저장된 프리셋 2를 불러옵니다</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>모든 대역을 0 dB로 설정합니다</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>이 대역의 게인, -12 ~ +12 dB</translation>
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
        <translation>이퀄라이저 곡선</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1이(가) 이퀄라이저에 적용되었습니다. 대역이 곡선과 %2 dB(RMS) 이내로 일치합니다.</translation>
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
        <translation>마이크</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>마이크 켜기</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>스피커 음소거</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>스피커 켜기</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>스피커 볼륨</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>기본 마이크를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>기본 스피커를 찾을 수 없습니다</translation>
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
        <translation>7.1 서라운드 켜기/끄기</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>시계 반대 방향</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC 켜기</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC 끄기</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>드래그 모드</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>샘플 레이트</translation>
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
        <translation>7.1 서라운드</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>채널 C 레벨</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>채널 L 레벨</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>채널 LS 레벨</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>채널 LB 레벨</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>채널 W 레벨</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>채널 RB 레벨</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>채널 RS 레벨</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>채널 R 레벨</translation>
    </message>
</context>
</TS>
