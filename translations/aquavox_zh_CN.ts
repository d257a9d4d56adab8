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
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>语言(&amp;L)...</translation>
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
</TS>
