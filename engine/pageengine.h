#pragma once

#include "cellline.h"
#include "drawingsurface.h"
#include "drawscale.h"
#include "pagestate.h"
#include "randomgenerator.h"
#include "sheetsettings.h"

class CharacterFaces;

/// Draws worksheet pages. It keeps only what a page leaves behind for its
/// caller to read (the scale); every page is drawn afresh from the settings,
/// the lines and the page state it is given.
class PageEngine {
public:
    /// `faces`, when given, finds the faces of characters CP932 cannot hold;
    /// without it the sheet's face draws them.
    explicit PageEngine(RandomGenerator &random, CharacterFaces *faces = nullptr);

    /// Draws one complete page onto a surface of PageWidth x PageHeight device
    /// pixels. With the print number on, settings.PrintNumber is first read from
    /// settings.PrnNumText; a text that is no integer throws HekiraError and the
    /// page is left as far as it got.
    void MakePrint(DrawingSurface &surface, qint32 PageWidth, qint32 PageHeight,
                   SheetSettings &settings, const QList<CellLine> &ExMoji, const PageState &state);

    const DrawScale &drawScale() const { return m_drawScale; }

private:
    RandomGenerator &m_random;
    CharacterFaces *m_faces;
    DrawScale m_drawScale;
};
