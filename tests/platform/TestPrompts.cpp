// The message seam's test record: what a test queued and did not use, and the questions it did
// not expect, are both kept past the test's own clean-up so the run can fail on them.
#include "platform/prompts/Prompts.h"

#include <gtest/gtest.h>

namespace {

TEST(Prompts, QueuedAnswersAreTakenInOrderAndLeftoversCounted)
{
    Prompts::setTestMode(true);
    Prompts::queueAnswer(Prompts::Yes);
    Prompts::queueAnswer(Prompts::No);
    Prompts::queueAnswer(Prompts::Yes);
    EXPECT_EQ(Prompts::question(nullptr, QStringLiteral("First?")), Prompts::Yes);
    EXPECT_EQ(Prompts::question(nullptr, QStringLiteral("Second?")), Prompts::No);
    EXPECT_EQ(Prompts::pendingAnswers(), 1);
    EXPECT_TRUE(Prompts::unexpectedQuestions().isEmpty());
    Prompts::clearTestRecord();
    EXPECT_EQ(Prompts::pendingAnswers(), 0);
    Prompts::setTestMode(false);
}

TEST(Prompts, AQuestionWithNoAnswerQueuedIsNoAndRecordedAsUnexpected)
{
    Prompts::setTestMode(true);
    Prompts::message(nullptr, QStringLiteral("Note"));
    EXPECT_EQ(Prompts::question(nullptr, QStringLiteral("Quit?")), Prompts::No);
    Prompts::setTestMode(false); // a fixture's tear-down
    EXPECT_EQ(Prompts::unexpectedQuestions(), QStringList{QStringLiteral("Quit?")});
    EXPECT_EQ(Prompts::shown(), (QStringList{QStringLiteral("Note"), QStringLiteral("Quit?")}));
    Prompts::clearTestRecord();
    EXPECT_TRUE(Prompts::unexpectedQuestions().isEmpty());
}

} // namespace
