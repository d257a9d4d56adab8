// Judges' devices against the real server on 127.0.0.1 and a real station (its desks) over a
// real meet file: pairing, wrong PINs, the lock-out and each PIN's own budget of tries across
// many addresses, PINs that expire, cross-site requests, revoked and re-paired tokens, marks for
// another entry or a seat beyond the routine's, marks exactly as typed, resends, and a device
// mark landing where a console's mark lands, recorded with the device seat as its source.
#include "app/FlowFixture.h"

#include "data/AuditTable.h"
#include "events/EntryCommandIds.h"
#include "judges/JudgesFeature.h"
#include "platform/prompts/Prompts.h"
#include "support/SelfSignedPair.h"
#include "support/WaitFor.h"
#include "web/LiveResultsFeature.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSslSocket>
#include <QTableWidget>
#include <QTcpSocket>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Reply
{
    // status stays 0 when the reply carries no HTTP status.
    int status = 0;
    Json json;
};

class JudgeDevicesTest : public FlowFixture
{
protected:
    void SetUp() override
    {
        FlowFixture::SetUp();
        // Both the native and the INI stores point at the temporary folder. This keeps this run's
        // settings in one place and lets LiveSettings::load and a second JudgeDevices read back
        // what the tests saved.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path()));
        // Two entries are seeded before start, so openFirstEntry has an entry to make current.
        seedEntries(2);
        start();
        web::LiveSettings s;
        s.enabled = true;
        s.address = QStringLiteral("127.0.0.1");
        // Port 0 lets the system choose a free port. post and raw read the actual port from the
        // server.
        s.port = 0;
        ASSERT_TRUE(controller->liveResults()->apply(s));
        // Once live results run, the judge devices part must exist, or every helper below would
        // dereference null.
        ASSERT_NE(controller->judgeDevices(), nullptr);
    }

    judges::JudgeDevices& devices() { return controller->judgeDevices()->devices(); }

