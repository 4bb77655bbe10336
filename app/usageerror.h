#pragma once

#include "hekiraerror.h"

/// A command line the program cannot take: shown with exit code 2.
class UsageError : public HekiraError {
public:
    using HekiraError::HekiraError;

    /// The error for a value an option cannot take, naming those it can.
    static UsageError badValue(const QString &option, const QString &value, const QString &valid)
    {
        return UsageError(
            QStringLiteral("%1 の値 \"%2\" は使えません。使える値: %3").arg(option, value, valid));
    }
};
