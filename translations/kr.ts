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
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>트레이로 숨기기</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>제조사 웹사이트를 엽니다</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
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
        <translation>이 대역의 게인, -12 ~ +12 dB</translation>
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
        <source>Microphone volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>스피커 볼륨</translation>
    </message>
    <message>
        <source>Speaker stage</source>
        <translation>스피커 배치</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Tab 키로 이동한 뒤 화살표 키로 각 스피커의 레벨을 설정합니다</translation>
    </message>
    <message>
        <source>Level of channel %1</source>
        <translation>채널 %1 레벨</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>단색 선택</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>호흡 색상 선택</translation>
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
</context>
</TS>