    Reply post(const std::string& path, const Json& body, const std::string& token = {})
    {
        // The port is read on every call from the running server.
        const quint16 port = controller->liveResults()->results().server().port();
        QNetworkRequest req(QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QString::fromStdString(path))));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // No Authorization header is sent when the token is empty. Pairing and the NoToken case
        // rely on this.
        if (!token.empty())
            req.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
        QNetworkReply* reply = m_net.post(req, QByteArray::fromStdString(body.dump()));
        // This is an EXPECT, not an ASSERT, so a timeout is reported and the reply is still read.
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Parsing with exceptions off returns a discarded value for a body that isn't JSON,
        // instead of throwing.
        r.json = Json::parse(reply->readAll().toStdString(), nullptr, false);
        // The reply is freed through the event loop, not deleted here.
        reply->deleteLater();
        return r;
    }

    // A request sent by hand from `from` (an address of 127.0.0.0/8): status and body.
    Reply raw(const QByteArray& head, const QByteArray& body, const char* from = "127.0.0.1")
    {
        QTcpSocket s;
        // Binding to a chosen loopback address makes the server see that address as the client.
        // The per-address lock-out and PIN budget tests need this.
        EXPECT_TRUE(s.bind(QHostAddress(QString::fromLatin1(from)), 0));
        s.connectToHost(QHostAddress::LocalHost,
                        controller->liveResults()->results().server().port());
        EXPECT_TRUE(s.waitForConnected(2000));
        // Callers pass head lines that each end in CRLF. The Content-Length line and a blank line
        // are added here to finish the head.
        s.write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray got;
        // Reading stops when the server closes the socket, or when a head has arrived and the data
        // ends with a closing brace. Replies are therefore expected to be JSON objects.
        waitFor([&] {
            got += s.readAll();
            const int end = got.indexOf("\r\n\r\n");
            return s.state() == QAbstractSocket::UnconnectedState || (end > 0 && got.endsWith("}"));
        });
        Reply r;
        // The status is characters 9 to 11 of the status line, so "HTTP/1.1 403 Forbidden" gives
        // 403.
        r.status = got.mid(9, 3).toInt();
        r.json = Json::parse(got.mid(got.indexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
        // The response head is kept so tests can check its headers, such as the framing ones.
        m_lastHead = got.left(got.indexOf("\r\n\r\n"));
        return r;
    }
    QByteArray m_lastHead;

    // Pairs a device with the seat; its token.
    std::string pair(judges::Seat seat)
    {
        // newPin makes a fresh PIN for the seat. The seat is panel index then judge, so {0, 2} is
        // judge 2 of panel 1.
        const Reply r = post("/judge/pair", {{"pin", devices().newPin(seat)}});
        EXPECT_EQ(r.status, 200);
        // The token is empty when the body has none, for example after a refusal.
        return r.json.value("token", std::string());
    }

    void openFirstEntry()
    {
        // Selecting row 0, making it current and then calling next opens the first entry for
        // marks. /judge/state names that entry afterwards.
        view.selected = 0;
        controller->entries().entryCommand(cmd::kMakeCurrent);
        controller->scoring().next();
    }

    Json scoredKey()
    {
        const Reply r = post("/judge/state", Json::object(), m_token);
        EXPECT_EQ(r.status, 200);
        // The entry object carries event, routine, draw and a title for the entry open to this
        // seat.
        return r.json["entry"];
    }

    Json markFor(const Json& entry, const std::string& mark)
    {
        // Each mark names the entry it is meant for, so the server can refuse a mark whose entry
        // no longer matches with 409.
        return {{"event", entry["event"]},
                {"routine", entry["routine"]},
                {"draw", entry["draw"]},
                {"mark", mark}};
    }

    TempFolder m_settings;
    QNetworkAccessManager m_net;
    std::string m_token;
};

TEST_F(JudgeDevicesTest, DeviceMarkLandsLikeAConsoleMarkAndIsRecordedAsTheDevicesSeat)
{
    openFirstEntry();
    m_token = pair({0, 2});
    // A pairing token is 32 characters.
    ASSERT_EQ(m_token.size(), 32u);
    const Json entry = scoredKey();
    ASSERT_TRUE(entry.is_object());
    // The title reads draw number, a full stop, first and last name, then the affiliation in
    // brackets.
    EXPECT_EQ(entry["title"],
              "1. First1 Last1 (" + controller->scoring().ranks().affiliationName(1) + ")");

    // 8.5 keyed on judge 3's console ("85") and typed on judge 2's device ("8.5"): the same box
    // text and value.
    controller->scoring().setConsoleMark(0, 3, "85");
    const Reply r = post("/judge/mark", markFor(entry, "8.5"), m_token);
    ASSERT_EQ(r.status, 200) << r.json.dump();
    // markText and markValue take the panel index and the judge number.
    EXPECT_EQ(scoring.markText(0, 2), scoring.markText(0, 3));
    EXPECT_EQ(scoring.markValue(0, 2), scoring.markValue(0, 3));
    // received echoes the box's text, not the string the device typed.
    EXPECT_EQ(r.json["received"], scoring.markText(0, 2).toStdString());
    EXPECT_EQ(r.json["entry"], entry["title"]);

    // Every other box in both panels is filled so accept can succeed.
    for (int j : {1, 4, 5})
        controller->scoring().markCommitted(0, j, "8");
    for (int j = 1; j <= 5; ++j)
        controller->scoring().markCommitted(1, j, "7");
    ASSERT_TRUE(controller->scoring().flow().accept());
    CVelADOConnection db;
    // The audit is read through a second connection to the same meet file.
    ASSERT_TRUE(db.ConnectMSAccess(dbPath(), 0, ""));
    bool found = false;
    for (const audit::AuditRecord& a : data::readAudit(db, eventId, kTechRoutine))
        if (a.what == "Mark" && a.panel == 1 && a.judge == 2) {
            EXPECT_EQ(a.source, "device of judge 2, panel 1");
            found = true;
        }
    EXPECT_TRUE(found);
}

// Between Accept and the next entry the page shows the mark accepted from its seat (the desk's
// correction, not what the device sent) and no other seat's; the seat is named by its panel.
TEST_F(JudgeDevicesTest, AcceptedMarkIsShownUntilTheNextEntry)
{
    openFirstEntry();
    m_token = pair({0, 2});
    const Json entry = scoredKey();
    // The seat is named by its panel's name in the technical routine. The next line shows that
    // panel index 1 of the free routine names a different panel.
    EXPECT_EQ(post("/judge/state", Json::object(), m_token).json["seat"],
              "Judge 2 \u2014 Execution");
    EXPECT_EQ(judges::seatCaption({1, 3}, kFreeRoutine), "Judge 3 \u2014 Artistic Impression");
    ASSERT_EQ(post("/judge/mark", markFor(entry, "7.5"), m_token).status, 200);
    controller->scoring().markCommitted(0, 2, "8.5"); // the desk corrects it before Accept
    for (int j : {1, 3, 4, 5})
        controller->scoring().markCommitted(0, j, "6");
    for (int j = 1; j <= 5; ++j)
        controller->scoring().markCommitted(1, j, "6");
    // kept is the box text after the desk's correction. accepted must show this, not the 7.5 the
    // device sent.
    const std::string kept = scoring.markText(0, 2).toStdString();
    ASSERT_TRUE(controller->scoring().flow().accept());

    Json state = post("/judge/state", Json::object(), m_token).json;
    // After Accept, no entry is open, and accepted names the previous entry with its kept mark.
    EXPECT_TRUE(state["entry"].is_null());
    EXPECT_EQ(state["accepted"], Json({{"entry", entry["title"]}, {"mark", kept}}));
    // Other seats' marks of 6 never reach this seat's page.
    EXPECT_EQ(state.dump().find("6.0"), std::string::npos) << state.dump();

    controller->scoring().next();
    state = post("/judge/state", Json::object(), m_token).json;
    EXPECT_TRUE(state["entry"].is_object());
    // accepted is dropped once the next entry opens.
    EXPECT_FALSE(state.contains("accepted"));
}

TEST_F(JudgeDevicesTest, ResendOfTheSameMarkDoesNotUndoTheDesksCorrection)
{
    openFirstEntry();
    m_token = pair({0, 1});
    const Json entry = scoredKey();
    ASSERT_EQ(post("/judge/mark", markFor(entry, "7.5"), m_token).status, 200);
    controller->scoring().markCommitted(0, 1, "8"); // the desk corrects the box
    // Resending the same text succeeds but leaves the desk's 8 in place.
    const Reply again = post("/judge/mark", markFor(entry, "7.5"), m_token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(scoring.markValue(0, 1), 8.0);
    // A changed mark from the device does land.
    ASSERT_EQ(post("/judge/mark", markFor(entry, "6.5"), m_token).status, 200);
    EXPECT_EQ(scoring.markValue(0, 1), 6.5);
}

TEST_F(JudgeDevicesTest, FiveWrongPinsLockTheAddressEvenForTheRightPin)
{
    const std::string pin = devices().newPin({0, 4});
    // The wrong PIN is picked so it always differs from the real one.
    const std::string wrong = pin == "000000" ? "000001" : "000000";
    // Wrong tries before the limit get 403. The try that reaches kLockAfterWrongPins gets 429.
    for (int i = 1; i < judges::kLockAfterWrongPins; ++i)
        EXPECT_EQ(post("/judge/pair", {{"pin", wrong}}).status, 403);
    EXPECT_EQ(post("/judge/pair", {{"pin", wrong}}).status, 429);
    // Once locked, even the right PIN gets 429 from that address, so the seat stays unpaired.
    EXPECT_EQ(post("/judge/pair", {{"pin", pin}}).status, 429);
    EXPECT_FALSE(devices().seats().paired({0, 4}));
}

// Everything a device may try that must change nothing in the score area.
struct Refusal
{
    const char* name;
    int status;
};
class Refused : public JudgeDevicesTest, public testing::WithParamInterface<Refusal>
{
};

TEST_P(Refused, AndTheBoxesStayEmpty)
{
    const std::string name = GetParam().name;
    openFirstEntry();
    // BeyondN pairs judge 6 of the first panel, a seat the server refuses marks for with 403.
    // Every other case uses judge 2.
    m_token = pair({0, name == "BeyondN" ? 6 : 2});
    Json entry = scoredKey();
    // Each case changes a copy of the token, so m_token stays the paired one.
    std::string token = m_token;
    Json body = markFor(entry, "9");
    if (name == "Revoked") {
        devices().revoke({0, 2});
    } else if (name == "Repaired") {
        // Pairing the same seat again makes the earlier token fail with 401.
        pair({0, 2});
    } else if (name == "NoToken") {
        token.clear();
    } else if (name == "ForgedToken") {
        token = std::string(32, 'a');
    } else if (name == "PreviousEntry") {
        // A draw one past the open entry names an entry that isn't being scored.
        body["draw"] = entry["draw"].get<int>() + 1;
    } else if (name == "OtherRoutine") {
        // This swaps routine 0 and routine 1.
        body["routine"] = 1 - entry["routine"].get<int>();
    } else if (name == "AfterBackToNext") {
        // Going back to Next closes the entry that the body names.
        controller->scoring().flow().backToNext();
    } else if (name == "ConsoleOnlySeat") {
        devices().setSource({0, 2}, judges::MarkSource::Console);
    } else if (name == "NotAMark") {
        body["mark"] = "abc";
    } else if (name == "MarkAsNumber") {
        // A number instead of a string is refused as malformed.
        body["mark"] = 9;
    } else if (name == "LongMark") {
        body["mark"] = std::string(40, '9');
    }
    const Reply r = post("/judge/mark", body, token);
    EXPECT_EQ(r.status, GetParam().status) << r.json.dump();
    EXPECT_TRUE(r.json.contains("error"));
    // Every box for panels 0 and 1, judges 1 to 9, must still be empty (-1).
    for (int p = 0; p < 2; ++p)
        for (int j = 1; j <= 9; ++j)
            EXPECT_EQ(scoring.markValue(p, j), -1.0) << p << ' ' << j;
}

INSTANTIATE_TEST_SUITE_P(Marks, Refused,
                         testing::Values(Refusal{"Revoked", 401}, Refusal{"Repaired", 401},
                                         Refusal{"NoToken", 401}, Refusal{"ForgedToken", 401},
                                         Refusal{"PreviousEntry", 409},
                                         Refusal{"OtherRoutine", 409},
                                         Refusal{"AfterBackToNext", 409}, Refusal{"BeyondN", 403},
                                         Refusal{"ConsoleOnlySeat", 403}, Refusal{"NotAMark", 400},
                                         Refusal{"MarkAsNumber", 400}, Refusal{"LongMark", 400}),
                         [](const testing::TestParamInfo<Refusal>& i) {
                             // Each case's name becomes the test's name suffix.
                             return std::string(i.param.name);
                         });

TEST_F(JudgeDevicesTest, PageReceivesOnlyItsOwnSeatsMark)
{
    openFirstEntry();
    m_token = pair({0, 1});
    // A console mark on judge 3 must not show on judge 1's page.
    controller->scoring().setConsoleMark(0, 3, "95");
    const Json state = post("/judge/state", Json::object(), m_token).json;
    // Before its own mark is sent, the page has no received field.
    EXPECT_FALSE(state.contains("received"));
    EXPECT_EQ(state.dump().find("9.5"), std::string::npos);
    ASSERT_EQ(post("/judge/mark", markFor(state["entry"], "7"), m_token).status, 200);
    // After its own mark, received is this seat's box text.
    EXPECT_EQ(post("/judge/state", Json::object(), m_token).json["received"],
              scoring.markText(0, 1).toStdString());
}

// The dialog with real clicks: a seat's new PIN pairs that seat, and "Revoke" ends the device.
TEST_F(JudgeDevicesTest, DialogGivesAPinThatPairsItsSeatAndRevokesIt)
{
    judges::JudgesDialog dialog(devices(), controller->judgeDevices()->desk(),
                                controller->judgeDevices()->pageAddress());
    dialog.show();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("judgeSeats"));
    auto* newPin = dialog.findChild<QPushButton*>(QStringLiteral("judgeNewPin"));
    auto* revoke = dialog.findChild<QPushButton*>(QStringLiteral("judgeRevoke"));
    auto* pinText = dialog.findChild<QLabel*>(QStringLiteral("judgePin"));
    ASSERT_TRUE(table && newPin && revoke && pinText);
    // The table has one row per seat, seat judges times seat panels.
    ASSERT_EQ(table->rowCount(), controller->judgeDevices()->desk().seatJudges() *
                                     controller->judgeDevices()->desk().seatPanels());
    // New PIN stays disabled until a seat's row is selected.
    EXPECT_FALSE(newPin->isEnabled());

    // Second panel, judge 3.
    const int row = controller->judgeDevices()->desk().seatJudges() + 2;
    // The table scrolls first so the click lands on a visible row.
    table->scrollToItem(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 0)).center());
    ASSERT_TRUE(newPin->isEnabled());
    QTest::mouseClick(newPin, Qt::LeftButton);
    const QString shown = pinText->text();
    // The PIN is the last six characters of the label.
    const QString pin = shown.right(6);
    ASSERT_TRUE(judges::isPin(pin.toStdString())) << shown.toStdString();
    const Reply r = post("/judge/pair", {{"pin", pin.toStdString()}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.json["seat"],
              judges::seatCaption({1, 3}, controller->judgeDevices()->desk().seatRoutine()));
    m_token = r.json["token"].get<std::string>();

    // refresh is needed before the table shows the new pairing.
    dialog.refresh();
    EXPECT_EQ(table->item(row, 1)->text(), QStringLiteral("paired, present"));
    ASSERT_TRUE(revoke->isEnabled());
    QTest::mouseClick(revoke, Qt::LeftButton);
    EXPECT_EQ(table->item(row, 1)->text(), QStringLiteral("none"));
    // After Revoke, the old token gets 401.
    EXPECT_EQ(post("/judge/state", Json::object(), m_token).status, 401);
}

