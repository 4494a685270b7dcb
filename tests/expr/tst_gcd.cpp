// Greatest common divisor of two integers, with signs, zeros and the int limits.
#include "expr/Gcd.h"

#include <QtTest>

#include <climits>

class GcdTest : public QObject
{
    Q_OBJECT

private slots:
    void gcd_data();
    void gcd();
};

void GcdTest::gcd_data()
{
    // clang-format off
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("divisor");
    QTest::newRow("coprime") << 9 << 4 << 1;
    QTest::newRow("common factor") << 12 << 18 << 6;
    QTest::newRow("negative second") << 12 << -18 << 6;
    QTest::newRow("both negative") << -12 << -18 << 6;
    QTest::newRow("zero first") << 0 << -7 << 7;
    QTest::newRow("zero second") << -7 << 0 << 7;
    QTest::newRow("both zero") << 0 << 0 << 0;
    QTest::newRow("equal") << 5 << 5 << 5;
    QTest::newRow("int maximum") << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("int minimum and two") << INT_MIN << 2 << 2;
    // The magnitude of INT_MIN does not fit an int: the result saturates.
    QTest::newRow("int minimum alone") << INT_MIN << 0 << INT_MAX;
    QTest::newRow("int minimum twice") << INT_MIN << INT_MIN << INT_MAX;
    // clang-format on
}

void GcdTest::gcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, divisor);
    QCOMPARE(Gcd(a, b), divisor);
}

QTEST_MAIN(GcdTest)
#include "tst_gcd.moc"
