#pragma once

#include "drawingsurface.h"
#include "drawscale.h"
#include "sheetsettings.h"

/// Blanks the page white and draws its header as the settings ask: the date field,
/// the print number in full-width digits, the name field and the instruction
/// sentence, in the sheet's face. With the print number on, settings.PrintNumber
/// is first read from settings.PrnNumText; a text that is no integer throws
/// HekiraError and the page is left as far as it got. A test's answer page is
/// marked "こたえ" in the answer colour, beside the date.
void DrawPageHeader(DrawingSurface &surface, const DrawScale &scale, SheetSettings &settings,
                    bool answerPage = false);
