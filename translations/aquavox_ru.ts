<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Операционная система:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Память:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Свободно на диске:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Сетевые протоколы:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Процессор:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>О программе Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Страницы «О программе»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Станция судейства по художественному плаванию</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Сведения о системе</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>Изменить &amp;фигуры...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Соревнование</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Открыть соревнование...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Новое соревнование...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Изменить соревнование...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Копировать соревнование...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Удалить соревнование...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Связь...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Монитор</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>Настройка &amp;секундомера...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Отображение...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Отчёты</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>&amp;Просмотр отчётов...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Руководство оператора</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>О &amp;Sorv...</translation>
    </message>
    <message>
        <source>Event Order</source>
        <translation>Порядок выступлений</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Составы</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Все возрастные группы</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Открытая возрастная группа</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Возрастная группа:</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Ошибка настройки секундомера</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>Не удалось сохранить штрафные баллы: %1</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Руководство оператора</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык...</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Нельзя восстановить резервную копию во время оценивания! Завершите оценивание или выберите Back to Next</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Действительно выйти из Aquavox?</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Возрастная группа</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техническая</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произвольная</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Сумма баллов</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техн.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произв.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Штраф гр.</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Штраф вр.</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Штраф техн.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Бортик</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Время гр.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Техн.</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Сделать текущим</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Отброшена при усечённом среднем</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>Не удалось сменить текущую заявку: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>Нужна текущая заявка!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>Не удалось сделать следующую заявку текущей: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>Вид программы завершён!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>ОШИБКА: нужна активная заявка! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>Оцениваемой заявки больше нет в порядке выступлений; ничего не сохранено. Выберите Back to Next.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Не удалось сохранить оценку: %1
Оценивание остаётся открытым.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Не удалось записать Back To Next: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Нельзя менять состояние во время оценивания! Завершите оценивание или выберите Back to Next</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ОШИБКА: нужна текущая заявка!</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Язык станции:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Русский перевод: первая версия от разработчиков Aquavox. Проверка носителем языка приветствуется.</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>Ожидание следующей заявки</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>Получено %1 для </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>Принято %1 для </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Нет сети: оценка будет отправлена повторно.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>Ожидает отправки: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Оценка — от 0.0 до 10.0 с шагом 0.1.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>Сейчас ничего не оценивается.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Судья %1 — бригада %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Судья</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Устройство судьи</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>PIN-код со стола секретариата</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Порядок выступлений – техническая программа</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Порядок выступлений – произвольная программа</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Стартовый протокол</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Жеребьёвка</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Спортсменка</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Возрастная группа</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Исполнение</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Общее впечатление</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Техническое достоинство</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Артистизм</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Артистизм</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Нет открытого соревнования: Соревнование &gt; Новое соревнование... (Ctrl+N) или Открыть соревнование... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>В порядке выступлений нет заявок: Add (Ctrl+A) под списком или правый щелчок по списку &gt; Add Swimmer</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>Не удалось прочитать строку %1 из %2</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Порт не настроен: Параметры &gt; Связь... &gt; Настройка</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>Не удаётся открыть порт %1: Параметры &gt; Связь... &gt; Настройка</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Нет ответа %1 с</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>Ожидание пульта на %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>Пульт отвечает</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Соло</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Дуэт</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Трио</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Комбинация</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Техническая программа</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Произвольная программа</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>Неофициально</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Официально — подтверждено: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открытая группа</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Все виды программы</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Табло</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Вершина журнала: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техническая</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произвольная</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Возрастная группа</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Штраф</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Результаты онлайн</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Видов программы пока нет.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>Идёт судейство</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Страница %1 из %2:</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>На этой странице мест нет.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Заявок пока нет.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Произвольная программа: стартовый протокол</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Техническая программа: стартовый протокол</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>Ожидание табло</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Ещё не оценено</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Штрафные баллы %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Место %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Общая сумма %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Переподключение…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Папка для онлайн-страниц</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Результаты онлайн</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Публиковать результаты онлайн в сети</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Сетевой адрес для публикации</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Все интерфейсы</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Адрес онлайн-страниц</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>QR-код адреса</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Папка, в которую также записываются страницы</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Сколько секунд видеонакладка показывает результат</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Также записывать страницы в:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>Видеонакладка показывает результат:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Страницы и их обновления используют только этот порт. Их может читать любой в сети; изменить через них ничего нельзя.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>Результаты онлайн выключены.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>Зрители открывают %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>Результаты онлайн не публикуются: %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>Результаты &amp;онлайн...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>HTTPS использовать нельзя: %1</translation>
    </message>
</context>
</TS>
