// The teacher token: the enciphered user name and password that an exam carries for the score
// service.
#pragma once

#include <QString>

struct TeacherCredentials
{
    QString user;
    QString password;
};

// The token of a pair; two tokens of one pair differ as text.
QString MakeTeacherToken(const QString &user, const QString &password);
// The one place where a token is opened. A token that does not decode to
// two items gives two empty texts.
TeacherCredentials DecodeTeacherToken(const QString &token);
// The user name alone (for addressing and showing the teacher).
QString TeacherTokenUser(const QString &token);
// False when either token is empty; else whether both hold the same pair.
bool SameTeacherToken(const QString &first, const QString &second);
