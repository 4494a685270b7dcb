// The document type shared by workspace and exam documents.
#pragma once

#include <QString>

// The program name followed by "5.1", blanks removed ("Quelvar5.1").
QString DocumentTypeName();
