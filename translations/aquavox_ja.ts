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
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>オペレーターガイド</translation>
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
</TS>
