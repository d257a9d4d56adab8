#pragma once
// The life of one in-place editor over a grid cell: Enter gives the focus back to the grid,
// Escape marks the edit cancelled first; when the editor loses the focus it reports the result
// once (no text when cancelled) and deletes itself. A button editor is one-shot: a click, Enter
// or Escape ends it, reporting no text.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace controls {

class InPlaceEditor : public QObject
{
    Q_OBJECT
public:
    using ResultText = std::function<QString()>;
    using Report = std::function<void(int row, int column, const QString* text)>;

    // Watches `editor` (and `focusPart`, the widget inside it that takes the focus); `grid`
    // takes the focus back on Enter and Escape.
    InPlaceEditor(QWidget* editor, QWidget* focusPart, QWidget* grid, int row, int column,
                  ResultText result, Report report, bool oneShot);

    int row() const { return m_row; }
    int column() const { return m_column; }
    bool cancelled() const { return m_cancelled; }
    // Ends the edit now (as losing the focus does).
    void finish();
    // The grid is going away: the edit ends without reporting to it.
    void disarm() { m_done = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_editor;
    QWidget* m_focusPart;
    QPointer<QWidget> m_grid;
    int m_row;
    int m_column;
    ResultText m_result;
    Report m_report;
    bool m_oneShot;
    bool m_cancelled = false;
    bool m_done = false;
};

} // namespace controls
