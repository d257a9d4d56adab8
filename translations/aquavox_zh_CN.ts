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
    <name>CSorvPenComboBox</name>
    <message>
        <source>Refused &quot;%1&quot;: not a penalty from 0 to 10, please re-enter</source>
        <translation>已拒绝“%1”：不是 0 到 10 的罚分，请重新输入</translation>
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
    <name>CSorvSettingsDlg</name>
    <message>
        <source>Warning: Settings between Aquavox and the Console are different, choose which to use:</source>
        <translation>警告：Aquavox 与控制台的设置不同，请选择使用哪一个：</translation>
    </message>
    <message>
        <source>Choose settings:</source>
        <translation>选择设置：</translation>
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
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>ERROR: Unable to save settings!</source>
        <translation>错误：无法保存设置！</translation>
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
    <name>ImportPreviewModel</name>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>自选</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>报名</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>年龄组</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>InterchangeFeature</name>
    <message>
        <source>&amp;Import Entries...</source>
        <translation>导入报名(&amp;I)...</translation>
    </message>
    <message>
        <source>Export &amp;Meet...</source>
        <translation>导出比赛(&amp;M)...</translation>
    </message>
    <message>
        <source>Export &amp;Results...</source>
        <translation>导出成绩(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>JudgesFeature</name>
    <message>
        <source>&amp;Judges&apos; Devices...</source>
        <translation>裁判员设备(&amp;J)...</translation>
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
    <name>MeetCommands</name>
    <message>
        <source>Export Meet</source>
        <translation>导出比赛</translation>
    </message>
    <message>
        <source>Meet documents (*.json)</source>
        <translation>比赛文件 (*.json)</translation>
    </message>
    <message>
        <source>The meet was written to %1</source>
        <translation>比赛已写入 %1</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出成绩</translation>
    </message>
    <message>
        <source>%1 results files were written to %2</source>
        <translation>已将成绩文件写入 %2：%1 个</translation>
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
    <name>MonitorWindow</name>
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
</context>
<context>
    <name>PortSetupDialog</name>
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
    <message>
        <source>Setup</source>
        <translation>设置</translation>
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
    <name>audit::HistoryDialog</name>
    <message>
        <source>History - %1</source>
        <translation>历史记录 - %1</translation>
    </message>
    <message>
        <source>No changes recorded for %1.</source>
        <translation>%1 没有变更记录。</translation>
    </message>
    <message>
        <source>Changes of %1, newest first:</source>
        <translation>%1 的变更（最新在前）：</translation>
    </message>
    <message>
        <source>Changes of %1, newest first</source>
        <translation>%1 的变更（最新在前）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>audit::HistoryModel</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (correction)</source>
        <translation>%1（更正）</translation>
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
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>原值</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>自选</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Panel score</source>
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
        <source>Figures score</source>
        <translation>规定动作得分</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>集体加分</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Draw order</source>
        <translation>出场顺序</translation>
    </message>
    <message>
        <source>Draw number</source>
        <translation>抽签号</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Results confirmed</source>
        <translation>成绩已确认</translation>
    </message>
    <message>
        <source>Confirmation withdrawn</source>
        <translation>确认已撤回</translation>
    </message>
    <message>
        <source>%1, panel %2, judge %3</source>
        <translation>%1，裁判组 %2，裁判员 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>年龄组</translation>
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
        <translation>记分牌端口类型</translation>
    </message>
    <message>
        <source>RTD port type</source>
        <translation>RTD 端口类型</translation>
    </message>
    <message>
        <source>meet manager port type</source>
        <translation>赛事管理端口类型</translation>
    </message>
    <message>
        <source>printer logging</source>
        <translation>打印机日志</translation>
    </message>
    <message>
        <source>multisport display</source>
        <translation>多项目显示</translation>
    </message>
    <message>
        <source>Not a frame: no SOH at its start or no STX after the header</source>
        <translation>不是帧：开头没有 SOH 或报头后没有 STX</translation>
    </message>
    <message>
        <source>Not a frame: its size differs from the declared data length</source>
        <translation>不是帧：其大小与声明的数据长度不符</translation>
    </message>
    <message>
        <source>Not a frame: no EOT at its end</source>
        <translation>不是帧：结尾没有 EOT</translation>
    </message>
    <message>
        <source>Not a frame: wrong check characters</source>
        <translation>不是帧：校验字符错误</translation>
    </message>
    <message>
        <source>Not a frame: a mark whose judge is not two digits</source>
        <translation>不是帧：评分的裁判员编号不是两位数字</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>无评分</translation>
    </message>
    <message>
        <source>Judge %1, panel code &quot;%2&quot;: %3 (ignored: no such panel)</source>
        <translation>裁判员 %1，裁判组代码“%2”：%3（已忽略：无此裁判组）</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3 (no such judge)</source>
        <translation>裁判员 %1，裁判组 %2：%3（无此裁判员）</translation>
    </message>
    <message>
        <source>Judge %1, panel %2: %3</source>
        <translation>裁判员 %1，裁判组 %2：%3</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>无评分</translation>
    </message>
    <message>
        <source>draw %1</source>
        <translation>抽签 %1</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation>（页面 %1）</translation>
    </message>
    <message>
        <source> (page %1, %2)</source>
        <translation>（页面 %1，%2）</translation>
    </message>
    <message>
        <source>, %1 data bytes instead of %2</source>
        <translation>，数据 %1 字节而非 %2</translation>
    </message>
    <message>
        <source>; panel %1: %2</source>
        <translation>；裁判组 %1：%2</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>下一个报名</translation>
    </message>
    <message>
        <source>Score accepted</source>
        <translation>得分已确认</translation>
    </message>
    <message>
        <source>Back to next</source>
        <translation>返回下一个</translation>
    </message>
    <message>
        <source>Entry to score</source>
        <translation>待评分报名</translation>
    </message>
    <message>
        <source>; penalties %1</source>
        <translation>；罚分 %1</translation>
    </message>
    <message>
        <source>Scoreboard: blank page</source>
        <translation>记分牌：空白页</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>艺术</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Scoreboard: %1</source>
        <translation>记分牌：%1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>, place %1</source>
        <translation>，名次 %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Judge status: marks in from panel 1: %1; panel 2: %2</source>
        <translation>裁判员状态：已收到评分 裁判组 1：%1；裁判组 2：%2</translation>
    </message>
    <message>
        <source>Console settings, too short to read (%1 characters)</source>
        <translation>控制台设置，太短无法读取（%1 个字符）</translation>
    </message>
    <message>
        <source>Console settings: number of lines %1, multisport display %2, scoreboard port type %3, RTD port type %4, meet manager port type %5, printer logging %6</source>
        <translation>控制台设置：行数 %1，多项目显示 %2，记分牌端口类型 %3，RTD 端口类型 %4，赛事管理端口类型 %5，打印机日志 %6</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Refused by the console</source>
        <translation>控制台拒绝</translation>
    </message>
    <message>
        <source>Refusal of a frame that failed its checks</source>
        <translation>拒绝未通过校验的帧</translation>
    </message>
    <message>
        <source>Link restored</source>
        <translation>连接已恢复</translation>
    </message>
    <message>
        <source>Heartbeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>Reset the console</source>
        <translation>重置控制台</translation>
    </message>
    <message>
        <source>Asks for the console&apos;s settings</source>
        <translation>请求控制台设置</translation>
    </message>
    <message>
        <source>Judges per panel: %1</source>
        <translation>每个裁判组的裁判员：%1</translation>
    </message>
    <message>
        <source>Panels: %1</source>
        <translation>裁判组：%1</translation>
    </message>
    <message>
        <source>%1 (typed at the station)</source>
        <translation>%1（在本站输入）</translation>
    </message>
    <message>
        <source>Setting: %1 %2</source>
        <translation>设置：%1 %2</translation>
    </message>
    <message>
        <source>Red light: the console says the link is lost</source>
        <translation>红灯：控制台报告连接中断</translation>
    </message>
    <message>
        <source>Message %1 (not one the station uses), parameter %2, %3 data bytes</source>
        <translation>消息 %1（本站不使用），参数 %2，数据 %3 字节</translation>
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
    <name>interchange</name>
    <message>
        <source>Random order</source>
        <translation>随机顺序</translation>
    </message>
    <message>
        <source>Technical routine&apos;s order kept</source>
        <translation>沿用技术自选的出场顺序</translation>
    </message>
    <message>
        <source>Reverse of the technical standings</source>
        <translation>技术自选名次的倒序</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>名单</translation>
    </message>
    <message>
        <source>Technical, Free</source>
        <translation>技术、自由</translation>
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
        <source>The import could not begin: %1</source>
        <translation>无法开始导入：%1</translation>
    </message>
    <message>
        <source>%1 line(s) of the file are refused; nothing was imported</source>
        <translation>文件中有 %1 行被拒绝；未导入任何内容</translation>
    </message>
    <message>
        <source>The import failed and nothing was imported: %1</source>
        <translation>导入失败，未导入任何内容：%1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>%1; nothing can be imported.</source>
        <translation>%1；无法导入任何内容。</translation>
    </message>
    <message>
        <source>%1 entries, %2 swimmers and %3 teams to add; %4 lines already in the meet; %5 lines refused.</source>
        <translation>待添加：报名 %1 个，运动员 %2 名，单位 %3 个；比赛中已有的行：%4；被拒绝的行：%5。</translation>
    </message>
    <message>
        <source>Nothing is imported while a line is refused.</source>
        <translation>只要有一行被拒绝，就不会导入任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>“%1”作为 %2</translation>
    </message>
    <message>
        <source>the event chosen for the whole file</source>
        <translation>为整个文件选择的项目</translation>
    </message>
    <message>
        <source>the routine chosen for the whole file</source>
        <translation>为整个文件选择的自选</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>列：%1</translation>
    </message>
    <message>
        <source>The start order cannot be drawn while scoring is open.</source>
        <translation>评分进行中，不能抽签决定出场顺序。</translation>
    </message>
    <message>
        <source>The start order cannot be drawn: an entry of this routine is already scored.</source>
        <translation>不能抽签决定出场顺序：该自选已有报名被评分。</translation>
    </message>
    <message>
        <source>The routine has no entries to draw.</source>
        <translation>该自选没有可抽签的报名。</translation>
    </message>
    <message>
        <source>Only the free routine can follow the technical routine&apos;s order or standings.</source>
        <translation>只有自由自选可以沿用技术自选的顺序或名次。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>the event &quot;%1&quot; is not in the meet</source>
        <translation>项目“%1”不在比赛中</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; is not one of the event&apos;s (%2)</source>
        <translation>年龄组“%1”不属于该项目的年龄组（%2）</translation>
    </message>
    <message>
        <source>the event has no date, so the birth year gives no age group</source>
        <translation>该项目没有日期，无法根据出生年份确定年龄组</translation>
    </message>
    <message>
        <source>no age group of the event (%1) fits the birth year %2</source>
        <translation>该项目的年龄组（%1）中没有与出生年份 %2 相符的</translation>
    </message>
    <message>
        <source>a team bonus is given, but the event is not a Team event</source>
        <translation>填写了集体加分，但该项目不是集体项目</translation>
    </message>
    <message>
        <source>technical already in line %1</source>
        <translation>技术已在第 %1 行</translation>
    </message>
    <message>
        <source>technical already in the meet</source>
        <translation>技术已在比赛中</translation>
    </message>
    <message>
        <source>free already in line %1</source>
        <translation>自由已在第 %1 行</translation>
    </message>
    <message>
        <source>free already in the meet</source>
        <translation>自由已在比赛中</translation>
    </message>
    <message>
        <source>the age group &quot;%1&quot; differs from the entry&apos;s &quot;%2&quot; in its other routine</source>
        <translation>年龄组“%1”与该报名在另一套自选中的“%2”不同</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the technical routine</source>
        <translation>抽签号 %1 已属于第 %3 行的 %2（技术自选）</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the technical routine</source>
        <translation>抽签号 %1 已属于比赛中的 %2（技术自选）</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in line %3, in the free routine</source>
        <translation>抽签号 %1 已属于第 %3 行的 %2（自由自选）</translation>
    </message>
    <message>
        <source>the draw number %1 is %2&apos;s in the meet, in the free routine</source>
        <translation>抽签号 %1 已属于比赛中的 %2（自由自选）</translation>
    </message>
    <message>
        <source>already in line %1</source>
        <translation>已在第 %1 行</translation>
    </message>
    <message>
        <source>already on the team&apos;s roster</source>
        <translation>已在该单位名单中</translation>
    </message>
    <message>
        <source>new team &quot;%1&quot;</source>
        <translation>新单位“%1”</translation>
    </message>
    <message>
        <source>the event is empty</source>
        <translation>项目为空</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; is not one of technical, free, both or member</source>
        <extracomment>The file&apos;s words for a routine stay in English: technical, free, both, member.</extracomment>
        <translation>自选“%1”不是 technical、free、both 或 member 之一</translation>
    </message>
    <message>
        <source>the last name is empty</source>
        <translation>姓为空</translation>
    </message>
    <message>
        <source>a name holds a line break or another control character</source>
        <translation>姓名中含有换行符或其他控制字符</translation>
    </message>
    <message>
        <source>a name is longer than %1 characters</source>
        <translation>姓名超过 %1 个字符</translation>
    </message>
    <message>
        <source>the team holds a line break or another control character</source>
        <translation>单位名称中含有换行符或其他控制字符</translation>
    </message>
    <message>
        <source>the team name is longer than %1 characters</source>
        <translation>单位名称超过 %1 个字符</translation>
    </message>
    <message>
        <source>the team abbreviation &quot;%1&quot; is longer than %2 characters</source>
        <translation>单位简称“%1”超过 %2 个字符</translation>
    </message>
    <message>
        <source>the birth year &quot;%1&quot; is not a year</source>
        <translation>出生年份“%1”不是年份</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is not a whole number</source>
        <translation>抽签号“%1”不是整数</translation>
    </message>
    <message>
        <source>the team bonus &quot;%1&quot; is not one of 0, 0.25, 0.50, 0.75, 1</source>
        <translation>集体加分“%1”不是 0、0.25、0.50、0.75、1 之一</translation>
    </message>
    <message>
        <source>the figures score &quot;%1&quot; is not a number from 0 to 100</source>
        <translation>规定动作得分“%1”不是 0 到 100 之间的数</translation>
    </message>
    <message>
        <source>(or %1)</source>
        <translation>（或 %1）</translation>
    </message>
    <message>
        <source>The file is empty: it needs a header line naming its columns</source>
        <translation>文件为空：需要一行写明各列名称的标题行</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>; the known columns are %1</source>
        <translation>；可用的列：%1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not one of the known columns</source>
        <translation>列“%1”不是可用的列</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice (&quot;%2&quot; and &quot;%3&quot;)</source>
        <translation>列“%1”出现了两次（“%2”和“%3”）</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>缺少列“%1”</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing (or choose it for the whole file)</source>
        <translation>缺少列“%1”（或为整个文件选择）</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2</source>
        <translation>有 %1 个字段，而标题行有 %2 列</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>文件是 UTF-16 文本；请另存为 UTF-8（CSV UTF-8）</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)</source>
        <translation>文件不是 UTF-8 文本；请另存为 UTF-8（CSV UTF-8）</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>带引号的字段没有闭合</translation>
    </message>
    <message>
        <source>text follows a closing double quote</source>
        <translation>结束双引号后面还有文字</translation>
    </message>
    <message>
        <source>a double quote inside a field that is not quoted</source>
        <translation>未加引号的字段中有双引号</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>超过 %1 列</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is too large to import (%2 MB; the limit is %3 MB)</source>
        <translation>文件 %1 太大，无法导入（%2 MB；上限为 %3 MB）</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>The meet could not be written: %1</source>
        <translation>无法写出比赛：%1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The start order could not be drawn: %1</source>
        <translation>无法抽签决定出场顺序：%1</translation>
    </message>
    <message>
        <source>The start order could not be drawn; nothing was changed. %1</source>
        <translation>无法抽签决定出场顺序；未做任何更改。%1</translation>
    </message>
    <message>
        <source>%1 - Free Routine</source>
        <translation>%1 - 自由自选</translation>
    </message>
    <message>
        <source>%1 - Technical Routine</source>
        <translation>%1 - 技术自选</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方法：</translation>
    </message>
    <message>
        <source>Drawn at (UTC):</source>
        <translation>抽签时间（UTC）：</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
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
        <translation>所属单位</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>抽签记录</translation>
    </message>
