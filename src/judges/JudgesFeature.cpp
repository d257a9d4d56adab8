/*
 * JudgesFeature puts a "Judges' Devices..." command in the window's Options menu. Each use builds
 * a fresh JudgesDialog, wires it to the live results feature and runs it modally, then destroys
 * it. The dialog shows one row per seat, judges times panels as the desk reports them, with the
 * seat's caption, its device or PIN state and a drop-down choosing where its marks come from. A
 * one-second timer reruns refresh so the device column follows the pings. New PIN and Revoke act
 * on the selected row through JudgeDevices, and m_shownPin remembers whose PIN is on screen so
 * refresh can say when it stops being usable; a switch to HTTPS re-reads the page address and
 * clears the PIN on show.
 */
#include "judges/JudgesFeature.h"

#include "controls/MenuLookup.h"
#include "i18n/TranslatedText.h"
#include "scoring/PanelCaptions.h"

#include "web/LiveResultsFeature.h"
#include "web/QrCode.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace judges {

namespace {

// Room kept for a seat's QR code (a page address at four pixels a module), so the dialog keeps
// its size when a code is shown.
constexpr int kQrRoom = 180;
// Seats the table shows without scrolling: the judges of a routine's two panels at five each.
constexpr int kSeatsInView = 10;
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Voided and Expired explain why the seat has no PIN, while None and Open both read a plain
// "none". The minutes are kPinLifeMs divided by 60000 in integers, so a part minute is dropped.
QString JudgesDialog::pinNote(PinState state)
{
    switch (state) {
    case PinState::Voided:
        return tr("none; PIN voided after %1 wrong tries.").arg(kPinTries);
    case PinState::Expired:
        return tr("none; PIN expired (unused for %1 minutes).").arg(kPinLifeMs / 60000);
    case PinState::None:
    case PinState::Open:
        break;
    }
    return tr("none");
}

// The caption comes from the desk's current routine and the seat's panel, and is translated in the
// scoring captions' context rather than this dialog's.
QString JudgesDialog::seatText(const Seat& seat) const
{
    // As seatCaption() writes it for the judge's page, in the window's language.
    //: A judge's seat: "Judge 3 — Artistic Impression".
    return tr("Judge %1 — %2")
        .arg(QString::number(seat.judge),
             QCoreApplication::translate(scoring::kCaptionContext,
                                         scoring::panelCaption(m_desk.seatRoutine(), seat.panel)));
}

// Both, and any value outside the enumeration, fall through to "Both".
QString JudgesDialog::sourceText(MarkSource source)
{
    switch (source) {
    case MarkSource::Console:
        return tr("Console");
    case MarkSource::Device:
        return tr("Device");
    case MarkSource::Both:
        break;
    }
    return tr("Both");
}

JudgesDialog::JudgesDialog(JudgeDevices& devices, const MarkDesk& desk, QString address,
                           QWidget* parent)
    : QDialog(parent), m_devices(devices), m_desk(desk), m_address(std::move(address))
{
    auto* layout = new QVBoxLayout(this);
    m_where = new QLabel(this);
    m_where->setObjectName(QStringLiteral("judgesAddress"));
    m_where->setWordWrap(true);
    layout->addWidget(m_where);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("judgeSeats"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column as wide as its contents: a stretched last one would take at least the default
    // width and push the others out of view.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    // The seats beside the PIN and its QR code, not above them: ten seats, the code and the
    // HTTPS fields fit a 1366x768 screen and a 1080p one at 150% without a cut column.
    auto* seatsAndPin = new QHBoxLayout;
    seatsAndPin->addWidget(m_table, 1);
    auto* pinColumn = new QVBoxLayout;
    seatsAndPin->addLayout(pinColumn);
    layout->addLayout(seatsAndPin, 1);

    m_pinText = new QLabel(this);
    m_pinText->setObjectName(QStringLiteral("judgePin"));
    m_pinText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pinText->setWordWrap(true);
    pinColumn->addWidget(m_pinText);
    m_qr = new QLabel(this);
    m_qr->setObjectName(QStringLiteral("judgeQr"));
    m_qr->setMinimumSize(kQrRoom, kQrRoom);
    m_qr->setAlignment(Qt::AlignCenter);
    pinColumn->addWidget(m_qr, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    m_pin = new QPushButton(this);
    m_pin->setObjectName(QStringLiteral("judgeNewPin"));
    m_revoke = new QPushButton(this);
    m_revoke->setObjectName(QStringLiteral("judgeRevoke"));
    buttons->addWidget(m_pin);
    buttons->addWidget(m_revoke);
    pinColumn->addLayout(buttons);
    pinColumn->addStretch();

    // HTTPS: the operator's certificate and key, PEM files.
    auto* tls = new QFormLayout;
    m_tlsCert = new QLineEdit(this);
    m_tlsCert->setObjectName(QStringLiteral("judgeTlsCert"));
    m_tlsKey = new QLineEdit(this);
    m_tlsKey->setObjectName(QStringLiteral("judgeTlsKey"));
    m_tlsUse = new QPushButton(this);
    m_tlsUse->setObjectName(QStringLiteral("judgeTlsUse"));
    m_tlsCertLabel = new QLabel(this);
    m_tlsCertLabel->setBuddy(m_tlsCert);
    m_tlsKeyLabel = new QLabel(this);
    m_tlsKeyLabel->setBuddy(m_tlsKey);
    tls->addRow(m_tlsCertLabel, m_tlsCert);
    tls->addRow(m_tlsKeyLabel, m_tlsKey);
    tls->addRow(QString(), m_tlsUse);
    layout->addLayout(tls);
    // The HTTPS fields stay disabled until attachLive supplies a live results feature; useTls also
    // returns early without one.
    for (QWidget* w : std::initializer_list<QWidget*>{m_tlsCert, m_tlsKey, m_tlsUse})
        w->setEnabled(false);
    connect(m_tlsUse, &QPushButton::clicked, this, &JudgesDialog::useTls);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = close->button(QDialogButtonBox::Close);
    layout->addWidget(close);
    retranslate();

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pin, &QPushButton::clicked, this, &JudgesDialog::newPin);
    connect(m_revoke, &QPushButton::clicked, this, &JudgesDialog::revoke);
    // Any change of selection drops a shown PIN and QR code, since they belong to the previous
    // seat. New PIN needs a served address and Revoke needs a paired seat.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        m_pinText->clear();
        m_qr->clear();
        m_qr->setAccessibleDescription(QString());
        m_qr->setToolTip(QString());
        const std::optional<Seat> seat = selectedSeat();
        m_pin->setEnabled(seat && !m_address.isEmpty());
        m_revoke->setEnabled(seat && m_devices.seats().paired(*seat));
        m_shownPin.reset();
    });
    // The device column follows the pings while the dialog is open.
    auto* timer = new QTimer(this);
    // The timer is the dialog's child, so it stops when the dialog is destroyed after exec.
    connect(timer, &QTimer::timeout, this, &JudgesDialog::refresh);
    timer->start(1000);
    refresh();
    // No row is selected yet, so neither button may act until itemSelectionChanged enables them.
    m_pin->setEnabled(false);
    m_revoke->setEnabled(false);
}

