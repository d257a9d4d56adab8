/*
 * Turns a QTableView into a cell grid: single whole-row selection plus a focus cell whose column
 * is kept in m_focusColumn and m_anchorColumn, both -1 under kWholeRow. Arrow keys, Tab and clicks
 * move the focus cell through setFocusCell, which makes the row current and selected and redraws
 * it; paintEvent then draws a dotted frame at focusRect. Enter and clicks call the virtual
 * beginEdit, which opens nothing here: a subclass calls a create...Editor method, and each goes
 * through openEditor. openEditor keeps one editor open at a time in m_editor, wraps it in an
 * InPlaceEditor, and on its end reports through editEnded, which by default calls endEdit.
 */
#include "controls/CKtGridListCtrl.h"

#include "controls/CFlatHdrCtrl.h"
#include "controls/GridCellDelegate.h"

#include "controls/InPlaceEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

CKtGridListCtrl::CKtGridListCtrl(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new CFlatHdrCtrl(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 6, e.g. 20 pixels for a 14-pixel font.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own editing is off: an editor opens only through beginEdit and the create...Editor
    // methods.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab is handled in focusNextPrevChild
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { columnClicked(column); });
    // Scrolling the grid gives it the keyboard focus first, as a click would.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QAbstractSlider::sliderPressed, this,
                [this] { setFocus(Qt::MouseFocusReason); });
}

CKtGridListCtrl::~CKtGridListCtrl()
{
    // An editor still open loses its focus while the children are destroyed; by then there is
    // no grid left to report to.
    if (m_editor) {
        // m_editor is a QPointer, so an editor already deleted reads as null; the InPlaceEditor is
        // looked up as the editor's direct child, where openEditor puts it.
        if (auto* open = m_editor->findChild<controls::InPlaceEditor*>(QString(),
                                                                       Qt::FindDirectChildrenOnly))
            open->disarm();
    }
}

void CKtGridListCtrl::setExtendedStyle(unsigned style)
{
    m_style = style;
    // Turning kWholeRow off leaves the focus column at -1 until the next click or selectCell.
    if (has(kWholeRow))
        m_focusColumn = m_anchorColumn = -1;
    viewport()->update();
}

int CKtGridListCtrl::focusRow() const
{
    const QModelIndex current = currentIndex();
    // After clearSelection the current index stays, but its row is no longer selected, so this
    // gives -1.
    if (!current.isValid() || !selectionModel() ||
        !selectionModel()->isRowSelected(current.row(), current.parent()))
        return -1;
    return current.row();
}

void CKtGridListCtrl::selectCell(int row, int column)
{
    if (!model() || row < 0 || row >= model()->rowCount()) {
        clearSelection();
        return;
    }
    setFocusCell(row, has(kWholeRow) ? -1 : column);
    makeCellVisible(row, m_focusColumn);
}

QRect CKtGridListCtrl::focusRect() const
{
    const int row = focusRow();
    // Empty while the grid lacks the keyboard focus, no row is selected or there is no focus
    // column, so paintEvent draws nothing then.
    if (!hasFocus() || row < 0 || m_focusColumn < 0)
        return {};
    return visualRect(model()->index(row, m_focusColumn)).adjusted(2, 2, -2, -2);
}

QString CKtGridListCtrl::cellText(int row, int column) const
{
    return model() ? model()->index(row, column).data().toString() : QString();
}

void CKtGridListCtrl::makeCellVisible(int row, int column)
{
    if (!model())
        return;
    // With no focus column, or a hidden one, the first shown column stands in so scrollTo gets a
    // visible cell.
    if (column < 0 || isColumnHidden(column))
        column = shownColumn();
    // Right after a model reset the scroll range is not laid out yet; lay it out first.
    executeDelayedItemsLayout();
    scrollTo(model()->index(row, column));
}

void CKtGridListCtrl::beginEdit(int, int) {}

