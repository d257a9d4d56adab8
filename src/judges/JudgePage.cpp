// The judge's page: one screen, large targets, high contrast, usable one-handed at 360 px.
// The token lives in the page's local storage and travels in the Authorization header only.
// Built in each language the station has a translation of; the script takes its texts from the
// page, so one script serves them all.
#include "judges/JudgePage.h"

#include "i18n/Languages.h"
#include "i18n/PageLanguage.h"
#include "i18n/Translators.h"
#include "judges/JudgeDevices.h"
#include "scoring/PanelCaptions.h"
#include "web/LiveServer.h"
#include "web/ViewNode.h"

namespace judges {

namespace {

// Context of the page's own texts; every AQ_TRANSLATE_NOOP below names "judges::JudgePage"
// literally, so the two must stay equal or lookups miss.
constexpr const char* kContext = "judges::JudgePage";

// The page's texts for its script, in data- attributes of its body: the script holds none.
struct ScriptText
{
    // Attribute on <body>; the script reads it through say() by the key after "data-t-".
    const char* attribute;
    // English source text, translated when the page is built; say() in the script fills "%1" and
    // "%2".
    const char* text;
};
// The first entry also gives the entry line its initial text in judgePageHtml, so it must stay
// first. The err- entries repeat the station's English refusals by their codes, so refusal() in
// the script translates by code and falls back to the English "error" when no attribute has that
// code.
const ScriptText kScriptTexts[] = {
    {"data-t-waiting", AQ_TRANSLATE_NOOP("judges::JudgePage", "Waiting for the next entry")},
    {"data-t-received", AQ_TRANSLATE_NOOP("judges::JudgePage", "Received %1 for ")},
    {"data-t-accepted", AQ_TRANSLATE_NOOP("judges::JudgePage", "Accepted %1 for ")},
    {"data-t-resend",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "No network: the mark will be sent again.")},
    {"data-t-unsent", AQ_TRANSLATE_NOOP("judges::JudgePage", "Waiting to send %1")},
    {"data-t-offline", AQ_TRANSLATE_NOOP("judges::JudgePage", "No network")},
    {"data-t-badmark", AQ_TRANSLATE_NOOP("judges::JudgePage", "A mark is 0.0 to 10.0 in tenths.")},
    {"data-t-noentry", AQ_TRANSLATE_NOOP("judges::JudgePage", "No entry is being scored.")},
    {"data-t-seat", AQ_TRANSLATE_NOOP("judges::JudgePage", "Judge %1 — Panel %2")},
    {"data-t-seatcap", AQ_TRANSLATE_NOOP("judges::JudgePage", "Judge %1 — %2")},
    // The station's refusals by their code ("err-" and the answer's "code"; %1 its "value").
    {"data-t-err-not-paired",
     AQ_TRANSLATE_NOOP("judges::JudgePage",
                       "This device is not paired with a seat. Ask the desk for a PIN.")},
    {"data-t-err-mark-unreadable",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "The mark could not be read.")},
    {"data-t-err-seat-unreadable",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "The seat could not be read.")},
    {"data-t-err-wrong-pin", AQ_TRANSLATE_NOOP("judges::JudgePage", "Wrong PIN.")},
    {"data-t-err-locked-out",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "Too many wrong PINs. Try again in a minute.")},
    {"data-t-err-not-scoring",
     AQ_TRANSLATE_NOOP("judges::JudgePage",
                       "No entry is being scored; the mark was not recorded.")},
    {"data-t-err-wrong-entry",
     AQ_TRANSLATE_NOOP("judges::JudgePage",
                       "That entry is no longer being scored; the mark was not recorded.")},
    {"data-t-err-seat-not-in-use",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "This seat does not judge the routine being scored.")},
    {"data-t-err-console-only",
     AQ_TRANSLATE_NOOP("judges::JudgePage",
                       "This seat takes marks from its console only; the mark was not recorded.")},
    {"data-t-err-no-mark",
     AQ_TRANSLATE_NOOP("judges::JudgePage", "No mark was sent: a mark is 0.0 to 10.0 in tenths.")},
    {"data-t-err-not-a-mark",
     AQ_TRANSLATE_NOOP("judges::JudgePage",
                       "\"%1\" is not a mark: a mark is 0.0 to 10.0 in tenths.")},
    {"data-t-err-refused-mark", AQ_TRANSLATE_NOOP("judges::JudgePage", "\"%1\" is not a mark.")},
};

// A text of the page in its language, escaped for HTML text and attributes.
std::string text(const i18n::Words& words, const char* source)
{
    // Every translated string is escaped, so a quote or angle bracket in a translation cannot
    // break the attribute or tag it lands in.
    return web::htmlEscape(words.translate(kContext, source));
}

} // namespace

