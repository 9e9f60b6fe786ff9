<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Headset connected</source>
        <translation>سماعة الرأس متصلة</translation>
    </message>
    <message>
        <source>Headset not connected</source>
        <translation>سماعة الرأس غير متصلة</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>الصورة: %1</translation>
    </message>
    <message>
        <source>Microphone volume %1</source>
        <translation>مستوى صوت الميكروفون %1</translation>
    </message>
    <message>
        <source>Speaker volume %1</source>
        <translation>مستوى صوت السماعة %1</translation>
    </message>
    <message>
        <source>%1, muted</source>
        <translation>%1، مكتوم</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>الميكروفون مكتوم</translation>
    </message>
    <message>
        <source>Speaker muted</source>
        <translation>السماعة مكتومة</translation>
    </message>
    <message>
        <source>Microphone not muted</source>
        <translation>الميكروفون غير مكتوم</translation>
    </message>
    <message>
        <source>Speaker not muted</source>
        <translation>السماعة غير مكتومة</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 ديسيبل</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>CMainControl</name>
    <message>
        <source>Access to the headset&apos;s device node %1 was denied: the udev rule that lets the logged-in user open it is not installed. Install it from the program&apos;s source folder:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

then unplug the headset and plug it in again.</source>
        <translation>تم رفض الوصول إلى عقدة جهاز سماعة الرأس ‎%1: قاعدة udev التي تسمح للمستخدم المسجّل دخوله بفتحها غير مثبّتة. ثبّتها من مجلد المصدر الخاص بالبرنامج:

sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/
sudo udevadm control --reload &amp;&amp; sudo udevadm trigger

ثم افصل سماعة الرأس وأعد توصيلها.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>تعذّرت الكتابة إلى %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>تعذّرت الكتابة في %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>تعذّرت الكتابة في %1: ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Cannot read %1: no such file.</source>
        <translation>تعذّرت قراءة %1: الملف غير موجود.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>تعذّرت قراءة %1: إنه مجلد.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file.</source>
        <translation>تعذّرت قراءة %1: ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than 1 MiB.</source>
        <translation>تعذّرت قراءة %1: حجمه أكبر من 1 ميبيبايت.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