</context>
<context>
    <name>interchange::DrawStartOrderDialog</name>
    <message>
        <source>Draw Start Order</source>
        <translation>抽签决定出场顺序</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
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
        <source>Routine</source>
        <translation>自选</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽签</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>种子必须是 0 到 18446744073709551615 之间的整数。</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. %2</source>
        <translation>已用种子 %1 抽签决定出场顺序。%2</translation>
    </message>
    <message>
        <source>Start order drawn with seed %1. Draw Record: %2</source>
        <translation>已用种子 %1 抽签决定出场顺序。抽签记录：%2</translation>
    </message>
</context>
<context>
    <name>interchange::ImportEntriesDialog</name>
    <message>
        <source>Import Entries</source>
        <translation>导入报名</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Event for lines that name none</source>
        <translation>未写明项目的行所用项目</translation>
    </message>
    <message>
        <source>Routine for lines that name none</source>
        <translation>未写明自选的行所用自选</translation>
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
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>项目(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>自选(&amp;R)：</translation>
    </message>
    <message>
        <source>How the columns were read</source>
        <translation>各列的读取方式</translation>
    </message>
    <message>
        <source>Lines of the file and what each will do</source>
        <translation>文件各行及其处理</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Entries (*.csv *.txt);;All files (*)</source>
        <translation>报名 (*.csv *.txt);;所有文件 (*)</translation>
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
    <message>
        <source>This device is not paired with a seat. Ask the desk for a PIN.</source>
        <translation>此设备未与裁判席配对。请向记录台索取 PIN。</translation>
    </message>
    <message>
        <source>The mark could not be read.</source>
        <translation>无法读取分数。</translation>
    </message>
    <message>
        <source>The seat could not be read.</source>
        <translation>无法读取裁判席。</translation>
    </message>
    <message>
        <source>Wrong PIN.</source>
        <translation>PIN 错误。</translation>
    </message>
    <message>
        <source>Too many wrong PINs. Try again in a minute.</source>
        <translation>PIN 错误次数过多。请一分钟后再试。</translation>
    </message>
    <message>
        <source>No entry is being scored; the mark was not recorded.</source>
        <translation>当前没有正在评分的报名；分数未记录。</translation>
    </message>
    <message>
        <source>That entry is no longer being scored; the mark was not recorded.</source>
        <translation>该报名已不在评分中；分数未记录。</translation>
    </message>
    <message>
        <source>This seat does not judge the routine being scored.</source>
        <translation>此席位不评判正在评分的自选。</translation>
    </message>
    <message>
        <source>This seat takes marks from its console only; the mark was not recorded.</source>
        <translation>此席位只接受其控制台的分数；分数未记录。</translation>
    </message>
    <message>
        <source>No mark was sent: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>未发送分数：分数为 0.0 至 10.0，以 0.1 为单位。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: a mark is 0.0 to 10.0 in tenths.</source>
        <translation>“%1”不是分数：分数为 0.0 至 10.0，以 0.1 为单位。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark.</source>
        <translation>“%1”不是分数。</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <translation>裁判员 %1 — %2</translation>
    </message>
</context>
<context>
    <name>judges::JudgesDialog</name>
    <message>
        <source>none; PIN voided after %1 wrong tries.</source>
        <translation>无；PIN 在 %1 次输错后作废。</translation>
    </message>
    <message>
        <source>none; PIN expired (unused for %1 minutes).</source>
        <translation>无；PIN 已过期（%1 分钟未使用）。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Judge %1 — %2</source>
        <extracomment>A judge&apos;s seat: &quot;Judge 3 — Artistic Impression&quot;.</extracomment>
        <translation>裁判员 %1 — %2</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Judges&apos; Devices</source>
        <translation>裁判员设备</translation>
    </message>
    <message>
        <source>Where judges&apos; devices connect</source>
        <translation>裁判员设备的连接地址</translation>
    </message>
    <message>
        <source>Judges&apos; seats</source>
        <translation>裁判员席位</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>席位</translation>
    </message>
    <message>
        <source>Marks from</source>
        <translation>分数来源</translation>
    </message>
    <message>
        <source>One-time PIN of the seat</source>
        <translation>席位的一次性 PIN</translation>
    </message>
    <message>
        <source>QR code of the judge&apos;s page</source>
        <translation>裁判员页面的二维码</translation>
    </message>
    <message>
        <source>&amp;New PIN</source>
        <translation>新 PIN(&amp;N)</translation>
    </message>
    <message>
        <source>New PIN for the seat</source>
        <translation>为席位生成新 PIN</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>撤销(&amp;R)</translation>
    </message>
    <message>
        <source>Revoke the seat&apos;s device</source>
        <translation>撤销该席位的设备</translation>
    </message>
    <message>
        <source>HTTPS certificate file</source>
        <translation>HTTPS 证书文件</translation>
    </message>
    <message>
        <source>HTTPS key file</source>
        <translation>HTTPS 密钥文件</translation>
    </message>
    <message>
        <source>Use &amp;HTTPS</source>
        <translation>使用 HTTPS(&amp;H)</translation>
    </message>
    <message>
        <source>Serve HTTPS with this certificate and key</source>
        <translation>使用此证书和密钥提供 HTTPS</translation>
    </message>
    <message>
        <source>With both files empty, the pages go back to plain HTTP.</source>
        <translation>两个文件都为空时，页面恢复为普通 HTTP。</translation>
    </message>
    <message>
        <source>HTTPS certificate (PEM):</source>
        <translation>HTTPS 证书 (PEM)：</translation>
    </message>
    <message>
        <source>HTTPS key (PEM):</source>
        <translation>HTTPS 密钥 (PEM)：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Judges&apos; devices reach the station through the live results server, which is off. Turn it on under &quot;Options&quot; &gt; &quot;Live Results...&quot; first.</source>
        <translation>裁判员设备通过实时成绩服务器连接本站，但该服务器已关闭。请先在“选项”&gt;“实时成绩...”中开启。</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel encrypted (HTTPS).</source>
        <translation>裁判员打开 %1，并用其席位的 PIN 配对。
分数以加密方式传输（HTTPS）。</translation>
    </message>
    <message>
        <source>Judges open %1 and pair with their seat&apos;s PIN.
Marks travel unencrypted on the local network.</source>
        <translation>裁判员打开 %1，并用其席位的 PIN 配对。
分数在局域网内以未加密方式传输。</translation>
    </message>
    <message>
        <source>paired, present</source>
        <translation>已配对，在线</translation>
    </message>
    <message>
        <source>paired, lost</source>
        <translation>已配对，失联</translation>
    </message>
    <message>
        <source>%1: %2 Press New PIN for another.</source>
        <translation>%1：%2 按“新 PIN”获取另一个。</translation>
    </message>
    <message>
        <source>Marks from, %1</source>
        <translation>分数来源，%1</translation>
    </message>
    <message>
        <source>%1: PIN %2</source>
        <translation>%1：PIN %2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>The meet&apos;s lock file %1 cannot be opened (%2), so the meet cannot be kept from a second station. Check the data folder&apos;s permissions.</source>
        <translation>无法打开比赛锁文件 %1（%2），因此无法防止第二个站点打开该比赛。请检查数据文件夹的权限。</translation>
    </message>
    <message>
        <source>The meet in %1 is already open in another Aquavox station.</source>
        <translation>%1 中的比赛已在另一个 Aquavox 站点中打开。</translation>
    </message>
    <message>
        <source>%1 is already running!</source>
        <translation>%1 已在运行！</translation>
    </message>
    <message>
        <source>The station&apos;s lock file %1 cannot be opened (%2).</source>
        <translation>无法打开站点锁文件 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>record unreadable</source>
        <translation>记录无法读取</translation>
    </message>
    <message>
        <source>record broken at record %1 (%2)</source>
        <translation>记录在第 %1 条处断裂（%2）</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 value)</source>
        <translation>记录与已存分数不符（%1 个值）</translation>
    </message>
    <message>
        <source>record does not match the stored scores (%1 values)</source>
        <translation>记录与已存分数不符（%1 个值）</translation>
    </message>
    <message>
        <source>record verified</source>
        <translation>记录已验证</translation>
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
    <message>
        <source>Figures score</source>
        <translation>规定动作得分</translation>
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
    <message>
        <source>All judges scores must be entered!</source>
        <translation>必须输入所有裁判员的分数！</translation>
    </message>
    <message>
        <source>Invalid Technical Total!</source>
        <translation>技术总分无效！</translation>
    </message>
    <message>
        <source>Invalid Artistic Total!</source>
        <translation>艺术总分无效！</translation>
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
<context>
    <name>web::StagePages</name>
    <message>
        <source>Standing %1</source>
        <translation>目前第 %1 名</translation>
    </message>
    <message>
        <source> in </source>
        <translation>，年龄组 </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>No event is open.</source>
        <translation>没有已打开的项目。</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>No entry is current.</source>
        <translation>当前没有报名。</translation>
    </message>
    <message>
        <source>Last score</source>
        <translation>上一个得分</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>接下来</translation>
    </message>
    <message>
        <source>No entry after this one.</source>
        <translation>此后没有其他报名。</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>视频叠加</translation>
    </message>
    <message>
        <source>Announcer</source>
        <translation>播报员</translation>
    </message>
</context>
</TS>
