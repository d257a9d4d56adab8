// The style sheet and the script of the live pages. Both are served by the station itself: the
// pages use no outside font, script or address, so they work on a pool network with no internet.
#include "web/LivePages.h"

namespace web {

// Built once on the first call as a function-local static and returned by reference, so every
// answer serves the same bytes without building them again.
const std::string& liveCss()
{
    // Colors live in custom properties that the dark color scheme redefines, while the board page
    // uses fixed dark colors of its own. .conn is the fixed red banner the script shows while the
    // stream is down, and tr.current takes the --hi highlight. Under 600 px the standings hide the
    // team column and show the .sub lines instead. The board splits into two grid columns on
    // screens wider than 4:3. Pages whose html lang is not "en" let text cells wrap, except on the
    // board.
    static const std::string css =
        R"CSS(:root{color-scheme:light dark;--fg:#111;--bg:#fff;--mute:#555;--line:#ccd;--hi:#fff3b0;--accent:#0a4fa6}
@media (prefers-color-scheme:dark){:root{--fg:#eee;--bg:#121417;--mute:#aab;--line:#333a44;--hi:#4a4210;--accent:#7fb2ff}}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,"Noto Sans","Noto Sans CJK JP","Noto Sans CJK SC","DejaVu Sans","Liberation Sans",sans-serif;color:var(--fg);background:var(--bg);line-height:1.35;font-size:16px}
:lang(zh) body,body:lang(zh){font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans","Noto Sans CJK SC","Noto Sans CJK JP","DejaVu Sans",sans-serif}
main{max-width:1200px;margin:0 auto;padding:12px}
a{color:var(--accent)}
nav{display:flex;gap:16px;margin-bottom:8px;font-size:15px}
h1{font-size:1.6em;margin:.2em 0}
h2{font-size:1.25em;margin:1.2em 0 .4em}
h3{font-size:1.05em;margin:1em 0 .3em;color:var(--mute)}
.meta{color:var(--mute);margin:.2em 0}
.badge{display:inline-block;margin-left:6px;padding:0 6px;border-radius:8px;background:var(--accent);color:var(--bg);font-size:.75em;vertical-align:middle}
ul.events{list-style:none;padding:0;margin:0}
ul.events li{padding:10px 0;border-bottom:1px solid var(--line);display:flex;flex-wrap:wrap;gap:4px 12px;align-items:baseline}
ul.events li a{font-size:1.15em;font-weight:600}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;width:100%;font-size:15px}
th,td{padding:5px 6px;border-bottom:1px solid var(--line);text-align:left;white-space:nowrap}
th{font-weight:600;color:var(--mute);font-size:.9em}
td.num{text-align:right;font-variant-numeric:tabular-nums}
td.total{font-weight:700}
tr.current td{background:var(--hi)}
tr.marks td{border-bottom:1px solid var(--line);white-space:normal;color:var(--mute);font-size:.9em;padding-top:0}
.panel{display:inline-block;margin-right:16px}
.caption{margin-right:6px}
.mark{display:inline-block;min-width:2.6em;font-variant-numeric:tabular-nums}
.drop{opacity:.6}
.empty,.wait{color:var(--mute)}
.conn{position:fixed;top:0;right:0;margin:0;padding:4px 10px;background:#b00020;color:#fff;font-size:14px}
.conn[hidden]{display:none}
bdi{unicode-bidi:isolate}
.meet{margin:0 0 .3em}.meet p{margin:0}.meetname{font-weight:600}.meetline{color:var(--mute);font-size:.9em}
.status{font-weight:600;margin:.2em 0 .4em}.status.unofficial{color:var(--mute)}
td .members{color:var(--mute);font-size:.85em;white-space:normal}
.head{color:var(--mute);font-size:.8em;margin-top:2em;font-variant-numeric:tabular-nums}
table.standings .sub{display:none;color:var(--mute);font-size:.85em}
@media (max-width:600px){main{padding:8px}table{font-size:14px}th,td{padding:4px}td:not(.num){white-space:normal;min-width:5em}
table.standings{table-layout:auto}table.standings .teamcol{display:none}table.standings .sub{display:block}
table.standings td.name{min-width:0;overflow-wrap:anywhere}table.standings th{white-space:nowrap}}
body.boardpage{background:#000;color:#fff}
body.boardpage main{max-width:none;padding:2vh 3vw}
.board{font-size:clamp(16px,min(2.6vw,4.6vh),60px)}
@media (min-aspect-ratio:4/3){.board{display:grid;grid-template-columns:minmax(0,1.1fr) minmax(0,1fr);column-gap:4vw;align-items:start}.board>*{grid-column:1}.board .event{grid-column:1/-1}.board table.top{grid-column:2;grid-row:2/span 4}}
.board .event{color:#ffd84d;margin:0 0 .3em;font-size:.8em}
.board h1.name{font-size:2em;margin:.1em 0}
.board p.team{color:#cfd8e3;margin:0 0 .6em}
.board .event,.board h1.name,.board p.team{white-space:nowrap;overflow:hidden;text-overflow:ellipsis;max-width:100%}
.board p.team{display:flex}.board p.team>bdi:first-child{overflow:hidden;text-overflow:ellipsis;min-width:0}.board p.team>span,.board p.team>.age{flex:none;white-space:pre}
.board .marks{display:flex;flex-wrap:wrap;gap:.3em .8em;font-size:1.3em}
.board .mark{min-width:2.2em}
.board .drop{opacity:.45;text-decoration:line-through}
.board .score{font-size:2.2em;font-weight:700;margin:.2em 0;color:#ffd84d}
.board .overall{font-size:1.1em;margin:.1em 0}
.board .place{font-size:1.3em;margin:.1em 0}
.board .pen{color:#ff9a9a;margin:0}
.board h2{font-size:1em;margin:.3em 0;color:#cfd8e3}
.board table{font-size:.7em;margin-top:.5em;color:#fff;table-layout:fixed}
.board th{color:#cfd8e3;border-bottom:1px solid #555;padding:.15em .4em;text-align:left;font-weight:600}
.board th:first-child{width:3.5em}.board th:last-child{width:5.5em;text-align:right}
.board td{border-bottom:1px solid #333;padding:.15em .4em;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.board td.num{white-space:nowrap}
.board a{color:#8fc1ff;font-size:.5em}
nav.languages{max-width:1200px;margin:0 auto;padding:4px 12px 16px;flex-wrap:wrap;gap:4px 14px;font-size:14px}
body.boardpage nav.languages{max-width:none;padding:0 3vw 1vh}body.boardpage nav.languages a{color:#8fc1ff}
html:not([lang="en"]) td:not(.num){white-space:normal}html:not([lang="en"]) .board td:not(.num){white-space:nowrap}
html:not([lang="en"]) .board th:first-child{width:4.6em}
)CSS";
    return css;
}

// The script reads data-view from the body and keeps the #live element in step with that view.
// refresh fetches the view as a JSON tree and rebuilds it. It runs at most one fetch at a time,
// with one more queued when asked during a fetch. The stored tag drops a '-gz' ending, so
// compressed and uncompressed answers leave the same tag. A "rows" event patches the shown
// elements in place only when its from tag equals that tag and no fetch is running. Otherwise, or
// when any step throws, the page falls back to a full refresh.
const std::string& liveJs()
{
    // build makes only the listed tags and turns anything else into a div. It adds text only as
    // text nodes and keeps an href only when it starts with a single '/'. Step kinds: r replaces
    // the element at path p, n inserts before child i, d removes child d, x sets the text and a
    // sets the class. c adds b to the digit-only text of children c[0] to c[1], going down through
    // w, and throws on any cell that is not plain digits.
    static const std::string js = R"JS((function () {
  'use strict';
  var TAGS = {div:1, section:1, h1:1, h2:1, h3:1, p:1, span:1, a:1, ul:1, li:1, table:1,
              thead:1, tbody:1, tr:1, th:1, td:1, nav:1, bdi:1};
  var view = document.body.getAttribute('data-view');
  var main = document.getElementById('live');
  var conn = document.getElementById('conn');
  // Names arrive as text and stay text: elements are made one by one, never parsed from markup.
  function build(n) {
    var e = document.createElement(TAGS[n.t] === 1 ? n.t : 'div');
    if (typeof n.c === 'string') e.className = n.c;
    if (typeof n.x === 'string') e.appendChild(document.createTextNode(n.x));
    if (typeof n.h === 'string' && n.h.charAt(0) === '/' && n.h.charAt(1) !== '/') e.setAttribute('href', n.h);
    if (typeof n.s === 'number') e.setAttribute('colspan', String(n.s));
    (n.k || []).forEach(function (k) { e.appendChild(build(k)); });
    return e;
  }
  var loading = false, again = false;
  var tag = null; // the validator of the view shown, from its ETag (either form)
  function refresh() {
    if (loading) { again = true; return; }
    loading = true;
    // no-cache: the browser asks with the view's ETag and keeps its copy on 304.
    fetch(view, {cache: 'no-cache'}).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      var t = r.headers.get('ETag');
      return r.json().then(function (tree) { return {tree: tree, tag: t}; });
    }).then(function (got) {
      main.replaceChildren(build(got.tree));
      tag = got.tag ? got.tag.replace('-gz"', '"') : null;
      document.body.setAttribute('data-updated', String(Date.now()));
    }).catch(function () { tag = null; }).then(function () {
      loading = false;
      if (again) { again = false; refresh(); }
    });
  }
  // The steps of a "rows" event, applied to what the page shows (the view's tree as elements).
  function at(path) {
    var e = main.firstElementChild;
    for (var i = 0; i < path.length; i++) {
      if (!e) throw new Error('no element');
      e = e.children[path[i]];
    }
    if (!e) throw new Error('no element');
    return e;
  }
  function step(s) {
    var e = at(s.p || []);
    if (s.r) { e.replaceWith(build(s.r)); }
    else if (s.n) {
      if (s.i > e.children.length) throw new Error('no place');
      e.insertBefore(build(s.n), e.children[s.i] || null);
    }
    else if (typeof s.d === 'number') {
      if (!e.children[s.d]) throw new Error('no child');
      e.children[s.d].remove();
    }
    else if (typeof s.x === 'string') { e.textContent = s.x; }
    else if (typeof s.a === 'string') { e.className = s.a; }
    else if (s.c) {
      for (var k = s.c[0]; k <= s.c[1]; k++) {
        var t = e.children[k];
        (s.w || []).forEach(function (j) { if (!t) throw new Error('no leaf'); t = t.children[j]; });
        if (!t || !/^[0-9]+$/.test(t.textContent)) throw new Error('no number');
        t.textContent = String(parseInt(t.textContent, 10) + s.b);
      }
    }
    else throw new Error('unknown step');
  }
  function rows(m) {
    // Only onto the very tree the steps start from; anything else fetches the view whole.
    if (loading || !tag || m.from !== tag) { refresh(); return; }
    try { m.steps.forEach(step); } catch (e) { tag = null; refresh(); return; }
    tag = m.to;
    document.body.setAttribute('data-updated', String(Date.now()));
  }
  // The station pushes what changed (Server-Sent Events): for this page's view the rows that
  // changed ("rows"), for other pages the views that changed ("changed"). The browser reconnects
  // by itself and the station sends what was missed; when it cannot, it says "reset" and the
  // page reloads its view. Event types this page does not know are ignored.
  var delay = 500;
  var open = null; // the stream of the page shown
  function connect() {
    var es, first = true;
    try { es = new EventSource('/api/stream?view=' + view); }
    catch (e) { setTimeout(connect, delay); return; }
    open = es;
    es.onopen = function () {
      delay = 500; conn.hidden = true;
      if (first) { first = false; refresh(); }
    };
    es.addEventListener('changed', function (ev) {
      var m = null;
      try { m = JSON.parse(ev.data); } catch (e) {}
      if (!m || !m.changed || m.changed.indexOf(view) >= 0) refresh();
    });
    es.addEventListener('rows', function (ev) {
      var m = null;
      try { m = JSON.parse(ev.data); } catch (e) {}
      if (!m || m.view !== view || !m.steps) { if (!m) refresh(); return; }
      rows(m);
    });
    es.addEventListener('reset', function () { refresh(); });
    es.onerror = function () {
      conn.hidden = false;
      if (es.readyState === 2) { // refused for good: a new stream after a while
        setTimeout(connect, delay);
        delay = Math.min(delay * 2, 5000);
      }
    };
  }
  // A page left for another is kept by the browser for "back" with its stream open, and a browser
  // holds only a few connections to one station: the stream closes when the page is left and
  // opens again when it is shown from that cache.
  window.addEventListener('pagehide', function () { if (open) { open.close(); open = null; } });
  window.addEventListener('pageshow', function (e) { if (e.persisted && view && !open) connect(); });
  if (view) connect();
})();
)JS";
    // The stream URL carries the view, and the first successful open triggers the initial refresh.
    // Every error shows the #conn banner. A stream is reopened by hand only when the browser has
    // closed it for good (readyState 2), with a delay that doubles from 500 ms to at most 5 s and
    // returns to 500 ms on the next open. A "changed" event refreshes when it lists this view or
    // cannot be parsed, and "reset" always refreshes.
    return js;
}

// The page icon as SVG text, built once and returned by reference like the style sheet and the
// script.
const std::string& liveIcon()
{
    // A circle filling the 16-unit box in the light scheme's accent color, with a white wave
    // stroke across it.
    static const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
        "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#0a4fa6\"/>"
        "<path d=\"M3 9q2.5-2 5 0t5 0\" stroke=\"#fff\" stroke-width=\"1.6\" fill=\"none\"/></svg>";
    return svg;
}

} // namespace web
