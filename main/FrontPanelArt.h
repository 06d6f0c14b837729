#pragma once
// The pictures of the front-panel views, drawn from the position tables so
// that every model gets a clean schematic of the same style. Drawing is
// deterministic: the same layout always gives the same pixels.
#include <QImage>

#include "main/FrontPanelLayouts.h"
#include "main/FrontPanelLedStatus.h"

// The unit's front panel, FrontPanelWidth x FrontPanelHeight.
QImage DrawFrontPanel(const TFrontPanelLayout& layout);
// A lit connector: the green or orange highlight laid over a port.
QImage DrawLinkPicture(TLinkPicture colour, int width, int height, bool fiber);
// Console cable, management link and SD card pictures.
QImage DrawConsoleCable(int width, int height);
QImage DrawMgmtLink(int width, int height);
QImage DrawSdCard(int width, int height);
// The LED mode button of the PoE views.
QImage DrawPoeButton(int width, int height);
// Seven-segment unit number, 16 x 16; image 0 shows 12.
QImage DrawUnitBadge(int index);