</context>
<context>
    <name>EqCurve</name>
    <message>
        <source>Line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>"%1" ليس رقمًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>"%1" ليس رقمًا منتهيًا.</translation>
    </message>
    <message>
        <source>the frequency %1 Hz is outside 1 Hz to 24 kHz.</source>
        <translation>التردد %1 هرتز خارج النطاق من 1 هرتز إلى 24 كيلوهرتز.</translation>
    </message>
    <message>
        <source>the gain %1 dB is beyond ±30 dB.</source>
        <translation>الكسب %1 ديسيبل يتجاوز ±30 ديسيبل.</translation>
    </message>
    <message>
        <source>the bandwidth %1 octaves is outside 0.01 to 10.</source>
        <translation>عرض النطاق %1 أوكتاف خارج النطاق من 0.01 إلى 10.</translation>
    </message>
    <message>
        <source>the Q %1 is outside 0.01 to 100.</source>
        <translation>قيمة Q ‏%1 خارج النطاق من 0.01 إلى 100.</translation>
    </message>
    <message>
        <source>Line %1, point %2</source>
        <translation>السطر %1، النقطة %2</translation>
    </message>
    <message>
        <source>a point is a frequency and a gain, not &quot;%1&quot;.</source>
        <translation>النقطة تردد وكسب، وليست "%1".</translation>
    </message>
    <message>
        <source>frequencies must rise, but %1 Hz follows %2 Hz.</source>
        <translation>يجب أن تتزايد الترددات، لكن %1 هرتز يأتي بعد %2 هرتز.</translation>
    </message>
    <message>
        <source>the curve has no points.</source>
        <translation>المنحنى لا يحتوي على نقاط.</translation>
    </message>
    <message>
        <source>cannot read the filter &quot;%1&quot;.</source>
        <translation>تعذّرت قراءة المرشّح "%1".</translation>
    </message>
    <message>
        <source>the filter needs a frequency (Fc) and a gain.</source>
        <translation>يحتاج المرشّح إلى تردد (Fc) وكسب.</translation>
    </message>
    <message>
        <source>the filter needs a Q or a bandwidth (BW Oct).</source>
        <translation>يحتاج المرشّح إلى قيمة Q أو عرض نطاق (BW Oct).</translation>
    </message>
    <message>
        <source>the %1 filter has no counterpart in the bands and is left out.</source>
        <translation>المرشّح %1 لا يقابله شيء في النطاقات ولذلك تم تجاهله.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of a curve and is left out.</source>
        <translation>"%1" ليس جزءًا من منحنى ولذلك تم تجاهله.</translation>
    </message>
    <message>
        <source>This is not an equalizer curve: it has no GraphicEQ line, no filters and is no EasyEffects preset.</source>
        <translation>هذا ليس منحنى معادل صوت: لا يحتوي على سطر GraphicEQ ولا على مرشّحات، وليس إعدادًا مسبقًا من EasyEffects.</translation>
    </message>
    <message>
        <source>the JSON text is broken (%1).</source>
        <translation>نص JSON تالف (%1).</translation>
    </message>
    <message>
        <source>This EasyEffects file has no output equalizer.</source>
        <translation>لا يحتوي ملف EasyEffects هذا على معادل صوت للإخراج.</translation>
    </message>
    <message>
        <source>The channels have curves of their own; the left one is used.</source>
        <translation>لكل قناة منحناها الخاص؛ يُستخدم منحنى القناة اليسرى.</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>النطاق %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number.</source>
        <translation>"%1" مفقود أو ليس رقمًا.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, which no curve is.</source>
        <translation>حجم الملف أكبر من 1 ميبيبايت، ولا يوجد منحنى بهذا الحجم.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>يحتوي الملف على بيانات ثنائية وليس نصًا.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>均衡器</source>
        <translation>معادل الصوت</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>7.1环绕声</source>
        <translation>صوت محيطي 7.1</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>选择配置</source>
        <translation>تحميل الإعدادات</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>led</source>
        <translation>الإضاءة</translation>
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
        <translation>اختيار ملف الإعدادات</translation>
    </message>
    <message>
        <source>ini Files(*.ini)</source>
        <translation>ملفات INI (*.ini)</translation>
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
        <translation>إخفاء في علبة النظام</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>يفتح موقع الشركة المصنعة على الويب</translation>
    </message>
    <message>
        <source>No web browser could be started to open the home page:
%1</source>
        <translation>تعذّر تشغيل متصفح ويب لفتح الصفحة الرئيسية:
%1</translation>
    </message>
    <message>
        <source>Equalizer curves (*.txt *.json)</source>
        <translation>منحنيات معادل الصوت (*.txt *.json)</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number from %3 to %4</source>
        <translation>قيمة %1 هي &quot;%2&quot;، وليست عددًا صحيحًا من %3 إلى %4</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not one of %3</source>
        <translation>قيمة %1 هي &quot;%2&quot;، وليست إحدى القيم %3</translation>
    </message>
    <message>
        <source>the line is neither a [group] nor a key=value</source>
        <translation>السطر ليس [مجموعة] ولا مفتاح=قيمة</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a colour RRGGBB</source>
        <translation>قيمة %1 هي &quot;%2&quot;، وليست لونًا RRGGBB</translation>
    </message>
    <message>
        <source>it holds no settings of the headset</source>
        <translation>لا يحتوي على أي إعداد لسماعة الرأس</translation>
    </message>
