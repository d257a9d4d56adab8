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
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>却下: 0〜10 の得点ではありません。入力し直してください</translation>
    </message>
</context>
<context>
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>エントリーの追加/挿入</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>チームボーナス</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>所属:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>年齢区分:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>抽選番号:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>チームボーナス:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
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
    <message>
        <source>Event Order</source>
        <translation>演技順</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>名簿</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>所属名:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>略称:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>所属を追加</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>所属を削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>所属名</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>略称</translation>
    </message>
</context>
<context>
    <name>CSorvDlgDisplay</name>
    <message>
        <source>First Last</source>
        <translation>名 姓</translation>
    </message>
    <message>
        <source>Last, First</source>
        <translation>姓, 名</translation>
    </message>
    <message>
        <source>Last, Abbreviation.</source>
        <translation>姓, 名の頭文字</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>正式名</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>略称</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>表示出力オプション:</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>選手名:</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>所属名:</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>設定を保存できません。</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齢</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>フィギュア得点の編集</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>減点の編集:</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>減点 — %1、%2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>技術:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>チーム:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>演技順の抽選...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>エントリーの追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>エントリーの挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>エントリーの削除(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>「次へ」に戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>現在にする(&amp;M)</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>得点の編集(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>テクニカル得点(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>芸術得点(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>減点(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>フィギュア(&amp;F)</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>チームボーナス(&amp;B)</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>年齢区分の編集(&amp;G)</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>抽選番号の編集(&amp;W)</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>氏名の編集(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>履歴(&amp;H)...</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>すべての年齢区分</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>オープン区分</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>年齢区分(&amp;A):</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>所属:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>種目の種類:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>選手を削除</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>新しい選手</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>種目</translation>
    </message>
</context>
<context>
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>サイクル オン\オフ</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>数字表示</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>アドレス表示</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>スコアボードのテスト機能はこのステーションからは操作しません</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>審判員 %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>得点の編集 - 技術点</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>得点の編集 - 芸術点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>技術点 — %1、%2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>芸術点 — %1、%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2: %3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 得点</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>種目ウィザード</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>種目名:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>種目の種類:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>フィギュア:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>テクニカル:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>フリー:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>種目の設定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>フィギュア得点の入力:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>種目名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>種目を開く</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>種目の編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>種目のコピー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>種目の削除</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>「%1」は却下: 0〜10 の減点ではありません。入力し直してください</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>レポートの印刷</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>フォルダーを開けませんでした: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>レポートの表示</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>レポートを選択</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>種目</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>PDF を保存(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>印刷(&amp;R)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>レポート(&amp;R):</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>レポートのフォルダー(&amp;F):</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>レポートの言語(&amp;L):</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>レポートのフォルダーは「/」で始まる完全なパスでなければなりません: 「%1」は違います。</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>レポートを印刷しました</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 件のレポートを印刷しました</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>書き出しました: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 件のレポートを書き出しました (%2 内の各種目のフォルダー)</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>レポートのフォルダー</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>スタートリスト</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>フィギュア競技結果</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>テクニカルルーティン結果 (演技順)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>テクニカルルーティン結果 (順位順)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>フリールーティン結果 (演技順)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>フリールーティン結果 (順位順)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>総合結果</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>採点と訂正</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>採点表</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>警告: Aquavox とコンソールの設定が異なります。どちらを使うか選んでください:</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>設定の選択:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>コンソールの設定を使う</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>ステーションの設定を使う</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>数字 (固定桁)</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>時刻モード:</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>マルチスポーツ表示:</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>先頭の選手を表示:</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>プリンター記録</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>タイマーのポート設定</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>大会管理ポート:</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>RTD ポート:</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>スコアボード ポート:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>エラー: 設定を保存できません。</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>タイマー設定のエラー</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>減点を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>破棄: %1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>out</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>オペレーターガイド</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>種目</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>ルーティン</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>エントリー</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>エントリーの取り込み(&amp;I)...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>大会の書き出し(&amp;M)...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>競技結果の書き出し(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>審判員の端末(&amp;J)...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>大会の書き出し</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>大会ファイル (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>大会を %1 に書き出しました</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>競技結果の書き出し</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>競技結果ファイルを %2 に書き出しました: %1 件</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>採点中はバックアップを復元できません。採点を終えるか「次へ」に戻るを選んでください</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>Aquavox を終了しますか?</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>ハートビートを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>前の行を読み込む</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>ログ:</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>フレームまたはその意味の文字</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>一時停止中: 新しいフレーム 1 件を保留</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>一時停止中: 新しいフレーム %n 件を保留</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>、古い 1 件はログのみ</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>、古い %n 件はログのみ</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>フレームログ %1 を読み込めません。</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>読めない行 1 行</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>読めない行 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>長すぎる行 1 行</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>長すぎる行 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>ログから除外: %1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>最後の行はまだ書き込み中のため表示されません。</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>ハードウェア (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>ソフトウェア (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>ボーレート:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>データ ビット:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>パリティ:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>ストップ ビット:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>フロー制御:</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>合計得点</translation>
    </message>
</context>
<context>
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>値を修正する理由 (必須)</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>必須: 結果は公式です</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>理由が必要です: %1。修正すると再び非公式になります。</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>修正には理由が必要です。理由欄に値を変更する理由を入力してください。</translation>
    </message>
</context>
<context>
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>テクニカルルーティンの制限時間:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>フリールーティンの制限時間:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>陸上動作時間:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>陸上動作減点:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>ルーティン時間:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>ルーティン減点:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>許容時間:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>チーム時間:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>チーム減点:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>審判員:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>審判団:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>種目の設定</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>チーム減点</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>時間減点</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>技術減点</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>ルーティン</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>陸上</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>チーム時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>テク</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>現在にする</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>ブランク</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>トリム平均で除外</translation>
    </message>
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>コンビネーション種目のみ：チーム時間が種目の制限時間に満たないコンビネーションにはチーム減点が科されます。</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>ルーティン時計を開始</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>ルーティン時計を停止</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>陸上時計を開始</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>陸上時計を停止</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>チーム時間時計を開始</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>チーム時間時計を停止</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>時計をリセット</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>得点板：技術</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>得点板：芸術</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>得点板：合計</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>得点板：ブランク</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>現在のエントリーを変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>現在の選手が必要です!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>次のエントリーを現在にできませんでした: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>種目は終了しました!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>エラー: 演技中の選手が必要です! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>採点中のエントリーは演技順にありません。何も保存されていません。「次へ」に戻るを選んでください。</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>得点を保存できませんでした: %1
採点は開いたままです。</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>「次へ」に戻るを記録できませんでした: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>採点中は状態を変更できません。採点を終えるか「次へ」に戻るを選んでください</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>エラー: 現在の選手が必要です!</translation>
    </message>
</context>
<context>
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>履歴 - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>%1 の変更記録はありません。</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>%1 の変更 (新しい順):</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>%1 の変更 (新しい順)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1 (訂正)</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>What</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>New</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>入力元</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>ルーティン</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>採点</translation>
    </message>
    <message>
        <source>Panel score</source>
        <translation>審判団得点</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>技術減点</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>時間減点</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>チーム減点</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>フィギュア得点</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>チームボーナス</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>演技順</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>抽選番号</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>結果確定</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>確定取り消し</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1、審判団 %2、審判員 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>年齢区分</translation>
    </message>
</context>
<context>
    <name>consolelink::FrameWords</name>
    <message>
        <source>number of lines</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>scoreboard port type</source>
        <translation>スコアボードのポート種別</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>RTD のポート種別</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>大会管理のポート種別</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>プリンターへの記録</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>マルチスポーツ表示</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>フレームではありません: 先頭に SOH がないか、ヘッダーの後に STX がありません</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>フレームではありません: サイズが宣言されたデータ長と異なります</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>フレームではありません: 末尾に EOT がありません</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>フレームではありません: チェック文字が誤っています</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>フレームではありません: 審判員番号が 2 桁でない採点です</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>採点なし</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>審判員 %1、審判団コード「%2」: %3 (無視: その審判団はありません)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>審判員 %1、審判団 %2: %3 (その審判員はいません)</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>審判員 %1、審判団 %2: %3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>採点なし</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>抽選 %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation> (ページ %1)</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation> (ページ %1、%2)</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>、データ %1 バイト (本来は %2)</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>; 審判団 %1: %2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>次のエントリー</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>得点確定</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>次に戻る</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>採点するエントリー</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>; 減点 %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>スコアボード: 空白ページ</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>芸術</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>スコアボード: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>、順位 %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>審判員の状態: 採点受信 審判団 1: %1; 審判団 2: %2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>コンソールの設定、短すぎて読めません (%1 文字)</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>コンソールの設定: 行数 %1、マルチスポーツ表示 %2、スコアボードのポート種別 %3、RTD のポート種別 %4、大会管理のポート種別 %5、プリンターへの記録 %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>確認応答</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>コンソールが拒否</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>チェックに失敗したフレームの拒否</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>接続回復</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>ハートビート</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>コンソールをリセット</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>コンソールの設定を要求</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>審判団あたりの審判員: %1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>審判団: %1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1 (ステーションで入力)</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>設定: %1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>赤ランプ: コンソールが接続断を通知</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>メッセージ %1 (ステーションでは未使用)、パラメーター %2、データ %3 バイト</translation>
    </message>
</context>
<context>
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>フリールーティン</translation>
    </message>
</context>
<context>
    <name>events</name>
    <message>
        <source>Solo</source>
        <translation>ソロ</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>デュエット</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>トリオ</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>フリーコンビネーション</translation>
    </message>
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>エラー: 種目を保存できません!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>得点が正しくありません。入力し直してください</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>透かし画像の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>バナーの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>ヘッダーの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>エラー: 割合の合計が100%になりません!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>エラー: フィギュアのみの種目は作れません!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>エラー: 種目名が必要です!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>エラー: 種目の種類が必要です!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>エラー: 同じ名前の種目がすでにあります!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>陸上動作時間が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>陸上動作減点が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>ルーティン許容時間が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>ルーティン減点が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>ルーティン時間が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>チーム時間が正しくありません!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>チーム減点が正しくありません!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>開く種目を選択してください!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>削除する種目を選択してください!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>現在の種目を開き直します。続けますか?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>新しいレコードを追加できません!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>開いている種目は削除できません!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>種目の削除でエラーが発生しました!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>エラー: フィギュア得点を保存できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>姓を入力するか、キャンセルを押してください</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>この選手はすでに演技順にあります!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>抽選番号は整数で入力するか、キャンセルを押してください</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>エントリーの年齢区分を選んでください。この種目は年齢区分ごとに順位を付けます。</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>エラー: 削除するエントリーを選択してください!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>エラー: 選手を選択してください!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>先頭のエントリーは上へ移動できません!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>最後のエントリーは下へ移動できません!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>演技順の削除でエラーが発生しました!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>エラー: 演技順を変更できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>エラー: この所属はすでにあります</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>警告: この所属を削除すると、所属するすべての選手も削除されます。続けますか?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>所属 UNATTACHED は削除できません</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>未設定の新しい選手がすでにあります。そちらを変更してください</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>エラー: この選手はすでにいます</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>エラー: 変更を保存できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>レフェリーの名前を入力してください。競技結果はレフェリーの名で確定されます。</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>「%2」の%1ルーティンの競技結果は公式です(確定: %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation>・</translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>競技結果の確定(&amp;R)...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>競技結果を確定できる種目がありません。</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>種目を読み込めません: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>「%2」の%1ルーティン</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>「%2」の%1ルーティンはこの種目で行われません。確定する競技結果はありません。</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>%1のエントリーが採点中です。競技結果を確定する前に、確定するか「次へ」に戻るを選んでください。</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>「%2」の%1ルーティンにはエントリーがありません。確定する競技結果はありません。</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>%1の1件のエントリーにまだ得点がありません。</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%2の%1件のエントリーにまだ得点がありません。</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>このまま競技結果を確定しますか?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>「%2」の%1ルーティンの競技結果は %3 が確定済みです(%4)。%5 の名で確定し直しますか?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>確定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>「%2」の%1ルーティンの競技結果は公式です: %3 が確定、%4。</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>種目(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>ルーティン(&amp;R):</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>現在の競技結果:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>レフェリー(&amp;F):</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>確定すると、このルーティンの競技結果はすべてのページ、PDF、ライブページで公式になります。後で修正するには理由が必要で、結果は再び非公式になります。</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>確定(&amp;C)</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>競技結果の確定</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>The event swims no routine.</source>
        <translation>この種目にはルーティンがありません。</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>技術的評価</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>完遂度</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>芸術的印象</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>全体的印象</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>減点</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>大会の詳細(&amp;D)...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>大会の詳細を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>大会名(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>会場(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>初日(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>最終日(&amp;L):</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>これらはすべてのレポートページ、PDF、ライブページの先頭に表示されます。1日の大会では最終日を「なし」のままにしてください。</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>大会の詳細</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>大会の初日も入力するか、最終日を「なし」のままにしてください。</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>最終日が初日より前です。</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>無作為の順</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>テクニカルルーティンの演技順を維持</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>テクニカルの順位の逆順</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>登録選手</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>テクニカル、フリー</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>The import could not begin: %1</source>
        <translation>取り込みを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>ファイルの %1 行が拒否されました。何も取り込まれていません</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>取り込みに失敗しました。何も取り込まれていません: %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>登録済み</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1。何も取り込めません。</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>追加: エントリー %1、選手 %2、所属 %3。大会に登録済みの行: %4。拒否された行: %5。</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>拒否された行がある間は何も取り込まれません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>「%1」を %2 として</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>ファイル全体に選んだ種目</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>ファイル全体に選んだルーティン</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>列: %1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>採点中は演技順を抽選できません。</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>演技順を抽選できません: このルーティンのエントリーは既に採点されています。</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>このルーティンには抽選するエントリーがありません。</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>テクニカルルーティンの演技順や順位に従えるのはフリールーティンだけです。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>種目「%1」は大会にありません</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>年齢区分「%1」は種目の区分 (%2) にありません</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>種目に日付がないため、生年から年齢区分を決められません</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>種目の年齢区分 (%1) に生年 %2 に合うものがありません</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>チームボーナスがありますが、種目はチーム種目ではありません</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>テクニカルは既に %1 行目にあります</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>テクニカルは既に大会にあります</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>フリーは既に %1 行目にあります</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>フリーは既に大会にあります</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>年齢区分「%1」が、もう一方のルーティンでのエントリーの区分「%2」と異なります</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>抽選番号 %1 は %3 行目の %2 のものです (テクニカルルーティン)</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>抽選番号 %1 は大会の %2 のものです (テクニカルルーティン)</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>抽選番号 %1 は %3 行目の %2 のものです (フリールーティン)</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>抽選番号 %1 は大会の %2 のものです (フリールーティン)</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>既に %1 行目にあります</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>既に所属の登録選手です</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>新しい所属「%1」</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>種目が空です</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>ルーティン「%1」は technical、free、both、member のどれでもありません</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>姓が空です</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>名前に改行などの制御文字が含まれています</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>名前が %1 文字を超えています</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>所属に改行などの制御文字が含まれています</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>所属名が %1 文字を超えています</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>所属の略称「%1」が %2 文字を超えています</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>生年「%1」は年ではありません</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>抽選番号「%1」は整数ではありません</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>チームボーナス「%1」は 0、0.25、0.50、0.75、1 のどれでもありません</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>フィギュアの得点「%1」は 0 から 100 の数ではありません</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>(または %1)</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>ファイルが空です。列名を並べた見出し行が必要です</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>。使える列: %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>列「%1」は使える列ではありません</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>列「%1」が 2 回あります (「%2」と「%3」)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>列「%1」がありません</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>列「%1」がありません (またはファイル全体に選んでください)</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>見出しは %2 列ですが、%1 項目あります</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>ファイルは UTF-16 のテキストです。UTF-8 (CSV UTF-8) で保存してください</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>ファイルは UTF-8 のテキストではありません。UTF-8 (CSV UTF-8) で保存してください</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>引用符で囲んだ項目が閉じられていません</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>引用符で囲んでいない項目の中に二重引用符があります</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>%1 列を超えています</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>ファイル %1 は大きすぎて取り込めません (%2 MB、上限は %3 MB)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>大会を書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>演技順を抽選できませんでした: %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>演技順を抽選できませんでした。何も変更されていません。%1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - フリールーティン</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - テクニカルルーティン</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方法:</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>抽選日時 (UTC):</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>抽選記録</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>演技順の抽選</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>ルーティン</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽選</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>シードは 0 から 18446744073709551615 までの整数にしてください。</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>シード %1 で演技順を抽選しました。%2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>シード %1 で演技順を抽選しました。抽選記録: %2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>エントリーの取り込み</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>種目のない行の種目</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>ルーティンのない行のルーティン</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>種目(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>ルーティン(&amp;R):</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>列の読み取り方</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>ファイルの各行とその処理</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>エントリー (*.csv *.txt);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>次のエントリーを待っています</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>%1 を受信：</translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>%1 を確定：</translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>ネットワークなし：得点は再送信されます。</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>送信待ち：%1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ネットワークなし</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>得点は 0.0～10.0、0.1 刻みです。</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>採点中のエントリーはありません。</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>審判員 %1 — 審判団 %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>審判員</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>審判員の端末</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>本部席に表示された PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>テンキー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>この端末は審判席と接続されていません。本部席で PIN を受け取ってください。</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>得点を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>審判席を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>PIN が違います。</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>PIN の誤りが多すぎます。1 分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>採点中のエントリーはありません。得点は記録されませんでした。</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>そのエントリーはもう採点中ではありません。得点は記録されませんでした。</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>この席は採点中のルーティンを採点しません。</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>この席はコンソールからのみ得点を受け付けます。得点は記録されませんでした。</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>得点が送信されていません。得点は 0.0～10.0、0.1 刻みです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>「%1」は得点ではありません。得点は 0.0～10.0、0.1 刻みです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>「%1」は得点ではありません。</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>審判員 %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>なし。%1 回の誤入力で PIN は無効になりました。</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>なし。PIN の期限切れ (%1 分間未使用)。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>審判員 %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>審判員の端末</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>審判員の端末の接続先</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>審判員席</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>席</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>採点の入力元</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>席のワンタイム PIN</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>審判員ページの QR コード</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>新しい PIN(&amp;N)</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>席の新しい PIN</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>取り消し(&amp;R)</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>席の端末を取り消す</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>HTTPS 証明書ファイル</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>HTTPS 鍵ファイル</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>HTTPS を使う(&amp;H)</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>この証明書と鍵で HTTPS を提供する</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>両方のファイルが空なら、ページは通常の HTTP に戻ります。</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>HTTPS 証明書 (PEM):</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>HTTPS 鍵 (PEM):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>審判員の端末はライブ結果サーバーを通じてステーションに接続しますが、サーバーは停止しています。先に「オプション」&gt;「ライブ結果...」で起動してください。</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>審判員は %1 を開き、席の PIN でペアリングします。
採点は暗号化されて送られます (HTTPS)。</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>審判員は %1 を開き、席の PIN でペアリングします。
採点はローカルネットワーク上を暗号化されずに送られます。</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>ペアリング済み、接続中</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>ペアリング済み、切断</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1: %2 別の PIN は「新しい PIN」を押してください。</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>採点の入力元、%1</translation>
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
        <translation>大会のロックファイル %1 を開けません (%2)。2 台目のステーションから大会を守れません。データフォルダーの権限を確認してください。</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>%1 の大会は既に別の Aquavox ステーションで開かれています。</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 は既に起動しています。</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>ステーションのロックファイル %1 を開けません (%2)。</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>記録を読み取れません</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>記録 %1 で記録が途切れています (%2)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>記録が保存された得点と一致しません (%1 件)</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>記録が保存された得点と一致しません (%1 件)</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>記録を検証済み</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>。記録の先頭: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>変更記録: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>作成 %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>オープン区分</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>括弧内の得点はトリム平均で除外されました。</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>審判団</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>技術減点</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>時間減点</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>チーム減点</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>未採点</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>審判団の得点</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>技術減点</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>時間減点</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>チーム減点</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>チームボーナス</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>ルーティン合計</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>加重 (%1%)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>、理由: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1、審判員 %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 得点</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>訂正、%1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>フィギュア競技結果</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>テクニカルルーティン結果 – 演技順</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>テクニカルルーティン結果 – 順位順</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>フリールーティン結果 – 演技順</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>フリールーティン結果 – 順位順</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>総合結果</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>採点と訂正</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>採点表</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (続き)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>レフェリー</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>記録主任</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>記録の先頭: %1</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>非公式</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>公式 — 確認者 %1</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>記録は検証済み</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>記録を読み取れません</translation>
    </message>
    <message>
        <source>Figures score</source>
        <translation>フィギュア得点</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>レポートファイル「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>作成できません</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>プログラムにロゴがありません</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>テクニカルルーティンの演技順を使いますか?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>種目「%1」を読み取れません。レポートは書き出されていません。</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>%1 を書き込めません: PDF を作成できませんでした。</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>%1 を書き込めません: フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>「%1」のレポートを印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>今すぐバックアップ(&amp;B)</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>バックアップ設定(&amp;S)...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>バックアップから復元(&amp;T)...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>バックアップは作成されませんでした: %1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>大会を %1 にバックアップしました</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>%1 にバックアップはありません</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>大会のバックアップを作成できませんでした (%1)。採点は続行します。ファイル &gt; バックアップ設定... でバックアップ フォルダーを確認してください</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>バックアップ フォルダー</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>バックアップ設定</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>バックアップ フォルダー:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>採点の確定や変更のたびに 10 秒以内に大会のコピーを作成します。直近の 20 件と 1 時間ごとに 1 件を保存します。</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

%1 に大会のバックアップはありません。</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

最新のバックアップは %1 です。今すぐ元に戻すバックアップを選びますか? 破損したファイルは先に別の場所へ保存されます。(ウィンドウを使わない場合: 終了して aquavox restore &quot;%1&quot; を実行)</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>大会ファイル %1 が破損しています: %2。これ以上得点は保存されません。</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

最新のバックアップは %1 です。ファイル &gt; バックアップから復元... でバックアップを元に戻せます。破損したファイルは先に別の場所へ保存されます。</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>採点を停止しました: %1。</translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>ステーションは大会を元に戻せませんでした (%1)。このため、これ以上何も保存しません。ステーションを閉じないでください。確定した得点はすべてまだ保持しています。データ フォルダーを空けて、ファイル &gt; 今すぐバックアップ を選んでください。</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>このステーションが保持していた大会 (確定した得点をすべて含む) を %1 に戻しました。</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> そこにあったファイルは %1 として保存しました。</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> 最後の変更は保存されていません。もう一度行ってください (確定 をもう一度押すか、コマンドを繰り返してください)。</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>大会のファイルは他のユーザーから読める状態でしたが、現在はこのユーザー専用です (フォルダー 0700、ファイル 0600): %1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>大会ファイル %1 がありませんが、バックアップ フォルダー %2 には大会のコピーがあります。

最新の正常なコピー (%3) を元に戻しますか? はい で復元し、いいえ で新しい空の大会を始めます。</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>大会ファイル %1 は空ですが、バックアップ フォルダー %2 には大会のコピーがあります。

最新の正常なコピー (%3) を元に戻しますか? はい で復元し、いいえ で新しい空の大会を始めます。</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>バックアップは復元されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>変更記録: 未確認 (%1)</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>大会の変更記録を確認できませんでした: %1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>変更記録: %1、先頭 %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>変更記録: %1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>大会の変更記録が整合していません: %1。この大会から印刷した結果はこの記録で証明できません。詳しくは aquavox check を実行してください。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 件の値が異なります</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n 件の値が異なります</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>保存されている得点が大会の変更記録と一致しません: %1。最初は %2 (%3)、%4: %5 は %6 ですが、記録では %7 です。大会ファイルがステーションの外で変更されました。aquavox check ですべての値を一覧できます。</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>なし (大会ファイルがありません)</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>不明 (ファイルを読み込めません)</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>大会を %1 のバックアップに置き換えますか?
バックアップで採点済みのエントリー: %2
現在の大会で採点済みのエントリー: %3
現在の大会ファイルは先に別の場所へ保存されます。</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>種目</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>採点済みエントリー</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>現在の大会ファイルは先に別の場所へ保存されます。何も削除されません。</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>バックアップ %1 は別の大会のコピーで、%2 の大会のものではありません。それでも元に戻しますか? 現在の大会ファイルは先に別の場所へ保存されます。</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>バックアップは復元されませんでした: %1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>大会を %1 から復元しました。置き換えたファイルは %2 として保存しています</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>完遂度</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>全体印象</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>技術的評価</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>芸術的印象</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>芸術</translation>
    </message>
    <message>
        <source>All judges scores must be entered!</source>
        <translation>すべての審判員の得点を入力してください。</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>テクニカルの合計が正しくありません。</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>アーティスティックの合計が正しくありません。</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>種目が開かれていません: 種目 &gt; 新しい種目... (Ctrl+N) または 種目を開く... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>演技順にエントリーがありません: リストの下の「追加」(Ctrl+A)、またはリストを右クリック &gt; 「エントリーの追加」</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>%2 の %1 行目を読み取れませんでした</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>ポートが設定されていません: オプション &gt; 通信... &gt; 設定</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>ポート %1 を開けません: オプション &gt; 通信... &gt; 設定</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>%1 秒間応答がありません</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>%1 のコンソールを待っています</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>コンソール応答中</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>ソロ</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>デュエット</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>トリオ</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>フリーコンビネーション</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>テクニカルルーティン</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>フリールーティン</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>非公式</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>公式 — 確認：%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オープン</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>全種目</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>記録ヘッド：%1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>所属</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>フィギュア</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>テクニカル</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>年齢区分</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>減点</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>演技中</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>ライブ結果</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>種目はまだありません。</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（無題）</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>採点中</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>%1 / %2 ページ：</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>順位表</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>このページに順位はありません。</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>エントリーはまだありません。</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>フリールーティン：演技順</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>テクニカルルーティン：演技順</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>スコアボードを待っています</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>未採点</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>減点 %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>総合 %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>再接続中…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>ライブページのフォルダー</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>ライブ結果</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>ネットワークでライブ結果を公開する</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>公開するネットワークアドレス</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>すべてのインターフェース</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>ライブページのアドレス</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>アドレスの QR コード</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>ページの書き出し先フォルダー</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>ビデオオーバーレイが結果を表示する秒数</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>ページの書き出し先:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>ビデオオーバーレイの結果表示時間:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>ページとそのライブ更新はこのポートだけを使います。ネットワーク上の誰でも閲覧できますが、ページから変更することはできません。</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>ライブ結果はオフです。</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>観客は %1 を開きます</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>ライブ結果は公開されていません：%1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>ライブ結果(&amp;L)...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>HTTPS を使用できません：%1</translation>
    </message>
</context>
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>現在 %1 位</translation>
    </message>
    <message>
        <source> in </source>
        <translation>／年齢区分 </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>開いている種目はありません。</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>現在のエントリーはありません。</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>直前の得点</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次の演技</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>この後のエントリーはありません。</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>映像オーバーレイ</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>場内アナウンス</translation>
    </message>
</context>
</TS>
