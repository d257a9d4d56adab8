#pragma once
// "File" > "Meet Details...": edits the meet's name, venue and days in the meet file. Adds its
// command at the top of the File menu.

#include <QObject>
#include <QPointer>
#include <functional>

class CVelADOConnection;
class QWidget;
struct MeetDetails;

namespace events {

class MeetDetailsCommand : public QObject
{
    Q_OBJECT
public:
    // `changed` is told after new details are stored (the live pages follow them).
    MeetDetailsCommand(CVelADOConnection& c, QWidget* window, std::function<void()> changed);

    // The menu command.
    void showDialog();
    // Stores the details; false (said over `parent`) when they could not be stored.
    bool save(const MeetDetails& details, QWidget* parent);

private:
    CVelADOConnection& m_conn;
    QPointer<QWidget> m_window;
    std::function<void()> m_changed;
};

} // namespace events
