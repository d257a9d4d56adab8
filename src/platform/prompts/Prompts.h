#pragma once
// Every message box of the station goes through here. Tests switch on the answer hook: boxes are
// then recorded instead of shown, and questions take the queued answers (No when none is queued).

#include <QString>
#include <QStringList>

class QWidget;

class Prompts
{
public:
    enum Answer
    {
        Ok,
        Yes,
        No
    };
    enum Icon
    {
        Information,
        Warning,
        Critical,
        Question
    };

    // A box with one OK button. The title is the station's name.
    static void message(QWidget* parent, const QString& text, Icon icon = Warning);
    // A Yes/No question with a question icon; Enter answers `defaultAnswer` (Yes or No).
    static Answer question(QWidget* parent, const QString& text, Answer defaultAnswer = Yes);

    // --- test hook ---------------------------------------------------------------------------
    // On: boxes are recorded, not shown, and the record starts empty. Off: boxes show again;
    // the record is kept until cleared.
    static void setTestMode(bool on);
    static bool testMode();
    static void queueAnswer(Answer answer);
    // Every text shown since the hook was switched on or last cleared, in order.
    static QStringList shown();
    static void clearShown();
    // Answers queued but not taken, and questions asked with no answer queued (answered No):
    // a test that leaves either behind did not see the dialogue it meant to drive.
    static int pendingAnswers();
    static QStringList unexpectedQuestions();
    // Forgets queued answers, shown texts and unexpected questions; the mode stays.
    static void clearTestRecord();
};
