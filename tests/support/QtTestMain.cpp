// GoogleTest main for widget tests: one QApplication on the offscreen platform, C numbers, and a
// check after every test that the message seam was driven exactly as the test meant.
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// A test that queued an answer nobody asked for, or met a question it queued no answer for,
// fails: either way it did not see the dialogue it believes it checked.
class PromptsAudit : public testing::EmptyTestEventListener
{
public:
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const int pending = Prompts::pendingAnswers();
        const QStringList unexpected = Prompts::unexpectedQuestions();
        Prompts::clearTestRecord();
        if (pending == 0 && unexpected.isEmpty())
            return;
        m_failed = true;
        std::cerr << "FAILED " << test.test_suite_name() << '.' << test.name() << ": ";
        if (pending)
            std::cerr << pending << " queued answer(s) never taken. ";
        for (const QString& q : unexpected)
            std::cerr << "unexpected question \"" << q.toStdString() << "\". ";
        std::cerr << '\n';
    }
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    auto* audit = new PromptsAudit; // owned by GoogleTest's listener list
    testing::UnitTest::GetInstance()->listeners().Append(audit);
    const int result = RUN_ALL_TESTS();
    return audit->failed() ? 1 : result;
}
