/*
 * Shows message boxes and Yes/No boxes. When the process-wide test hook is on, it instead records
 * each text and hands out queued answers in order, showing nothing. All of the hook's state lives
 * in one function-local static reached through hook().
 */
#include "platform/prompts/Prompts.h"

#include <QMessageBox>
#include <deque>

namespace {
// Test hook state: the seam is process-wide by design, like the message boxes themselves.
struct Hook
{
    bool on = false;
    std::deque<Prompts::Answer> answers;
    QStringList shown;
    QStringList unexpected;
};
Hook& hook()
{
    static Hook h;
    return h;
}

QMessageBox::Icon toIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Information:
        return QMessageBox::Information;
    case Prompts::Critical:
        return QMessageBox::Critical;
    case Prompts::Question:
        return QMessageBox::Question;
    case Prompts::Warning:
        // Warning, and any value not listed, falls through to the warning icon.
        break;
    }
    return QMessageBox::Warning;
}
} // namespace

void Prompts::message(QWidget* parent, const QString& text, Icon icon)
{
    if (hook().on) {
        hook().shown << text;
        return;
    }
    QMessageBox box(toIcon(icon), QStringLiteral("Aquavox"), text, QMessageBox::Ok, parent);
    box.setAccessibleName(QStringLiteral("Aquavox message"));
    box.exec();
}

Prompts::Answer Prompts::question(QWidget* parent, const QString& text, Answer defaultAnswer)
{
    if (hook().on) {
        hook().shown << text;
        if (hook().answers.empty()) {
            // A question with no queued answer is logged as unexpected and answered No, so a test
            // can find it afterwards.
            hook().unexpected << text;
            return No;
        }
        Answer a = hook().answers.front();
        hook().answers.pop_front();
        return a;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Aquavox"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setAccessibleName(QStringLiteral("Aquavox question"));
    // Any default other than No, Ok included, makes Yes the default button.
    box.setDefaultButton(defaultAnswer == No ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

void Prompts::setTestMode(bool on)
{
    // Switching off keeps the record, so a check after the test's own clean-up can read it.
    if (on)
        hook() = Hook{};
    hook().on = on;
}

void Prompts::clearTestRecord()
{
    const bool on = hook().on;
    // Resets everything by assigning a fresh Hook, then puts back the saved mode.
    hook() = Hook{};
    hook().on = on;
}

bool Prompts::testMode()
{
    return hook().on;
}

void Prompts::queueAnswer(Answer answer)
{
    // question() takes the queued answers first in, first out.
    hook().answers.push_back(answer);
}

QStringList Prompts::shown()
{
    return hook().shown;
}

void Prompts::clearShown()
{
    hook().shown.clear();
}

int Prompts::pendingAnswers()
{
    return static_cast<int>(hook().answers.size());
}

QStringList Prompts::unexpectedQuestions()
{
    return hook().unexpected;
}