void JudgesDialog::changeEvent(QEvent* event)
{
    // A language switch rewrites the fixed texts and then the table, whose cells and drop-downs
    // take their texts from tr() on every refresh.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QDialog::changeEvent(event);
}

void JudgesDialog::retranslate()
{
    setWindowTitle(tr("Judges' Devices"));
    m_where->setAccessibleName(tr("Where judges' devices connect"));
    m_table->setAccessibleName(tr("Judges' seats"));
    m_table->setHorizontalHeaderLabels({tr("Seat"), tr("Device"), tr("Marks from")});
    m_pinText->setAccessibleName(tr("One-time PIN of the seat"));
    m_qr->setAccessibleName(tr("QR code of the judge's page"));
    m_pin->setText(tr("&New PIN"));
    m_pin->setAccessibleName(tr("New PIN for the seat"));
    m_revoke->setText(tr("&Revoke"));
    m_revoke->setAccessibleName(tr("Revoke the seat's device"));
    m_tlsCert->setAccessibleName(tr("HTTPS certificate file"));
    m_tlsKey->setAccessibleName(tr("HTTPS key file"));
    m_tlsUse->setText(tr("Use &HTTPS"));
    m_tlsUse->setAccessibleName(tr("Serve HTTPS with this certificate and key"));
    m_tlsUse->setToolTip(tr("With both files empty, the pages go back to plain HTTP."));
    m_tlsCertLabel->setText(tr("HTTPS certificate (PEM):"));
    m_tlsKeyLabel->setText(tr("HTTPS key (PEM):"));
    m_close->setAccessibleName(tr("Close"));
    // The address text depends on the language too, so it is rebuilt here.
    showWhere();
}

