// The numbered user messages and their translated texts.
#pragma once

#include <QString>

// Codes 10000 + a node type code tell that this installation does not offer
// that kind of object.
constexpr int kFirstNodeTypeMessage = 10000;
constexpr int kLastNodeTypeMessage = 10026;
constexpr int kFirstCatalogueMessage = 1;
constexpr int kLastCatalogueMessage = 280;

// The translated text of a code (context "MessageBox"); empty for codes
// outside 1..280 and 10000..10026.
QString MessageCatalogueText(int code);
// The catalogue text, prefixed with "[code] " in the development level.
// Every message box that shows a numbered message uses this.
QString MessageText(int code);
// "Do you wish to continue?", the closing question of the confirmations.
QString ContinueQuestionText();
