// A list with room in place: its elements in order across the move to the heap, and after clearing.
#include "expr/InlineList.h"

#include <QtTest>

// Fills a list with room for four elements to counts on both sides of that limit and reads it back
// by iteration, index, front and back. The second test clears a list that has outgrown its room
// and fills it again.
class InlineListTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsOrder_data();
    void keepsOrder();
    void reusedAfterClear();
};

namespace {

// The row counts are derived from this, so they stay around the limit if it changes.
constexpr std::size_t kRoom = 4;

} // namespace

void InlineListTest::keepsOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("room less one") << int(kRoom) - 1;
    QTest::newRow("room filled") << int(kRoom);
    QTest::newRow("one past the room") << int(kRoom) + 1;
    QTest::newRow("well past the room") << 3 * int(kRoom) + 2;
}

void InlineListTest::keepsOrder()
{
    QFETCH(int, count);
    InlineList<int, kRoom> list;
    for (int i = 0; i < count; ++i)
        list.push_back(10 * i);
    QCOMPARE(list.size(), std::size_t(count));
    QCOMPARE(list.empty(), count == 0);
    int expected = 0;
    for (int value : list) {
        QCOMPARE(value, expected);
        expected += 10;
    }
    // The loop alone would also pass if iteration stopped early. With five elements this must have
    // reached 50.
    QCOMPARE(expected, 10 * count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(list[std::size_t(i)], 10 * i);
    if (count > 0) {
        QCOMPARE(list.front(), 0);
        QCOMPARE(list.back(), 10 * (count - 1));
    }
}

void InlineListTest::reusedAfterClear()
{
    InlineList<int, kRoom> list;
    for (int i = 0; i < 10; ++i)
        list.push_back(i);
    // The second filling starts at 100, so leftovers from 0 to 9 would be noticed.
    list.clear();
    QVERIFY(list.empty());
    // Refilled past the room again: the old heap elements must not show.
    for (int i = 0; i < int(kRoom) + 2; ++i)
        list.push_back(100 + i);
    QCOMPARE(list.size(), kRoom + 2);
    for (int i = 0; i < int(kRoom) + 2; ++i)
        QCOMPARE(list[std::size_t(i)], 100 + i);
    list.clear();
    list.push_back(7);
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(*list.begin(), 7);
}

QTEST_MAIN(InlineListTest)
#include "tst_inlinelist.moc"
