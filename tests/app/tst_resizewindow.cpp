// SPDX-License-Identifier: GPL-3.0-or-later
// Screen scaling: the factor and what one pass does to a widget's children.
#include "platform/screenmetrics.h"
#include "ui/resizewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestResizeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Puts the width override back to 0 after every test row, so a width set by one row cannot
    // carry into the next row or into another test function.
    void cleanup() { ScreenMetrics::setWidthOverride(0); }

    void scaleFactor_data();
    void scaleFactor();
    void childGeometryAndFont_data();
    void childGeometryAndFont();
    void pictureIsScaledIgnoringAspect();
    void onlyDirectChildrenAreScaled();
    void nullWidgetIsIgnored();
};

void TestResizeWindow::scaleFactor_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("factor");
    // The 2560 row expects the factor to stay at 1.0 above 1920 rather than grow, while narrower
    // widths expect width / 1920.
    QTest::newRow("1920") << 1920 << 1.0f;
    QTest::newRow("2560") << 2560 << 1.0f;
    QTest::newRow("1366") << 1366 << 1366.0f / 1920.0f;
    QTest::newRow("1280") << 1280 << 1280.0f / 1920.0f;
    QTest::newRow("800") << 800 << 800.0f / 1920.0f;
}

void TestResizeWindow::scaleFactor()
{
    QFETCH(int, width);
    QFETCH(float, factor);
    ScreenMetrics::setWidthOverride(width);
    QCOMPARE(resizeWindow::scaleFactor(), factor);
    // QCOMPARE on floats allows a relative fuzz, so the 1366 row also pins the factor to within
    // 1e-7 of a fixed value.
    if (width == 1366) {
        QVERIFY(qAbs(resizeWindow::scaleFactor() - 0.71145833f) < 1e-7f);
    }
}

void TestResizeWindow::childGeometryAndFont_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    QTest::addColumn<QSize>("parentAfter");
    QTest::addColumn<double>("pointSize");

    // Truncated, never rounded: 20 * 0.7114583 = 14.23 -> 14, 50 * 0.7114583 = 35.57 -> 35.
    QTest::newRow("1366") << 1366 << QRect(10, 20, 100, 50) << QRect(7, 14, 71, 35)
                          << QSize(790, 371) << 12.0 * 1366 / 1920;
    // At 1280 the factor is 2/3: 10, 20, 100 and 50 become 6.67, 13.33, 66.67 and 33.33 and
    // truncate to 6, 13, 66 and 33. The parent's 1111 x 522 becomes 740 x 348, and the 12 pt font
    // becomes exactly 8.
    QTest::newRow("1280") << 1280 << QRect(10, 20, 100, 50) << QRect(6, 13, 66, 33)
                          << QSize(740, 348) << 8.0;
    // At 1920 the factor is 1.0, so the geometry, the parent's size and the font must all come out
    // unchanged.
    QTest::newRow("1920 changes nothing")
        << 1920 << QRect(10, 20, 100, 50) << QRect(10, 20, 100, 50) << QSize(1111, 522) << 12.0;
}

void TestResizeWindow::childGeometryAndFont()
{
    QFETCH(int, screen);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    QFETCH(QSize, parentAfter);
    QFETCH(double, pointSize);
    ScreenMetrics::setWidthOverride(screen);

    QWidget page;
    // The page's own size is scaled as well, which the parentAfter column checks.
    page.resize(1111, 522);
    auto *child = new QPushButton(QStringLiteral("x"), &page);
    child->setGeometry(before);
    QFont font = child->font();
    // A fixed point size gives each row a known font to scale, whatever the platform's default is.
    font.setPointSizeF(12.0);
    child->setFont(font);

    resizeWindow::resizeUI(&page);
    QCOMPARE(child->geometry(), after);
    QCOMPARE(page.size(), parentAfter);
    QVERIFY2(qAbs(child->font().pointSizeF() - pointSize) < 0.01,
             qPrintable(QString::number(child->font().pointSizeF())));
}

void TestResizeWindow::pictureIsScaledIgnoringAspect()
{
    ScreenMetrics::setWidthOverride(1366);
    QWidget page;
    auto *label = new QLabel(&page);
    QPixmap picture(48, 52);
    picture.fill(Qt::red);
    label->setPixmap(picture);
    auto *empty = new QLabel(&page); // no picture: left alone

    resizeWindow::resizeUI(&page);
    // At 1366, 48 x 52 gives 34.15 x 36.996; both sides are truncated, so 36.996 becomes 36 rather
    // than 37.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(34, 36));
    QVERIFY(empty->pixmap(Qt::ReturnByValue).isNull());
}

void TestResizeWindow::onlyDirectChildrenAreScaled()
{
    ScreenMetrics::setWidthOverride(1280);
    QWidget page;
    auto *group = new QWidget(&page);
    group->setGeometry(30, 30, 300, 300);
    auto *inner = new QPushButton(group);
    inner->setGeometry(30, 30, 90, 60);

    resizeWindow::resizeUI(&page);
    // At 2/3 the group's 30, 30, 300, 300 becomes 20, 20, 200, 200, while the button inside it
    // keeps its geometry: one pass reaches only the page's direct children.
    QCOMPARE(group->geometry(), QRect(20, 20, 200, 200));
    QCOMPARE(inner->geometry(), QRect(30, 30, 90, 60));
}

void TestResizeWindow::nullWidgetIsIgnored()
{
    ScreenMetrics::setWidthOverride(1366);
    // The test passes if the call returns without crashing; there is nothing to compare.
    resizeWindow::resizeUI(nullptr);
}

QTEST_MAIN(TestResizeWindow)
#include "tst_resizewindow.moc"
