#pragma once

#include <QByteArray>
#include <QStringView>

/// Which installed face draws a character that a sheet's face may lack: what
/// lets a name such as 𠮷野 print as written rather than as "？".
class CharacterFaces {
public:
    virtual ~CharacterFaces() = default;

    /// The face that draws `character` on a sheet in `face` (CP932, a leading "@"
    /// for vertical text): `face` itself when its font has it, else another
    /// installed face that has it, vertical as `face` is; empty when none has it.
    virtual QByteArray faceFor(const QByteArray &face, QStringView character) = 0;
};
