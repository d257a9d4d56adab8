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
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Язык...</translation>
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
</TS>
