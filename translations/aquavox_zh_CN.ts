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
    <name>CEditJudgeScore</name>
    <message>
        <source>Refused: not a mark from 0 to 10, please re-enter</source>
        <translation>已拒绝：不是 0 到 10 的分数，请重新输入</translation>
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
        <translation>姓, 名缩写</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>全称</translation>
    </message>
    <message>
        <source>Abbreviation</source>
        <translation>简称</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Display Output Options:</source>
        <translation>显示输出选项：</translation>
    </message>
    <message>
        <source>Swimmer Name:</source>
        <translation>运动员姓名：</translation>
    </message>
    <message>
        <source>Team Name:</source>
        <translation>所属单位名称：</translation>
    </message>
    <message>
        <source>Unable to save settings!</source>
        <translation>无法保存设置！</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditPenalties</name>
    <message>
        <source>Edit Penalties:</source>
        <translation>编辑罚分：</translation>
    </message>
    <message>
        <source>Penalties — %1, %2</source>
        <translation>罚分 — %1，%2</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>技术：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>集体：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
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
    <name>CSorvDlgTest</name>
    <message>
        <source>Cycle On\Off</source>
        <translation>循环 开\关</translation>
    </message>
    <message>
        <source>Show Digit</source>
        <translation>显示数字</translation>
    </message>
    <message>
        <source>Show Address</source>
        <translation>显示地址</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>The scoreboard test functions are not driven by this station</source>
        <translation>本工作站不控制记分牌的测试功能</translation>
    </message>
</context>
<context>
    <name>CSorvEditScores</name>
    <message>
        <source>Judge %1</source>
        <translation>裁判员 %1</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Score - Technical Score</source>
        <translation>编辑分数 - 技术分</translation>
    </message>
    <message>
        <source>Edit Score - Artistic Score</source>
        <translation>编辑分数 - 艺术分</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Technical Score — %1, %2</source>
        <translation>技术分 — %1，%2</translation>
    </message>
    <message>
        <source>Artistic Score — %1, %2</source>
        <translation>艺术分 — %1，%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 分数</translation>
    </message>
</context>
<context>
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>已拒绝“%1”：不是 0 到 10 的罚分，请重新输入</translation>
    </message>
</context>
<context>
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Choose settings:</source>
        <translation>选择设置：</translation>
    </message>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>警告：Aquavox 与控制台的设置不同，请选择使用哪一个：</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Use the console&apos;s settings</source>
        <translation>使用控制台的设置</translation>
    </message>
    <message>
        <source>Use the station&apos;s settings</source>
        <translation>使用工作站的设置</translation>
    </message>