void CKtGridListCtrl::endEdit(int row, int, const QString*)
{
    // The focus returns first, so the redraw shows the focus rectangle again.
    setFocus(Qt::OtherFocusReason);
    updateRow(row);
}

void CKtGridListCtrl::editEnded(int row, int column, const QString* text, const EditDetails&)
{
    endEdit(row, column, text);
}

QRect CKtGridListCtrl::cellRect(int row, int column) const
{
    return model() ? visualRect(model()->index(row, column)) : QRect();
}

QWidget* CKtGridListCtrl::activeEditor() const
{
    return m_editor;
}

QWidget* CKtGridListCtrl::openEditor(QWidget* editor, QWidget* focusPart, const QRect& rect,
                                     int row, int column, std::function<QString()> result,
                                     bool oneShot, std::function<EditDetails()> details)
{
    // A second editor opening makes the first one finish first, so at most one is open at a time.
    if (m_editor) {
        // One editor at a time: the one open ends first, as losing the focus would end it.
        if (auto* open = m_editor->findChild<controls::InPlaceEditor*>(QString(),
                                                                       Qt::FindDirectChildrenOnly))
            open->finish();
    }
    editor->setGeometry(rect);
    const QString name = editorName(row, column);
    if (!name.isEmpty()) {
        editor->setAccessibleName(name);
        if (focusPart != editor)
            focusPart->setAccessibleName(name);
    }
    // Owned by `editor`, whose direct child it is, so it goes when the editor is deleted.
    new controls::InPlaceEditor(
        editor, focusPart, this, row, column, std::move(result),
        [this, details = std::move(details)](int r, int c, const QString* text) {
            m_editor = nullptr; // closed: a new editor may open from endEdit on
            // Read while the editor still lives: it is deleted once the report is made.
            EditDetails d = text && details ? details() : EditDetails{};
            // The length comes from the text itself; a cancelled edit reports 0 and the details'
            // defaults.
            d.length = text ? static_cast<int>(text->size()) : 0;
            editEnded(r, c, text, d);
        },
        oneShot);
    // Set only after the old editor was finished and the new one wired, so the end report of the
    // old one cannot clear it.
    m_editor = editor;
    editor->show();
    focusPart->setFocus(Qt::OtherFocusReason);
    return editor;
}

QWidget* CKtGridListCtrl::createTextEditor(int row, int column, const QString& text, int width)
{
    if (!has(kEditable) || !model())
        return nullptr;
    makeCellVisible(row, column);
    // Shifted one pixel up and left so the editor covers the cell's top and left lines.
    QRect r = cellRect(row, column).translated(-1, -1);
    if (width > 0)
        r.setWidth(width);
    auto* edit = new QLineEdit(text, viewport());
    edit->setObjectName(QStringLiteral("cellEditor"));
    edit->setAccessibleName(QStringLiteral("Cell editor"));
    edit->selectAll();
    return openEditor(edit, edit, r, row, column, [edit] { return edit->text(); });
}

QWidget* CKtGridListCtrl::createComboEditor(int row, int column, const QStringList& items,
                                            bool editable, int width)
{
    if (!has(kEditable) || !model())
        return nullptr;
    makeCellVisible(row, column);
    QRect r = cellRect(row, column).translated(-1, -1);
    if (width > 0)
        r.setWidth(width);
    auto* combo = new QComboBox(viewport());
    combo->setAccessibleName(QStringLiteral("Cell choice"));
    combo->setEditable(editable);
    combo->addItems(items);
    // With no entry chosen, a non-editable box reports empty text.
    combo->setCurrentIndex(-1);
    // About 150 pixels of list: rows 20 pixels high show 7 entries; the inner qMax keeps a
    // zero-height cell from dividing by zero.
    combo->setMaxVisibleItems(qMax(1, 150 / qMax(1, r.height())));
    return openEditor(
        combo, combo, r, row, column,
        [combo] {
            // The chosen entry; in an editable box what is typed there.
            return combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText()
                                                                     : QString();
        },
        false,
        [combo] {
            EditDetails d;
            d.comboIndex = combo->currentIndex();
            return d;
        });
}

