#pragma once
// A shown top-level window holding one tab window with captioned pages.

#include "controls/CKtTabWndBase.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class TabWndFixture : public ::testing::Test
{
protected:
    // Puts `tabs` in a window of the given size with one page per caption; each page holds a
    // line edit named "edit<i>". The window is shown and active.
    template <class T> T* make(const QStringList& captions, QSize size = QSize(500, 200))
    {
        m_top = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_top.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new T(m_top.get());
        layout->addWidget(tabs);
        for (int i = 0; i < captions.size(); ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            auto* edit = new QLineEdit(page);
            edit->setObjectName(QStringLiteral("edit%1").arg(i));
            tabs->addTab(page, captions[i]);
        }
        m_top->resize(size);
        m_top->show();
        m_top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_top.get()));
        return tabs;
    }

    static QStringList captions(int n)
    {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << QStringLiteral("Tab %1").arg(i);
        return list;
    }

    QWidget* top() const { return m_top.get(); }

private:
    std::unique_ptr<QWidget> m_top;
};