// Ten seats with a seat's PIN and QR code shown: the dialog at its own size fits a 1366x768
// screen and a 1080p one at 150% (1280x720 in the widgets' pixels, less the window's frame), every
// seat in view and every column whole.
TEST_F(JudgeDevicesTest, DialogFitsTenSeatsOnASmallScreen)
{
    judges::JudgesDialog dialog(devices(), controller->judgeDevices()->desk(),
                                controller->judgeDevices()->pageAddress());
    dialog.show();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("judgeSeats"));
    auto* newPin = dialog.findChild<QPushButton*>(QStringLiteral("judgeNewPin"));
    ASSERT_TRUE(table && newPin);
    // This meet has ten seats.
    ASSERT_EQ(table->rowCount(), 10);
    const int last = table->rowCount() - 1;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 0)).center());
    QTest::mouseClick(newPin, Qt::LeftButton);
    ASSERT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("judgeQr"))->pixmap().isNull());
    const QSize size = dialog.sizeHint();
    // The 40 and 60 pixels leave room for the window's frame.
    EXPECT_LE(size.width(), 1280 - 40);
    EXPECT_LE(size.height(), 720 - 60);
    dialog.resize(size);
    QCoreApplication::processEvents();
    // A scroll range of 0 means every row and column fits in view.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(table->item(last, 1))));
    int columns = 0;
    for (int c = 0; c < table->columnCount(); ++c)
        columns += table->horizontalHeader()->sectionSize(c);
    EXPECT_LE(columns, table->viewport()->width());
    // Column 2 must be at least as wide as its cell widget asks for.
    EXPECT_GE(table->horizontalHeader()->sectionSize(2),
              table->cellWidget(0, 2)->sizeHint().width());
}

