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
        <translation>採点中はバックアップを復元できません。採点を終えるか Back to Next を選んでください</translation>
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
        <translation>採点中のエントリーは演技順にありません。何も保存されていません。Back to Next を選んでください。</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>得点を保存できませんでした: %1
採点は開いたままです。</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>Back To Next を記録できませんでした: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>採点中は状態を変更できません。採点を終えるか Back to Next を選んでください</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>エラー: 現在の選手が必要です!</translation>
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
        <translation>演技順にエントリーがありません: リストの下の Add (Ctrl+A)、またはリストを右クリック &gt; Add Swimmer</translation>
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
