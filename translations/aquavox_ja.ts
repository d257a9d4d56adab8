<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>オペレーティングシステム:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>ディスクの空き容量:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>ネットワークプロトコル:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>プロセッサ:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>Aquavox について</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>バージョン情報のページ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>アーティスティックスイミング採点ステーション</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>システム情報</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>フィギュアの編集(&amp;F)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>種目(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>種目を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>新しい種目(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>種目の編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>種目のコピー(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>種目の削除(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>通信(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>モニター(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>タイマー設定(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>表示(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>レポート(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>レポートの表示(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>操作ガイド(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>Sorv について(&amp;S)...</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>表示する言語(&amp;S):</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語一覧</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>日本語訳：Aquavox 開発者による初版。ネイティブスピーカーによる校閲を歓迎します。</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>テクニカルルーティン 演技順</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>フリールーティン 演技順</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>スタートリスト</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽選</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>選手</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年齢区分</translation>
    </message>
</context>
</TS>
