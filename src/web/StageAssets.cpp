// The style sheet and the script of /overlay and /announcer, served by the station itself: no
// outside font, script or address, so they work on a pool network with no internet.
#include "web/StagePages.h"

namespace web {

// Returns one string built on first use and kept for the program's life, so the reference stays
// valid for the server to send. Its class names match the elements the stage pages build:
// body.overlaypage and body.announcerpage from the page shell, .lower, .card and the l- and c-
// classes from the overlay views, and .entry, .wait and .head from the announcer view. The
// reconnect banner is hidden on the overlay page, so a dropped stream never paints over the
// picture. The announcer's colours come from custom properties that a dark colour scheme swaps.
const std::string& stageCss()
{
    // The overlay is drawn for 1920x1080 in units of the view (1vh = 10.8 px there), so it keeps
    // its proportions at whatever size the browser source is set to. Its page is transparent:
    // only the lower third and the standings card cover the picture.
    static const std::string css =
        R"CSS(*{box-sizing:border-box}
html,body{margin:0}
bdi{unicode-bidi:isolate}
body{font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,"Noto Sans","Noto Sans CJK JP","Noto Sans CJK SC","Liberation Sans","DejaVu Sans",sans-serif}
:lang(zh) body,body:lang(zh){font-family:system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans","Noto Sans CJK SC","Noto Sans CJK JP","DejaVu Sans",sans-serif}
nav.languages{display:flex;flex-wrap:wrap;gap:4px 14px;max-width:1100px;margin:0 auto;padding:4px .8em 16px;font-size:14px}
nav.languages a{color:var(--accent)}
.conn{position:fixed;top:0;right:0;margin:0;padding:4px 10px;background:#b00020;color:#fff;font-size:14px}
.conn[hidden]{display:none}
body.overlaypage{background:transparent;overflow:hidden}
body.overlaypage .conn{display:none}
body.overlaypage main{width:100vw;height:100vh}
.overlay .lower{position:fixed;left:4.5vw;bottom:8vh;min-width:30vw;max-width:72vw;padding:1.4vh 1.8vw 1.6vh;color:#fff;background:rgba(7,22,46,.88);border-left:.45vw solid #ffd84d;border-radius:.5vh}
.overlay .lower p{margin:0;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.overlay .l-event{font-size:2.1vh;color:#ffd84d;letter-spacing:.02em}
.overlay .l-name{font-size:5vh;font-weight:700;line-height:1.15;margin:.3vh 0}
.overlay .l-team{font-size:2.7vh;color:#d5dde8}
.overlay .l-team .sep{color:#ffd84d}
.overlay .l-scores{display:flex;gap:2.4vw;margin-top:1.2vh;align-items:flex-end}
.overlay .l-scores>span{display:flex;flex-direction:column}
.overlay .l-caption{font-size:1.8vh;color:#d5dde8;text-transform:uppercase;letter-spacing:.05em}
.overlay .l-value{font-size:4.2vh;font-weight:700;font-variant-numeric:tabular-nums}
.overlay .l-total .l-value,.overlay .l-place .l-value{color:#ffd84d}
.overlay .card{position:fixed;right:4.5vw;top:8vh;width:34vw;padding:2vh 1.6vw;color:#fff;background:rgba(7,22,46,.9);border-top:.45vh solid #ffd84d;border-radius:.5vh}
.overlay .card p,.overlay .card h2{margin:0}
.overlay .c-event{font-size:2vh;color:#ffd84d}
.overlay .card h2{font-size:3.4vh;margin:.3vh 0 1vh}
.overlay .c-top{width:100%;border-collapse:collapse;table-layout:fixed;font-size:2.6vh}
.overlay .c-top td{padding:.6vh .3vw;border-top:1px solid rgba(255,255,255,.18);white-space:nowrap;overflow:hidden;text-overflow:ellipsis;vertical-align:top}
.overlay .c-rank{width:3.2vw;text-align:right;color:#ffd84d}
.overlay .c-total{width:7vw;text-align:right;font-weight:700;font-variant-numeric:tabular-nums}
.overlay .c-team{display:block;font-size:1.8vh;color:#d5dde8;overflow:hidden;text-overflow:ellipsis}
.overlay .c-status{font-size:1.7vh;color:#d5dde8;margin-top:1vh}
:root{color-scheme:light dark;--fg:#111;--bg:#fff;--mute:#555;--line:#ccd;--accent:#0a4fa6;--hi:#fff3b0}
@media (prefers-color-scheme:dark){:root{--fg:#eee;--bg:#121417;--mute:#aab;--line:#333a44;--accent:#7fb2ff;--hi:#4a4210}}
body.announcerpage{color:var(--fg);background:var(--bg);font-size:clamp(18px,2.3vw,34px);line-height:1.3}
.announcer{max-width:1100px;margin:0 auto;padding:.6em .8em}
.announcer h2{font-size:.8em;text-transform:uppercase;letter-spacing:.06em;color:var(--mute);margin:1em 0 .3em}
.announcer p{margin:.1em 0}
.announcer .a-meet{font-size:.75em;color:var(--mute);font-weight:600}
.announcer .a-event{font-size:.85em;color:var(--mute)}
.announcer .entry{padding:.4em 0;border-bottom:1px solid var(--line)}
.announcer .entry.big{font-size:1.45em;border-bottom:0;background:var(--hi);padding:.3em .5em;border-radius:.3em}
.announcer .who{font-weight:700}
.announcer .draw{display:inline-block;min-width:2em;margin-right:.4em;color:var(--accent);font-variant-numeric:tabular-nums}
.announcer .team{color:var(--mute)}
.announcer .members,.announcer .earlier{font-size:.8em;color:var(--mute)}
.announcer .standing{color:var(--fg)}
.announcer .score-line{display:flex;flex-wrap:wrap;gap:.3em 1em;align-items:baseline;font-size:1.2em}
.announcer .score-line .name{font-weight:700}
.announcer .total{font-weight:700;color:var(--accent);font-variant-numeric:tabular-nums}
.announcer .wait{color:var(--mute)}
.announcer .head{font-size:.55em;color:var(--mute);margin-top:2em}
)CSS";
    // The announcer's text is clamped between 18 and 34 pixels by the view width, so it stays
    // readable from a phone to a wall screen.
    return css;
}

// Returns the page script, like stageCss a static built once. The script reads data-view, and
// data-top-view when present, from the body the page shell writes. It fetches that view as JSON
// and rebuilds the contents of the element with id live from it, and it shows the #conn banner
// while the event stream is down.
const std::string& stageJs()
{
    // build turns the fetched tree into elements: a tag outside TAGS becomes a div, and only
    // string text, string class and numeric colspan are taken, so nothing is parsed as markup.
    // refresh never runs two fetches at once: a call during a fetch sets again, and one more fetch
    // follows. A failed fetch leaves the view as it was. After the stream closes for good
    // (readyState 2), reconnecting waits 500 ms, then 1000, 2000, 4000 and at most 5000 ms; a
    // successful open resets the wait and refetches.
    static const std::string js = R"JS((function () {
  'use strict';
  var TAGS = {div:1, section:1, h1:1, h2:1, h3:1, p:1, span:1, a:1, ul:1, li:1, table:1,
              thead:1, tbody:1, tr:1, th:1, td:1, nav:1, bdi:1};
  var body = document.body;
  // The overlay's address says which view it shows: /overlay or /overlay?show=top8.
  var top = body.getAttribute('data-top-view');
  var view = top && /(^|[?&])show=top8(&|$)/.test(location.search) ? top
                                                                 : body.getAttribute('data-view');
  var main = document.getElementById('live');
  var conn = document.getElementById('conn');
  // Names arrive as text and stay text: elements are made one by one, never parsed from markup.
  function build(n) {
    var e = document.createElement(TAGS[n.t] === 1 ? n.t : 'div');
    if (typeof n.c === 'string') e.className = n.c;
    if (typeof n.x === 'string') e.appendChild(document.createTextNode(n.x));
    if (typeof n.s === 'number') e.setAttribute('colspan', String(n.s));
    (n.k || []).forEach(function (k) { e.appendChild(build(k)); });
    return e;
  }
  var loading = false, again = false;
  function refresh() {
    if (loading) { again = true; return; }
    loading = true;
    fetch(view, {cache: 'no-store'}).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.json();
    }).then(function (tree) {
      main.replaceChildren(build(tree));
      body.setAttribute('data-updated', String(Date.now()));
    }).catch(function () {}).then(function () {
      loading = false;
      if (again) { again = false; refresh(); }
    });
  }
  // The station pushes what changed (Server-Sent Events); the browser reconnects by itself and
  // the page fetches its view again whenever it may have missed something.
  var delay = 500;
  var open = null; // the stream of the page shown
  function connect() {
    var es;
    // Following its view, so the station keeps the view in this page's language up to date.
    try { es = new EventSource('/api/stream?view=' + view); }
    catch (e) { setTimeout(connect, delay); return; }
    open = es;
    es.onopen = function () { delay = 500; conn.hidden = true; refresh(); };
    es.addEventListener('changed', function (ev) {
      var m = null;
      try { m = JSON.parse(ev.data); } catch (e) {}
      if (!m || !m.changed || m.changed.indexOf(view) >= 0) refresh();
    });
    es.addEventListener('reset', function () { refresh(); });
    es.onerror = function () {
      conn.hidden = false;
      if (es.readyState === 2) {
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
    // A changed message refreshes the view when it cannot be parsed, names no changes, or names
    // this page's view; a reset message always refreshes.
    return js;
}

} // namespace web
