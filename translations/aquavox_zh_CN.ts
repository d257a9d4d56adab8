<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>操作系统：</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>内存：</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>可用磁盘空间：</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>网络协议：</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>处理器：</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>关于 Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>关于页面</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>花样游泳评分站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>编辑规定动作(&amp;F)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>项目(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>打开项目(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>新建项目(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>编辑项目(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>复制项目(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>删除项目(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>通信(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>监视(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>计时器设置(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>显示(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>报表(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>查看报表(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>操作员指南(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>关于 &amp;Sorv...</translation>
    </message>
    <message>
        <source>Event Order</source>
        <translation>出场顺序</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>名单</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>所有年龄组</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>公开年龄组</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>年龄组(&amp;A):</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>计时器设置出错</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>无法保存罚分：%1</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>操作员指南</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>语言(&amp;L)...</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>评分进行中无法恢复备份！请完成评分或选择 Back to Next</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>确定要退出 Aquavox 吗？</translation>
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
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>总分</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>集体罚分</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>时间罚分</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>技术罚分</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>自选</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>陆上</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>集体时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>设为当前</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>按截尾平均舍弃</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>无法更改当前报名：%1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>必须有当前运动员！</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>无法将下一个报名设为当前：%1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>项目已结束！</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>错误：必须有正在比赛的运动员！ </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>正在评分的报名已不在出场顺序中；未保存任何内容。请选择 Back to Next。</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>无法保存得分：%1
评分仍处于打开状态。</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>无法记录 Back To Next：%1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>评分进行中无法更改状态！请完成评分或选择 Back to Next</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>错误：必须有当前运动员！</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>显示语言(&amp;S)：</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言列表</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>简体中文翻译：Aquavox 开发者的初稿。欢迎母语人士审校。</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>等待下一个报名</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>已收到 %1：</translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>已确认 %1：</translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>无网络：分数将重新发送。</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>等待发送：%1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>无网络</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>分数为 0.0 至 10.0，以 0.1 为单位。</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>当前没有正在评分的报名。</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>裁判员 %1 — 裁判组 %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>裁判员</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>裁判员设备</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>记录台显示的 PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>配对</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>数字键盘</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>技术自选 出场顺序</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>自由自选 出场顺序</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>出场名单</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽签</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>运动员</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年龄组</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>完成分</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>总体印象</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>技术价值</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>艺术印象</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>艺术</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>未打开项目：项目 &gt; 新建项目... (Ctrl+N) 或 打开项目... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>出场顺序中没有报名：列表下方的 Add (Ctrl+A)，或右键单击列表 &gt; Add Swimmer</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>无法读取 %2 的第 %1 行</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>未设置端口：选项 &gt; 通信... &gt; 设置</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>无法打开端口 %1：选项 &gt; 通信... &gt; 设置</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>%1 秒无应答</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>正在等待 %1 上的控制台</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>控制台正在应答</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>单人</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>双人</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>三人</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>集体</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>自由组合</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>自由自选</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>非正式</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>正式 — 确认：%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>公开组</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>全部项目</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>记分牌</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>记录头：%1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>罚分</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>实时成绩</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>暂无项目。</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>正在评分</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>第 %1 页，共 %2 页：</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>本页无排名。</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>暂无报名。</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>自由自选：出场顺序</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>技术自选：出场顺序</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>等待记分牌</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>尚未评分</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>罚分 %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>第 %1 名</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>总成绩 %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>正在重新连接…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>实时页面文件夹</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>实时成绩</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>在网络上发布实时成绩</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>发布所用的网络地址</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>所有接口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>实时页面地址</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>地址二维码</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>页面同时写入的文件夹</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>视频叠加层显示成绩的秒数</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>页面同时写入：</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>视频叠加层显示成绩时长：</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>页面及其实时更新只使用这一个端口。网络上的任何人都可以查看，但无法通过它们更改任何内容。</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>实时成绩已关闭。</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>观众打开 %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>实时成绩未发布：%1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>实时成绩(&amp;L)...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>无法使用 HTTPS：%1</translation>
    </message>
</context>
</TS>