std::string judgePageHtml(const i18n::Words& words, const std::string& languageLinks)
{
    // lang comes from the words' tag; the viewport line fits the page to a phone's width.
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + web::htmlEscape(words.tag()) +
                      "\"><head><meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>" + text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Judge")) +
           "</title><link rel=\"icon\" href=\"/icon.svg\"><link rel=\"stylesheet\" "
           "href=\"/judge.css\"></head>\n<body";
    // Each script text becomes a translated attribute of <body>, e.g. data-t-offline="No network"
    // in English. Then come four data-t-panel-R-P captions for routines 0–1 and panels 0–1,
    // translated in scoring's caption context; seatText takes routine 0 when seatRoutine is 0 and
    // 1 otherwise, with the panel from the seat id.
    for (const ScriptText& t : kScriptTexts)
        out += std::string(" ") + t.attribute + "=\"" + text(words, t.text) + "\"";
    // The panels' captions by routine and panel, in the scoring's own words.
    for (int routine = 0; routine < 2; ++routine)
        for (int panel = 0; panel < 2; ++panel)
            out += " data-t-panel-" + std::to_string(routine) + "-" + std::to_string(panel) +
                   "=\"" +
                   web::htmlEscape(words.translate(scoring::kCaptionContext,
                                                   scoring::panelCaption(routine, panel))) +
                   "\"";
    // Pairing shows until a token is stored, scoring after it; show() flips their hidden flags.
    // The PIN field takes up to 6 characters with a numeric keypad hint. Each keypad button's text
    // is what the script appends to the typed mark. message and link sit outside both sections, so
    // they show in either state.
    out += ">\n<section id=\"pairing\">\n<h1>" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Judge's device")) +
           "</h1>\n<p id=\"pairSeat\" hidden></p>\n<label for=\"pin\">" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "PIN shown at the desk")) +
           "</label>\n<input id=\"pin\" inputmode=\"numeric\" autocomplete=\"off\" "
           "maxlength=\"6\" aria-label=\"" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "PIN")) +
           "\">\n<button id=\"pair\" type=\"button\">" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Pair")) +
           "</button>\n</section>\n<section id=\"scoring\" hidden>\n<h1 id=\"seat\"></h1>\n"
           "<p id=\"entry\" aria-live=\"polite\">" +
           text(words, kScriptTexts[0].text) + "</p>\n<output id=\"mark\" aria-label=\"" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Mark")) +
           "\">&nbsp;</output>\n<div id=\"keys\" role=\"group\" aria-label=\"" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Keypad")) +
           "\">\n"
           "<button type=\"button\">7</button><button type=\"button\">8</button><button "
           "type=\"button\">9</button>\n"
           "<button type=\"button\">4</button><button type=\"button\">5</button><button "
           "type=\"button\">6</button>\n"
           "<button type=\"button\">1</button><button type=\"button\">2</button><button "
           "type=\"button\">3</button>\n"
           "<button type=\"button\">0</button><button type=\"button\">.</button><button "
           "type=\"button\" id=\"clear\" aria-label=\"" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Clear")) +
           "\">C</button>\n</div>\n<button id=\"send\" type=\"button\">" +
           text(words, AQ_TRANSLATE_NOOP("judges::JudgePage", "Send")) +
           "</button>\n</section>\n<p id=\"message\" role=\"status\"></p>\n<p "
           "id=\"link\"></p>\n";
    // Inserted as given, not escaped: markup from setJudgePages, empty when only one language is
    // served.
    out += languageLinks;
    // The script comes last, after every element it looks up by id exists.
    out += "\n<script src=\"/judge.js\"></script>\n</body></html>\n";
    return out;
}

void setJudgePages(web::LiveServer& server)
{
    // Keeps the source language, and each shipped language whose words are real translations; a
    // language whose Words falls back to the source is dropped rather than served as a copy of
    // English.
    std::vector<std::pair<std::string, i18n::Words>> languages;
    std::vector<std::string> codes;
    for (const std::string& code : i18n::shippedCodes()) {
        i18n::Words words = i18n::wordsFor(code);
        if (code == i18n::kSourceLanguage || !words.isSource()) {
            codes.push_back(code);
            languages.emplace_back(code, std::move(words));
        }
    }
    // Each kept language gets its own /judge variant; codes lists exactly the served variants, so
    // language links are added only when there are two or more.
    for (const auto& [code, words] : languages)
        server.setPage(i18n::variantPath("/judge", code), "text/html; charset=utf-8",
                       judgePageHtml(words, codes.size() > 1
                                                ? i18n::languageLinks("/judge", code, codes)
                                                : std::string()));
    // One script and one style serve every language, since all wording sits in the HTML's
    // attributes.
    server.setPage("/judge.js", "text/javascript; charset=utf-8", kJudgePageJs);
    server.setPage("/judge.css", "text/css; charset=utf-8", kJudgePageCss);
}

