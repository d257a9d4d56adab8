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
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Соревнование</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Заявка</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Клуб</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Возрастная группа</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>&amp;Импорт заявок...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>Экспорт &amp;соревнований...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>Экспорт &amp;результатов...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>&amp;Устройства судей...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>Экспорт соревнований</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>Файлы соревнований (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>Соревнования записаны в %1</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>Файлы результатов записаны в %2: %1</translation>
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
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>История - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>Для %1 изменений не записано.</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>Изменения %1, сначала новые:</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>Изменения %1, сначала новые</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (исправление)</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произвольная</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техническая</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Что</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Стало</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Программа</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>Порядок технической программы сохранён</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>Обратный порядок технического протокола</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>Техническая, Произвольная</translation>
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
        <source>The import could not begin: %1</source>
        <translation>Не удалось начать импорт: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>Отклонено строк файла: %1; ничего не импортировано</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>Импорт не удался, ничего не импортировано: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Уже есть</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Отклонена</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1; импортировать нечего.</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>Добавить: заявок %1, спортсменов %2, клубов %3; строк уже в соревнованиях: %4; отклонено строк: %5.</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>Пока есть отклонённая строка, ничего не импортируется.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>«%1» как %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>соревнование, выбранное для всего файла</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>программа, выбранная для всего файла</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Столбцы: %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>Нельзя провести жеребьёвку стартового порядка, пока идёт судейство.</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>Нельзя провести жеребьёвку: заявка этой программы уже оценена.</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>В программе нет заявок для жеребьёвки.</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>Только произвольная программа может следовать порядку или протоколу технической.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>соревнования «%1» нет в этих соревнованиях</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>возрастная группа «%1» не входит в группы соревнования (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>у соревнования нет даты, поэтому год рождения не даёт возрастной группы</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>ни одна возрастная группа соревнования (%1) не подходит для года рождения %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>указан бонус группы, но соревнование не групповое</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>техническая уже в строке %1</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>техническая уже в соревнованиях</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>произвольная уже в строке %1</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>произвольная уже в соревнованиях</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>возрастная группа «%1» отличается от группы заявки («%2») в её другой программе</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>номер жеребьёвки %1 уже у %2 в строке %3, в технической программе</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>номер жеребьёвки %1 уже у %2 в соревнованиях, в технической программе</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>номер жеребьёвки %1 уже у %2 в строке %3, в произвольной программе</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>номер жеребьёвки %1 уже у %2 в соревнованиях, в произвольной программе</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>уже в строке %1</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>уже в составе клуба</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>новый клуб «%1»</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>соревнование не указано</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>программа «%1» не одна из technical, free, both или member</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>фамилия не указана</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>имя содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>имя длиннее %1 символов</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>клуб содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>название клуба длиннее %1 символов</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>сокращение клуба «%1» длиннее %2 символов</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>год рождения «%1» не является годом</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>номер жеребьёвки «%1» не целое число</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>бонус группы «%1» не одно из 0, 0.25, 0.50, 0.75, 1</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>оценка за фигуры «%1» не число от 0 до 100</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(или %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>Файл пуст: нужна строка заголовка с названиями столбцов</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>; известные столбцы: %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>столбец «%1» не из известных столбцов</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>столбец «%1» указан дважды («%2» и «%3»)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>нет столбца «%1»</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>нет столбца «%1» (или выберите значение для всего файла)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>%1 полей, а в заголовке %2</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>файл в кодировке UTF-16; сохраните его в UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>файл не в кодировке UTF-8; сохраните его в UTF-8 (CSV UTF-8)</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>после закрывающей кавычки идёт текст</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>кавычка внутри поля без кавычек</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>больше %1 столбцов</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>Файл %1 слишком велик для импорта (%2 МБ; предел %3 МБ)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>Не удалось записать соревнования: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>Не удалось провести жеребьёвку стартового порядка: %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>Не удалось провести жеребьёвку стартового порядка; ничего не изменено. %1</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>Жеребьёвка стартового порядка</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Произвольная программа</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Техническая программа</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Начальное число:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Начальное число</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Провести жеребьёвку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Начальное число должно быть целым от 0 до 18446744073709551615.</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>Стартовый порядок определён жеребьёвкой с начальным числом %1. %2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>Стартовый порядок определён жеребьёвкой с начальным числом %1. Протокол жеребьёвки: %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>Импорт заявок</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>Соревнование для строк без соревнования</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>Программа для строк без программы</translation>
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
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Соревнование:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Программа:</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>Как прочитаны столбцы</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>Строки файла и что сделает каждая</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>Заявки (*.csv *.txt);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>нет; PIN аннулирован после %1 неверных попыток.</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>нет; срок PIN истёк (не использован %1 мин.).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>Судья %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>Устройства судей</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>Куда подключаются устройства судей</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>Места судей</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>Оценки с</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>Одноразовый PIN места</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>QR-код страницы судьи</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>&amp;Новый PIN</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>Новый PIN для места</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Отозвать</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>Отозвать устройство места</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>Файл сертификата HTTPS</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>Файл ключа HTTPS</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>Использовать &amp;HTTPS</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>Работать по HTTPS с этим сертификатом и ключом</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>Если оба файла пусты, страницы снова работают по обычному HTTP.</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>Сертификат HTTPS (PEM):</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>Ключ HTTPS (PEM):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>Устройства судей подключаются к станции через сервер онлайн-результатов, который выключен. Сначала включите его: «Параметры» &gt; «Результаты онлайн...».</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>Судьи открывают %1 и подключаются по PIN своего места.
Оценки передаются в зашифрованном виде (HTTPS).</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>Судьи открывают %1 и подключаются по PIN своего места.
Оценки передаются по локальной сети без шифрования.</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>подключено, на связи</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>подключено, потеряно</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1: %2 Нажмите «Новый PIN», чтобы получить другой.</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>Оценки с, %1</translation>
    </message>
    <message>
        <source>%1: PIN %2</source>
        <translation>%1: PIN %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The meet&apos;s lock file %1 cannot be opened (%2), so the meet cannot be kept from a second station. Check the data folder&apos;s permissions.</source>
        <translation>Файл блокировки соревнований %1 не открывается (%2), поэтому соревнования нельзя защитить от второй станции. Проверьте права доступа к папке данных.</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>Соревнования в %1 уже открыты на другой станции Aquavox.</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 уже запущен!</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>Файл блокировки станции %1 не открывается (%2).</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>журнал не читается</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>журнал нарушен на записи %1 (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>журнал не совпадает с сохранёнными оценками (значений: %1)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>журнал не совпадает с сохранёнными оценками (значений: %1)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>журнал проверен</translation>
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
    <message>
        <source>All judges scores must be entered!</source>
        <translation>Нужно ввести оценки всех судей!</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>Неверная техническая сумма!</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>Неверная артистическая сумма!</translation>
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
</TS>
