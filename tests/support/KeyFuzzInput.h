// Bytes read as key presses and editor commands on a line, as the key fuzzer reads them, so that
// the tests can keep what it finds.
#pragma once

#include <QByteArray>
#include <QString>

class FakeWindow;

namespace KeyFuzzInput {
// Byte 0 picks the line to start from (or an empty one), byte 1 sets the
// package switches the key handling reads, and every other byte is one key
// press or, past the keys, one insertion command of the toolbars and menus;
// inputs longer than the fuzzer takes are cut. The keys go to a new line of
// a page of window; after each one the line's links are checked. Empty
// when the line stayed whole; otherwise what went wrong, with the line.
QString Run(FakeWindow *window, const QByteArray &input);
} // namespace KeyFuzzInput