</context>
<context>
    <name>CSorvTimerDlg</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>错误：无法保存设置！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Numeric(Fixed-Digit)</source>
        <translation>数字（固定位数）</translation>
    </message>
    <message>
        <source>Number of Lines:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>TOD Mode:</source>
        <translation>时钟模式：</translation>
    </message>
    <message>
        <source>Multisport Display:</source>
        <translation>多项目显示：</translation>
    </message>
    <message>
        <source>Show Lead Swimmer:</source>
        <translation>显示领先运动员：</translation>
    </message>
    <message>
        <source>Printer Logging</source>
        <translation>打印机记录</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Timer Port Configurations</source>
        <translation>计时器端口设置</translation>
    </message>
    <message>
        <source>Meet Manager Port:</source>
        <translation>比赛管理端口：</translation>
    </message>
    <message>
        <source>RTD Port:</source>
        <translation>RTD 端口：</translation>
    </message>
    <message>
        <source>Scoreboard Port:</source>
        <translation>记分牌端口：</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>确认</translation>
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
    <name>FrameListModel</name>
    <message>
        <source>discarded: %1</source>
        <translation>已丢弃：%1</translation>
    </message>
    <message>
        <source>in</source>
        <translation>收</translation>
    </message>
    <message>
        <source>out</source>
        <translation>发</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>含义</translation>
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
    <name>MonitorWindow</name>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>text in the frame or its meaning</source>
        <translation>帧或其含义中的文字</translation>
    </message>
    <message>
        <source>Paused: 1 new frame held</source>
        <translation>已暂停：保留 1 个新帧</translation>
    </message>
    <message numerus="yes">
        <source>Paused: %n new frames held</source>
        <translation>
            <numerusform>已暂停：保留 %n 个新帧</numerusform>
        </translation>
    </message>
    <message>
        <source>, 1 older one only in the log</source>
        <translation>，较早的 1 个仅在日志中</translation>
    </message>
    <message numerus="yes">
        <source>, %n older ones only in the log</source>
        <translation>
            <numerusform>，较早的 %n 个仅在日志中</numerusform>
        </translation>
    </message>
    <message>
        <source>The frame log %1 cannot be read.</source>
        <translation>无法读取帧日志 %1。</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 行无法读取</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines</source>
        <translation>
            <numerusform>%n 行无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>1 overlong line</source>
        <translation>1 行过长</translation>
    </message>
    <message numerus="yes">
        <source>%n overlong lines</source>
        <translation>
            <numerusform>%n 行过长</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the log: %1.</source>
        <translation>日志中略去：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>The last line is still being written and is not shown.</source>
        <translation>最后一行仍在写入，未显示。</translation>
    </message>
    <message>
        <source>Show &amp;heartbeats</source>
        <translation>显示心跳(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>过滤(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>显示日志</translation>
    </message>
    <message>
        <source>Load earlier lines</source>
        <translation>加载更早的行</translation>
    </message>
    <message>
        <source>Log:</source>
        <translation>日志：</translation>
    </message>
</context>
<context>
    <name>PortSetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>硬件 (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>软件 (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流控制：</translation>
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
    <name>ReasonBox</name>
    <message>
        <source>Why the value is corrected (required)</source>
        <translation>更正该值的原因（必填）</translation>
    </message>
    <message>
        <source>Needed: the results are official</source>
        <translation>必填：成绩已正式公布</translation>
    </message>
    <message>
        <source>A reason is needed: %1. The correction makes them unofficial again.</source>
        <translation>需要原因：%1。更正将使其重新成为非正式成绩。</translation>
    </message>
    <message>
        <source>A correction needs a reason: type in the Reason box why the value is changed.</source>
        <translation>更正需要原因：请在“原因”框中填写更改该值的原因。</translation>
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
    <name>dialogs::Routine</name>
    <message>
        <source>Technical routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>自由自选</translation>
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
    <name>safety::BackupFeature</name>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>立即备份(&amp;B)</translation>
    </message>
    <message>
        <source>Backup &amp;Settings...</source>
        <translation>备份设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>从备份恢复(&amp;T)...</translation>
    </message>
    <message>
        <source>No backup was taken: %1</source>
        <translation>未进行备份：%1</translation>
    </message>
    <message>
        <source>The meet was backed up to %1</source>
        <translation>比赛已备份到 %1</translation>
    </message>
    <message>
        <source>There is no backup in %1</source>
        <translation>%1 中没有备份</translation>
    </message>
</context>
<context>
    <name>safety::BackupService</name>
    <message>
        <source>A backup of the meet could not be taken (%1). Scoring goes on; check the backup folder in File &gt; Backup Settings...</source>
        <translation>无法备份比赛（%1）。评分继续进行；请在 文件 &gt; 备份设置... 中检查备份文件夹</translation>
    </message>
</context>
<context>
    <name>safety::BackupSettingsDialog</name>
    <message>
        <source>Backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>备份设置</translation>
    </message>
    <message>
        <source>Backup folder:</source>
        <translation>备份文件夹：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>A copy of the meet is taken within 10 seconds of every accepted score and every change; the last 20 and one per hour are kept.</source>
        <translation>每次确认分数或做出更改后 10 秒内都会复制一份比赛；保留最近 20 份以及每小时一份。</translation>
    </message>
</context>
<context>
    <name>safety::DamagedMeet</name>
    <message>
        <source>

There is no backup of the meet in %1.</source>
        <translation>

%1 中没有该比赛的备份。</translation>
    </message>
    <message>
        <source>

The latest backup is %1. Choose a backup to put in place now? The damaged file is saved aside first. (Without the window: quit and run aquavox restore &quot;%1&quot;)</source>
        <translation>

最新的备份是 %1。现在选择一个备份放回原处吗？损坏的文件会先另存。（不使用窗口：退出后运行 aquavox restore &quot;%1&quot;）</translation>
    </message>
    <message>
        <source>The meet file %1 is damaged: %2. No more scores are stored in it.</source>
        <translation>比赛文件 %1 已损坏：%2。不再向其中保存分数。</translation>
    </message>
    <message>
        <source>

The latest backup is %1. File &gt; Restore from Backup... puts a backup in place; the damaged file is saved aside first.</source>
        <translation>

最新的备份是 %1。文件 &gt; 从备份恢复... 可将备份放回原处；损坏的文件会先另存。</translation>
    </message>
</context>
<context>
    <name>safety::LostMeetFile</name>
    <message>
        <source>Scoring stopped: %1. </source>
        <translation>评分已停止：%1。</translation>
    </message>
    <message>
        <source>The station could not put the meet back (%1), so it stores nothing more. Do not close the station: it still holds every accepted score. Free the data folder and choose File &gt; Back Up Now.</source>
        <translation>工作站无法将比赛放回原处（%1），因此不再保存任何内容。请不要关闭工作站：它仍保留着所有已确认的分数。请腾出数据文件夹，然后选择 文件 &gt; 立即备份。</translation>
    </message>
    <message>
        <source>The meet as this station held it, with every accepted score, is back at %1.</source>
        <translation>本工作站保存的比赛（含所有已确认的分数）已放回 %1。</translation>
    </message>
    <message>
        <source> The file that was found there is kept as %1.</source>
        <translation> 在该位置发现的文件已保存为 %1。</translation>
    </message>
    <message>
        <source> The last change was not stored: do it again (press Accept again, or repeat the command).</source>
        <translation> 最后一次更改未保存：请重做（再次按“确认”，或重复该命令）。</translation>
    </message>
</context>
<context>
    <name>safety::MeetFileAtStart</name>
    <message>
        <source>The meet&apos;s files were readable by other users and are now the user&apos;s alone (folder 0700, files 0600): %1</source>
        <translation>比赛文件曾可被其他用户读取，现已仅归当前用户所有（文件夹 0700，文件 0600）：%1</translation>
    </message>
    <message>
        <source>The meet file %1 is missing, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>比赛文件 %1 不存在，但备份文件夹 %2 中有比赛的副本。

要将最新的完好副本（%3）放回原处吗？选“是”恢复它；选“否”开始一个新的空比赛。</translation>
    </message>
    <message>
        <source>The meet file %1 is empty, but the backup folder %2 holds copies of a meet.

Put the newest sound copy (%3) in place? Yes restores it; No starts a new, empty meet.</source>
        <translation>比赛文件 %1 为空，但备份文件夹 %2 中有比赛的副本。

要将最新的完好副本（%3）放回原处吗？选“是”恢复它；选“否”开始一个新的空比赛。</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>备份未恢复：%1</translation>
    </message>
</context>
<context>
    <name>safety::RecordCheck</name>
    <message>
        <source>Change record: not checked (%1)</source>
        <translation>更改记录：未检查（%1）</translation>
    </message>
    <message>
        <source>The meet&apos;s change record could not be checked: %1</source>
        <translation>无法检查比赛的更改记录：%1</translation>
    </message>
    <message>
        <source>Change record: %1, head %2</source>
        <translation>更改记录：%1，头部 %2</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>更改记录：%1</translation>
    </message>
    <message>
        <source>The meet&apos;s change record does not hold: %1. Results printed from this meet cannot be proved by it; aquavox check says more.</source>
        <translation>比赛的更改记录不完整：%1。由此比赛打印的成绩无法用它证明；详情请运行 aquavox check。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>free routine</source>
        <translation>自由自选</translation>
    </message>
    <message>
        <source>technical routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>1 value differs</source>
        <translation>1 个值不同</translation>
    </message>
    <message numerus="yes">
        <source>%n values differ</source>
        <translation>
            <numerusform>%n 个值不同</numerusform>
        </translation>
    </message>
    <message>
        <source>The stored scores do not match the meet&apos;s change record: %1, the first in %2 (%3), %4: %5 is %6, the record says %7. The meet file was changed outside the station; aquavox check lists every value.</source>
        <translation>保存的分数与比赛的更改记录不符：%1，第一处在 %2（%3），%4：%5 为 %6，记录为 %7。比赛文件在工作站之外被更改；aquavox check 会列出每个值。</translation>
    </message>
</context>
<context>
    <name>safety::RestoreDialog</name>
    <message>
        <source>none (there is no meet file)</source>
        <translation>无（没有比赛文件）</translation>
    </message>
    <message>
        <source>unknown (the file cannot be read)</source>
        <translation>未知（无法读取文件）</translation>
    </message>
    <message>
        <source>Replace the meet with the backup of %1?
Entries scored in the backup: %2
Entries scored in the meet now: %3
The current meet file is saved aside first.</source>
        <translation>要用 %1 的备份替换比赛吗？
备份中已评分的报名：%2
当前比赛中已评分的报名：%3
当前比赛文件会先另存。</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Entries scored</source>
        <translation>已评分报名</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>The current meet file is saved aside first; nothing is deleted.</source>
        <translation>当前比赛文件会先另存；不会删除任何内容。</translation>
    </message>
    <message>
        <source>The backup %1 is a copy of another meet, not of the meet in %2. Put it in place all the same? The current meet file is saved aside first.</source>
        <translation>备份 %1 是另一个比赛的副本，而不是 %2 中比赛的副本。仍要将其放回原处吗？当前比赛文件会先另存。</translation>
    </message>
    <message>
        <source>The backup was not restored: %1</source>
        <translation>备份未恢复：%1</translation>
    </message>
    <message>
        <source>The meet was restored from %1. The file it replaced is kept as %2</source>
        <translation>比赛已从 %1 恢复。被替换的文件保存为 %2</translation>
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
</TS>
