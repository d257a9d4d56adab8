#pragma once
// The three-page event wizard. It edits a draft of the event's setup and hands it over only
// after every page has validated: read setup() once exec() returned Accepted.

#include "data/Records.h"
#include "events/CSorvEventWizardPP1.h"

#include <QString>
#include <QWizard>

class CSorvEventWizardPP2;
class CSorvEventWizardPP3;

// Where the wizard's two pictures come from; a path that does not load is reported and skipped.
struct EventWizardPictures
{
    QString watermark = QStringLiteral(":/events/watermark.png");
    QString header = QStringLiteral(":/events/header.png");
};

class CSorvEventWizard : public QWizard
{
    Q_OBJECT
public:
    enum Mode
    {
        Create,
        Edit
    };
    enum PageId
    {
        kEventPage = 0,
        kTechPage = 1,
        kFreePage = 2
    };

    using Pictures = EventWizardPictures;

    // Create: the pages start from their defaults and the name must be new (`nameTaken`).
    // Edit: the pages show `stored`; the name is not checked.
    CSorvEventWizard(Mode mode, const tagEventSetup& stored,
                     CSorvEventWizardPP1::NameTaken nameTaken, QWidget* parent = nullptr,
                     const Pictures& pictures = Pictures());

    // The draft with the pages' values; fields the pages do not show keep their stored values.
    tagEventSetup setup() const;

    static const char* const kMsgWatermarkFailed;
    static const char* const kMsgBannerFailed; // creating
    static const char* const kMsgHeaderFailed; // editing

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadPictures(Mode mode, const Pictures& pictures);
    void enableRoutinePages();

    tagEventSetup m_stored;
    CSorvEventWizardPP1* m_eventPage = nullptr;
    CSorvEventWizardPP2* m_techPage = nullptr;
    CSorvEventWizardPP3* m_freePage = nullptr;
};