void JudgesDialog::showWhere()
{
    // There are three texts: server off when there is no address, an HTTPS note when the attached
    // server is secure, and otherwise the plain-HTTP warning. Before attachLive, m_live is null
    // and the HTTPS text is never chosen.
    const bool secure = m_live && m_live->secure();
    m_where->setText(m_address.isEmpty() ? tr("Judges' devices reach the station through the live "
                                              "results server, which is off. Turn it on under "
                                              "\"Options\" > \"Live Results...\" first.")
                     : secure            ? tr("Judges open %1 and pair with their seat's PIN.\n"
                                                         "Marks travel encrypted (HTTPS).")
                                    .arg(m_address)
                              : tr("Judges open %1 and pair with their seat's PIN.\n"
                                   "Marks travel unencrypted on the local network.")
                                    .arg(m_address));
}

void JudgesDialog::attachLive(web::LiveResultsFeature& live, std::function<QString()> pageAddress)
{
    m_live = &live;
    m_pageAddress = std::move(pageAddress);
    m_tlsCert->setText(live.settings().tlsCert);
    m_tlsKey->setText(live.settings().tlsKey);
    for (QWidget* w : std::initializer_list<QWidget*>{m_tlsCert, m_tlsKey, m_tlsUse})
        w->setEnabled(true);
    showWhere();
}

void JudgesDialog::useTls()
{
    // m_live is a QPointer: it is null before attachLive and after the feature is gone.
    if (!m_live)
        return;
    if (!m_live->useTls(m_tlsCert->text().trimmed(), m_tlsKey->text().trimmed()))
        return; // said; nothing changed
    // The pages moved to the new scheme: a PIN shown before names the old address.
    m_address = m_pageAddress ? m_pageAddress() : QString();
    m_pinText->clear();
    m_qr->clear();
    m_qr->setAccessibleDescription(QString());
    m_qr->setToolTip(QString());
    m_pin->setEnabled(selectedSeat().has_value() && !m_address.isEmpty());
    showWhere();
}

void JudgesDialog::refresh()
{
    // Judges are clamped to 0..kSeatJudges and panels to 1..kSeatPanels. A desk with no judges
    // therefore yields zero rows, and the row-to-seat division below never runs with a zero
    // divisor.
    const int judges = std::clamp(m_desk.seatJudges(), 0, kSeatJudges);
    const int panels = std::clamp(m_desk.seatPanels(), 1, kSeatPanels);
    const int rows = judges * panels;
    // This is read before setRowCount, which may drop rows and the selection with them.
    const int selected = m_table->currentRow();
    if (m_table->rowCount() != rows)
        m_table->setRowCount(rows);
    const SeatTable seats = m_devices.seats();
    for (int r = 0; r < rows; ++r) {
        // Rows run judge by judge within a panel: with five judges, row 7 gives Seat{7 / 5, 7 % 5
        // + 1}, that is Seat{1, 3}.
        const Seat seat{r / judges, r % judges + 1};
        const QString device = seats.paired(seat) ? (m_devices.present(seat) ? tr("paired, present")
                                                                             : tr("paired, lost"))
                                                  : pinNote(m_devices.pinState(seat));
        const QString texts[2] = {seatText(seat), device};
        for (int c = 0; c < 2; ++c) {
            // Items are created once and only their text is replaced on each tick, so the
            // selection survives the timer.
            if (!m_table->item(r, c))
                m_table->setItem(r, c, new QTableWidgetItem);
            m_table->item(r, c)->setText(texts[c]);
        }
        // Column 2 holds a drop-down instead of an item; sourceBox reuses it or creates it.
        sourceBox(r, seat);
    }
    fitSeats();
    // This acts only when the old selected row still exists. Revoke is re-checked because the seat
    // may have paired or been revoked since the last tick.
    if (selected >= 0 && selected < rows) {
        const std::optional<Seat> seat = selectedSeat();
        m_revoke->setEnabled(seat && seats.paired(*seat));
        // A PIN shown that can no longer pair says so.
        if (seat && m_shownPin == seat && m_devices.pinState(*seat) != PinState::Open &&
            !seats.paired(*seat)) {
            m_pinText->setText(tr("%1: %2 Press New PIN for another.")
                                   .arg(seatText(*seat), pinNote(m_devices.pinState(*seat))));
            m_shownPin.reset();
        }
    }
}

