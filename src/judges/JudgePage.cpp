// The judge's page: one screen, large targets, high contrast, usable one-handed at 360 px.
// The token lives in the page's local storage and travels in the Authorization header only.
#include "judges/JudgeDevices.h"

namespace judges {

const char* const kJudgePageHtml = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Judge</title><link rel="icon" href="/icon.svg"><link rel="stylesheet" href="/judge.css"></head>
<body>
<section id="pairing">
<h1>Judge's device</h1>
<p id="pairSeat" hidden></p>
<label for="pin">PIN shown at the desk</label>
<input id="pin" inputmode="numeric" autocomplete="off" maxlength="6" aria-label="PIN">
<button id="pair" type="button">Pair</button>
</section>
<section id="scoring" hidden>
<h1 id="seat"></h1>
<p id="entry" aria-live="polite">Waiting for the next entry</p>
<output id="mark" aria-label="Mark">&nbsp;</output>
<div id="keys" role="group" aria-label="Keypad">
<button type="button">7</button><button type="button">8</button><button type="button">9</button>
<button type="button">4</button><button type="button">5</button><button type="button">6</button>
<button type="button">1</button><button type="button">2</button><button type="button">3</button>
<button type="button">0</button><button type="button">.</button><button type="button" id="clear" aria-label="Clear">C</button>
</div>
<button id="send" type="button">Send</button>
</section>
<p id="message" role="status"></p>
<p id="link"></p>
<script src="/judge.js"></script>
</body></html>
)";

