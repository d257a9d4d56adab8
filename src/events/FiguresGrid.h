#pragma once
// The rows of the full-event figures grid and their saving: one row per entry of the routine
// by DRAW_ORDER; saving writes each row's Figure to every row of the event (both routines)
// whose "last, first" name and affiliation match it, the last matching grid row winning.

#include <QString>
#include <string>
#include <vector>

class CVelADOConnection;

struct FiguresGridRow
{
    QString draw;       // DRAW_NUMBER
    QString name;       // "LNAME, FNAME"
    QString affil;      // the affiliation's name, empty when it has none
    QString age;        // AGE_GROUP
    QString figure;     // FIGURES as "%3.3f", then as the figures rule shows what is typed
    double value = 0.0; // the score stored: FIGURES as read, then the number typed, unrounded
    int affilId = -1;
};

std::vector<FiguresGridRow> loadFiguresGrid(CVelADOConnection& c, int eventId, int routine);
// Stores each row's `value` (never its three-decimal text). 1 when stored; 0 with nothing
// changed. Each changed score is recorded with `reason`.
int saveFiguresGrid(CVelADOConnection& c, int eventId, const std::vector<FiguresGridRow>& rows,
                    const std::string& reason = std::string());