</context>
<context>
    <name>ProfileController</name>
    <message>
        <source>There is no profile called &quot;%1&quot;.</source>
        <translation>لا يوجد ملف شخصي باسم &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A profile called &quot;%1&quot; exists already.</source>
        <translation>يوجد ملف شخصي باسم &quot;%1&quot; بالفعل.</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>A profile needs a name.</source>
        <translation>يحتاج ملف التعريف إلى اسم.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم ملف التعريف على &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot start with &quot;.&quot;.</source>
        <translation>لا يمكن أن يبدأ اسم ملف التعريف بـ &quot;.&quot;.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>لا يمكن أن يحتوي اسم ملف التعريف على أحرف تحكم.</translation>
    </message>
    <message>
        <source>A profile name can be at most %1 characters long.</source>
        <translation>يمكن أن يتكون اسم ملف التعريف من %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder %1.</source>
        <translation>تعذّرت قراءة مجلد ملفات التعريف %1.</translation>
    </message>
    <message>
        <source>There is no profile &quot;%1&quot; (%2).</source>
        <translation>لا يوجد ملف تعريف باسم &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: line %2: %3.</source>
        <translation>ملف التعريف %1 تالف: السطر %2: %3.</translation>
    </message>
    <message>
        <source>The profile %1 is damaged: %2.</source>
        <translation>ملف التعريف %1 تالف: %2.</translation>
    </message>
    <message>
        <source>A profile without settings is not saved.</source>
        <translation>لا يُحفظ ملف تعريف بلا إعدادات.</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>تعذّر حذف %1: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already.</source>
        <translation>يوجد ملف تعريف باسم &quot;%1&quot; بالفعل.</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2.</source>
        <translation>تعذّرت إعادة تسمية %1: %2.</translation>
    </message>