// A page opened from a seat's QR code sends its seat: only that seat's PIN pairs it, and a seat
// that is not a seat is refused without spending the PIN.
TEST_F(JudgeDevicesTest, PageOpenedForASeatPairsOnlyThatSeat)
{
    const std::string pin = devices().newPin({0, 3});
    // Seat ids are panel then judge, counting from 1. "2-3" is a real seat, but not the one this
    // PIN was made for, so it gets 403.
    EXPECT_EQ(post("/judge/pair", {{"pin", pin}, {"seat", "2-3"}}).status, 403);
    // A seat id that is no seat, or a number instead of text, is refused as malformed.
    EXPECT_EQ(post("/judge/pair", {{"pin", pin}, {"seat", "3-1"}}).status, 400);
    EXPECT_EQ(post("/judge/pair", {{"pin", pin}, {"seat", 13}}).status, 400);
    // The refused tries did not spend the PIN: the same PIN pairs below.
    EXPECT_FALSE(devices().seats().paired({0, 3}));
    const Reply r = post("/judge/pair", {{"pin", pin}, {"seat", "1-3"}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.json["seatId"], "1-3");
    EXPECT_TRUE(devices().seats().paired({0, 3}));
}

// Per seat, with real keys: where its marks come from, remembered in the settings store for the
// next run; the seat's QR code opens the page for that seat.
TEST_F(JudgeDevicesTest, DialogChoosesEachSeatsSourceAndItsQrCodeNamesTheSeat)
{
    judges::JudgesDialog dialog(devices(), controller->judgeDevices()->desk(),
                                controller->judgeDevices()->pageAddress());
    dialog.show();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("judgeSeats"));
    // Each seat's combo is named for its seat id.
    auto* source = dialog.findChild<QComboBox*>(QStringLiteral("judgeMarksFrom1-2"));
    ASSERT_TRUE(table && source);
    EXPECT_EQ(source->currentText(), QStringLiteral("Both"));
    EXPECT_FALSE(source->accessibleName().isEmpty());
    source->setFocus();
    QTest::keyClick(source, Qt::Key_Up); // Both -> Device
    EXPECT_EQ(devices().source({0, 2}), judges::MarkSource::Device);
    // Changing one seat's source leaves every other seat as it was.
    EXPECT_EQ(devices().source({0, 1}), judges::MarkSource::Both);
    QTest::keyClick(source, Qt::Key_Up); // Device -> Console
    EXPECT_EQ(devices().source({0, 2}), judges::MarkSource::Console);
    // A new JudgeDevices over the same desk reads each seat's source back from the settings store.
    judges::JudgeDevices nextRun(controller->judgeDevices()->desk());
    EXPECT_EQ(nextRun.source({0, 2}), judges::MarkSource::Console);
    EXPECT_EQ(nextRun.source({0, 1}), judges::MarkSource::Both);

    const int row = 1; // panel 1, judge 2
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(row, 0)).center());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("judgeNewPin")),
                      Qt::LeftButton);
    auto* qr = dialog.findChild<QLabel*>(QStringLiteral("judgeQr"));
    ASSERT_TRUE(qr);
    EXPECT_FALSE(qr->pixmap().isNull());
    // The QR code's description is the page address for this seat.
    EXPECT_EQ(qr->accessibleDescription().toStdString(),
              judges::seatAddress(controller->judgeDevices()->pageAddress().toStdString(), {0, 2}));
}

