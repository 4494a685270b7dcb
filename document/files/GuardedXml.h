// Documents from outside the program (files, the clipboard) read into DOM trees, refused when they
// nest deeper than any document the program writes.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Qt's DOM parser and the program's own element readers recurse once per
// level of nesting, so a crafted document of some ten thousand levels
// exhausts the stack. Every document that comes from outside is parsed
// here: a stream reader, which needs no recursion, measures the nesting
// first, and the tree is built only for a document of sane depth.
namespace GuardedXml {
// Far beyond any document the program writes (an expression nests at most
// a few hundred levels, inside a handful of document levels).
constexpr int kMaxDepth = 256;

enum class Outcome {
    Parsed,
    NotWellFormed, // the text is no XML document: why says where the parser stopped
    TooDeep,       // why is the text for the user
};

// Parses without namespace processing, as QDomDocument::setContent does.
// Anything but Parsed leaves the document empty; why receives the reason.
Outcome Parse(QDomDocument &document, const QByteArray &bytes, QString *why = nullptr);
Outcome Parse(QDomDocument &document, const QString &text, QString *why = nullptr);

// The reason given for a document that nests too deep.
QString TooDeepText();
// The reason given for a text that is no XML document: the parser's message
// and where it stopped.
QString NotWellFormedText(const QString &message, int line, int column);
} // namespace GuardedXml
