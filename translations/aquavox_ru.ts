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
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Добавить/вставить заявку</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Бонус группы</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Возрастная группа</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Возрастная группа:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Номер жеребьёвки:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Бонус группы:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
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
        <translation>&amp;Вид программы</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Открыть вид программы...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Новый вид программы...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Изменить вид программы...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Копировать вид программы...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Удалить вид программы...</translation>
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
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Сокращение:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Добавить организацию</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Удалить организацию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Сокр.</translation>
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
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Жреб.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Орг.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Возр.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Изменить оценки за фигуры</translation>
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
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Жеребьёвка порядка...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>&amp;Добавить заявку</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>&amp;Вставить заявку</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>&amp;Удалить заявку</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>&amp;Назад к «Далее»</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>Сделать &amp;текущим</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Изменить &amp;оценку</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>&amp;Техническая оценка</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>&amp;Артистизм</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Штрафы</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Фигуры</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>&amp;Бонус группы</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Изменить &amp;возрастную группу</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>Изменить &amp;жребий</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>Изменить &amp;имена</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;История...</translation>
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
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Тип вида программы:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Удалить спортсмена</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Новый спортсмен</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Орг.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Вид программы</translation>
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
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Мастер вида программы</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Название вида программы:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Тип вида программы:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Фигуры:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Техническая:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Произвольная:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Сумма:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Возрастные группы</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Настройка вида программы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Введите оценку за фигуры:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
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
        <source>Open Event</source>
        <translation>Открыть вид программы</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Изменить вид программы</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Копировать вид программы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Удалить вид программы</translation>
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
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>Не удалось открыть папку: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Просмотр отчётов</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Выберите отчёт</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Вид программы</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>Сохранить &amp;PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Отчёт:</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>&amp;Папка отчётов:</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Язык отчётов:</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>Папка отчётов должна быть полным путём, начинающимся с «/»: «%1» не такой.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Отчёт напечатан</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>Напечатано отчётов: %1</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>Записано отчётов: %1, каждый в папке своего вида программы в %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Папка отчётов</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Стартовый протокол</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Результаты обязательной программы</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Результаты технической программы (по жеребьёвке)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Результаты технической программы (по местам)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Результаты произвольной программы (по жеребьёвке)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Результаты произвольной программы (по местам)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Итоговые результаты</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Оценки и исправления</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Протоколы оценок</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>Внимание: настройки Aquavox и пульта различаются, выберите, какие использовать:</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>Выберите настройки:</translation>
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
    <message>
        <source>Timer</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>ОШИБКА: не удалось сохранить настройки!</translation>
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
        <translation>Вид программы</translation>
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
        <translation>Нельзя восстановить резервную копию во время оценивания! Завершите оценивание или выберите «Назад к «Далее»»</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Действительно выйти из Aquavox?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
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
</context>
<context>
    <name>PortSetupDialog</name>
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
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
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
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Лимиты времени технической программы:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Лимиты времени произвольной программы:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Время на бортике:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Штраф на бортике:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Время программы:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Штраф за время программы:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Допуск:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Время группы:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Штраф группы:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Судьи:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Бригады:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Настройка вида программы</translation>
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
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Только для комбинации: если время группы меньше предела вида программы, комбинация получает штраф группы.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Запустить часы программы</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Остановить часы программы</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Запустить часы бортика</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Остановить часы бортика</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Запустить часы времени группы</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Остановить часы времени группы</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Сбросить часы</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Техническая программа</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Произвольная программа</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Табло: техника</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Табло: артистизм</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Табло: сумма</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Табло: пусто</translation>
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
        <translation>Оцениваемой заявки больше нет в порядке выступлений; ничего не сохранено. Выберите «Назад к «Далее»».</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>Не удалось сохранить оценку: %1
