#include <QWidget>
#include <QApplication>
#include <gtest/gtest.h>

// The harness itself: a QApplication exists and widgets can be made offscreen.
TEST(Harness, RunsWidgetsOffscreen)
{
    ASSERT_NE(QApplication::instance(), nullptr);
    QWidget w;
    w.show();
    EXPECT_TRUE(w.isVisible());
}
