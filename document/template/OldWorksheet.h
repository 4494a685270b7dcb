// The text worksheets of the program's version 2.1 (".exp"): their lines, problems and blocks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A worksheet lists problems as pairs of lines: a name line (a file name
// ending in ".equ", ".exp", ".ine" or ".set"), then the problem's
// expression. Problems are imported twenty at a time.
namespace OldWorksheet {

constexpr int kProblemsPerBlock = 20;
constexpr int kEntriesPerBlock = 2 * kProblemsPerBlock;

struct Contents
{
    // The name and expression lines kept, in file order.
    QStringList lines;
    // Content lines minus one (a one-line header counts; -1 for none).
    int counter = -1;
    int Problems() const { return counter / 2; }
};

// The kept lines of a worksheet's text: empty lines go, a line holding "@"
// or ".sol" goes together with the line after it, and a first line of one
// character is a header.
Contents Read(const QString &text);

// The encodings an old worksheet may be written in, by codec name; the
// first is the usual one (Windows-1252), the last the system's own.
QList<QByteArray> EncodingChoices();
// Whether the bytes are well-formed UTF-8.
bool IsUtf8(const QByteArray &bytes);
// The bytes in the codec's encoding; the system's own for an unknown codec.
QString Decode(const QByteArray &bytes, const QByteArray &codec);

// The extension that makes an entry a name line, or an empty text.
QString NameExtension(const QString &entry);
// The worksheet name of a name line: without any occurrence of its extension.
QString WorksheetName(const QString &entry);
// The entries of block b (40 from entry 40·b, fewer at the end).
QStringList BlockEntries(const QStringList &lines, int block);
// "1 - 20", "21 - 40", ... for the full blocks, then the rest up to the
// last problem.
QStringList BlockLabels(int problems);

} // namespace OldWorksheet