// Black background, yellow buttons at least 64 px high, a three-column keypad grid and a 480 px
// width cap. bdi isolates each name so a right-to-left name does not reorder the entry line;
// #message.bad turns refusals red; the zh rule puts simplified-Chinese fonts first.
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
body{font-family:"DejaVu Sans","Noto Sans","Noto Sans CJK JP","Noto Sans CJK SC",sans-serif}
:lang(zh) body,body:lang(zh){font-family:"DejaVu Sans","Noto Sans","Noto Sans CJK SC","Noto Sans CJK JP",sans-serif}
nav.languages{display:flex;flex-wrap:wrap;gap:4px 14px;margin-top:16px;font-size:16px}
nav.languages a{color:#8fc1ff}
)";

// The token and any unsent mark live in local storage, so a reload resumes both. tick posts
// /judge/state at once and every second, drops pairing on 401 or when the page names another seat,
// redraws, and retries a pending mark. Send applies the station's rule ("9,5" passes, "10.5"
// fails), keeps the mark pending under event, routine and draw, and sends it; one request flies at
// a time, a mark keyed meanwhile goes next, and a network failure leaves it for the next tick.
const char* const kJudgePageJs = R"((function () {
  'use strict';
  var token = localStorage.getItem('judgeToken') || '';
  var pending = JSON.parse(localStorage.getItem('judgePending') || 'null');
  var entry = null, typed = '', entryKey = '';
  // A page opened from the desk's QR code names its seat ("?seat=1-3": panel 1, judge 3).
  var wanted = (/[?&]seat=([12]-[1-9])(&|$)/.exec(location.search) || [])[1] || '';
  function $(id) { return document.getElementById(id); }
  // The page's texts, in its language: "%1" (and "%2") stand for the values.
  function say(key, a, b) {
    var t = document.body.getAttribute('data-t-' + key) || '';
    return t.replace('%1', function () { return String(a); }).replace('%2', function () { return String(b); });
  }
  // A refusal of the station's in the page's language when the page knows its code.
  function refusal(j) {
    return j.code && document.body.hasAttribute('data-t-err-' + j.code) ? say('err-' + j.code, j.value || '') : (j.error || '');
  }
  // "Judge 3 — Execution": the seat and its panel's caption in the page's language.
  function seatText(j) {
    var id = /^([12])-([1-9])$/.exec(j.seatId || '');
    var cap = id && document.body.getAttribute('data-t-panel-' + (j.seatRoutine === 0 ? 0 : 1) + '-' + (id[1] - 1));
    return cap ? say('seatcap', id[2], cap) : j.seat;
  }
  function tell(text, bad) { $('message').textContent = text; $('message').className = bad ? 'bad' : ''; }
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
    tell(text, true); show();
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
      if (r.status === 401) return unpaired(refusal(r.json));
      if (r.status === 200) {
        tell('');
        showEntry($('message'), say('received', r.json.received), entry && entry.title === r.json.entry ? entry : {title: r.json.entry});
      } else tell(refusal(r.json), true);
      // A newer mark keyed while this one travelled goes next.
      if (pending === p) keepPending(null);
      else sendPending();
    }).catch(function () {
      sending = false;
      $('link').textContent = say('resend');
      tell(say('unsent', p.mark), true);
    });
  }
  function tick() {
    if (!token) return;
    post('/judge/state').then(function (r) {
      $('link').textContent = '';
      if (r.status === 401) return unpaired(refusal(r.json));
      // Opened for another seat than the one this device holds: pair afresh.
      if (wanted && r.json.seatId !== wanted) return unpaired('');
      $('seat').textContent = seatText(r.json);
      entry = r.json.entry;
      if (entry) showEntry($('entry'), '', entry);
      else $('entry').textContent = say('waiting');
      var key = entry ? [entry.event, entry.routine, entry.draw].join('/') : '';
      // After Accept: the mark the desk accepted from this seat, until the next entry.
      if (!entry && r.json.accepted && !pending) {
        tell('');
        showEntry($('message'), say('accepted', r.json.accepted.mark), r.json.accepted);
      }
      else if (key !== entryKey && !pending) tell('');
      entryKey = key;
      sendPending();
    }).catch(function () { $('link').textContent = say('offline'); });
  }
  $('pair').addEventListener('click', function () {
    var body = {pin: $('pin').value};
    if (wanted) body.seat = wanted;
    post('/judge/pair', body).then(function (r) {
      if (r.status !== 200) return tell(refusal(r.json), true);
      token = r.json.token; localStorage.setItem('judgeToken', token);
      $('seat').textContent = seatText(r.json); tell(''); show(); tick();
    }).catch(function () { tell(say('offline'), true); });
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
    if (!/^(10|\d)([.,]\d)?$/.test(typed) || Number(typed.replace(',', '.')) > 10) return tell(say('badmark'), true);
    if (!entry) return tell(say('noentry'), true);
    keepPending({event: entry.event, routine: entry.routine, draw: entry.draw, mark: typed});
    typed = ''; show(); sendPending();
  });
  if (wanted) {
    var parts = wanted.split('-');
    $('pairSeat').textContent = say('seat', parts[1], parts[0]);
    $('pairSeat').hidden = false;
  }
  show(); tick();
  setInterval(tick, 1000);
})();
)";

} // namespace judges
