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
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>添加/插入报名</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>集体加分</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓：</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>所属单位：</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>年龄组：</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>抽签号：</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>集体加分：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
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
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>单位名称：</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>简称：</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>添加单位</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>删除单位</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>简称</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽签</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>编辑规定动作得分</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>抽签出场顺序...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>添加报名(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>插入报名(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>移除报名(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>返回“下一个”(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>设为当前(&amp;M)</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>编辑得分(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>技术得分(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>艺术得分(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>罚分(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>规定动作(&amp;F)</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>集体加分(&amp;B)</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>编辑年龄组(&amp;G)</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>编辑抽签号(&amp;W)</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>编辑姓名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>历史记录(&amp;H)...</translation>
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
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>所属单位：</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>项目类型：</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓：</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>删除运动员</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>新建运动员</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>单位</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>项目</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>项目向导</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>项目类型：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>规定动作：</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>技术：</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>自由：</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计：</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>项目设置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>输入规定动作得分：</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>编辑项目</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>复制项目</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>删除项目</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>打印报表</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>无法打开文件夹：%1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>查看报表</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>选择报表</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>保存 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>打印(&amp;R)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>报表(&amp;R)：</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>报表文件夹(&amp;F)：</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>报表语言(&amp;L)：</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>报表文件夹必须是以“/”开头的完整路径：“%1”不是。</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>已打印报表</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>已打印 %1 份报表</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>已写入 %1 份报表，各在 %2 中其项目的文件夹内</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>报表文件夹</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>出场名单</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>规定动作成绩</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>技术自选成绩（按抽签）</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>技术自选成绩（按名次）</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>自由自选成绩（按抽签）</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>自由自选成绩（按名次）</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>总成绩</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>评分与更正</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>评分表</translation>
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
        <translation>评分进行中无法恢复备份！请完成评分或选择返回“下一个”</translation>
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
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>技术自选时间限制：</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>自由自选时间限制：</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>陆上时间：</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>陆上罚分：</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>自选时间：</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>自选罚分：</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>允许误差：</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>集体时间：</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>集体罚分：</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>裁判员：</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>裁判组：</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>项目设置</translation>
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
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>仅限组合项目：集体时间低于项目时间下限的组合将被处以集体罚分。</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>启动自选计时</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>停止自选计时</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>启动陆上计时</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>停止陆上计时</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>启动集体时间计时</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>停止集体时间计时</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>计时复位</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>自由自选</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>记分牌：技术</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>记分牌：艺术</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>记分牌：总分</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>记分牌：空白</translation>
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
        <translation>正在评分的报名已不在出场顺序中；未保存任何内容。请选择返回“下一个”。</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>无法保存得分：%1
评分仍处于打开状态。</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>无法记录返回“下一个”：%1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>评分进行中无法更改状态！请完成评分或选择返回“下一个”</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>错误：必须有当前运动员！</translation>
    </message>
</context>
<context>
    <name>events</name>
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
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>错误：无法保存项目！</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>得分无效，请重新输入</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>自由自选</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>水印加载失败</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>横幅加载失败</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>页眉加载失败</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>错误：百分比合计不等于 100%！</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>错误：不能只有规定动作的比赛！</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>错误：必须有项目名称！</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>错误：必须有项目类型！</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>错误：已存在同名项目！</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>陆上时间无效！</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>陆上罚分无效！</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>自选允许误差无效！</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>自选罚分无效！</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>自选时间无效！</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>集体时间无效！</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>集体罚分无效！</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>必须选择要打开的项目！</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>必须选择要删除的项目！</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>将重新打开当前项目，是否继续？</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>无法添加新记录！</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>无法删除已打开的项目！</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>删除项目时出错！</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>错误：无法保存规定动作得分；未做任何更改。</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>请输入姓，或按取消</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>该运动员已在出场顺序中！</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>抽签号必须是整数，或按取消</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>请选择报名的年龄组：本项目按年龄组排名。</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>错误：必须选择要删除的报名！</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>错误：必须选择一名运动员！</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>无法上移第一个报名！</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>无法下移最后一个报名！</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>从出场顺序删除时出错！</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>错误：无法更改出场顺序；未做任何更改。</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>错误：该单位已存在</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>警告：删除该单位也会删除其所有运动员，是否继续？</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>无法删除 UNATTACHED 单位</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>已存在一个未分配的新运动员，请修改该运动员</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>错误：该运动员已存在</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>错误：无法保存更改；未做任何更改。</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>请输入裁判长姓名：成绩以裁判长的名义确认。</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>“%2”的%1自选成绩已为正式成绩（由 %3 确认）</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>确认成绩(&amp;R)...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>没有可确认成绩的项目。</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>无法读取项目：%1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>“%2”的%1自选</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>“%2”的%1自选不在本项目中进行：没有可确认的成绩。</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>%1的一个报名正在评分。请先确认该报名或选择返回“下一个”，再确认成绩。</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>“%2”的%1自选没有报名：没有可确认的成绩。</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>%1中有 1 个报名尚无得分。</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%2中有 %1 个报名尚无得分。</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>按当前成绩确认吗？</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>“%2”的%1自选成绩已由 %3 确认（%4）。是否以 %5 的名义重新确认？</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>无法保存确认：%1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>“%2”的%1自选成绩已为正式成绩：由 %3 确认，%4。</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>项目(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>自选(&amp;R)：</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>当前成绩：</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>裁判长(&amp;F)：</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>确认后，该自选的成绩在每个页面、PDF 和实时页面上均为正式成绩。之后的更正需要填写原因，并使成绩重新变为非正式。</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>确认(&amp;C)</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>确认成绩</translation>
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
        <source>The event swims no routine.</source>
        <translation>该项目没有自选。</translation>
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
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>技术价值</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>完成分</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>艺术印象</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>总体印象</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>罚分</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>比赛详情(&amp;D)...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>无法保存比赛详情：%1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>比赛名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>地点(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>首日(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>末日(&amp;L)：</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>这些信息显示在每个报表页面、PDF 和实时页面的顶部。单日比赛请将末日保留为“无”。</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>比赛详情</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>请同时填写比赛首日，或将末日保留为“无”。</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>末日早于首日。</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>。记录头：%1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>更改记录：%1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>生成于 %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>规定动作</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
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
        <source>Open age group</source>
        <translation>公开年龄组</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>括号内的分数在去掉最高最低分的平均中被舍去。</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>自由自选</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>技术自选</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>裁判组</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>技术罚分</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>时间罚分</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>集体罚分</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>尚未评分</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>裁判组得分</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>技术罚分</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>时间罚分</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>集体罚分</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>集体加分</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>自选总分</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>加权 (%1%)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>；原因：%1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1，裁判员 %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 得分</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>更正，%1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>规定动作成绩</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>技术自选成绩 – 按抽签</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>技术自选成绩 – 按名次</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>自由自选成绩 – 按抽签</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>自由自选成绩 – 按名次</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>总成绩</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>评分与更正</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>评分表</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（续）</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>裁判长</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>记录长</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>记录头：%1</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>非正式</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>正式 — 确认人 %1</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>记录已验证</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>记录无法读取</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>无法写入报表文件“%1”：%2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>程序中缺少徽标</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>使用技术自选的出场顺序吗？</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>无法读取项目“%1”；其报表未写入。</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>无法写入 %1：无法生成 PDF。</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>无法写入 %1：无法创建文件夹。</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>无法打印“%1”的报表。</translation>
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
        <translation>出场顺序中没有报名：列表下方的“添加”(Ctrl+A)，或右键单击列表 &gt; “添加报名”</translation>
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
