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
        <translation>Тип соревнования:</translation>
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
        <translation>Соревнование</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Мастер соревнования</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Название соревнования:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Тип соревнования:</translation>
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
        <translation>Настройка соревнования</translation>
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
        <translation>Открыть соревнование</translation>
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
        <translation>Изменить соревнование</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Копировать соревнование</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Удалить соревнование</translation>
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
        <translation>Нельзя восстановить резервную копию во время оценивания! Завершите оценивание или выберите «Назад к «Далее»»</translation>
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
        <translation>Настройка соревнования</translation>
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
        <translation>ОШИБКА: не удалось сохранить соревнование!</translation>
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
        <translation>ОШИБКА: соревнование не может состоять только из фигур!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ОШИБКА: у соревнования должно быть название!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ОШИБКА: у соревнования должен быть тип!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ОШИБКА: соревнование с таким названием уже есть!</translation>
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
        <translation>Выберите соревнование, которое нужно открыть!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>Выберите соревнование, которое нужно удалить!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>Текущее соревнование будет открыто заново. Продолжить?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>Не удалось добавить новую запись!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>Нельзя удалить открытое соревнование!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>ОШИБКА при удалении соревнования!</translation>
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
        <translation>Нет соревнований, результаты которых можно утвердить.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>Не удаётся прочитать соревнование: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>«%2», %1 программа</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>«%2»: %1 программа в этом соревновании не исполняется, утверждать нечего.</translation>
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
        <translation>&amp;Соревнование:</translation>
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
        <translation>В соревновании нет программ.</translation>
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
</TS>
