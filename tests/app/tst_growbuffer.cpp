// The growable buffer: zero fill, kept contents, spare room and heap exhaustion.
#include "app/GrowBuffer.h"
#include "support/MessageBoxRecorder.h"

#include <QtTest>

#include <cstring>

namespace {
void *FailingAllocator(std::size_t)
{
    return nullptr;
}

void Fill(GrowBuffer &buffer, unsigned char first)
{
    for (int i = 0; i < buffer.size; ++i)
        buffer.data[i] = static_cast<unsigned char>(first + i);
}

bool IsZero(const unsigned char *bytes, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}
} // namespace

class TestGrowBuffer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetBufferAllocatorForTests(nullptr); }

    void resize_data()
    {
        // clang-format off
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("kept"); // leading bytes carried over

        QTest::newRow("grow 40 to 80 keeping") << 40 << 80 << 1 << 40;
        QTest::newRow("grow 40 to 80 without keep") << 40 << 80 << 0 << 0;
        QTest::newRow("keep flag other than 1") << 40 << 80 << 2 << 0;
        QTest::newRow("shrink 80 to 20 keeping") << 80 << 20 << 1 << 20;
        QTest::newRow("to zero bytes") << 80 << 0 << 1 << 0;
        QTest::newRow("from zero-size block") << 0 << 24 << 1 << 0;
        QTest::newRow("same size keeping") << 32 << 32 << 1 << 32;
        // clang-format on
    }

    void resize()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(int, keep);
        QFETCH(int, kept);
        GrowBuffer buffer;
        QVERIFY(ResizeBuffer(buffer, oldSize, 0));
        QVERIFY(buffer.data);
        Fill(buffer, 1);
        buffer.count = 5;

        QVERIFY(ResizeBuffer(buffer, newSize, keep));
        QVERIFY(buffer.data);
        QCOMPARE(buffer.size, newSize);
        QCOMPARE(buffer.count, 0);
        for (int i = 0; i < kept; ++i)
            QCOMPARE(int(buffer.data[i]), (1 + i) & 0xff);
        QVERIFY(IsZero(buffer.data, kept, newSize));
        // The spare room is there to be written (ASan checks the bounds).
        std::memset(buffer.data + newSize, 0xab, 16);
    }

    void firstResizeOfAnEmptyBuffer()
    {
        GrowBuffer buffer;
        QVERIFY(!buffer.data);
        QVERIFY(ResizeBuffer(buffer, 12, 1));
        QCOMPARE(buffer.size, 12);
        QVERIFY(IsZero(buffer.data, 0, 12));
    }

    void exhaustedHeapKeepsEverything()
    {
        GrowBuffer buffer;
        QVERIFY(ResizeBuffer(buffer, 40, 0));
        Fill(buffer, 7);
        buffer.count = 3;
        unsigned char *const block = buffer.data;

        TestSupport::MessageBoxRecorder recorder;
        SetBufferAllocatorForTests(FailingAllocator);
        QVERIFY(!ResizeBuffer(buffer, 80, 1));
        QCOMPARE(buffer.data, block);
        QCOMPARE(buffer.size, 40);
        QCOMPARE(buffer.count, 3);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(int(buffer.data[i]), 7 + i);

        QCOMPARE(recorder.shown().size(), 1);
        const MessageBoxRecord &box = recorder.shown().first();
        QCOMPARE(box.caption, QStringLiteral("Error"));
        QCOMPARE(box.text, QStringLiteral("An internal (memory) error occurred."));
        QCOMPARE(box.icon, int(MessageIcon::Critical));
        QCOMPARE(box.buttons, QList<int>{MessageButton::Ok});
        QVERIFY(!box.hasParent);

        // Every failure says so again; the buffer still works afterwards.
        QVERIFY(!ResizeBuffer(buffer, 8, 0));
        QCOMPARE(recorder.shown().size(), 2);
        SetBufferAllocatorForTests(nullptr);
        QVERIFY(ResizeBuffer(buffer, 60, 1));
        QCOMPARE(int(buffer.data[39]), 7 + 39);
    }

    void negativeSizeIsRefused()
    {
        GrowBuffer buffer;
        QVERIFY(ResizeBuffer(buffer, 4, 0));
        TestSupport::MessageBoxRecorder recorder;
        QVERIFY(!ResizeBuffer(buffer, -1, 1));
        QCOMPARE(buffer.size, 4);
        QVERIFY(buffer.data);
        QCOMPARE(recorder.shown().size(), 1);
    }
};

QTEST_MAIN(TestGrowBuffer)
#include "tst_growbuffer.moc"
