// The monitor's list model under Qt's model tester: appends past the limit (the oldest leave in
// batches), older frames put in front, the filter changed, a reset; what it lists always the
// kept frames that pass, newest last.
#include "dialogs/FrameListModel.h"
#include "link/MessageFrames.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using consolelink::FrameDirection;

namespace {

FrameListModel::Frame frame(int k)
{
    FrameListModel::Frame f;
    f.record.wallTime = std::to_string(k);
    f.record.direction = FrameDirection::Out;
    f.record.frame = k % 3 == 0 ? consolelink::heartbeatFrame() : consolelink::setJudgesFrame(k);
    f.heartbeat = k % 3 == 0;
    return f;
}

QStringList listedTimes(const FrameListModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, FrameListModel::TimeColumn).data().toString();
    return out;
}

// The frames `from` to `to` (exclusive) that a filter showing heartbeats or not lists.
QStringList expectedTimes(int from, int to, bool heartbeats)
{
    QStringList out;
    for (int k = from; k < to; ++k)
        if (heartbeats || k % 3 != 0)
            out << QString::number(k);
    return out;
}

TEST(FrameListModel, ListsTheKeptFramesThatPassThroughEveryChange)
{
    const int limit = 20;
    FrameListModel model(limit);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int next = 100;
    for (int k = 0; k < 57; ++k) {
        model.append(frame(next++));
        // At least the newest `limit`, and never more than a tenth over.
        ASSERT_GE(model.frameCount(), std::min<std::size_t>(k + 1, limit));
        ASSERT_LE(model.frameCount(), static_cast<std::size_t>(limit + limit / 10));
        ASSERT_EQ(listedTimes(model),
                  expectedTimes(next - static_cast<int>(model.frameCount()), next, false));
    }
    EXPECT_GT(model.dropped(), 0u);

    // Older frames in front stay: the limit grows by their number.
    const int first = next - static_cast<int>(model.frameCount());
    std::vector<FrameListModel::Frame> older;
    for (int k = first - 7; k < first; ++k)
        older.push_back(frame(k));
    model.prepend(std::move(older));
    EXPECT_EQ(listedTimes(model), expectedTimes(first - 7, next, false));

    model.setFilter(true, {});
    EXPECT_EQ(listedTimes(model), expectedTimes(first - 7, next, true));
    model.setFilter(true, QStringLiteral("<soh>0003"));
    EXPECT_EQ(listedTimes(model).size(), expectedTimes(first - 7, next, true).size() -
                                             expectedTimes(first - 7, next, false).size());

    model.reset({frame(1), frame(2), frame(3)});
    EXPECT_EQ(listedTimes(model), QStringList({"3"})); // the heartbeat, as the filter asks
    EXPECT_EQ(model.dropped(), 0u);
}

} // namespace