// A certificate and key that cannot be used: said, and the pages stay on plain HTTP with nothing
// remembered.
TEST_F(JudgeDevicesTest, BadCertificateFilesLeaveThePagesOnHttp)
{
    const std::unique_ptr<judges::JudgesDialog> dialog = controller->judgeDevices()->makeDialog();
    dialog->show();
    auto* cert = dialog->findChild<QLineEdit*>(QStringLiteral("judgeTlsCert"));
    auto* key = dialog->findChild<QLineEdit*>(QStringLiteral("judgeTlsKey"));
    auto* use = dialog->findChild<QPushButton*>(QStringLiteral("judgeTlsUse"));
    auto* where = dialog->findChild<QLabel*>(QStringLiteral("judgesAddress"));
    ASSERT_TRUE(cert && key && use && where);
    ASSERT_TRUE(use->isEnabled());
    const QString before = controller->judgeDevices()->pageAddress();
    const QString junk = QString::fromStdString(m_settings.path()) + "/junk.pem";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n");
    f.close();
    // Both cases are covered: a certificate file that doesn't parse and one that doesn't exist.
    for (const QString& certFile : {junk, junk + ".missing"}) {
        // The record is cleared so each pass counts exactly one prompt.
        Prompts::clearTestRecord();
        cert->clear();
        key->clear();
        QTest::keyClicks(cert, certFile);
        QTest::keyClicks(key, junk);
        QTest::mouseClick(use, Qt::LeftButton);
        ASSERT_EQ(Prompts::shown().size(), 1) << certFile.toStdString();
        EXPECT_TRUE(Prompts::shown().first().contains(QStringLiteral("HTTPS cannot be used")))
            << Prompts::shown().first().toStdString();
        // The server stays listening on plain HTTP. No certificate is kept, either in the running
        // settings or in the store.
        EXPECT_TRUE(controller->liveResults()->results().server().isListening());
        EXPECT_FALSE(controller->liveResults()->secure());
        EXPECT_EQ(controller->judgeDevices()->pageAddress(), before);
        EXPECT_TRUE(controller->liveResults()->settings().tlsCert.isEmpty());
        EXPECT_TRUE(web::LiveSettings::load().tlsCert.isEmpty());
        EXPECT_TRUE(where->text().contains(QStringLiteral("unencrypted")));
    }
}

