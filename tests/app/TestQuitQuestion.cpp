// The quit question at the real window, worked with a real key on the real message box.
#include "MainWindowFixture.h"

#include "app/CSorvDlg.h"
#include "support/ModalDialogs.h"

#include <QMessageBox>
#include <QTest>

namespace {

using QuitQuestion = MainWindowFixture;

// One stray Enter on the quit question keeps the station running.
TEST_F(QuitQuestion, EnterAnswersNo)
{
    CSorvDlg w(dbPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Prompts::setTestMode(false); // the real box, worked by a real key
    QString asked;
    whenModal(QString(), [&asked](QWidget* box) {
        asked = static_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const bool closed = w.close();
    Prompts::setTestMode(true);
    EXPECT_EQ(asked, "Are you sure you want to quit Aquavox?");
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
