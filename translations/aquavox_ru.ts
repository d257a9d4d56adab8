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