void JudgesDialog::sourceBox(int row, const Seat& seat)
{
    // The drop-down is created on the first refresh that reaches the row and is then kept. Later
    // calls only rename it, retranslate it and resync its value.
    auto* box = qobject_cast<QComboBox*>(m_table->cellWidget(row, 2));
    if (!box) {
        box = new QComboBox(m_table);
        for (MarkSource s : {MarkSource::Console, MarkSource::Device, MarkSource::Both})
            box->addItem(QString(), static_cast<int>(s));
        m_table->setCellWidget(row, 2, box);
        // The lambda keeps the row, not the seat, and maps it with the judge count at the time of
        // the choice. The clamp to at least 1 keeps the division defined when the desk reports no
        // judges.
        connect(box, &QComboBox::activated, this, [this, box, row] {
            const int judges = std::clamp(m_desk.seatJudges(), 1, kSeatJudges);
            m_devices.setSource(Seat{row / judges, row % judges + 1},
                                static_cast<MarkSource>(box->currentData().toInt()));
        });
    }
    // The row's seat moves when the routine's judge count changes: name and value follow it.
    box->setObjectName(QStringLiteral("judgeMarksFrom") + qs(seatParam(seat)));
    box->setAccessibleName(tr("Marks from, %1").arg(seatText(seat)));
    for (int i = 0; i < box->count(); ++i)
        box->setItemText(i, sourceText(static_cast<MarkSource>(box->itemData(i).toInt())));
    // If the stored source is none of the three items, findData gives -1 and the box shows no
    // choice.
    const int index = box->findData(static_cast<int>(m_devices.source(seat)));
    if (box->currentIndex() != index) {
        // The box's signals are blocked while the stored value is put back, so nothing connected
        // to the box hears this programmatic change.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
}

void JudgesDialog::showEvent(QShowEvent* event)
{
    // The base call comes first so the widgets are polished. fitSeats then measures their real
    // sizes, and adjustSize fits the dialog around the table's new minimum.
    QDialog::showEvent(event);
    fitSeats();
    adjustSize();
}

void JudgesDialog::fitSeats()
{
    // Every column as wide as its widest cell or head (the drop-downs included), and up to ten
    // rows without scrolling; more rows scroll.
    m_table->resizeRowsToContents();
    const QHeaderView* head = m_table->horizontalHeader();
    const int frame = 2 * m_table->frameWidth();
    const int rows = m_table->rowCount();
    // The scroll bar's width is added only from eleven rows on. For example, two panels of six
    // judges give twelve rows, so the bar's width is added and only ten rows count toward the
    // height.
    int width =
        frame + (rows > kSeatsInView ? m_table->verticalScrollBar()->sizeHint().width() : 0);
    const QAbstractItemView* view = m_table; // the cells' widths, the drop-downs included
    for (int c = 0; c < m_table->columnCount(); ++c)
        width += std::max(view->sizeHintForColumn(c), head->sectionSizeHint(c));
    int height = frame + head->sizeHint().height();
    for (int r = 0; r < std::min(rows, kSeatsInView); ++r)
        height += m_table->rowHeight(r);
    m_table->setMinimumSize(width, height);
}

std::optional<Seat> JudgesDialog::selectedSeat() const
{
    const int judges = std::clamp(m_desk.seatJudges(), 0, kSeatJudges);
    const int r = m_table->currentRow();
    // There is no seat when nothing is current, when the current row is not actually selected, or
    // when there are no judges. The last case also keeps r / judges from dividing by zero.
    if (r < 0 || judges == 0 || !m_table->item(r, 0) || !m_table->item(r, 0)->isSelected())
        return std::nullopt;
    return Seat{r / judges, r % judges + 1};
}

void JudgesDialog::newPin()
{
    const std::optional<Seat> seat = selectedSeat();
    // A PIN is useless without a served page to pair at, so JudgeDevices is not asked for one
    // then.
    if (!seat || m_address.isEmpty())
        return;
    const QString pin = qs(m_devices.newPin(*seat));
    // The seat is remembered so refresh can replace the text once this PIN stops being open
    // without the seat having paired.
    m_shownPin = seat;
    m_pinText->setText(tr("%1: PIN %2").arg(seatText(*seat), pin));
    // The code opens the page for this seat: the judge types only the PIN.
    const QString seatPage = qs(seatAddress(m_address.toStdString(), *seat));
    // Scale 4 matches the room kQrRoom keeps beside the table.
    m_qr->setPixmap(QPixmap::fromImage(web::qrImage(seatPage, 4)));
    m_qr->setAccessibleDescription(seatPage);
    m_qr->setToolTip(seatPage);
}

void JudgesDialog::revoke()
{
    const std::optional<Seat> seat = selectedSeat();
    if (!seat)
        return;
    // After the revoke, the PIN display is cleared and the table redrawn. Revoke is then disabled
    // outright rather than left to refresh.
    m_devices.revoke(*seat);
    m_shownPin.reset();
    m_pinText->clear();
    m_qr->clear();
    m_qr->setAccessibleDescription(QString());
    m_qr->setToolTip(QString());
    refresh();
    m_revoke->setEnabled(false);
}

// m_devices gets the desk and this feature as its parent, and is attached to the live results
// server at once, whether or not that server is serving.
JudgesFeature::JudgesFeature(MarkDesk& desk, web::LiveResultsFeature& live, QWidget* window)
    : m_desk(desk), m_live(live), m_devices(desk, this), m_window(window)
{
    m_devices.attach(m_live.results().server());
    addMenuCommand();
}

QString JudgesFeature::pageAddress() const
{
    // The address is empty while live results are not served; otherwise the judge page sits under
    // the live results' base address.
    const QString base = m_live.pageAddress();
    return base.isEmpty() ? QString() : base + QStringLiteral("judge");
}

void JudgesFeature::addMenuCommand()
{
    QMenu* options = controls::findMenu(m_window, QStringLiteral("Options"));
    // Without an Options menu in the window, no command is added and the dialog can be reached
    // only through makeDialog.
    if (!options)
        return;
    auto* action = new QAction(options);
    action->setObjectName(QStringLiteral("judgesDevices"));
    // The window shows it again in each language it is switched to.
    i18n::setTranslatedText(action, "JudgesFeature",
                            QT_TRANSLATE_NOOP("JudgesFeature", "&Judges' Devices..."));
    options->addAction(action);
    connect(action, &QAction::triggered, this, &JudgesFeature::showDialog);
}

std::unique_ptr<JudgesDialog> JudgesFeature::makeDialog()
{
    auto dialog = std::make_unique<JudgesDialog>(m_devices, m_desk, pageAddress(), m_window);
    // The dialog gets the callback rather than a fixed address, so it can read the address again
    // after an HTTPS switch changes the scheme.
    dialog->attachLive(m_live, [this] { return pageAddress(); });
    return dialog;
}

void JudgesFeature::showDialog()
{
    // The dialog lives only for exec: its timer and widgets go when the temporary is destroyed,
    // and the next use builds a new one.
    makeDialog()->exec();
}

} // namespace judges
