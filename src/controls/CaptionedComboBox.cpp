#include "controls/CaptionedComboBox.h"

#include <QAbstractItemView>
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
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(caption);
}

} // namespace controls
