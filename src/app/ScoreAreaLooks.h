#pragma once
// How the score area looks: its colours, the faces of its buttons, and the fonts and palettes
// of its boxes. Widget styling only, shared by the area's construction and its drawing.

#include <QColor>
#include <QFont>

class QLineEdit;
class QString;

namespace looks {

inline const QColor kSilver(192, 192, 192);
inline const QColor kNavy(0, 0, 128);
inline const QColor kRed(255, 0, 0);      // a stopped clock
inline const QColor kGreen(0, 255, 0);    // a running clock
inline const QColor kYellow(255, 255, 0); // the deck clock armed

// Raised, shaded button faces; the routine latches shade more softly and show their pressed
// state.
extern const char* const kButtonStyle;

QFont boldFont(const char* face, int pixels);
// A closed box keeps its text in full contrast (not the greyed text of a disabled box) and
// shows it is closed by its face instead.
void keepTextReadableWhenClosed(QLineEdit* box);
// Gives the box `font`, a pixel smaller at a time until the widest text it shows (and the
// cursor after it) fits whole: a mark of 10.0 must never scroll to read "0.0". Metrics are
// those of the screen's scale, so the fit holds at any scale factor.
void setFittingFont(QLineEdit* box, QFont font, const QString& widest);

} // namespace looks
