#pragma once
// Live results at the station: "Options" > "Live Results..." turns the pages on or off, picks
// the address and port, shows the address with a QR code for spectators, and can write the
// pages into a folder too. Follows the meet through LiveResults; wired by the composition
// root, adds no flow to the desks.

#include "data/MeetListener.h"
#include "web/LiveResults.h"
#include "web/LiveSettings.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CVelADOConnection;
class QWidget;

namespace web {

class LiveResultsFeature : public QObject, public MeetListener
{
public:
    // Told of what goes wrong in the background (the server cannot start at launch, the folder
    // cannot be written): a line for the status bar, never a box that stops the desk.
    using NoticeSink = std::function<void(const QString&)>;

    // Starts serving when the remembered setting says so.
    LiveResultsFeature(CVelADOConnection& c, QWidget* window, NoticeSink notice = {});

    // The menu command.
    void showDialog();
    // Applies and remembers the choices; false (said) when the server cannot listen.
    bool apply(const LiveSettings& settings);
    // Serves HTTPS with this certificate and key from now on (both empty: plain HTTP again),
    // restarting the server when it runs. A pair that cannot be used is said and changes
    // nothing; false then.
    bool useTls(const QString& certFile, const QString& keyFile);
    bool secure() const { return m_results.server().secure(); }

    LiveResults& results() { return m_results; }
    const LiveSettings& settings() const { return m_settings; }
    // The address spectators type or scan, e.g. "http://192.168.1.20:8080/" ("https://" over
    // TLS); empty when off.
    QString pageAddress() const;

    void entryAccepted(int eventId) override { m_results.entryAccepted(eventId); }
    void drawOrderChanged(int eventId) override { m_results.drawOrderChanged(eventId); }
    void eventCommandDone(int eventId) override { m_results.eventCommandDone(eventId); }
    void currentEntryChanged(int eventId) override { m_results.currentEntryChanged(eventId); }
    void scoreboardShown(const ScoreboardShown& page) override { m_results.scoreboardShown(page); }
    void deskChanged(const DeskState& state) override { m_results.deskChanged(state); }

private:
    void addMenuCommand();
    bool startServer(QString& error);

    void notice(const QString& text) const;

    LiveResults m_results;
    LiveSettings m_settings;
    QPointer<QWidget> m_window;
    NoticeSink m_notice;
};

} // namespace web
