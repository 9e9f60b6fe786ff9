<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>Auriculares conectados</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>Auriculares no conectados</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>Volumen del micrófono %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>Volumen del altavoz %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1, silenciado</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>Altavoz silenciado</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>Micrófono no silenciado</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>Altavoz no silenciado</translation>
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
        <translation>Se ha denegado el acceso al nodo de dispositivo %1 de los auriculares: no está instalada la regla udev que permite abrirlo al usuario que ha iniciado sesión. Instálela desde la carpeta del código fuente del programa:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

Después, desconecte los auriculares y vuelva a conectarlos.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>No se puede escribir %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>No se puede leer %1: el archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>No se puede leer %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>No se puede leer %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>No se puede leer %1: supera 1 MiB.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1" no es un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1" no es un número finito.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>la frecuencia %1 Hz está fuera del intervalo de 1 Hz a 24 kHz.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>la ganancia %1 dB supera ±30 dB.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>el ancho de banda de %1 octavas está fuera del intervalo de 0,01 a 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>el Q %1 está fuera del intervalo de 0,01 a 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>Línea %1, punto %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>un punto es una frecuencia y una ganancia, no "%1".</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>las frecuencias deben aumentar, pero %1 Hz sigue a %2 Hz.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>la curva no tiene puntos.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>no se puede leer el filtro "%1".</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>el filtro necesita una frecuencia (Fc) y una ganancia.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>el filtro necesita un Q o un ancho de banda (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>el filtro %1 no tiene equivalente en las bandas y se omite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1" no forma parte de una curva y se omite.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>Esto no es una curva de ecualizador: no tiene línea GraphicEQ, ni filtros, y no es un preajuste de EasyEffects.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>el texto JSON está dañado (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>Este archivo de EasyEffects no tiene ecualizador de salida.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>Los canales tienen curvas propias; se usa la izquierda.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1" falta o no es un número.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>El archivo supera 1 MiB, algo que ninguna curva hace.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>el archivo contiene datos binarios, no texto.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>Envolvente 7.1</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Iluminación</translation>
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
        <translation>Seleccionar archivo de configuración</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>Archivos INI (*.ini)</translation>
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
        <translation>Ocultar en la bandeja</translation>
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
        <translation>Abre el sitio web del fabricante</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>No se pudo iniciar un navegador web para abrir la página de inicio:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>Curvas de ecualizador (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>%1 es «%2», no un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>%1 es «%2», no uno de %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>la línea no es ni un [grupo] ni una clave=valor</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>%1 es «%2», no un color RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>no contiene ningún ajuste de los auriculares</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>No hay ningún perfil «%1».</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>Ya existe un perfil «%1».</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un perfil necesita un nombre.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>El nombre de un perfil no puede contener «/».</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>El nombre de un perfil no puede empezar por «.».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>El nombre de un perfil no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>El nombre de un perfil puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>No se puede leer la carpeta de perfiles %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>No hay ningún perfil «%1» (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>El perfil %1 está dañado: línea %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>El perfil %1 está dañado: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>Un perfil sin ajustes no se guarda.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>No se puede eliminar %1: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>Ya existe un perfil llamado «%1».</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>No se puede cambiar el nombre de %1: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>Escenario de altavoces</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>Pulse Tab y ajuste el nivel de cada altavoz con las flechas</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>Iniciar al abrir la sesión</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Sonido envolvente</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>Cancelación de ruido</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>Volver a aplicar los ajustes al conectar los auriculares</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>Guardar los ajustes actuales como…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>Abrir la carpeta de perfiles</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nombre del perfil:</translation>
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
        <translation>Color único</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>Respiración multicolor</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>Respiración monocolor</translation>
    </message>
    <message>
        <source>led</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>Elegir el color único</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>Abre un selector de color; el color se envía al instante</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>Velocidad de la respiración multicolor</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>Velocidad de la respiración de un color</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>Elegir el color de respiración</translation>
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
        <translation>Baño</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>Salón</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>Sin efecto</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>Efectos de sonido</translation>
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
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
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
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>Carga el preajuste 1 guardado</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>Carga el preajuste 2 guardado</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>Pone todas las bandas a 0 dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>Ganancia de esta banda, de -12 a +12 dB</translation>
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
        <translation>Curva de ecualizador</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>%1 está ahora en el ecualizador. Las bandas siguen la curva con una diferencia de hasta %2 dB (RMS).</translation>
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
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>Silenciar mic</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>Activar mic</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Altavoz</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>Activar audio</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>Volumen del micrófono</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>Volumen del altavoz</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>No se encontró ningún micrófono predeterminado</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>No se encontró ningún altavoz predeterminado</translation>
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
        <translation>Activar/desactivar 7.1</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>ENC activado</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>ENC desactivado</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>Modo arrastrar</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>Frec. muestreo</translation>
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
        <translation>Envolvente 7.1</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>Nivel del canal C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>Nivel del canal L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>Nivel del canal LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>Nivel del canal LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>Nivel del canal W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>Nivel del canal RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>Nivel del canal RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>Nivel del canal R</translation>
    </message>
</context>
</TS>
