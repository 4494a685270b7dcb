// Bytes of a package file: the "QVP1" magic followed by the encrypted container of the XML
// document.
#pragma once

#include <QByteArray>

enum class PackageOpenResult {
    Opened,
    // Shorter than the magic, or another magic.
    Corrupt,
    // The container does not decrypt (damaged, or sealed with another key).
    Unreadable,
};

QByteArray PackageMagic();
// The whole file for document; the empty array only if the cipher is unavailable.
QByteArray SealPackage(const QByteArray &document);
// On success *document holds the plaintext; otherwise it is cleared.
PackageOpenResult OpenPackage(const QByteArray &file, QByteArray *document);
