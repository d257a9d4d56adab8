// Under a desktop locale that writes 8,5 the database still stores and reads 8.5.
#include "platform/velado/CVelADORecordset.h"
#include "support/TempDatabase.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

// setlocale returns null when the locale is not installed, so the test is skipped instead of
// failing.
class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    // Restoring "C" keeps the comma locale out of later tests in the same process.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// A double 8.5 is written and read back as text, and text "12.75" is written and read back as a
// double. Both must use a point, whatever the process locale.
TEST_F(CommaLocale, DoublesStoreAndReadWithAPoint)
{
    TempDatabase db;
    CVelADORecordset rs;
    ASSERT_TRUE(rs.Open("SELECT * FROM DRAW_ORDERS", db.conn().GetConnection()));
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.SetData("FIGURES", 8.5));
    ASSERT_TRUE(rs.SetData("AGE_GROUP", "12.75")); // text that looks like a number
    ASSERT_TRUE(rs.Update());
    std::string text;
    double value = 0;
    ASSERT_TRUE(rs.GetData("FIGURES", text));
    EXPECT_EQ(text, "8.5");
    ASSERT_TRUE(rs.GetData("AGE_GROUP", value));
    EXPECT_DOUBLE_EQ(value, 12.75);
}

} // namespace