Оценивание остаётся открытым.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Не удалось записать «Назад к «Далее»»: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>Нельзя менять состояние во время оценивания! Завершите оценивание или выберите «Назад к «Далее»»</translation>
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
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>Оценка бригады</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Технический штраф</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Штраф за время</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Штраф группы</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Оценка за фигуры</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Бонус группы</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>Стартовый порядок</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>Номер жеребьёвки</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>Результаты подтверждены</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>Подтверждение отозвано</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1, бригада %2, судья %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Возрастная группа</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>число строк</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>тип порта табло</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>тип порта RTD</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>тип порта системы управления соревнованиями</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>журнал на принтер</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>мультиспортивное табло</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>Не кадр: нет SOH в начале или нет STX после заголовка</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>Не кадр: его размер не совпадает с объявленной длиной данных</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>Не кадр: нет EOT в конце</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>Не кадр: неверные контрольные символы</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>Не кадр: оценка, у которой номер судьи не из двух цифр</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>нет оценки</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>Судья %1, код бригады «%2»: %3 (пропущено: такой бригады нет)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>Судья %1, бригада %2: %3 (такого судьи нет)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>Судья %1, бригада %2: %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>нет оценок</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>жребий %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>техническая</translation>
    </message>
    <message>
        <source>free</source>
        <translation>произвольная</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (страница %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (страница %1, %2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>, %1 байт данных вместо %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>; бригада %1: %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Следующая заявка</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>Оценка принята</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>Назад к следующему</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>Заявка для оценки</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>; штрафы %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>Табло: пустая страница</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Техническая</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Артистизм</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>Табло: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>страница</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>, место %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>Состояние судей: оценки получены от бригады 1: %1; бригады 2: %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>Настройки пульта, слишком коротко для чтения (%1 символов)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>Настройки пульта: число строк %1, мультиспортивное табло %2, тип порта табло %3, тип порта RTD %4, тип порта системы управления соревнованиями %5, журнал на принтер %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>Отклонено пультом</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>Отказ от кадра, не прошедшего проверки</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>Связь восстановлена</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>Сигнал активности</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>Сбросить пульт</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>Запрашивает настройки пульта</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>Судей в бригаде: %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>Бригады: %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (введено на станции)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>Настройка: %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>Красный сигнал: пульт сообщает о потере связи</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>Сообщение %1 (станция его не использует), параметр %2, %3 байт данных</translation>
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
    <name>events</name>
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
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>ОШИБКА: не удалось сохранить вид программы!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Неверная оценка, введите снова</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Техническая программа</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Произвольная программа</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>Не удалось загрузить водяной знак</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Не удалось загрузить баннер</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Не удалось загрузить заголовок</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>ОШИБКА: сумма процентов не равна 100%!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>ОШИБКА: вид программы не может состоять только из фигур!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ОШИБКА: у вида программы должно быть название!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ОШИБКА: у вида программы должен быть тип!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ОШИБКА: вид программы с таким названием уже есть!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>Неверное время на бортике!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>Неверный штраф на бортике!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>Неверный допуск времени программы!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>Неверный штраф за время программы!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>Неверное время программы!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>Неверное время группы!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>Неверный штраф группы!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>Выберите вид программы, который нужно открыть!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>Выберите вид программы, который нужно удалить!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>Текущий вид программы будет открыт заново. Продолжить?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>Не удалось добавить новую запись!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>Нельзя удалить открытый вид программы!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>ОШИБКА при удалении вида программы!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>ОШИБКА: не удалось сохранить оценки за фигуры; ничего не изменено.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Введите фамилию или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>Эта заявка уже есть в порядке выступлений!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>Номер жеребьёвки должен быть целым числом, или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Выберите возрастную группу заявки: места распределяются по возрастным группам.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>ОШИБКА: выберите заявку для удаления!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Ошибка: выберите заявку!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>Нельзя поднять первую заявку выше!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>Нельзя опустить последнюю заявку ниже!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>ОШИБКА при удалении из порядка выступлений!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>ОШИБКА: не удалось изменить порядок выступлений; ничего не изменено.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>ОШИБКА: такая организация уже есть</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Внимание: при удалении организации будут удалены и все её спортсмены. Продолжить?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>Нельзя удалить организацию UNATTACHED</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Новый спортсмен без данных уже есть, измените его</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>ОШИБКА: такой спортсмен уже есть</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>ОШИБКА: не удалось сохранить изменение; ничего не изменено.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Введите имя рефери: результаты утверждаются от его имени.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>произвольная</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>техническая</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>результаты «%2» (%1 программа) официальны (утвердил(а) %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>&amp;Утвердить результаты...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>Нет видов программы, результаты которых можно утвердить.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>Не удаётся прочитать вид программы: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>«%2», %1 программа</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>«%2»: %1 программа в этом виде программы не исполняется, утверждать нечего.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Заявка (%1) сейчас оценивается. Примите её или выберите «Назад к «Далее»», прежде чем утверждать результаты.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>«%2», %1 программа: нет заявок, утверждать нечего.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>У 1 заявки (%1) ещё нет оценки.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>У %1 заявок (%2) ещё нет оценки.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>Утвердить результаты в нынешнем виде?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>Результаты «%2» (%1 программа) утвердил(а) %3, %4. Утвердить их снова от имени %5?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>Не удалось сохранить утверждение: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>Результаты «%2» (%1 программа) официальны: утвердил(а) %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Вид программы:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Программа:</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Результаты сейчас:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Рефери:</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>Утверждение делает результаты программы официальными на всех страницах, в PDF и на живых страницах. Последующее исправление требует причины и снова делает их неофициальными.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Утвердить</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Утвердить результаты</translation>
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
        <source>The event swims no routine.</source>
        <translation>В виде программы нет программ.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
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
        <source>Technical Merit</source>
        <translation>Техническое достоинство</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Исполнение</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Артистизм</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Общее впечатление</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Штрафы</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Сведения о соревнованиях...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>Не удалось сохранить сведения о соревнованиях: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Название соревнований:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Место:</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Первый день:</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>П&amp;оследний день:</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Они выводятся в заголовке каждой страницы отчёта, PDF и живой страницы. Для однодневных соревнований оставьте последний день «Нет».</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Сведения о соревнованиях</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Укажите и первый день соревнований или оставьте последний день «Нет».</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>Последний день раньше первого.</translation>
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
        <translation>вид программы, выбранный для всего файла</translation>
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
        <translation>вида программы «%1» нет в этих соревнованиях</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>возрастная группа «%1» не входит в группы вида программы (%2)</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>у вида программы нет даты, поэтому год рождения не даёт возрастной группы</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>ни одна возрастная группа вида программы (%1) не подходит для года рождения %2</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>указан бонус группы, но вид программы не групповой</translation>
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
        <translation>вид программы не указан</translation>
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
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - Произвольная программа</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - Техническая программа</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Начальное число:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Метод:</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>Дата жеребьёвки (UTC):</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Протокол жеребьёвки</translation>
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
        <translation>Вид программы для строк без вида программы</translation>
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
        <translation>&amp;Вид программы:</translation>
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
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>Это устройство не привязано к месту судьи. Попросите PIN-код у стола секретариата.</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>Не удалось прочитать оценку.</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>Не удалось прочитать место судьи.</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>Слишком много неверных PIN-кодов. Повторите через минуту.</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>Сейчас ничего не оценивается; оценка не записана.</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>Эта заявка больше не оценивается; оценка не записана.</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>Это место не судит оцениваемую программу.</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>Это место принимает оценки только со своего пульта; оценка не записана.</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>Оценка не отправлена: оценка — от 0.0 до 10.0 с шагом 0.1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>«%1» — не оценка: оценка — от 0.0 до 10.0 с шагом 0.1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>«%1» — не оценка.</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>Судья %1 — %2</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>. Вершина журнала: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Журнал изменений: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Создано %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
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
        <source>Open age group</source>
        <translation>Открытая возрастная группа</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>Оценки в скобках отброшены при усечённом среднем.</translation>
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
        <source>Panel</source>
        <translation>Бригада</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Тех. штр.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Штр. время</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Штр. группы</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Ещё не оценено</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Оценки бригад</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Технический штраф</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Штраф за время</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Штраф группы</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Бонус группы</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Сумма программы</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Взвешенная (%1%)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>; причина: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, судья %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Оценка: %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Исправление, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Результаты обязательной программы</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Результаты технической программы – по жеребьёвке</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Результаты технической программы – по местам</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Результаты произвольной программы – по жеребьёвке</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Результаты произвольной программы – по местам</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Итоговые результаты</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Оценки и исправления</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Протоколы оценок</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (продолжение)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Рефери</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Главный секретарь</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Вершина журнала: %1</translation>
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
        <source>record verified</source>
        <translation>журнал проверен</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>журнал не читается</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>Оценка за фигуры</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать файл отчёта «%1»: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>не может быть создан</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>в программе нет логотипа</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>Использовать порядок выступлений технической программы?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>Не удаётся прочитать вид программы «%1»; его отчёт не записан.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>Не удаётся записать %1: не удалось создать PDF.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>Не удаётся записать %1: не удаётся создать папку.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>Не удалось напечатать отчёт «%1».</translation>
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
        <translation>Нет открытого вида программы: Вид программы &gt; Новый вид программы... (Ctrl+N) или Открыть вид программы... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>В порядке выступлений нет заявок: «Добавить» (Ctrl+A) под списком или щелчок правой кнопкой по списку &gt; «Добавить заявку»</translation>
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
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>Место %1</translation>
    </message>
    <message>
        <source> in </source>
        <translation> в возрастной группе </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>Ни один вид программы не открыт.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>Текущей заявки нет.</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>Последняя оценка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>После этой заявки больше нет.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Титры для видео</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>Диктор</translation>
    </message>
</context>
</TS>