</context>
<context>
    <name>SurroundStage</name>
    <message>
        <source>Speaker stage</source>
        <translation>منصة السماعات</translation>
    </message>
    <message>
        <source>Tab on to set each speaker&apos;s level with the arrow keys</source>
        <translation>اضغط Tab ثم اضبط مستوى كل سماعة بمفاتيح الأسهم</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>登录时启动</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>TrayQuickMenu</name>
    <message>
        <source>Profiles</source>
        <translation>الملفات الشخصية</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>الصوت المحيطي</translation>
    </message>
    <message>
        <source>Noise cancelling</source>
        <translation>إلغاء الضوضاء</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>الميكروفون مكتوم</translation>
    </message>
    <message>
        <source>Re-apply settings when the headset is plugged in</source>
        <translation>إعادة تطبيق الإعدادات عند توصيل سماعة الرأس</translation>
    </message>
    <message>
        <source>Save current settings as…</source>
        <translation>حفظ الإعدادات الحالية باسم…</translation>
    </message>
    <message>
        <source>Open profiles folder</source>
        <translation>فتح مجلد الملفات الشخصية</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>حفظ الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>اسم الملف الشخصي:</translation>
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
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>多色呼吸模式</source>
        <translation>تنفّس متعدد الألوان</translation>
    </message>
    <message>
        <source>单色呼吸模式</source>
        <translation>تنفّس بلون واحد</translation>
    </message>
    <message>
        <source>led</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Pick the single color</source>
        <translation>اختيار اللون الواحد</translation>
    </message>
    <message>
        <source>Opens a color picker; the color is sent at once</source>
        <translation>يفتح منتقي الألوان؛ يُرسَل اللون فورًا</translation>
    </message>
    <message>
        <source>Multi-color breathing speed</source>
        <translation>سرعة التنفس متعدد الألوان</translation>
    </message>
    <message>
        <source>Single-color breathing speed</source>
        <translation>سرعة التنفس أحادي اللون</translation>
    </message>
    <message>
        <source>Pick the breathing color</source>
        <translation>اختيار لون التنفس</translation>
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
        <translation>مسرح</translation>
    </message>
    <message>
        <source>浴室</source>
        <translation>حمّام</translation>
    </message>
    <message>
        <source>户外</source>
        <translation>في الهواء الطلق</translation>
    </message>
    <message>
        <source>客厅</source>
        <translation>غرفة المعيشة</translation>
    </message>
    <message>
        <source>无音效</source>
        <translation>بدون تأثير</translation>
    </message>
    <message>
        <source>音效</source>
        <translation>المؤثرات الصوتية</translation>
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
        <translation>إعداد مسبق 1</translation>
    </message>
    <message>
        <source>设定2</source>
        <translation>إعداد مسبق 2</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>إعادة الضبط</translation>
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
        <translation>معادل الصوت</translation>
    </message>
    <message>
        <source>Loads stored preset 1</source>
        <translation>يحمّل الإعداد المسبق 1 المحفوظ</translation>
    </message>
    <message>
        <source>Loads stored preset 2</source>
        <translation>يحمّل الإعداد المسبق 2 المحفوظ</translation>
    </message>
    <message>
        <source>Sets every band to 0 dB</source>
        <translation>يضبط كل النطاقات على 0 ديسيبل</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 هرتز</translation>
    </message>
    <message>
        <source>Gain of this band, from -12 to +12 dB</source>
        <translation>كسب هذا النطاق، من ‎-12 إلى ‎+12 ديسيبل</translation>
    </message>
    <message>
        <source>64 Hz</source>
        <translation>64 هرتز</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 هرتز</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 هرتز</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 هرتز</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 كيلوهرتز</translation>
    </message>
    <message>
        <source>2 kHz</source>
        <translation>2 كيلوهرتز</translation>
    </message>
    <message>
        <source>4 kHz</source>
        <translation>4 كيلوهرتز</translation>
    </message>
    <message>
        <source>8 kHz</source>
        <translation>8 كيلوهرتز</translation>
    </message>
    <message>
        <source>16 kHz</source>
        <translation>16 كيلوهرتز</translation>
    </message>
    <message>
        <source>Equalizer curve</source>
        <translation>منحنى معادل الصوت</translation>
    </message>
    <message>
        <source>%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).</source>
        <translation>تم تطبيق %1 على معادل الصوت. تتبع النطاقات المنحنى بفارق لا يتجاوز %2 ديسيبل (RMS).</translation>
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
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>麦克风静音</source>
        <translation>كتم الميكروفون</translation>
    </message>
    <message>
        <source>麦克风启用</source>
        <translation>فتح الميكروفون</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>السماعة</translation>
    </message>
    <message>
        <source>扬声器静音</source>
        <translation>كتم السماعة</translation>
    </message>
    <message>
        <source>扬声器启用</source>
        <translation>تشغيل السماعة</translation>
    </message>
    <message>
        <source>音量调整</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Microphone volume</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>Speaker volume</source>
        <translation>مستوى صوت السماعة</translation>
    </message>
    <message>
        <source>No default microphone found</source>
        <translation>لم يُعثر على ميكروفون افتراضي</translation>
    </message>
    <message>
        <source>No default speaker found</source>
        <translation>لم يُعثر على مكبّر صوت افتراضي</translation>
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
        <translation>تشغيل/إيقاف 7.1</translation>
    </message>
    <message>
        <source>逆时针环绕</source>
        <translation>عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>顺时针环绕</source>
        <translation>مع عقارب الساعة</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>ENC ON</source>
        <translation>تشغيل ENC</translation>
    </message>
    <message>
        <source>ENC OFF</source>
        <translation>إيقاف ENC</translation>
    </message>
    <message>
        <source>拖拽模式</source>
        <translation>وضع السحب</translation>
    </message>
    <message>
        <source>采样率设置</source>
        <translation>معدل أخذ العينات</translation>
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
        <translation>صوت محيطي 7.1</translation>
    </message>
    <message>
        <source>Level of channel C</source>
        <translation>مستوى القناة C</translation>
    </message>
    <message>
        <source>Level of channel L</source>
        <translation>مستوى القناة L</translation>
    </message>
    <message>
        <source>Level of channel LS</source>
        <translation>مستوى القناة LS</translation>
    </message>
    <message>
        <source>Level of channel LB</source>
        <translation>مستوى القناة LB</translation>
    </message>
    <message>
        <source>Level of channel W</source>
        <translation>مستوى القناة W</translation>
    </message>
    <message>
        <source>Level of channel RB</source>
        <translation>مستوى القناة RB</translation>
    </message>
    <message>
        <source>Level of channel RS</source>
        <translation>مستوى القناة RS</translation>
    </message>
    <message>
        <source>Level of channel R</source>
        <translation>مستوى القناة R</translation>
    </message>
</context>
</TS>