// A certificate and key that work: the pages move to HTTPS (the dialog and the QR code say so),
// the pair is remembered, and empty fields bring plain HTTP back.
TEST_F(JudgeDevicesTest, CertificateAndKeyMoveThePagesToHttpsAndBack)
{
    const QString dir = QString::fromStdString(m_settings.path());
    // The test is skipped when TLS can't be used here.
    if (!QSslSocket::supportsSsl() || !makeSelfSignedPair(dir, QStringLiteral("station")))
        GTEST_SKIP() << "no openssl program or no TLS library";
    const std::unique_ptr<judges::JudgesDialog> dialog = controller->judgeDevices()->makeDialog();
    dialog->show();
    auto* cert = dialog->findChild<QLineEdit*>(QStringLiteral("judgeTlsCert"));
    auto* key = dialog->findChild<QLineEdit*>(QStringLiteral("judgeTlsKey"));
    auto* use = dialog->findChild<QPushButton*>(QStringLiteral("judgeTlsUse"));
    auto* where = dialog->findChild<QLabel*>(QStringLiteral("judgesAddress"));
    ASSERT_TRUE(cert && key && use && where);
    QTest::keyClicks(cert, dir + "/station-cert.pem");
    QTest::keyClicks(key, dir + "/station-key.pem");
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_TRUE(Prompts::shown().isEmpty()) << Prompts::shown().join("|").toStdString();
    EXPECT_TRUE(controller->liveResults()->secure());
    EXPECT_TRUE(controller->judgeDevices()->pageAddress().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(where->text().contains(QStringLiteral("encrypted (HTTPS)")))
        << where->text().toStdString();
    // The key's path is saved for the next run.
    EXPECT_EQ(web::LiveSettings::load().tlsKey, dir + "/station-key.pem");

    // Clicking Use with both fields empty brings back plain HTTP.
    cert->clear();
    key->clear();
    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_FALSE(controller->liveResults()->secure());
    EXPECT_TRUE(controller->liveResults()->results().server().isListening());
    EXPECT_TRUE(controller->judgeDevices()->pageAddress().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(where->text().contains(QStringLiteral("unencrypted")));
}

// Device marks are what the judge typed, or refused with the reason the page shows: never the
// console keypad's shorthand ("11" is no 1.1, "9.75" no 9).
struct TypedMark
{
    const char* name;
    const char* typed;
    int status;
    double box; // the box's value after it; -1 empty
};
class TypedMarks : public JudgeDevicesTest, public testing::WithParamInterface<TypedMark>
{
};
TEST_P(TypedMarks, LandExactlyOrAreRefusedWithTheReason)
{
    openFirstEntry();
    m_token = pair({0, 1});
    const Reply r = post("/judge/mark", markFor(scoredKey(), GetParam().typed), m_token);
    EXPECT_EQ(r.status, GetParam().status) << r.json.dump();
    EXPECT_EQ(scoring.markValue(0, 1), GetParam().box);
    if (GetParam().status == 400)
        EXPECT_NE(r.json.value("error", "").find("0.0 to 10.0 in tenths"), std::string::npos)
            << r.json.dump();
}
INSTANTIATE_TEST_SUITE_P(
    Marks, TypedMarks,
    testing::Values(TypedMark{"Eleven", "11", 400, -1.0}, TypedMark{"NinetyNine", "99", 400, -1.0},
                    TypedMark{"Hundredths", "9.75", 400, -1.0},
                    TypedMark{"SmallHundredths", "0.05", 400, -1.0},
                    TypedMark{"Empty", "", 400, -1.0}, TypedMark{"Comma", "7,5", 200, 7.5},
                    TypedMark{"Ten", "10", 200, 10.0}),
    [](const testing::TestParamInfo<TypedMark>& i) { return std::string(i.param.name); });

// Another site's page may not pair: a text/plain form (no preflight) and a JSON request naming
// another origin are refused and spend nothing; every answer forbids framing.
TEST_F(JudgeDevicesTest, CrossSitePairingIsRefusedAndSpendsNothing)
{
    const std::string pin = devices().newPin({0, 5});
    const QByteArray body = QByteArray::fromStdString(Json({{"pin", pin}}).dump());
    const Reply plain = raw("POST /judge/pair HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: text/plain\r\nOrigin: http://evil.example\r\n",
                            body);
    // A text/plain body is refused with 415 before any PIN check.
    EXPECT_EQ(plain.status, 415);
    const Reply other = raw("POST /judge/pair HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/json\r\nOrigin: http://evil.example\r\n",
                            body);
    // A JSON request naming a foreign origin is refused with 403.
    EXPECT_EQ(other.status, 403);
    EXPECT_TRUE(m_lastHead.contains("X-Frame-Options: DENY")) << m_lastHead.toStdString();
    EXPECT_TRUE(m_lastHead.contains("frame-ancestors 'none'"));
    EXPECT_FALSE(devices().seats().paired({0, 5}));
    // The PIN is still open after both refusals, so nothing was spent.
    EXPECT_EQ(devices().pinState({0, 5}), judges::PinState::Open);
    // The station's own origin pairs with the same PIN.
    const Reply own = raw("POST /judge/pair HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Content-Type: application/json\r\nOrigin: http://127.0.0.1\r\n",
                          body);
    EXPECT_EQ(own.status, 200) << own.json.dump();
    EXPECT_TRUE(devices().seats().paired({0, 5}));
}

// Ten wrong PINs from ten addresses void the seat's PIN: no address is locked out, yet the right
// PIN no longer pairs, and the dialog says so until New PIN gives another.
TEST_F(JudgeDevicesTest, TenWrongPinsFromTenAddressesVoidThePin)
{
    const std::string pin = devices().newPin({0, 2});
    const std::string wrong = pin == "000000" ? "000001" : "000000";
    const QByteArray head = "POST /judge/pair HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/json\r\n";
    for (int i = 0; i < judges::kPinTries; ++i) {
        const std::string from = "127.0.0." + std::to_string(20 + i);
        EXPECT_EQ(raw(head, QByteArray::fromStdString(Json({{"pin", wrong}}).dump()), from.c_str())
                      .status,
                  403)
            << from;
    }
    EXPECT_EQ(devices().pinState({0, 2}), judges::PinState::Voided);
    // The right PIN from yet another address is still refused.
    EXPECT_EQ(
        raw(head, QByteArray::fromStdString(Json({{"pin", pin}}).dump()), "127.0.0.40").status,
        403);
    EXPECT_FALSE(devices().seats().paired({0, 2}));

    judges::JudgesDialog dialog(devices(), controller->judgeDevices()->desk(),
                                controller->judgeDevices()->pageAddress());
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("judgeSeats"));
    ASSERT_TRUE(table);
    // Row 1 is judge 2 of the first panel.
    EXPECT_TRUE(table->item(1, 1)->text().contains(QStringLiteral("voided")))
        << table->item(1, 1)->text().toStdString();
    const std::string next = devices().newPin({0, 2});
    // A new PIN pairs the seat again.
    EXPECT_EQ(post("/judge/pair", {{"pin", next}}).status, 200);
}

TEST_F(JudgeDevicesTest, PinUnusedForFiveMinutesExpires)
{
    std::int64_t now = 1000;
    // An injected clock, starting at 1000 ms, replaces real time.
    devices().setClock([&] { return now; });
    const std::string pin = devices().newPin({1, 1});
    // Exactly kPinLifeMs after the PIN was made, it counts as expired.
    now += judges::kPinLifeMs;
    EXPECT_EQ(devices().pinState({1, 1}), judges::PinState::Expired);
    EXPECT_EQ(post("/judge/pair", {{"pin", pin}}).status, 403);
    EXPECT_FALSE(devices().seats().paired({1, 1}));
    // The clock is reset to empty, undoing the injected one.
    devices().setClock({});
}

} // namespace
