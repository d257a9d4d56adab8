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
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>Отклонено: это не оценка от 0 до 10, введите снова</translation>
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
    <name>CSorvDlgDisplay</name>
    <message>
        <source>First Last</source>
        <translation>Имя Фамилия</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>Фамилия, Имя</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>Фамилия, Инициал.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>Сокращение</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Параметры отображения</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>Параметры вывода на табло:</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>Имя спортсменки / спортсмена:</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>Название организации:</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>Не удалось сохранить настройки!</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>Изменить штрафные баллы:</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>Штрафные баллы — %1, %2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Технические:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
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
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>Цикл вкл.\выкл.</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>Показать цифры</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>Показать адрес</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>Функции проверки табло этой станцией не управляются</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>Судья %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>Изменить оценку - Техническая оценка</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>Изменить оценку - Артистическая оценка</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>Техническая оценка — %1, %2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>Артистическая оценка — %1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Оценка: %1</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>«%1» отклонено: это не штраф от 0 до 10, введите снова</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Choose settings:</source>
        <translation>Выберите настройки:</translation>
    </message>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Внимание: настройки Aquavox и пульта различаются, выберите, какие использовать:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>Использовать настройки пульта</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>Использовать настройки станции</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Timer</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ОШИБКА: не удалось сохранить настройки!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>Цифровое (фикс. разряды)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>Число строк:</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>Режим времени суток:</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>Многоспортивное табло:</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>Показывать лидера:</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>Журнал на принтер</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>Настройка портов секундомера</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>Порт управления соревнованиями:</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>Порт RTD:</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>Порт табло:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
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
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>отброшено: %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>вход</translation>
    </message>
    <message>
        <source>out</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Значение</translation>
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
    <name>MonitorWindow</name>
    <message>
        <source>Monitor</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>текст кадра или его значения</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>Пауза: задержан 1 новый кадр</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>Пауза: задержан %n новый кадр</numerusform>
            <numerusform>Пауза: задержано %n новых кадра</numerusform>
            <numerusform>Пауза: задержано %n новых кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>, 1 более ранний только в журнале</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>, %n более ранний только в журнале</numerusform>
            <numerusform>, %n более ранних только в журнале</numerusform>
            <numerusform>, %n более ранних только в журнале</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>Не удаётся прочитать журнал кадров %1.</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 нечитаемая строка</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n нечитаемая строка</numerusform>
            <numerusform>%n нечитаемые строки</numerusform>
            <numerusform>%n нечитаемых строк</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 слишком длинная строка</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n слишком длинная строка</numerusform>
            <numerusform>%n слишком длинные строки</numerusform>
            <numerusform>%n слишком длинных строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>Пропущено в журнале: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>Последняя строка ещё записывается и не показана.</translation>
    </message>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>Показывать &amp;пульс</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>Загрузить предыдущие строки</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>Журнал:</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел (0)</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Маркер (1)</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Аппаратное (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Программное (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Порт:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Скорость (бод):</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Управление потоком:</translation>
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
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>Почему значение исправлено (обязательно)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>Обязательно: результаты официальные</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>Нужна причина: %1. Исправление снова делает их неофициальными.</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>Для исправления нужна причина: укажите в поле «Причина», почему значение изменено.</translation>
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
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>Техническая программа</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Произвольная программа</translation>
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
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Создать резервную копию</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>&amp;Настройки резервного копирования...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>&amp;Восстановить из резервной копии...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>Резервная копия не создана: %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>Резервная копия соревнований сохранена в %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>В %1 нет резервных копий</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>Не удалось создать резервную копию соревнований (%1). Оценивание продолжается; проверьте папку резервных копий в меню Файл &gt; Настройки резервного копирования...</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>Папка резервных копий</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Настройки резервного копирования</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>Папка резервных копий:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>Копия соревнований создаётся в течение 10 секунд после каждой принятой оценки и каждого изменения; хранятся последние 20 и по одной за каждый час.</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

В %1 нет резервных копий соревнований.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

Последняя резервная копия: %1. Выбрать резервную копию и поставить её на место сейчас? Повреждённый файл сначала сохраняется отдельно. (Без окна: выйдите и выполните aquavox restore &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>Файл соревнований %1 повреждён: %2. Оценки в него больше не записываются.</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

Последняя резервная копия: %1. Файл &gt; Восстановить из резервной копии... ставит резервную копию на место; повреждённый файл сначала сохраняется отдельно.</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>Оценивание остановлено: %1. </translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>Станции не удалось вернуть соревнования на место (%1), поэтому она больше ничего не сохраняет. Не закрывайте станцию: в ней ещё хранятся все принятые оценки. Освободите папку данных и выберите Файл &gt; Создать резервную копию.</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>Соревнования в том виде, в каком их хранила эта станция, со всеми принятыми оценками, снова находятся в %1.</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> Найденный там файл сохранён как %1.</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> Последнее изменение не сохранено: повторите его (снова нажмите «Принять» или повторите команду).</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>Файлы соревнований были доступны для чтения другим пользователям; теперь они доступны только владельцу (папка 0700, файлы 0600): %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Файл соревнований %1 отсутствует, но в папке резервных копий %2 есть копии соревнований.

Поставить на место самую новую исправную копию (%3)? «Да» восстанавливает её; «Нет» начинает новые, пустые соревнования.</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>Файл соревнований %1 пуст, но в папке резервных копий %2 есть копии соревнований.

Поставить на место самую новую исправную копию (%3)? «Да» восстанавливает её; «Нет» начинает новые, пустые соревнования.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Резервная копия не восстановлена: %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>Журнал изменений: не проверен (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>Не удалось проверить журнал изменений соревнований: %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>Журнал изменений: %1, вершина %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Журнал изменений: %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>Журнал изменений соревнований нарушен: %1. Результаты, напечатанные из этих соревнований, нельзя подтвердить по нему; подробнее — aquavox check.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>произвольная программа</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>техническая программа</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 значение отличается</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n значение отличается</numerusform>
            <numerusform>%n значения отличаются</numerusform>
            <numerusform>%n значений отличаются</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>Сохранённые оценки не совпадают с журналом изменений соревнований: %1, первое — в %2 (%3), %4: %5 равно %6, журнал говорит %7. Файл соревнований был изменён вне станции; aquavox check перечисляет все значения.</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>нет (файла соревнований нет)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>неизвестно (файл не читается)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>Заменить соревнования резервной копией от %1?
Оценённых заявок в копии: %2
Оценённых заявок в соревнованиях сейчас: %3
Текущий файл соревнований сначала сохраняется отдельно.</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Виды программы</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>Оценённые заявки</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>Текущий файл соревнований сначала сохраняется отдельно; ничего не удаляется.</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>Резервная копия %1 относится к другим соревнованиям, а не к соревнованиям в %2. Всё равно поставить её на место? Текущий файл соревнований сначала сохраняется отдельно.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>Резервная копия не восстановлена: %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>Соревнования восстановлены из %1. Заменённый файл сохранён как %2</translation>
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
</TS>