QWidget* CKtGridListCtrl::createSpinnerEditor(int row, int column, int lower, int upper,
                                              const QString& text, int width)
{
    if (!has(kEditable) || !model())
        return nullptr;
    makeCellVisible(row, column);
    QRect r = cellRect(row, column).translated(-1, -1);
    if (width > 0)
        r.setWidth(width);
    auto* spin = new QSpinBox(viewport());
    spin->setAccessibleName(QStringLiteral("Cell number"));
    spin->setRange(lower, upper);
    // Text that is not a number gives 0, which the spin box then clamps into its range, e.g. 1 for
    // a range of 1 to 9.
    spin->setValue(text.toInt());
    spin->selectAll();
    return openEditor(spin, spin, r, row, column, [spin] { return spin->text(); });
}

QWidget* CKtGridListCtrl::createButtonEditor(int row, int column, const QString& caption,
                                             int buttonWidth)
{
    if (!has(kEditable) || !model())
        return nullptr;
    makeCellVisible(row, column);
    const QRect cell = cellRect(row, column);
    const int w = buttonWidth > 0 ? buttonWidth : 17;
    // Right-aligned inside the cell: for a cell with right edge 99, top 20 and height 20, and the
    // default width 17, the button spans x 81 to 97 at y 21, 17 pixels high.
    const QRect r(cell.right() - w - 1, cell.top() + 1, w, cell.height() - 3);
    auto* button = new QPushButton(caption, viewport());
    button->setAccessibleName(caption.isEmpty() ? QStringLiteral("Cell button") : caption);
    return openEditor(
        button, button, r, row, column, [] { return QString(); }, true);
}

QWidget* CKtGridListCtrl::createDateTimeEditor(int row, int column, const QString& format,
                                               const QDateTime& initial, int width)
{
    if (!has(kEditable) || !model())
        return nullptr;
    makeCellVisible(row, column);
    // Two pixels larger than the cell on the top and left and one on the right and bottom.
    QRect r = cellRect(row, column).adjusted(-2, -2, 1, 1);
    if (width > 0)
        r.setWidth(width);
    auto* picker = new QDateTimeEdit(initial, viewport());
    picker->setAccessibleName(QStringLiteral("Cell date and time"));
    picker->setDisplayFormat(format);
    picker->setCalendarPopup(true);
    return openEditor(
        picker, picker, r, row, column, [picker] { return picker->text(); }, false,
        [picker] {
            EditDetails d;
            d.dateTime = picker->dateTime();
            return d;
        });
}

void CKtGridListCtrl::columnClicked(int) {}

QString CKtGridListCtrl::editorName(int, int) const
{
    return {};
}

void CKtGridListCtrl::setFocusCell(int row, int column)
{
    m_focusColumn = m_anchorColumn = column;
    // Without a focus column the current index sits on the first shown column; ClearAndSelect with
    // Rows replaces any selection with the whole row.
    const QModelIndex at = model()->index(row, column >= 0 ? column : shownColumn());
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
    updateRow(row);
}

int CKtGridListCtrl::shownColumn() const
{
    const QHeaderView* header = horizontalHeader();
    // Visual order, so a moved column that is shown first wins; with every column hidden or none
    // at all, column 0 is returned.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            return column;
    }
    return 0;
}

void CKtGridListCtrl::updateRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    // Column 0's rectangle gives the row's top and height; the whole viewport width is repainted,
    // so the focus frame in any column is redrawn.
    const QRect first = visualRect(model()->index(row, 0));
    viewport()->update(QRect(0, first.top(), viewport()->width(), first.height()));
}

