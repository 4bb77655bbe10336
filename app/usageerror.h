#pragma once

#include "hekiraerror.h"

#include <QCoreApplication>
#include <QStringList>

/// A command line the program cannot take: shown with exit code 2.
class UsageError : public HekiraError {
public:
    using HekiraError::HekiraError;

    /// The error for a value an option cannot take, naming those it can.
    static UsageError badValue(const QString &option, const QString &value, const QString &valid)
    {
        return UsageError(
            QCoreApplication::translate("UsageError", "%1 の値 \"%2\" は使えません。使える値: %3")
                .arg(option, value, valid));
    }
    /// The index of a value among the names an option takes; the error naming them
    /// for any other.
    static int named(const QString &option, const QStringList &names, const QString &value)
    {
        const qsizetype index = names.indexOf(value);
        if (index < 0) {
            throw badValue(option, value, names.join(QStringLiteral(", ")));
        }
        return int(index);
    }
};
