#include "controls/CaptionedComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace controls {

namespace {

constexpr const char* kNamedByCaption = "namedByCaption";

class CaptionedComboAccessible : public QAccessibleWidget
{
public:
    explicit CaptionedComboAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    // The name is the accessible name (the caption); the value is what the box shows.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    // As Qt's own drop-down: the list of choices first, then the text field of an editable box.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0 && box()->view())
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = box()->isEditable();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* captionedComboFactory(const QString&, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && box->property(kNamedByCaption).toBool())
        return new CaptionedComboAccessible(box);
    return nullptr;
}

} // namespace

void nameByCaption(QComboBox* box, const QString& caption)
{
    // Factories installed later are asked first, so this one answers before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(captionedComboFactory);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(kNamedByCaption, true);
    // An interface made before (naming a widget may make one) is dropped for this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<CaptionedComboAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    box->setAccessibleName(caption);
    // A choice made with the arrow keys (the list closed) is announced as the list's chosen
    // entry: the list's current row follows the box, and the entry takes the focus event that
    // screen readers speak, the caption staying the box's name.
    if (!box->property("announcesChoice").toBool()) {
        box->setProperty("announcesChoice", true);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box](int index) {
            QAbstractItemView* view = box->view();
            if (!view || index < 0 || !box->hasFocus() || view->isVisible())
                return;
            const QModelIndex at =
                box->model()->index(index, box->modelColumn(), box->rootModelIndex());
            view->setCurrentIndex(at);
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
            QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
            QAccessibleInterface* entry = table ? table->cellAt(at.row(), 0) : nullptr;
            if (!entry)
                return;
            QAccessibleEvent chosen(entry, QAccessible::Selection);
            QAccessible::updateAccessibility(&chosen);
        });
    }
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(caption);
}

} // namespace controls