bool CKtGridListCtrl::moveFocusColumn(int step)
{
    const int row = focusRow();
    if (has(kWholeRow) || row < 0 || m_focusColumn < 0)
        return false;
    const int target = m_focusColumn + step;
    // Example with kRowHeader: a focus cell in column 1 moved by -1 targets 0, which is below
    // firstKeyColumn, so nothing moves and false is returned.
    if (target < firstKeyColumn() || target >= model()->columnCount())
        return false;
    // A keyboard move selects the neighbouring cell; it never begins editing.
    clearSelection();
    makeCellVisible(row, target);
    setFocusCell(row, target);
    return true;
}

void CKtGridListCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool sideways = event->key() == Qt::Key_Right || event->key() == Qt::Key_Left;
    // Under kWholeRow, Left and Right go to QTableView, which scrolls a wide row instead of moving
    // a focus cell.
    if (sideways && has(kWholeRow)) {
        // No focus cell to move: the list's own handling scrolls a wide row into view.
        QTableView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
        moveFocusColumn(+1);
        event->accept();
        return;
    case Qt::Key_Left:
        moveFocusColumn(-1);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!has(kGridHandlesEnter)) {
            event->ignore(); // the dialog's default button takes it
            return;
        }
        // Editing starts only with a selected row and a focus column; Enter is accepted either
        // way, so it never reaches the dialog while the grid owns it.
        if (has(kEditable) && focusRow() >= 0 && m_focusColumn >= 0)
            beginEdit(focusRow(), m_focusColumn);
        event->accept();
        return;
    case Qt::Key_Escape:
        clearSelection();
        event->ignore(); // and on to the dialog
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

// Tab and Shift+Tab move the focus cell like Right and Left; where the cell cannot move further
// they move the keyboard focus on, so the grid is never a trap.
bool CKtGridListCtrl::focusNextPrevChild(bool next)
{
    if (moveFocusColumn(next ? +1 : -1))
        return true;
    // Returning false from moveFocusColumn, e.g. at the last column, lets QWidget move the focus
    // to the next widget.
    return QWidget::focusNextPrevChild(next);
}

void CKtGridListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid()) {
        // A press outside every cell forgets the anchor, so kAnchorRowClick no longer applies
        // until a cell is clicked again.
        m_anchorColumn = -1;
        QTableView::mousePressEvent(event);
        return;
    }
    const int row = at.row();
    const int column = at.column();
    const bool rowSelected = focusRow() == row;
    if (event->button() == Qt::RightButton) {
        QTableView::mousePressEvent(event);
        // A right click moves the focus column to the clicked cell but never begins editing.
        if (!has(kWholeRow) && !(rowSelected && column == m_focusColumn))
            m_focusColumn = m_anchorColumn = column;
        updateRow(row);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Checked before the base press changes the selection: the first click on a row only makes the
    // focus cell, and a second click on that same cell begins editing.
    const bool wasFocusCell = rowSelected && (has(kWholeRow) || column == m_focusColumn ||
                                              (has(kAnchorRowClick) && m_anchorColumn == 0));
    QTableView::mousePressEvent(event); // selects the row; keeps double-click tracking
    setFocusCell(row, has(kWholeRow) ? -1 : column);
    if (has(kEditable) && (has(kEditOnAnyClick) || wasFocusCell))
        beginEdit(row, column);
}

void CKtGridListCtrl::wheelEvent(QWheelEvent* event)
{
    // Scrolling with the wheel takes the focus, as a click or the scroll bars do.
    setFocus(Qt::MouseFocusReason);
    QTableView::wheelEvent(event);
}

void CKtGridListCtrl::paintEvent(QPaintEvent* event)
{
    // Drawn after the cells so the dotted frame lies on top; the -1 keeps its right and bottom
    // lines inside the rectangle.
    QTableView::paintEvent(event);
    const QRect r = focusRect();
    if (r.isEmpty())
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void CKtGridListCtrl::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // focusRect depends on hasFocus, so the focus row is redrawn to show the frame when the focus
    // comes in.
    updateRow(focusRow());
}

void CKtGridListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Redraws the focus row so its frame disappears once the grid has lost the focus.
    updateRow(focusRow());
}
