#pragma once
// The event picker shared by Open, Edit, Copy and Delete. The caller sets the title, the button
// captions and which buttons are shown, and fills the list; the action button or a double-click
// closes with OK and the chosen EVENT_ID. What Delete does is the caller's (see setDeleteHandler).

#include "events/EventStore.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class CKtGridListCtrl;
class QPushButton;

namespace controls {
class GridTableModel;
}

class CSorvOpenEventDlg : public QDialog
{
    Q_OBJECT
public:
    static const char* const kMsgSelectToOpen;
    static const char* const kMsgSelectToDelete;

    explicit CSorvOpenEventDlg(QWidget* parent = nullptr);

    // English sources (QT_TRANSLATE_NOOP("CSorvOpenEventDlg", ...)), shown in the installed
    // language; the buttons' accessible names stay English.
    void setCaptions(const char* title, const char* action, const char* cancel, const char* del);
    // A hidden button is also disabled.
    void showButtons(bool action, bool cancel, bool del);
    // Clears the list and fills it again; the active event's row is drawn on yellow.
    void setRows(const std::vector<events::EventRow>& rows);
    // Called with the selected row's EVENT_ID when the delete button is pressed on a selection.
    void setDeleteHandler(std::function<void(int eventId)> handler);

    // The chosen EVENT_ID after OK; -1 otherwise.
    int chosenEventId() const { return m_chosenId; }

protected:
    void changeEvent(QEvent* event) override;

private:
    static QStringList headers();
    void retranslate();
    int selectedEventId() const;
    void choose(int eventId);
    void onAction();
    void onDelete();

    CKtGridListCtrl* m_list = nullptr;
    controls::GridTableModel* m_model = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_delete = nullptr;
    std::function<void(int)> m_deleteHandler;
    std::array<const char*, 4> m_captions{}; // title, action, cancel, delete
    int m_chosenId = -1;
};
