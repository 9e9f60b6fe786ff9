<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Headset conectado</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Headset não conectado</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Volume do microfone %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Volume do alto-falante %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, sem som</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfone sem som</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Alto-falante sem som</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Microfone com som</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Alto-falante com som</translation>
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
        <translation>O acesso ao nó de dispositivo %1 do headset foi negado: a regra udev que permite ao usuário conectado abri-lo não está instalada. Instale-a a partir da pasta do código-fonte do programa:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

Depois, desconecte o headset e conecte-o novamente.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>Não é possível gravar %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>Não é possível ler %1: arquivo inexistente.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>Não é possível ler %1: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>Não é possível ler %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>Não é possível ler %1: é maior que 1 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1" não é um número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1" não é um número finito.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>a frequência %1 Hz está fora de 1 Hz a 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>o ganho %1 dB ultrapassa ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>a largura de banda de %1 oitavas está fora de 0,01 a 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>o Q %1 está fora de 0,01 a 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Linha %1, ponto %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>um ponto é uma frequência e um ganho, não "%1".</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>as frequências devem subir, mas %1 Hz vem depois de %2 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>a curva não tem pontos.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>não é possível ler o filtro "%1".</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>o filtro precisa de uma frequência (Fc) e de um ganho.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>o filtro precisa de um Q ou de uma largura de banda (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>o filtro %1 não tem correspondente nas bandas e é ignorado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1" não faz parte de uma curva e é ignorado.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>Isto não é uma curva de equalizador: não tem linha GraphicEQ, nem filtros, e não é uma predefinição do EasyEffects.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>o texto JSON está corrompido (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>Este ficheiro do EasyEffects não tem equalizador de saída.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>Os canais têm curvas próprias; é usada a da esquerda.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1" está em falta ou não é um número.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>O ficheiro tem mais de 1 MiB, o que nenhuma curva tem.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O ficheiro está vazio.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>o ficheiro contém dados binários, não texto.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Efeitos sonoros</translation>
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
        <translation>Salvar ajustes</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Carregar ajustes</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Iluminação</translation>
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
        <translation>Selecionar arquivo de configuração</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>Arquivos INI (*.ini)</translation>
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
        <translation>Ocultar na bandeja</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre o site do fabricante</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>Não foi possível iniciar um navegador web para abrir a página inicial:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Curvas de equalizador (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 está em falta</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 é &quot;%2&quot;, não um número inteiro de %3 a %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 é &quot;%2&quot;, não um de %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>a linha não é um [grupo] nem uma chave=valor</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 é &quot;%2&quot;, não uma cor RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>não contém nenhuma definição do headset</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>Não existe nenhum perfil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>Já existe um perfil &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Um perfil precisa de um nome.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Um nome de perfil não pode conter &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>Um nome de perfil não pode começar por &quot;.&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Um nome de perfil não pode conter caracteres de controlo.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>Um nome de perfil pode ter no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>Não é possível ler a pasta de perfis %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>Não existe o perfil &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>O perfil %1 está danificado: linha %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>O perfil %1 está danificado: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>Um perfil sem definições não é guardado.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Não é possível eliminar %1: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Já existe um perfil chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>Não é possível mudar o nome de %1: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Palco dos alto-falantes</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Pressione Tab e defina o nível de cada alto-falante com as teclas de seta</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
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
        <translation>Cancelamento de ruído</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfone silenciado</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Reaplicar os ajustes ao conectar o headset</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Salvar os ajustes atuais como…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Abrir a pasta de perfis</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nome do perfil:</translation>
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
        <translation>Cor única</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Respiração multicor</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Respiração em cor única</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Escolher a cor única</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Abre um seletor de cores; a cor é enviada de imediato</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Velocidade da respiração multicolor</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Velocidade da respiração de cor única</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Escolher a cor da respiração</translation>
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
        <translation>Banheiro</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>Ao ar livre</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Sala de estar</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>Sem efeito</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Efeitos sonoros</translation>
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
        <translation>Predefinição 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>Predefinição 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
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
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>Carrega a predefinição 1 salva</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Carrega a predefinição 2 salva</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Define todas as bandas para 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Ganho desta banda, de -12 a +12 dB</translation>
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
        <translation>Curva de equalizador</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 está agora no equalizador. As bandas seguem a curva com uma diferença de até %2 dB (RMS).</translation>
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
        <translation>Microfone</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>Silenciar mic</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Ativar mic</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Alto-falante</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Silenciar som</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Volume do microfone</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Volume do alto-falante</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>Nenhum microfone padrão encontrado</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>Nenhum alto-falante padrão encontrado</translation>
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
        <translation>Ligar/desligar 7.1</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Sentido anti-horário</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC ligado</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC desligado</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Modo arrastar</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Amostragem</translation>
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
        <translation>Nível do canal C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Nível do canal L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Nível do canal LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Nível do canal LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Nível do canal W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Nível do canal RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Nível do canal RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Nível do canal R</translation>
    </message>
</context>
</TS>
