// The teacher token: the enciphered user name and password that an exam carries for the score
// service.
#include "document/exam/TeacherToken.h"

#include "app/EncryptedBlob.h"

#include <QStringList>

QString MakeTeacherToken(const QString &user, const QString &password)
{
    return EncodeStringList({user, password});
}

TeacherCredentials DecodeTeacherToken(const QString &token)
{
    const QStringList items = DecodeStringList(token);
    if (items.size() != 2)
        return {};
    return {items.at(0), items.at(1)};
}

QString TeacherTokenUser(const QString &token)
{
    return DecodeTeacherToken(token).user;
}

bool SameTeacherToken(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    const TeacherCredentials a = DecodeTeacherToken(first);
    const TeacherCredentials b = DecodeTeacherToken(second);
    return a.user == b.user && a.password == b.password;
}
