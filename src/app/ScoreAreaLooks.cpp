#include "app/ScoreAreaLooks.h"

#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

namespace looks {

namespace {

// The face of a box that is closed to typing: an accepted or stored mark or score.
const QColor kClosedBase(220, 228, 238);

// The room a line edit gives its text: the style's contents rectangle less the text margins and
// the edit's own two pixels on either side.
int roomForText(const QLineEdit* box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = box->style()
                        ->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                        .marginsRemoved(box->textMargins());
    return r.width() - 2 * 2;
}

} // namespace

const char* const kButtonStyle =
    "QPushButton { border: 2px outset rgb(160,160,160); border-radius: 3px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #a8a8a8); }"
    "QPushButton:pressed { border-style: inset;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8a8a8, stop:1 #ffffff); }"
    "QPushButton:disabled { color: #808080; }"
    "QPushButton[latch=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #f4f4f4, stop:1 #d0d0d0); }"
    "QPushButton[latch=\"true\"]:checked { border-style: inset; background: #b8c8e0; }";

QFont boldFont(const char* face, int pixels)
{
    QFont f(QString::fromLatin1(face));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Bold);
    return f;
}

void keepTextReadableWhenClosed(QLineEdit* box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::Base, kClosedBase);
    box->setPalette(p);
}

void setFittingFont(QLineEdit* box, QFont font, const QString& widest)
{
    box->setFont(font);
    while (font.pixelSize() > 8 &&
           box->fontMetrics().horizontalAdvance(widest) + 1 > roomForText(box)) {
        font.setPixelSize(font.pixelSize() - 1);
        box->setFont(font);
    }
}

} // namespace looks
