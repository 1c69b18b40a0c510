// Sheet renderers of the design windows: one sheet of a window's list drawn on an
// off-screen picture at the window's scale and pan offsets. Every text (the title
// too) is drawn as the sheet's DXF file writes it: the same place, turn and height.
#pragma once

#include "design_frames/core/Folhas.h"

#include <QImage>
#include <QStringList>

// Frame design window: sheet n (the last sheet when none has that number), y
// upward, CFlex lines as circles. An empty list leaves the picture as it is.
void DesenhaFolha2D(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala);
// Slab design window: y downward, from the head line; kinds 6 and 7 only while
// their boxes are checked; a sheet with no lines adds "No calculationd esign for
// the element " + n + " !" to `mensagens`.
void DesenhaFolhaPlacas(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala,
                        bool barrasInferiores, bool barrasSuperiores, QStringList& mensagens);
// Footing design and column windows: y downward, colours for kinds 0-4 only.
void DesenhaFolhaFundacoes(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala);
void DesenhaFolhaPilares(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala);

// The extents to fit sheet n of a window's list on: its extents record (kept as
// the record keeps them: frame sheets with y turned) widened, on frame sheets, by
// the title and every text as the frame window draws them, its capitals up from
// the baseline and its descent below. The slab, footing and column sheets' records
// hold their laid-out texts already. False when the sheet has no record.
bool LimitesParaAjuste(const ListaFolhas& L, int n, LimitesFolha& r);

// Pen colour of a line kind in a window's renderer; false when the kind keeps the
// colour of the line before.
enum class RenderFolha { Portico, Placas, Fundacoes };
bool CorDoTipo(RenderFolha r, LinhaTipo t, QRgb& cor);