const char* const kJudgePageCss = R"(
body{margin:0;padding:8px;background:#000;color:#fff;font:20px/1.3 sans-serif;max-width:480px}
h1{font-size:24px;margin:4px 0}
input,button,output{font:inherit;font-size:28px;border-radius:6px}
input{width:100%;box-sizing:border-box;padding:10px;background:#fff;color:#000}
button{min-height:64px;background:#ff0;color:#000;border:2px solid #fff;font-weight:bold}
#pair,#send{width:100%;margin-top:8px}
#keys{display:grid;grid-template-columns:repeat(3,1fr);gap:6px}
#mark{display:block;text-align:center;font-size:48px;margin:8px 0;min-height:60px}
#entry{font-size:22px;color:#0ff}
#pairSeat{font-size:26px;color:#0ff;font-weight:bold}
#message{font-size:24px;color:#0f0}
bdi{unicode-bidi:isolate}
#message.bad{color:#f66}
#link{color:#f66}
)";

const char* const kJudgePageJs = R"((function () {
  'use strict';
  var token = localStorage.getItem('judgeToken') || '';
  var pending = JSON.parse(localStorage.getItem('judgePending') || 'null');
  var entry = null, typed = '', entryKey = '';
  // A page opened from the desk's QR code names its seat ("?seat=1-3": panel 1, judge 3).
  var wanted = (/[?&]seat=([12]-[1-9])(&|$)/.exec(location.search) || [])[1] || '';
  function $(id) { return document.getElementById(id); }
  function say(text, bad) { $('message').textContent = text; $('message').className = bad ? 'bad' : ''; }
  // The entry as 7. Anna Berg (Delfin), each name in its own direction, after the prefix.
  function showEntry(el, prefix, e) {
    el.textContent = prefix;
    if (typeof e.name !== 'string') { el.appendChild(document.createTextNode(e.title || e.entry || '')); return; }
    function isolated(text) { var b = document.createElement('bdi'); b.textContent = text; el.appendChild(b); }
    el.appendChild(document.createTextNode(e.number + '. '));
    isolated(e.name);
    if (e.team) { el.appendChild(document.createTextNode(' (')); isolated(e.team); el.appendChild(document.createTextNode(')')); }
  }
  function post(path, body) {
    var headers = {'Content-Type': 'application/json'};
    if (token) headers.Authorization = 'Bearer ' + token;
    return fetch(path, {method: 'POST', headers: headers, body: JSON.stringify(body || {}),
                        credentials: 'omit', cache: 'no-store'})
      .then(function (r) { return r.json().then(function (j) { return {status: r.status, json: j}; }); });
  }
  function show() {
    $('pairing').hidden = !!token;
    $('scoring').hidden = !token;
    $('mark').textContent = typed || '\u00a0';
  }
  function unpaired(text) {
    token = ''; localStorage.removeItem('judgeToken');
    pending = null; localStorage.removeItem('judgePending');
    say(text, true); show();
  }
  function keepPending(p) {
    pending = p;
    if (p) localStorage.setItem('judgePending', JSON.stringify(p));
    else localStorage.removeItem('judgePending');
  }
  // One mark in flight at a time: the heartbeat's resend never races the Send button's.
  var sending = false;
  function sendPending() {
    if (!pending || !token || sending) return;
    var p = pending;
    sending = true;
    post('/judge/mark', p).then(function (r) {
      sending = false;
      $('link').textContent = '';
      if (r.status === 401) return unpaired(r.json.error);
      if (r.status === 200) {
        say('');
        showEntry($('message'), 'Received ' + r.json.received + ' for ', entry && entry.title === r.json.entry ? entry : {title: r.json.entry});
      } else say(r.json.error, true);
      // A newer mark keyed while this one travelled goes next.
      if (pending === p) keepPending(null);
      else sendPending();
    }).catch(function () {
      sending = false;
      $('link').textContent = 'No network: the mark will be sent again.';
      say('Waiting to send ' + p.mark, true);
    });
  }
  function tick() {
    if (!token) return;
    post('/judge/state').then(function (r) {
      $('link').textContent = '';
      if (r.status === 401) return unpaired(r.json.error);
      // Opened for another seat than the one this device holds: pair afresh.
      if (wanted && r.json.seatId !== wanted) return unpaired('');
      $('seat').textContent = r.json.seat;
      entry = r.json.entry;
      if (entry) showEntry($('entry'), '', entry);
      else $('entry').textContent = 'Waiting for the next entry';
      var key = entry ? [entry.event, entry.routine, entry.draw].join('/') : '';
      // After Accept: the mark the desk accepted from this seat, until the next entry.
      if (!entry && r.json.accepted && !pending) {
        say('');
        showEntry($('message'), 'Accepted ' + r.json.accepted.mark + ' for ', r.json.accepted);
      }
      else if (key !== entryKey && !pending) say('');
      entryKey = key;
      sendPending();
    }).catch(function () { $('link').textContent = 'No network'; });
  }
  $('pair').addEventListener('click', function () {
    var body = {pin: $('pin').value};
    if (wanted) body.seat = wanted;
    post('/judge/pair', body).then(function (r) {
      if (r.status !== 200) return say(r.json.error, true);
      token = r.json.token; localStorage.setItem('judgeToken', token);
      $('seat').textContent = r.json.seat; say(''); show(); tick();
    }).catch(function () { say('No network', true); });
  });
  Array.prototype.forEach.call($('keys').querySelectorAll('button'), function (b) {
    b.addEventListener('click', function () {
      if (b.id === 'clear') typed = '';
      else if (typed.length < 4) typed += b.textContent;
      show();
    });
  });
  $('send').addEventListener('click', function () {
    // The station takes exactly this, and says why when it does not.
    if (!/^(10|\d)([.,]\d)?$/.test(typed) || Number(typed.replace(',', '.')) > 10) return say('A mark is 0.0 to 10.0 in tenths.', true);
    if (!entry) return say('No entry is being scored.', true);
    keepPending({event: entry.event, routine: entry.routine, draw: entry.draw, mark: typed});
    typed = ''; show(); sendPending();
  });
  if (wanted) {
    var parts = wanted.split('-');
    $('pairSeat').textContent = 'Judge ' + parts[1] + ' \u2014 Panel ' + parts[0];
    $('pairSeat').hidden = false;
  }
  show(); tick();
  setInterval(tick, 1000);
})();
)";

} // namespace judges
