/*
 * Builds the three-page event wizard and assembles its result. The constructor puts the event
 * page, the technical-limits page and the free-limits page under fixed ids, fills them from the
 * stored setup in Edit mode, and loads the two pictures. On every page change, each routine page's
 * fields are enabled only while the event page gives that routine a non-zero percent. setup()
 * starts from the stored record and overwrites only what the pages hold, so fields no page shows
 * pass through unchanged.
 */
#include "events/CSorvEventWizard.h"

#include "events/CSorvEventWizardPP2.h"
#include "events/CSorvEventWizardPP3.h"
#include "events/EventWords.h"
#include "i18n/Words.h"
#include "platform/prompts/Prompts.h"

#include <QEvent>
#include <QPixmap>

// The pictures are compiled into this static library; its resource initialiser must be called
// by name, outside any namespace, or the linker may drop it.
static void initEventResources()
{
    Q_INIT_RESOURCE(events);
}

const char* const CSorvEventWizard::kMsgWatermarkFailed =
    AQ_TRANSLATE_NOOP("events", "Watermark Load FAILED");
const char* const CSorvEventWizard::kMsgBannerFailed =
    AQ_TRANSLATE_NOOP("events", "Banner Load FAILED");
const char* const CSorvEventWizard::kMsgHeaderFailed =
    AQ_TRANSLATE_NOOP("events", "Header Load FAILED");

CSorvEventWizard::CSorvEventWizard(Mode mode, const tagEventSetup& stored,
                                   CSorvEventWizardPP1::NameTaken nameTaken, QWidget* parent,
                                   const Pictures& pictures)
    : QWizard(parent), m_stored(stored)
{
    setObjectName(QStringLiteral("eventWizard"));
    setWindowTitle(tr("Event Wizard"));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setOption(QWizard::HaveHelpButton, false);
    // Pages keep what the operator typed when going Back and Next again.
    setOption(QWizard::IndependentPages, true);

    // The event page asks nameTaken only when creating; in Edit mode the stored values are then
    // shown over every page's defaults.
    m_eventPage = new CSorvEventWizardPP1(mode == Create, std::move(nameTaken), this);
    m_techPage = new CSorvEventWizardPP2(this);
    m_freePage = new CSorvEventWizardPP3(this);
    setPage(kEventPage, m_eventPage);
    setPage(kTechPage, m_techPage);
    setPage(kFreePage, m_freePage);
    if (mode == Edit) {
        m_eventPage->showSetup(stored);
        m_techPage->showLimits(stored.tech);
        m_freePage->showLimits(stored.free);
    }
    // currentIdChanged fires on each Next and Back, so a percent set to 0 on the event page
    // disables that routine page's fields by the time the operator reaches it.
    connect(this, &QWizard::currentIdChanged, this, [this] { enableRoutinePages(); });
    loadPictures(mode, pictures);
}

void CSorvEventWizard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Event Wizard"));
    QWizard::changeEvent(event);
}

void CSorvEventWizard::loadPictures(Mode mode, const Pictures& pictures)
{
    // The default picture paths are ":/events/..." resource paths, so the resources are registered
    // before either load.
    initEventResources();
    QPixmap watermark;
    // Like a classic wizard: the watermark opens the sheet, the header marks the inner pages.
    if (watermark.load(pictures.watermark))
        m_eventPage->setPixmap(QWizard::WatermarkPixmap, watermark);
    else
        Prompts::message(this, events::eventsText(kMsgWatermarkFailed));
    // A failed header leaves both routine pages without a logo; the message names it "Banner" when
    // creating and "Header" when editing.
    QPixmap header;
    if (header.load(pictures.header)) {
        m_techPage->setPixmap(QWizard::LogoPixmap, header);
        m_freePage->setPixmap(QWizard::LogoPixmap, header);
    } else
        Prompts::message(this,
                         events::eventsText(mode == Create ? kMsgBannerFailed : kMsgHeaderFailed));
}

void CSorvEventWizard::enableRoutinePages()
{
    // Only exactly 0 disables: any other value, even a typed one outside the list, leaves the
    // fields enabled.
    m_techPage->setFieldsEnabled(m_eventPage->techPercent() != 0);
    m_freePage->setFieldsEnabled(m_eventPage->freePercent() != 0);
}

tagEventSetup CSorvEventWizard::setup() const
{
    // Starting from the stored copy is what keeps fields that readInto and the limits do not
    // touch.
    tagEventSetup s = m_stored;
    m_eventPage->readInto(s);
    s.tech = m_techPage->limits();
    s.free = m_freePage->limits();
    return s;
}
